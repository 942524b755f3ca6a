// Whole games played by the simulator's bots on the shipped content.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>

#include <algorithm>

#include "core/json_util.h"
#include "services/save_manager.h"
#include "test_support.h"

namespace {

// One finished simulator process. The exit code stays -1 unless the process ended in time, so a
// run that hung or never started cannot pass for a success.
struct SimRun {
    int exit_code = -1;
    std::string errors;
    std::string out;
    std::vector<Json> days;
};

// Runs the simulator as a separate process and collects its output, one JSON record per non-empty
// line of standard output. Without a user_dir the run gets a temporary folder that lives until
// this function returns, so it starts without a save and leaves nothing for the next run. Pass a
// folder to carry a save from one run to another.
SimRun sim(const QStringList& args, const QString& user_dir = QString()) {
    TempDir user;
    QProcess p;
    p.start(QStringLiteral(LUMBAROKA_SIM), QStringList(args) << "--user-dir" << (user_dir.isEmpty() ? user.path() : user_dir));
    SimRun r;
    // Five minutes at most; after that the caller gets the untouched defaults, with no days and no
    // error text.
    if (!p.waitForFinished(300000)) return r;
    r.exit_code = p.exitCode();
    r.errors = p.readAllStandardError().toStdString();
    r.out = p.readAllStandardOutput().toStdString();
    // Parsing does not throw here: a malformed line becomes a discarded value and still counts as
    // a day, so the size of days is the number of lines printed, not of valid records.
    for (const QByteArray& line : QByteArray::fromStdString(r.out).split('\n'))
        if (!line.trimmed().isEmpty()) r.days.push_back(Json::parse(line.toStdString(), nullptr, false));
    return r;
}

// The longest run of days without a level gained.
int longest_stretch(const std::vector<Json>& days) {
    // Counting starts from level 1 on day 0. With levels 1, 1, 2, 2, 2 on days 1 to 5 the gap
    // grows to 2 by day 2, falls to 0 on day 3 when the level rises, and is 2 again on day 5, so
    // the result is 2. The stretch still open on the last day counts too.
    int64_t level = 1, since = 0, longest = 0;
    for (const Json& d : days) {
        if (jsonu::whole(d, "level", 0) > level) {
            level = jsonu::whole(d, "level", 0);
            since = jsonu::whole(d, "day", 0);
        }
        longest = std::max(longest, jsonu::whole(d, "day", 0) - since);
    }
    return int(longest);
}

}  // namespace

TEST(Simulator, PerfectPlayerLevelsUpAndMovesWithinAMonth) {
    const SimRun r = sim({"--bot", "perfect", "--days", "30", "--seed", "1"});
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    ASSERT_EQ(r.days.size(), 30u);
    const Json& last = r.days.back();
    EXPECT_GT(jsonu::whole(last, "level", 0), 1);
    EXPECT_GE(jsonu::whole(last, "tier", 0), 2);
    for (const Json& d : r.days) {
        // The fallback of -1 lies outside what the checks accept, so a record without the field
        // fails instead of passing as zero.
        EXPECT_EQ(jsonu::whole(d, "wrong", -1), 0) << d.dump();
        EXPECT_GE(jsonu::whole(d, "money", -1), 0);
    }
}

TEST(Simulator, EveryBotKeepsTheRulesForAHundredDays) {
    for (const char* bot : {"perfect", "sloppy", "idle"}) {
        const SimRun r = sim({"--bot", bot, "--days", "100", "--seed", "3"});
        EXPECT_EQ(r.exit_code, 0) << bot << ": " << r.errors;
        EXPECT_EQ(r.days.size(), 100u) << bot;
    }
}

TEST(Simulator, DaysZeroMakesASaveAndLoadsItNextTime) {
    TempDir user;
    // The first pass starts in an empty folder, the second finds the save the first one left
    // there. Zero days played must still end with exit code 0 and a save file.
    for (int i = 0; i < 2; ++i) {
        QProcess p;
        p.start(QStringLiteral(LUMBAROKA_SIM), {"--days", "0", "--user-dir", user.path()});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_TRUE(QFile::exists(user.path() + "/save.json"));
    }
    // A bot name the simulator does not know must end in an error code, not in a run with some
    // default bot.
    QProcess bad;
    bad.start(QStringLiteral(LUMBAROKA_SIM), {"--bot", "nobody"});
    ASSERT_TRUE(bad.waitForFinished(60000));
    EXPECT_NE(bad.exitCode(), 0);
}

TEST(Simulator, StreetBotsPlayAMonthKeepingTheStreetsRules) {
    // The perfect street bot walks to the market when stock runs low and serves well: its regulars
    // become friends. Every bot's run holds the street's rules (the simulator fails otherwise).
    const SimRun r = sim({"--screen", "world", "--bot", "perfect", "--days", "30", "--seed", "1"});
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    ASSERT_EQ(r.days.size(), 30u);
    int served = 0, wrong = 0, best_level = 0;
    for (const Json& d : r.days) {
        served += int(jsonu::whole(d, "correct", 0));
        wrong += int(jsonu::whole(d, "wrong", 0));
        // The best level is taken over all days and all regulars, so one friend on one day is
        // enough.
        for (const auto& [id, level] : jsonu::record(d, "friend_levels").items()) best_level = std::max(best_level, int(level));
    }
    // The bound is on the month's total, 300 dishes, so a slow day can be made up by a busy one.
    EXPECT_GT(served, 30 * 10) << "more than ten correct dishes a day";
    EXPECT_EQ(wrong, 0);
    EXPECT_GE(best_level, 1) << "some regular became more than an acquaintance";
    EXPECT_GE(jsonu::whole(r.days.back(), "tier", 0), 2);
    for (const char* bot : {"sloppy", "idle"}) {
        const SimRun other = sim({"--screen", "world", "--bot", bot, "--days", "30", "--seed", "2"});
        EXPECT_EQ(other.exit_code, 0) << bot << ": " << other.errors;
        EXPECT_EQ(other.days.size(), 30u) << bot;
    }
}

// On either screen: the street's regulars and their names come from the seed too.
TEST(Simulator, OneSeedPlaysTheSameGameTwice) {
    for (const char* screen : {"classic", "world"}) {
        // The street plays 10 days and the classic screen 40.
        const int days = screen == std::string("world") ? 10 : 40;
        const QStringList args = {"--screen", screen, "--bot", "sloppy", "--days", QString::number(days)};
        const SimRun a = sim(QStringList(args) << "--seed" << "11");
        const SimRun b = sim(QStringList(args) << "--seed" << "11");
        ASSERT_EQ(a.exit_code, 0) << screen << ": " << a.errors;
        ASSERT_EQ(a.days.size(), size_t(days)) << screen;
        EXPECT_EQ(a.out, b.out) << screen;
        // Without this run the equality above would also hold for a simulator that ignored its
        // seed.
        const SimRun c = sim(QStringList(args) << "--seed" << "12");
        EXPECT_NE(a.out, c.out) << screen << ": the seed changes nothing";
    }
}

// Far into the game the level keeps rising: every quest drawn can be done. The full check is
// bench/soak.sh (ten seeds, a thousand days); this is its short form.
TEST(Simulator, PerfectPlayerKeepsLevellingForMonths) {
    for (const char* seed : {"5", "6"}) {
        const SimRun r = sim({"--bot", "perfect", "--days", "120", "--seed", seed});
        ASSERT_EQ(r.exit_code, 0) << r.errors;
        ASSERT_EQ(r.days.size(), 120u);
        // Measured in days: no more than 15 may pass after a level is gained, or after the start,
        // before the next one.
        EXPECT_LE(longest_stretch(r.days), 15) << "seed " << seed;
        EXPECT_GT(jsonu::whole(r.days.back(), "level", 0), 30) << "seed " << seed;
    }
}

TEST(Simulator, AFailingSaveFailsTheRun) {
    TempDir dir;
    // A regular file stands where a parent folder is needed, so the user folder below it cannot be
    // created. Unlike a read-only folder, this also stops a run with administrator rights.
    dir.write("plain-file", "x");
    const SimRun r = sim({"--days", "2"}, dir.path() + "/plain-file/user");
    EXPECT_NE(r.exit_code, 0);
    EXPECT_NE(r.errors.find("a save failed"), std::string::npos) << r.errors;
}

TEST(Simulator, ASaveWithAWronglyTypedGenderPlays) {
    TempDir user;
    // A run of no days is the quickest way to get a real save to edit.
    ASSERT_EQ(sim({"--days", "0"}, user.path()).exit_code, 0);
    // Rewrite the save's body with a number for the gender, checksummed again.
    QFile f(user.path() + "/save.json");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    Json wrapper = Json::parse(f.readAll().toStdString());
    f.close();
    // The body is stored as a string inside the wrapper, so it needs a second parse of its own.
    Json body = Json::parse(wrapper["body"].get<std::string>());
    body["player"]["gender"] = 7;
    const std::string text = body.dump(1, '\t');
    wrapper["body"] = text;
    // The checksum covers the exact text of the body, so it is taken from the same string that is
    // stored. With the old checksum the save would count as damaged and the wrongly typed field
    // would never be reached.
    wrapper["checksum"] = SaveManager::checksum(text);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray::fromStdString(wrapper.dump()));
    f.close();
    const SimRun r = sim({"--days", "2"}, user.path());
    EXPECT_EQ(r.exit_code, 0) << r.errors;
    EXPECT_EQ(r.days.size(), 2u);
}

TEST(Simulator, PlaysACatalogFolderOfItsOwn) {
    TempDir own;
    // The whole catalog is copied so that the config file, overwritten next, is the only
    // difference from the packaged data.
    for (const QString& name : QDir(source_dir() + "/data").entryList({"*.json"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(source_dir() + "/data/" + name, own.path() + "/" + name));
    // One difference the run shows: a day a third as long.
    own.write("config.json", "{\"day_length\": 60}");
    const SimRun r = sim({"--days", "1", "--data", own.path()});
    ASSERT_EQ(r.exit_code, 0) << r.errors;
    const SimRun packaged = sim({"--days", "1"});
    ASSERT_EQ(r.days.size(), 1u);
    EXPECT_LT(jsonu::whole(r.days[0], "served", 0), jsonu::whole(packaged.days[0], "served", 0)) << "a third of a day";
    // A folder that is not a catalog falls back to the built-in one and says so.
    const SimRun fallback = sim({"--days", "1", "--data", own.path() + "/nothing-here"});
    EXPECT_EQ(fallback.exit_code, 0);
    EXPECT_NE(fallback.errors.find("cannot use the catalog"), std::string::npos) << fallback.errors;
    // Neither run is given a seed, so this also relies on the simulator using the same seed
    // whenever none is named.
    EXPECT_EQ(fallback.out, packaged.out);
}
