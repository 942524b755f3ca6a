// Scoring: grades at their bounds, the checks against the order, stars, fame and tips.
#include <gtest/gtest.h>

#include <cmath>

#include "game/scoring.h"

// The bounds 0.4, 0.6 and 1.0 belong to the upper grade, but 0.85 still belongs to the lower one:
// 0.85 is pas, 0.8501 is lewat. Values outside 0 to 1 need no clamping first, as -0.1 gives mentah
// and 1.2 gives gosong.
TEST(Scoring, GradesAtTheBounds) {
    struct Case {
        double d;
        const char* grade;
    };
    const Case cases[] = {
        {0.0, "mentah"},   {0.3999, "mentah"}, {0.4, "kurang"}, {0.5999, "kurang"},
        {0.6, "pas"},      {0.72, "pas"},      {0.85, "pas"},   {0.8501, "lewat"},
        {0.99, "lewat"},   {1.0, "gosong"},    {1.2, "gosong"}, {-0.1, "mentah"},
    };
    for (const Case& c : cases) EXPECT_STREQ(Scoring::doneness_grade(c.d), c.grade) << c.d;
}

// An id without an entry comes back unchanged. The loop walks the table itself, so an entry added
// later is checked too, and two entries sharing an id under different names would fail.
TEST(Scoring, GradeNamesCoverEveryGrade) {
    EXPECT_EQ(Scoring::grade_name("pas"), "Pas!");
    EXPECT_EQ(Scoring::grade_name("kurang"), "Kurang matang");
    EXPECT_EQ(Scoring::grade_name("tidak_ada"), "tidak_ada");
    for (const auto& g : Scoring::GRADE_NAMES) EXPECT_EQ(Scoring::grade_name(g.id), g.name);
}

namespace {
Dish dish_of(std::vector<std::string> tops, int spice, double doneness, std::string style = "",
             std::string drink = "") {
    Dish d;
    d.toppings = std::move(tops);
    d.spice = spice;
    d.doneness = doneness;
    d.style = std::move(style);
    d.drink = std::move(drink);
    return d;
}
}  // namespace

// A correct dish starts at one star and gains one for the grade pas and one for patience of at
// least 0.5: lewat at 0.1 gives 1, pas at 0.4999 gives 2. A failed check means 0 stars whatever
// the patience. Each failing row spoils a single thing, so exactly one of its flags is 0.
TEST(Scoring, ChecksAndStars) {
    Order order;
    order.toppings = {"ceker", "telur"};
    order.spice = 2;
    order.style = "kuah";
    order.drink = "es_teh";

    struct Case {
        const char* what;
        Dish dish;
        double patience;
        bool correct;
        int stars;
        bool tops, spice, style, drink, edible;
    };
    const Case cases[] = {
        {"perfect, patient", dish_of({"telur", "ceker"}, 2, 0.7, "kuah", "es_teh"), 0.8, true, 3, 1, 1, 1, 1, 1},
        {"patience exactly half", dish_of({"ceker", "telur"}, 2, 0.6, "kuah", "es_teh"), 0.5, true, 3, 1, 1, 1, 1, 1},
        {"patience just under", dish_of({"ceker", "telur"}, 2, 0.85, "kuah", "es_teh"), 0.4999, true, 2, 1, 1, 1, 1, 1},
        {"kurang, patient", dish_of({"ceker", "telur"}, 2, 0.5, "kuah", "es_teh"), 1.0, true, 2, 1, 1, 1, 1, 1},
        {"lewat, impatient", dish_of({"ceker", "telur"}, 2, 0.9, "kuah", "es_teh"), 0.1, true, 1, 1, 1, 1, 1, 1},
        {"mentah", dish_of({"ceker", "telur"}, 2, 0.2, "kuah", "es_teh"), 1.0, false, 0, 1, 1, 1, 1, 0},
        {"gosong", dish_of({"ceker", "telur"}, 2, 1.0, "kuah", "es_teh"), 1.0, false, 0, 1, 1, 1, 1, 0},
        {"topping twice", dish_of({"telur", "telur"}, 2, 0.7, "kuah", "es_teh"), 1.0, false, 0, 0, 1, 1, 1, 1},
        {"extra topping", dish_of({"ceker", "telur", "telur"}, 2, 0.7, "kuah", "es_teh"), 1.0, false, 0, 0, 1, 1, 1, 1},
        {"wrong spice", dish_of({"ceker", "telur"}, 3, 0.7, "kuah", "es_teh"), 1.0, false, 0, 1, 0, 1, 1, 1},
        {"no style", dish_of({"ceker", "telur"}, 2, 0.7, "", "es_teh"), 1.0, false, 0, 1, 1, 0, 1, 1},
        {"no drink", dish_of({"ceker", "telur"}, 2, 0.7, "kuah", ""), 1.0, false, 0, 1, 1, 1, 0, 1},
    };
    // Toppings match in any order, but their counts matter. The row with telur twice has the right
    // size, so comparing sizes is not enough; the row with three holds everything ordered, so
    // looking up each ordered topping is not enough either.
    for (const Case& c : cases) {
        const ServeResult r = Scoring::score(order, c.dish, c.patience);
        EXPECT_EQ(r.correct, c.correct) << c.what;
        EXPECT_EQ(r.stars, c.stars) << c.what;
        EXPECT_EQ(r.toppings_ok, c.tops) << c.what;
        EXPECT_EQ(r.spice_ok, c.spice) << c.what;
        EXPECT_EQ(r.style_ok, c.style) << c.what;
        EXPECT_EQ(r.drink_ok, c.drink) << c.what;
        EXPECT_EQ(r.edible, c.edible) << c.what;
        // The grade is reported for failed dishes too.
        EXPECT_EQ(r.grade, Scoring::doneness_grade(c.dish.doneness)) << c.what;
    }
}

TEST(Scoring, NoStyleNoDrinkMatchesEmpty) {
    Order order;
    order.toppings = {"telur"};
    // Style and drink are unset in the order and empty in the dish, which must count as a match.
    // Doneness 0.7 is pas and patience 0.0 earns nothing: 1 + 1 = 2 stars.
    const ServeResult r = Scoring::score(order, dish_of({"telur"}, 0, 0.7), 0.0);
    EXPECT_TRUE(r.correct);
    EXPECT_EQ(r.stars, 2);
}

// The half cases pin the rounding: 2.5 must give 3, where rounding to the even neighbour would
// give 2.
TEST(Scoring, Fame) {
    struct Case {
        bool correct;
        int stars, bonus, penalty;
        double mult;
        int fame;
    };
    const Case cases[] = {
        {true, 3, 2, 0, 2.0, 10},  // (3 + 2) x 2
        {true, 1, 0, 0, 1.5, 2},   // 1.5 rounds up
        {true, 2, 5, 0, 1.0, 2},   // the bonus is for three stars only
        {true, 3, 0, 0, 1.0, 3},
        {true, 1, 0, 0, 2.5, 3},   // 2.5 rounds away from zero
        {false, 0, 2, 4, 1.0, -4},
        {false, 0, 2, 4, 2.0, -4}, // the viral factor never multiplies the penalty
        {false, 0, 0, 0, 2.0, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Scoring::fame_for(c.correct, c.stars, c.bonus, c.penalty, c.mult), c.fame)
            << c.correct << " " << c.stars << " x" << c.mult;
    EXPECT_EQ(Scoring::fame_for(true, 2, 0, 0), 2);  // default factor 1.0
}

// A tip is a tenth of the price per star, times the factor, rounded to steps of 500 with halves
// going up. 12000 at 2 stars makes 2400, or 4.8 steps, so 5 x 500 = 2500.
TEST(Scoring, Tips) {
    struct Case {
        int64_t price;
        int stars;
        double mult;
        int64_t tip;
    };
    const Case cases[] = {
        {15000, 3, 1.0, 4500}, {12000, 2, 1.0, 2500},  // 4.8 steps round to 5
        {12500, 1, 1.0, 1500},                          // 2.5 steps round up to 3
        {7500, 1, 1.0, 1000},                           // 1.5 steps, exactly
        {17500, 1, 1.0, 2000},                          // 3.5 steps, exactly
        {12000, 0, 1.0, 0},    {15000, 3, 1.5, 7000},   // 13.5 steps -> 14
        {10000, 1, 1.2, 1000}, {2000, 1, 1.0, 0},       // 0.4 steps round down to none
        {-15000, 3, 1.0, 0},   {15000, 3, -1.0, 0},     // a damaged catalog never charges a tip
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Scoring::tip(c.price, c.stars, c.mult), c.tip) << c.price << " " << c.stars << " x" << c.mult;
    }
}
