// OrderGen: customer picks, orders drawn in their documented order, and the order text.
#include <gtest/gtest.h>

#include <set>

#include "game/order_gen.h"
#include "services/data.h"
#include "services/game_state.h"
#include "services/i18n.h"
#include "test_support.h"

namespace {
// A small catalog: tier 1 has one topping and no menu, tier 2 two toppings, tier 3 five
// toppings, styles and drinks; "ojol" exists from tier 2 on.
struct OrderFixture : ::testing::Test {
    TempDir dir;
    GameState state;
    // Declared after the state it is built on, so it is destroyed first.
    std::unique_ptr<Data> data;
    // GoogleTest builds a new fixture for each test, so each starts from this seed, whatever ran
    // before it.
    Rng rng{12345};

    void SetUp() override {
        dir.write_json("data/config.json", Json::object());
        // The list is not in alphabetical order, so a sorted order shows that make_order sorts.
        // The replay test also relies on these positions as its indices 0 to 4.
        dir.write_json("data/toppings.json", Json::array({
            {{"id", "telur"}, {"tier", 1}},
            {{"id", "ceker"}, {"tier", 2}},
            {{"id", "bakso"}, {"tier", 3}},
            {{"id", "sosis"}, {"tier", 3}},
            {{"id", "makaroni"}, {"tier", 3}},
        }));
        // The tiny weight of "ojol" gives it about 1 chance in 40,000 at tier 2, so a run of them
        // can only come from ojol_share.
        dir.write_json("data/customers.json", Json::array({
            {{"id", "mahasiswa"}, {"tier", 1}, {"weight", 3}},
            {{"id", "pekerja"}, {"tier", 1}},
            {{"id", "ojol"}, {"tier", 2}, {"weight", 0.0001}},
        }));
        dir.write_json("data/tiers.json", Json::array({
            {{"tier", 1}, {"max_spice", 3}},
            {{"tier", 2}, {"max_spice", 3}},
            {{"tier", 3}, {"max_spice", 5}},
        }));
        dir.write_json("data/menu.json", Json{
            {"styles", Json::array({{{"id", "kuah"}, {"min_tier", 3}}, {{"id", "kering"}, {"min_tier", 3}}})},
            {"drinks", Json::array({{{"id", "es_teh"}, {"min_tier", 3}}})},
            {"drink_chance", 0.4},
        });
        LogCapture quiet;  // files this test does not need are missing
        data = std::make_unique<Data>(state, dir.path());
    }
};
}  // namespace

TEST_F(OrderFixture, OjolShareSendsEveryoneToOjolWhereItExists) {
    OrderGen gen(*data, rng);
    DayEnv env;
    env.ojol_share = 1.0;
    for (int i = 0; i < 200; ++i) EXPECT_EQ(jsonu::text(gen.pick_customer(2, env), "id"), "ojol");
    // Tier 1 has no ojol: the weighted draw decides.
    std::set<std::string> seen;
    // 200 draws are plenty for both types to turn up, even the one with a quarter of the weight.
    for (int i = 0; i < 200; ++i) seen.insert(jsonu::text(gen.pick_customer(1, env), "id"));
    EXPECT_EQ(seen, (std::set<std::string>{"mahasiswa", "pekerja"}));
}

TEST_F(OrderFixture, WeightsShareThePicks) {
    OrderGen gen(*data, rng);
    int first = 0;
    const int n = 20000;
    for (int i = 0; i < n; ++i) {
        const Json& c = gen.pick_customer(1);
        // Compares addresses, so an equal copy would fail.
        EXPECT_EQ(&c, &data->customer_type(jsonu::text(c, "id"))) << "the catalog's own record";
        first += jsonu::text(c, "id") == "mahasiswa";
    }
    // 3 / (3 + 1) is 0.75. Over 20,000 picks the standard deviation is about 0.003, so the
    // tolerance is wide enough for any ordinary seed.
    EXPECT_NEAR(double(first) / n, 0.75, 0.02);  // weight 3 against a missing weight (1)
}

TEST_F(OrderFixture, ToppingCountsFollowTheTier) {
    OrderGen gen(*data, rng);
    std::set<size_t> sizes2, sizes3;
    for (int i = 0; i < 500; ++i) {
        // The usual one to three toppings are held to the single one that tier 1 offers.
        EXPECT_EQ(gen.make_order(1)->toppings, std::vector<std::string>{"telur"});
        sizes2.insert(gen.make_order(2)->toppings.size());
        const OrderPtr o = gen.make_order(3);
        sizes3.insert(o->toppings.size());
        EXPECT_TRUE(std::is_sorted(o->toppings.begin(), o->toppings.end()));
        // A set drops repeats, so equal sizes mean that no topping comes twice.
        EXPECT_EQ(std::set<std::string>(o->toppings.begin(), o->toppings.end()).size(), o->toppings.size());
    }
    EXPECT_EQ(sizes2, (std::set<size_t>{1, 2}));
    EXPECT_EQ(sizes3, (std::set<size_t>{1, 2, 3}));
}

TEST_F(OrderFixture, OrderSizeIsCutToTheTier) {
    OrderGen gen(*data, rng);
    struct Case {
        // Kept as Json so that the table can hold whole, negative and fractional sizes as a
        // catalog might.
        Json size;
        int tier;
        size_t want;
    };
    // A given size may pass the usual three, as 5 does, but not the toppings of the tier: 9
    // becomes 2 at tier 2. Below zero it is held at 0, and 4.7 loses its fraction.
    const Case cases[] = {{5, 3, 5}, {9, 2, 2}, {0, 3, 0}, {-2, 3, 0}, {4.7, 3, 4}};
    for (const Case& c : cases) {
        const Json type{{"id", "x"}, {"order_size", c.size}};
        EXPECT_EQ(gen.make_order(c.tier, type)->toppings.size(), c.want) << c.size;
    }
    // A wrongly typed size is no size: the usual one to three.
    const size_t n = gen.make_order(3, Json{{"order_size", "lima"}})->toppings.size();
    // The exact count depends on the draw, so only the range can be checked.
    EXPECT_TRUE(n >= 1 && n <= 3);
}

TEST_F(OrderFixture, SpiceBetweenTheDayMinimumAndTheTierMaximum) {
    OrderGen gen(*data, rng);
    DayEnv env;
    struct Case {
        int spice_min, tier;
        std::set<int> want;
    };
    // When the day asks for more than the tier allows, the tier wins: a minimum of 5 at tier 1,
    // whose maximum is 3, gives 3 every time.
    const Case cases[] = {{0, 1, {0, 1, 2, 3}}, {2, 1, {2, 3}}, {5, 1, {3}}, {4, 3, {4, 5}}};
    for (const Case& c : cases) {
        env.spice_min = c.spice_min;
        std::set<int> seen;
        // 300 draws over at most four values show each of them, so comparing whole sets finds a
        // missing value as well as a stray one.
        for (int i = 0; i < 300; ++i) seen.insert(gen.make_order(c.tier, Json::object(), env)->spice);
        EXPECT_EQ(seen, c.want) << c.spice_min << " at tier " << c.tier;
    }
}

TEST_F(OrderFixture, StylesAndDrinksOnlyWhereTheTierHasThem) {
    OrderGen gen(*data, rng);
    // This type forces a drink at tier 3, but it cannot bring one to tier 2, where the menu has
    // none.
    const Json thirsty{{"id", "vip"}, {"always_drink", true}};
    int drinks = 0;
    for (int i = 0; i < 1000; ++i) {
        const OrderPtr low = gen.make_order(2, thirsty);
        EXPECT_EQ(low->style, "");
        EXPECT_EQ(low->drink, "");
        const OrderPtr high = gen.make_order(3, thirsty);
        EXPECT_TRUE(high->style == "kuah" || high->style == "kering");
        EXPECT_EQ(high->drink, "es_teh");
        // An order without a customer type, so the drink depends on drink_chance alone.
        drinks += gen.make_order(3)->drink == "es_teh";
    }
    EXPECT_NEAR(drinks / 1000.0, 0.4, 0.05);
}

TEST_F(OrderFixture, DrawsComeInTheDocumentedOrder) {
    // Replays make_order by hand on a twin source: count, topping indices, spice, style, drink
    // chance, drink index.
    Rng twin(777), mine(777);
    OrderGen gen(*data, mine);
    // Both generators run on through all rounds. One draw too many or too few would put them out
    // of step and show up in the rounds that follow.
    for (int round = 0; round < 50; ++round) {
        const OrderPtr o = gen.make_order(3);
        const std::vector<std::string> ids{"telur", "ceker", "bakso", "sosis", "makaroni"};
        const int64_t count = twin.randi_range(1, 3);
        std::vector<std::string> chosen;
        // A repeated index costs a draw but adds no topping. With a count of 2, the indices 3, 3,
        // 1 take three draws and give "sosis" and "ceker".
        while (int64_t(chosen.size()) < count) {
            const std::string& id = ids[size_t(twin.randi_range(0, 4))];
            if (std::find(chosen.begin(), chosen.end(), id) == chosen.end()) chosen.push_back(id);
        }
        // Sorting comes after the drawing and takes no draws.
        std::sort(chosen.begin(), chosen.end());
        const int spice = int(twin.randi_range(0, 5));
        const std::string style = twin.randi_range(0, 1) == 0 ? "kuah" : "kering";
        std::string drink;
        // The index is asked for only when the chance hits, and even with a single drink, so the
        // twin must make the same calls.
        if (twin.randf() < 0.4) drink = twin.randi_range(0, 0) == 0 ? "es_teh" : "?";
        EXPECT_EQ(o->toppings, chosen);
        EXPECT_EQ(o->spice, spice);
        EXPECT_EQ(o->style, style);
        EXPECT_EQ(o->drink, drink);
    }
    // A fixed order size still takes the count draw.
    Rng a(5), b(5);
    OrderGen ga(*data, a), gb(*data, b);
    // Tier 1 has one topping, so both orders hold just that one and differ only in where their
    // size comes from. Equal next numbers then mean equal numbers of draws.
    ga.make_order(1, Json{{"order_size", 1}});
    gb.make_order(1);
    EXPECT_DOUBLE_EQ(a.randf(), b.randf());
}

TEST_F(OrderFixture, EmptyOrBrokenCatalogsNeverHang) {
    // Toppings without ids or repeated ids cannot fill a distinct order: they are left out.
    dir.write_json("data/toppings.json", Json::array({
        {{"tier", 1}}, {{"id", 5}, {"tier", 1}}, {{"id", "telur"}, {"tier", 1}}, {{"id", "telur"}, {"tier", 1}},
    }));
    dir.write_json("data/customers.json", Json::array());
    {
        LogCapture quiet;
        // SetUp has already loaded the first catalog, so the rewritten files take effect only
        // after this.
        data->load_all();
    }
    OrderGen gen(*data, rng);
    EXPECT_TRUE(gen.pick_customer(1).empty());
    // Three are asked for but one distinct id is usable. Waiting for three different ones would
    // never end.
    EXPECT_EQ(gen.make_order(1, Json{{"order_size", 3}})->toppings, std::vector<std::string>{"telur"});
    EXPECT_TRUE(gen.make_order(0)->toppings.empty()) << "no topping at tier 0";
}

TEST(OrderGen, DescribeLines) {
    // "kwetiau", "kering" and "jus" are left out on purpose: an id without a name is shown as it
    // stands.
    const std::map<std::string, std::string> names{
        {"telur", "Telur"}, {"ceker", "Ceker"}, {"kuah", "Kuah"}, {"es_teh", "Es Teh"}};
    struct Case {
        Order order;
        const char* text;
    };
    const Case cases[] = {
        {{{"ceker", "telur"}, 2, "", ""}, "Seblak + Ceker, Telur\nPedas 2"},
        {{{"telur"}, 0, "kuah", ""}, "Seblak + Telur\nPedas 0, Kuah"},
        {{{"telur"}, 1, "", "es_teh"}, "Seblak + Telur\nPedas 1\n+ Es Teh"},
        {{{"ceker", "kwetiau"}, 3, "kering", "jus"}, "Seblak + Ceker, kwetiau\nPedas 3, kering\n+ jus"},
    };
    for (const Case& c : cases) EXPECT_EQ(OrderGen::describe(c.order, names), c.text);

    // The format texts are looked up before they are filled.
    ASSERT_TRUE(i18n::set_language("en"));
    const std::string en = OrderGen::describe(Order{{"telur"}, 2, "kuah", ""}, names);
    // The language is shared by the whole program, so it is set back before the check. The English
    // text is already kept in en.
    ASSERT_TRUE(i18n::set_language("id"));
    EXPECT_EQ(en, "Seblak + Telur\nSpice 2, Kuah");
}

TEST(Rng, RangesAndSeeds) {
    Rng a(42), b(42);
    for (int i = 0; i < 100; ++i) EXPECT_EQ(a.randi_range(-3, 7), b.randi_range(-3, 7));
    std::set<int64_t> seen;
    for (int i = 0; i < 2000; ++i) {
        const int64_t v = a.randi_range(-3, 7);
        // ASSERT ends the test at the first stray value instead of reporting up to 2000 of them.
        ASSERT_TRUE(v >= -3 && v <= 7);
        seen.insert(v);
        const double f = a.randf();
        // The upper end is excluded, so a test such as randf() < chance always hits at 1 and never
        // at 0.
        ASSERT_TRUE(f >= 0.0 && f < 1.0);
    }
    // Both ends belong to the range: -3 to 7 are 11 values.
    EXPECT_EQ(seen.size(), 11u);
    EXPECT_EQ(a.randi_range(4, 4), 4);
    // A reversed range gives its first bound.
    EXPECT_EQ(a.randi_range(4, 1), 4);
}
