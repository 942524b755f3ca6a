#include "scoring.h"

#include <algorithm>

#include "services/i18n.h"
#include "core/json_util.h"

Scoring::Zone Scoring::perfect_zone(bool relaxed) {
    if (!relaxed) return Zone{};
    const double quarter = (PERFECT_MAX - PERFECT_MIN) / 4.0;
    return Zone{PERFECT_MIN - quarter, PERFECT_MAX + quarter};
}

const char* Scoring::doneness_grade(double d, const Zone& zone) {
    // Tested in rising order, so a NaN (never produced by the wok) falls through to burnt.
    if (d < RAW_MAX) return "mentah";
    if (d < zone.min) return "kurang";
    if (d <= zone.max) return "pas";
    if (d < 1.0) return "lewat";
    return "gosong";
}

std::string Scoring::grade_name(const std::string& grade) {
    for (const GradeName& g : GRADE_NAMES)
        if (grade == g.id) return tr(g.name);
    return grade;
}

ServeResult Scoring::score(const Order& order, const Dish& dish, double patience_ratio, const Zone& zone) {
    ServeResult r;
    std::vector<std::string> want = order.toppings, got = dish.toppings;
    std::sort(want.begin(), want.end());
    std::sort(got.begin(), got.end());
    r.toppings_ok = want == got;
    r.spice_ok = order.spice == dish.spice;
    r.style_ok = order.style == dish.style;
    r.drink_ok = order.drink == dish.drink;
    r.grade = doneness_grade(dish.doneness, zone);
    r.edible = edible(r.grade);
    r.correct = r.toppings_ok && r.spice_ok && r.style_ok && r.drink_ok && r.edible;
    if (r.correct) {
        r.stars = 1;
        if (r.grade == "pas") ++r.stars;
        if (patience_ratio >= 0.5) ++r.stars;
    }
    return r;
}

int Scoring::fame_for(bool correct, int stars, int fame_bonus, int fame_penalty, double fame_mult) {
    if (!correct) return -fame_penalty;
    int64_t f = stars;
    if (stars == 3) f += fame_bonus;
    return jsonu::clamp_int(jsonu::round_half_away(double(f) * fame_mult));
}

int64_t Scoring::tip(int64_t price, int stars, double tip_mult) {
    // price × 0.1 × stars × factor / 500 is price × stars × factor / 5000: dividing once keeps
    // the exact halves exact (12500 at one star is 2.5 steps, which rounds up to Rp 1500).
    const int64_t steps = jsonu::round_half_away(double(price) * stars * tip_mult / 5000.0);
    // A bad catalog factor or price must never turn a tip into a charge.
    return std::max<int64_t>(0, steps) * 500;
}
