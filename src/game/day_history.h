#pragma once
// DayHistory: what the history screen shows of the settled days.
//
// The save keeps one small record per settled day (GameState::history). This picks the days of
// the chosen range (the last 7, the last 30, or all of them), finds the best day (the highest
// earnings; the earliest of equals) and adds up the totals, so the screen only lays out numbers
// that a test can check here.

#include <cstdint>
#include <string>
#include <vector>

#include "core/records.h"

class DayHistory {
public:
    // the ranges the screen offers: a number of last days, or 0 for all
    static constexpr int RANGES[3] = {7, 30, 0};

    struct Totals {
        int days = 0;
        int64_t earned = 0;
        int64_t tips = 0;
        int served = 0;
        int wrong = 0;
        int walkouts = 0;
        int relaxed_days = 0;
        int average_satisfaction = 0;  // percent, rounded; 0 without days
    };

    struct View {
        std::vector<DayRecord> days;  // oldest first
        int best = -1;                // index into days of the best day; -1 without days
        Totals totals;
    };

    // The last `last` days of the history (all of them when last is 0 or more than there are).
    static View view(const std::vector<DayRecord>& history, int last);

    // The history as CSV text: a header line, then one line per day, oldest first (relaxed as 0/1).
    static std::string csv(const std::vector<DayRecord>& history);
};
