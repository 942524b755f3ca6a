// QuestManager: a level's set, the progress rules, add-ons, completion, levelling and texts.
#include <gtest/gtest.h>

#include <memory>
#include <set>

#include "core/records.h"
#include "services/data.h"
#include "services/event_bus.h"
#include "services/game_state.h"
#include "services/quest_manager.h"
#include "services/services.h"
#include "test_support.h"

namespace {

// A served order as the day cycle announces it.
ServeResult served(bool correct, int stars, std::string ctype = "", std::vector<std::string> tops = {}, int spice = 0,
                   std::string style = "", std::string drink = "") {
    ServeResult r;
    r.correct = correct;
    r.stars = stars;
    r.customer_type = std::move(ctype);
    r.toppings = std::move(tops);
    r.spice = spice;
    r.style = std::move(style);
    r.drink = std::move(drink);
    return r;
}

Json tpl(const std::string& id, const std::string& type, Json targets = nullptr) {
    if (targets.is_null()) targets = {{"easy", {3, 1}}, {"normal", {6, 2}}, {"hard", {10, 3}}};
    return {{"id", id}, {"type", type}, {"targets", targets}, {"text", "{n} x " + id}};
}

// Ten templates offering every difficulty: enough for a full set at any level.
Json rich_templates() {
    Json t = Json::array();
    for (int i = 0; i < 10; ++i) t.push_back(tpl("t" + std::to_string(i), "serve_customers"));
    return t;
}

// A small catalog in a temporary folder; each test overrides the files it cares about.
Json base_catalog() {
    return {
        {"config", Json::object()},
        {"toppings", Json::array({{{"id", "ceker"}, {"tier", 1}, {"name", "Ceker"}},
                                  {{"id", "bakso"}, {"tier", 1}},
                                  {{"id", "sosis"}, {"tier", 2}, {"name", "Sosis"}}})},
        {"customers", Json::array()},
        {"quest_templates", rich_templates()},
        {"add_ons", Json::array()},
        {"tiers", Json::array({{{"tier", 1}, {"max_spice", 3}}, {{"tier", 2}, {"max_spice", 5}},
                               {{"tier", 3}, {"max_spice", 6}}, {{"tier", 4}, {"max_spice", 1}}})},
        {"upgrades", Json::array({{{"id", "kursi"}, {"price", 100}}})},
        {"menu", {{"styles", Json::array({{{"id", "kuah"}, {"name", "Kuah"}}, {{"id", "kering"}, {"min_tier", 3}}})}}},
        {"staff", Json::array()},
        {"branches", Json::array({{{"id", "cabang"}, {"price", 100}, {"income", 1}}})},
        {"items", Json::array()},
        {"npcs", Json::object()},
    };
}

const char* const FILES[][2] = {
    {"config", "config.json"},       {"toppings", "toppings.json"}, {"customers", "customers.json"},
    {"quest_templates", "quest_templates.json"}, {"add_ons", "add_ons.json"}, {"tiers", "tiers.json"},
    {"upgrades", "upgrades.json"},   {"menu", "menu.json"},         {"staff", "staff.json"},
    {"branches", "branches.json"},   {"items", "items.json"},       {"npcs", "npcs.json"},
};

// State, events, catalog and the quest service over one catalog.
struct World {
    explicit World(const Json& catalog = base_catalog()) {
        for (const auto& f : FILES) dir.write_json(QString("data/") + f[1], catalog[f[0]]);
        data = std::make_unique<Data>(state, dir.path());
        quests = std::make_unique<QuestManager>(state, events, *data);
        events.quest_progress.subscribe([this](Json& q) { progress_events.push_back(jsonu::text(q, "id")); });
        events.quest_completed.subscribe([this](Json& q) { completed_events.push_back(jsonu::text(q, "id")); });
        events.level_up.subscribe([this](int l) { level_ups.push_back(l); });
    }

    // Replaces the level's set by the given quests.
    void set_items(Json items) { state.quests = {{"level", state.level}, {"seed", 0}, {"items", std::move(items)}}; }
    Json& item(size_t i) { return state.quests["items"][i]; }

    void serve(bool correct, int stars, std::string ctype = "", std::vector<std::string> tops = {}, int spice = 0,
               std::string style = "", std::string drink = "") {
        ServeResult r = served(correct, stars, std::move(ctype), std::move(tops), spice, std::move(style), std::move(drink));
        events.order_served.announce(r);
    }
    void end_day(int64_t earned, int served_total, int served_correct, int walkouts, int satisfaction) {
        DayStats s;
        s.earned = earned;
        s.served_total = served_total;
        s.served_correct = served_correct;
        s.walkouts = walkouts;
        s.satisfaction = satisfaction;
        events.day_ended.announce(s);
    }
    void walkout() {
        Customer c;
        events.customer_left.announce(c);
    }

    TempDir dir;
    GameState state;
    EventBus events;
    std::unique_ptr<Data> data;
    std::unique_ptr<QuestManager> quests;
    std::vector<std::string> progress_events, completed_events;
    std::vector<int> level_ups;
};

// A quest record as make_quest builds it, with the fields a test sets.
Json quest(const std::string& id, const std::string& type, int64_t target, Json params = Json::object(),
           const std::string& addon = "", int points = 10) {
    return {{"id", id},         {"template", id},     {"type", type},   {"difficulty", "easy"},
            {"points", points}, {"target", target},   {"progress", 0},  {"done", false},
            {"params", params}, {"addon", addon},     {"addon_failed", false}, {"addon_success", false},
            {"addon_deadline", 0}, {"earned_points", 0}, {"bonus_money", 0}};
}

int64_t progress(const Json& q) { return jsonu::whole(q, "progress", -1); }
bool done(const Json& q) { return jsonu::flag(q, "done", false); }

}  // namespace

// ---- composition and generation

TEST(QuestComposition, ByLevel) {
    struct Case {
        int level, easy, normal, hard;
    };
    const Case cases[] = {{0, 3, 1, 0}, {1, 3, 1, 0},  {2, 3, 1, 0},  {3, 2, 3, 1},
                          {10, 2, 3, 1}, {11, 2, 3, 2}, {40, 2, 3, 2}};
    for (const Case& c : cases) {
        const auto comp = QuestManager::composition(c.level);
        EXPECT_EQ(comp.easy, c.easy) << c.level;
        EXPECT_EQ(comp.normal, c.normal) << c.level;
        EXPECT_EQ(comp.hard, c.hard) << c.level;
    }
}

TEST(QuestGeneration, FullSetsAndTheirRequirement) {
    World w;
    struct Case {
        int level;
        size_t count;
        int64_t required;
    };
    const Case cases[] = {{1, 4, 33}, {3, 6, 87}, {11, 7, 117}};
    for (const Case& c : cases) {
        w.state.level = c.level;
        w.quests->start_level(c.level);
        const Json& items = w.quests->quest_items();
        EXPECT_EQ(items.size(), c.count) << c.level;
        EXPECT_EQ(w.quests->required_qp(), c.required) << c.level;
        EXPECT_EQ(jsonu::whole(w.state.quests, "level", 0), c.level);
        std::set<std::string> templates;
        for (const Json& q : items) templates.insert(jsonu::text(q, "template"));
        EXPECT_EQ(templates.size(), c.count) << "a template twice at level " << c.level;
        // drawn in difficulty order
        const std::string first = jsonu::text(items[0], "difficulty"), last = jsonu::text(items.back(), "difficulty");
        EXPECT_EQ(first, "easy");
        EXPECT_EQ(last, c.level >= 3 ? "hard" : "normal");
    }
}

TEST(QuestGeneration, SameSeedSameSet) {
    Json cat = base_catalog();
    cat["quest_templates"].push_back(tpl("topping", "serve_topping"));
    cat["quest_templates"].push_back(tpl("style", "serve_style"));
    cat["add_ons"] = Json::array({{{"id", "kilat"}, {"rule", "deadline"}, {"days", 3}},
                                  {{"id", "rapi"}, {"rule", "no_wrong"}}});
    World w(cat);
    std::set<std::string> distinct;
    for (uint32_t seed : {0u, 1u, 77u, 4000000000u}) {
        const Json a = w.quests->generate_level_quests(11, seed, 2, 5, {"buy_branch"});
        const Json b = w.quests->generate_level_quests(11, seed, 2, 5, {"buy_branch"});
        EXPECT_EQ(a, b) << seed;
        EXPECT_EQ(a.size(), 7u);
        int with_addon = 0;
        for (const Json& q : a) with_addon += !jsonu::text(q, "addon").empty();
        EXPECT_EQ(with_addon, 1) << seed;
        distinct.insert(a.dump());
    }
    EXPECT_GT(distinct.size(), 1u) << "the seed changes nothing";
}

TEST(QuestGeneration, TemplateUsedOncePerLevel) {
    Json cat = base_catalog();
    cat["quest_templates"] = Json::array({tpl("a", "serve_customers", {{"easy", {1, 0}}, {"hard", {5, 0}}}),
                                          tpl("b", "perfect_orders", {{"easy", {1, 0}}, {"hard", {5, 0}}})});
    World w(cat);
    for (uint32_t seed = 0; seed < 20; ++seed) {
        const Json items = w.quests->generate_level_quests(11, seed, 1, 1);
        // two easy quests take both templates; nothing is left for hard
        ASSERT_EQ(items.size(), 2u);
        EXPECT_NE(items[0]["template"], items[1]["template"]);
        EXPECT_EQ(items[0]["difficulty"], "easy");
        EXPECT_EQ(items[1]["difficulty"], "easy");
    }
}

TEST(QuestGeneration, NothingLeftToBuyRemovesBuyingQuests) {
    Json cat = base_catalog();
    cat["quest_templates"] = Json::array({tpl("up", "buy_upgrade"), tpl("br", "buy_branch"),
                                          tpl("s1", "serve_customers"), tpl("s2", "perfect_orders"),
                                          tpl("s3", "serve_combo"), tpl("s4", "serve_spice"),
                                          tpl("s5", "perfect_streak"), tpl("s6", "earn_money")});
    World w(cat);
    auto types_over_seeds = [&] {
        std::multiset<std::string> types;
        for (int i = 0; i < 30; ++i) {
            w.quests->start_level(3);
            for (const Json& q : w.quests->quest_items()) types.insert(jsonu::text(q, "type"));
        }
        return types;
    };
    // with something to buy, both kinds turn up among 30 sets of 6 out of 8 templates
    auto open = types_over_seeds();
    EXPECT_GT(open.count("buy_upgrade"), 0u);
    EXPECT_GT(open.count("buy_branch"), 0u);

    w.state.upgrades = {"kursi"};
    auto no_upgrades = types_over_seeds();
    EXPECT_EQ(no_upgrades.count("buy_upgrade"), 0u);
    EXPECT_GT(no_upgrades.count("buy_branch"), 0u);

    w.state.branches = {"cabang"};
    auto nothing = types_over_seeds();
    EXPECT_EQ(nothing.count("buy_upgrade"), 0u);
    EXPECT_EQ(nothing.count("buy_branch"), 0u);
}

TEST(QuestGeneration, AddonChoicesFollowTierAndExclusions) {
    Json cat = base_catalog();
    cat["quest_templates"] = Json::array({tpl("only", "earn_money")});
    cat["add_ons"] = Json::array({{{"id", "no_earn"}, {"exclude_types", {"earn_money"}}},
                                  {{"id", "later"}, {"min_tier", 3}}});
    World w(cat);
    for (uint32_t seed = 0; seed < 10; ++seed) {
        EXPECT_EQ(w.quests->generate_level_quests(1, seed, 1, 1)[0]["addon"], "") << "no add-on fits at tier 1";
        EXPECT_EQ(w.quests->generate_level_quests(1, seed, 3, 1)[0]["addon"], "later");
    }
    // no quest at all: no add-on, one QP required
    Json empty = base_catalog();
    empty["quest_templates"] = Json::array();
    World e(empty);
    e.quests->start_level(1);
    EXPECT_TRUE(e.quests->quest_items().empty());
    EXPECT_EQ(e.quests->required_qp(), 1);
    EXPECT_TRUE(e.quests->addon_quest().empty());
}

TEST(QuestMake, TargetsAndCaps) {
    World w;
    struct Case {
        Json extra;
        int level;
        int64_t target;
    };
    const Case cases[] = {
        {Json::object(), 1, 5},
        {Json::object(), 2, 7},  // 7.5 cut
        {Json::object(), 3, 10},
        {{{"cap", 6}}, 2, 6},
        {{{"caps", {{"easy", 4}}}}, 3, 4},
        {{{"caps", {{"hard", 1}}}}, 3, 10},  // another difficulty's cap
        {{{"cap", 9}, {"caps", {{"easy", 8}}}}, 3, 8},
        {{{"cap", "six"}}, 3, 10},  // a wrongly typed cap is no cap
    };
    for (const Case& c : cases) {
        Json t = tpl("x", "serve_customers", {{"easy", {5, 2.5}}});
        for (auto it = c.extra.begin(); it != c.extra.end(); ++it) t[it.key()] = it.value();
        Rng rng(1);
        const Json q = w.quests->make_quest(t, "easy", c.level, 1, rng);
        EXPECT_EQ(q["target"], c.target) << c.extra.dump() << " level " << c.level;
        EXPECT_EQ(q["id"], "x_easy");
        EXPECT_EQ(q["points"], 10);
        EXPECT_EQ(q["progress"], 0);
    }
    // broken targets read as 0 and never throw
    Rng rng(1);
    const std::pair<Json, int> broken[] = {
        {Json("many"), 0}, {Json::array(), 0}, {Json::array({"a", "b"}), 0}, {Json::array({4}), 4}, {Json::array({4, "x"}), 4}};
    for (const auto& [bad, target] : broken) {
        Json t = tpl("x", "serve_customers", {{"easy", bad}});
        EXPECT_EQ(w.quests->make_quest(t, "easy", 3, 1, rng)["target"], target) << bad.dump();
    }
}

TEST(QuestMake, ParamsByType) {
    Json cat = base_catalog();
    World w(cat);
    struct Spice {
        int tier;
        int easy, normal, hard;
    };
    // max_spice 3, 5, 6 and 1 at tiers 1 to 4
    for (const Spice& c : {Spice{1, 1, 2, 3}, Spice{2, 1, 2, 4}, Spice{3, 1, 2, 5}, Spice{4, 1, 1, 1}}) {
        Rng rng(3);
        const Json t = tpl("sp", "serve_spice");
        EXPECT_EQ(w.quests->make_quest(t, "easy", 1, c.tier, rng)["params"]["spice"], c.easy) << c.tier;
        EXPECT_EQ(w.quests->make_quest(t, "normal", 1, c.tier, rng)["params"]["spice"], c.normal) << c.tier;
        EXPECT_EQ(w.quests->make_quest(t, "hard", 1, c.tier, rng)["params"]["spice"], c.hard) << c.tier;
    }
    Rng rng(5);
    std::set<std::string> tops;
    for (int i = 0; i < 40; ++i) tops.insert(w.quests->make_quest(tpl("tp", "serve_topping"), "easy", 1, 1, rng)["params"]["topping"].get<std::string>());
    EXPECT_EQ(tops, (std::set<std::string>{"bakso", "ceker"})) << "only the tier's toppings";

    Json sat = tpl("sat", "day_satisfaction");
    EXPECT_EQ(w.quests->make_quest(sat, "easy", 1, 1, rng)["params"], Json({{"min_served", 5}}));
    sat["min_served"] = 8;
    EXPECT_EQ(w.quests->make_quest(sat, "easy", 1, 1, rng)["params"], Json({{"min_served", 8}}));
    Json typ = tpl("ty", "perfect_type");
    typ["customer"] = "ojol";
    EXPECT_EQ(w.quests->make_quest(typ, "easy", 1, 1, rng)["params"], Json({{"customer", "ojol"}}));
    EXPECT_EQ(w.quests->make_quest(tpl("st", "serve_style"), "easy", 1, 1, rng)["params"], Json({{"style", "kuah"}}));
    EXPECT_EQ(w.quests->make_quest(tpl("c", "serve_combo"), "easy", 1, 1, rng)["params"], Json::object());
}

TEST(QuestMake, NoStylesMeansNoStyleAndNoDraw) {
    Json cat = base_catalog();
    cat["menu"] = Json::object();
    World w(cat);
    Rng a(9), b(9);
    const Json q = w.quests->make_quest(tpl("st", "serve_style"), "easy", 1, 1, a);
    EXPECT_FALSE(q["params"].contains("style"));
    EXPECT_EQ(a.randi_range(0, 1000000), b.randi_range(0, 1000000)) << "a draw was made";
}

// ---- progress rules

TEST(QuestProgress, ServeRules) {
    World w;
    struct Case {
        const char* type;
        Json params;
        ServeResult r;
        int64_t expected;
    };
    const Case cases[] = {
        {"serve_customers", {}, served(true, 1), 1},
        {"serve_customers", {}, served(false, 0), 0},
        {"serve_spice", {{"spice", 3}}, served(true, 2, "", {}, 3), 1},
        {"serve_spice", {{"spice", 3}}, served(true, 2, "", {}, 5), 1},
        {"serve_spice", {{"spice", 3}}, served(true, 2, "", {}, 2), 0},
        {"serve_spice", {{"spice", 3}}, served(false, 0, "", {}, 4), 0},
        {"serve_topping", {{"topping", "ceker"}}, served(true, 2, "", {"bakso", "ceker"}), 1},
        {"serve_topping", {{"topping", "ceker"}}, served(true, 2, "", {"bakso"}), 0},
        {"serve_topping", {{"topping", "ceker"}}, served(false, 2, "", {"ceker"}), 0},
        {"serve_topping", {}, served(true, 2, "", {"ceker"}), 0},
        {"perfect_orders", {}, served(true, 3), 1},
        {"perfect_orders", {}, served(true, 2), 0},
        {"serve_type", {{"customer", "ojol"}}, served(true, 1, "ojol"), 1},
        {"serve_type", {{"customer", "ojol"}}, served(true, 1, "vip"), 0},
        {"serve_type", {{"customer", "ojol"}}, served(false, 1, "ojol"), 0},
        {"perfect_type", {{"customer", "vip"}}, served(true, 3, "vip"), 1},
        {"perfect_type", {{"customer", "vip"}}, served(true, 2, "vip"), 0},
        {"perfect_type", {{"customer", "vip"}}, served(true, 3, "ojol"), 0},
        {"serve_style", {{"style", "kuah"}}, served(true, 1, "", {}, 0, "kuah"), 1},
        {"serve_style", {{"style", "kuah"}}, served(true, 1, "", {}, 0, "kering"), 0},
        {"serve_style", {}, served(true, 1, "", {}, 0, ""), 1},  // no style on either side
        {"serve_style", {}, served(true, 1, "", {}, 0, "kuah"), 0},
        {"serve_combo", {}, served(true, 1, "", {}, 0, "", "es_teh"), 1},
        {"serve_combo", {}, served(true, 1), 0},
        {"serve_combo", {}, served(false, 1, "", {}, 0, "", "es_teh"), 0},
        {"earn_money", {}, served(true, 3), 0},
        {"buy_upgrade", {}, served(true, 3), 0},
        {"mystery_type", {}, served(true, 3), 0},
    };
    for (const Case& c : cases) {
        w.set_items(Json::array({quest("q", c.type, 5, c.params.is_null() ? Json::object() : c.params)}));
        ServeResult r = c.r;
        w.events.order_served.announce(r);
        EXPECT_EQ(progress(w.item(0)), c.expected) << c.type << " " << c.params.dump();
    }
}

TEST(QuestProgress, AddingUpCompletesAtTarget) {
    World w;
    w.set_items(Json::array({quest("a", "serve_customers", 2), quest("b", "perfect_orders", 1)}));
    w.serve(true, 2);
    EXPECT_EQ(w.progress_events, std::vector<std::string>{"a"});
    w.serve(true, 3);
    EXPECT_TRUE(done(w.item(0)));
    EXPECT_TRUE(done(w.item(1)));
    EXPECT_EQ(w.completed_events, (std::vector<std::string>{"a", "b"}));
    EXPECT_EQ(w.progress_events.size(), 1u) << "completion raises no progress event";
    EXPECT_EQ(w.state.qp, 20);
    // a done quest takes no further part
    w.serve(true, 3);
    EXPECT_EQ(progress(w.item(0)), 2);
    EXPECT_EQ(w.state.qp, 20);
}

TEST(QuestProgress, PerfectStreak) {
    World w;
    Json q = quest("s", "perfect_streak", 5);
    q["progress"] = 4;
    w.set_items(Json::array({q}));
    w.walkout();
    EXPECT_EQ(progress(w.item(0)), 4) << "a walk-out does not break the streak";
    w.serve(true, 2);
    EXPECT_EQ(progress(w.item(0)), 0);
    EXPECT_EQ(w.progress_events.size(), 1u);
    w.serve(false, 0);
    EXPECT_EQ(w.progress_events.size(), 2u) << "every break is announced";
    for (int i = 0; i < 5; ++i) w.serve(true, 3);
    EXPECT_TRUE(done(w.item(0)));
}

TEST(QuestProgress, DayBasedQuestsKeepTheBest) {
    World w;
    Json sat = quest("sat", "day_satisfaction", 80, {{"min_served", 5}});
    w.set_items(Json::array({quest("earn", "earn_money", 50000), sat, quest("calm", "no_walkouts_day", 10)}));

    w.end_day(40000, 4, 4, 1, 90);  // too few served for satisfaction, one walk-out
    EXPECT_EQ(progress(w.item(0)), 40000);
    EXPECT_EQ(progress(w.item(1)), 0);
    EXPECT_EQ(progress(w.item(2)), 0);
    EXPECT_EQ(w.progress_events, std::vector<std::string>{"earn"});

    w.end_day(30000, 6, 6, 0, 70);
    EXPECT_EQ(progress(w.item(0)), 40000) << "the best day stays";
    EXPECT_EQ(progress(w.item(1)), 70);
    EXPECT_EQ(progress(w.item(2)), 6);
    EXPECT_EQ(w.progress_events.size(), 4u) << "best-of announces even without a change";

    w.end_day(50000, 5, 12, 0, 85);
    EXPECT_TRUE(done(w.item(0)));
    EXPECT_TRUE(done(w.item(1)));
    EXPECT_TRUE(done(w.item(2)));
}

TEST(QuestProgress, PurchasesAndUpgradeBetweenDays) {
    World w;
    w.set_items(Json::array({quest("up", "buy_upgrade", 1), quest("br", "buy_branch", 2)}));
    w.events.day_started.announce(1);
    w.events.branch_bought.announce("cabang");
    EXPECT_EQ(progress(w.item(1)), 1);
    w.events.upgrade_bought.announce("kursi");
    EXPECT_TRUE(done(w.item(0)));
    EXPECT_EQ(w.state.qp, 10) << "paid at once, in the prep hub";
    EXPECT_EQ(w.quests->completed_today.size(), 1u);
    w.events.day_started.announce(2);
    EXPECT_TRUE(w.quests->completed_today.empty()) << "no summary lists it";
}

// ---- add-ons

Json addon_catalog() {
    Json cat = base_catalog();
    cat["add_ons"] = Json::array({{{"id", "kilat"}, {"rule", "deadline"}, {"days", 2}},
                                  {{"id", "rapi"}, {"rule", "no_wrong"}},
                                  {{"id", "hemat"}, {"rule", "no_stock_buy"}},
                                  {{"id", "sabar"}, {"rule", "no_walkout"}},
                                  {{"id", "hujan_deras"}, {"kind", "environment"}}});
    return cat;
}

TEST(QuestAddon, RulesFailWithTheirEvents) {
    World w(addon_catalog());
    w.set_items(Json::array({quest("wrong", "serve_customers", 9, {}, "rapi"),
                             quest("stock", "buy_branch", 9, {}, "hemat"),
                             quest("walk", "buy_branch", 9, {}, "sabar"),
                             quest("env", "buy_branch", 9, {}, "hujan_deras")}));
    auto failed = [&](size_t i) { return jsonu::flag(w.item(i), "addon_failed", false); };

    w.serve(true, 3);
    EXPECT_FALSE(failed(0));
    w.progress_events.clear();
    w.serve(false, 0);
    EXPECT_TRUE(failed(0));
    EXPECT_TRUE(w.progress_events.empty()) << "no-wrong raises no progress of its own";

    w.events.stock_bought.announce("ceker");
    w.events.stock_bought.announce("ceker");
    EXPECT_TRUE(failed(1));
    EXPECT_EQ(w.progress_events, std::vector<std::string>{"stock"}) << "only the first purchase";

    w.progress_events.clear();
    w.walkout();
    w.walkout();
    EXPECT_TRUE(failed(2));
    EXPECT_EQ(w.progress_events, (std::vector<std::string>{"walk", "walk"}));

    EXPECT_FALSE(failed(3)) << "an environment add-on never fails";
}

TEST(QuestAddon, DeadlineFromLevelUpDay) {
    Json cat = addon_catalog();
    cat["add_ons"] = Json::array({cat["add_ons"][0]});  // only the deadline
    World w(cat);
    // levelled up after day 7: day 8 is the first day of the new level
    w.state.day = 8;
    w.quests->start_level(4);
    const Json& q = w.quests->addon_quest();
    ASSERT_FALSE(q.empty());
    EXPECT_EQ(q["addon"], "kilat");
    EXPECT_EQ(q["addon_deadline"], 9);

    struct Case {
        int day;
        int64_t qp, money;
        bool success;
    };
    // 25-point quest at level 4
    for (const Case& c : {Case{9, 50, 20000, true}, Case{10, 25, 0, false}}) {
        w.state.level = 4;
        w.state.qp = 0;
        w.state.money = 0;
        w.state.day = c.day;
        Json qq = quest("d", "buy_upgrade", 1, {}, "kilat", 25);
        qq["addon_deadline"] = 9;
        w.set_items(Json::array({qq}));
        w.events.upgrade_bought.announce("kursi");
        EXPECT_EQ(w.state.qp, c.qp) << c.day;
        EXPECT_EQ(w.state.money, c.money) << c.day;
        EXPECT_EQ(w.item(0)["addon_success"], c.success);
        EXPECT_EQ(w.item(0)["addon_failed"], !c.success);
        EXPECT_EQ(w.item(0)["earned_points"], c.qp);
        EXPECT_EQ(w.item(0)["bonus_money"], c.money);
    }

    // day_started after the deadline marks it failed, silently
    Json open = quest("o", "buy_upgrade", 3, {}, "kilat");
    open["addon_deadline"] = 9;
    w.set_items(Json::array({open}));
    w.progress_events.clear();
    w.events.day_started.announce(9);
    EXPECT_FALSE(jsonu::flag(w.item(0), "addon_failed", true));
    w.events.day_started.announce(10);
    EXPECT_TRUE(jsonu::flag(w.item(0), "addon_failed", false));
    EXPECT_TRUE(w.progress_events.empty());
}

TEST(QuestAddon, FailedAddonStillPaysBasePoints) {
    World w(addon_catalog());
    w.state.level = 4;
    w.state.money = 1000;
    struct Case {
        bool failed;
        int64_t qp, money;
    };
    for (const Case& c : {Case{true, 25, 1000}, Case{false, 50, 21000}}) {
        w.state.qp = 0;
        w.state.money = 1000;
        Json q = quest("q", "serve_customers", 1, {}, "rapi", 25);
        q["addon_failed"] = c.failed;
        w.set_items(Json::array({q}));
        w.serve(true, 2);
        EXPECT_EQ(w.state.qp, c.qp);
        EXPECT_EQ(w.state.money, c.money);
    }
    // a wrong dish fails the add-on before the (correct-only) rule is tested
    w.state.qp = 0;
    w.set_items(Json::array({quest("q", "perfect_orders", 1, {}, "rapi", 25)}));
    w.serve(false, 3);
    EXPECT_TRUE(done(w.item(0)));
    EXPECT_EQ(w.state.qp, 25);
}

TEST(QuestAddon, BonusFromConfigNeverTakesMoney) {
    Json cat = addon_catalog();
    cat["config"] = {{"addon_bonus_money_per_level", -3000}};
    World w(cat);
    w.state.level = 2;
    w.state.money = 500;
    w.set_items(Json::array({quest("q", "serve_customers", 1, {}, "rapi", 10)}));
    w.serve(true, 1);
    EXPECT_EQ(w.state.money, 500);
    EXPECT_EQ(w.state.qp, 20);
}

TEST(QuestAddon, AddonGoneFromCatalog) {
    World w(base_catalog());  // no add-ons at all
    w.set_items(Json::array({quest("q", "serve_customers", 1, {}, "kilat", 10)}));
    w.state.day = 99;
    w.events.day_started.announce(99);
    w.serve(false, 0);
    EXPECT_FALSE(jsonu::flag(w.item(0), "addon_failed", true)) << "no rule, nothing fails";
    const DayEnv env = w.quests->active_environment();
    EXPECT_TRUE(env.ids.empty());
    w.serve(true, 1);
    EXPECT_EQ(w.state.qp, 20) << "met: an add-on without a rule is never broken";
}

// ---- environment

TEST(QuestEnvironment, OpenEnvironmentAddonsCombine) {
    Json cat = base_catalog();
    cat["add_ons"] = Json::array({
        {{"id", "hujan_deras"}, {"kind", "environment"}, {"name", {{"id", "Hujan"}}}, {"desc", "Sepi"},
         {"patience_mult", 1.5}, {"spawn_mult", 0.5}, {"spice_min", 2}, {"ojol_share", 0.3}},
        {{"id", "mati_lampu"}, {"kind", "environment"}, {"name", "Gelap"}, {"desc", "Lilin"},
         {"patience_mult", 2.0}, {"cook_mult", 1.25}, {"spice_min", 1}, {"ojol_share", 0.1}, {"vlogger_daily", 1}},
        {{"id", "rapi"}, {"rule", "no_wrong"}, {"patience_mult", 9.0}},
    });
    World w(cat);
    Json closed = quest("c", "serve_customers", 1, {}, "mati_lampu");
    closed["done"] = true;
    w.set_items(Json::array({quest("a", "serve_customers", 5, {}, "hujan_deras"),
                             quest("b", "serve_customers", 5, {}, "mati_lampu"), quest("r", "serve_customers", 5, {}, "rapi"),
                             closed}));
    const DayEnv env = w.quests->active_environment();
    EXPECT_DOUBLE_EQ(env.patience_mult, 3.0);
    EXPECT_DOUBLE_EQ(env.spawn_mult, 0.5);
    EXPECT_DOUBLE_EQ(env.cook_mult, 1.25);
    EXPECT_EQ(env.spice_min, 2);
    EXPECT_DOUBLE_EQ(env.ojol_share, 0.3);
    EXPECT_EQ(env.vlogger_daily, 1);
    EXPECT_EQ(env.note, "Gelap: Lilin") << "the last one wins";
    EXPECT_EQ(env.ids, (std::vector<std::string>{"hujan_deras", "mati_lampu"}));

    // a failed add-on still acts; a done quest's no longer does
    w.item(0)["addon_failed"] = true;
    w.item(1)["done"] = true;
    const DayEnv later = w.quests->active_environment();
    EXPECT_EQ(later.ids, std::vector<std::string>{"hujan_deras"});
    EXPECT_EQ(later.note, "Hujan: Sepi");
    EXPECT_DOUBLE_EQ(later.patience_mult, 1.5);

    w.set_items(Json::array());
    const DayEnv none = w.quests->active_environment();
    EXPECT_DOUBLE_EQ(none.patience_mult, 1.0);
    EXPECT_EQ(none.note, "");
}

// ---- completion and levels

TEST(QuestLevel, RequiredQpCountsBasePoints) {
    World w;
    EXPECT_EQ(w.quests->required_qp(), 1) << "no quests";
    Json items = Json::array();
    for (int p : {10, 10, 10, 25}) items.push_back(quest("q" + std::to_string(items.size()), "x", 1, {}, "", p));
    items[0]["done"] = true;
    items[0]["earned_points"] = 20;
    w.set_items(items);
    EXPECT_EQ(w.quests->required_qp(), 33);
    w.set_items(Json::array({quest("a", "x", 1, {}, "", 1)}));
    EXPECT_EQ(w.quests->required_qp(), 1) << "0.6 taken up";
}

TEST(QuestLevel, AtMostOneLevelPerCall) {
    World w;
    struct Case {
        int qp;
        int new_level, qp_after;
    };
    for (const Case& c : {Case{100, 6, 13}, Case{200, 6, 113}, Case{86, 0, 86}, Case{87, 6, 0}}) {
        w.state.level = 5;
        w.state.qp = c.qp;
        w.level_ups.clear();
        w.quests->start_level(5);
        ASSERT_EQ(w.quests->required_qp(), 87);
        const Json before = w.state.quests;
        EXPECT_EQ(w.quests->try_level_up(), c.new_level) << c.qp;
        EXPECT_EQ(w.state.qp, c.qp_after) << c.qp;
        if (c.new_level) {
            EXPECT_EQ(w.state.level, 6);
            EXPECT_EQ(w.level_ups, std::vector<int>{6});
            EXPECT_EQ(w.state.quests["level"], 6);
            EXPECT_EQ(w.quests->quest_items().size(), 6u);
        } else {
            EXPECT_EQ(w.state.level, 5);
            EXPECT_TRUE(w.level_ups.empty());
            EXPECT_EQ(w.state.quests, before);
        }
    }
}

TEST(QuestLevel, ListenerReplacingTheSetMidEvent) {
    World w;
    w.set_items(Json::array({quest("a", "serve_customers", 1), quest("b", "serve_customers", 1),
                             quest("c", "serve_customers", 1)}));
    // a listener that starts a new level while the serve is being handed round
    w.events.quest_completed.subscribe([&](Json&) {
        if (jsonu::whole(w.state.quests, "level", 0) != 9) w.quests->start_level(9);
    });
    w.serve(true, 3);
    EXPECT_EQ(w.completed_events, std::vector<std::string>{"a"}) << "the old set's walk stops";
    EXPECT_EQ(w.state.quests["level"], 9);
    for (const Json& q : w.quests->quest_items()) EXPECT_EQ(progress(q), 0);
}

// ---- texts

TEST(QuestText, Describe) {
    Json cat = base_catalog();
    cat["quest_templates"] = Json::array({
        {{"id", "top"}, {"type", "serve_topping"}, {"targets", {{"easy", {1, 0}}}}, {"text", {{"id", "Sajikan {n} {topping}"}}}},
        {{"id", "sty"}, {"type", "serve_style"}, {"targets", {{"easy", {1, 0}}}}, {"text", "{n} {style} {spice} {x}"}},
        {{"id", "earn"}, {"type", "earn_money"}, {"targets", {{"easy", {1, 0}}}}, {"text", "Dapat {rp}"}},
        {{"id", "sat"}, {"type", "day_satisfaction"}, {"targets", {{"easy", {1, 0}}}}, {"text", "{n}% dari {min_served} {customer}"}},
        {{"id", "notext"}, {"type", "serve_customers"}, {"targets", {{"easy", {1, 0}}}}},
        {{"id", "numtext"}, {"type", "serve_customers"}, {"targets", {{"easy", {1, 0}}}}, {"text", 5}},
    });
    World w(cat);
    struct Case {
        Json q;
        const char* text;
    };
    const Case cases[] = {
        {quest("top", "serve_topping", 4, {{"topping", "ceker"}}), "Sajikan 4 Ceker"},
        {quest("top", "serve_topping", 4, {{"topping", "bakso"}}), "Sajikan 4 bakso"},  // no name: the id
        {quest("top", "serve_topping", 4, {{"topping", "{n}"}}), "Sajikan 4 {n}"},     // not expanded twice
        {quest("sty", "serve_style", 2, {{"style", "kuah"}, {"spice", 3.0}}), "2 Kuah 3 {x}"},
        {quest("earn", "earn_money", 150000), "Dapat Rp 150.000"},
        {quest("sat", "day_satisfaction", 80, {{"min_served", 6}, {"customer", "vip"}}), "80% dari 6 vip"},
        {quest("notext", "serve_customers", 3), "notext"},
        {quest("gone", "serve_customers", 3), "gone"},
        {quest("numtext", "serve_customers", 3), "numtext"},  // a number is no text: the default
    };
    for (const Case& c : cases) EXPECT_EQ(w.quests->describe(c.q), c.text) << c.q.dump();
}

TEST(QuestText, ProgressText) {
    World w;
    struct Case {
        const char* type;
        int64_t p, t;
        const char* text;
    };
    const Case cases[] = {
        {"earn_money", 40000, 150000, "terbaik Rp 40.000 / Rp 150.000"},
        {"day_satisfaction", 72, 80, "terbaik 72% / 80%"},
        {"no_walkouts_day", 6, 10, "terbaik 6 / 10"},
        {"perfect_streak", 2, 5, "beruntun 2 / 5"},
        {"serve_customers", 3, 12, "3 / 12"},
        {"mystery", 0, 1, "0 / 1"},
    };
    for (const Case& c : cases) {
        Json q = quest("q", c.type, c.t);
        q["progress"] = c.p;
        EXPECT_EQ(w.quests->progress_text(q), c.text) << c.type;
    }
}

// ---- bad saved records

TEST(QuestBadInput, OddSavedQuestsNeverCrashAHandler) {
    World w(addon_catalog());
    Json odd = Json::array({
        quest("real", "serve_customers", 3),
        quest("neg", "serve_customers", -2, {}, "", -40),
        {{"id", "typed"}, {"type", "serve_spice"}, {"progress", "lots"}, {"target", "x"}, {"params", "p"},
         {"done", "yes"}, {"addon", 7}, {"points", Json::array()}},
        42,
        "quest",
        nullptr,
        {{"type", "earn_money"}, {"params", {{"min_served", "n"}}}},
        {{"type", "day_satisfaction"}, {"params", {{"min_served", 1e300}}}, {"target", 1e300}},
        {{"type", "perfect_streak"}, {"progress", -1e300}, {"addon", "sabar"}, {"addon_deadline", "d"}},
        {{"type", 5}, {"addon", "kilat"}, {"addon_deadline", -7.5}},
    });
    odd[0]["progress"] = 1.5;
    w.set_items(odd);
    w.serve(true, 3, "vip", {"ceker"}, 9, "kuah", "es_teh");
    w.serve(false, 0);
    w.walkout();
    w.events.stock_bought.announce("ceker");
    w.events.upgrade_bought.announce("kursi");
    w.events.branch_bought.announce("cabang");
    w.events.day_started.announce(3);
    w.end_day(9000000000000000000, 10, 10, 0, 100);
    EXPECT_EQ(progress(w.item(0)), 2) << "1.5 read as 1, then one added";
    EXPECT_TRUE(done(w.item(1)));
    EXPECT_EQ(w.item(1)["earned_points"], 0) << "negative points pay nothing";
    EXPECT_GE(w.state.qp, 0);
    // every reader copes too
    for (const Json& q : w.quests->quest_items()) {
        (void)w.quests->describe(q);
        (void)w.quests->progress_text(q);
    }
    (void)w.quests->active_environment();
    (void)w.quests->required_qp();
    (void)w.quests->addon_quest();

    // a quests record that is not a record, or items that are not a list
    for (Json bad : {Json(3), Json::array(), Json({{"items", "none"}}), Json(nullptr)}) {
        w.state.quests = bad;
        w.serve(true, 3);
        w.end_day(1, 1, 1, 0, 1);
        EXPECT_TRUE(w.quests->quest_items().empty());
        EXPECT_EQ(w.quests->required_qp(), 1);
    }
}

TEST(QuestBadInput, BrokenTemplatesAndAddonsInTheCatalog) {
    Json cat = base_catalog();
    cat["quest_templates"] = Json::array({
        42,
        {{"id", "t"}, {"type", "serve_topping"}, {"targets", {{"easy", "many"}}}},
        {{"id", 5}, {"type", Json::array()}, {"targets", {{"easy", {1, 1}}, {"normal", {2, 2}}}}, {"cap", nullptr}},
        {{"id", "s"}, {"targets", {{"easy", {1e308, 1e308}}}}},
    });
    cat["add_ons"] = Json::array({7, {{"id", 3}, {"rule", 4}, {"days", "x"}, {"exclude_types", "all"}}});
    cat["tiers"] = Json::array({{{"tier", 1}, {"max_spice", "hot"}}});
    World w(cat);
    for (int level : {1, 3, 11}) {
        for (uint32_t seed = 0; seed < 5; ++seed) {
            const Json items = w.quests->generate_level_quests(level, seed, 1, 1);
            EXPECT_LE(items.size(), 3u);
            for (const Json& q : items) (void)w.quests->describe(q);
        }
    }
}

// ---- wiring

TEST(QuestServices, SubscribedWhenTheServicesAreBuilt) {
    TempDir dir;
    const Json cat = base_catalog();
    for (const auto& f : FILES) dir.write_json(QString("data/") + f[1], cat[f[0]]);
    Services svc(dir.path() + "/");
    svc.state.quests = {{"level", 1}, {"seed", 0},
                        {"items", Json::array({quest("up", "buy_upgrade", 1), quest("sv", "serve_customers", 2)})}};
    // the shop's own purchase announces the event the quest listens to
    svc.state.money = 1000;
    ASSERT_TRUE(svc.economy.buy_upgrade("kursi"));
    EXPECT_TRUE(done(svc.quests.quest_items()[0]));
    EXPECT_EQ(svc.state.qp, 10);
    ServeResult r;
    r.correct = true;
    svc.events.order_served.announce(r);
    EXPECT_EQ(progress(svc.quests.quest_items()[1]), 1);
}

TEST(QuestShippedCatalog, FullSetsWithCompleteTexts) {
    GameState state;
    EventBus events;
    Data data(state, source_dir());
    QuestManager quests(state, events, data);
    for (int tier = 1; tier <= 5; ++tier)
        for (int level : {1, 3, 11}) {
            for (uint32_t seed = 0; seed < 8; ++seed) {
                const Json items = quests.generate_level_quests(level, seed, tier, 1);
                EXPECT_EQ(items.size(), level == 1 ? 4u : level == 3 ? 6u : 7u) << "tier " << tier << " level " << level;
                for (const Json& q : items) {
                    const std::string d = quests.describe(q);
                    EXPECT_EQ(d.find('{'), std::string::npos) << d;
                    EXPECT_NE(d, jsonu::text(q, "id")) << "no text for " << d;
                }
            }
        }
}

// ---- every quest can be done where it is drawn

// On the shipped catalog, at every tier and far into the game, no quest asks for more than one
// day can bring: the level never freezes on a target no day reaches.
TEST(QuestReach, EveryQuestDrawnFromTheShippedCatalogCanBeDone) {
    GameState state;
    EventBus events;
    Data data(state, source_dir());
    QuestManager quests(state, events, data);
    for (int tier = 1; tier <= 5; ++tier) {
        const QuestManager::DayCapacity cap = quests.day_capacity(tier);
        EXPECT_GT(cap.customers, 5) << tier;
        EXPECT_GT(cap.earnings, 100000) << tier;
        for (int level : {1, 2, 11, 37, 120, 355, 1000})
            for (uint32_t seed = 0; seed < 12; ++seed)
                for (const Json& q : quests.generate_level_quests(level, seed, tier, 1)) {
                    EXPECT_TRUE(quests.can_progress(q, tier)) << "tier " << tier << " level " << level << ": " << q.dump();
                    const std::string type = jsonu::text(q, "type");
                    const int64_t target = jsonu::whole(q, "target", 0);
                    if (type == "earn_money") {
                        EXPECT_LE(target, cap.earnings) << "tier " << tier << " level " << level;
                    } else if (type == "no_walkouts_day") {
                        EXPECT_LE(target, cap.customers) << "tier " << tier << " level " << level;
                    }
                }
    }
}

TEST(QuestReach, DayCapacityFollowsTheCatalog) {
    Json cat = base_catalog();
    cat["config"] = {{"day_length", 180}, {"no_spawn_last_seconds", 15}, {"spawn_min", 6.0}, {"spawn_max", 11.0},
                     {"cook_time", 5.0}};
    cat["tiers"] = Json::array({{{"tier", 1}, {"stoves", 1}}, {{"tier", 2}, {"stoves", 1}}, {{"tier", 3}, {"stoves", 1}}});
    cat["upgrades"] = Json::array({{{"id", "spanduk"}, {"min_tier", 2}, {"effects", {{"spawn_mult", 2.0}}}}});
    cat["config"]["cook_time"] = 1.0;
    cat["toppings"][2]["price"] = 8000;  // sosis, from tier 2
    World w(cat);
    // 164 s of arrivals at one every 8.5 s: 20 customers, three quarters of them counted.
    EXPECT_EQ(w.quests->day_capacity(1).customers, 15);
    EXPECT_EQ(w.quests->day_capacity(2).customers, 15) << "the tier's own upgrades are not owned yet";
    EXPECT_EQ(w.quests->day_capacity(3).customers, 29) << "the banner of the tier below doubles the arrivals (39)";
    EXPECT_EQ(w.quests->day_capacity(1, 0.5).customers, 7) << "a rainy add-on halves them (10)";
    // Earnings grow with the toppings sold at the tier (sosis comes at tier 2).
    EXPECT_GT(w.quests->day_capacity(2).earnings, w.quests->day_capacity(1).earnings);
    // One slow wok limits the day however fast customers come.
    cat["config"]["cook_time"] = 60.0;
    World slow(cat);
    EXPECT_EQ(slow.quests->day_capacity(3).customers, 2);
}

TEST(QuestReach, OneDayTargetsAreCappedAndImpossibleTemplatesNeverDrawn) {
    Json cat = base_catalog();
    cat["quest_templates"] = Json::array({
        tpl("omzet", "earn_money", {{"easy", {4000000, 0}}}),
        tpl("tanpa_kabur", "no_walkouts_day", {{"easy", {50, 0}}}),
        {{"id", "puas"}, {"type", "day_satisfaction"}, {"min_served", 500}, {"targets", {{"easy", {120, 0}}}}},
        {{"id", "vip"}, {"type", "serve_type"}, {"customer", "vip"}, {"targets", {{"easy", {1, 0}}}}},
        tpl("combo", "serve_combo", {{"easy", {1, 0}}}),
        tpl("misteri", "mystery", {{"easy", {1, 0}}}),
    });
    cat["add_ons"] = Json::array({{{"id", "hujan"}, {"kind", "environment"}, {"spawn_mult", 0.5}}});
    World w(cat);
    const QuestManager::DayCapacity cap = w.quests->day_capacity(1);
    const QuestManager::DayCapacity rainy = w.quests->day_capacity(1, 0.5);
    for (uint32_t seed = 0; seed < 20; ++seed) {
        const Json items = w.quests->generate_level_quests(1, seed, 1, 1);
        ASSERT_EQ(items.size(), 3u) << "only the three day quests can be done at tier 1";
        for (const Json& q : items) {
            const std::string type = jsonu::text(q, "type");
            const bool rain = jsonu::text(q, "addon") == "hujan";
            const int64_t target = jsonu::whole(q, "target", 0);
            if (type == "earn_money") {
                EXPECT_EQ(target, rain ? rainy.earnings : cap.earnings);
            } else if (type == "no_walkouts_day") {
                EXPECT_EQ(target, rain ? rainy.customers : cap.customers);
            } else if (type == "day_satisfaction") {
                EXPECT_EQ(target, 100);
                EXPECT_EQ(q["params"]["min_served"], rain ? rainy.customers : cap.customers);
            }
            EXPECT_TRUE(w.quests->can_progress(q, 1)) << q.dump();
        }
    }
}

// A quest that can no longer progress (from an old or edited save) is replaced by one of the same
// difficulty; with nothing to replace it, it goes, and the requirement drops with it.
TEST(QuestReach, StuckQuestsAreReplaced) {
    World w;
    Json kept = quest("t0_easy", "serve_customers", 5);
    kept["template"] = "t0";
    Json stuck_topping = quest("toping_easy", "serve_topping", 3, {{"topping", "unobtainium"}});
    Json stuck_type = quest("misteri_normal", "mystery", 3);
    stuck_type["difficulty"] = "normal";
    stuck_type["points"] = 25;
    w.set_items(Json::array({kept, stuck_topping, stuck_type}));
    EXPECT_EQ(w.quests->replace_stuck_quests(), 2);
    const Json& items = w.quests->quest_items();
    ASSERT_EQ(items.size(), 3u);
    EXPECT_EQ(items[0], kept);
    std::set<std::string> templates;
    for (const Json& q : items) {
        EXPECT_EQ(jsonu::text(q, "type"), "serve_customers");
        EXPECT_TRUE(w.quests->can_progress(q, 1));
        templates.insert(jsonu::text(q, "template"));
    }
    EXPECT_EQ(templates.size(), 3u) << "a replacement is a template not yet in the set";
    EXPECT_EQ(items[2]["difficulty"], "normal");
    EXPECT_EQ(w.quests->required_qp(), 27);  // 10 + 10 + 25, 60 per cent taken up
    EXPECT_EQ(w.quests->replace_stuck_quests(), 0) << "a second look changes nothing";

    // With no template left to draw, the stuck quest is dropped.
    Json lonely = base_catalog();
    lonely["quest_templates"] = Json::array({tpl("t0", "serve_customers")});
    World w2(lonely);
    w2.set_items(Json::array({kept, stuck_type}));
    EXPECT_EQ(w2.quests->replace_stuck_quests(), 1);
    EXPECT_EQ(w2.quests->quest_items().size(), 1u);
    EXPECT_EQ(w2.quests->required_qp(), 6);
}
