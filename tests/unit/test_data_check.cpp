// The catalog checker on small folders: a clean minimal catalog passes, and each kind of mistake
// in it is reported with the file, entry and key at fault. Hostile files are reported, not fatal.

#include <gtest/gtest.h>

#include <QFile>

#include <string>
#include <vector>

#include "data_checker.h"
#include "test_support.h"

namespace {

// A minimal catalog that is correct in every file.
Json clean_file(const std::string& f) {
    // Builds a text in both languages. The checker reports a localised record that lacks its
    // English half, so the names below go through this helper.
    auto L = [](const char* id, const char* en) { return Json{{"id", id}, {"en", en}}; };
    // spawn_min has to stay at or below spawn_max; a case further down raises it to 12.0 against
    // 11.0 and expects a complaint.
    if (f == "config.json") return Json{{"base_price", 10000}, {"spawn_min", 6.0}, {"spawn_max", 11.0}};
    // telur at tier 1 is what makes the first stall playable, since the checker wants a topping
    // sold there. Both ids are used again by the market stall in npcs.json, so renaming one here
    // breaks that link too.
    if (f == "toppings.json")
        return Json::array({{{"id", "telur"}, {"tier", 1}, {"name", L("Telur", "Egg")}, {"price", 3000}, {"color", "#ffe27a"}},
                            {{"id", "keju"}, {"tier", 2}, {"name", L("Keju", "Cheese")}, {"price", 5000}}});
    // These ids are referred to from other files: the quest ojol_q, the regular rina, the plain
    // names and the key bubble_ojol in the lines. Both types start at tier 1, which the case about
    // weights relies on.
    if (f == "customers.json")
        return Json::array({{{"id", "mahasiswa"}, {"tier", 1}, {"name", L("Mahasiswa", "Student")}, {"patience", 40}},
                            {{"id", "ojol"}, {"tier", 1}, {"name", L("Ojol", "Driver")}, {"online", true}}});
    // A target is a pair of base and growth per level. Neither template sets min_level, so both
    // are offered at level 1. The second has a type that needs a customer, and that customer must
    // exist in customers.json.
    if (f == "quest_templates.json")
        return Json::array({{{"id", "layani"}, {"type", "serve_customers"}, {"targets", {{"easy", {5, 1}}}},
                             {"text", L("Layani {n} pelanggan", "Serve {n} customers")}},
                            {{"id", "ojol_q"}, {"type", "serve_type"}, {"customer", "ojol"},
                             {"targets", {{"normal", {3, 0.5}}}}, {"caps", {{"normal", 9}}}}});
    // Two shapes of add-on: one of kind environment, which must have a name, and one that carries
    // a rule and is accepted without a name. The excluded type has to be a known quest type.
    if (f == "add_ons.json")
        return Json::array({{{"id", "hujan_deras"}, {"kind", "environment"}, {"name", L("Hujan", "Rain")},
                             {"desc", L("Basah", "Wet")}, {"spawn_mult", 0.8}, {"exclude_types", {"buy_upgrade"}}},
                            {{"id", "kilat"}, {"rule", "deadline"}, {"days", 2}}});
    if (f == "tiers.json") {
        Json t = Json::array();
        for (int i = 1; i <= 5; ++i) {
            Json e = {{"tier", i}, {"name", L("Lapak", "Stall")}, {"stoves", 1}, {"max_spice", 3}};
            // The first tier has no unlock conditions, while the higher ones need all three. For i
            // = 3 this gives level 6, money 3000 and fame 30.
            if (i > 1) e.update({{"unlock_level", i * 2}, {"unlock_money", i * 1000}, {"unlock_fame", i * 10}});
            t.push_back(e);
        }
        return t;
    }
    if (f == "upgrades.json")
        return Json::array({{{"id", "kursi_plastik"}, {"name", L("Kursi", "Stools")}, {"desc", L("Duduk", "Sit")},
                             {"price", 60000}, {"effects", {{"patience_mult", 1.1}, {"extra_stoves", 1}}}}});
    if (f == "menu.json")
        return Json{{"styles", Json::array({{{"id", "kuah"}, {"name", L("Kuah", "Soupy")}, {"min_tier", 2}}})},
                    {"drinks", Json::array({{{"id", "es_teh"}, {"name", L("Es Teh", "Iced Tea")}, {"price", 4000}}})},
                    {"drink_chance", 0.4}};
    if (f == "staff.json")
        return Json::array({{{"id", "asisten"}, {"name", L("Asisten", "Helper")}, {"desc", L("Angkat", "Lifts")},
                             {"wage", 40000}, {"effect", "auto_lift"}}});
    if (f == "branches.json")
        return Json::array({{{"id", "cabang"}, {"name", L("Cabang", "Branch")}, {"price", 1000}, {"income", 100}}});
    if (f == "items.json") return Json::array({{{"id", "topi"}, {"name", L("Topi", "Hat")}}});
    // The most interlinked file: the regular's type and the keys of names are customer types, the
    // goods are toppings, and the seller is a neighbour or vendor. Friend levels must rise and
    // stay within friend_max; 0 and 4 against 10 do.
    if (f == "npcs.json")
        return Json{
            {"friend_levels", Json::array({{{"min", 0}, {"name", L("Kenalan", "Acquaintance")}},
                                           {{"min", 4}, {"name", L("Langganan", "Regular")}, {"tip_mult", 1.2}}})},
            {"friend_max", 10},
            {"regulars", Json::array({{{"id", "rina"}, {"name", "Rina"}, {"type", "mahasiswa"}, {"body", "#7e57c2"},
                                       {"lines", Json::array({L("Halo", "Hi")})}}})},
            {"neighbors", Json::array({{{"id", "bu_rt"}, {"name", "Bu RT"}, {"pos", {-5.0, -2.0}}}})},
            {"vendors", Json::array({{{"id", "cak_man"}, {"pos", {-4.0, 4.2}}, {"kind", "grill"}}})},
            {"names", {{"mahasiswa", {"Rizky", "Salsa"}}}},
            {"pasar_stalls", Json::array({{{"id", "sayur"}, {"x", -4.5}, {"name", L("Sayur", "Greens")},
                                           {"goods", {"telur", "keju"}}, {"seller", "bu_rt"}}})}};
    // The part after "bubble_" must be a customer type, and each of its texts needs "%s" for the
    // order. In the line "ready", which is shown as written, a lone percent sign is reported.
    if (f == "lines.json")
        return Json{{"ready", Json::array({L("Siap!", "Ready!")})},
                    {"walkout", Json::array({L("%s pergi!", "%s left!")})},
                    {"bubble_ojol", Json::array({L("Pesan %s", "Order %s")})}};
    // Title levels must rise strictly from one entry to the next; 1 followed by 1 is reported.
    if (f == "ranking.json")
        return Json{{"rivals", Json::array({{{"name", "Seblak A"}, {"base", 10}, {"rate", 2}}})},
                    {"titles", Json::array({{{"level", 1}, {"name", L("Pemula", "Rookie")}},
                                            {{"level", 5}, {"name", L("Jawara", "Champion")}}})},
                    {"online_leaderboard_id", ""}};
    // A name without a branch above gives null, which is neither a list nor a record. A file added
    // to the checker's list therefore needs its own clean content here.
    return Json();
}

// Keeps the catalog as values in memory so that a test can change one of them, and puts it on disk
// only when run() is called. Tests that need broken text instead of valid JSON edit the folder
// after that call.
class DataCheck : public ::testing::Test {
protected:
    void SetUp() override {
        // Assigns each catalog file anew, so a second call undoes whatever a test changed in them.
        // The loop over the breakages depends on this.
        for (const std::string& f : datacheck::catalog_files()) files[f] = clean_file(f);
    }

    // Writes the catalog (with whatever the test changed) and returns the problem lines.
    std::vector<std::string> run() {
        // Writes the whole map each time. Anything edited directly in the folder is overwritten,
        // so such edits have to come after this call and be checked with check_dir.
        for (const auto& [f, j] : files) dir.write_json(QString::fromStdString("data/" + f), j);
        std::vector<std::string> lines;
        for (const auto& p : datacheck::check_dir(dir.str() + "/data")) lines.push_back(datacheck::format(p));
        return lines;
    }

    // Ends each line with a line break, the last one too, so a search that includes the break
    // matches a message only where its line ends.
    static std::string joined(const std::vector<std::string>& lines) {
        std::string s;
        for (const auto& l : lines) s += l + "\n";
        return s;
    }

    // GoogleTest creates a new fixture object for each test, so the folder is not shared between
    // tests. Within one test it stays the same across several runs.
    TempDir dir;
    std::map<std::string, Json> files;
};

TEST_F(DataCheck, CleanMinimalCatalogPasses) {
    // This is the baseline for the breakages: as the unchanged catalog gives no lines, a line that
    // appears after a change was caused by that change.
    const auto lines = run();
    EXPECT_TRUE(lines.empty()) << joined(lines);
}

// One broken value per case: the change, and the exact line the checker must print for it.
struct Breakage {
    const char* name;
    // A plain function pointer, so the lambdas in the table cannot capture anything and work only
    // on the map they are given.
    void (*apply)(std::map<std::string, Json>&);
    // The full line as format() builds it: file, entry, key and message, with "-" where there is
    // no entry or no key to name. It is compared as a whole, so a reworded message must be changed
    // here as well.
    const char* expected;
};

// Positions count from 0, both in the changes and in the messages: erase(2) on the tiers removes
// tier 3, and "#1" is the second entry of a list. An entry with an id is named by it, with its
// list in front inside a record file, as in "regulars/rina". Each change starts from the clean
// catalog, so its indexes refer to clean_file() and shift if entries are added or reordered there.
const Breakage BREAKAGES[] = {
    {"required key missing", [](auto& f) { f["toppings.json"][0].erase("tier"); },
     "toppings.json: telur: tier: missing (required)"},
    {"whole number given as text", [](auto& f) { f["toppings.json"][1]["price"] = "5000"; },
     "toppings.json: keju: price: must be a whole number"},
    {"whole number given as a fraction", [](auto& f) { f["staff.json"][0]["wage"] = 40000.5; },
     "staff.json: asisten: wage: must be a whole number"},
    {"negative price", [](auto& f) { f["branches.json"][0]["price"] = -1; },
     "branches.json: cabang: price: must be at least 0, not -1"},
    {"bad colour", [](auto& f) { f["toppings.json"][0]["color"] = "#ffe27"; },
     "toppings.json: telur: color: must be a colour \"#rrggbb\", not \"#ffe27\""},
    {"colour with a non-hex digit", [](auto& f) { f["npcs.json"]["regulars"][0]["body"] = "#7e57cg"; },
     "npcs.json: regulars/rina: body: must be a colour \"#rrggbb\", not \"#7e57cg\""},
    {"duplicate id", [](auto& f) { f["toppings.json"][1]["id"] = "telur"; },
     "toppings.json: telur: id: used twice"},
    {"id that cannot name an icon", [](auto& f) { f["items.json"][0]["id"] = "Topi Koki"; },
     "items.json: Topi Koki: id: must be lowercase letters, digits, \"_\" or \"-\""},
    {"localised text without English", [](auto& f) { f["upgrades.json"][0]["name"].erase("en"); },
     "upgrades.json: kursi_plastik: name: no English (\"en\") text"},
    {"localised text of the wrong type", [](auto& f) { f["branches.json"][0]["name"] = 7; },
     "branches.json: cabang: name: must be a text or a record of \"id\" and \"en\" texts"},
    {"short name of the wrong type", [](auto& f) { f["toppings.json"][0]["short"] = Json::array({"Telur"}); },
     "toppings.json: telur: short: must be a text or a record of \"id\" and \"en\" texts"},
    {"market goods name no topping", [](auto& f) { f["npcs.json"]["pasar_stalls"][0]["goods"][1] = "kejuu"; },
     "npcs.json: pasar_stalls/sayur: goods[1]: \"kejuu\" is not a topping"},
    {"market seller names nobody", [](auto& f) { f["npcs.json"]["pasar_stalls"][0]["seller"] = "pak_x"; },
     "npcs.json: pasar_stalls/sayur: seller: \"pak_x\" is not a neighbour or vendor"},
    {"regular of an unknown type", [](auto& f) { f["npcs.json"]["regulars"][0]["type"] = "dosen"; },
     "npcs.json: regulars/rina: type: \"dosen\" is not a customer type"},
    {"quest for an unknown customer type", [](auto& f) { f["quest_templates.json"][1]["customer"] = "vip"; },
     "quest_templates.json: ojol_q: customer: \"vip\" is not a customer type"},
    {"typed quest without its customer", [](auto& f) { f["quest_templates.json"][1].erase("customer"); },
     "quest_templates.json: ojol_q: customer: missing (required)"},
    {"unknown quest type", [](auto& f) { f["quest_templates.json"][0]["type"] = "serve_customer"; },
     "quest_templates.json: layani: type: unknown value \"serve_customer\""},
    {"target that is not [base, per level]", [](auto& f) { f["quest_templates.json"][0]["targets"]["easy"] = {5}; },
     "quest_templates.json: layani: targets.easy: must be a list of two numbers [base, per level]"},
    {"unknown difficulty", [](auto& f) { f["quest_templates.json"][0]["targets"]["medium"] = {5, 1}; },
     "quest_templates.json: layani: targets.medium: unknown difficulty"},
    {"unknown placeholder in a quest text", [](auto& f) { f["quest_templates.json"][0]["text"]["en"] = "Serve {count}"; },
     "quest_templates.json: layani: text.en: unknown placeholder {count}"},
    {"add-on excludes an unknown quest type", [](auto& f) { f["add_ons.json"][0]["exclude_types"][0] = "buy_upgrades"; },
     "add_ons.json: hujan_deras: exclude_types[0]: \"buy_upgrades\" is not a quest type"},
    {"environment add-on without a name", [](auto& f) { f["add_ons.json"][0].erase("name"); },
     "add_ons.json: hujan_deras: name: missing (required)"},
    {"unknown add-on rule", [](auto& f) { f["add_ons.json"][1]["rule"] = "no_wrongs"; },
     "add_ons.json: kilat: rule: unknown value \"no_wrongs\""},
    {"share above 1", [](auto& f) { f["add_ons.json"][0]["ojol_share"] = 1.5; },
     "add_ons.json: hujan_deras: ojol_share: must be at most 1, not 1.5"},
    {"gap in the tiers", [](auto& f) { f["tiers.json"].erase(2); },
     "tiers.json: -: tier: tier 3 is missing"},
    {"tier number used twice", [](auto& f) { f["tiers.json"][4]["tier"] = 4; },
     "tiers.json: tier 4: tier: used twice"},
    {"tier above 1 without its unlock condition", [](auto& f) { f["tiers.json"][1].erase("unlock_fame"); },
     "tiers.json: tier 2: unlock_fame: missing (required)"},
    {"topping sold from a tier that does not exist", [](auto& f) { f["toppings.json"][1]["tier"] = 6; },
     "toppings.json: keju: tier: tier 6 does not exist"},
    {"friend levels out of order", [](auto& f) { f["npcs.json"]["friend_levels"][1]["min"] = 0; },
     "npcs.json: friend_levels/#1: min: must be above the level before it (0)"},
    {"friend level above friend_max", [](auto& f) { f["npcs.json"]["friend_max"] = 3; },
     "npcs.json: friend_levels/#1: min: is above friend_max, so no regular reaches it"},
    {"titles out of order", [](auto& f) { f["ranking.json"]["titles"][1]["level"] = 1; },
     "ranking.json: titles/#1: level: must be above the title before it (1)"},
    {"unknown upgrade effect", [](auto& f) { f["upgrades.json"][0]["effects"]["speed"] = 2; },
     "upgrades.json: kursi_plastik: effects.speed: unknown effect (the game ignores it)"},
    {"unknown vendor kind", [](auto& f) { f["npcs.json"]["vendors"][0]["kind"] = "boat"; },
     "npcs.json: vendors/cak_man: kind: unknown value \"boat\""},
    {"vendor without a position", [](auto& f) { f["npcs.json"]["vendors"][0].erase("pos"); },
     "npcs.json: vendors/cak_man: pos: missing (required)"},
    {"neighbour position that is not two numbers", [](auto& f) { f["npcs.json"]["neighbors"][0]["pos"] = {1, "a"}; },
     "npcs.json: neighbors/bu_rt: pos: must be a list of two numbers"},
    {"neighbour and vendor share an id", [](auto& f) { f["npcs.json"]["vendors"][0]["id"] = "bu_rt"; },
     "npcs.json: vendors/bu_rt: id: used twice"},
    {"plain names for an unknown type", [](auto& f) { f["npcs.json"]["names"]["dosen"] = {"Pak A"}; },
     "npcs.json: names/dosen: -: \"dosen\" is not a customer type"},
    {"bubble line without the order", [](auto& f) { f["lines.json"]["bubble_ojol"][0]["en"] = "Order please"; },
     "lines.json: bubble_ojol: [0].en: no \"%s\" for the order"},
    {"bubble key for an unknown type", [](auto& f) { f["lines.json"]["bubble_dosen"] = {"Pesan %s"}; },
     "lines.json: bubble_dosen: -: \"dosen\" is not a customer type"},
    {"format sign in a line that is shown as written", [](auto& f) { f["lines.json"]["ready"][0]["en"] = "100% ready"; },
     "lines.json: ready: [0].en: stray \"%\" (only \"%s\" is filled in)"},
    {"empty list of lines", [](auto& f) { f["lines.json"]["ready"] = Json::array(); },
     "lines.json: ready: -: has no lines"},
    {"style id that is also a topping", [](auto& f) { f["menu.json"]["styles"][0]["id"] = "telur"; },
     "menu.json: styles/telur: id: also a topping id (names would overwrite each other)"},
    {"misspelt config key", [](auto& f) { f["config.json"]["base_prize"] = 10000; },
     "config.json: -: base_prize: unknown key (the game never reads it)"},
    {"config value of the wrong type", [](auto& f) { f["config.json"]["day_length"] = "180"; },
     "config.json: -: day_length: must be a number"},
    {"spawn gaps the wrong way round", [](auto& f) { f["config.json"]["spawn_min"] = 12.0; },
     "config.json: -: spawn_min: is above spawn_max"},
    // catalogs that load but cannot be played
    {"no topping at tier 1", [](auto& f) { f["toppings.json"][0]["tier"] = 2; },
     "toppings.json: -: tier: no topping is sold at tier 1, so no order can be cooked there"},
    {"no quest templates", [](auto& f) { f["quest_templates.json"] = Json::array(); },
     "quest_templates.json: -: -: no quest templates, so the level can never rise"},
    {"no quest offered at level 1",
     [](auto& f) {
         // Both templates have to be raised. If one stayed without min_level it would still be
         // offered at level 1 and the message would not apply.
         for (Json& t : f["quest_templates.json"]) t["min_level"] = 2;
     },
     "quest_templates.json: -: -: no template is offered at level 1 and tier 1, so the level can never rise"},
    {"every customer weighs nothing",
     [](auto& f) {
         // Both clean customer types belong to tier 1 and the message is about all of them
         // together, so the weight has to be 0 in each.
         for (Json& c : f["customers.json"]) c["weight"] = 0;
     },
     "customers.json: -: weight: every customer type at tier 1 has weight 0, so none of them can be drawn by weight"},
    {"no customer types", [](auto& f) { f["customers.json"] = Json::array(); }, "customers.json: -: -: no customer types"},
    {"unknown key in the lines", [](auto& f) { f["lines.json"]["serve_4"] = {"Mantap"}; },
     "lines.json: serve_4: -: unknown key (the game never shows it)"},
    {"entry that is not a record", [](auto& f) { f["items.json"].push_back("topi"); },
     "items.json: #1: -: entry must be a record {...}"},
    {"top level of the wrong shape", [](auto& f) { f["menu.json"] = Json::array(); },
     "menu.json: -: -: top level must be a record {...}"},
};

TEST_F(DataCheck, EachKindOfMistakeIsReportedWhereItIs) {
    for (const Breakage& b : BREAKAGES) {
        // GoogleTest calls this once per test, but the loop runs many cases in one. Without the
        // extra call the mistakes of earlier cases would still be in the catalog.
        SetUp();
        b.apply(files);
        const auto lines = run();
        bool found = false;
        // Further lines are allowed, because one change can break more than one rule: renaming
        // keju to telur makes a duplicate id and also leaves the market stall with goods that no
        // longer exist.
        for (const auto& l : lines) found = found || l == b.expected;
        EXPECT_TRUE(found) << b.name << "\nexpected: " << b.expected << "\ngot:\n" << joined(lines);
    }
}

TEST_F(DataCheck, MissingAndUnreadableFilesAreReportedAndTheRestStillChecked) {
    // Called for its effect of writing the complete catalog; the returned lines are not needed.
    // The files are spoiled afterwards, since this call would replace them.
    run();
    QFile::remove(dir.path() + "/data/staff.json");
    dir.write("data/lines.json", "{\"ready\": [\"a\",");  // cut off mid-way
    // Three zero bytes: the file exists and has a length, yet holds no JSON. The length is given
    // explicitly, so the string is not cut at the first zero.
    dir.write("data/ranking.json", std::string(3, '\0'));
    Json broken = clean_file("toppings.json");
    // A mistake in a readable file, next to the unreadable ones, shows that checking goes on after
    // a file has failed.
    broken[0]["color"] = "red";
    dir.write_json("data/toppings.json", broken);

    std::vector<std::string> lines;
    // Calls the checker directly, because run() would write the clean files back over the spoiled
    // ones.
    for (const auto& p : datacheck::check_dir(dir.str() + "/data")) lines.push_back(datacheck::format(p));
    const std::string all = joined(lines);
    EXPECT_NE(all.find("staff.json: -: -: missing file\n"), std::string::npos) << all;
    EXPECT_NE(all.find("lines.json: -: -: invalid JSON\n"), std::string::npos) << all;
    EXPECT_NE(all.find("ranking.json: -: -: invalid JSON\n"), std::string::npos) << all;
    EXPECT_NE(all.find("toppings.json: telur: color:"), std::string::npos) << all;
    // One line for each of the four spoiled files. A missing or unreadable file must not draw
    // further complaints, about its own contents or from files that are checked against it.
    EXPECT_EQ(lines.size(), 4u) << all;
}

TEST_F(DataCheck, HostileFilesAreReportedWithoutCrashing) {
    // Values of every wrong kind in every place, and control characters in names.
    const Json junk = Json::array({nullptr, true, 1e308, -0.0, "x", Json::object(), Json::array({Json::array()})});
    for (const std::string& f : datacheck::catalog_files()) {
        Json j = clean_file(f);
        if (j.is_array()) {
            // The wrong kinds are first added as entries of their own, then the loop below also
            // puts them inside the records.
            for (const Json& v : junk) j.push_back(v);
            // The length of the key picks the value out of the seven, which mixes the kinds but
            // gives the same result on each run: "id" has 2 letters and becomes 1e308, "price" has
            // 5 and becomes an empty record, "min_tier" has 8 and wraps round to true.
            for (Json& e : j)
                if (e.is_object())
                    for (auto it = e.begin(); it != e.end(); ++it) it.value() = junk[(it.key().size()) % junk.size()];
            // Added after the loop, which would otherwise replace this id. It is 511 bytes long
            // and contains control characters, so it tests both limits at the end: the length of a
            // line and the characters in it.
            j.push_back({{"id", std::string("bad\x01\x1b[31mred", 11) + std::string(500, 'x')}});
        } else {
            for (auto it = j.begin(); it != j.end(); ++it) it.value() = junk[(it.key().size()) % junk.size()];
            // A key can reach the message as well as a value, so a control character is used as a
            // name at the top level too.
            j["\x07"] = junk;
        }
        files[f] = j;
    }
    // The first round, with valid JSON of the wrong kinds. Its lines are kept and joined by those
    // of the second round, so the checks at the end cover both.
    std::vector<std::string> lines = run();
    // Nests far deeper than any catalog, written as text (building them as values would recurse).
    const std::string deep = std::string(20000, '[') + std::string(20000, ']');
    dir.write("data/lines.json", "{\"ready\": " + deep + "}");
    // Puts the nest in two places, inside a list of entries and under a key of a record, so both
    // ways down into the file are tried.
    dir.write("data/npcs.json", "{\"regulars\": [" + deep + "], \"names\": {\"ojol\": " + deep + "}}");
    for (const auto& p : datacheck::check_dir(dir.str() + "/data")) lines.push_back(datacheck::format(p));
    EXPECT_FALSE(lines.empty());
    for (const auto& l : lines) {
        // The id above is longer than this bound by itself, so a line that names it in full would
        // fail. The failure text is cut to 200 characters for the same reason.
        EXPECT_LT(l.size(), 400u) << l.substr(0, 200);
        // Read as unsigned, so bytes of UTF-8 text from 0x80 upwards do not turn negative and
        // fail. The bound also rules out line breaks, which keeps each problem on one line.
        for (unsigned char c : l) ASSERT_GE(c, 0x20) << l;
    }
}

TEST_F(DataCheck, NothingButAFolderOfMissingFilesIsFourteenProblems) {
    // The folder does not exist, and the clean catalog is only in memory as run() is not called.
    // This is reported file by file, not as one problem with the folder.
    const auto problems = datacheck::check_dir(dir.str() + "/nowhere");
    // The expected number comes from the checker's own list, so it follows when a catalog file is
    // added or removed.
    EXPECT_EQ(problems.size(), datacheck::catalog_files().size());
    for (const auto& p : problems) EXPECT_EQ(p.what, "missing file");
}

}  // namespace
