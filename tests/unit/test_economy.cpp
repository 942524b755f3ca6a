// Economy: prices and their rounding, the market deal, stock and the bag, upgrades and effects,
// moving, staff, promotion, branches and the day's settlement, on a small catalog of its own.
#include <gtest/gtest.h>

#include <set>

#include "core/rng.h"
#include "services/data.h"
#include "services/economy.h"
#include "services/event_bus.h"
#include "services/game_state.h"
#include "test_support.h"

using jsonu::text;

namespace {
// Tiers 1, 2 and 3 hold two, two and one toppings. The two of tier 1 make the deal a choice
// between two, and 1000 and 1400 a portion give deal prices that end on half a hundred before
// rounding.
Json catalog_toppings() {
    return Json::array({
        {{"id", "telur"}, {"tier", 1}, {"cost", 1000}, {"name", {{"id", "Telur"}, {"en", "Egg"}}}},
        {{"id", "kerupuk"}, {"tier", 1}, {"cost", 1400}, {"name", "Kerupuk"}},
        {{"id", "ceker"}, {"tier", 2}, {"cost", 5000}, {"name", "Ceker"}},
        {{"id", "sosis"}, {"tier", 2}, {"name", "Sosis"}},  // cost defaults to 1000
        {{"id", "bakso"}, {"tier", 3}, {"cost", 2000}, {"name", "Bakso"}},
    });
}

// Runs the real Data and Economy over catalog files in a temporary folder and records the
// announced events. Member order matters: eco is built from state, events and data, so it is
// declared after them and destroyed before them. Tests change state and data directly, and eco
// sees the change at its next call.
struct EconomyFixture : ::testing::Test {
    TempDir dir;
    GameState state;
    EventBus events;
    std::unique_ptr<Data> data;
    std::unique_ptr<Economy> eco;
    std::vector<std::string> bought;  // stock_bought ids, in order
    std::vector<std::string> upgrades_bought, branches_bought;
    std::vector<int> tiers_changed;

    // The files have to be on disk before reload() builds Data from them. A test that needs
    // another catalog writes its files again and calls reload() itself.
    void SetUp() override {
        // Pack size, phone fee, deal discount and starter stock are left out, so the tests run on
        // the defaults: 5 portions, 20%, 25% and 8 portions.
        dir.write_json("data/config.json", Json{{"promo_min_tier", 2}, {"branch_min_tier", 3}, {"promo_cost", 100000}});
        dir.write_json("data/toppings.json", catalog_toppings());
        // Tier 3 has no stoves key, which the stove test uses. The unlock values are the ones the
        // moving tests meet exactly or miss by one rupiah.
        dir.write_json("data/tiers.json", Json::array({
            {{"tier", 1}, {"stoves", 1}},
            {{"tier", 2}, {"stoves", 2}, {"unlock_level", 3}, {"unlock_money", 100000}, {"unlock_fame", 20}},
            {{"tier", 3}, {"unlock_level", 5}, {"unlock_money", 300000}, {"unlock_fame", 60}},
        }));
        // Two upgrades share cook_mult and extra_stoves, to show that factors multiply and stoves
        // add up. The third also carries an effect that Effects has no check for here and a factor
        // given as text.
        dir.write_json("data/upgrades.json", Json::array({
            {{"id", "kursi_plastik"}, {"price", 20000}, {"effects", {{"patience_mult", 1.2}}}},
            {{"id", "kompor_cepat"}, {"price", 40000}, {"effects", {{"cook_mult", 0.8}, {"extra_stoves", 1}}}},
            {{"id", "kipas_angin"}, {"price", 30000}, {"min_tier", 2},
             {"effects", {{"cook_mult", 0.9}, {"extra_stoves", 1}, {"glow", 3}, {"tip_mult", "banyak"}}}},
            {{"id", "spanduk"}, {"min_tier", 1}},  // no price: cannot be sold
        }));
        // The one who restocks has a wage of 0, so in the restocking tests money changes only by
        // the packs bought.
        dir.write_json("data/staff.json", Json::array({
            {{"id", "asisten"}, {"name", "Asisten"}, {"wage", 2000}, {"effect", "auto_lift"}},
            {{"id", "pelayan"}, {"name", {{"id", "Pelayan"}}}, {"wage", 500}, {"effect", "auto_serve"}},
            {{"id", "tukang_belanja"}, {"wage", 0}, {"effect", "auto_restock"}, {"min_tier", 2}},
            {{"id", "sukarela"}},  // no wage: cannot be hired
        }));
        dir.write_json("data/branches.json", Json::array({
            {{"id", "cabang_a"}, {"name", "A"}, {"price", 200000}, {"income", 15000}},
            {{"id", "cabang_b"}, {"name", "B"}, {"price", 300000}},  // no income: 0
        }));
        reload();
    }

    // Builds Data first, as Economy is given a reference to it. The state object stays the same,
    // so day, tier or money set earlier carry over into the new catalog.
    void reload() {
        LogCapture quiet;  // the files this test does not need are missing on purpose
        data = std::make_unique<Data>(state, dir.path());
        eco = std::make_unique<Economy>(state, events, *data);
        events.stock_bought.subscribe([this](const std::string& id) { bought.push_back(id); });
        events.upgrade_bought.subscribe([this](const std::string& id) { upgrades_bought.push_back(id); });
        events.branch_bought.subscribe([this](const std::string& id) { branches_bought.push_back(id); });
        events.tier_changed.subscribe([this](int t) { tiers_changed.push_back(t); });
    }

    // The first day on which the given topping is the market deal of the current tier.
    int day_with_deal(const std::string& id) {
        // Leaves state.day on the day it finds, so a caller may ignore the result. The deal is
        // drawn from the toppings open at the current tier, so the tier must be set before this
        // search.
        for (int d = 1; d < 1000; ++d) {
            state.day = d;
            if (eco->pasar_deal() == id) return d;
        }
        // This marks the test as failed but does not stop it: the caller goes on with day 1 as the
        // result.
        ADD_FAILURE() << "no day has the deal " << id;
        return 1;
    }
    // Also moves state.day to the day it finds. For an id that is not in the catalog the first day
    // already fits.
    int day_without_deal(const std::string& id) {
        for (int d = 1; d < 1000; ++d) {
            state.day = d;
            if (eco->pasar_deal() != id) return d;
        }
        return 1;
    }
};
}  // namespace

// ======== prices and the deal

TEST(EconomyHash, DealHashIsFnv1a32) {
    // Fixed results pin the hash bit by bit. The day's deal is picked from it, so a different hash
    // would move deals to other days in a running game.
    EXPECT_EQ(Economy::fnv1a32(""), 0x811c9dc5u);
    EXPECT_EQ(Economy::fnv1a32("a"), 0xe40c292cu);
    EXPECT_EQ(Economy::fnv1a32("foobar"), 0xbf9cf968u);
}

// Follows one pack through the three prices. For telur, 5 portions at 1000 make 5000; the phone
// adds 20% for 6000; the deal takes off 25% for 3750, which becomes 3800. For kerupuk the deal
// gives 5250, where rounding half to even would give 5200 instead of 5300.
TEST_F(EconomyFixture, PricesAndRounding) {
    struct Case {
        const char* id;
        int64_t pack, phone, deal;
    };
    const Case cases[] = {
        {"telur", 5000, 6000, 3800},    // 37.5 hundreds round up
        {"kerupuk", 7000, 8400, 5300},  // 52.5 hundreds round away from zero, not to even
        {"tidak_ada", 5000, 6000, -1},  // not in the catalog: default cost 1000, never the deal
    };
    for (const Case& c : cases) {
        EXPECT_EQ(eco->pack_cost(c.id), c.pack) << c.id;
        EXPECT_EQ(eco->phone_cost(c.id), c.phone) << c.id;
        // A negative deal price marks an id that can't be the deal; without this skip the search
        // below would run through its 999 days and fail.
        if (c.deal < 0) continue;
        // The result is not needed, since the helper has already set state.day.
        day_with_deal(c.id);
        EXPECT_EQ(eco->pasar_cost(c.id), c.deal) << c.id;
        day_without_deal(c.id);
        EXPECT_EQ(eco->pasar_cost(c.id), c.pack) << c.id << " on another day";
    }
}

TEST_F(EconomyFixture, OtherMarketPricesAreNotRounded) {
    // 5 portions at 1010 make 5050, which is no whole hundred. The plain market price keeps the
    // 50, while the phone price of 6060 is rounded to 6100.
    data->toppings[0]["cost"] = 1010;  // pack 5050
    // Kerupuk is the deal here, so telur is sold at the undiscounted price.
    state.day = day_with_deal("kerupuk");
    EXPECT_EQ(eco->pasar_cost("telur"), 5050);
    EXPECT_EQ(eco->phone_cost("telur"), 6100);  // 60.6 hundreds
}

TEST_F(EconomyFixture, DealIsFixedForADayAndFollowsTheHash) {
    std::set<std::string> deals;
    for (int d = 1; d <= 40; ++d) {
        state.day = d;
        const std::string deal = eco->pasar_deal();
        // Asking twice must give the same answer: the deal comes from the day alone and uses up no
        // random numbers.
        EXPECT_EQ(eco->pasar_deal(), deal);
        // The remainder of the hash by the number of open toppings is an index in catalog order:
        // with two at tier 1, 0 is telur and 1 is kerupuk.
        const uint32_t h = Economy::fnv1a32("pasar-" + std::to_string(d));
        EXPECT_EQ(deal, h % 2 == 0 ? "telur" : "kerupuk") << d;
        deals.insert(deal);
    }
    // Both toppings must turn up within the 40 days, or the check above would have tested only one
    // side of the choice.
    EXPECT_EQ(deals.size(), 2u);
}

TEST_F(EconomyFixture, NoToppingAtTheTierMeansNoDeal) {
    // No topping is open at tier 0, so the list to choose from is empty and a remainder by its
    // size must not be taken.
    state.tier = 0;
    EXPECT_EQ(eco->pasar_deal(), "");
    for (int d = 1; d <= 10; ++d) {
        state.day = d;
        EXPECT_EQ(eco->pasar_cost("telur"), 5000);
    }
}

// ======== stock

TEST_F(EconomyFixture, StockCountsRepeatedIds) {
    state.inventory = {{"telur", 1}, {"kerupuk", 3}};
    EXPECT_TRUE(eco->has_stock({}));
    EXPECT_TRUE(eco->has_stock({"telur", "kerupuk", "kerupuk"}));
    EXPECT_FALSE(eco->has_stock({"telur", "telur"}));
    // Kerupuk comes first and is in stock, telur is one short. Consuming is all or nothing, so the
    // whole list has to be checked before the first portion is taken; the next line would show a
    // kerupuk missing otherwise.
    EXPECT_FALSE(eco->consume({"kerupuk", "telur", "telur"}));
    EXPECT_EQ(state.inventory, (std::map<std::string, int>{{"telur", 1}, {"kerupuk", 3}}));
    EXPECT_FALSE(eco->consume({"ceker"}));
    EXPECT_TRUE(eco->consume({"telur", "kerupuk", "kerupuk"}));
    // Read through stock(), which gives 0 both for a topping used up and for one that was never in
    // the inventory.
    EXPECT_EQ(eco->stock("telur"), 0);
    EXPECT_EQ(eco->stock("kerupuk"), 1);
    EXPECT_EQ(eco->stock("ceker"), 0);
}

TEST_F(EconomyFixture, BuyingWithExactMoneyAndEveryChannel) {
    // Telur must be the deal of the day for the 3800 in the table to hold.
    state.day = day_with_deal("telur");
    struct Case {
        const char* channel;
        int64_t price;
    };
    for (const Case& c : {Case{"phone", 6000}, Case{"pasar", 3800}}) {
        state.money = c.price;
        state.inventory.clear();
        bought.clear();
        EXPECT_TRUE(eco->buy_stock("telur", c.channel)) << c.channel;
        EXPECT_EQ(state.money, 0);
        EXPECT_EQ(eco->stock("telur"), 5);
        EXPECT_EQ(bought, std::vector<std::string>{"telur"});
        // One rupiah short: nothing changes, nothing is announced.
        state.money = c.price - 1;
        EXPECT_FALSE(eco->buy_stock("telur", c.channel));
        EXPECT_EQ(state.money, c.price - 1);
        EXPECT_EQ(eco->stock("telur"), 5);
        EXPECT_EQ(bought.size(), 1u);
    }
    state.money = 6000;
    EXPECT_TRUE(eco->buy_stock("telur"));  // phone by default
    EXPECT_EQ(state.money, 0);
}

TEST_F(EconomyFixture, StarterStockOnlyFillsEmptyToppings) {
    eco->give_starter_stock(1);
    EXPECT_EQ(state.inventory, (std::map<std::string, int>{{"telur", 8}, {"kerupuk", 8}}));
    // A count of zero is treated like a missing entry and is filled to 8, while the 3 kerupuk
    // below are left as they are.
    state.inventory["telur"] = 0;
    state.inventory["kerupuk"] = 3;
    state.level = 3;
    state.fame = 20;
    state.money = 100000;
    // Moving hands out starter stock for the new tier as well: ceker and sosis arrive with 8 each,
    // and bakso stays out because it belongs to tier 3.
    ASSERT_TRUE(eco->move_tier());
    EXPECT_EQ(state.inventory,
              (std::map<std::string, int>{{"telur", 8}, {"kerupuk", 3}, {"ceker", 8}, {"sosis", 8}}));
}

TEST_F(EconomyFixture, LowStockNamesInCatalogOrder) {
    state.settings["lang"] = "en";
    state.tier = 2;
    // The limit lies between 4, which is low, and 5, which is not. Ceker has no entry and counts
    // as 0; bakso is empty too but belongs to a higher tier, so it is not named.
    state.inventory = {{"telur", 4}, {"kerupuk", 5}, {"sosis", 0}};
    EXPECT_EQ(eco->low_stock(), (std::vector<std::string>{"Egg", "Ceker", "Sosis"}));
}

TEST_F(EconomyFixture, Bag) {
    EXPECT_FALSE(eco->use_item("kupon"));
    eco->add_item("kupon");
    // The call before adds one, the default amount, so the count is 1 + 2 = 3.
    eco->add_item("kupon", 2);
    EXPECT_EQ(eco->item_count("kupon"), 3);
    EXPECT_TRUE(eco->use_item("kupon"));
    EXPECT_TRUE(eco->use_item("kupon"));
    EXPECT_TRUE(eco->use_item("kupon"));
    EXPECT_FALSE(eco->use_item("kupon"));
    EXPECT_FALSE(state.items.count("kupon")) << "an item used up leaves the bag";
    state.items["rusak"] = -2;  // an odd saved count
    EXPECT_FALSE(eco->use_item("rusak"));
    // -2 + 1 is still below one, so the entry is removed instead of being kept with a negative
    // count.
    eco->add_item("rusak", 1);
    EXPECT_FALSE(state.items.count("rusak"));
}

// ======== upgrades

TEST_F(EconomyFixture, UpgradeStatesAndBuying) {
    EXPECT_EQ(eco->upgrade_state(data->upgrade("kursi_plastik")), "available");
    EXPECT_EQ(eco->upgrade_state(data->upgrade("kipas_angin")), "locked");
    // The argument is the tier to count for, not the player's own. Spanduk is counted although it
    // can't be bought: three upgrades at tier 1, and kipas_angin makes four at tier 2.
    EXPECT_EQ(eco->upgrades_remaining(1), 3);
    EXPECT_EQ(eco->upgrades_remaining(2), 4);

    // Exactly the price of kursi_plastik. The refusals that follow must leave the money whole, or
    // the purchase after them would fail.
    state.money = 20000;
    EXPECT_FALSE(eco->buy_upgrade("kipas_angin")) << "locked";
    EXPECT_FALSE(eco->buy_upgrade("tidak_ada"));
    EXPECT_FALSE(eco->buy_upgrade("spanduk")) << "no price in the catalog";
    EXPECT_FALSE(eco->buy_upgrade("kompor_cepat")) << "too dear";
    EXPECT_TRUE(eco->buy_upgrade("kursi_plastik"));
    EXPECT_EQ(state.money, 0);
    EXPECT_EQ(upgrades_bought, std::vector<std::string>{"kursi_plastik"});
    state.money = 99999;
    EXPECT_FALSE(eco->buy_upgrade("kursi_plastik")) << "owned";
    EXPECT_EQ(state.money, 99999);
    EXPECT_EQ(upgrades_bought.size(), 1u);
    EXPECT_EQ(eco->upgrades_remaining(1), 2);

    // Owned beats locked, even for an upgrade above the tier (say, loaded from a save).
    state.upgrades.push_back("kipas_angin");
    EXPECT_EQ(eco->upgrade_state(data->upgrade("kipas_angin")), "owned");
    EXPECT_TRUE(eco->owns("kipas_angin"));
}

TEST_F(EconomyFixture, EffectsAndStoves) {
    const Effects none = eco->effects();
    EXPECT_DOUBLE_EQ(none.cook_mult, 1.0);
    EXPECT_DOUBLE_EQ(none.patience_mult, 1.0);
    EXPECT_DOUBLE_EQ(none.spawn_mult, 1.0);
    EXPECT_DOUBLE_EQ(none.tip_mult, 1.0);
    EXPECT_EQ(none.extra_stoves, 0);
    EXPECT_EQ(eco->stoves(), 1);

    // The effects of owned upgrades are combined whatever the current tier is, and an unknown id
    // adds nothing. Cooking is 1.0 * 0.8 * 0.9 = 0.72, and the two extra stoves come on top of the
    // tier's own: 1 + 2, then 2 + 2, then 1 + 2.
    state.upgrades = {"kompor_cepat", "kipas_angin", "kursi_plastik", "tidak_ada"};
    const Effects e = eco->effects();
    EXPECT_NEAR(e.cook_mult, 0.72, 1e-12);
    EXPECT_NEAR(e.patience_mult, 1.2, 1e-12);
    EXPECT_DOUBLE_EQ(e.tip_mult, 1.0) << "a wrongly typed factor changes nothing";
    EXPECT_EQ(e.extra_stoves, 2);
    EXPECT_EQ(eco->stoves(), 3);
    state.tier = 2;
    EXPECT_EQ(eco->stoves(), 4);
    state.tier = 3;  // no stoves key: 1
    EXPECT_EQ(eco->stoves(), 3);
}

// ======== moving

TEST_F(EconomyFixture, MoveCheckAndMove) {
    // Level and fame sit exactly on the limits of tier 2 and money is one rupiah below, so the
    // limits are shown to be inclusive and money alone blocks the move.
    state.level = 3;
    state.fame = 20;
    state.money = 99999;
    MoveCheck m = eco->move_check();
    EXPECT_TRUE(m.has_next);
    EXPECT_EQ(jsonu::whole(m.next, "tier", 0), 2);
    EXPECT_TRUE(m.level_ok);
    EXPECT_FALSE(m.money_ok);
    EXPECT_TRUE(m.fame_ok);
    EXPECT_FALSE(m.ok);
    EXPECT_FALSE(eco->move_tier());
    EXPECT_EQ(state.tier, 1);
    EXPECT_EQ(state.money, 99999);

    state.money = 100000;
    EXPECT_TRUE(eco->move_check().ok);
    EXPECT_TRUE(eco->move_tier());
    EXPECT_EQ(state.money, 0);
    EXPECT_EQ(state.tier, 2);
    EXPECT_EQ(tiers_changed, std::vector<int>{2});

    state.tier = 3;  // the highest
    EXPECT_TRUE(eco->next_tier().empty()) << "the lookup's fall-back to tier 1 is no next tier";
    m = eco->move_check();
    EXPECT_FALSE(m.has_next);
    EXPECT_FALSE(m.ok);
    state.money = 10'000'000;
    // Level, fame and money are far above any limit in the catalog, so only the missing next tier
    // can stop the move.
    state.level = state.fame = 999;
    EXPECT_FALSE(eco->move_tier());
    EXPECT_EQ(state.tier, 3);
    EXPECT_EQ(tiers_changed.size(), 1u);
}

// ======== staff

TEST_F(EconomyFixture, HiringAndFiring) {
    state.money = 1999;
    EXPECT_EQ(eco->staff_state(data->staff_member("tukang_belanja")), "locked");
    EXPECT_FALSE(eco->hire("asisten")) << "cannot cover one wage";
    EXPECT_FALSE(eco->hire("tukang_belanja")) << "locked";
    EXPECT_FALSE(eco->hire("sukarela")) << "no wage in the catalog";
    EXPECT_FALSE(eco->hire("tidak_ada"));
    EXPECT_TRUE(eco->hire("pelayan"));
    EXPECT_EQ(state.money, 1999) << "hiring costs nothing at once";
    EXPECT_FALSE(eco->hire("pelayan")) << "already hired";
    EXPECT_EQ(eco->staff_state(data->staff_member("pelayan")), "hired");
    // Only the wage of the newcomer is compared with the money: 2000 is enough for asisten,
    // although both wages together come to 2500.
    state.money = 2000;
    EXPECT_TRUE(eco->hire("asisten"));
    // The list keeps the order of hiring, which the settlement relies on when it pays wages.
    EXPECT_EQ(state.staff, (std::vector<std::string>{"pelayan", "asisten"}));
    EXPECT_TRUE(eco->has_effect("auto_lift"));
    EXPECT_TRUE(eco->has_effect("auto_serve"));
    EXPECT_FALSE(eco->has_effect("auto_restock"));
    EXPECT_EQ(eco->daily_wages(), 2500);

    EXPECT_TRUE(eco->fire("asisten"));
    EXPECT_FALSE(eco->fire("asisten"));
    EXPECT_FALSE(eco->has_effect("auto_lift"));
    EXPECT_EQ(state.money, 2000) << "nothing refunded";
}

// ======== promotion and branches

TEST_F(EconomyFixture, PromotionOncePerDay) {
    state.money = 500000;
    EXPECT_FALSE(eco->promo_available());
    EXPECT_FALSE(eco->buy_promo());
    state.tier = 2;
    EXPECT_TRUE(eco->buy_promo());
    EXPECT_EQ(state.money, 400000);
    EXPECT_FALSE(eco->buy_promo()) << "one per day";
    EXPECT_EQ(state.money, 400000);
    // The settlement clears the promotion of the day. With no staff and no branches it leaves the
    // 400000 alone, so the next purchase is affordable.
    eco->end_of_day();
    EXPECT_FALSE(state.promo_today);
    EXPECT_TRUE(eco->buy_promo());
    // Cleared by hand so that the missing rupiah is the only reason for the refusal.
    state.promo_today = false;
    state.money = 99999;
    EXPECT_FALSE(eco->buy_promo());
}

TEST_F(EconomyFixture, Branches) {
    // More than both branches cost together, so the first refusal comes from the tier and not from
    // the price. 200000 and 300000 leave 500000.
    state.money = 1'000'000;
    EXPECT_FALSE(eco->buy_branch("cabang_a")) << "below the branch tier";
    state.tier = 3;
    EXPECT_EQ(eco->branches_remaining(), 2);
    EXPECT_TRUE(eco->buy_branch("cabang_a"));
    EXPECT_FALSE(eco->buy_branch("cabang_a"));
    EXPECT_FALSE(eco->buy_branch("tidak_ada"));
    EXPECT_TRUE(eco->buy_branch("cabang_b"));
    EXPECT_EQ(state.money, 500000);
    EXPECT_EQ(branches_bought, (std::vector<std::string>{"cabang_a", "cabang_b"}));
    EXPECT_EQ(eco->branches_remaining(), 0);
    EXPECT_EQ(eco->branch_income(), 15000);
}

// ======== the day's settlement

TEST_F(EconomyFixture, WagesInHiringOrderOverTheOldList) {
    state.staff = {"asisten", "pelayan"};
    // Asisten wants 2000 and quits, but the walk goes on and pelayan is paid 500 from the 1000.
    // One unpaid wage does not end the settlement.
    state.money = 1000;
    const EndOfDayResult r = eco->end_of_day();
    EXPECT_EQ(state.money, 500);
    EXPECT_EQ(r.wages, 500);
    EXPECT_EQ(r.staff_quit, std::vector<std::string>{"Asisten"});
    EXPECT_EQ(state.staff, std::vector<std::string>{"pelayan"});

    // Two who cannot be paid, one after the other: both quit, named in hiring order; one
    // without a name is named by its id.
    data->staff[0].erase("name");
    // Removing the first while walking the same list would move pelayan into the place just
    // visited and skip the second quit.
    state.staff = {"asisten", "pelayan"};
    state.money = 100;
    const EndOfDayResult q = eco->end_of_day();
    EXPECT_EQ(q.staff_quit, (std::vector<std::string>{"asisten", "Pelayan"}));
    EXPECT_TRUE(state.staff.empty());
    // Someone who quits takes no part of the wage along, so the 100 stays.
    EXPECT_EQ(state.money, 100);
}

TEST_F(EconomyFixture, BranchIncomeComesBeforeWages) {
    state.branches = {"cabang_a", "cabang_b"};
    state.staff = {"asisten"};
    // With nothing in hand, asisten can be paid only from the income of the same day: 0 + 15000 -
    // 2000 = 13000. Wages taken first would make asisten quit.
    state.money = 0;
    const EndOfDayResult r = eco->end_of_day();
    EXPECT_EQ(r.branch_income, 15000);
    EXPECT_EQ(r.wages, 2000);
    EXPECT_TRUE(r.staff_quit.empty());
    EXPECT_EQ(state.money, 13000);
}

TEST_F(EconomyFixture, RestockingBuysWholePacksAtMarketPrices) {
    state.tier = 2;
    state.staff = {"tukang_belanja"};
    state.inventory = {{"telur", 12}, {"kerupuk", 15}, {"ceker", 20}, {"sosis", 0}};
    // Comes after the tier is set, as sosis can be the deal only from tier 2 on.
    state.day = day_with_deal("sosis");
    state.money = 100000;
    const EndOfDayResult r = eco->end_of_day();
    EXPECT_EQ(eco->stock("telur"), 17) << "one pack lifts 12 over the target of 15";
    EXPECT_EQ(eco->stock("kerupuk"), 15);
    EXPECT_EQ(eco->stock("ceker"), 20);
    // Three packs of 5 lift 0 to the target of 15. Bakso is not bought, since its tier is not open
    // yet.
    EXPECT_EQ(eco->stock("sosis"), 15);
    // Telur costs a full 5000 and each sosis pack 3800, 16400 together, with no phone fee.
    EXPECT_EQ(r.restock_cost, 5000 + 3 * 3800) << "the day's deal applies";
    EXPECT_EQ(state.money, 100000 - r.restock_cost);
    // One event per pack, in catalog order, and a topping is filled up before the next one starts.
    EXPECT_EQ(bought, (std::vector<std::string>{"telur", "sosis", "sosis", "sosis"}));
}

TEST_F(EconomyFixture, RestockingSkipsWhatItCannotAfford) {
    state.tier = 2;
    state.staff = {"tukang_belanja"};
    // ceker (25000 a pack) comes before sosis in the catalog
    state.inventory = {{"telur", 15}, {"kerupuk", 15}, {"ceker", 0}, {"sosis", 10}};
    // As the deal, a ceker pack would cost 18800 and be within reach, so the day has to have
    // another deal.
    state.day = day_with_deal("telur");  // neither ceker nor sosis is discounted
    // One rupiah short of a ceker pack. Restocking passes over it and still buys sosis for 5000,
    // which leaves 19999.
    state.money = 24999;
    const EndOfDayResult r = eco->end_of_day();
    EXPECT_EQ(eco->stock("ceker"), 0);
    EXPECT_EQ(eco->stock("sosis"), 15);
    EXPECT_EQ(r.restock_cost, 5000);
    EXPECT_EQ(state.money, 19999);
}

// ======== bad input and the money floor

TEST_F(EconomyFixture, DamagedCatalogValuesTakeSafeDefaults) {
    dir.write_json("data/config.json", Json{{"stock_pack_size", 0}, {"phone_delivery_fee", "mahal"},
                                            {"pasar_deal_discount", 3.0}, {"starter_stock", "delapan"}});
    dir.write_json("data/toppings.json", Json::array({
        {{"id", "telur"}, {"tier", 1}, {"cost", -5000}},
        {{"id", "kerupuk"}, {"tier", 1}, {"cost", "murah"}},
    }));
    // With the pack size falling back to 1, the target of 4 takes four packs of each topping.
    dir.write_json("data/staff.json", Json::array({
        {{"id", "aneh"}, {"wage", -3000}, {"effect", "auto_restock"}, {"restock_to", 4}},
    }));
    dir.write_json("data/branches.json", Json::array({{{"id", "rugi"}, {"price", 0}, {"income", -9000}}}));
    dir.write_json("data/tiers.json", Json::array({{{"tier", 1}, {"stoves", -4}}}));
    reload();

    EXPECT_EQ(eco->pack_size(), 1) << "a pack holds at least one portion";
    EXPECT_EQ(eco->pack_cost("telur"), 0) << "a negative cost is no refund";
    EXPECT_EQ(eco->pack_cost("kerupuk"), 1000);
    EXPECT_EQ(eco->phone_cost("kerupuk"), 1200) << "a wrongly typed fee is the default 0.2";
    // The discount of 3.0 would turn 1000 into -2000; the price stops at 0. The day stays set for
    // the settlement below.
    state.day = day_with_deal("kerupuk");
    EXPECT_EQ(eco->pasar_cost("kerupuk"), 0) << "a discount above 100% never pays the buyer";
    eco->give_starter_stock(1);
    EXPECT_EQ(eco->stock("telur"), 8);
    EXPECT_EQ(eco->stoves(), 1);

    // Restocking works without money here because both prices are 0: telur by its negative cost,
    // kerupuk only because it is still the deal of the day. The negative wage and income count as
    // 0 and move no money either way.
    state.money = 0;
    state.staff = {"aneh"};
    state.branches = {"rugi"};
    state.inventory.clear();
    const EndOfDayResult r = eco->end_of_day();
    EXPECT_EQ(r.branch_income, 0);
    EXPECT_EQ(r.wages, 0);
    EXPECT_EQ(state.money, 0);
    EXPECT_EQ(eco->stock("telur"), 4);
    EXPECT_EQ(eco->stock("kerupuk"), 4);
}

TEST_F(EconomyFixture, MoneyNeverGoesBelowZero) {
    // A fixed seed repeats the same steps on each run, so the step number in a failure can be
    // found again.
    Rng rng(2024);
    // Ids of all kinds share one list, so most calls get an id that belongs to another catalog or
    // to none and must refuse it without touching the money.
    const std::vector<std::string> ids{"telur", "kerupuk", "ceker", "sosis", "bakso", "kursi_plastik",
                                       "kompor_cepat", "kipas_angin", "spanduk", "asisten", "pelayan",
                                       "tukang_belanja", "cabang_a", "cabang_b", "tidak_ada"};
    for (int i = 0; i < 5000; ++i) {
        const std::string& id = ids[size_t(rng.randi_range(0, int64_t(ids.size()) - 1))];
        // Both ends of the range are included, which gives ten outcomes for the ten cases.
        switch (rng.randi_range(0, 9)) {
        case 0: eco->buy_stock(id, "phone"); break;
        case 1: eco->buy_stock(id, "pasar"); break;
        case 2: eco->buy_upgrade(id); break;
        case 3: eco->hire(id); break;
        case 4: eco->fire(id); break;
        case 5: eco->buy_promo(); break;
        case 6: eco->buy_branch(id); break;
        case 7: eco->move_tier(); break;
        // The day moves only here, so deals change and the promotion can be bought again as the
        // run goes on.
        case 8: eco->end_of_day(); ++state.day; break;
        case 9:
            // Besides branch income this is the only source of money. Level and fame rise with it,
            // so the later tiers, and with them branches and dearer toppings, come within reach.
            state.money += rng.randi_range(0, 60000);
            state.level += 1;
            state.fame += 10;
            break;
        }
        // Checked after each step, so a failure names the first action that broke the rule and not
        // a later one that hid it.
        ASSERT_GE(state.money, 0) << "after step " << i;
        for (const auto& [tid, n] : state.inventory) ASSERT_GE(n, 0) << tid;
    }
}
