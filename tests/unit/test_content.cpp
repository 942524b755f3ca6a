// The shipped catalog against what the game relies on: the ids the code names, a topping and a
// customer type at every tier, quests that can actually progress where they are offered, market
// stalls that sell every topping, and moves that get harder tier by tier.

#include <gtest/gtest.h>

#include <QFile>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>

#include "services/data.h"
#include "services/game_state.h"
#include "test_support.h"

using namespace jsonu;

namespace {

class Content : public ::testing::Test {
protected:
    GameState state;
    Data data{state};  // the embedded catalog, as the game loads it

    static std::set<std::string> ids(const Data::Entries& es) {
        std::set<std::string> out;
        for (const Json* e : es) out.insert(text(*e, "id"));
        return out;
    }
    // The first tier at which an entry list has something.
    template <class F>
    int first_tier(F entries_for) const {
        for (int t = 1; t <= 5; ++t)
            if (!entries_for(t).empty()) return t;
        return 99;
    }
};

TEST_F(Content, EveryIdTheProgramNamesExists) {
    for (const char* t : {"mahasiswa", "pekerja", "ibu_ibu", "ojol", "rewel", "vip", "vlogger"})
        EXPECT_FALSE(data.customer_type(t).empty()) << "customer type " << t;
    for (const char* u : {"kursi_plastik", "lampu_hias", "speaker", "spanduk", "kompor_cepat", "kipas_angin"})
        EXPECT_FALSE(data.upgrade(u).empty()) << "upgrade " << u;
    const std::pair<const char*, const char*> staff[] = {
        {"asisten", "auto_lift"}, {"pelayan", "auto_serve"}, {"tukang_belanja", "auto_restock"}};
    for (auto [id, effect] : staff) EXPECT_EQ(text(data.staff_member(id), "effect"), effect) << id;
    for (const char* a : {"hujan_deras", "mati_lampu"})
        EXPECT_EQ(text(data.addon(a), "kind"), "environment") << "add-on " << a;
    for (const char* s : {"kuah", "nyemek", "kering"}) EXPECT_FALSE(data.style(s).empty()) << "style " << s;
    // toppings that have their own pieces in the wok picture
    for (const char* t : {"telur", "sosis", "mie", "makaroni", "ceker", "seafood", "keju"})
        EXPECT_FALSE(data.topping(t).empty()) << "topping " << t;
    std::set<std::string> stalls;
    for (const Json& s : list(data.npcs, "pasar_stalls")) stalls.insert(text(s, "id"));
    for (const char* s : {"sayur", "daging", "grosir"}) EXPECT_TRUE(stalls.count(s)) << "market stall " << s;
}

TEST_F(Content, EveryTierHasItsRecordAToppingAndACustomerType) {
    for (int t = 1; t <= 5; ++t) {
        EXPECT_EQ(whole(data.tier_info(t), "tier", 0), t);
        EXPECT_FALSE(data.toppings_for_tier(t).empty()) << t;
        EXPECT_FALSE(data.customers_for_tier(t).empty()) << t;
    }
    EXPECT_GE(data.toppings_for_tier(1).size(), 4u);
    EXPECT_EQ(whole(data.tier_info(6), "tier", 0), 1) << "there is no sixth tier";
    EXPECT_EQ(whole(data.tier_info(1), "max_spice", 0), 3);
    EXPECT_EQ(whole(data.tier_info(5), "max_spice", 0), 5);
    // "ojol" is online, "rewel" changes the order; the daily vlogger must exist for its add-on
    EXPECT_TRUE(flag(data.customer_type("ojol"), "online", false));
    EXPECT_TRUE(flag(data.customer_type("rewel"), "changes_order", false));
}

TEST_F(Content, EachMoveAsksMoreThanTheOneBefore) {
    for (int t = 2; t <= 5; ++t) {
        const Json& prev = data.tier_info(t - 1);
        const Json& next = data.tier_info(t);
        for (const char* k : {"unlock_level", "unlock_money", "unlock_fame"}) {
            EXPECT_GT(whole(next, k, 0), whole(prev, k, 0)) << k << " of tier " << t;
        }
        EXPECT_GE(whole(next, "stoves", 1), whole(prev, "stoves", 1)) << t;
        EXPECT_GE(whole(next, "customer_slots", 3), whole(prev, "customer_slots", 3)) << t;
    }
}

TEST_F(Content, MarketStallsSellEveryToppingAndOnlyToppings) {
    std::set<std::string> sold;
    for (const Json& s : list(data.npcs, "pasar_stalls"))
        for (const std::string& g : texts(list(s, "goods"))) {
            EXPECT_FALSE(data.topping(g).empty()) << g;
            sold.insert(g);
        }
    for (const Json& t : data.toppings) EXPECT_TRUE(sold.count(text(t, "id"))) << text(t, "id") << " is sold nowhere";
}

// A quest is offered only where it can move: its customer type comes by then, its style or drink
// is on the menu, branches can be bought.
TEST_F(Content, QuestsAreOfferedOnlyWhereTheyCanProgress) {
    const int styles_from = first_tier([&](int t) { return data.styles_for(t); });
    const int drinks_from = first_tier([&](int t) { return data.drinks_for(t); });
    std::set<std::string> types;
    for (const Json& q : data.quest_templates) {
        const std::string id = text(q, "id"), type = text(q, "type");
        const int tier = whole_int(q, "min_tier", 1);
        types.insert(type);
        if (type == "serve_type" || type == "perfect_type") {
            EXPECT_TRUE(ids(data.customers_for_tier(tier)).count(text(q, "customer")))
                << id << ": its customer type does not come at tier " << tier;
        }
        if (type == "serve_style") {
            EXPECT_GE(tier, styles_from) << id;
        }
        if (type == "serve_combo") {
            EXPECT_GE(tier, drinks_from) << id;
        }
        if (type == "buy_branch") {
            EXPECT_GE(tier, data.cfg_whole("branch_min_tier", 5)) << id;
        }
    }
    EXPECT_EQ(types.size(), 14u) << "every quest type has a template";
    for (const Json& a : data.addons) {
        if (num(a, "ojol_share", 0) > 0) {
            EXPECT_GE(whole(a, "min_tier", 1), whole(data.customer_type("ojol"), "tier", 99)) << text(a, "id");
        }
        if (whole(a, "vlogger_daily", 0) > 0) {
            EXPECT_GE(whole(a, "min_tier", 1), whole(data.customer_type("vlogger"), "tier", 99)) << text(a, "id");
        }
    }
}

// Every level draws distinct templates: 3 easy + 1 normal, then 2 + 3 + 1, from level 11 2 + 3 + 2.
// With too few templates a level has fewer quests and the player levels on less.
TEST_F(Content, QuestPoolsFillEveryLevelAtEveryTier) {
    for (int tier = 1; tier <= 5; ++tier)
        for (int level : {1, 2, 3, 10, 11, 25}) {
            const int easy = level <= 2 ? 3 : 2, normal = level <= 2 ? 1 : 3, hard = level <= 2 ? 0 : level <= 10 ? 1 : 2;
            // Templates that offer several difficulties are used once, so draw hard first, then normal.
            std::set<std::string> used;
            auto take = [&](const char* diff, int n) {
                int got = 0;
                for (const Json* q : data.templates_for(diff, level, tier))
                    if (got < n && used.insert(text(*q, "id")).second) ++got;
                return got;
            };
            EXPECT_EQ(take("hard", hard), hard) << "tier " << tier << " level " << level;
            EXPECT_EQ(take("normal", normal), normal) << "tier " << tier << " level " << level;
            EXPECT_EQ(take("easy", easy), easy) << "tier " << tier << " level " << level;
        }
}

TEST_F(Content, EveryDialogueKeyHasSeveralLines) {
    std::vector<std::string> keys = {"ready",       "serve_1",    "serve_2",   "serve_3",     "wrong",
                                     "walkout",     "close_great", "close_ok", "close_bad",   "popup_1",
                                     "popup_2",     "popup_3",    "popup_wrong", "popup_walkout", "bubble_default"};
    for (const Json& c : data.customers) keys.push_back("bubble_" + text(c, "id"));
    data.seed_lines(7);
    for (const std::string& k : keys) {
        std::set<std::string> seen;
        for (int i = 0; i < 60; ++i) seen.insert(data.line(k));
        EXPECT_GE(seen.size(), 3u) << k;
        EXPECT_FALSE(seen.count("")) << k;
        if (k.rfind("bubble_", 0) == 0) {
            for (const std::string& l : seen) EXPECT_NE(l.find("%s"), std::string::npos) << k << ": " << l;
        }
    }
}

TEST_F(Content, RegularsNamesAndFriendship) {
    std::set<std::string> with_regular;
    for (const Json& r : list(data.npcs, "regulars")) with_regular.insert(text(r, "type"));
    const Json& names = record(data.npcs, "names");
    for (const Json& c : data.customers) {
        const std::string id = text(c, "id");
        EXPECT_TRUE(with_regular.count(id)) << "no regular of type " << id;
        EXPECT_GE(texts(list(names, id)).size(), 6u) << "plain names for " << id;
    }
    const Json& levels = list(data.npcs, "friend_levels");
    ASSERT_GE(levels.size(), 3u);
    EXPECT_EQ(whole(levels[0], "min", -1), 0) << "a new regular starts at the first level";
    for (size_t i = 1; i < levels.size(); ++i) {
        EXPECT_GT(num(levels[i], "tip_mult", 1), num(levels[i - 1], "tip_mult", 1));
        EXPECT_GT(num(levels[i], "patience_mult", 1), num(levels[i - 1], "patience_mult", 1));
    }
    EXPECT_LE(whole(levels.back(), "min", 0), whole(data.npcs, "friend_max", 10));
}

// Figures stand where the seller can reach them: inside the alley, not on the stove or the shelf.
TEST_F(Content, NeighboursAndVendorsStandInsideTheAlley) {
    for (const char* part : {"neighbors", "vendors"})
        for (const Json& n : list(data.npcs, part)) {
            const Json& pos = list(n, "pos");
            ASSERT_EQ(pos.size(), 2u) << text(n, "id");
            const double x = num_value(pos[0], 1e9), z = num_value(pos[1], 1e9);
            EXPECT_TRUE(x >= -9.5 && x <= 13.6 && z >= -3.55 && z <= 5.2) << text(n, "id");
            for (auto [sx, sz] : {std::pair{0.0, -2.85}, std::pair{2.0, -2.85}})
                EXPECT_GT(std::hypot(x - sx, z - sz), 2.2) << text(n, "id") << " crowds the stove or the shelf";
        }
    for (const Json& s : list(data.npcs, "pasar_stalls")) {
        const double x = num(s, "x", 1e9);
        EXPECT_TRUE(x >= -7.5 && x <= 7.5) << text(s, "id");
    }
}

TEST_F(Content, RankingRivalsAndTitles) {
    // Ranking reads its own file; read it the way it does, from the embedded folder.
    QFile f(":/data/ranking.json");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Json r;
    ASSERT_TRUE(parse(f.readAll().toStdString(), r));
    EXPECT_GE(list(r, "rivals").size(), 9u);
    EXPECT_GE(list(r, "titles").size(), 6u);
    EXPECT_EQ(text(r, "online_leaderboard_id", "missing"), "");
    // A climb, not a wall or a walkover: a new stall earning about 50 fame a day passes the weakest
    // rival within its first days, while the strongest stays ahead of 60 a day for two months.
    double weakest3 = 1e18, strongest60 = 0;
    for (const Json& v : list(r, "rivals")) {
        const double base = num(v, "base", 0), rate = num(v, "rate", 1);
        weakest3 = std::min(weakest3, base + rate * 2);
        strongest60 = std::max(strongest60, base + rate * 59);
    }
    EXPECT_LT(weakest3, 50.0 * 3);
    EXPECT_GT(strongest60, 60.0 * 60);
}

}  // namespace
