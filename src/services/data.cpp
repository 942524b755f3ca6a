/*
 * Reads the JSON catalog into memory at construction and answers from it: records by id or tier,
 * order prices, localised texts, icons and fonts. The constructor settles the folder, load_all
 * fills the parts through _load, and the lookups hand out references or pointers into those parts,
 * so a record obtained before another load_all must not be used after it. Texts follow the
 * language and gender the game state holds at the moment of the call. Dialogue lines, icons and
 * fonts are fetched at first use and kept; load_all drops the lines but leaves the icon and font
 * caches alone.
 */
#include "data.h"

#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <QFontDatabase>
#include <QResource>
#include <QGuiApplication>
#include <QtDebug>

#include "services/game_state.h"

using namespace jsonu;

const std::vector<const char*>& Data::catalog_files() {
    static const std::vector<const char*> files = {
        "config.json", "toppings.json", "customers.json", "quest_templates.json", "add_ons.json",
        "tiers.json",  "upgrades.json", "menu.json",      "staff.json",           "branches.json",
        "items.json",  "npcs.json",     "lines.json",     "ranking.json"};
    return files;
}

namespace {
// Why a catalog folder cannot be used, or "" when every data file is there and parses.
QString unusable_catalog(const QString& dir) {
    if (!QFileInfo(dir).isDir()) return QStringLiteral("not a folder");
    for (const char* name : Data::catalog_files()) {
        QFile f(dir + QString::fromLatin1(name));
        if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("%1 is missing or unreadable").arg(QString::fromLatin1(name));
        Json parsed;
        const QByteArray bytes = f.readAll();
        if (!parse(std::string_view(bytes.constData(), size_t(bytes.size())), parsed))
            return QStringLiteral("%1 is not valid JSON").arg(QString::fromLatin1(name));
    }
    return QString();
}
}  // namespace

// An empty root stays empty, which makes the paths relative to the working directory. The choice
// of catalog folder is all or nothing, so files of two catalogs are never mixed, and icons and
// fonts still come from the root whichever catalog is used.
Data::Data(const GameState& state, QString root, QString catalog_dir) : _state(state), _root(std::move(root)) {
    if (!_root.isEmpty() && !_root.endsWith('/')) _root += '/';
    _catalog = _root + QStringLiteral("data/");
    if (!catalog_dir.isEmpty()) {
        if (!catalog_dir.endsWith('/')) catalog_dir += '/';
        _refused = unusable_catalog(catalog_dir);
        if (_refused.isEmpty())
            _catalog = catalog_dir;
        else
            qCritical().noquote() << QStringLiteral("Data: cannot use the catalog in %1 (%2); using the built-in catalog")
                                         .arg(catalog_dir, _refused);
    }
    load_all();
}

// The result has the shape asked for, an object when want_record is true and an array otherwise,
// so callers can iterate or search it without checking again.
Json Data::_load(const char* name, bool want_record, bool* ok) {
    if (ok) *ok = false;
    const Json empty = want_record ? Json::object() : Json::array();
    const QString path = _catalog + QString::fromLatin1(name);
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) {
        qCritical().noquote() << QStringLiteral("Data: missing file ") + path;
        return empty;
    }
    // One read into a buffer of the file's size: the catalog is parsed straight from it.
    std::string bytes(static_cast<size_t>(std::max<qint64>(0, f.size())), '\0');
    const qint64 got = bytes.empty() ? 0 : f.read(bytes.data(), qint64(bytes.size()));
    // A failed read returns -1, which counts as zero bytes here; a short read cuts off the unused
    // zero padding so the parser does not see it.
    bytes.resize(static_cast<size_t>(std::max<qint64>(0, got)));
    if (f.size() == 0) bytes = f.readAll().toStdString();  // a file whose size is not known ahead
    Json parsed;
    if (!parse(bytes, parsed)) {
        qCritical().noquote() << QStringLiteral("Data: invalid JSON in ") + path;
        return empty;
    }
    // Set before the shape check: ok means the file was read and parsed, even if its content then
    // gives way to the empty value. For the dialogue lines this stops a file of the wrong shape
    // from being read again at every call.
    if (ok) *ok = true;
    if (want_record ? !parsed.is_object() : !parsed.is_array()) return empty;
    return parsed;
}

void Data::load_all() {
    // Free the old catalog first, so the new one is parsed into memory that is still warm.
    for (Json* part : {&config, &toppings, &customers, &quest_templates, &addons, &tiers, &upgrades, &menu, &staff,
                       &branches, &item_catalog, &npcs})
        *part = Json();
    config = _load("config.json", true);
    toppings = _load("toppings.json", false);
    customers = _load("customers.json", false);
    quest_templates = _load("quest_templates.json", false);
    addons = _load("add_ons.json", false);
    tiers = _load("tiers.json", false);
    upgrades = _load("upgrades.json", false);
    menu = _load("menu.json", true);
    staff = _load("staff.json", false);
    branches = _load("branches.json", false);
    item_catalog = _load("items.json", false);
    npcs = _load("npcs.json", true);
    // Dialogue lines are loaded again at their first use.
    _lines = Json::object();
    _lines_loaded = false;
}

// ---- lookups by id

const Json& Data::_find(const Json& list, const std::string& id) {
    if (list.is_array())
        for (const Json& e : list)
            if (e.is_object()) {
                auto it = e.find("id");
                if (it != e.end() && it->is_string() && it->get_ref<const std::string&>() == id) return e;
            }
    return empty_record();
}

const Json& Data::topping(const std::string& id) const { return _find(toppings, id); }
const Json& Data::template_(const std::string& id) const { return _find(quest_templates, id); }
const Json& Data::upgrade(const std::string& id) const { return _find(upgrades, id); }
const Json& Data::addon(const std::string& id) const { return _find(addons, id); }
const Json& Data::style(const std::string& id) const { return _find(list(menu, "styles"), id); }
const Json& Data::drink(const std::string& id) const { return _find(list(menu, "drinks"), id); }
const Json& Data::staff_member(const std::string& id) const { return _find(staff, id); }
const Json& Data::branch(const std::string& id) const { return _find(branches, id); }
const Json& Data::customer_type(const std::string& id) const { return _find(customers, id); }
const Json& Data::item(const std::string& id) const { return _find(item_catalog, id); }

// ---- lookups by tier

const Json& Data::tier_info(int t) const {
    const Json* first = nullptr;
    for (const Json& e : tiers) {
        if (!e.is_object()) continue;
        if (!first) first = &e;
        // The tier must be present and numeric before it is compared; otherwise the default 0
        // would make a record without a tier match t = 0.
        if (e.contains("tier") && is_num(e["tier"]) && whole(e, "tier", 0) == t) return e;
    }
    return first ? *first : empty_record();
}

// Keeps the entries whose tier is at or below t: for t = 2, entries of tier 1 and 2 stay and one
// of tier 3 is dropped. The pointers lead into lst, so lst must be a part of the catalog and not a
// temporary.
Data::Entries Data::_by_min_tier(const Json& lst, int t, const char* key, bool required) {
    Entries out;
    if (!lst.is_array()) return out;
    for (const Json& e : lst) {
        if (!e.is_object()) continue;
        // A topping or customer type without its tier is never sold; a missing min_tier means 1.
        if (required && !(e.contains(key) && is_num(e[key]))) continue;
        if (whole(e, key, 1) <= t) out.push_back(&e);
    }
    return out;
}

Data::Entries Data::toppings_for_tier(int t) const { return _by_min_tier(toppings, t, "tier", true); }
Data::Entries Data::customers_for_tier(int t) const { return _by_min_tier(customers, t, "tier", true); }
Data::Entries Data::addons_for(int t) const { return _by_min_tier(addons, t, "min_tier", false); }
Data::Entries Data::styles_for(int t) const { return _by_min_tier(list(menu, "styles"), t, "min_tier", false); }
Data::Entries Data::drinks_for(int t) const { return _by_min_tier(list(menu, "drinks"), t, "min_tier", false); }

// A template must meet both minimums, each 1 when absent, and have an entry for diff among its
// targets. With level 3 and tier 1, a template with min_level 4 is left out whatever its targets.
Data::Entries Data::templates_for(const std::string& diff, int level, int tier) const {
    Entries out;
    for (const Json& e : quest_templates) {
        if (!e.is_object()) continue;
        if (whole(e, "min_level", 1) > level || whole(e, "min_tier", 1) > tier) continue;
        if (!has(record(e, "targets"), diff)) continue;
        out.push_back(&e);
    }
    return out;
}

// ---- orders and texts

int64_t Data::order_price(const std::vector<std::string>& tops, const std::string& drink_id) const {
    int64_t price = cfg_whole(defaults::BASE_PRICE);
    for (const std::string& t : tops) price += whole(topping(t), "price", 0);
    if (!drink_id.empty()) price += whole(drink(drink_id), "price", 0);
    return price;
}

std::map<std::string, std::string> Data::name_map() const {
    std::map<std::string, std::string> names;
    auto add = [&](const Json& lst) {
        for (const Json& e : lst)
            if (e.is_object() && e.contains("id") && e["id"].is_string()) {
                // An entry without a name is left out, so every reader falls back to its id.
                std::string name = txt(e.value("name", Json()));
                if (!name.empty()) names[e["id"].get<std::string>()] = std::move(name);
            }
    };
    // The three lists share one map, so for an id found in several the later list wins: drinks
    // over styles over toppings.
    add(toppings);
    add(list(menu, "styles"));
    add(list(menu, "drinks"));
    return names;
}

// An object is read as texts by language, with the one under "id" as the fallback: {"id": "Pedas",
// "en": "Spicy"} gives "Spicy" for "en" and "Pedas" for a language it lacks. An empty text in the
// current language is returned as it is. Values that are not strings come out as their JSON text.
std::string Data::txt(const Json& v) const {
    if (v.is_object()) {
        const std::string lang = _state.lang();
        auto it = v.find(lang);
        if (it != v.end()) return it->is_string() ? it->get<std::string>() : it->dump();
        it = v.find("id");
        if (it != v.end()) return it->is_string() ? it->get<std::string>() : it->dump();
        return "";
    }
    if (v.is_string()) return v.get<std::string>();
    if (v.is_null()) return "";
    return v.dump();
}

std::string Data::txt_of(const Json& rec, const char* key, const std::string& fallback) const {
    // The fallback covers a missing entry, not an empty one: a text that resolves to "" is
    // returned as "".
    return has(rec, key) ? txt(rec[key]) : fallback;
}

std::string Data::line(const std::string& key) {
    if (!_lines_loaded) {
        // A failed load (missing or broken file) leaves the lines empty and is tried again next time.
        bool ok = false;
        _lines = _load("lines.json", true, &ok);
        _lines_loaded = ok;
    }
    // Read at each call, so a changed choice of seller applies to the next line. For key "wrong"
    // and gender "f", "wrong_f" is tried first and "wrong" serves if that list is empty.
    const std::string gender = text(_state.player, "gender");
    const Json* found = &list(_lines, key);
    if (!gender.empty()) {
        const Json& own = list(_lines, key + "_" + gender);
        if (!own.empty()) found = &own;
    }
    const Json& lst = *found;
    // Must come before the draw: the distribution's upper bound is inclusive, and size() - 1 on an
    // empty list would wrap round to a huge index.
    if (lst.empty()) return "";
    std::uniform_int_distribution<size_t> pick(0, lst.size() - 1);
    return txt(lst[pick(_line_rng)]);
}

// ---- pictures and fonts

bool Data::safe_id(const std::string& id) {
    if (id.empty() || id.size() > 64) return false;
    for (char c : id)
        if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_' || c == '-')) return false;
    return true;
}

namespace {
// The file of an icon under a content root: the one rule for where an icon lies; "" for an id
// that cannot name a file.
QString icon_file(const QString& root, const std::string& id) {
    if (!Data::safe_id(id)) return QString();
    return root + QStringLiteral("assets/icons/%1.png").arg(QString::fromStdString(id));
}
}  // namespace

QString Data::icon_path(const std::string& id) const { return icon_file(_root, id); }

QString Data::icon_url(const std::string& id) const {
    const QString path = icon_path(id);
    if (path.isEmpty() || !QFile::exists(path)) return QString();
    // Resource paths already start with a colon, so ":/assets/icons/x.png" becomes
    // "qrc:/assets/icons/x.png".
    return path.startsWith(':') ? QStringLiteral("qrc") + path : QStringLiteral("file:") + path;
}

QImage Data::builtin_icon(const std::string& id) {
    QImage img;
    const QString path = icon_file(QStringLiteral(":/"), id);  // the packaged content's root
    if (!path.isEmpty() && QFile::exists(path)) img.load(path);
    return img;
}

QImage Data::icon(const std::string& id) {
    auto it = _icons.find(id);
    if (it != _icons.end()) return it->second;
    QImage img;
    const QString path = icon_path(id);
    if (!path.isEmpty() && QFile::exists(path)) img.load(path);
    // A null image is stored too, so a missing or unsafe icon costs one lookup and a file added
    // later is not noticed. Returning by value is cheap because QImage shares its pixels.
    _icons.emplace(id, img);
    return img;
}

// On any failure the platform's default font is returned without the requested weight, and family
// keeps its earlier value.
QFont Data::_font(const QString& file, int weight, QString& family) const {
    QFont f;  // the platform's default font
    // The font database needs a QGuiApplication, which a console tool or test may not have.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance())) return f;
    // A font built into the program is handed over where it lies (stored uncompressed), so that
    // neither the font database nor each face keeps a copy of its own; a font in a folder is read
    // from its file.
    const QString path = _root + QStringLiteral("assets/fonts/") + file;
    const QResource built_in(path);
    // fromRawData does not copy, so the bytes must outlive the registered font, as data compiled
    // into the program does. Compressed resources take the other branch, because data() would give
    // their packed bytes.
    const int fid = built_in.isValid() && built_in.compressionAlgorithm() == QResource::NoCompression
        ? QFontDatabase::addApplicationFontFromData(
              QByteArray::fromRawData(reinterpret_cast<const char*>(built_in.data()), static_cast<qsizetype>(built_in.size())))
        : QFontDatabase::addApplicationFont(path);
    if (fid < 0) return f;
    const QStringList fams = QFontDatabase::applicationFontFamilies(fid);
    if (fams.isEmpty()) return f;
    family = fams.first();
    // The default family stays behind Nunito for any glyph it lacks.
    f.setFamilies({family, QFont().defaultFamily()});
    f.setWeight(static_cast<QFont::Weight>(weight));
    return f;
}

QFont Data::heading_font() const {
    // body_font makes both fonts, so either accessor may be called first.
    if (!_fonts_made) body_font();
    return _heading;
}

QFont Data::body_font() const {
    if (!_fonts_made) {
        QString fam;
        _heading = _font(QStringLiteral("Nunito-ExtraBold.ttf"), 800, fam);
        _body = _font(QStringLiteral("Nunito-SemiBold.ttf"), 600, fam);
        // Set even when a font could not be registered, so the default font is then kept for the
        // life of this object. The first call therefore belongs after the QGuiApplication has been
        // created.
        _fonts_made = true;
    }
    return _body;
}
