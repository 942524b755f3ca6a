// StirGesture: which presses start stirring, how many turns a circling pointer makes (either
// way, back and forth, off the wok, across the left-hand seam of the angle), one pointer at a
// time, and a wok of no size.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "game/stir_gesture.h"

namespace {

constexpr double TAU = 2.0 * std::numbers::pi;
const StirGesture::Rim RIM{QPointF(215, 185), 172, 99.76};  // the classic wok's rim

// A point on f times the rim, at angle a measured on the ellipse.
QPointF on_rim(double f, double a) { return {RIM.c.x() + f * RIM.rx * std::cos(a), RIM.c.y() + f * RIM.ry * std::sin(a)}; }

// Presses at f times the rim, then moves along it from a0 by `sweep` radians in `steps` steps;
// returns the turns counted.
double circle(StirGesture& g, double f, double a0, double sweep, int steps = 48) {
    if (!g.press(on_rim(f, a0), RIM)) return -1.0;
    double turns = 0;
    for (int i = 1; i <= steps; ++i) turns += g.move(on_rim(f, a0 + sweep * i / steps), RIM);
    return turns;
}

TEST(StirGesture, APressStartsStirringOnlyWithinReachOfTheRim) {
    struct Case {
        QPointF at;
        bool stirs;
    };
    for (const Case c : {Case{RIM.c, true}, Case{on_rim(1.0, 0.3), true}, Case{on_rim(1.14, 2.0), true},
                         Case{on_rim(1.16, 2.0), false}, Case{on_rim(1.16, -1.2), false}, Case{QPointF(0, 0), false},
                         Case{QPointF(std::nan(""), 185), false}}) {
        StirGesture g;
        EXPECT_EQ(g.press(c.at, RIM), c.stirs) << c.at.x() << "," << c.at.y();
        EXPECT_EQ(g.active(), c.stirs);
        // circling after a refused press counts nothing
        if (!c.stirs) {
            EXPECT_EQ(g.move(on_rim(0.5, 1.0), RIM), 0.0);
        }
    }
}

TEST(StirGesture, OneCircleInEitherDirectionIsOneTurn) {
    struct Case {
        double f, a0, sweep;
    };
    for (const Case c : {Case{0.8, 0.0, TAU}, Case{0.8, -TAU / 4, -TAU}, Case{0.3, 1.0, TAU},
                         Case{1.1, 2.0, -TAU},           // just outside the rim
                         Case{0.7, 3.0, TAU},            // starting by the seam at the left
                         Case{0.6, 0.5, 2.5 * TAU}}) {   // two and a half circles
        StirGesture g;
        EXPECT_NEAR(circle(g, c.f, c.a0, c.sweep), std::abs(c.sweep) / TAU, 1e-9) << c.f << " " << c.a0;
    }
}

TEST(StirGesture, AWiggleCountsBothWaysAndWanderingOffTheWokStillCounts) {
    StirGesture g;
    ASSERT_TRUE(g.press(on_rim(0.7, 0.0), RIM));
    double turns = 0, a = 0;
    for (int swing = 0; swing < 4; ++swing)  // four quarter swings, forth and back
        for (int i = 0; i < 12; ++i) turns += g.move(on_rim(0.7, a += (swing % 2 ? -1 : 1) * TAU / 48), RIM);
    EXPECT_NEAR(turns, 1.0, 1e-9);
    // far outside the reach the angle still counts, until the pointer lifts
    EXPECT_NEAR(g.move(on_rim(3.0, TAU / 4), RIM), 0.25, 1e-9);
    g.end();
    EXPECT_FALSE(g.active());
    EXPECT_EQ(g.move(on_rim(0.7, 2.0), RIM), 0.0);
}

TEST(StirGesture, TheAngleIsMeasuredOnTheEllipse) {
    // a quarter of the drawn rim is a quarter turn however flat the rim is
    StirGesture g;
    ASSERT_TRUE(g.press(on_rim(1.0, 0.0), RIM));
    EXPECT_NEAR(g.move(on_rim(1.0, TAU / 4), RIM), 0.25, 1e-9);
    EXPECT_NEAR(StirGesture::angle(on_rim(0.5, 2.0), RIM), 2.0, 1e-9);
}

TEST(StirGesture, OnePointerStirsAtATime) {
    StirGesture g;
    ASSERT_TRUE(g.press(on_rim(0.5, 0.0), RIM, 3));  // finger 3
    EXPECT_EQ(g.pointer(), 3);
    EXPECT_FALSE(g.press(on_rim(0.5, 1.0), RIM, StirGesture::MOUSE));  // the mouse is not let in
    EXPECT_FALSE(g.press(on_rim(0.5, 1.0), RIM, 4));                   // nor a second finger
    EXPECT_EQ(g.pointer(), 3);
    // the stirring finger pressing again counts from its new point
    ASSERT_TRUE(g.press(on_rim(0.5, 2.0), RIM, 3));
    EXPECT_NEAR(g.move(on_rim(0.5, 2.0 + TAU / 8), RIM), 0.125, 1e-9);
    g.end();
    EXPECT_TRUE(g.press(on_rim(0.5, 0.0), RIM, StirGesture::MOUSE));
}

TEST(StirGesture, AWokOfNoSizeIsNeverStirred) {
    StirGesture g;
    EXPECT_FALSE(g.press(QPointF(0, 0), StirGesture::Rim{QPointF(0, 0), 0.0, 0.0}));
    EXPECT_FALSE(g.active());
    EXPECT_EQ(StirGesture::angle(QPointF(5, 5), StirGesture::Rim{}), 0.0);
}

}  // namespace
