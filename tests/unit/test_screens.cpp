// The screens between days, as entry trees: the hub's lines and tiles, the seller choice, the
// tutorial, the settings, pause and the back button, the summary, the ranking and the history built ahead.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "game/main.h"
#include "services/i18n.h"
#include "services/services.h"
#include "test_support.h"

namespace {

// Gives each test its own game on a temporary folder. Members are destroyed in reverse order, so
// the game goes before the services it was built on, and the folder goes last.
struct ScreenFixture : ::testing::Test {
    std::unique_ptr<TempDir> dir = std::make_unique<TempDir>();
    std::unique_ptr<Services> svc;
    std::unique_ptr<Main> game;

    void SetUp() override {
        // Set before Services and Main are built, so whatever they read of it on construction
        // already points to this test's folder. The variable belongs to the whole process, and the
        // next SetUp overwrites it.
        qputenv("LUMBAROKA_USER_DIR", dir->path().toUtf8());
        svc = std::make_unique<Services>();  // the shipped catalog
        // Saves still reach a file with this off: tests below load them back through a second
        // SaveManager.
        svc->saves.sync_to_disk = false;
        game = std::make_unique<Main>(*svc);
        game->start(5);
    }
    // The language is shared by the whole process and some tests end in English, while the
    // searches in the next test expect Indonesian texts.
    void TearDown() override { i18n::set_language("id"); }

    // The seller choice, tutorial, settings and ranking are drawn in this same body, so the name
    // covers whatever the preparation overlay shows at the moment. Look entries up again after a
    // screen is rebuilt instead of keeping pointers to them.
    const Entry& hub() { return game->prep_overlay.body; }
    // Icons identify the tiles independently of the language, and the list keeps the order in
    // which the tree yields them.
    std::vector<std::string> tiles() {
        std::vector<std::string> out;
        for (const Entry* t : hub().all(Entry::Kind::Tile)) out.push_back(t->icon);
        return out;
    }
    // Presses the first button or tile of the preparation overlay whose text holds `part`.
    bool press(const std::string& part, Overlay* o = nullptr) {
        Overlay& ov = o ? *o : game->prep_overlay;
        const Entry* e = ov.body.find_text(part);
        // False when no entry holds the text; otherwise the result is whatever activate reports.
        return e && game->activate(ov, e->action);
    }
    // A failed ASSERT inside a helper leaves only the helper, so the calling test would run on
    // without a seller chosen.
    void choose_seller() {
        ASSERT_TRUE(press("Penjual Cewek"));
    }
};

using V = std::vector<std::string>;

}  // namespace

TEST_F(ScreenFixture, FirstStartGoesSellerChoiceTutorialHub) {
    EXPECT_TRUE(game->prep_overlay.visible);
    EXPECT_NE(hub().find_text("Pilih penjualnya:"), nullptr);
    choose_seller();
    EXPECT_EQ(svc->state.player["gender"], "f");
    EXPECT_NE(hub().find_text("1/6  Pesanan"), nullptr);
    EXPECT_EQ(hub().find_text("Sebelumnya"), nullptr);
    ASSERT_TRUE(press("Lewati")) << "a returning player skips from the first page";
    EXPECT_TRUE(svc->state.settings["tutorial_done"].get<bool>()) << "skipping counts as finishing";
    EXPECT_NE(hub().find_text("Buka Seblak!"), nullptr);
    EXPECT_TRUE(game->_at_prep_home);
    // A reset keeps the tutorial flag: the next seller choice goes straight to the hub.
    game->_new_game();
    // _show_prep builds the screen from the reset state; choose_seller can succeed only if that
    // brought the seller choice back.
    game->_show_prep();
    choose_seller();
    EXPECT_NE(hub().find_text("Buka Seblak!"), nullptr);
}

// Staff appears at tier 3 between upgrade and move; at tier 5 promo and branch take the place of
// move. The tier is written straight into the state, so _show_prep has to run before the tiles can
// follow it.
TEST_F(ScreenFixture, HubTilesFollowTheTier) {
    choose_seller();
    game->_finish_tutorial();
    EXPECT_EQ(tiles(), (V{"ui_stock", "ui_upgrade", "ui_move", "ui_bag", "ui_rank", "ui_history", "ui_help", "ui_settings"}));
    svc->state.tier = 3;
    game->_show_prep();
    EXPECT_EQ(tiles(), (V{"ui_stock", "ui_upgrade", "ui_staff", "ui_move", "ui_bag", "ui_rank", "ui_history", "ui_help",
                          "ui_settings"}));
    svc->state.tier = 5;
    game->_show_prep();
    EXPECT_EQ(tiles(), (V{"ui_stock", "ui_upgrade", "ui_staff", "ui_promo", "ui_branch", "ui_bag", "ui_rank",
                          "ui_history", "ui_help", "ui_settings"}))
        << "no move tile at the highest tier";
    // The opening button has an icon as well, yet ui_cart is in none of the lists above: it is not
    // of kind Tile.
    const Entry* hero = hub().find_text("Buka Seblak!");
    ASSERT_NE(hero, nullptr);
    EXPECT_TRUE(hero->hero);
    EXPECT_EQ(hero->icon, "ui_cart");
}

TEST_F(ScreenFixture, HubLinesUnderTheirConditions) {
    choose_seller();
    game->_finish_tutorial();
    EXPECT_EQ(hub().find_text("Promo aktif"), nullptr);
    EXPECT_EQ(hub().find_text("Gaji karyawan"), nullptr);
    svc->state.promo_today = true;
    // With an empty inventory the low stock line has to appear.
    svc->state.inventory.clear();
    game->_prep_note = "Pindah berhasil!";
    game->_show_prep();
    EXPECT_NE(hub().find_text("Promo aktif hari ini"), nullptr);
    EXPECT_NE(hub().find_text("Stok menipis: "), nullptr);
    EXPECT_NE(hub().find_text("Pindah berhasil!"), nullptr);
    // Building the hub uses the note up, so a second build without a new note must leave it out.
    game->_show_prep();
    EXPECT_EQ(hub().find_text("Pindah berhasil!"), nullptr) << "the note shows once";
}

TEST_F(ScreenFixture, SettingsLanguageSoundAndTheTwoPressReset) {
    choose_seller();
    game->_finish_tutorial();
    // A marker amount: as long as it is still 777, no reset has taken place.
    svc->state.money = 777;
    game->_show_settings();
    const Entry* id_button = hub().find_text("Bahasa Indonesia");
    ASSERT_NE(id_button, nullptr);
    EXPECT_FALSE(id_button->enabled) << "the language in use cannot be pressed";
    ASSERT_TRUE(press("English"));
    EXPECT_EQ(svc->state.settings["lang"], "en");
    EXPECT_NE(hub().find_text("Settings"), nullptr) << "the screen is rebuilt in English";
    EXPECT_EQ(hub().find_text("Pengaturan"), nullptr);
    // Back to Indonesian first, because the searches that follow use Indonesian texts.
    ASSERT_TRUE(press("Bahasa Indonesia"));

    // The first press changes the button's text to the question, and only a press on that text
    // resets. Finding the original text again after reopening the settings shows that the armed
    // state did not outlive the screen.
    ASSERT_TRUE(press("Hapus Semua Progres"));
    EXPECT_NE(hub().find_text("Yakin?"), nullptr);
    EXPECT_EQ(svc->state.money, 777) << "one press only arms the reset";
    ASSERT_TRUE(press("Kembali"));
    game->_show_settings();
    ASSERT_TRUE(press("Hapus Semua Progres"));
    EXPECT_EQ(svc->state.money, 777) << "leaving the settings disarmed it";
    ASSERT_TRUE(press("Yakin?"));
    EXPECT_EQ(svc->state.money, GameState::START_MONEY);
    EXPECT_NE(hub().find_text("Pilih penjualnya:"), nullptr);
}

// Dragging changes the setting in memory, letting go writes it to disk. The two values differ on
// purpose: reading 0.3 back proves that the release value was saved and not the 0.25 of the drag.
TEST_F(ScreenFixture, SlidersSaveOnRelease) {
    choose_seller();
    game->_show_settings();
    const auto sliders = hub().all(Entry::Kind::Slider);
    ASSERT_EQ(sliders.size(), 2u);
    EXPECT_DOUBLE_EQ(sliders[0]->value, 0.6);
    game->activate(game->prep_overlay, sliders[0]->action, 0.25);
    EXPECT_DOUBLE_EQ(svc->state.settings["music"].get<double>(), 0.25);
    // The same entry pointer is used again here, so a drag must not rebuild the tree.
    game->release(game->prep_overlay, sliders[0]->action, 0.3);
    // Loading into a fresh state shows what is in the file, not what the running game holds in
    // memory.
    GameState loaded;
    SaveManager reader(loaded, svc->data);
    reader.set_paths(dir->path() + "/save");
    ASSERT_TRUE(reader.load_game());
    EXPECT_DOUBLE_EQ(loaded.settings["music"].get<double>(), 0.3);
}

// The screen choice: a save without it opens the classic screen; a pick is saved at once and
// announced to the window, which opens the other screen; the screen in use cannot be picked again.
TEST_F(ScreenFixture, ScreenChoiceIsSavedAndAnnounced) {
    choose_seller();
    svc->state.settings.erase("screen");
    game->_show_settings();
    ASSERT_NE(hub().find_text("Tampilan"), nullptr);
    ASSERT_NE(hub().find_text("Klasik"), nullptr);
    EXPECT_FALSE(hub().find_text("Klasik")->enabled) << "no choice saved reads as the classic screen";
    std::vector<QString> chosen;
    // Connected without a receiver object, the lambda runs directly inside the emit, so the list
    // is already filled when press returns.
    QObject::connect(game.get(), &Main::screen_chosen, [&chosen](const QString& s) { chosen.push_back(s); });
    ASSERT_TRUE(press("Jalanan 3D"));
    EXPECT_EQ(chosen, std::vector<QString>{"world"});
    EXPECT_FALSE(hub().find_text("Jalanan 3D")->enabled);
    EXPECT_TRUE(hub().find_text("Klasik")->enabled);
    GameState loaded;
    SaveManager reader(loaded, svc->data);
    reader.set_paths(dir->path() + "/save");
    ASSERT_TRUE(reader.load_game());
    EXPECT_EQ(loaded.settings["screen"], "world");
    ASSERT_TRUE(press("Klasik"));
    EXPECT_EQ(chosen, (std::vector<QString>{"world", "classic"}));
    EXPECT_EQ(svc->state.settings["screen"], "classic");
}

// One audible channel is enough to count as sound on: with music 0 and sfx 0.5 the first toggle
// mutes both. Toggling from silence sets fixed levels, 1.0 and 0.6, and does not bring the earlier
// 0.5 back.
TEST_F(ScreenFixture, SoundToggle) {
    svc->state.settings["music"] = 0.0;
    svc->state.settings["sfx"] = 0.5;
    game->_toggle_sound();
    EXPECT_EQ(svc->state.settings["sfx"], 0.0);
    EXPECT_EQ(svc->state.settings["music"], 0.0);
    game->_toggle_sound();
    EXPECT_EQ(svc->state.settings["sfx"], 1.0);
    EXPECT_EQ(svc->state.settings["music"], 0.6);
}

// The back button acts on what is open: a menu leads to the hub, the bag closes, a running day
// pauses, a paused one resumes, the summary leads to the hub. It returns false on the hub, where
// the caller is to let the program close.
TEST_F(ScreenFixture, BackButtonInItsOrder) {
    choose_seller();
    game->_finish_tutorial();
    game->_show_tutorial(2);
    EXPECT_TRUE(game->back_pressed());
    EXPECT_TRUE(game->_at_prep_home) << "from a menu the back button returns to the hub";

    game->_start_day();
    game->_show_bag();
    EXPECT_TRUE(game->paused);
    EXPECT_TRUE(game->back_pressed());
    EXPECT_FALSE(game->bag_overlay.visible) << "the bag closes first";
    EXPECT_FALSE(game->paused);
    game->back_pressed();
    EXPECT_TRUE(game->pause_overlay.visible);
    // If the second call did stack, the single back press below would leave the game paused.
    game->_pause();  // a second pause does not stack
    game->back_pressed();
    EXPECT_FALSE(game->pause_overlay.visible);
    EXPECT_FALSE(game->paused);
    // Bag over pause: closing the bag leaves the game paused.
    game->_pause();
    game->_show_bag();
    game->_close_bag();
    EXPECT_TRUE(game->paused);
    ASSERT_TRUE(press("Lanjut Jualan", &game->pause_overlay));
    EXPECT_FALSE(game->paused);

    game->_end_day();
    EXPECT_TRUE(game->summary_overlay.visible);
    EXPECT_TRUE(game->back_pressed());
    EXPECT_TRUE(game->_at_prep_home);
    bool quit = false;
    QObject::connect(game.get(), &Main::quit_requested, [&] { quit = true; });
    EXPECT_FALSE(game->back_pressed()) << "on the hub the back button saves and quits";
    EXPECT_TRUE(quit);
}

// The days are ended right after they start, without a customer served, hence 0% and +0. Rank news
// compares with the rank recorded at an earlier summary, so the first one has nothing to compare
// with.
TEST_F(ScreenFixture, SummaryLinesAndRankNews) {
    choose_seller();
    game->_finish_tutorial();
    game->_start_day();
    game->_end_day();
    const Entry& sum = game->summary_overlay.body;
    EXPECT_NE(sum.find_text("Tutup Seblak - Hari 1"), nullptr);
    EXPECT_NE(sum.find_text("Kepuasan: 0%   Popularitas: +0"), nullptr);
    EXPECT_EQ(sum.find_text("Gaji karyawan"), nullptr) << "settlement lines with 0 are left out";
    EXPECT_EQ(sum.find_text("NAIK PERINGKAT"), nullptr) << "the first summary only records the rank";
    const int first = svc->state.rank_seen;
    EXPECT_GT(first, 0);
    // A much better rank is announced once.
    game->_on_summary_next();
    svc->state.fame = 100000;
    game->_start_day();
    game->_end_day();
    EXPECT_NE(game->summary_overlay.body.find_text("NAIK PERINGKAT! Sekarang #1"), nullptr);
    game->_on_summary_next();
    game->_start_day();
    game->_end_day();
    EXPECT_EQ(game->summary_overlay.body.find_text("NAIK PERINGKAT"), nullptr);
}

// The table is drawn in the preparation overlay. At the starting fame the player is not first, so
// there is a rival left to name in the line that asks to beat one.
TEST_F(ScreenFixture, RankingTableHighlightsThePlayer) {
    choose_seller();
    game->_show_ranking();
    EXPECT_NE(hub().find_text("Peringkat Seblak Jakarta"), nullptr);
    const Entry* me = hub().find_text("Seblakmu");
    ASSERT_NE(me, nullptr);
    EXPECT_NE(hub().find_text("Kalahkan "), nullptr);
    EXPECT_TRUE(game->back_pressed());
    EXPECT_TRUE(game->_at_prep_home);
}

// The history screen waits built on the hub: the tile only shows it (same revision, so the view
// keeps what it made), a day settled since is in it before the next tap, its buttons and the back
// key work from it, and the day's start lets it go.
TEST_F(ScreenFixture, HistoryIsBuiltAheadOnTheHub) {
    choose_seller();
    ASSERT_TRUE(press("Lewati"));
    ASSERT_TRUE(game->_at_prep_home);
    Overlay& h = game->history_overlay;
    // Gives the days of the first chart, or an empty list unless exactly three charts are there,
    // so a missing chart shows up as a failed comparison and not as a read past the end.
    auto days = [&h] {
        const auto charts = h.body.all(Entry::Kind::Chart);
        return charts.size() == 3 ? charts.front()->days : std::vector<int>{};
    };
    // Built ahead means ahead is true while visible is false; opening the screen must not raise
    // the revision.
    EXPECT_TRUE(h.ahead);
    EXPECT_FALSE(h.visible);
    EXPECT_NE(h.body.find_text("Belum ada hari yang selesai"), nullptr);

    game->_start_day();
    EXPECT_FALSE(h.ahead);
    EXPECT_TRUE(h.body.children.empty()) << "nothing of it is kept through the service day";
    game->_close_early();
    game->_on_summary_next();
    ASSERT_TRUE(game->_at_prep_home);
    // An ASSERT, because back() on an empty history in the next line would be undefined.
    ASSERT_EQ(svc->state.history.size(), 1u);
    EXPECT_EQ(days(), std::vector<int>{svc->state.history.back().day}) << "the settled day, before any tap";

    const int built = h.revision;
    ASSERT_TRUE(press("Riwayat"));
    EXPECT_TRUE(h.visible);
    EXPECT_FALSE(game->prep_overlay.visible);
    EXPECT_FALSE(game->_at_prep_home);
    EXPECT_EQ(h.revision, built) << "the tap only shows what was built";
    ASSERT_TRUE(press("30 Hari", &h));
    // Another range does change the screen, so here the revision has to move on.
    EXPECT_NE(h.revision, built);
    EXPECT_EQ(game->_history_range, 30);
    ASSERT_TRUE(press("Kembali", &h));
    EXPECT_TRUE(game->_at_prep_home);
    EXPECT_FALSE(h.visible);
    EXPECT_TRUE(h.ahead);
    ASSERT_TRUE(press("Riwayat"));
    EXPECT_NE(h.body.find_text("Semua"), nullptr);
    EXPECT_TRUE(game->back_pressed());
    EXPECT_TRUE(game->_at_prep_home) << "the back key leads from the history to the hub";
    EXPECT_FALSE(h.visible);

    // a new language at the hub is in the waiting screen too
    ASSERT_TRUE(press("Pengaturan"));
    ASSERT_TRUE(press("English"));
    ASSERT_TRUE(press("Back"));
    EXPECT_NE(h.body.find_text("History"), nullptr);
    EXPECT_EQ(h.body.find_text("Riwayat"), nullptr);
}

// Two trees are the same only when every field and child is: each change below tells them apart.
TEST(EntrySameAs, EveryFieldAndChildCounts) {
    // Every call builds a new tree, so the compared trees share no children and equality has to
    // come from the contents. The chart is child 0 and the button child 1, the indexes used by the
    // changes below.
    auto make = [] {
        auto e = std::make_unique<Entry>(Entry::Kind::Column);
        Entry& c = e->add(Entry::Kind::Chart);
        c.text = "Pendapatan";
        c.days = {1, 2, 3};
        c.points = {10, 20, 30};
        c.mark = 2;
        e->add(Entry::Kind::Button).action = 0;
        return e;
    };
    EXPECT_TRUE(make()->same_as(*make()));
    const std::vector<std::pair<const char*, std::function<void(Entry&)>>> changes = {
        {"a point", [](Entry& e) { e.children[0]->points[1] = 21; }},
        {"one more day", [](Entry& e) { e.children[0]->days.push_back(4); }},
        {"the mark", [](Entry& e) { e.children[0]->mark = 1; }},
        {"a text", [](Entry& e) { e.children[0]->text = "Income"; }},
        {"an action", [](Entry& e) { e.children[1]->action = 1; }},
        {"enabled", [](Entry& e) { e.children[1]->enabled = false; }},
        {"a child more", [](Entry& e) { e.add(Entry::Kind::Label); }},
        {"the kind", [](Entry& e) { e.children[1]->kind = Entry::Kind::Tile; }},
    };
    for (const auto& [what, change] : changes) {
        auto changed = make();
        change(*changed);
        // Compared from both sides: with one child more, a comparison that walked only its own
        // children would miss the difference when started from the shorter tree.
        EXPECT_FALSE(make()->same_as(*changed)) << what;
        EXPECT_FALSE(changed->same_as(*make())) << what;
    }
}
