#pragma once
// Vibration: the phone's vibrator, behind one call.
//
// On Android the call goes to the system's vibrator service; everywhere else there is nothing to
// shake and the call does nothing but count. A hook can stand in for the device, so the rule of
// when the game vibrates can be watched without a phone.

#include <functional>

class Vibration {
public:
    using Hook = std::function<void(int ms)>;

    // Vibrates for ms milliseconds (nothing for ms <= 0).
    static void vibrate(int ms);

    // A hook replaces the device call while it is set; an empty hook restores the device.
    static void set_hook(Hook hook);

    // How many vibrations were asked for since the start (or the last reset), and the last length.
    static int calls();
    static int last_ms();
    static void reset_count();
};
