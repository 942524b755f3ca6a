#pragma once
// Palette: the colours of the game's cues, in the ordinary set and in the colour-safe one.
//
// A cue is a colour that means something: the wok's three doneness zones, the three moods of a
// customer's patience bar, the good and bad texts of the menus. The ordinary set is the game's
// own look (green for good, red for bad); the colour-safe set takes its colours from a palette
// whose members stay apart for players with the common red-green deficiencies, and the views add
// a shape or a word to every such cue as well. The palette also carries the simulation of those
// deficiencies (Machado, Oliveira and Fernandes 2009, full severity, on linear sRGB) and a colour
// distance (CIE 1976 ΔE in CIELAB), so a test can check every pair the player must tell apart.

#include <array>
#include <string_view>

class Palette {
public:
    // the colours of one set, as "#rrggbb"
    struct Cues {
        std::array<const char*, 3> zones;     // below the green zone, the green zone, burnt
        std::array<const char*, 3> patience;  // mood ok, warn, low
        const char* good;                     // met, owned, income (on the dark panels)
        const char* bad;                      // not met, low stock, quitting
    };
    static const Cues& cues(bool colour_safe);

    // how a colour looks
    enum class Vision { Normal, Deuteranopia, Protanopia };
    using Lab = std::array<double, 3>;  // L*, a*, b*
    // The colour as a viewer with the given vision sees it, in CIELAB (D65). A text that is not
    // a colour reads as black.
    static Lab seen(std::string_view hex, Vision vision);
    // ΔE76 between two colours as the viewer sees them.
    static double distance(std::string_view a, std::string_view b, Vision vision);
    // The distance below which two cue colours count as too close to tell apart at a glance.
    static constexpr double MIN_DISTANCE = 20.0;
};
