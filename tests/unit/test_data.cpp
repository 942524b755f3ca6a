// Data: loading with its failure texts, the lookups, localised texts, lines and icons.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <functional>

#include "services/data.h"
#include "services/game_state.h"
#include "test_support.h"

namespace {

// A small catalog in a temporary folder.
struct Catalog {
    TempDir dir;
    // Data keeps working with this object after it is built: the tests change the language or the
    // seller on it and the next lookup follows. It has to outlive any Data made from it.
    GameState state;

    Catalog() {
        dir.write_json("data/config.json", {{"base_price", 10000}});
        // The entries differ on purpose: a repeated id, one without a tier and a plain string. The
        // string stays in the loaded list, which therefore has 5 elements, but no lookup by tier
        // returns it.
        dir.write_json("data/toppings.json", Json::parse(R"([
            {"id": "telur", "tier": 1, "name": {"id": "Telur", "en": "Egg"}, "price": 2000},
            {"id": "keju", "tier": 3, "name": "Keju", "price": 3000},
            {"id": "telur", "tier": 2, "name": "second telur"},
            {"id": "notier", "name": "x"},
            "not a record"
        ])"));
        dir.write_json("data/customers.json", Json::parse(R"([{"id": "mahasiswa", "tier": 1}, {"id": "vip", "tier": 2}])"));
        // The keys under targets decide which difficulties offer a template: easy has a and b,
        // hard has b and c, normal has d. min_level and min_tier then narrow that list.
        dir.write_json("data/quest_templates.json", Json::parse(R"([
            {"id": "a", "type": "serve_customers", "targets": {"easy": [3, 1]}},
            {"id": "b", "type": "serve_spice", "min_level": 3, "targets": {"easy": [3, 1], "hard": [9, 1]}},
            {"id": "c", "type": "buy_branch", "min_tier": 5, "targets": {"hard": [1, 0]}},
            {"id": "d", "type": "earn_money", "min_level": "x", "targets": {"normal": [1, 0]}}
        ])"));
        dir.write_json("data/add_ons.json", Json::parse(R"([{"id": "hujan_deras", "min_tier": 2}, {"id": "cepat"}])"));
        dir.write_json("data/tiers.json", Json::parse(R"([
            {"tier": 1, "name": "Gerobak", "stoves": 1}, {"tier": 2, "name": "Tenda"}, {"tier": 3}, {"tier": 4}, {"tier": 5}
        ])"));
        dir.write_json("data/upgrades.json", Json::array());
        // The second drink repeats the id of a topping, which is how the test of the name map sees
        // which of the two wins.
        dir.write_json("data/menu.json", Json::parse(R"({
            "styles": [{"id": "kuah", "name": "Kuah"}, {"id": "kering", "name": "Kering", "min_tier": 3}],
            "drinks": [{"id": "es_teh", "name": {"id": "Es Teh", "en": "Iced Tea"}, "price": 4000, "min_tier": 4},
                       {"id": "telur", "name": "drink named like a topping"}]
        })"));
        dir.write_json("data/staff.json", Json::array());
        dir.write_json("data/branches.json", Json::array());
        dir.write_json("data/items.json", Json::parse(R"([{"id": "kupon"}])"));
        dir.write_json("data/npcs.json", Json::object());
        // The endings _f and _m mark the form for one seller. Each key covers another mix: both
        // forms, only the seller's form, only the plain one, or a seller's form with an empty
        // list.
        dir.write_json("data/lines.json", Json::parse(R"({"empty": [], "one": [{"id": "Siap!", "en": "Ready!"}],
            "wrong": ["Salah, Bang!"], "wrong_f": ["Salah, Mbak!"], "hello_m": ["Halo, Mas!"], "bare_f": []})"));
    }
};

}  // namespace

TEST(Data, MissingAndBrokenFilesAreLoggedAndLeftEmpty) {
    TempDir dir;
    dir.write("data/config.json", "{ not json");
    dir.write_json("data/toppings.json", Json::object());  // a record where a list belongs
    dir.write("data/menu.json", "[]");
    GameState s;
    // Loading happens while Data is being constructed, so the capture has to exist first or the
    // messages checked below would be missed.
    LogCapture log;
    Data d(s, dir.path());
    EXPECT_TRUE(log.contains(("Data: invalid JSON in " + dir.str() + "/data/config.json")));
    EXPECT_TRUE(log.contains(("Data: missing file " + dir.str() + "/data/customers.json")));
    EXPECT_FALSE(log.contains("toppings.json")) << "the other shape stays empty without a message";
    // A file that cannot be used leaves an empty value of the expected kind, a record here and a
    // list for the toppings, so readers need no check of the type.
    EXPECT_TRUE(d.config.is_object() && d.config.empty());
    EXPECT_TRUE(d.toppings.is_array() && d.toppings.empty());
    EXPECT_TRUE(d.menu.is_object() && d.menu.empty());
    // With no tiers a stall still has its defaults.
    EXPECT_TRUE(d.tier_info(1).empty());
    EXPECT_EQ(jsonu::whole(d.tier_info(1), "stoves", 1), 1);
    // The config is empty here, so 10000 is the default of order_price itself and not a loaded
    // value. The topping is not in the empty list and adds nothing.
    EXPECT_EQ(d.order_price({"telur"}, ""), 10000);
}

TEST(Data, LookupsById) {
    Catalog c;
    Data d(c.state, c.dir.path());
    EXPECT_EQ(d.topping("telur")["tier"], 1) << "the first entry with the id";
    EXPECT_TRUE(d.topping("nothing").empty());
    EXPECT_TRUE(d.topping("").empty());
    EXPECT_EQ(d.drink("es_teh")["price"], 4000);
    EXPECT_EQ(d.style("kering")["min_tier"], 3);
    EXPECT_EQ(d.customer_type("vip")["tier"], 2);
    EXPECT_EQ(d.item("kupon")["id"], "kupon");
    EXPECT_EQ(d.addon("cepat")["id"], "cepat");
    EXPECT_EQ(d.template_("b")["min_level"], 3);
}

TEST(Data, LookupsByTier) {
    Catalog c;
    Data d(c.state, c.dir.path());
    EXPECT_EQ(d.tier_info(2)["name"], "Tenda");
    EXPECT_EQ(d.tier_info(9)["tier"], 1) << "an unknown tier gives the first entry";

    // Reduces the entries to their ids, keeping order and duplicates, so one comparison checks
    // both the choice and the sequence.
    auto ids = [](const Data::Entries& es) {
        std::vector<std::string> out;
        for (const Json* e : es) out.push_back(jsonu::text(*e, "id"));
        return out;
    };
    using V = std::vector<std::string>;
    EXPECT_EQ(ids(d.toppings_for_tier(1)), (V{"telur"})) << "an entry without its tier is never sold";
    // Tier lists keep the order of the file and both entries named telur, while topping() stops at
    // the first.
    EXPECT_EQ(ids(d.toppings_for_tier(3)), (V{"telur", "keju", "telur"}));
    EXPECT_EQ(ids(d.customers_for_tier(2)), (V{"mahasiswa", "vip"}));
    // An add-on without min_tier is offered from the start; hujan_deras needs tier 2 and is left
    // out at tier 1.
    EXPECT_EQ(ids(d.addons_for(1)), (V{"cepat"}));
    EXPECT_EQ(ids(d.styles_for(2)), (V{"kuah"}));
    // The limit is inclusive: es_teh has min_tier 4 and appears at tier 4.
    EXPECT_EQ(ids(d.drinks_for(4)), (V{"es_teh", "telur"}));
    EXPECT_EQ(ids(d.templates_for("easy", 1)), (V{"a"}));
    EXPECT_EQ(ids(d.templates_for("easy", 3)), (V{"a", "b"}));
    // The last argument is the stall tier. Template c needs tier 5, so it is absent at 4 and joins
    // in the next check, while a has no hard target at all.
    EXPECT_EQ(ids(d.templates_for("hard", 9, 4)), (V{"b"}));
    EXPECT_EQ(ids(d.templates_for("hard", 9, 5)), (V{"b", "c"}));
    EXPECT_EQ(ids(d.templates_for("normal", 1)), (V{"d"})) << "a wrongly typed min_level reads as 1";
}

TEST(Data, OrderPriceAndNames) {
    Catalog c;
    Data d(c.state, c.dir.path());
    // Base 10000, plus 2000 for telur, 3000 for keju and 4000 for the drink.
    EXPECT_EQ(d.order_price({"telur", "keju"}, "es_teh"), 19000);
    EXPECT_EQ(d.order_price({"telur", "telur"}, ""), 14000) << "a topping listed twice counts twice";
    // Ids that match nothing add nothing, so the base price is left.
    EXPECT_EQ(d.order_price({"unknown"}, "unknown"), 10000);
    // The Data built above has already read its menu and keeps it; just the one created in the
    // block below sees this new file.
    c.dir.write_json("data/menu.json", Json::parse(R"({"styles": [{"id": "kuah"}, {"id": "nyemek", "name": ""}]})"));
    {
        // an entry without a name is not in the map, so the readers' fallbacks to the id fire
        Data unnamed(c.state, c.dir.path());
        const auto names = unnamed.name_map();
        EXPECT_FALSE(names.count("kuah"));
        EXPECT_FALSE(names.count("nyemek"));
        EXPECT_EQ(names.at("keju"), "Keju");
    }
    auto names = d.name_map();
    EXPECT_EQ(names["keju"], "Keju");
    // Three entries share this id: two toppings and a drink. The drink is entered last, so its
    // name remains.
    EXPECT_EQ(names["telur"], "drink named like a topping") << "a later id overwrites an earlier one";
    EXPECT_EQ(names["es_teh"], "Es Teh");
    c.state.settings["lang"] = "en";
    EXPECT_EQ(d.name_map()["es_teh"], "Iced Tea");
}

TEST(Data, LocalisedText) {
    Catalog c;
    Data d(c.state, c.dir.path());
    c.state.settings["lang"] = "en";
    // Without an English text the Indonesian one is used. The reverse does not hold: with the
    // language "id" a record that has only "en" gives an empty text, as checked below.
    EXPECT_EQ(d.txt(Json{{"id", "Pedas"}}), "Pedas");
    EXPECT_EQ(d.txt(Json{{"id", "Pedas"}, {"en", "Spicy"}}), "Spicy");
    c.state.settings["lang"] = "id";
    EXPECT_EQ(d.txt(Json{{"en", "Spicy"}}), "");
    EXPECT_EQ(d.txt(5), "5");
    EXPECT_EQ(d.txt("Sambal"), "Sambal");
    c.state.settings = Json::object();  // a loaded settings record without "lang"
    EXPECT_EQ(d.txt(Json{{"id", "Pedas"}, {"en", "Spicy"}}), "Pedas");
}

TEST(Data, LinesLoadAtFirstUseAndRetryAfterFailure) {
    Catalog c;
    QFile::remove(c.dir.path() + "/data/lines.json");
    Data d(c.state, c.dir.path());
    EXPECT_EQ(d.line("one"), "") << "no file yet";
    c.dir.write_json("data/lines.json", Json::parse(R"({"empty": [], "one": [{"id": "Siap!", "en": "Ready!"}]})"));
    EXPECT_EQ(d.line("one"), "Siap!") << "a failed load is tried again at the next call";
    EXPECT_EQ(d.line("empty"), "");
    EXPECT_EQ(d.line("absent"), "");
    c.state.settings["lang"] = "en";
    // The answer changes with the language although the file was read earlier, so what is kept is
    // the record with both texts and not the finished string.
    EXPECT_EQ(d.line("one"), "Ready!");
    QFile::remove(c.dir.path() + "/data/lines.json");
    EXPECT_EQ(d.line("one"), "Ready!") << "once loaded, kept for the run";
}

TEST(Data, LinesThatSpeakToTheSellerTakeTheSellersForm) {
    Catalog c;
    Data d(c.state, c.dir.path());
    struct Case { const char* gender; const char* key; const char* line; };
    const Case cases[] = {
        {"f", "wrong", "Salah, Mbak!"},
        {"m", "wrong", "Salah, Bang!"},  // no form for this seller: the plain key
        {"", "wrong", "Salah, Bang!"},   // no seller chosen yet
        {"m", "hello", "Halo, Mas!"},    // only the seller's form
        {"f", "hello", ""},
        {"f", "bare", ""},               // an empty form does not hide a missing plain key
        {"f", "one", "Siap!"},
    };
    for (const Case& k : cases) {
        // The gender is read at each call, so one Data serves all the cases. The seller's form is
        // tried first, then the plain key: "wrong" with "f" finds wrong_f, with "m" it falls back
        // to "wrong".
        c.state.player["gender"] = k.gender;
        EXPECT_EQ(d.line(k.key), k.line) << k.key << " for " << k.gender;
    }
}

TEST(Data, IconsByIdAreRememberedIncludingNone) {
    Catalog c;
    QImage red(4, 4, QImage::Format_ARGB32);
    red.fill(Qt::red);
    // QImage::save does not create folders, so the path has to exist before the icon is written.
    QDir().mkpath(c.dir.path() + "/assets/icons");
    ASSERT_TRUE(red.save(c.dir.path() + "/assets/icons/telur.png"));
    Data d(c.state, c.dir.path());
    EXPECT_FALSE(d.icon("telur").isNull());
    // This first request matters: it stores the answer "no icon" for keju, which must still hold
    // after the file has been created below.
    EXPECT_TRUE(d.icon("keju").isNull());
    // Files appearing or vanishing later change nothing: the first answer is kept.
    ASSERT_TRUE(red.save(c.dir.path() + "/assets/icons/keju.png"));
    QFile::remove(c.dir.path() + "/assets/icons/telur.png");
    EXPECT_TRUE(d.icon("keju").isNull());
    EXPECT_FALSE(d.icon("telur").isNull());
}

TEST(Data, IconIdsNeverLeaveTheIconFolder) {
    Catalog c;
    QImage img(4, 4, QImage::Format_ARGB32);
    img.fill(Qt::blue);
    QDir().mkpath(c.dir.path() + "/assets/icons");
    // A real image one level above the icon folder. Without it "../x" would give a null icon
    // merely because there was nothing to load, and the test would prove nothing.
    ASSERT_TRUE(img.save(c.dir.path() + "/assets/x.png"));
    Data d(c.state, c.dir.path());
    for (const char* id : {"../x", "..", "/etc/passwd", "Telur", "a b", "x.png", ""}) {
        EXPECT_TRUE(d.icon(id).isNull()) << id;
        EXPECT_TRUE(d.icon_path(id).isEmpty()) << id;
    }
}

TEST(Data, ShippedCatalogIsEmbedded) {
    GameState s;
    LogCapture log;
    Data d(s);
    // The text is matched without a file name, so one check covers the whole catalog.
    EXPECT_FALSE(log.contains("Data: missing file")) << "every data file is packaged";
    EXPECT_FALSE(log.contains("Data: invalid JSON"));
}

// A catalog folder of one's own replaces the packaged data; one that is not a whole catalog is
// refused with a line saying why, and the packaged one loads.
TEST(Data, ACatalogFolderOfOnesOwn) {
    Catalog c;
    // The fixture does not write this file. Adding it completes the folder, and in the cases below
    // it leaves the spoiled part as the reason for the refusal.
    c.dir.write_json("data/ranking.json", Json::object());
    GameState s;
    const QString own = c.dir.path() + "/data";
    Data d(s, QStringLiteral(":/"), own);
    EXPECT_TRUE(d.catalog_refused().isEmpty());
    EXPECT_EQ(d.catalog_dir(), own + "/");
    EXPECT_EQ(d.toppings.size(), 5u) << "the folder's toppings";
    EXPECT_EQ(d.line("one"), "Siap!");

    const Data packaged(s);
    struct Case {
        const char* name;
        std::function<void(TempDir&)> spoil;
        const char* reason;
    };
    const Case cases[] = {
        {"no such folder", [](TempDir& t) { QDir(t.path() + "/data").removeRecursively(); }, "not a folder"},
        {"a file missing", [](TempDir& t) { QFile::remove(t.path() + "/data/tiers.json"); }, "tiers.json is missing"},
        {"a file broken", [](TempDir& t) { t.write("data/menu.json", "{oops"); }, "menu.json is not valid JSON"},
    };
    for (const Case& k : cases) {
        // A fresh catalog for each case keeps the faults from piling up, so the reason found
        // belongs to this case. It must be spoiled before Data is built, since the folder is
        // judged during construction.
        Catalog bad;
        bad.dir.write_json("data/ranking.json", Json::object());
        k.spoil(bad.dir);
        LogCapture log;
        Data refused(s, QStringLiteral(":/"), bad.dir.path() + "/data");
        EXPECT_NE(refused.catalog_refused().toStdString().find(k.reason), std::string::npos)
            << k.name << ": " << refused.catalog_refused().toStdString();
        EXPECT_TRUE(log.contains("Data: cannot use the catalog in")) << k.name;
        EXPECT_EQ(refused.catalog_dir(), ":/data/") << k.name;
        // One broken file rejects the folder as a whole: the toppings come from the packaged
        // catalog even though toppings.json in the folder was readable.
        EXPECT_EQ(refused.toppings, packaged.toppings) << k.name << ": the built-in catalog loads instead";
    }
}

TEST(Data, FontsFallBackWithoutTheFile) {
    TempDir dir;
    GameState s;
    Data d(s, dir.path());
    // The folder is empty, so there is no font file to load and the family is that of a default
    // QFont, which is the application's font.
    EXPECT_EQ(d.heading_font().family(), QFont().family());
    EXPECT_EQ(d.body_font().family(), QFont().family());
}
