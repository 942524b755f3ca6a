#pragma once
// Data: the read-only game catalog.
//
// Loads the packaged data files once, in a fixed order, and answers lookups by id and by tier.
// A missing or broken file is logged and leaves its part empty: the game then runs on every
// reader's defaults. Lookups return references into the catalog (or a shared empty record), so
// a caller that keeps a record keeps the catalog's own. The root folder can be replaced, so a
// test can load its own small catalog.

#include <QFont>
#include <QImage>
#include <QString>

#include <map>
#include <random>
#include <string>
#include <unordered_map>
#include <vector>

#include "core/json_util.h"
#include "services/catalog_defaults.h"

class GameState;

class Data {
public:
    using Entries = std::vector<const Json*>;  // catalog records, in file order

    // root: the packaged folder holding data/ and assets/ (":/" for the embedded resources).
    // catalog_dir: a folder of one's own holding the data files instead of root's data/ (a
    // content author's catalog, tried without rebuilding); when it is not a usable catalog the
    // packaged one loads instead, with a line saying why.
    explicit Data(const GameState& state, QString root = QStringLiteral(":/"), QString catalog_dir = QString());

    void load_all();
    const QString& root() const { return _root; }
    // The folder the data files come from, ending in "/".
    const QString& catalog_dir() const { return _catalog; }
    // Why the folder given at creation could not be used ("" when it is in use or none was given).
    const QString& catalog_refused() const { return _refused; }
    // The data files a catalog folder must hold, readable and valid JSON.
    static const std::vector<const char*>& catalog_files();

    // the catalog, as loaded
    Json config = Json::object();
    Json toppings = Json::array();
    Json customers = Json::array();
    Json quest_templates = Json::array();
    Json addons = Json::array();
    Json tiers = Json::array();
    Json upgrades = Json::array();
    Json menu = Json::object();
    Json staff = Json::array();
    Json branches = Json::array();
    Json item_catalog = Json::array();
    Json npcs = Json::object();

    // config values, read with a default at every read (the named ones in catalog_defaults.h)
    double cfg(const char* key, double def) const { return jsonu::num(config, key, def); }
    int64_t cfg_whole(const char* key, int64_t def) const { return jsonu::whole(config, key, def); }
    double cfg(const defaults::Real& d) const { return defaults::read(config, d); }
    int64_t cfg_whole(const defaults::Whole& d) const { return defaults::read(config, d); }

    // lookups by id: the first entry with that id, or an empty record
    const Json& topping(const std::string& id) const;
    const Json& template_(const std::string& id) const;  // "template" is a C++ keyword
    const Json& upgrade(const std::string& id) const;
    const Json& addon(const std::string& id) const;
    const Json& style(const std::string& id) const;
    const Json& drink(const std::string& id) const;
    const Json& staff_member(const std::string& id) const;
    const Json& branch(const std::string& id) const;
    const Json& customer_type(const std::string& id) const;
    const Json& item(const std::string& id) const;

    // lookups by tier and level
    const Json& tier_info(int t) const;
    Entries toppings_for_tier(int t) const;
    Entries customers_for_tier(int t) const;
    Entries templates_for(const std::string& diff, int level, int tier = 1) const;
    Entries addons_for(int t) const;
    Entries styles_for(int t) const;
    Entries drinks_for(int t) const;

    // orders and texts
    int64_t order_price(const std::vector<std::string>& toppings, const std::string& drink) const;
    std::map<std::string, std::string> name_map() const;
    std::string txt(const Json& v) const;
    // The localised text under key of a catalog record (a name, a desc); fallback when it has none.
    std::string txt_of(const Json& rec, const char* key, const std::string& fallback = "") const;
    // A random dialogue line under key. Lines that speak to the seller may come in one form per
    // seller ("wrong_f", "wrong_m"): the chosen seller's form wins, the plain key serves otherwise.
    std::string line(const std::string& key);
    void seed_lines(uint32_t seed) { _line_rng.seed(seed); }

    // packaged pictures and fonts
    QImage icon(const std::string& id);
    QString icon_path(const std::string& id) const;  // "" for an id that cannot name a file
    // The built-in picture of an id (the game's own packaged icons), by the same rule as icon();
    // for the drawn views that have no catalog, in tools and tests.
    static QImage builtin_icon(const std::string& id);
    // The icon as a URL for the views ("qrc:..." or "file:..."); "" for an unsafe id or no file.
    // Every icon a view shows comes through here.
    QString icon_url(const std::string& id) const;
    QFont heading_font() const;  // registered with the first call
    QFont body_font() const;

    static bool safe_id(const std::string& id);  // [a-z0-9_-]+, so an id can never leave its folder

private:
    static const Json& _find(const Json& list, const std::string& id);
    static Entries _by_min_tier(const Json& list, int t, const char* key, bool required);
    Json _load(const char* name, bool want_record, bool* ok = nullptr);
    QFont _font(const QString& file, int weight, QString& family) const;

    const GameState& _state;
    QString _root;
    QString _catalog;
    QString _refused;
    Json _lines = Json::object();
    bool _lines_loaded = false;
    std::mt19937 _line_rng{std::random_device{}()};
    std::unordered_map<std::string, QImage> _icons;
    mutable bool _fonts_made = false;  // the fonts are registered on first use
    mutable QFont _heading, _body;
};
