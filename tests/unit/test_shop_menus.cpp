// The shop menus between days, as entry trees: phone stock, upgrades, the move, staff, the
// promotion and branches — each good a card (icon, name, effect, price pill, button): what it
// says, its colour and state, which buttons can be pressed, what a purchase changes and that it
// reaches the save.
#include <gtest/gtest.h>

#include "game/main.h"
#include "services/i18n.h"
#include "services/services.h"
#include "test_support.h"

namespace {

// Runs a whole Main on real Services in a temporary user directory and reads its menus as entry
// trees instead of drawing them. A test sets svc->state, calls a _show_ method to build the menu
// from it, looks entries up by text or icon and passes their action to activate, as a press would.
// State changed after a menu is shown does not reach its entries until the next _show_ call or a
// purchase redraws it. The helpers return pointers into the current tree, so look an entry up
// again after a redraw.
struct ShopFixture : ::testing::Test {
    // Members are destroyed in reverse order: the game first, then the services it refers to, and
    // last the directory that holds the saves.
    std::unique_ptr<TempDir> dir = std::make_unique<TempDir>();
    std::unique_ptr<Services> svc;
    std::unique_ptr<Main> game;

    // ":/" is the root of Qt's resource system, so the default catalog comes from the resources
    // and not from the disk.
    void SetUp() override { boot(QStringLiteral(":/")); }
    // The language is global and outlives the fixture. Without this, a test that switches to
    // English would leave the next one looking for Indonesian texts in an English menu.
    void TearDown() override { i18n::set_language("id"); }

    // Starts a game on a catalog (the shipped one unless a test brings its own) and goes to the hub.
    void boot(const QString& root) {
        // A test may boot a second time after SetUp. The old game holds a reference to the old
        // services, so it has to go first.
        game.reset();
        svc.reset();
        // Set before Services is built, so that the user directory is in place from the start.
        // saved() reads from the "save" folder of this same directory.
        qputenv("LUMBAROKA_USER_DIR", dir->path().toUtf8());
        svc = std::make_unique<Services>(root);
        // Saving itself stays on: saved() still reads back what the game wrote.
        svc->saves.sync_to_disk = false;
        game = std::make_unique<Main>(*svc);
        game->start(5);
        // No quests: a level's set is drawn at random, and a buy-upgrade quest paying its add-on
        // bonus would change the money the menus are checked against.
        svc->state.quests["items"] = Json::array();
        // Both are set before _show_prep, so the hub is built for a player with a gender and with
        // the tutorial behind her.
        svc->state.player["gender"] = "f";
        svc->state.settings["tutorial_done"] = true;
        game->_show_prep();
    }

    const Entry& screen() { return game->prep_overlay.body; }
    // Matches on a part of the text, so a test can leave out what varies, such as a count or an
    // amount. The result is null when no entry holds it, which the tests also use to show that a
    // text is gone.
    const Entry* find(const std::string& part) { return screen().find_text(part); }
    // False means either that no entry holds the text or that activate refused the action. The
    // search is not limited to buttons, so `part` should be a text that the wanted button alone
    // carries.
    bool press(const std::string& part) {
        const Entry* e = find(part);
        return e && game->activate(game->prep_overlay, e->action);
    }
    // The card whose label holds `part`.
    const Entry* row_of(const std::string& part) {
        // Looks only at labels directly inside a card, and the first card that matches wins. Texts
        // such as "Sosis: " keep the colon to pin down the name line.
        for (const Entry* r : screen().all(Entry::Kind::Card))
            for (const auto& c : r->children)
                if (c->kind == Entry::Kind::Label && c->text.find(part) != std::string::npos) return r;
        return nullptr;
    }
    // The first label of a card is its name line, whose colour shows the state of the good. `row`
    // must not be null, so assert on row_of first when the card may be absent.
    const Entry* label_in(const Entry* row) {
        for (const auto& c : row->children)
            if (c->kind == Entry::Kind::Label) return c.get();
        return nullptr;
    }
    // Takes the first button directly inside the card; null when it has none. Like label_in, it
    // needs a card that exists.
    const Entry* button_in(const Entry* row) {
        for (const auto& c : row->children)
            if (c->kind == Entry::Kind::Button) return c.get();
        return nullptr;
    }
    // A missing card, a missing button and a refused press all give false. A test that expects
    // false should first show that the button is there, or it could pass for the wrong reason.
    bool press_in_row(const std::string& part) {
        const Entry* r = row_of(part);
        const Entry* b = r ? button_in(r) : nullptr;
        return b && game->activate(game->prep_overlay, b->action);
    }
    // Tiles are found by icon because their texts change with counts, prices and language.
    const Entry* tile(const std::string& icon) {
        for (const Entry* t : screen().all(Entry::Kind::Tile))
            if (t->icon == icon) return t;
        return nullptr;
    }
    // Reads the save into a fresh GameState through a SaveManager of its own, so nothing held in
    // memory by the running game can make a check pass. A failed load marks the test as failed but
    // still returns, with whatever state was loaded.
    GameState saved() {
        GameState loaded;
        SaveManager reader(loaded, svc->data);
        reader.set_paths(dir->path() + "/save");
        EXPECT_TRUE(reader.load_game());
        return loaded;
    }
};

}  // namespace

TEST_F(ShopFixture, HubTilesOpenTheirMenusAndKembaliReturns) {
    svc->state.tier = 4;  // staff and the move; branches come at tier 5
    game->_show_prep();
    struct Case {
        const char* icon;
        const char* title;
    };
    // Each round starts and ends at the hub: the tile opens its menu, the title is checked, and
    // "Kembali" leads back so that the next tile can be found.
    for (const Case c : {Case{"ui_stock", "Pesan Antar Stok (lewat telepon)"}, Case{"ui_upgrade", "Upgrade Seblak"},
                         Case{"ui_staff", "Karyawan"}, Case{"ui_move", "Pindah ke Kedai Seblak Juragan"}}) {
        SCOPED_TRACE(c.icon);
        const Entry* t = tile(c.icon);
        ASSERT_NE(t, nullptr);
        EXPECT_TRUE(t->enabled);
        ASSERT_TRUE(game->activate(game->prep_overlay, t->action));
        ASSERT_FALSE(screen().children.empty());
        // rfind with position 0 tests for a prefix, so a title may go on after the expected words.
        // The actual text is printed on failure.
        EXPECT_EQ(screen().children.front()->text.rfind(c.title, 0), 0u) << screen().children.front()->text;
        EXPECT_EQ(screen().children.front()->color, colors::ACCENT);
        EXPECT_FALSE(game->_at_prep_home);
        ASSERT_TRUE(press("Kembali"));
        EXPECT_TRUE(game->_at_prep_home);
    }
    svc->state.tier = 5;
    // The branch tile depends on the tier, and the hub on screen was built for tier 4, so it has
    // to be built again.
    game->_show_prep();
    ASSERT_NE(tile("ui_branch"), nullptr);
    ASSERT_TRUE(game->activate(game->prep_overlay, tile("ui_branch")->action));
    EXPECT_EQ(screen().children.front()->text, "Cabang Seblak");
    EXPECT_TRUE(game->back_pressed()) << "the back button leaves a shop menu for the hub";
    EXPECT_TRUE(game->_at_prep_home);
}

TEST_F(ShopFixture, StockRowTurnsBadBelowTheWarning) {
    struct Case {
        int stock;
        const char* colour;
    };
    // The warning lies between 4 and 5: a stock of 4 is still bad, 5 is already normal. 0 and 30
    // stand for the far ends.
    for (const Case c : {Case{0, colors::BAD}, Case{4, colors::BAD}, Case{5, colors::TEXT}, Case{30, colors::TEXT}}) {
        svc->state.inventory["telur"] = c.stock;
        game->_show_stock();
        const Entry* r = row_of("Telur Orak-arik: ");
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(label_in(r)->text, "Telur Orak-arik: " + std::to_string(c.stock) + " porsi");
        EXPECT_EQ(label_in(r)->color, c.colour) << "stock " << c.stock;
    }
    EXPECT_NE(find("ongkir 20%."), nullptr) << "the fee line shows the surcharge as a whole percent";
    const auto cards = screen().all(Entry::Kind::Card);
    ASSERT_EQ(cards.size(), svc->data.toppings_for_tier(1).size()) << "one card per topping";
    for (const Entry* c : cards) {
        EXPECT_FALSE(c->icon.empty()) << c->text;
        // all() searches the whole card, so this also rules out a second button nested deeper
        // inside it.
        EXPECT_EQ(c->all(Entry::Kind::Button).size(), 1u) << c->text;
    }

    // The top tier's fourteen toppings do not fit the panel: they scroll in a list of at most
    // 620, and "Kembali" stays below it.
    svc->state.tier = 5;
    game->_show_stock();
    const Entry* list = nullptr;
    // Only direct children of the screen are looked at, so the column found here is the list
    // itself and not one nested in a card.
    for (const auto& c : screen().children)
        if (c->kind == Entry::Kind::Column) list = c.get();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->children.size(), svc->data.toppings_for_tier(5).size());
    EXPECT_GT(list->step, 1) << "a scrolling list";
    EXPECT_EQ(list->min_height, 620);
    // "Kembali" is the last direct child of the screen and so lies outside the column: it stays in
    // reach however far the list is scrolled.
    EXPECT_EQ(screen().children.back()->text, "Kembali");
}

TEST_F(ShopFixture, BuyingAPackByPhone) {
    const int64_t price = svc->economy.phone_cost("telur");
    ASSERT_EQ(price, 7200);  // 5 x 1200, plus 20 %
    svc->state.inventory["telur"] = 4;

    // One below the price, 7.199, pins the lower side of the comparison; the exact price is
    // covered by the upgrade test.
    svc->state.money = price - 1;
    game->_show_stock();
    const Entry* b = button_in(row_of("Telur Orak-arik: "));
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(b->text, "+5 porsi");
    EXPECT_EQ(row_of("Telur Orak-arik: ")->price, "Rp 7.200");
    EXPECT_EQ(row_of("Telur Orak-arik: ")->icon, "telur");
    EXPECT_FALSE(b->enabled) << "one rupiah short";
    // The button was found above, so false here means that activate refused a disabled button. The
    // stock check after it shows that nothing was bought.
    EXPECT_FALSE(press_in_row("Telur Orak-arik: "));
    EXPECT_EQ(svc->state.inventory["telur"], 4);

    // 8.200 in hand less 7.200 leaves 1.000, and 4 portions plus a pack of 5 make 9. The 1.000
    // left over shows that the price is subtracted and the money not just emptied.
    svc->state.money = price + 1000;
    game->_show_stock();
    EXPECT_NE(find("Uang: Rp 8.200. Satu paket = 5 porsi."), nullptr);
    ASSERT_TRUE(press_in_row("Telur Orak-arik: "));
    EXPECT_EQ(svc->state.money, 1000);
    EXPECT_NE(find("Telur Orak-arik: 9 porsi"), nullptr) << "the menu is shown again with the new stock";
    EXPECT_NE(find("Uang: Rp 1.000."), nullptr);
    // The row was at 4, below the warning, and 9 lifts it back to the normal colour in the same
    // redraw.
    EXPECT_EQ(label_in(row_of("Telur Orak-arik: "))->color, colors::TEXT);
    const GameState on_disk = saved();
    EXPECT_EQ(on_disk.money, 1000);
    EXPECT_EQ(on_disk.stock("telur"), 9);
}

TEST_F(ShopFixture, PurchaseThatFailsAfterAChangeOnlyRedraws) {
    svc->state.money = 100000;
    game->_show_stock();
    const Entry* b = button_in(row_of("Sosis: "));
    ASSERT_TRUE(b && b->enabled);
    // The action is copied while the button is enabled, and the menu is not shown again before it
    // is used. That way the press gets past the button's own check and the purchase itself has to
    // notice that the money is gone.
    const int action = b->action;
    const int before = svc->state.stock("sosis");
    svc->state.money = 0;  // the money went elsewhere while the menu was up
    // True although nothing was bought: activate reports that the action was run, not that the
    // purchase succeeded.
    ASSERT_TRUE(game->activate(game->prep_overlay, action));
    EXPECT_EQ(svc->state.stock("sosis"), before);
    EXPECT_EQ(svc->state.money, 0);
    EXPECT_FALSE(button_in(row_of("Sosis: "))->enabled) << "redrawn with the money as it is now";
    // The 100.000 and the 0 were set in memory only. The file still holds the starting money from
    // before, so any save during the failed purchase would show up here as 0.
    EXPECT_EQ(saved().money, GameState::START_MONEY) << "a failed purchase saves nothing";
}

TEST_F(ShopFixture, UpgradeStatesAndBuyingWithExactlyThePrice) {
    svc->state.money = 60000;  // exactly the plastic stools
    game->_show_prep();
    const std::string tile_before = tile("ui_upgrade")->text;
    // The count takes in upgrades that are not affordable: after the purchase below the money is 0
    // and the hub still counts 2.
    EXPECT_EQ(tile_before, "Upgrade (3 tersedia)");
    game->_show_upgrades();

    const Entry* stools = row_of("Kursi Plastik");
    ASSERT_NE(stools, nullptr);
    // An upgrade that can be bought has the normal colour and an empty status; "owned" and
    // "locked" are the other two states checked in this test.
    EXPECT_EQ(label_in(stools)->color, colors::TEXT);
    EXPECT_NE(stools->find_text("Dua kursi tambahan"), nullptr) << "the effect line under the name";
    EXPECT_EQ(stools->price, "Rp 60.000");
    EXPECT_EQ(stools->status, "");
    EXPECT_EQ(button_in(stools)->text, "Beli");
    EXPECT_TRUE(button_in(stools)->enabled) << "exactly the price in hand is enough";
    // Too expensive is not the same as locked: the button is off for want of money, while the
    // locked fan below gets its own colour, status and button text.
    const Entry* banner = row_of("Spanduk Promo");
    EXPECT_FALSE(button_in(banner)->enabled) << "90.000 is more than we have";
    const Entry* fan = row_of("Kipas Angin");
    EXPECT_EQ(label_in(fan)->color, colors::LOCKED);
    EXPECT_EQ(fan->status, "locked");
    // A locked card names the place that unlocks it in place of "Beli", so the player sees that
    // money alone will not help.
    EXPECT_EQ(button_in(fan)->text, "Butuh Lapak Tenda");
    EXPECT_FALSE(button_in(fan)->enabled);

    // The cards scroll in a list of at most 620.
    const Entry* list = nullptr;
    for (const auto& c : screen().children)
        if (c->kind == Entry::Kind::Column) list = c.get();
    ASSERT_NE(list, nullptr);
    // The list holds a card for each upgrade in the catalog, locked ones included, not only those
    // within reach.
    EXPECT_EQ(list->children.size(), svc->data.upgrades.size());
    EXPECT_GT(list->step, 1);
    EXPECT_EQ(list->min_height, 620);

    ASSERT_TRUE(press_in_row("Kursi Plastik"));
    EXPECT_EQ(svc->state.money, 0);
    // The purchase redrew the menu, so the card is looked up again; the old pointer belonged to
    // the previous tree.
    stools = row_of("Kursi Plastik");
    EXPECT_EQ(label_in(stools)->color, colors::GOOD);
    EXPECT_EQ(stools->status, "owned");
    EXPECT_EQ(button_in(stools)->text, "Sudah punya");
    EXPECT_FALSE(button_in(stools)->enabled);
    EXPECT_NE(find("Uang: Rp 0. Upgrade berlaku permanen."), nullptr);
    EXPECT_TRUE(saved().upgrades == std::vector<std::string>{"kursi_plastik"});

    ASSERT_TRUE(press("Kembali"));
    EXPECT_EQ(tile("ui_upgrade")->text, "Upgrade (2 tersedia)") << "the hub counts one fewer";
}

TEST_F(ShopFixture, MoveButtonWaitsForAllThreeConditions) {
    // Tier 2 asks for level 4, Rp 1.000.000 and fame 250.
    struct Case {
        int level;
        int64_t money;
        int fame;
        bool level_ok, money_ok, fame_ok;
    };
    // After a first case where all fail, each condition fails alone while the other two are met
    // exactly, such as 999.999 against 1.000.000 or fame 249 against 250. The last case meets all
    // three exactly, so reaching a limit is enough.
    const Case cases[] = {
        {1, 0, 0, false, false, false},           {3, 1000000, 250, false, true, true},
        {4, 999999, 250, true, false, true},      {4, 1000000, 249, true, true, false},
        {4, 1000000, 250, true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.level << " " << c.money << " " << c.fame);
        svc->state.level = c.level;
        svc->state.money = c.money;
        svc->state.fame = c.fame;
        game->_show_move();
        EXPECT_EQ(screen().children.front()->text, "Pindah ke Lapak Tenda, Jalan Sabang, Menteng");
        // The texts stop at "(sekarang " because the current value after it differs from case to
        // case.
        const Entry* level = find("Level 4  (sekarang ");
        const Entry* money = find("Uang Rp 1.000.000  (sekarang ");
        const Entry* fame = find("Popularitas 250  (sekarang ");
        ASSERT_TRUE(level && money && fame);
        EXPECT_EQ(level->color, c.level_ok ? colors::GOOD : colors::BAD);
        EXPECT_EQ(money->color, c.money_ok ? colors::GOOD : colors::BAD);
        EXPECT_EQ(fame->color, c.fame_ok ? colors::GOOD : colors::BAD);
        const Entry* go = find("Pindah sekarang!");
        ASSERT_NE(go, nullptr);
        // The button needs all three, while each line keeps its own colour, so the player can see
        // which condition is still short.
        EXPECT_EQ(go->enabled, c.level_ok && c.money_ok && c.fame_ok);
        const Entry* card = row_of("Level 4  (sekarang ");
        ASSERT_NE(card, nullptr) << "the conditions stand on the next place's card";
        EXPECT_EQ(card->price, "Rp 1.000.000");
        EXPECT_EQ(card->status, go->enabled ? "" : "locked");
    }
    // The menu of the last case is still on screen, so the current values to expect are level 4
    // and exactly 1.000.000.
    EXPECT_NE(find("Level 4  (sekarang 4)"), nullptr);
    EXPECT_NE(find("Uang Rp 1.000.000  (sekarang Rp 1.000.000)"), nullptr);
}

TEST_F(ShopFixture, MoveShowsItsNoteOnceAndTheNewTier) {
    svc->state.level = 4;
    svc->state.money = 1200000;
    svc->state.fame = 300;
    game->_show_prep();
    // All three limits are passed, with 200.000 to spare, so the hub tile announces that the move
    // is ready.
    EXPECT_EQ(tile("ui_move")->text, "Pindah Tempat  SIAP!");
    ASSERT_TRUE(game->activate(game->prep_overlay, tile("ui_move")->action));
    ASSERT_TRUE(press("Pindah sekarang!"));

    EXPECT_EQ(svc->state.tier, 2);
    // 1.200.000 less the 1.000.000 that tier 2 costs. Level and fame are conditions, but the money
    // is really spent.
    EXPECT_EQ(svc->state.money, 200000);
    EXPECT_GT(svc->state.stock("ceker"), 0) << "starter stock for the new toppings";
    EXPECT_TRUE(game->_at_prep_home) << "a move goes back to the hub";
    ASSERT_GE(screen().children.size(), 2u);
    // The note is put in second place, between the day's title and the rest of the hub.
    EXPECT_EQ(screen().children[0]->text, "Hari 1 - Lapak Tenda, Jalan Sabang, Menteng");
    EXPECT_EQ(screen().children[1]->text,
              "Selamat! Seblakmu sekarang Lapak Tenda di Jalan Sabang, Menteng. Ada stok awal untuk toping baru.");
    EXPECT_EQ(screen().children[1]->color, colors::GOOD);
    EXPECT_EQ(saved().tier, 2);

    // The first hub after the move used the note up, so building the hub again has to leave it
    // out.
    game->_show_prep();
    EXPECT_EQ(find("Selamat! Seblakmu"), nullptr) << "the note shows once";
    // A move that cannot happen leaves no note.
    game->_on_move();
    // The handler was called without going through its button, so it is the handler itself that
    // leaves the tier alone and writes no note.
    EXPECT_EQ(svc->state.tier, 2);
    EXPECT_EQ(find("Selamat! Seblakmu"), nullptr);
}

TEST_F(ShopFixture, MoveMenuAtTheTopTier) {
    svc->state.tier = 5;
    game->_show_move();
    // With no next place there are no conditions, no card and no move button: just the message and
    // the way back.
    ASSERT_EQ(screen().children.size(), 2u);
    EXPECT_EQ(screen().children[0]->text, "Seblakmu sudah di tempat terbaik!");
    EXPECT_EQ(screen().children[1]->text, "Kembali");
    EXPECT_EQ(screen().all(Entry::Kind::Button).size(), 1u);
}

TEST_F(ShopFixture, HiringNeedsADaysWageButTakesNothingAndFiringAlwaysWorks) {
    svc->state.tier = 3;
    // One rupiah short for the helper but enough for the shopper at 35.000, so each button is
    // checked against its own wage.
    svc->state.money = 39999;  // the kitchen helper earns 40.000 a day
    game->_show_staff();
    const Entry* helper = row_of("Asisten Dapur");
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(helper->price, "Rp 40.000/hari");
    EXPECT_EQ(label_in(helper)->color, colors::TEXT);
    EXPECT_EQ(button_in(helper)->text, "Rekrut");
    EXPECT_FALSE(button_in(helper)->enabled);
    EXPECT_TRUE(button_in(row_of("Tukang Belanja"))->enabled) << "35.000 is covered";

    svc->state.money = 40000;
    game->_show_staff();
    // The same button hires and lets go: its text turns from "Rekrut" to "Berhentikan", and the
    // next press undoes the hiring.
    ASSERT_TRUE(press_in_row("Asisten Dapur"));
    EXPECT_EQ(svc->state.money, 40000) << "wages are paid at closing, not on hiring";
    EXPECT_TRUE(svc->state.staff == std::vector<std::string>{"asisten"});
    helper = row_of("Asisten Dapur");
    EXPECT_EQ(label_in(helper)->color, colors::GOOD);
    EXPECT_EQ(helper->status, "owned");
    EXPECT_EQ(button_in(helper)->text, "Berhentikan");
    EXPECT_TRUE(saved().staff == std::vector<std::string>{"asisten"});
    ASSERT_TRUE(press("Kembali"));
    EXPECT_EQ(tile("ui_staff")->text, "Karyawan (1)");

    svc->state.money = 0;  // broke: letting go still works
    game->_show_staff();
    EXPECT_TRUE(button_in(row_of("Asisten Dapur"))->enabled);
    // Hiring asks for a day's wage in hand and letting go does not, or a player without money
    // could not get rid of the cost.
    ASSERT_TRUE(press_in_row("Asisten Dapur"));
    EXPECT_TRUE(svc->state.staff.empty());
    EXPECT_EQ(button_in(row_of("Asisten Dapur"))->text, "Rekrut");
    EXPECT_TRUE(saved().staff.empty());
}

TEST_F(ShopFixture, LockedStaffAreGreyAndNameTheirTier) {
    svc->state.tier = 2;
    // Far more than a day's wage, so the tier is the only thing that can disable the button.
    svc->state.money = 10000000;
    game->_show_staff();
    const Entry* waiter = row_of("Pelayan");
    ASSERT_NE(waiter, nullptr);
    EXPECT_EQ(label_in(waiter)->color, colors::LOCKED);
    EXPECT_EQ(button_in(waiter)->text, "Butuh Kios Seblak");
    EXPECT_FALSE(button_in(waiter)->enabled);
}

TEST_F(ShopFixture, PromotionFromTheHubTile) {
    svc->state.tier = 4;
    // One rupiah below the price, then exactly the price: the tile has to switch between the two.
    svc->state.money = 149999;
    game->_show_prep();
    ASSERT_NE(tile("ui_promo"), nullptr);
    EXPECT_EQ(tile("ui_promo")->text, "Promo Hari Ini (Rp 150.000)");
    EXPECT_FALSE(tile("ui_promo")->enabled);

    svc->state.money = 150000;
    game->_show_prep();
    ASSERT_TRUE(game->activate(game->prep_overlay, tile("ui_promo")->action));
    EXPECT_TRUE(svc->state.promo_today);
    EXPECT_EQ(svc->state.money, 0);
    EXPECT_TRUE(game->_at_prep_home);
    EXPECT_NE(find("Promo aktif hari ini: pelanggan lebih ramai!"), nullptr);
    // With the money at 0 the tile would be off in any case; the check with new money at the end
    // shows that the running promotion is a reason by itself.
    EXPECT_FALSE(tile("ui_promo")->enabled);
    EXPECT_TRUE(saved().promo_today);

    svc->state.money = 1000000;  // money again, but today's promotion is already running
    game->_show_prep();
    EXPECT_FALSE(tile("ui_promo")->enabled);
}

TEST_F(ShopFixture, BranchesOpenOnceEach) {
    svc->state.tier = 5;
    svc->state.money = 5000000;
    // Exactly the price of the first branch, which is enough for it but not for the dearer one
    // checked below.
    game->_show_branches();
    EXPECT_NE(find("Uang: Rp 5.000.000. Tiap cabang memberi"), nullptr);
    const Entry* margonda = row_of("Cabang Margonda, Depok");
    ASSERT_NE(margonda, nullptr);
    EXPECT_EQ(label_in(margonda)->color, colors::TEXT);
    EXPECT_NE(margonda->find_text("Penghasilan Rp 250.000 / hari"), nullptr);
    EXPECT_EQ(margonda->price, "Rp 5.000.000");
    EXPECT_EQ(button_in(margonda)->text, "Buka");
    EXPECT_TRUE(button_in(margonda)->enabled);
    EXPECT_FALSE(button_in(row_of("Cabang Summarecon Bekasi"))->enabled);

    ASSERT_TRUE(press_in_row("Cabang Margonda"));
    EXPECT_EQ(svc->state.money, 0);
    margonda = row_of("Cabang Margonda");
    EXPECT_EQ(label_in(margonda)->color, colors::GOOD);
    EXPECT_EQ(button_in(margonda)->text, "Sudah buka");
    EXPECT_FALSE(button_in(margonda)->enabled);
    EXPECT_TRUE(saved().branches == std::vector<std::string>{"cabang_margonda"});

    // After the purchase the money was 0, which alone would disable the button. With plenty in
    // hand, only the open branch can be the reason.
    svc->state.money = 100000000;  // rich, but an open branch cannot be bought twice
    game->_show_branches();
    EXPECT_FALSE(button_in(row_of("Cabang Margonda"))->enabled);
    ASSERT_TRUE(press("Kembali"));
    EXPECT_EQ(tile("ui_branch")->text, "Cabang (1/5)");
    // The hub adds up the income of open branches; with one open it is that branch's 250.000.
    EXPECT_NE(find("Penghasilan cabang: Rp 250.000 / hari."), nullptr);
}

TEST_F(ShopFixture, MenusInEnglish) {
    svc->state.settings["lang"] = "en";
    // Changing the setting alone is not enough: _apply_settings puts the language into effect, and
    // the menus opened after it are built in it.
    game->_apply_settings();
    svc->state.tier = 5;
    svc->state.money = 0;
    game->_show_upgrades();
    EXPECT_EQ(screen().children.front()->text, "Seblak Upgrades");
    EXPECT_NE(find("Buy"), nullptr) << "the buttons read in English";
    EXPECT_NE(find("Plastic Stools"), nullptr) << "and so do the catalog's names";
    game->_show_branches();
    // The words change with the language, but the amounts keep "Rp" and the dots between
    // thousands.
    EXPECT_NE(find("Earns Rp 250.000 / day"), nullptr);
    game->_show_move();
    EXPECT_EQ(screen().children.front()->text, "Your seblak is already at the best spot!");
}

// A damaged catalog: prices of the wrong type, missing names and tiers. The menus show defaults,
// nothing throws, and a button whose purchase cannot go through is disabled.
TEST_F(ShopFixture, DamagedCatalogGivesDefaultsAndDisabledButtons) {
    TempDir cat;
    cat.write_json("data/config.json", Json{{"phone_delivery_fee", "lots"}, {"stock_pack_size", -3}});
    // Of the three entries only the first gives a card: the second has no id and the 7 is not an
    // object. A cost written as text does not remove the topping.
    cat.write_json("data/toppings.json", Json::parse(R"([{"id": "telur", "tier": 1, "cost": "mahal"}, {"tier": 1, "name": "no id"}, 7])"));
    cat.write_json("data/tiers.json", Json::parse(R"([{"tier": 1}, {"tier": 2, "unlock_money": "x", "name": 5}])"));
    // Three entries survive, each with a different flaw: a price as text, no price and a tier out
    // of reach, and a negative price. "junk" is skipped.
    cat.write_json("data/upgrades.json",
                   Json::parse(R"([{"id": "a", "price": "60000"}, {"id": "b", "min_tier": 9}, "junk", {"id": "c", "price": -5}])"));
    cat.write_json("data/staff.json", Json::parse(R"([{"id": "s1"}, {"id": "s2", "wage": true}, 3])"));
    cat.write_json("data/branches.json", Json::parse(R"([{"id": "b1", "income": "a lot"}, null])"));
    // Replaces the game that SetUp made on the shipped catalog. The files have to be written by
    // now, and the root ends in a slash as ":/" does.
    boot(cat.path() + "/");
    // Enough for any normal price, so a disabled button below is due to the damaged entry and not
    // to lack of money.
    svc->state.money = 100000000;

    game->_show_stock();
    EXPECT_NE(find("ongkir 20%"), nullptr) << "a fee that is not a number falls back to 20 %";
    EXPECT_EQ(screen().all(Entry::Kind::Card).size(), 1u) << "an entry without an id gets no card";
    EXPECT_NE(find("telur: "), nullptr) << "a topping without a name shows its id";

    game->_show_upgrades();
    // The buttons come in catalog order, so 0, 1 and 2 belong to a, b and c, with "Kembali" last.
    const auto buttons = screen().all(Entry::Kind::Button);
    ASSERT_EQ(buttons.size(), 4u);  // three upgrades and "Kembali"
    EXPECT_FALSE(buttons[0]->enabled) << "a price written as text cannot be paid";
    EXPECT_EQ(screen().all(Entry::Kind::Card)[0]->price, "") << "and shows no price pill";
    EXPECT_EQ(buttons[1]->text, "Butuh 9") << "a tier the catalog lacks shows its number";
    EXPECT_FALSE(buttons[2]->enabled) << "a negative price is not a price";
    EXPECT_FALSE(game->activate(game->prep_overlay, buttons[0]->action));
    EXPECT_TRUE(svc->state.upgrades.empty());

    svc->state.tier = 3;
    game->_show_staff();
    const auto staff_buttons = screen().all(Entry::Kind::Button);
    // s1, s2 and "Kembali"; the bare 3 is skipped. The wage of s2 is `true`, which does not count
    // as a number.
    ASSERT_EQ(staff_buttons.size(), 3u);
    EXPECT_FALSE(staff_buttons[0]->enabled) << "no wage, no hiring";
    EXPECT_FALSE(staff_buttons[1]->enabled);

    svc->state.tier = 5;
    game->_show_branches();
    // An income written as text is shown as 0, so the branch keeps its card and earns nothing.
    EXPECT_NE(find("Penghasilan Rp 0 / hari"), nullptr);
    EXPECT_FALSE(screen().all(Entry::Kind::Button)[0]->enabled) << "a branch without a price cannot be bought";

    svc->state.tier = 1;
    game->_show_move();
    const Entry* go = find("Pindah sekarang!");
    ASSERT_NE(go, nullptr);
    // The next tier's unlock_money is "x", which is read as 0.
    EXPECT_EQ(row_of("Level ")->price, "Rp 0");
    game->_show_prep();  // every hub tile of this catalog still builds
    EXPECT_NE(tile("ui_move"), nullptr);
}
