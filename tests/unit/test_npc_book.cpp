// NpcBook: friendship scores, levels and their factors, lines in turn, picking regulars and names.
#include <gtest/gtest.h>

#include <map>
#include <memory>

#include "game/world/npc_book.h"
#include "services/data.h"
#include "services/game_state.h"
#include "test_support.h"

namespace {

// Drives NpcBook against a small catalog and checks what it derives from the scores kept in
// GameState: levels, factors, lines, picks and names. The catalog goes to disk through World, is
// loaded by Data and reaches the book from there, while the scores sit in state.npcs, which the
// tests write directly and the book reads and updates. Tests build their own World, so no score
// carries over from one to another. Random picks run on seeded generators, which keeps the
// statistical bounds repeatable.
Json npc_catalog() {
    return {
        {"friend_levels", Json::array({{{"min", 0}, {"name", {{"id", "Kenalan"}, {"en", "Acquaintance"}}}},
                                       {{"min", 4}, {"name", "Langganan"}, {"tip_mult", 1.2}, {"patience_mult", 1.3}},
                                       {{"min", 8}, {"name", "Sahabat"}, {"tip_mult", 1.5}, {"patience_mult", 1.6}}})},
        {"friend_max", 10},
        {"regular_chance", 0.6},
        {"regulars", Json::array({
                         {{"id", "budi"}, {"name", "Pak Budi"}, {"type", "pekerja"}, {"lines", {"Halo", "Mantap"}}},
                         {{"id", "sari"}, {"name", "Sari"}, {"type", "mahasiswa"}, {"lines", Json::array()}},
                         {{"id", "dewi"}, {"name", "Dewi"}, {"type", "mahasiswa"}},
                     })},
        {"neighbors", Json::array({{{"id", "rt"}, {"name", "Pak RT"}, {"lines", {"satu", "dua", "tiga"}}},
                                   {{"id", "sepi"}, {"name", "Bu Sepi"}}})},
        {"vendors", Json::array({{{"id", "rt"}, {"lines", {"vendor rt"}}}, {{"id", "tahu"}, {"lines", {{{"id", "Tahu!"}}}}}})},
        {"names", {{"mahasiswa", {"Rina", "Dodi", "Tono"}}, {"ojol", Json::array()}}},
    };
}

struct World {
    // Both files must be on disk before Data is built from the directory, since nothing here loads
    // them again later.
    explicit World(const Json& npcs = npc_catalog()) {
        dir.write_json("data/npcs.json", npcs);
        // "ojol" has a name and "vip" has none, so the two fallbacks of generic_name can be told
        // apart.
        dir.write_json("data/customers.json",
                       Json::array({{{"id", "ojol"}, {"tier", 1}, {"name", "Ojol"}}, {{"id", "vip"}, {"tier", 1}}}));
        LogCapture quiet;  // the other catalog files are left out
        data = std::make_unique<Data>(state, dir.path());
        book = std::make_unique<NpcBook>(state, *data);
    }
    // Replaces the whole record, so visits start again at 0. The tables below rely on this: they
    // reuse "budi" for each case and expect exactly one visit after one call.
    void set(const std::string& id, Json f) { state.npcs[id] = {{"f", f}, {"visits", 0}}; }
    // The fallback of -1 is a count no test expects, so a missing field cannot pass for a real 0.
    int64_t visits(const std::string& id) const { return jsonu::whole(book->entry(id), "visits", -1); }

    // Members are destroyed in reverse order: the book goes before the data and state it was built
    // on, and the directory goes last.
    TempDir dir;
    GameState state;
    std::unique_ptr<Data> data;
    std::unique_ptr<NpcBook> book;
};

}  // namespace

TEST(NpcBook, LevelsAndTheirFactors) {
    World w;
    struct Case {
        int f, level;
        const char* name;
        double tip, patience;
    };
    // The scores sit on both sides of each threshold: 3 is still level 0 and 4 is level 1, 7 is
    // level 1 and 8 is level 2. The first level has no factors in the catalog, which gives 1.0 for
    // both.
    const Case cases[] = {{0, 0, "Kenalan", 1.0, 1.0},   {3, 0, "Kenalan", 1.0, 1.0},  {4, 1, "Langganan", 1.2, 1.3},
                          {7, 1, "Langganan", 1.2, 1.3}, {8, 2, "Sahabat", 1.5, 1.6}, {10, 2, "Sahabat", 1.5, 1.6}};
    for (const Case& c : cases) {
        w.set("budi", c.f);
        EXPECT_EQ(w.book->level("budi"), c.level) << c.f;
        EXPECT_EQ(w.book->level_name("budi"), c.name) << c.f;
        EXPECT_DOUBLE_EQ(w.book->tip_mult("budi"), c.tip) << c.f;
        EXPECT_DOUBLE_EQ(w.book->patience_mult("budi"), c.patience) << c.f;
    }
    // an id without an entry reads as zeros
    EXPECT_EQ(w.book->entry("nobody"), Json({{"f", 0}, {"visits", 0}}));
    EXPECT_EQ(w.book->level("nobody"), 0);
    // The same book answered "Kenalan" above, so the language is looked up at the call and not
    // fixed when the book is built.
    w.state.settings["lang"] = "en";
    EXPECT_EQ(w.book->level_name("nobody"), "Acquaintance");
}

TEST(NpcBook, ServedVisitsMoveTheScore) {
    World w;
    struct Case {
        int f;
        bool correct;
        int stars;
        int after;
        // What on_served returns. It is true where the new score crosses a threshold, here 3 to 4
        // and 7 to 8.
        bool rose;
    };
    const Case cases[] = {
        {3, true, 3, 4, true},    // reaches level 1
        {10, true, 3, 10, false}, // at the top
        {4, false, 0, 3, false},  // a wrong dish takes a point
        {5, true, 2, 5, false},   // a correct two-star dish only counts the visit
        {0, false, 1, 0, false},  // never below 0
        {7, true, 4, 8, true},
    };
    for (const Case& c : cases) {
        w.set("budi", c.f);
        EXPECT_EQ(w.book->on_served("budi", c.correct, c.stars), c.rose) << c.f;
        EXPECT_EQ(w.book->friendship("budi"), c.after) << c.f;
        EXPECT_EQ(w.visits("budi"), 1) << c.f;
    }
    // the raised level's factors apply to the next visit
    w.set("budi", 3);
    w.book->on_served("budi", true, 3);
    EXPECT_DOUBLE_EQ(w.book->tip_mult("budi"), 1.2);
    EXPECT_DOUBLE_EQ(w.book->patience_mult("budi"), 1.3);
}

TEST(NpcBook, WalkoutsAndAnonymousCustomers) {
    World w;
    // "sari" has no entry yet, so the walk-out must create one, and the score stays at 0 instead
    // of going to -1.
    w.book->on_walkout("sari");
    EXPECT_EQ(w.book->entry("sari"), Json({{"f", 0}, {"visits", 1}})) << "a walk-out at 0 only counts the visit";
    w.set("budi", 6);
    w.book->on_walkout("budi");
    // Each walk-out takes one point and counts one visit: 6, 5, 4.
    w.book->on_walkout("budi");
    EXPECT_EQ(w.book->friendship("budi"), 4);
    EXPECT_EQ(w.visits("budi"), 2);

    // Json copies by value, so this snapshot does not follow later changes. Comparing the whole
    // record also catches an entry stored under the empty id.
    const Json before = w.state.npcs;
    EXPECT_FALSE(w.book->on_served("", true, 3));
    w.book->on_walkout("");
    EXPECT_EQ(w.state.npcs, before) << "anonymous customers change nothing";
}

TEST(NpcBook, OddStoredEntries) {
    World w;
    w.state.npcs = {{"budi", {{"f", 99}, {"visits", 2.5}, {"note", "kept"}}}, {"sari", "broken"}, {"dewi", {{"f", -5}}}};
    EXPECT_EQ(w.book->level("budi"), 2) << "a stored score above the top is read as it stands";
    // 99 already reads as level 2, so bringing the score back to 10 is not a rise.
    EXPECT_FALSE(w.book->on_served("budi", true, 3));
    // The stored 2.5 visits lose their fraction and gain one, giving 3. The unknown field "note"
    // survives, so an update must keep what it does not know.
    EXPECT_EQ(w.book->entry("budi"), Json({{"f", 10}, {"visits", 3}, {"note", "kept"}}));
    EXPECT_EQ(w.book->entry("sari"), Json({{"f", 0}, {"visits", 0}}));
    // The text in place of a record is read as zeros and replaced by a proper record at the first
    // write.
    w.book->on_served("sari", true, 3);
    EXPECT_EQ(w.book->entry("sari"), Json({{"f", 1}, {"visits", 1}}));
    w.book->on_walkout("dewi");
    EXPECT_EQ(w.book->friendship("dewi"), 0);

    w.state.npcs = Json::array();  // not a record at all
    EXPECT_EQ(w.book->friendship("budi"), 0);
    // Writing must also turn the list back into a record, or the visit would have nowhere to go.
    w.book->on_walkout("budi");
    EXPECT_EQ(w.book->entry("budi"), Json({{"f", 0}, {"visits", 1}}));
}

TEST(NpcBook, Lines) {
    World w;
    struct Case {
        int f;
        const char* line;
    };
    // The level is the index of the line: scores 0, 4 and 9 are levels 0, 1 and 2, but "budi" has
    // only two lines.
    for (const Case& c : {Case{0, "Halo"}, Case{4, "Mantap"}, Case{9, "Mantap"}}) {  // the last serves higher levels
        w.set("budi", c.f);
        EXPECT_EQ(w.book->regular_line("budi"), c.line) << c.f;
    }
    // Three ways to have no line: an empty list, no list, and an id the catalog does not know.
    EXPECT_EQ(w.book->regular_line("sari"), "");
    EXPECT_EQ(w.book->regular_line("dewi"), "");
    EXPECT_EQ(w.book->regular_line("nobody"), "");

    // The turn is the size of n modulo the three lines: 3 gives index 0, and -4 gives 1, as 4
    // does. INT64_MIN has no positive counterpart in 64 bits, so the sign must go after the
    // remainder: the remainder is -2, which gives index 2, "tiga".
    const std::pair<int64_t, const char*> turns[] = {{0, "satu"}, {1, "dua"},  {2, "tiga"}, {3, "satu"},
                                                     {4, "dua"},  {-4, "dua"}, {INT64_MIN, "tiga"}};
    for (const auto& [n, line] : turns) EXPECT_EQ(w.book->neighbor_line("rt", n), line) << n;
    EXPECT_EQ(w.book->neighbor_line("sepi", 3), "");
    EXPECT_EQ(w.book->neighbor_line("tahu", 5), "Tahu!") << "vendors are looked up after the neighbours";
    EXPECT_EQ(jsonu::text(w.book->neighbor("rt"), "name"), "Pak RT") << "a neighbour comes before a vendor";
    EXPECT_TRUE(w.book->neighbor("nobody").empty());
    EXPECT_EQ(jsonu::text(w.book->regular("dewi"), "name"), "Dewi");
}

TEST(NpcBook, PickingRegulars) {
    World w;
    Rng rng(11);
    std::map<std::string, int> picked;
    int anonymous = 0;
    for (int i = 0; i < 2000; ++i) {
        // Neither waiting id belongs to a regular of this type, so both "sari" and "dewi" stay
        // available.
        const Json& r = w.book->pick_regular("mahasiswa", {"", "budi"}, rng);
        if (r.empty())
            ++anonymous;
        else
            ++picked[jsonu::text(r, "id")];
    }
    // Checked before the lookups below, because operator[] adds a missing key and would bring the
    // size to two by itself.
    EXPECT_EQ(picked.size(), 2u);
    // A chance of 0.6 brings about 1200 regulars in 2000 picks, some 600 for each of the two. The
    // bound of 400 leaves room for luck.
    EXPECT_GT(picked["sari"], 400);
    EXPECT_GT(picked["dewi"], 400);
    EXPECT_NEAR(anonymous / 2000.0, 0.4, 0.05);

    // the only regular of the type is waiting: nobody comes
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(w.book->pick_regular("pekerja", {"budi"}, rng).empty());
    for (int i = 0; i < 50; ++i) EXPECT_TRUE(w.book->pick_regular("vip", {}, rng).empty());

    // the same generator state gives the same pick
    Rng a(5), b(5);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(w.book->pick_regular("mahasiswa", {}, a), w.book->pick_regular("mahasiswa", {}, b));

    for (double chance : {0.0, -1.0}) {
        Json cat = npc_catalog();
        cat["regular_chance"] = chance;
        World never(cat);
        // At the usual 0.6, 200 empty picks in a row would be practically impossible, so the
        // chance itself must be what stops them.
        for (int i = 0; i < 200; ++i) EXPECT_TRUE(never.book->pick_regular("mahasiswa", {}, rng).empty()) << chance;
    }
}

TEST(NpcBook, PlainNames) {
    World w;
    Rng rng(2);
    std::map<std::string, int> seen;
    for (int i = 0; i < 300; ++i) ++seen[w.book->generic_name("mahasiswa", rng)];
    // As above, the size is read before operator[] can add a name. Three names in 300 draws give
    // about 100 each.
    EXPECT_EQ(seen.size(), 3u);
    EXPECT_GT(seen["Rina"], 50);
    EXPECT_EQ(w.book->generic_name("ojol", rng), "Ojol") << "an empty list: the type's name";
    EXPECT_EQ(w.book->generic_name("vip", rng), "vip") << "a type without a name: its id";
    EXPECT_EQ(w.book->generic_name("alien", rng), "alien");
}

TEST(NpcBook, EmptyCatalogGivesNeutralAnswers) {
    // One catalog lacks every key, the other has a wrong type under each key it holds. Both must
    // lead to the same defaults.
    for (const Json& npcs : {Json::object(), Json{{"friend_levels", "x"}, {"regulars", 3}, {"names", Json::array()},
                                                  {"friend_max", "ten"}, {"regular_chance", "often"}}}) {
        World w(npcs);
        Rng rng(1);
        EXPECT_EQ(w.book->level("x"), 0);
        EXPECT_TRUE(w.book->level_info("x").empty());
        EXPECT_EQ(w.book->level_name("x"), "");
        EXPECT_DOUBLE_EQ(w.book->tip_mult("x"), 1.0);
        EXPECT_DOUBLE_EQ(w.book->patience_mult("x"), 1.0);
        EXPECT_EQ(w.book->regular_line("x"), "");
        EXPECT_TRUE(w.book->pick_regular("ojol", {}, rng).empty());
        // The customer types are still written by World, so the name comes from there when the
        // name lists are unusable.
        EXPECT_EQ(w.book->generic_name("ojol", rng), "Ojol");
        EXPECT_FALSE(w.book->on_served("x", true, 3)) << "one level only: it never rises";
        // With the call above this makes 16 correct servings, so a score of 10 shows the cap at
        // work.
        for (int i = 0; i < 15; ++i) w.book->on_served("x", true, 3);
        EXPECT_EQ(w.book->friendship("x"), 10) << "friend_max defaults to 10";
    }
}
