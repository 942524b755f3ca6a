#pragma once
// The game's named colours, as "#rrggbb" texts: the menus carry them in their entries, and the
// drawn views make their QColors from them (paint_kit), so a colour is written in one place.

namespace colors {
inline constexpr const char* TEXT = "#fff3e0";      // ordinary text, an available item
inline constexpr const char* ACCENT = "#ffcc80";    // titles, headings, the feedback line
inline constexpr const char* GOOD = "#a5d6a7";      // met, owned, income
inline constexpr const char* BAD = "#ef9a9a";       // not met, low stock, quitting
inline constexpr const char* LOCKED = "#9e9e9e";    // locked menu entries
inline constexpr const char* GAUGE_OK = "#66bb6a";  // a gauge or patience bar with room left
inline constexpr const char* GAUGE_LOW = "#e53935"; // a gauge or patience bar running out
inline constexpr const char* WARNING = "#ff8a80";   // a hint that asks for something now
}  // namespace colors
