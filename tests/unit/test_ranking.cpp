// Ranking and OnlineLeaderboard: rival fame by day, rank and table, titles, the missing file, and
// submission through the platform's registry.
#include <gtest/gtest.h>

#include <memory>

#include "game/online_leaderboard.h"
#include "game/ranking.h"
#include "services/data.h"
#include "services/game_state.h"
#include "services/i18n.h"
#include "test_support.h"

namespace {

// A catalog folder holding only the ranking file (the other parts stay empty).
struct World {
    // A null ranking leaves the folder without the file. The log capture lives only until the
    // constructor ends, so messages from later calls on ranking_ are not swallowed here.
    explicit World(const Json* ranking) {
        if (ranking) dir.write_json("data/ranking.json", *ranking);
        LogCapture quiet;  // the catalog files are missing on purpose
        data = std::make_unique<Data>(state, dir.path());
        ranking_ = std::make_unique<Ranking>(*data);
    }
    // The order of these members matters: they are destroyed in reverse, so ranking_ goes before
    // the Data it was built on, and Data before the state and the folder it was given.
    TempDir dir;
    GameState state;
    std::unique_ptr<Data> data;
    std::unique_ptr<Ranking> ranking_;
};

Json rival(const std::string& name, double base, double rate) { return {{"name", name}, {"base", base}, {"rate", rate}}; }

// A stand-in for the phone's plug-in: records every call.
class FakeService : public PlatformService {
public:
    explicit FakeService(std::vector<std::string> methods) : _methods(std::move(methods)) {}
    // Answers from the list given at construction, so each test decides which operations the
    // leaderboard can find.
    bool has_method(const std::string& name) const override {
        return std::find(_methods.begin(), _methods.end(), name) != _methods.end();
    }
    // Records the call without checking the name against the list; a test that expects no call has
    // to look at calls or at the result of submit.
    void call(const std::string& name, const std::vector<Arg>& args) override { calls.push_back({name, args}); }
    std::vector<std::pair<std::string, std::vector<Arg>>> calls;

private:
    std::vector<std::string> _methods;
};

}  // namespace

// Fame is base + rate * (day - 1), cut to a whole number, with days before the first counted as
// the first. For base 100 and rate 7.5, day 2 gives 107.5 and so 107, and day 3 gives exactly 115.
TEST(Ranking, RivalFameByDay) {
    struct Case {
        Json r;
        int day;
        int64_t fame;
    };
    // The defaults give 0 + 1 * 9 = 9 on day 10, and 0 + 1 * 3 = 3 on day 4 for the wrongly typed
    // entry. The negative cases tell cutting from rounding down: -3.9 becomes -3, where a floor
    // would give -4. The upper limit of 9e15 lies below 2^53, so a double still holds it exactly.
    const Case cases[] = {
        {rival("a", 100, 7.5), 1, 100}, {rival("a", 100, 7.5), 2, 107}, {rival("a", 100, 7.5), 3, 115},
        {rival("a", 100, 7.5), 0, 100}, {rival("a", 100, 7.5), -5, 100},  // earlier days hold the base
        {{{"name", "b"}}, 1, 0},        {{{"name", "b"}}, 10, 9},           // defaults base 0, rate 1
        {rival("c", -10.5, 2), 1, -10}, {rival("c", 0, -3.9), 2, -3},      // cut toward zero
        {{{"base", "many"}, {"rate", nullptr}}, 4, 3},                      // wrongly typed: the defaults
        {rival("d", 1e300, 1e300), 100, 9000000000000000},                  // kept within range
    };
    for (const Case& c : cases) EXPECT_EQ(Ranking::rival_fame(c.r, c.day), c.fame) << c.r.dump() << " day " << c.day;
}

// Rank is one more than the number of rivals strictly above the player. At fame 80 only Top (120)
// is above, so the rank is 2, and the count of 4 is three rivals plus the player. The rates are 0,
// so the day has no effect on these figures.
TEST(Ranking, TiesCountForThePlayer) {
    const Json file = {{"rivals", Json::array({rival("Low A", 80, 0), rival("Top", 120, 0), rival("Low B", 80, 0)})}};
    World w(&file);
    Ranking& r = *w.ranking_;
    EXPECT_EQ(r.rank(5, 80), 2);
    EXPECT_EQ(r.count(), 4);
    const auto rows = r.table(5, 80, "Seblakmu");
    // The row count has to stop the test on failure, because the lines below index into rows. The
    // player stands ahead of the rivals with equal fame, and those keep their order from the file.
    ASSERT_EQ(rows.size(), 4u);
    const char* names[] = {"Top", "Seblakmu", "Low A", "Low B"};
    for (size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i].name, names[i]) << i;
    EXPECT_TRUE(rows[1].me);
    EXPECT_FALSE(rows[0].me || rows[2].me || rows[3].me);
    EXPECT_EQ(rows[0].fame, 120);
    const auto next = r.next_rival(5, 80);
    ASSERT_TRUE(next.found);
    EXPECT_EQ(next.name, "Top");
    // Gaining 120 - 80 + 1 = 41 brings the player to 121, past Top and not merely level with it.
    EXPECT_EQ(next.fame - 80 + 1, 41) << "the screen asks for 41 more";

    // With nobody above, there is no next rival and the player heads the table.
    EXPECT_FALSE(r.next_rival(5, 500).found);
    EXPECT_EQ(r.rank(5, 500), 1);
    EXPECT_EQ(r.table(5, 500, "me")[0].name, "me");
}

TEST(Ranking, NextRivalIsTheClosestAboveFirstInFileOrder) {
    // The last entry is a string, not a record, and is skipped: the count of 5 is four rivals plus
    // the player. Three rivals stand above 100, hence rank 4.
    const Json file = {{"rivals", Json::array({rival("Far", 300, 0), rival("Near 1", 150, 0), rival("Near 2", 150, 0),
                                               rival("Below", 50, 0), "not a rival"})}};
    World w(&file);
    const auto next = w.ranking_->next_rival(1, 100);
    EXPECT_EQ(next.name, "Near 1");
    EXPECT_EQ(next.fame, 150);
    EXPECT_EQ(w.ranking_->rank(1, 100), 4);
    EXPECT_EQ(w.ranking_->count(), 5);
    // fame grows with the day: on day 3 a rate-10 rival passes a still one
    const Json grow = {{"rivals", Json::array({rival("Still", 100, 0), rival("Fast", 90, 10)})}};
    World g(&grow);
    // On day 1 Fast has 90 and is the closest above 50. By day 3 it has 90 + 10 * 2 = 110, so
    // Still at 100 is now the closest, while Fast leads the table.
    EXPECT_EQ(g.ranking_->next_rival(1, 50).name, "Fast");
    EXPECT_EQ(g.ranking_->next_rival(3, 50).name, "Still");
    EXPECT_EQ(g.ranking_->table(3, 0, "me")[0].name, "Fast");
}

// The title held is the last one whose level has been reached. A name may be plain text or a
// record with one text per language.
TEST(Ranking, Titles) {
    const Json file = {{"titles", Json::array({{{"level", 1}, {"name", {{"id", "Pemula"}, {"en", "Rookie"}}}},
                                               {{"level", 5}, {"name", "Jawara"}},
                                               {{"level", 10}, {"name", "Bos"}}})}};
    World w(&file);
    Ranking& r = *w.ranking_;
    struct Case {
        int level, index;
        const char* title;
        bool has_next;
        int next_level;
    };
    // Level 4 still holds the title of level 1, and level 5 is enough for the next. Level 0 is
    // below every entry and yet holds the first title, so its next one is at level 5, not level 1.
    // Past the last title there is no next, and its level is not compared.
    const Case cases[] = {{1, 0, "Pemula", true, 5}, {4, 0, "Pemula", true, 5}, {5, 1, "Jawara", true, 10},
                          {9, 1, "Jawara", true, 10}, {12, 2, "Bos", false, 0}, {0, 0, "Pemula", true, 5}};
    for (const Case& c : cases) {
        EXPECT_EQ(r.title_index(c.level), c.index) << c.level;
        EXPECT_EQ(r.title(c.level), c.title) << c.level;
        const auto next = r.next_title(c.level);
        EXPECT_EQ(next.found, c.has_next) << c.level;
        if (c.has_next) {
            EXPECT_EQ(next.level, c.next_level) << c.level;
        }
    }
    // The language changes after titles have already been read, so the text must be picked at each
    // call and not fixed at load. Jawara is plain text and stays the same in either language.
    w.state.settings["lang"] = "en";
    EXPECT_EQ(r.title(2), "Rookie") << "titles are localised";
    EXPECT_EQ(r.next_title(2).name, "Jawara");

    // the first title may ask for more than level 1: it is still the one held
    const Json late = {{"titles", Json::array({{{"level", 3}, {"name", "A"}}, {{"level", 6}, {"name", "B"}}})}};
    World l(&late);
    // Level 1 is below the 3 that A asks for. A counts as held all the same, so the next title is
    // B and not A.
    EXPECT_EQ(l.ranking_->title_index(1), 0);
    EXPECT_EQ(l.ranking_->title(1), "A");
    EXPECT_EQ(l.ranking_->next_title(1).name, "B");
}

TEST(Ranking, WithoutAFileEverythingStillAnswers) {
    for (const char* text : {"", "{broken", "[1, 2]", "{}"}) {
        World w(nullptr);
        // Written after World has built its Ranking, which works because the file is read only
        // when a question is asked.
        if (*text) w.dir.write("data/ranking.json", text);
        Ranking& r = *w.ranking_;
        EXPECT_EQ(r.rank(9, 0), 1) << text;
        EXPECT_EQ(r.count(), 1);
        EXPECT_EQ(r.table(9, 7, "me").size(), 1u);
        EXPECT_EQ(r.title(4), "");
        EXPECT_EQ(r.title_index(4), 0);
        EXPECT_FALSE(r.next_title(4).found);
        EXPECT_FALSE(r.next_rival(9, 0).found);
        PlatformRegistry reg;
        // The service offers every submit operation, so the refusals below come from the missing
        // leaderboard id and not from a missing service.
        reg.register_service(OnlineLeaderboard::SERVICE_NAMES[0],
                             std::make_shared<FakeService>(OnlineLeaderboard::SUBMIT_METHODS));
        OnlineLeaderboard board(r, reg);
        EXPECT_FALSE(board.available());
        EXPECT_FALSE(board.submit(10));
    }
}

TEST(Ranking, FileIsTriedAgainUntilItLoads) {
    World w(nullptr);
    EXPECT_EQ(w.ranking_->count(), 1);
    w.dir.write_json("data/ranking.json", Json{{"rivals", Json::array({rival("A", 1, 1)})}});
    // The first count found no file, and that failure is not remembered: the next call reads again
    // and finds one rival plus the player.
    EXPECT_EQ(w.ranking_->count(), 2);
    // once loaded, it is kept for the run
    w.dir.write_json("data/ranking.json", Json{{"rivals", Json::array()}});
    // The file now lists no rivals, so reading it again would give 1.
    EXPECT_EQ(w.ranking_->count(), 2);
}

TEST(OnlineLeaderboard, DesktopHasNoService) {
    const Json file = {{"online_leaderboard_id", "CgkI_fame"}};
    World w(&file);
    OnlineLeaderboard board(*w.ranking_);  // the process-wide registry: nothing registered here
    EXPECT_EQ(board.leaderboard_id(), "CgkI_fame");
    EXPECT_FALSE(board.available());
    EXPECT_FALSE(board.submit(120));
    EXPECT_EQ(board.status_text(), "Peringkat online: segera hadir lewat Google Play Games saat game rilis.");
}

TEST(OnlineLeaderboard, SubmitsThroughARegisteredService) {
    const Json file = {{"online_leaderboard_id", "CgkI_fame"}};
    World w(&file);
    // A registry of its own keeps these services out of the process-wide one that other tests use.
    PlatformRegistry reg;
    // registered under the second name, offering only the last operation name
    auto service = std::make_shared<FakeService>(std::vector<std::string>{OnlineLeaderboard::SUBMIT_METHODS.back()});
    reg.register_service(OnlineLeaderboard::SERVICE_NAMES[1], service);
    OnlineLeaderboard board(*w.ranking_, reg);
    EXPECT_TRUE(board.available());
    EXPECT_EQ(board.status_text(), "Peringkat online aktif (Google Play Games).");
    EXPECT_TRUE(board.submit(345));
    ASSERT_EQ(service->calls.size(), 1u);
    EXPECT_EQ(service->calls[0].first, OnlineLeaderboard::SUBMIT_METHODS.back());
    ASSERT_EQ(service->calls[0].second.size(), 2u);
    // The arguments go in the order id, then score. std::get throws if an argument holds another
    // type, so the types are checked along with the values.
    EXPECT_EQ(std::get<std::string>(service->calls[0].second[0]), "CgkI_fame");
    EXPECT_EQ(std::get<int64_t>(service->calls[0].second[1]), 345);

    // the first registered name wins over later ones
    auto first = std::make_shared<FakeService>(OnlineLeaderboard::SUBMIT_METHODS);
    reg.register_service(OnlineLeaderboard::SERVICE_NAMES[0], first);
    // The board was built before this service was registered, so it must look services up at each
    // call instead of keeping the one it found first.
    EXPECT_TRUE(board.submit(1));
    EXPECT_EQ(first->calls.size(), 1u);
    EXPECT_EQ(first->calls[0].first, OnlineLeaderboard::SUBMIT_METHODS[0]);
    EXPECT_EQ(service->calls.size(), 1u);

    // a service without a score operation: no call made
    reg.register_service(OnlineLeaderboard::SERVICE_NAMES[0], std::make_shared<FakeService>(std::vector<std::string>{"sign_in"}));
    EXPECT_TRUE(board.available());
    // Being available takes only an id and a service; submitting also needs a known operation. The
    // service under the second name could take the score, but there is no falling back to it.
    EXPECT_FALSE(board.submit(2));

    reg.unregister_service(OnlineLeaderboard::SERVICE_NAMES[0]);
    reg.unregister_service(OnlineLeaderboard::SERVICE_NAMES[1]);
    EXPECT_FALSE(board.available());
}

// An empty id, one that is not a string and an absent one all count as no id, even with a capable
// service registered.
TEST(OnlineLeaderboard, EmptyIdSwitchesItOff) {
    for (const Json& file : {Json{{"online_leaderboard_id", ""}}, Json{{"online_leaderboard_id", 7}}, Json{{"rivals", Json::array()}}}) {
        World w(&file);
        PlatformRegistry reg;
        auto service = std::make_shared<FakeService>(OnlineLeaderboard::SUBMIT_METHODS);
        reg.register_service(OnlineLeaderboard::SERVICE_NAMES[2], service);
        OnlineLeaderboard board(*w.ranking_, reg);
        EXPECT_FALSE(board.available()) << file.dump();
        EXPECT_FALSE(board.submit(5));
        EXPECT_TRUE(service->calls.empty());
        EXPECT_EQ(board.status_text(), "Peringkat online: segera hadir lewat Google Play Games saat game rilis.");
    }
}
