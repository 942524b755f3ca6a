// Whole games played by the simulator's bots on the shipped content.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>

#include <algorithm>

#include "core/json_util.h"
#include "test_support.h"

namespace {

struct SimRun {
    int exit_code = -1;
    std::string errors;
    std::vector<Json> days;
};

SimRun sim(const QStringList& args) {
    TempDir user;
    QProcess p;
    p.start(QStringLiteral(LUMBAROKA_SIM), QStringList(args) << "--user-dir" << user.path());
    SimRun r;
    if (!p.waitForFinished(300000)) return r;
    r.exit_code = p.exitCode();
    r.errors = p.readAllStandardError().toStdString();
    for (const QByteArray& line : p.readAllStandardOutput().split('\n'))
        if (!line.trimmed().isEmpty()) r.days.push_back(Json::parse(line.toStdString(), nullptr, false));
    return r;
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
    for (int i = 0; i < 2; ++i) {
        QProcess p;
        p.start(QStringLiteral(LUMBAROKA_SIM), {"--days", "0", "--user-dir", user.path()});
        ASSERT_TRUE(p.waitForFinished(60000));
        EXPECT_EQ(p.exitCode(), 0);
        EXPECT_TRUE(QFile::exists(user.path() + "/save.json"));
    }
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
        for (const auto& [id, level] : jsonu::record(d, "friend_levels").items()) best_level = std::max(best_level, int(level));
    }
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
