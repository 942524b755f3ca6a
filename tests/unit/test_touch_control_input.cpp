// TouchControlInput: the stick's value from a pointer, who holds a control, the button's press
// and its fading animations, the label's pop and the banner's text size.
#include <gtest/gtest.h>

#include <cmath>

#include "game/world/touch_control_input.h"

namespace {

using Mode = TouchControlInput::Mode;

// A stick 200 wide and 160 high: centre (100, 80), radius 80.
TouchControlInput stick() {
    TouchControlInput c(Mode::STICK);
    c.set_size(200, 160);
    return c;
}

TouchControlInput button() {
    TouchControlInput c(Mode::BUTTON);
    c.set_size(160, 160);
    return c;
}

}  // namespace

TEST(TouchControlInput, StickValueFollowsTheKnobAndStopsAtTheRim) {
    struct Case {
        double x, y;        // where the holding finger is, in the control's coordinates
        double vx, vy;      // value
        double kx, ky;      // knob offset
    };
    const Case cases[] = {
        {100, 80, 0, 0, 0, 0},                      // the centre
        {140, 80, 0.5, 0, 40, 0},                   // half way right
        {100 + 3 * 80, 80, 1, 0, 80, 0},            // three radii right: the rim
        {100, 80 - 40, 0, -0.5, 0, -40},            // up is negative y
        {100 - 300, 80 + 400, -0.6, 0.8, -48, 64},  // far down-left: on the rim, same direction
        {100 + 8, 80 + 6, 0.1, 0.075, 8, 6},        // small moves are kept: no dead zone here
    };
    for (const Case& c : cases) {
        TouchControlInput s = stick();
        ASSERT_TRUE(s.pointer(3, true, 100, 80).consumed);
        const auto out = s.drag(3, c.x, c.y);
        EXPECT_TRUE(out.consumed && out.redraw);
        EXPECT_NEAR(s.value().x, c.vx, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(s.value().y, c.vy, 1e-9) << c.x << "," << c.y;
        EXPECT_NEAR(s.knob().x, c.kx, 1e-9);
        EXPECT_NEAR(s.knob().y, c.ky, 1e-9);
        EXPECT_LE(std::hypot(s.value().x, s.value().y), 1.0 + 1e-12);
    }
}

TEST(TouchControlInput, ThePressingPointerMovesTheKnobAtOnce) {
    TouchControlInput s = stick();
    const auto out = s.pointer(0, true, 180, 80);
    EXPECT_TRUE(out.consumed);
    EXPECT_FALSE(out.pressed);  // only a button is pressed
    EXPECT_EQ(s.held(), 0);
    EXPECT_DOUBLE_EQ(s.value().x, 1.0);
}

TEST(TouchControlInput, EachControlFollowsOnlyThePointerThatTookIt) {
    TouchControlInput s = stick();
    EXPECT_FALSE(s.pointer(1, true, 250, 80).consumed);  // outside: left to the rest of the screen
    EXPECT_EQ(s.held(), -1);
    ASSERT_TRUE(s.pointer(1, true, 150, 80).consumed);
    // a second finger on the held stick is not taken, and cannot steer it
    EXPECT_FALSE(s.pointer(2, true, 60, 80).consumed);
    EXPECT_FALSE(s.drag(2, 20, 80).consumed);
    EXPECT_DOUBLE_EQ(s.value().x, 50.0 / 80);
    // lifting a finger that is not the holding one changes nothing
    EXPECT_FALSE(s.pointer(2, false, 60, 80).redraw);
    EXPECT_FALSE(s.pointer(TouchControlInput::MOUSE_ID, false, 150, 80).redraw);
    EXPECT_EQ(s.held(), 1);
    EXPECT_DOUBLE_EQ(s.value().x, 50.0 / 80);
    // the holding finger keeps steering outside the rectangle, and lifting it centres the knob
    EXPECT_TRUE(s.drag(1, 100, -500).consumed);
    EXPECT_DOUBLE_EQ(s.value().y, -1.0);
    EXPECT_TRUE(s.pointer(1, false, 100, -500).redraw);
    EXPECT_EQ(s.held(), -1);
    EXPECT_EQ(s.value(), TouchVec{});
    EXPECT_EQ(s.knob(), TouchVec{});
    // free again: the mouse may take it now
    EXPECT_TRUE(s.pointer(TouchControlInput::MOUSE_ID, true, 100, 10).consumed);
    EXPECT_EQ(s.held(), TouchControlInput::MOUSE_ID);
}

TEST(TouchControlInput, AnInactiveControlTakesNothingAndLetsGo) {
    TouchControlInput s = stick();
    s.pointer(4, true, 100, 80);
    s.drag(4, 160, 80);
    EXPECT_TRUE(s.set_active(false));  // the held stick snaps back at once
    EXPECT_EQ(s.value(), TouchVec{});
    EXPECT_EQ(s.held(), -1);
    EXPECT_FALSE(s.pointer(4, true, 100, 80).consumed);
    EXPECT_FALSE(s.drag(4, 160, 80).consumed);
    EXPECT_EQ(s.value(), TouchVec{});

    TouchControlInput b = button();
    b.set_active(false);
    const auto out = b.pointer(0, true, 80, 80);
    EXPECT_FALSE(out.pressed || out.consumed);
    EXPECT_EQ(b.flash(), 0.0);
    b.set_active(true);
    EXPECT_TRUE(b.pointer(0, true, 80, 80).pressed);
}

TEST(TouchControlInput, ButtonPressesOncePerPointerDownAndStaysInWhileHeld) {
    TouchControlInput b = button();
    const auto down = b.pointer(7, true, 80, 80);
    EXPECT_TRUE(down.pressed && down.consumed);
    EXPECT_EQ(b.flash(), 1.0);
    EXPECT_EQ(b.press(), 1.0);
    EXPECT_FALSE(b.drag(7, 90, 90).consumed);          // a button has nothing to drag
    EXPECT_FALSE(b.pointer(8, true, 80, 80).pressed);  // a second finger on it does not press again
    for (int i = 0; i < 30; ++i) b.step(1.0 / 60);
    EXPECT_EQ(b.press(), 1.0);  // held: pressed in
    EXPECT_EQ(b.flash(), 0.0);  // the flash is gone after a quarter second
    b.pointer(7, false, 80, 80);
    b.step(0.1);
    EXPECT_NEAR(b.press(), 0.4, 1e-9);
    b.step(0.1);
    EXPECT_EQ(b.press(), 0.0);
    EXPECT_NEAR(b.clock(), 0.7, 1e-9);
    EXPECT_FALSE(b.animating());  // no action and nothing fading: nothing to draw
}

TEST(TouchControlInput, OnlyANewLabelStartsThePop) {
    TouchControlInput b = button();
    EXPECT_TRUE(b.set_label("Masak"));
    EXPECT_EQ(b.pop(), 1.0);
    b.step(0.2);
    EXPECT_NEAR(b.pop(), 0.3, 1e-9);
    EXPECT_FALSE(b.set_label("Masak"));  // the same label again keeps the pop going down
    EXPECT_NEAR(b.pop(), 0.3, 1e-9);
    b.step(1.0);
    EXPECT_TRUE(b.animating());  // an action on show breathes and pulses
    EXPECT_TRUE(b.set_label(""));
    b.step(1.0);
    EXPECT_FALSE(b.animating());
    // a stick never animates by itself
    TouchControlInput s = stick();
    EXPECT_FALSE(s.step(1.0 / 60));
    EXPECT_FALSE(s.animating());
}

TEST(TouchControlInput, BannerTextSizeByLabelLength) {
    struct Case {
        const char* label;
        int size;
    };
    const Case cases[] = {
        {"", 38}, {"Masak", 38}, {"Sajikan", 32},   // 7
        {"Belanja!", 32},                          // 8
        {"Ngobrol..", 26},                         // 9
        {"Ambil Stok", 26},
        {"Pedas\U0001F336\U0001F336", 32},  // 7 characters in 9 UTF-16 units
    };
    for (const Case& c : cases) EXPECT_EQ(TouchControlInput::banner_text_size(QString::fromUtf8(c.label)), c.size) << c.label;
}

TEST(TouchControlInput, AnEmptyControlTakesNoPointer) {
    TouchControlInput s(Mode::STICK);  // not laid out yet
    EXPECT_FALSE(s.pointer(0, true, 0, 0).consumed);
    s.set_size(-5, std::nan(""));
    EXPECT_FALSE(s.pointer(0, true, 0, 0).consumed);
    EXPECT_EQ(s.radius(), 0.0);
}
