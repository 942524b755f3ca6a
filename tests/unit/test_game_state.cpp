// GameState: the new-game values, the save body and reading it back from hand-edited records.
#include <gtest/gtest.h>

#include "services/game_state.h"

TEST(GameState, NewGameValues) {
    GameState s;
    // Fields are moved off their new-game values first, so that a reset which forgets one of them
    // shows up below.
    s.money = 1;
    s.inventory["telur"] = 3;
    s.in_service = true;
    s.settings["lang"] = "en";
    s.reset_new_game();
    EXPECT_EQ(s.level, 1);
    EXPECT_EQ(s.money, GameState::START_MONEY);
    EXPECT_EQ(s.day, 1);
    EXPECT_TRUE(s.inventory.empty());
    EXPECT_FALSE(s.in_service);
    EXPECT_EQ(s.lang(), "id");
    EXPECT_EQ(s.settings, GameState::default_settings());
    EXPECT_EQ(s.quests, (Json{{"level", 1}, {"seed", 0}, {"items", Json::array()}}));
    EXPECT_EQ(s.player, (Json{{"name", ""}, {"gender", ""}}));
}

TEST(GameState, OnlyDayGivesNewGameOnThatDay) {
    GameState s;
    // The old sum must not survive: from_dict gives a field whose key is missing its new-game
    // value instead of leaving what the object held before.
    s.money = 5;
    s.from_dict(Json{{"day", 7}});
    EXPECT_EQ(s.day, 7);
    EXPECT_EQ(s.money, 50000);
    EXPECT_EQ(s.settings, GameState::default_settings());
}

TEST(GameState, RoundTripKeepsEverythingButService) {
    GameState a;
    a.player = {{"name", "Sari"}, {"gender", "f"}};
    a.level = 4;
    a.qp = 7;
    a.money = 123456;
    a.fame = 33;
    a.tier = 2;
    a.day = 12;
    // An entry with a stock of 0 has to come back as well, since the bodies are compared key by
    // key.
    a.inventory = {{"telur", 5}, {"ceker", 0}};
    a.items = {{"kupon", 2}};
    a.npcs = {{"bu_rina", {{"f", 3}, {"visits", 9}}}};
    a.rank_seen = 5;
    a.upgrades = {"kursi_plastik", "spanduk"};
    a.staff = {"asisten"};
    a.branches = {"cabang_a"};
    a.promo_today = true;
    a.settings = {{"lang", "en"}, {"music", 0.2}};
    a.quests = {{"level", 4}, {"seed", 99}, {"items", Json::array({{{"id", "x_easy"}, {"progress", 2}}})}};
    // Set to true here so that the checks below can tell a flag left out of the save from one that
    // merely happened to be false.
    a.in_service = true;

    const Json body = a.to_dict();
    EXPECT_FALSE(body.contains("in_service"));
    GameState b;
    b.from_dict(body);
    EXPECT_EQ(b.to_dict(), body);
    EXPECT_FALSE(b.in_service);
}

TEST(GameState, WholeNumbersFromRealsAndWrongTypes) {
    GameState s;
    // Reals are cut toward zero (3.7 gives 3, -12.9 gives -12) and a value of the wrong type reads
    // as the new-game one, so "lots" becomes 0 and a null tier becomes 1. Money may go negative
    // while fame stops at 0.
    s.from_dict(Json::parse(R"({
        "level": 3.7, "qp": "lots", "money": -12.9, "fame": -5, "tier": null, "day": [1],
        "inventory": {"telur": 4.0, "sosis": 2.9, "keju": "x"},
        "items": [1, 2],
        "npcs": {"pak_joko": {"f": 3.0, "visits": 9.0, "x": 1}, "odd": 5},
        "upgrades": ["a", 3, "b"], "staff": "asisten", "promo_today": 1,
        "settings": [], "player": "nobody", "rank_seen": 2.5
    })"));
    EXPECT_EQ(s.level, 3);
    EXPECT_EQ(s.qp, 0);
    EXPECT_EQ(s.money, -12);
    EXPECT_EQ(s.fame, 0) << "fame is never below 0";
    EXPECT_EQ(s.tier, 1);
    EXPECT_EQ(s.day, 1);
    // A count that is no number keeps its key with 0, while a whole record of the wrong type, such
    // as the list under "items", reads as empty.
    EXPECT_EQ(s.inventory, (std::map<std::string, int>{{"telur", 4}, {"sosis", 2}, {"keju", 0}}));
    EXPECT_TRUE(s.items.empty());
    // Only "f" and "visits" are kept, so the stray "x" is dropped. A record that is not an object
    // still keeps its name, with both counts at 0.
    EXPECT_EQ(s.npcs["pak_joko"], (Json{{"f", 3}, {"visits", 9}}));
    EXPECT_EQ(s.npcs["odd"], (Json{{"f", 0}, {"visits", 0}}));
    // Entries that are not strings are dropped one by one and the order of the rest holds, but a
    // bare string in place of the list, as for staff, gives an empty list.
    EXPECT_EQ(s.upgrades, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(s.staff.empty());
    EXPECT_FALSE(s.promo_today);
    EXPECT_EQ(s.settings, GameState::default_settings());
    EXPECT_EQ(s.player, (Json{{"name", ""}, {"gender", ""}}));
    EXPECT_EQ(s.rank_seen, 2);
    // Json compares 4 and 4.0 as equal, so the stored type needs its own check to show that a
    // whole number is written back.
    EXPECT_TRUE(s.inventory.at("telur") == 4 && s.to_dict()["inventory"]["telur"].is_number_integer());
}

TEST(GameState, HugeNumbersAreClampedNotUndefined) {
    GameState s;
    // Converting a real outside the range of int is undefined in C++, so the limit has to be
    // applied before the conversion. 1e300 and 1e20 both end at the largest int.
    s.from_dict(Json::parse(R"({"level": 1e300, "money": -1e300, "day": 9007199254740993, "inventory": {"x": 1e20}})"));
    EXPECT_EQ(s.level, std::numeric_limits<int>::max());
    EXPECT_LT(s.money, 0);
    EXPECT_GT(s.day, 0);
    EXPECT_EQ(s.inventory["x"], std::numeric_limits<int>::max());
}

TEST(GameState, SettingsRecordReplacesDefaultsWhole) {
    GameState s;
    s.from_dict(Json{{"settings", {{"lang", "en"}}}});
    // Defaults are not merged into a stored record, so readers must cope with missing keys by
    // passing a default of their own.
    EXPECT_EQ(s.settings, (Json{{"lang", "en"}}));
    EXPECT_DOUBLE_EQ(s.setting_num("sfx", 1.0), 1.0) << "a missing key reads as the reader's default";
    EXPECT_EQ(s.lang(), "en");
}

TEST(GameState, QuestNormalisation) {
    struct Case {
        const char* stored;
        Json expected;
    };
    // A quest record without a level takes the game's, here 5, while a stored 2.0 wins over it and
    // becomes 2. Items that are not a list become an empty one, and an entry that is no object,
    // such as 7, is dropped. Numbers are cut inside params too (5.9 gives 5), and texts there stay
    // as they are.
    const Case cases[] = {
        {R"({"level": 5, "quests": {"seed": 4}})", {{"level", 5}, {"seed", 4}, {"items", Json::array()}}},
        {R"({"level": 5, "quests": {"level": 2.0, "seed": 3.9, "items": []}})",
         {{"level", 2}, {"seed", 3}, {"items", Json::array()}}},
        {R"({"quests": {"items": "nope"}})", {{"level", 1}, {"seed", 0}, {"items", Json::array()}}},
        {R"({"quests": {"items": [7, {"id": "a_easy", "points": 2.0, "target": 5.5, "progress": 1.2,
             "done": true, "text": "x", "params": {"spice": 3.0, "min_served": 5.9, "topping": "telur"}}]}})",
         {{"level", 1},
          {"seed", 0},
          {"items", Json::array({{{"id", "a_easy"}, {"points", 2}, {"target", 5}, {"progress", 1}, {"done", true},
                                  {"text", "x"}, {"params", {{"spice", 3}, {"min_served", 5}, {"topping", "telur"}}}}})}}},
    };
    for (const Case& c : cases) {
        GameState s;
        s.from_dict(Json::parse(c.stored));
        EXPECT_EQ(s.quests, c.expected) << c.stored;
        // The comparison above would accept 2.0 for 2, so the integer type is checked separately.
        for (const Json& q : s.quests["items"])
            for (const char* k : {"points", "target", "progress"}) EXPECT_TRUE(q[k].is_number_integer()) << k;
    }
}
