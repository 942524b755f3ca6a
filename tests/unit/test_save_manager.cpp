// SaveManager: the checksummed file, the backup, migrations, the automatic save, and what a
// crash in the middle of a save leaves behind.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <atomic>
#include <csignal>
#include <new>
#include <sys/mman.h>
#include <functional>
#include <random>
#include <sys/wait.h>
#include <unistd.h>

#include "services/services.h"
#include "test_support.h"

namespace {

std::string read_file(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return f.readAll().toStdString();
}

void write_file(const QString& path, const std::string& text) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text.data(), qint64(text.size()));
}

// A fresh set of services over a small catalog, saving into a temporary folder.
struct SaveFixture : ::testing::Test {
    TempDir dir;
    std::unique_ptr<Services> svc;

    void SetUp() override {
        dir.write_json("data/config.json", {{"starter_stock", 8}});
        dir.write_json("data/toppings.json", Json::parse(R"([
            {"id": "telur", "tier": 1}, {"id": "sosis", "tier": 1}, {"id": "ceker", "tier": 2}, {"id": "keju", "tier": 3}
        ])"));
        svc = std::make_unique<Services>(dir.path() + "/");
        svc->saves.set_paths(dir.path() + "/user/save");
    }
    SaveManager& saves() { return svc->saves; }
    GameState& state() { return svc->state; }

    std::string wrapped(const Json& body) {
        const std::string text = body.dump(1, '\t');
        return Json{{"checksum", SaveManager::checksum(text)}, {"body", text}}.dump();
    }
};

}  // namespace

TEST(SaveFormat, SaltIsTheSettingOfTwentySevenCharacters) {
    EXPECT_EQ(std::string(SaveManager::SALT).size(), 27u);
}

TEST_F(SaveFixture, WrapperHoldsTabIndentedBodyAndItsChecksum) {
    state().money = 77700;
    ASSERT_TRUE(saves().save_game());
    const Json wrapper = Json::parse(read_file(saves().save_path));
    ASSERT_TRUE(wrapper["body"].is_string());
    const std::string body = wrapper["body"];
    EXPECT_NE(body.find("\n\t\"money\": 77700"), std::string::npos) << body;
    EXPECT_EQ(Json::parse(body)["save_version"], SaveManager::SAVE_VERSION);
    EXPECT_EQ(wrapper["checksum"], SaveManager::checksum(body));
    EXPECT_EQ(std::string(wrapper["checksum"]).size(), 64u);
    EXPECT_EQ(read_file(saves().save_path).find('\n'), std::string::npos) << "the wrapper has no indentation";
}

TEST_F(SaveFixture, SaveAndLoadRoundTrip) {
    state().day = 9;
    state().inventory = {{"telur", 3}};
    state().quests["items"] = Json::array({{{"id", "q_easy"}, {"progress", 4}}});
    ASSERT_TRUE(saves().save_game());
    const Json before = state().to_dict();
    state().reset_new_game();
    ASSERT_TRUE(saves().load_game());
    EXPECT_EQ(state().to_dict(), before);
}

TEST_F(SaveFixture, SecondSaveKeepsFirstAsBackup) {
    state().day = 2;
    ASSERT_TRUE(saves().save_game());
    state().day = 3;
    ASSERT_TRUE(saves().save_game());
    EXPECT_EQ(Json::parse(std::string(Json::parse(read_file(saves().bak_path))["body"]))["day"], 2);
    EXPECT_EQ(Json::parse(std::string(Json::parse(read_file(saves().save_path))["body"]))["day"], 3);
    EXPECT_FALSE(QFile::exists(saves().tmp_path));
}

TEST_F(SaveFixture, DamagedSaveFallsBackToBackup) {
    state().day = 2;
    ASSERT_TRUE(saves().save_game());
    state().day = 3;
    ASSERT_TRUE(saves().save_game());
    // Change one character of the body inside the file.
    std::string text = read_file(saves().save_path);
    const size_t at = text.find("\\\"day\\\": 3");
    ASSERT_NE(at, std::string::npos);
    text[at + 10] = '4';
    write_file(saves().save_path, text);

    LogCapture log;
    state().reset_new_game();
    ASSERT_TRUE(saves().load_game());
    EXPECT_EQ(state().day, 2);
    EXPECT_TRUE(log.contains("Save " + saves().save_path.toStdString() + " failed checksum"));
}

TEST_F(SaveFixture, UnreadableFilesAndNothingLeft) {
    const std::string cases[] = {
        "", "not json", "[1,2]", R"({"body": "{}"})", R"({"checksum": "abc"})", R"({"body": 5, "checksum": "x"})",
    };
    for (const std::string& text : cases) {
        write_file(saves().save_path, text);
        QFile::remove(saves().bak_path);
        LogCapture log;
        state().day = 42;
        EXPECT_FALSE(saves().load_game()) << text;
        EXPECT_EQ(state().day, 42) << "a failed load leaves the state unchanged";
        EXPECT_TRUE(log.contains("Save " + saves().save_path.toStdString() + " is unreadable")) << text;
    }
    // A body that is valid and checksummed but not a record gives nothing, without a message.
    write_file(saves().save_path, Json{{"checksum", SaveManager::checksum("[1]")}, {"body", "[1]"}}.dump());
    LogCapture log;
    EXPECT_FALSE(saves().load_game());
    EXPECT_TRUE(log.lines().empty());
    // No files at all: false, silently.
    saves().delete_save();
    EXPECT_FALSE(saves().has_save());
    EXPECT_FALSE(saves().load_game());
}

TEST_F(SaveFixture, MigrationFromVersionOne) {
    write_file(saves().save_path, wrapped({{"tier", 2}, {"day", 5}}));
    ASSERT_TRUE(saves().load_game());
    EXPECT_EQ(state().inventory, (std::map<std::string, int>{{"telur", 8}, {"sosis", 8}, {"ceker", 8}}));
    EXPECT_TRUE(state().staff.empty() && state().branches.empty() && state().items.empty());
    EXPECT_TRUE(state().npcs.empty());
    EXPECT_FALSE(state().promo_today);
    EXPECT_EQ(state().rank_seen, 0);
    EXPECT_EQ(state().day, 5);

    write_file(saves().save_path, wrapped({{"save_version", 1}, {"inventory", {{"keju", 2}}}}));
    ASSERT_TRUE(saves().load_game());
    EXPECT_EQ(state().inventory, (std::map<std::string, int>{{"keju", 2}})) << "a stocked inventory is kept";

    // Later versions skip the first step even with an empty inventory.
    write_file(saves().save_path, wrapped({{"save_version", 2}, {"inventory", Json::object()}}));
    ASSERT_TRUE(saves().load_game());
    EXPECT_TRUE(state().inventory.empty());
    EXPECT_EQ(saves().migrate({{"save_version", 99}})["save_version"], SaveManager::SAVE_VERSION);
    EXPECT_EQ(saves().migrate({{"save_version", 3}, {"items", 5}})["items"], 5) << "present keys stay as they are";
}

TEST_F(SaveFixture, AutosaveOnlyOutsideService) {
    state().in_service = true;
    saves().on_app_paused();
    saves().on_close_requested();
    EXPECT_FALSE(saves().has_save());
    state().in_service = false;
    saves().autosave_enabled = false;
    saves().on_app_paused();
    EXPECT_FALSE(saves().has_save());
    saves().autosave_enabled = true;
    saves().on_close_requested();
    EXPECT_TRUE(saves().has_save());
}

TEST_F(SaveFixture, FailedSaveSaysSoAndKeepsTheLastGoodOne) {
    state().day = 4;
    ASSERT_TRUE(saves().save_game());
    const QString good = saves().save_path;
    // The temporary file cannot be created: its folder is a file.
    saves().tmp_path = dir.path() + "/config-is-a-file/save.tmp";
    dir.write("config-is-a-file", "x");
    LogCapture log;
    state().day = 5;
    EXPECT_FALSE(saves().save_game());
    EXPECT_TRUE(log.contains("Save failed: cannot open " + saves().tmp_path.toStdString()));
    saves().set_paths(dir.path() + "/user/save");
    state().reset_new_game();
    ASSERT_TRUE(saves().load_game());
    EXPECT_EQ(state().day, 4);
}

// A save body nested far deeper than any game, or bigger than any game, is refused before any of
// it is kept: written back tab-indented it would grow without bound, and the writer recurses.
TEST_F(SaveFixture, DeepOrHugeBodiesAreRefusedAsDamaged) {
    auto nested = [](int depth) {
        return std::string(size_t(depth), '[') + std::string(size_t(depth), ']');
    };
    auto body_with = [](const std::string& key, const std::string& value) {
        return "{\"day\": 9, \"" + key + "\": " + value + "}";
    };
    const std::string refused[] = {
        body_with("player", "{\"name\": " + nested(20000) + "}"),
        body_with("settings", nested(100000)),
        body_with("quests", "{\"items\": [{\"params\": " + nested(SaveManager::MAX_NESTING) + "}]}"),
        body_with("player", "{\"name\": \"" + std::string(size_t(SaveManager::MAX_FILE_BYTES), 'x') + "\"}"),
    };
    for (const std::string& body : refused) {
        write_file(saves().save_path, Json{{"checksum", SaveManager::checksum(body)}, {"body", body}}.dump());
        state().day = 1;
        EXPECT_FALSE(saves().load_game()) << body.substr(0, 60);
        EXPECT_EQ(state().day, 1);
        EXPECT_EQ(saves().save_status(), SaveManager::FileStatus::Damaged) << body.substr(0, 60);
    }
    // A raw file nested deeply outside the body is refused the same way.
    write_file(saves().save_path, nested(100000));
    EXPECT_FALSE(saves().load_game());
    EXPECT_EQ(saves().save_status(), SaveManager::FileStatus::Damaged);
    // A few levels of nesting in a kept record are fine, and survive a save.
    const std::string ok = body_with("settings", "{\"a\": {\"b\": {\"c\": [1, [2]]}}}");
    write_file(saves().save_path, Json{{"checksum", SaveManager::checksum(ok)}, {"body", ok}}.dump());
    ASSERT_TRUE(saves().load_game());
    EXPECT_EQ(state().settings["a"]["b"]["c"][1][0], 2);
    EXPECT_TRUE(saves().save_game());
}

TEST_F(SaveFixture, VersionsOutsideTheKnownRangeAreRefused) {
    const Json cases[] = {int64_t(-2147483648LL), 0, SaveManager::SAVE_VERSION + 1, 1e300, "6", Json::array()};
    for (const Json& v : cases) {
        write_file(saves().save_path, wrapped({{"save_version", v}, {"day", 9}}));
        state().day = 1;
        EXPECT_FALSE(saves().load_game()) << v.dump();
        EXPECT_EQ(state().day, 1) << v.dump();
    }
    for (int v : {1, 6, SaveManager::SAVE_VERSION}) {
        write_file(saves().save_path, wrapped({{"save_version", v}, {"day", 9}}));
        ASSERT_TRUE(saves().load_game()) << v;
        EXPECT_EQ(state().day, 9);
    }
}

// After a fall-back to the backup, the next save must not rotate the damaged save over the only
// good copy: the damaged one goes aside, the backup stays.
TEST_F(SaveFixture, SaveAfterFallBackKeepsTheGoodBackup) {
    state().day = 2;
    ASSERT_TRUE(saves().save_game());
    state().day = 3;
    ASSERT_TRUE(saves().save_game());
    write_file(saves().save_path, "garbage");
    ASSERT_TRUE(saves().load_game());
    ASSERT_EQ(state().day, 2);
    state().day = 4;
    ASSERT_TRUE(saves().save_game());
    auto day_of = [](const QString& path) {
        return Json::parse(std::string(Json::parse(read_file(path))["body"]))["day"].get<int>();
    };
    EXPECT_EQ(day_of(saves().bak_path), 2) << "the good backup was replaced";
    EXPECT_EQ(day_of(saves().save_path), 4);
    ASSERT_EQ(saves().set_aside.size(), 1);
    EXPECT_EQ(read_file(saves().set_aside.front()), "garbage");
    // From here on the save is good again and rotates as usual.
    state().day = 5;
    ASSERT_TRUE(saves().save_game());
    EXPECT_EQ(day_of(saves().bak_path), 4);
}

TEST_F(SaveFixture, NewGameMovesUnusableFilesAsideInsteadOfDeletingThem) {
    state().day = 2;
    ASSERT_TRUE(saves().save_game());
    ASSERT_TRUE(saves().save_game());
    std::string main_text = read_file(saves().save_path);
    main_text[main_text.find("\\\"day\\\": 2") + 10] = '7';  // fails its checksum
    write_file(saves().save_path, main_text);
    write_file(saves().bak_path, "{\"body\": \"{}\"");
    ASSERT_FALSE(saves().load_game());
    EXPECT_TRUE(saves().found_unusable());
    saves().delete_save();
    EXPECT_FALSE(QFile::exists(saves().save_path));
    EXPECT_FALSE(QFile::exists(saves().bak_path));
    ASSERT_EQ(saves().set_aside.size(), 2);
    EXPECT_EQ(read_file(saves().set_aside[0]), main_text);
    EXPECT_EQ(read_file(saves().set_aside[1]), "{\"body\": \"{}\"");
    for (const QString& p : saves().set_aside) {
        EXPECT_TRUE(QFileInfo(p).fileName().startsWith("save.damaged-")) << p.toStdString();
        EXPECT_TRUE(p.endsWith(".json"));
    }

    // A save that could not be read at all (here a folder in its place) is never removed.
    saves().set_aside.clear();
    QDir().mkpath(saves().save_path);
    write_file(saves().save_path + "/inside", "keep me");
    ASSERT_FALSE(saves().load_game());
    EXPECT_EQ(saves().save_status(), SaveManager::FileStatus::Unreadable);
    EXPECT_TRUE(saves().found_unusable());
    saves().delete_save();
    ASSERT_EQ(saves().set_aside.size(), 1);
    EXPECT_EQ(read_file(saves().set_aside[0] + "/inside"), "keep me");
    ASSERT_TRUE(saves().save_game());
    EXPECT_EQ(read_file(saves().set_aside[0] + "/inside"), "keep me");

    // A usable save is simply removed, as a new game asks.
    saves().set_aside.clear();
    ASSERT_TRUE(saves().load_game());
    saves().delete_save();
    EXPECT_TRUE(saves().set_aside.isEmpty());
    EXPECT_FALSE(saves().has_save());
}

TEST_F(SaveFixture, OnlyAFewDamagedCopiesAreKept) {
    for (int i = 0; i < 5; ++i) write_file(dir.path() + QString("/user/save.damaged-2000-01-0%1-000000.json").arg(i + 1), "old");
    write_file(saves().save_path, "broken");
    ASSERT_FALSE(saves().load_game());
    saves().delete_save();
    const QStringList left = QDir(dir.path() + "/user").entryList({"save.damaged-*.json"}, QDir::Files, QDir::Name);
    ASSERT_EQ(left.size(), SaveManager::KEEP_DAMAGED) << left.join(' ').toStdString();
    EXPECT_EQ(left.back(), QFileInfo(saves().set_aside.front()).fileName()) << "the newest copy is kept";
    EXPECT_EQ(left.front(), "save.damaged-2000-01-04-000000.json") << "the oldest go first";
}

// Every way a save can fail says which way, and keeps the last good save where it was.
TEST_F(SaveFixture, FailedSavesSayWhy) {
    using E = SaveManager::SaveError;
    state().day = 4;
    ASSERT_TRUE(saves().save_game());
    const std::string good = read_file(saves().save_path);
    dir.write("plain-file", "x");
    struct Case {
        const char* name;
        std::function<void()> arrange;
        E expected;
    };
    const Case cases[] = {
        {"folder under a regular file", [&] { saves().set_paths(dir.path() + "/plain-file/sub/save"); }, E::NoFolder},
        {"save.tmp is a folder", [&] { QDir().mkpath(saves().tmp_path + "/x"); }, E::Blocked},
        {"a full disk", [&] { saves().tmp_path = "/dev/full"; }, E::DiskFull},
    };
    for (const Case& c : cases) {
        saves().set_paths(dir.path() + "/user/save");
        QDir(saves().tmp_path).removeRecursively();
        QDir(saves().bak_path).removeRecursively();
        write_file(saves().save_path, good);
        c.arrange();
        std::vector<E> told;
        const int h = saves().save_failed.subscribe([&](E e) { told.push_back(e); });
        LogCapture log;
        state().day = 5;
        EXPECT_FALSE(saves().save_game()) << c.name;
        EXPECT_EQ(saves().last_error, c.expected) << c.name;
        EXPECT_EQ(told, std::vector<E>{c.expected}) << c.name;
        EXPECT_TRUE(log.contains("Save failed")) << c.name;
        saves().save_failed.unsubscribe(h);
        EXPECT_EQ(read_file(dir.path() + "/user/save.json"), good) << c.name << ": the last good save moved";
    }
    saves().set_paths(dir.path() + "/user/save");
    QDir(saves().tmp_path).removeRecursively();
    QDir(saves().bak_path).removeRecursively();
    EXPECT_TRUE(saves().save_game());
    EXPECT_EQ(saves().last_error, E::None);
}

TEST_F(SaveFixture, DeleteRemovesAllThree) {
    ASSERT_TRUE(saves().save_game());
    ASSERT_TRUE(saves().save_game());
    write_file(saves().tmp_path, "left over");
    saves().delete_save();
    EXPECT_FALSE(QFile::exists(saves().save_path));
    EXPECT_FALSE(QFile::exists(saves().bak_path));
    EXPECT_FALSE(QFile::exists(saves().tmp_path));
}

// A child process saves in a loop and is killed at random moments. It tells the parent, through
// shared memory, which save it began and which it finished, so the parent knows the two states
// the files may hold: what loads must be exactly one of them, whole. The body is large enough
// (thousands of stock entries, synced to the disk) that many kills land inside a write.
TEST_F(SaveFixture, KilledMidSaveLeavesExactlyTheLastFinishedOrTheOneBeingWritten) {
    auto stamp = [](GameState& s, int i) {
        s.day = i;
        s.money = int64_t(i) * 1000;
        s.inventory.clear();
        for (int k = 0; k < 3000; ++k) s.inventory["topping_" + std::to_string(k)] = i + k;
    };
    auto state_of = [&](int i) {
        GameState s;
        stamp(s, i);
        Json d = s.to_dict();
        return d;
    };
    struct Progress {
        std::atomic<int> started;
        std::atomic<int> finished;
    };
    static_assert(std::atomic<int>::is_always_lock_free);
    void* mem = mmap(nullptr, sizeof(Progress), PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    ASSERT_NE(mem, MAP_FAILED);
    Progress* shared = new (mem) Progress{{1}, {1}};

    stamp(state(), 1);
    QElapsedTimer one_save;
    one_save.start();
    ASSERT_TRUE(saves().save_game());
    // The kill comes at a random moment within about two saves after the child began its first
    // one, so it lands inside a write as often on a slow machine (a sanitizer build, a loaded
    // core) as on a fast one.
    const int save_us = int(std::clamp<qint64>(one_save.nsecsElapsed() / 1000, 500, 200000));
    std::mt19937 rng(1234);
    std::uniform_int_distribution<int> wait_us(0, 2 * save_us);
    int inside = 0;  // kills that landed while a save was being written
    for (int round = 0; round < 200; ++round) {
        const int from = shared->finished.load();
        const pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            for (int i = from + 1;; ++i) {
                stamp(state(), i);
                shared->started.store(i);
                if (saves().save_game()) shared->finished.store(i);
            }
        }
        for (int i = 0; i < 100000 && shared->started.load() == from; ++i) usleep(50);
        usleep(useconds_t(wait_us(rng)));
        kill(pid, SIGKILL);
        int status = 0;
        waitpid(pid, &status, 0);
        const int started = shared->started.load(), finished = shared->finished.load();
        inside += started != finished;

        GameState& s = state();
        s.reset_new_game();
        ASSERT_TRUE(saves().load_game()) << "round " << round << ": nothing loaded";
        const int got = s.day;
        ASSERT_TRUE(got == finished || got == started)
            << "round " << round << ": day " << got << ", but the last finished save was " << finished
            << " and the one being written " << started;
        ASSERT_EQ(s.to_dict(), state_of(got)) << "round " << round << ": a mixed or partial state";
        // The next child goes on from what is on disk.
        shared->started.store(got);
        shared->finished.store(got);
    }
    munmap(mem, sizeof(Progress));
    RecordProperty("kills_inside_a_save", inside);
    EXPECT_GT(inside, 20) << "too few kills landed inside a save for the test to mean anything";
}
