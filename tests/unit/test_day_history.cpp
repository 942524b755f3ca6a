// The history of settled days: one record per day in the save, kept across saves, loads and
// migrations; a bad entry is skipped alone; the history screen's ranges, best day and totals.
#include <gtest/gtest.h>

#include <QFileInfo>

#include "game/day_history.h"
#include "game/main.h"
#include "services/services.h"
#include "test_support.h"

namespace {

DayRecord day(int n, int64_t earned, bool relaxed = false) {
    return DayRecord{n, earned, earned / 10, n % 7, n % 3, n % 2, 50 + n % 50, 10 * n, 1 + n / 10, 1 + n / 30, relaxed};
}

std::vector<DayRecord> days(int count) {
    std::vector<DayRecord> out;
    for (int i = 1; i <= count; ++i) out.push_back(day(i, 10000 * (i % 13) + 500, i % 5 == 0));
    return out;
}

}  // namespace

TEST(DayHistory, RangesPickTheLastDaysWithTheirBestDayAndTotals) {
    const std::vector<DayRecord> all = days(40);
    struct Case {
        int last;
        int first_day, count;
    };
    for (const Case& c : {Case{7, 34, 7}, Case{30, 11, 30}, Case{0, 1, 40}, Case{100, 1, 40}}) {
        const DayHistory::View v = DayHistory::view(all, c.last);
        ASSERT_EQ(int(v.days.size()), c.count) << c.last;
        EXPECT_EQ(v.days.front().day, c.first_day);
        EXPECT_EQ(v.days.back().day, 40);
        // best: the highest earnings, the earliest of equals (days 12, 25 and 38 all earn the most)
        ASSERT_GE(v.best, 0);
        int64_t most = 0;
        for (const DayRecord& d : v.days) most = std::max(most, d.earned);
        EXPECT_EQ(v.days[size_t(v.best)].earned, most);
        for (int i = 0; i < v.best; ++i) EXPECT_LT(v.days[size_t(i)].earned, most);
        int64_t earned = 0, tips = 0;
        int served = 0, relaxed = 0, sat = 0;
        for (const DayRecord& d : v.days) {
            earned += d.earned;
            tips += d.tips;
            served += d.served;
            relaxed += d.relaxed;
            sat += d.satisfaction;
        }
        EXPECT_EQ(v.totals.days, c.count);
        EXPECT_EQ(v.totals.earned, earned);
        EXPECT_EQ(v.totals.tips, tips);
        EXPECT_EQ(v.totals.served, served);
        EXPECT_EQ(v.totals.relaxed_days, relaxed);
        EXPECT_EQ(v.totals.average_satisfaction, int(jsonu::round_half_away(double(sat) / c.count)));
    }
    EXPECT_EQ(DayHistory::view(all, 7).days[0], all[33]);
    EXPECT_EQ(DayHistory::view(all, 0).best, 11) << "day 12 is the first of the best";

    const DayHistory::View none = DayHistory::view({}, 7);
    EXPECT_TRUE(none.days.empty());
    EXPECT_EQ(none.best, -1);
    EXPECT_EQ(none.totals.days, 0);
    EXPECT_EQ(none.totals.average_satisfaction, 0);
}

TEST(DayHistory, CsvHasAHeaderAndOneLinePerDay) {
    EXPECT_EQ(DayHistory::csv({DayRecord{3, 52000, 4500, 12, 1, 2, 87, 140, 4, 2, true}, DayRecord{4, 0, 0, 0, 0, 5, 0, 135, 4, 2, false}}),
              "day,earned,tips,served,wrong,walkouts,satisfaction,fame,level,tier,relaxed\n"
              "3,52000,4500,12,1,2,87,140,4,2,1\n"
              "4,0,0,0,0,5,0,135,4,2,0\n");
    EXPECT_EQ(DayHistory::csv({}), "day,earned,tips,served,wrong,walkouts,satisfaction,fame,level,tier,relaxed\n");
}

TEST(DayHistoryInSave, RoundTripsAndSkipsOnlyTheBadEntries) {
    GameState s;
    s.history = days(5);
    GameState back;
    back.from_dict(s.to_dict());
    EXPECT_EQ(back.history, s.history);

    Json good = GameState::day_record_json(day(9, 77000, true));
    auto with = [&good](const char* key, Json v) {
        Json e = good;
        if (v.is_discarded()) e.erase(key);
        else e[key] = std::move(v);
        return e;
    };
    Json body = s.to_dict();
    body["money"] = 123456;
    body["history"] = Json::array({
        good,
        Json("hari 10"),                           // not a record
        nullptr,
        with("earned", "banyak"),                  // a text where a number belongs
        with("fame", Json::array()),
        with("day", Json(Json::value_t::discarded)),  // a field missing
        with("relaxed", "ya"),                     // a text where true/false belongs
        with("relaxed", Json(Json::value_t::discarded)),  // no flag: an ordinary day
        with("satisfaction", 87.9),                // a real is cut to a whole number
    });
    GameState loaded;
    loaded.from_dict(body);
    ASSERT_EQ(loaded.history.size(), 3u);
    EXPECT_EQ(loaded.history[0], day(9, 77000, true));
    DayRecord plain = day(9, 77000, false);
    EXPECT_EQ(loaded.history[1], plain);
    plain.relaxed = true;
    plain.satisfaction = 87;
    EXPECT_EQ(loaded.history[2], plain);
    EXPECT_EQ(loaded.money, 123456) << "the rest of the save stays";

    for (Json bad : {Json("x"), Json(3), Json::object()}) {
        body["history"] = bad;
        loaded.from_dict(body);
        EXPECT_TRUE(loaded.history.empty());
        EXPECT_EQ(loaded.money, 123456);
    }
}

TEST(DayHistoryInSave, AnOlderSaveLoadsWithAnEmptyHistoryAndAThousandDaysStaySmall) {
    TempDir dir;
    dir.write_json("data/config.json", {{"starter_stock", 8}});
    Services svc(dir.path() + "/");
    svc.saves.set_paths(dir.path() + "/user/save");
    svc.saves.sync_to_disk = false;

    // a body written before the history existed, at the oldest version
    const Json old{{"save_version", 1}, {"day", 12}, {"money", 4000}, {"settings", {{"lang", "en"}}}};
    svc.state.from_dict(svc.saves.migrate(old));
    EXPECT_TRUE(svc.state.history.empty());
    EXPECT_EQ(svc.state.day, 12);
    EXPECT_FALSE(svc.state.relaxed());
    EXPECT_FALSE(svc.state.colour_safe());
    EXPECT_FALSE(svc.state.reduce_motion());
    EXPECT_EQ(svc.state.text_scale(), 1.0);

    svc.state.history = days(1000);
    ASSERT_TRUE(svc.saves.save_game());
    const qint64 bytes = QFileInfo(svc.saves.save_path).size();
    EXPECT_LT(bytes, 512 * 1024) << bytes << " bytes";
    GameState loaded;
    SaveManager reader(loaded, svc.data);
    reader.set_paths(dir.path() + "/user/save");
    ASSERT_TRUE(reader.load_game());
    EXPECT_EQ(loaded.history, svc.state.history);
    // a save of the current version keeps its history through the migration step
    EXPECT_EQ(svc.saves.migrate(svc.state.to_dict())["history"].size(), 1000u);
}

TEST(DayHistoryInGame, EachSettledDayAddsOneRecordOfItsSummary) {
    TempDir dir;
    qputenv("LUMBAROKA_USER_DIR", dir.path().toUtf8());
    Services svc;
    svc.saves.sync_to_disk = false;
    Main game(svc);
    game.start(3);
    svc.state.player["gender"] = "m";
    for (int n = 1; n <= 3; ++n) {
        svc.state.settings["relaxed"] = n == 2;
        game._start_day();
        for (int i = 0; i < 60 * 60 && game.phase == Main::Phase::SERVICE; ++i) game._process(1.0 / 60);
        game._close_early();
        ASSERT_EQ(svc.state.history.size(), size_t(n));
        const DayRecord& r = svc.state.history.back();
        const DayStats& st = game.summary.stats;
        EXPECT_EQ(r, (DayRecord{n, st.earned, st.tips, st.served_correct, st.wrong, st.walkouts, st.satisfaction,
                                svc.state.fame, svc.state.level, svc.state.tier, n == 2}));
        game._on_summary_next();
    }
    EXPECT_GT(svc.state.history[0].walkouts, 0) << "an hour with nobody serving: customers walk out";
    // the end-of-day save holds the same history
    GameState loaded;
    SaveManager reader(loaded, svc.data);
    reader.set_paths(QFileInfo(svc.saves.save_path).absolutePath() + "/save");
    ASSERT_TRUE(reader.load_game());
    EXPECT_EQ(loaded.history, svc.state.history);
    // and the relaxed day is marked in its summary
    EXPECT_EQ(svc.state.history[1].relaxed, true);
}
