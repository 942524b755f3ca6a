// Celebration: a serve's burst and the money count, quest toasts, and clearing at the day's end.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "core/records.h"
#include "game/celebration.h"
#include "services/i18n.h"
#include "services/services.h"
#include "test_support.h"

namespace {

constexpr double DT = 1.0 / 60.0;

struct CelebrationFixture : ::testing::Test {
    TempDir dir;
    std::unique_ptr<Services> svc;
    std::unique_ptr<Celebration> joy;

    void SetUp() override {
        i18n::set_language("id");
        dir.write_json("data/quest_templates.json", Json::parse(R"([
            {"id": "layani", "type": "serve_customers", "text": "Layani {n} pelanggan"}])"));
        LogCapture quiet;  // the files this catalog leaves out are reported, and that is fine
        svc = std::make_unique<Services>(dir.path() + "/");
        svc->saves.set_paths(dir.path() + "/user/save");
        svc->saves.sync_to_disk = false;
        joy = std::make_unique<Celebration>(*svc);
    }

    // What the day cycle does on a serve: pay, then announce with the card's place known.
    void serve(int slot, bool correct, int stars, int64_t paid, int64_t tip) {
        svc->state.money += paid + tip;
        joy->set_serve_slot(slot);
        ServeResult r;
        r.correct = correct;
        r.stars = stars;
        r.paid = paid;
        r.tip = tip;
        svc->events.order_served.announce(r);
    }
    void complete_quest(int64_t target, int points) {
        Json q = {{"template", "layani"}, {"target", target}, {"earned_points", points}};
        svc->events.quest_completed.announce(q);
    }
};

}  // namespace

TEST_F(CelebrationFixture, AGoodServeBurstsFromItsCardAndTheMoneyCountsUpToTheNewSum) {
    svc->state.money = 1000;
    joy->update(DT);
    struct Burst {
        int slot;
        QString money;
        int stars;
    };
    std::vector<Burst> bursts;
    QObject::connect(joy.get(), &Celebration::burst,
                     [&](int slot, const QString& money, int stars) { bursts.push_back({slot, money, stars}); });
    serve(1, true, 3, 10000, 2000);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].slot, 1);
    EXPECT_EQ(bursts[0].money, "+Rp 12.000");
    EXPECT_EQ(bursts[0].stars, 3);
    EXPECT_TRUE(joy->counting());
    EXPECT_EQ(joy->money_shown(), 1000);  // the label starts from what it showed
    int64_t last = 1000;
    bool between = false;
    for (double t = 0; t < Celebration::COUNT_TIME + 0.1; t += DT) {
        joy->update(DT);
        EXPECT_GE(joy->money_shown(), last);
        EXPECT_LE(joy->money_shown(), 13000);
        between = between || (joy->money_shown() > 1000 && joy->money_shown() < 13000);
        last = joy->money_shown();
    }
    EXPECT_TRUE(between);
    EXPECT_FALSE(joy->counting());
    EXPECT_EQ(joy->money_shown(), 13000);

    // a second serve while counting goes on from the figure shown, never back down
    serve(0, true, 2, 10000, 0);
    joy->update(DT);
    const int64_t mid = joy->money_shown();
    serve(2, true, 1, 5000, 0);
    EXPECT_GE(joy->money_shown(), mid);
    for (int i = 0; i < 60; ++i) joy->update(DT);
    EXPECT_EQ(joy->money_shown(), 28000);

    // a wrong dish earns nothing: no burst, no count
    bursts.clear();
    serve(0, false, 0, 0, 0);
    EXPECT_TRUE(bursts.empty());
    EXPECT_FALSE(joy->counting());
    // nor is the place kept for a later serve told without one (the street serves in the alley)
    joy->set_serve_slot(2);
    serve(-1, true, 3, 1000, 0);
    ASSERT_EQ(bursts.size(), 1u);
    EXPECT_EQ(bursts[0].slot, -1);
}

TEST_F(CelebrationFixture, QuestToastsShowOneAfterAnotherDuringService) {
    complete_quest(3, 10);  // between days (the summary lists them): no toast
    EXPECT_FALSE(joy->toast_shown());

    svc->state.in_service = true;
    int changes = 0;
    QObject::connect(joy.get(), &Celebration::toast_changed, [&] { ++changes; });
    complete_quest(3, 10);
    complete_quest(5, 25);
    EXPECT_EQ(joy->toast_text(), "Quest selesai! Layani 3 pelanggan  +10 QP");
    EXPECT_EQ(joy->toasts_waiting(), 2);
    for (double t = DT; t < Celebration::TOAST_TIME - 0.05; t += DT) joy->update(DT);
    EXPECT_EQ(joy->toast_text(), "Quest selesai! Layani 3 pelanggan  +10 QP");
    for (int i = 0; i < 6; ++i) joy->update(DT);
    EXPECT_EQ(joy->toast_text(), "Quest selesai! Layani 5 pelanggan  +25 QP");
    joy->update(0);  // a frame with no time (the summary, a paused day) holds it
    EXPECT_TRUE(joy->toast_shown());
    for (double t = 0; t < Celebration::TOAST_TIME + 0.05; t += DT) joy->update(DT);
    EXPECT_FALSE(joy->toast_shown());
    EXPECT_EQ(joy->toast_text(), "");
    EXPECT_EQ(changes, 3);

    i18n::set_language("en");
    complete_quest(3, 10);
    EXPECT_EQ(joy->toast_text(), "Quest done! Layani 3 pelanggan  +10 QP");
    i18n::set_language("id");
}

TEST_F(CelebrationFixture, TheDaysEndLeavesNothingInFlight) {
    svc->state.in_service = true;
    joy->update(DT);
    serve(0, true, 3, 10000, 0);
    complete_quest(3, 10);
    ASSERT_TRUE(joy->counting() && joy->toast_shown());
    joy->clear();
    EXPECT_FALSE(joy->counting());
    EXPECT_FALSE(joy->toast_shown());
    EXPECT_EQ(joy->money_shown(), svc->state.money);
}
