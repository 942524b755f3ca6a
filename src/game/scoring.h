#pragma once
// Scoring: how a served dish is judged.
//
// The doneness grades and the bounds of the green zone, the check of a dish against the order,
// the stars, the fame a serving earns or costs and the tip. No state: every operation is a
// class-level function, so the wok, the cooking station and the day cycle all judge alike.

#include <array>
#include <cstdint>
#include <string>

#include "core/records.h"

class Scoring {
public:
    // doneness bounds
    static constexpr double RAW_MAX = 0.4;       // below: raw
    static constexpr double PERFECT_MIN = 0.6;   // green zone, inclusive
    static constexpr double PERFECT_MAX = 0.85;  // green zone, inclusive

    // The green zone a wok is judged by. The relaxed mode widens it by a quarter of its width on
    // each side; everything else about the grades stays.
    struct Zone {
        double min = PERFECT_MIN;
        double max = PERFECT_MAX;
        bool operator==(const Zone&) const = default;
    };
    static Zone perfect_zone(bool relaxed);

    // grade id -> display name (an Indonesian source text, translated where it is shown)
    struct GradeName {
        const char* id;
        const char* name;
    };
    static constexpr std::array<GradeName, 5> GRADE_NAMES{{
        {"mentah", "Mentah"},
        {"kurang", "Kurang matang"},
        {"pas", "Pas!"},
        {"lewat", "Agak lewat"},
        {"gosong", "Gosong"},
    }};

    // grades
    static const char* doneness_grade(double d) { return doneness_grade(d, Zone{}); }
    static const char* doneness_grade(double d, const Zone& zone);
    // The translated display name of a grade id; an unknown id shows as itself.
    static std::string grade_name(const std::string& grade);
    static bool edible(const std::string& grade) { return grade != "mentah" && grade != "gosong"; }

    // judging a serving
    // The first eight fields of a ServeResult; patience_ratio is the customer's remaining
    // patience, 0..1, when served.
    static ServeResult score(const Order& order, const Dish& dish, double patience_ratio) {
        return score(order, dish, patience_ratio, Zone{});
    }
    static ServeResult score(const Order& order, const Dish& dish, double patience_ratio, const Zone& zone);
    // Fame change: the penalty (never multiplied) for a wrong dish, else the stars, plus the
    // bonus at three stars, times the day's fame factor.
    static int fame_for(bool correct, int stars, int fame_bonus, int fame_penalty, double fame_mult = 1.0);
    // Tip in whole steps of Rp 500: a tenth of the price per star, times the tip factor.
    static int64_t tip(int64_t price, int stars, double tip_mult);
};
