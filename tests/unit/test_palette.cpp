// The cue colours: every pair the player must tell apart stays apart in the colour-safe set,
// also as a viewer with deuteranopia or protanopia sees it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/palette.h"

namespace {

using V = Palette::Vision;
constexpr V VISIONS[] = {V::Normal, V::Deuteranopia, V::Protanopia};

// Every pair within each group of cues that carry a meaning side by side.
std::vector<std::pair<std::string, std::string>> pairs(const Palette::Cues& c) {
    std::vector<std::pair<std::string, std::string>> out;
    auto group = [&out](std::vector<const char*> g) {
        for (size_t i = 0; i < g.size(); ++i)
            for (size_t j = i + 1; j < g.size(); ++j) out.emplace_back(g[i], g[j]);
    };
    group({c.zones[0], c.zones[1], c.zones[2]});
    group({c.patience[0], c.patience[1], c.patience[2]});
    group({c.good, c.bad});
    return out;
}

double worst(const Palette::Cues& c, V v) {
    double w = 1e9;
    for (const auto& [a, b] : pairs(c)) w = std::min(w, Palette::distance(a, b, v));
    return w;
}

}  // namespace

TEST(Palette, ColourSafeCuesStayApartUnderEveryVision) {
    for (V v : VISIONS)
        for (const auto& [a, b] : pairs(Palette::cues(true)))
            EXPECT_GE(Palette::distance(a, b, v), Palette::MIN_DISTANCE) << a << " / " << b << " vision " << int(v);
}

TEST(Palette, TheOrdinaryGreenAndRedRunTogetherForRedGreenDeficiencies) {
    // The reason for the colour-safe set: the game's own good and bad texts are far apart for
    // ordinary vision, too close for deuteranopia and less than half as far for protanopia.
    const Palette::Cues& c = Palette::cues(false);
    const double normal = Palette::distance(c.good, c.bad, V::Normal);
    EXPECT_GT(normal, 2 * Palette::MIN_DISTANCE);
    EXPECT_LT(Palette::distance(c.good, c.bad, V::Deuteranopia), Palette::MIN_DISTANCE);
    EXPECT_LT(Palette::distance(c.good, c.bad, V::Protanopia), normal / 2);
    EXPECT_LT(worst(c, V::Deuteranopia), worst(Palette::cues(true), V::Deuteranopia));
}

TEST(Palette, SimulationKeepsGreysAndDarkensRedForProtanopia) {
    for (V v : VISIONS) {
        const Palette::Lab white = Palette::seen("#ffffff", v), grey = Palette::seen("#808080", v);
        EXPECT_NEAR(white[0], 100.0, 0.5);
        EXPECT_NEAR(white[1], 0.0, 0.5);
        EXPECT_NEAR(grey[0], Palette::seen("#808080", V::Normal)[0], 0.5);
        EXPECT_NEAR(grey[2], 0.0, 0.5);
    }
    // Protanopes lack the long-wave cones: pure red looks far darker to them than to others.
    EXPECT_LT(Palette::seen("#ff0000", V::Protanopia)[0], Palette::seen("#ff0000", V::Normal)[0] - 10);
    // Red and green, the classic confusion, come close for both deficiencies.
    EXPECT_LT(Palette::distance("#d62728", "#2ca02c", V::Deuteranopia),
              Palette::distance("#d62728", "#2ca02c", V::Normal) / 2);
    // Not a colour: black, never a crash.
    EXPECT_NEAR(Palette::seen("green", V::Normal)[0], 0.0, 1e-9);
    EXPECT_NEAR(Palette::seen("#12345g", V::Normal)[0], 0.0, 1e-9);
}
