// QuestList: the quest panel's head, bar and cards, read from the quests as they stand.
#include <gtest/gtest.h>

#include <memory>

#include "game/quest_list.h"
#include "services/i18n.h"
#include "services/services.h"
#include "test_support.h"

namespace {

// A small catalog: three templates with texts, and two add-ons with names and descriptions.
struct PanelFixture : ::testing::Test {
    TempDir dir;
    std::unique_ptr<Services> svc;
    // Declared after the services so that it is destroyed before them: the panel takes its
    // listeners off their events when it goes, and those events must still exist then.
    std::unique_ptr<QuestList> panel;

    void SetUp() override {
        i18n::set_language("id");
        for (const char* f : {"config", "toppings", "customers", "tiers", "upgrades", "staff", "branches", "items"})
            dir.write(QString("data/%1.json").arg(f), "[]");
        // The loop above has already written this file as a list. The second write replaces it
        // with a record.
        dir.write("data/config.json", "{}");
        dir.write("data/menu.json", "{}");
        dir.write("data/npcs.json", "{}");
        // The money quest fills {rp} where the others fill {n}, so its target is shown as an
        // amount.
        dir.write_json("data/quest_templates.json", Json::parse(R"([
            {"id": "layani", "type": "serve_customers", "text": "Layani {n} pelanggan"},
            {"id": "untung", "type": "earn_money", "text": "Dapat {rp} sehari"},
            {"id": "pedas", "type": "serve_spice", "text": "Sajikan {n} seblak pedas"}])"));
        // One name is plain text and the other has a text per language. "rapi" has no description,
        // which covers the empty part of the add-on line.
        dir.write_json("data/add_ons.json", Json::parse(R"([
            {"id": "kilat", "rule": "deadline", "days": 2, "name": "Kilat", "desc": "Selesaikan dalam 2 hari"},
            {"id": "rapi", "rule": "no_wrong", "name": {"id": "Rapi", "en": "Tidy"}}])"));
        svc = std::make_unique<Services>(dir.path() + "/");
        // Saves go to the temporary directory as well, so a run leaves nothing behind in the real
        // save folder.
        svc->saves.set_paths(dir.path() + "/user/save");
        svc->saves.sync_to_disk = false;
        panel = std::make_unique<QuestList>(*svc);
    }
    // Runs even when an ASSERT has ended a test early, so the English test cannot leave its
    // language to the next one.
    void TearDown() override { i18n::set_language("id"); }

    // Builds a complete running quest without an add-on, and tests change single fields
    // afterwards. The id joins template and difficulty, so two easy "layani" quests share one id
    // and still need a card each.
    static Json quest(const std::string& tpl, const std::string& type, const std::string& diff, int points,
                      int64_t target, int64_t progress = 0) {
        return {{"id", tpl + "_" + diff}, {"template", tpl},   {"type", type},      {"difficulty", diff},
                {"points", points},       {"target", target},  {"progress", progress}, {"done", false},
                {"params", Json::object()}, {"addon", ""},     {"addon_failed", false}, {"addon_success", false},
                {"addon_deadline", 0},    {"earned_points", 0}};
    }
    // Takes the level from the state at the time of the call, so a test must set state.level
    // first. Writing the state announces nothing, which is why the panel is refreshed by hand.
    void set_items(Json items) {
        svc->state.quests = {{"level", svc->state.level}, {"seed", 0}, {"items", std::move(items)}};
        panel->refresh();
    }
    // A key that a row does not have reads as an empty text, so a misspelt key looks like an empty
    // field. The index has no such fallback and must be in range.
    std::string row_text(size_t i, const char* key) const {
        return panel->rows().at(int(i)).toMap().value(key).toString().toStdString();
    }
};

TEST_F(PanelFixture, HeadShowsLevelQpAndOneCardPerQuest) {
    // four quests of 10 + 10 + 25 + 10 = 55 points: 60 % of them is 33
    svc->state.level = 3;
    svc->state.qp = 10;
    set_items(Json::array({quest("layani", "serve_customers", "easy", 10, 3),
                           quest("layani", "serve_customers", "easy", 10, 4),
                           quest("pedas", "serve_spice", "normal", 25, 5),
                           quest("untung", "earn_money", "easy", 10, 50000)}));
    EXPECT_EQ(panel->heading().toStdString(), "Quest Level 3");
    EXPECT_EQ(panel->qp_text().toStdString(), "QP 10 / 33 untuk naik level");
    EXPECT_EQ(panel->qp_max(), 33);
    EXPECT_EQ(panel->qp_value(), 10);
    EXPECT_EQ(panel->rows().size(), 4);
    // Cards keep the order of the quests, so row 2 is the "pedas" quest. Its difficulty "normal"
    // gives both the label and the edge colour.
    EXPECT_EQ(row_text(2, "text"), "[Sedang] Sajikan 5 seblak pedas");
    EXPECT_EQ(row_text(2, "edge"), "#f9a825");
}

TEST_F(PanelFixture, QpBeyondTheRequirementFillTheBarAndNoMore) {
    set_items(Json::array({quest("layani", "serve_customers", "hard", 50, 8)}));  // 30 required
    struct Case { int qp; int bar; };
    // The bar is held between 0 and the requirement: 95 shows as 30 and -5 as 0.
    for (const Case c : {Case{0, 0}, Case{29, 29}, Case{30, 30}, Case{95, 30}, Case{-5, 0}}) {
        svc->state.qp = c.qp;
        panel->refresh();
        EXPECT_EQ(panel->qp_max(), 30);
        EXPECT_EQ(panel->qp_value(), c.bar) << "qp " << c.qp;
    }
}

TEST_F(PanelFixture, StatusAndAddonSuffixFollowTheQuest) {
    Json done_met = quest("layani", "serve_customers", "normal", 25, 3, 3);
    // A finished quest shows earned_points and a running one shows points. The doubled 50 is
    // therefore stored here and not worked out by the panel.
    done_met.update({{"done", true}, {"addon", "kilat"}, {"addon_success", true}, {"earned_points", 50}});
    Json done_missed = done_met;
    // addon_failed stays false, yet the card must say "gagal": once the quest is done, an add-on
    // without success counts as missed.
    done_missed.update({{"addon_success", false}, {"earned_points", 25}});
    Json late = quest("pedas", "serve_spice", "easy", 10, 5, 2);
    // The add-on is lost while the quest still runs, so the card says "gagal" at once but goes on
    // showing progress and the ordinary 10 points.
    late.update({{"addon", "kilat"}, {"addon_failed", true}});
    Json running = quest("pedas", "serve_spice", "hard", 50, 5, 1);
    // Neither flag is set and the quest is not done, so the add-on line has no result yet.
    running["addon"] = "rapi";
    Json money = quest("untung", "earn_money", "easy", 10, 150000, 40000);
    set_items(Json::array({done_met, done_missed, late, running, money}));

    struct Case { size_t row; const char* status; const char* addon; const char* background; };
    // The background follows done alone: rows 0 and 1 share a colour although only one of them met
    // its add-on.
    const Case cases[] = {
        {0, "SELESAI  +50 QP", "Tantangan Tambahan: Kilat - Selesaikan dalam 2 hari  (BERHASIL: QP x2!)", "#1b5e20"},
        {1, "SELESAI  +25 QP", "Tantangan Tambahan: Kilat - Selesaikan dalam 2 hari  (gagal)", "#1b5e20"},
        {2, "2 / 5   +10 QP", "Tantangan Tambahan: Kilat - Selesaikan dalam 2 hari  (gagal)", "#4e342e"},
        // an add-on without a description leaves that part empty
        {3, "1 / 5   +50 QP", "Tantangan Tambahan: Rapi - ", "#4e342e"},
        {4, "terbaik Rp 40.000 / Rp 150.000   +10 QP", "", "#4e342e"},
    };
    // ASSERT, because the loop reads rows by index and must not run on a short list.
    ASSERT_EQ(panel->rows().size(), 5);
    for (const Case& c : cases) {
        EXPECT_EQ(row_text(c.row, "status"), c.status) << "row " << c.row;
        EXPECT_EQ(row_text(c.row, "addon_text"), c.addon) << "row " << c.row;
        EXPECT_EQ(row_text(c.row, "background"), c.background) << "row " << c.row;
    }
}

TEST_F(PanelFixture, RefreshesOnQuestAndLevelEvents) {
    set_items(Json::array({quest("layani", "serve_customers", "easy", 10, 3)}));
    int changes = 0;
    // Connected after set_items so that its refresh is not counted. The counter is a local held by
    // reference, so nothing may make the panel emit once the test body has ended.
    QObject::connect(panel.get(), &QuestList::changed, [&] { ++changes; });

    // the live record changes, then its event arrives: the panel shows the new progress
    Json& q = svc->state.quests["items"][0];
    q["progress"] = 2;
    svc->events.quest_progress.announce(q);
    EXPECT_EQ(row_text(0, "status"), "2 / 3   +10 QP");
    q.update({{"done", true}, {"earned_points", 10}});
    // Written before the announcement, because the panel reads the stored state when the event
    // arrives.
    svc->state.qp = 10;
    svc->events.quest_completed.announce(q);
    EXPECT_EQ(row_text(0, "status"), "SELESAI  +10 QP");
    EXPECT_EQ(panel->qp_value(), 6);  // 10 QP, 6 required
    svc->state.level = 2;
    svc->events.level_up.announce(2);
    EXPECT_EQ(panel->heading().toStdString(), "Quest Level 2");
    // One change for each of the three announcements. The direct writes in between give none.
    EXPECT_EQ(changes, 3);
}

TEST_F(PanelFixture, PanelUnsubscribesWhenItGoes) {
    auto& ev = svc->events;
    // Others may listen to the same events, so the test compares with the counts before and
    // expects one less, not zero.
    const size_t progress = ev.quest_progress.listener_count(), completed = ev.quest_completed.listener_count(),
                 level = ev.level_up.listener_count();
    panel.reset();
    EXPECT_EQ(ev.quest_progress.listener_count(), progress - 1);
    EXPECT_EQ(ev.quest_completed.listener_count(), completed - 1);
    EXPECT_EQ(ev.level_up.listener_count(), level - 1);
    Json q = quest("layani", "serve_customers", "easy", 10, 3);
    ev.quest_progress.announce(q);  // nobody left to call: must not reach the freed panel
    ev.level_up.announce(2);
}

TEST_F(PanelFixture, OddQuestRecordsGiveDefaultsAndNeverThrow) {
    // The text and the number are dropped, so row 0 is the empty record and rows 1 and 2 are the
    // two after it. The last one holds a number far beyond 64 bits, which must not break the
    // conversion.
    Json odd = Json::array({
        "not a quest", 7, Json::object(),
        {{"difficulty", 5}, {"points", "many"}, {"done", "yes"}, {"addon", "nowhere"}, {"template", Json::array()}},
        {{"difficulty", "legendary"}, {"id", "x"}, {"done", true}, {"earned_points", 1.9e300}},
    });
    svc->state.qp = 5;
    EXPECT_NO_THROW(set_items(odd));
    ASSERT_EQ(panel->rows().size(), 3);  // only records become cards
    EXPECT_EQ(row_text(0, "edge"), "#9e9e9e");
    EXPECT_EQ(row_text(1, "addon_text"), "Tantangan Tambahan:  - ");  // an add-on not in the catalog
    // An unknown difficulty is shown as its own label, and without a template the id stands in for
    // the text. The edge falls back to the same grey as a missing difficulty.
    EXPECT_EQ(row_text(2, "text"), "[legendary] x");
    EXPECT_EQ(row_text(2, "edge"), "#9e9e9e");
    EXPECT_GE(panel->qp_max(), 1);

    // no quests at all: a head, an empty list, a bar that cannot divide by zero
    svc->state.quests = "broken";
    EXPECT_NO_THROW(panel->refresh());
    EXPECT_TRUE(panel->rows().isEmpty());
    // With no quests 60 % of the points would be 0, so the requirement is held at 1 or more.
    EXPECT_EQ(panel->qp_max(), 1);
}

TEST_F(PanelFixture, EnglishTableTranslatesEveryFixedText) {
    Json q = quest("layani", "serve_customers", "hard", 50, 3, 3);
    q.update({{"done", true}, {"addon", "rapi"}, {"addon_success", true}, {"earned_points", 100}});
    set_items(Json::array({q, quest("pedas", "serve_spice", "easy", 10, 5, 1)}));
    // This switches the table of fixed texts. The lang setting below is for texts that the catalog
    // holds per language, such as "Tidy", so the test changes both.
    ASSERT_TRUE(i18n::set_language("en"));
    svc->state.settings["lang"] = "en";
    panel->refresh();
    EXPECT_EQ(panel->heading().toStdString(), "Level 1 Quests");
    EXPECT_EQ(row_text(0, "status"), "DONE  +100 QP");
    EXPECT_EQ(row_text(0, "addon_text"), "Bonus Challenge: Tidy -   (SUCCESS: QP x2!)");
    // rfind with position 0 matches only at the start of the text. Just the label is checked,
    // because the templates here have no English text.
    EXPECT_EQ(row_text(0, "text").rfind("[Hard] ", 0), 0u) << row_text(0, "text");
    EXPECT_EQ(row_text(1, "text").rfind("[Easy] ", 0), 0u) << row_text(1, "text");
}

}  // namespace
