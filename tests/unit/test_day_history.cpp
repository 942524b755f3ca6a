// The history of settled days: one record per day in the history file beside the save, kept
// across saves, loads, fall-backs and migrations; a bad entry is skipped alone; the history
// screen's ranges, best day and totals.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <limits>
#include <memory>

#include "core/history_pack.h"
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

TEST(HistoryPack, KeepsEveryNumberAndSkipsOnlyDamagedRecords) {
    constexpr int64_t big = std::numeric_limits<int64_t>::max(), small = std::numeric_limits<int64_t>::min();
    constexpr int top = std::numeric_limits<int>::max(), bottom = std::numeric_limits<int>::min();
    const std::vector<DayRecord> odd = {
        DayRecord{1, 0, 0, 0, 0, 0, 0, 0, 1, 1, false},
        DayRecord{2, -5, -1, 3, 0, 0, 100, 899, 17, 5, true},  // money below zero
        DayRecord{bottom, big, small, top, bottom, top, bottom, top, bottom, top, true},
    };
    for (const std::vector<DayRecord>& list : {std::vector<DayRecord>{}, odd, days(1000)}) {
        const HistoryPack::Read r = HistoryPack::read(HistoryPack::file(list));
        EXPECT_FALSE(r.damaged());
        EXPECT_EQ(r.days, list);
    }
    EXPECT_LT(HistoryPack::file(days(1000)).size(), 24'000u) << "an ordinary day takes about twenty bytes";

    const std::string good = HistoryPack::file(days(3));
    const size_t second = HistoryPack::HEADER.size() + HistoryPack::record(days(3)[0]).size();
    auto flip = [&good](size_t at) {
        std::string b = good;
        b[at] = char(b[at] ^ 0x10);
        return b;
    };
    struct Case {
        std::string bytes;
        std::vector<int> kept;  // day numbers read back
        size_t skipped;
        bool cut;
    };
    for (const Case& c : {
             Case{good.substr(0, good.size() - 3), {1, 2}, 0, true},   // a crash in the middle of an append
             Case{good + std::string(1, '\x30'), {1, 2, 3}, 0, true},   // a length byte and nothing after it
             Case{flip(second + 2), {1, 3}, 1, false},                 // a changed number: that day alone is skipped
             Case{flip(good.size() - 1), {1, 2}, 1, false},            // a changed check
             Case{flip(0), {}, 0, false},                              // not a history file
         }) {
        const HistoryPack::Read r = HistoryPack::read(c.bytes);
        std::vector<int> kept;
        for (const DayRecord& d : r.days) kept.push_back(d.day);
        EXPECT_EQ(kept, c.kept);
        EXPECT_EQ(r.skipped, c.skipped);
        EXPECT_EQ(r.cut, c.cut);
        EXPECT_TRUE(r.damaged());
        ASSERT_EQ(r.ends.size(), r.days.size());
        if (!r.ends.empty()) {
            EXPECT_LE(r.ends.back(), c.bytes.size());
        }
    }
}

TEST(DayHistoryInSave, AnOldSavesRecordsAreReadAndOnlyTheBadOnesSkipped) {
    GameState s;
    Json good = GameState::day_record_json(day(9, 77000, true));
    auto with = [&good](const char* key, Json v) {
        Json e = good;
        if (v.is_discarded()) e.erase(key);
        else e[key] = std::move(v);
        return e;
    };
    // a body of the layout before the history file: one record per day
    Json body = s.to_dict();
    body.erase("history_days");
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

namespace {

// A save folder with a writer and a reader of the same files.
struct SaveFolder {
    TempDir dir;
    std::unique_ptr<Services> svc;
    SaveFolder() {
        dir.write_json("data/config.json", {{"starter_stock", 8}});
        svc = std::make_unique<Services>(dir.path() + "/");
        svc->saves.set_paths(base());
        svc->saves.sync_to_disk = false;
    }
    QString base() const { return dir.path() + "/user/save"; }
    SaveManager& saves() { return svc->saves; }
    GameState& state() { return svc->state; }
    // what a fresh start of the game reads back
    GameState reload() {
        GameState loaded;
        SaveManager reader(loaded, svc->data);
        reader.set_paths(base());
        EXPECT_TRUE(reader.load_game());
        return loaded;
    }
    std::string history_bytes() const {
        QFile f(svc->saves.history_path);
        return f.open(QIODevice::ReadOnly) ? f.readAll().toStdString() : std::string();
    }
    void write_history(const std::string& bytes) const {
        QFile f(svc->saves.history_path);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(bytes.data(), qint64(bytes.size()));
    }
};

}  // namespace

TEST(DayHistoryInSave, TheDaysLiveBesideTheSaveAndGrowByAppending) {
    SaveFolder f;
    // a body written before the history existed, at the oldest version
    const Json old{{"save_version", 1}, {"day", 12}, {"money", 4000}, {"settings", {{"lang", "en"}}}};
    f.state().from_dict(f.saves().migrate(old));
    EXPECT_TRUE(f.state().history.empty());
    EXPECT_EQ(f.state().day, 12);
    EXPECT_FALSE(f.state().relaxed());
    EXPECT_FALSE(f.state().colour_safe());
    EXPECT_FALSE(f.state().reduce_motion());
    EXPECT_EQ(f.state().text_scale(), 1.0);
    ASSERT_TRUE(f.saves().save_game());
    EXPECT_FALSE(QFileInfo::exists(f.saves().history_path)) << "no days, no file";

    f.state().history = days(1000);
    ASSERT_TRUE(f.saves().save_game());
    const qint64 save_bytes = QFileInfo(f.saves().save_path).size();
    const qint64 history_bytes = QFileInfo(f.saves().history_path).size();
    EXPECT_LT(save_bytes, 8 * 1024) << "the save stays as small as without a history";
    EXPECT_LT(history_bytes, 24 * 1000);
    EXPECT_EQ(f.reload().history, f.state().history);

    // the next days are appended to what is there; a save with nothing new leaves the file alone
    const std::string before = f.history_bytes();
    f.state().history.push_back(day(1001, 5000));
    ASSERT_TRUE(f.saves().save_game());
    ASSERT_TRUE(f.saves().save_game());
    const std::string after = f.history_bytes();
    EXPECT_EQ(after.substr(0, before.size()), before);
    EXPECT_EQ(after.substr(before.size()), HistoryPack::record(day(1001, 5000)));
    EXPECT_EQ(f.reload().history, f.state().history);

    // a new game starts with no days on the disk
    f.saves().delete_save();
    EXPECT_FALSE(QFileInfo::exists(f.saves().history_path));
    f.state().reset_new_game();
    f.state().history = days(2);
    ASSERT_TRUE(f.saves().save_game());
    EXPECT_EQ(f.reload().history, days(2));
}

TEST(DayHistoryInSave, AVersionSixSaveMovesItsDaysToTheFile) {
    SaveFolder f;
    Json body{{"save_version", 6}, {"day", 41}, {"money", 4000}, {"history", Json::array()}};
    for (const DayRecord& d : days(40)) body["history"].push_back(GameState::day_record_json(d));
    const std::string text = body.dump(1, '\t');
    QDir().mkpath(QFileInfo(f.saves().save_path).absolutePath());
    {
        QFile out(f.saves().save_path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(QByteArray::fromStdString(Json{{"checksum", SaveManager::checksum(text)}, {"body", text}}.dump()));
    }
    ASSERT_TRUE(f.saves().load_game());
    EXPECT_EQ(f.state().history, days(40));
    ASSERT_TRUE(f.saves().save_game());
    QFile in(f.saves().save_path);
    ASSERT_TRUE(in.open(QIODevice::ReadOnly));
    const Json new_body = Json::parse(Json::parse(in.readAll().toStdString())["body"].get<std::string>());
    EXPECT_FALSE(new_body.contains("history")) << "the body no longer carries the days";
    EXPECT_EQ(new_body["history_days"], 40);
    EXPECT_EQ(HistoryPack::read(f.history_bytes()).days, days(40));
    EXPECT_EQ(f.reload().history, days(40));
}

TEST(DayHistoryInSave, DamageOrAFallBackNeverCostsTheSave) {
    SaveFolder f;
    f.state().money = 777;
    f.state().history = days(5);
    ASSERT_TRUE(f.saves().save_game());
    f.state().history.push_back(day(6, 1));
    ASSERT_TRUE(f.saves().save_game());  // the save of five days is the backup now

    // the save is damaged: the backup loads with the five days it counts, and day 6 is dropped
    // from the file before the next day is added
    f.write_history(f.history_bytes());
    {
        QFile s(f.saves().save_path);
        ASSERT_TRUE(s.open(QIODevice::WriteOnly | QIODevice::Truncate));
        s.write("{not json");
    }
    ASSERT_TRUE(f.saves().load_game());
    EXPECT_EQ(f.state().history, days(5));
    f.state().history.push_back(day(6, 2));
    ASSERT_TRUE(f.saves().save_game());
    EXPECT_EQ(HistoryPack::read(f.history_bytes()).days, f.state().history);
    EXPECT_EQ(f.reload().history, f.state().history);

    // a record cut short by a crash: the days before it load, and the next append cuts it off
    const std::vector<DayRecord> six = f.state().history;
    f.write_history(f.history_bytes() + HistoryPack::record(day(7, 3)).substr(0, 5));
    ASSERT_TRUE(f.saves().load_game());
    EXPECT_EQ(f.state().history, six);
    f.state().history.push_back(day(7, 4));
    ASSERT_TRUE(f.saves().save_game());
    EXPECT_FALSE(HistoryPack::read(f.history_bytes()).damaged());
    EXPECT_EQ(f.reload().history, f.state().history);

    // a damaged record is skipped alone, and the file is written whole again at the next save
    std::string bytes = f.history_bytes();
    const size_t third = HistoryPack::HEADER.size() + 2 * HistoryPack::record(day(1, 0)).size();
    bytes[third + 3] = char(bytes[third + 3] ^ 0x55);
    f.write_history(bytes);
    {
        LogCapture log;
        ASSERT_TRUE(f.saves().load_game());
        EXPECT_TRUE(log.contains("damaged records skipped"));
    }
    EXPECT_EQ(f.state().history.size(), 6u);
    EXPECT_EQ(f.state().money, 777) << "the rest of the save stays";
    ASSERT_TRUE(f.saves().save_game());
    EXPECT_FALSE(HistoryPack::read(f.history_bytes()).damaged());
    EXPECT_EQ(f.reload().history, f.state().history);

    // no history file at all: the save loads and plays on without its days
    QFile::remove(f.saves().history_path);
    ASSERT_TRUE(f.saves().load_game());
    EXPECT_TRUE(f.state().history.empty());
    EXPECT_EQ(f.state().money, 777);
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
