/*
 * Checks a directory of JSON game-data files and returns what is wrong as a list of problems, each
 * with file, entry, key and message. Control starts in check_dir, which runs one Checker over the
 * directory: it parses the files, gathers the ids and the highest tier that other files refer to,
 * then walks the files section by section. The ids have to be gathered before the sections run,
 * because references cross files in both directions. A Scope per file carries the label of the
 * current entry and appends to the one shared problem list. A bad value is reported and checking
 * goes on, so a single run shows as many problems as it can.
 */
#include "data_checker.h"

#include <cctype>
#include <cmath>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "services/data.h"
#include "core/json_util.h"

namespace datacheck {

namespace {

// No catalog file comes anywhere near this; a bigger one is a mistake, not content.
constexpr std::streamoff MAX_FILE_BYTES = 8 * 1024 * 1024;
// Counted in bytes, not characters. It limits data quoted in a report, not the length of names in
// the files.
constexpr size_t MAX_NAME = 60;

// Three checks share this set: the type of a quest template, the exclude_types list of an add-on,
// and the search for a quest on offer at the start. A type added here is accepted in all three.
const std::set<std::string> QUEST_TYPES = {
    "serve_customers", "serve_spice",   "serve_topping", "perfect_orders", "perfect_streak",
    "serve_type",      "perfect_type",  "serve_style",   "serve_combo",    "buy_upgrade",
    "buy_branch",      "earn_money",    "day_satisfaction", "no_walkouts_day"};
const std::set<std::string> DIFFICULTIES = {"easy", "normal", "hard"};
const std::set<std::string> RULES = {"", "deadline", "no_wrong", "no_stock_buy", "no_walkout"};
const std::set<std::string> ADDON_KINDS = {"", "environment"};
const std::set<std::string> STAFF_EFFECTS = {"", "auto_lift", "auto_serve", "auto_restock"};
const std::set<std::string> VENDOR_KINDS = {"cart", "grill", "tent", "toys", "rack"};
const std::set<std::string> QUEST_PLACEHOLDERS = {"n", "rp", "spice", "topping", "style", "min_served", "customer"};
// Dialogue line keys the game shows (besides "bubble_" and a customer type id).
const std::set<std::string> LINE_KEYS = {"ready",       "serve_1",   "serve_2",    "serve_3",      "wrong",
                                         "walkout",     "close_great", "close_ok", "close_bad",    "popup_1",
                                         "popup_2",     "popup_3",   "popup_wrong", "popup_walkout", "bubble_default"};
// Upgrade effects that are factors, held to 0.01 to 100 in _upgrades. The one other effect
// accepted there, extra_stoves, is a count and has its own branch.
const std::set<std::string> EFFECT_REALS = {"cook_mult", "patience_mult", "spawn_mult", "tip_mult"};

// config keys: whole numbers and reals, with the smallest sensible value
struct ConfigKey {
    const char* key;
    // Picks the check in _config: true goes to Scope::whole, false to Scope::real, which takes
    // whole numbers as well.
    bool whole;
    // Both limits are inclusive, so a chance with limits 0 and 1 may be exactly 0 or exactly 1.
    double lo;
    double hi;
};
// This table is also the list of known keys: _config reports a key of config.json that has no row
// here. A new setting therefore needs its row before it can be used in the file.
const ConfigKey CONFIG_KEYS[] = {
    {"base_price", true, 0, 1e12},          {"stock_pack_size", true, 1, 1e6},
    {"phone_delivery_fee", false, 0, 10},   {"pasar_deal_discount", false, 0, 1},
    {"starter_stock", true, 0, 1e6},        {"low_stock_warning", true, 0, 1e6},
    {"promo_min_tier", true, 1, 1e3},       {"promo_cost", true, 0, 1e12},
    {"promo_spawn_mult", false, 0.01, 100}, {"branch_min_tier", true, 1, 1e3},
    {"viral_min_tier", true, 1, 1e3},       {"viral_chance", false, 0, 1},
    {"viral_spawn_mult", false, 0.01, 100}, {"viral_fame_mult", false, 0, 100},
    {"day_length", false, 1, 86400},        {"cook_time", false, 0.1, 3600},
    {"auto_lift_at", false, 0, 1},          {"spawn_min", false, 0.1, 3600},
    {"spawn_max", false, 0.1, 3600},        {"no_spawn_last_seconds", false, 0, 86400},
    {"fame_walkout_penalty", true, 0, 1e6}, {"addon_bonus_money_per_level", true, 0, 1e12},
    {"stir_decay", false, 0, 100},          {"stir_low", false, 0, 1},
    {"stir_burn_mult", false, 0, 100},      {"stir_per_turn", false, 0, 100},
    {"walk_speed", false, 0.01, 100},
};

// Makes text from the data fit for one report line. Control bytes become "?", so a line break
// inside an id cannot split a report. The loop variable is unsigned so that bytes from 0x80 up, as
// in UTF-8 text, are not negative and taken for control bytes. A text of exactly 60 bytes comes
// back at full length; with 61 or more the first 60 are kept and "..." follows.
std::string clean(const std::string& s) {
    std::string out;
    for (unsigned char c : s) {
        if (out.size() >= MAX_NAME) {
            out += "...";
            break;
        }
        out += (c < 0x20 || c == 0x7f) ? '?' : static_cast<char>(c);
    }
    // An empty text is shown as a pair of quotes, so its place in the report line is not blank.
    return out.empty() ? std::string("\"\"") : out;
}

// Accepts a number written as a real when it has no fraction: 3 and 3.0 pass, 3.5 does not. The
// limit of 9.0e15 lies just below 2 to the power 53, so a real that passes is held exactly by a
// double and fits an int64_t.
bool is_whole(const Json& v) {
    if (v.is_number_integer()) return true;
    if (!v.is_number_float()) return false;
    const double d = v.get<double>();
    return std::isfinite(d) && std::trunc(d) == d && std::fabs(d) < 9.0e15;
}

// Default stream formatting keeps limits short in messages: 0.01 prints as 0.01, where
// std::to_string would give 0.010000. Large values switch to exponent form, so 1e12 prints as
// 1e+12.
std::string num_text(double v) {
    std::ostringstream s;
    s << v;
    return s.str();
}

// One file's checks: knows the file name and the entry being looked at.
class Scope {
public:
    // Keeps a reference to the problem list, so the list must outlive the Scope. Scopes for
    // different files append to the same list.
    Scope(std::vector<Problem>& out, std::string file) : _out(out), _file(std::move(file)) {}

    // The label stays in force for the reports that follow until it is set again. Code that sets
    // it by hand has to put "-" back afterwards, or later file-wide problems would be pinned on
    // the last entry.
    void entry(std::string e) { _entry = std::move(e); }
    const std::string& entry() const { return _entry; }
    void report(const std::string& key, const std::string& what) { _out.push_back({_file, _entry, key, what}); }

    // The key is there, or it is reported as missing when required. True when there is a value.
    bool present(const Json& rec, const std::string& key, bool required) {
        // The checks below call this before they index the record, because reading an absent key
        // from a const JSON record is undefined behaviour in the library.
        if (jsonu::has(rec, key)) return true;
        if (required) report(key, "missing (required)");
        return false;
    }

    // Tests the kind first and the limits second, so a value yields at most one problem. With lo =
    // 0, a price of -3 gives "must be at least 0, not -3", while 2.5 gives just "must be a whole
    // number". The default limits stay in the span where a double holds whole numbers exactly.
    void whole(const Json& rec, const std::string& key, bool required, double lo = -9e15, double hi = 9e15) {
        if (!present(rec, key, required)) return;
        const Json& v = rec[key];
        // Returning the void call reports and leaves in one statement. The same form is used
        // throughout to stop after the first problem with a value.
        if (!is_whole(v)) return report(key, "must be a whole number");
        range(key, v.get<double>(), lo, hi);
    }

    void real(const Json& rec, const std::string& key, bool required, double lo = -9e15, double hi = 9e15) {
        if (!present(rec, key, required)) return;
        const Json& v = rec[key];
        // Non-finite values have to be stopped here: range() compares with < and >, and both are
        // false for a NaN, which would pass unnoticed.
        if (!v.is_number() || !std::isfinite(v.get<double>())) return report(key, "must be a number");
        range(key, v.get<double>(), lo, hi);
    }

    void flag(const Json& rec, const std::string& key) {
        // Flags are optional wherever they are used, so absence is not a problem. Numbers such as
        // 0 or 1 do not count as true or false.
        if (present(rec, key, false) && !rec[key].is_boolean()) report(key, "must be true or false");
    }

    // A text; with `allowed` not empty, one of those.
    bool text(const Json& rec, const std::string& key, bool required, const std::set<std::string>& allowed = {}) {
        // The result tells the caller whether the value may be read as a text from the allowed
        // set. It is false without a report when an optional key is absent, so false does not by
        // itself mean that a problem was added.
        if (!present(rec, key, required)) return false;
        const Json& v = rec[key];
        if (!v.is_string()) {
            report(key, "must be a text");
            return false;
        }
        // An empty set means no restriction, which is what callers get when they leave the
        // argument out.
        if (!allowed.empty() && !allowed.count(v.get<std::string>())) {
            report(key, "unknown value \"" + clean(v.get<std::string>()) + "\"");
            return false;
        }
        return true;
    }

    // A localised text: a plain text, or a record of language code to text with both "id" and "en".
    void localised_value(const Json& v, const std::string& key) {
        // A plain text is accepted for both languages, so nothing further is asked of it.
        if (v.is_string()) return;
        if (!v.is_object()) return report(key, "must be a text or a record of \"id\" and \"en\" texts");
        // Languages besides "id" and "en" are allowed as long as their value is a text. A problem
        // is filed under the key and the language, such as "name.en".
        for (auto it = v.begin(); it != v.end(); ++it)
            if (!it.value().is_string()) report(key + "." + clean(it.key()), "must be a text");
        // These two tests ask just whether the key exists. With {"id": "Halo", "en": null} the
        // loop above has already reported "en" as not a text, and it is not reported again as
        // absent.
        if (!v.contains("id")) report(key, "no Indonesian (\"id\") text");
        if (!v.contains("en")) report(key, "no English (\"en\") text");
    }

    void localised(const Json& rec, const std::string& key, bool required) {
        if (present(rec, key, required)) localised_value(rec[key], key);
    }

    // The key is optional. Seven bytes are needed, a "#" and six hex digits in either case:
    // "#1a2B3c" passes, the short form "#fff" fails on its length.
    void colour(const Json& rec, const std::string& key) {
        if (!present(rec, key, false)) return;
        const Json& v = rec[key];
        if (!v.is_string()) return report(key, "must be a colour \"#rrggbb\"");
        const std::string& s = v.get_ref<const std::string&>();
        bool ok = s.size() == 7 && s[0] == '#';
        // The loop stops at the first bad digit, and does not run when the length or the "#" is
        // wrong. The cast is needed because std::isxdigit is undefined for negative char values.
        for (size_t i = 1; ok && i < s.size(); ++i) ok = std::isxdigit(static_cast<unsigned char>(s[i])) != 0;
        if (!ok) report(key, "must be a colour \"#rrggbb\", not \"" + clean(s) + "\"");
    }

    // A text naming an entry of another file.
    void ref(const Json& rec, const std::string& key, bool required, const std::set<std::string>& ids,
             const std::string& what) {
        // text() has already reported an absent or wrongly typed value, so the id is looked up
        // just when there is a text. This also makes the get_ref below valid, since it throws on
        // another type.
        if (!text(rec, key, required)) return;
        const std::string& id = rec[key].get_ref<const std::string&>();
        // The caller's `what` ends the sentence and so needs its article: "a topping" gives
        // "\"abc\" is not a topping".
        if (!ids.count(id)) report(key, "\"" + clean(id) + "\" is not " + what);
    }

    // A list of texts naming entries of another file.
    void ref_list(const Json& rec, const std::string& key, const std::set<std::string>& ids, const std::string& what) {
        // The list is optional, and one bad element does not end the walk. Problems name the
        // element by its zero-based place, so the third of "goods" is "goods[2]".
        if (!present(rec, key, false)) return;
        const Json& v = rec[key];
        if (!v.is_array()) return report(key, "must be a list");
        for (size_t i = 0; i < v.size(); ++i) {
            const std::string k = key + "[" + std::to_string(i) + "]";
            if (!v[i].is_string()) report(k, "must be a text");
            else if (!ids.count(v[i].get<std::string>()))
                report(k, "\"" + clean(v[i].get<std::string>()) + "\" is not " + what);
        }
    }

    // A list of localised texts.
    void localised_list(const Json& rec, const std::string& key, bool required) {
        if (!present(rec, key, required)) return;
        const Json& v = rec[key];
        if (!v.is_array()) return report(key, "must be a list");
        // The index becomes part of the key, and localised_value may add the language to it, which
        // gives keys such as "lines[0].en".
        for (size_t i = 0; i < v.size(); ++i) localised_value(v[i], key + "[" + std::to_string(i) + "]");
    }

    // Two numbers, x and z.
    void point(const Json& rec, const std::string& key, bool required) {
        if (!present(rec, key, required)) return;
        const Json& v = rec[key];
        // The order of the tests matters: v[0] and v[1] may be read only once the value is known
        // to be a list of two.
        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
            report(key, "must be a list of two numbers");
    }

    // Public because _upgrades calls it directly for values that it has type-checked itself. Both
    // limits are allowed values, and the caller must pass a finite number.
    void range(const std::string& key, double v, double lo, double hi) {
        if (v < lo) report(key, "must be at least " + num_text(lo) + ", not " + num_text(v));
        else if (v > hi) report(key, "must be at most " + num_text(hi) + ", not " + num_text(v));
    }

private:
    std::vector<Problem>& _out;
    std::string _file;
    // "-" stands for the file as a whole, before an entry has been named.
    std::string _entry = "-";
};

// Holds the parsed files and the lookup sets for one pass over a directory. It writes into the
// caller's list, which must outlive it, and a second run() would append the same problems again.
class Checker {
public:
    Checker(std::string dir, std::vector<Problem>& out) : _dir(std::move(dir)), _out(out) {
        // File names are appended directly to the directory, so "data" becomes "data/". An empty
        // directory stays empty, and the files are then looked for in the working directory.
        if (!_dir.empty() && _dir.back() != '/') _dir += '/';
    }

    // Loading comes first and _collect_ids second, since the sections look up ids and tiers from
    // files other than their own. The sections do not depend on each other; their order just sets
    // the order of the problems.
    void run() {
        for (const std::string& f : catalog_files()) _load(f);
        _collect_ids();
        _config();
        _toppings();
        _customers();
        _quest_templates();
        _add_ons();
        _tiers();
        _upgrades();
        _menu();
        _staff();
        _branches();
        _items();
        _npcs();
        _lines();
        _ranking();
    }

private:
    static bool wants_record(const std::string& f) {
        return f == "config.json" || f == "menu.json" || f == "npcs.json" || f == "lines.json" || f == "ranking.json";
    }

    // Reads and parses one file. A failure leaves exactly one problem and no entry in _files,
    // which is how later sections know that the file could not be used.
    void _load(const std::string& f) {
        Scope s(_out, f);
        std::ifstream in(_dir + f, std::ios::binary);
        if (!in) return s.report("-", "missing file");
        in.seekg(0, std::ios::end);
        // The size is taken by seeking to the end, and tellg gives -1 on failure. It is tested
        // before the buffer is allocated, so neither a negative nor an oversized value reaches the
        // string constructor.
        const std::streamoff size = in.tellg();
        if (size < 0) return s.report("-", "cannot be read");
        if (size > MAX_FILE_BYTES) return s.report("-", "file too large (" + std::to_string(size) + " bytes)");
        in.seekg(0, std::ios::beg);
        std::string bytes(static_cast<size_t>(size), '\0');
        in.read(bytes.data(), size);
        // A short read is treated as unreadable, so a truncated text is not passed on to the
        // parser and blamed on the JSON.
        if (in.gcount() != size) return s.report("-", "cannot be read");
        Json parsed;
        if (!jsonu::parse(bytes, parsed)) return s.report("-", "invalid JSON");
        // The sections iterate and index on the assumption that the top level has the right shape,
        // so a file with the wrong one is not stored.
        const bool record = wants_record(f);
        if (record && !parsed.is_object()) return s.report("-", "top level must be a record {...}");
        if (!record && !parsed.is_array()) return s.report("-", "top level must be a list [...]");
        _files[f] = std::move(parsed);
    }

    // For a file that did not load this gives an empty record or list, so a section can run
    // without a special case and finds no entries. Sections that also complain about emptiness
    // must test _files.count first.
    const Json& _file(const std::string& f) const {
        auto it = _files.find(f);
        if (it != _files.end()) return it->second;
        return wants_record(f) ? jsonu::empty_record() : jsonu::empty_list();
    }

    // Entries without a text id are passed over here, because _entries reports them. Ids that
    // break the spelling rule are still collected, so an entry that refers to one does not get a
    // second problem for the same mistake.
    static std::set<std::string> ids_of(const Json& list) {
        std::set<std::string> ids;
        if (!list.is_array()) return ids;
        for (const Json& e : list)
            if (e.is_object() && e.contains("id") && e["id"].is_string()) ids.insert(e["id"].get<std::string>());
        return ids;
    }

    void _collect_ids() {
        // These sets are filled from the raw files before the entries have been checked, so
        // references can be tested whichever section runs first.
        _toppings_ids = ids_of(_file("toppings.json"));
        _customer_ids = ids_of(_file("customers.json"));
        const Json& npcs = _file("npcs.json");
        _person_ids = ids_of(jsonu::list(npcs, "neighbors"));
        // Neighbours and vendors go into one set because the seller of a market stall may be
        // either.
        for (const std::string& id : ids_of(jsonu::list(npcs, "vendors"))) _person_ids.insert(id);
        // Finds the highest tier number in tiers.json. It stays 0 when there is none, and
        // _tier_ref then skips its upper limit.
        for (const Json& t : _file("tiers.json"))
            if (t.is_object() && jsonu::has(t, "tier") && is_whole(t["tier"]))
                _max_tier = std::max<int64_t>(_max_tier, jsonu::whole(t, "tier", 0));
    }

    // Walks a list of records: names each entry by its id (or its place), checks the id, and hands
    // every record to `each`. `seen` collects the ids, so duplicates can be reported.
    template <class F>
    void _entries(Scope& s, const Json& list, const std::string& prefix, bool need_id, F each,
                  std::set<std::string>* seen_ids = nullptr) {
        // Callers that pass their own set can share it between two lists, so that an id used in
        // both counts as a duplicate. Without one, ids have to be unique within this list.
        std::set<std::string> local;
        std::set<std::string>& seen = seen_ids ? *seen_ids : local;
        if (!list.is_array()) return;
        for (size_t i = 0; i < list.size(); ++i) {
            const Json& e = list[i];
            // The place counts from zero, so the first entry without a text id is shown as "#0".
            std::string name = "#" + std::to_string(i);
            if (e.is_object() && e.contains("id") && e["id"].is_string()) name = clean(e["id"].get<std::string>());
            s.entry(prefix + name);
            // The callbacks index the entry as a record without testing it, so anything else is
            // reported and skipped here.
            if (!e.is_object()) {
                s.report("-", "entry must be a record {...}");
                continue;
            }
            // text() comes first so that the reference below is taken from a real text. Lists
            // whose entries go by a number or a name instead, such as tiers and rivals, pass
            // need_id as false.
            if (need_id && s.text(e, "id", true)) {
                const std::string& id = e["id"].get_ref<const std::string&>();
                if (!Data::safe_id(id)) s.report("id", "must be lowercase letters, digits, \"_\" or \"-\"");
                // insert() gives false in `second` when the id is already there, so the later
                // entry is the one reported, not the first.
                if (!seen.insert(id).second) s.report("id", "used twice");
            }
            // Runs even when the id was bad, so the other problems of the entry show up in the
            // same pass.
            each(e);
        }
        // Puts the label back to the whole file, because several sections report file-wide
        // problems after this walk.
        s.entry("-");
    }

    // The lower limit is checked by whole(), the upper one against the highest tier found. With
    // tiers up to 5, a reference to 7 gives "tier 7 does not exist". A number that falls in a gap
    // below the top is not reported here; _tiers reports the gap itself.
    void _tier_ref(Scope& s, const Json& e, const std::string& key, bool required) {
        s.whole(e, key, required, 1);
        if (_max_tier > 0 && jsonu::has(e, key) && is_whole(e[key]) && jsonu::whole(e, key, 1) > _max_tier)
            s.report(key, "tier " + std::to_string(jsonu::whole(e, key, 1)) + " does not exist");
    }

    void _config() {
        Scope s(_out, "config.json");
        const Json& c = _file("config.json");
        std::set<std::string> known;
        // All settings are optional, so a file with a few keys is valid. The walk also builds the
        // set used below to find keys that have no row in the table.
        for (const ConfigKey& k : CONFIG_KEYS) {
            known.insert(k.key);
            if (k.whole) s.whole(c, k.key, false, k.lo, k.hi);
            else s.real(c, k.key, false, k.lo, k.hi);
        }
        for (auto it = c.begin(); it != c.end(); ++it)
            if (!known.count(it.key())) s.report(clean(it.key()), "unknown key (the game never reads it)");
        // When just one of the two is set, the other is compared at its default of 6 or 11. A file
        // with spawn_min 12 and no spawn_max is therefore reported, since 12 is above 11. Equal
        // values are allowed.
        if (jsonu::num(c, "spawn_min", 6.0) > jsonu::num(c, "spawn_max", 11.0))
            s.report("spawn_min", "is above spawn_max");
    }

    void _toppings() {
        Scope s(_out, "toppings.json");
        _entries(s, _file("toppings.json"), "", true, [&](const Json& e) {
            _tier_ref(s, e, "tier", true);
            s.localised(e, "name", true);
            s.localised(e, "short", false);
            s.whole(e, "price", false, 0);
            s.whole(e, "cost", false, 0);
            s.colour(e, "color");
        });
        if (!_files.count("toppings.json")) return;
        // Tests the collected ids rather than the length of the list, so a list whose entries all
        // lack a text id also counts as having no toppings.
        if (_toppings_ids.empty()) return s.report("-", "no toppings");
        bool at_first_tier = false;
        for (const Json& e : _file("toppings.json"))
            at_first_tier = at_first_tier || (e.is_object() && jsonu::has(e, "tier") && is_whole(e["tier"]) &&
                                              jsonu::whole(e, "tier", 2) <= 1);
        if (!at_first_tier) s.report("tier", "no topping is sold at tier 1, so no order can be cooked there");
    }

    void _customers() {
        Scope s(_out, "customers.json");
        _entries(s, _file("customers.json"), "", true, [&](const Json& e) {
            // The tier given here is the one from which a type counts in the weight check further
            // down.
            _tier_ref(s, e, "tier", true);
            s.real(e, "weight", false, 0);
            s.localised(e, "name", true);
            s.real(e, "tip_mult", false, 0);
            s.flag(e, "online");
            s.flag(e, "changes_order");
            s.whole(e, "fame_bonus", false, 0);
            s.whole(e, "fame_penalty", false, 0);
            s.real(e, "patience", false, 1);
            s.whole(e, "order_size", false, 1, 3);
            s.flag(e, "always_drink");
        });
        if (!_files.count("customers.json")) return;
        const Json& list = _file("customers.json");
        if (list.empty()) return s.report("-", "no customer types");
        // From the first tier on, the customers drawn there must weigh something together.
        for (int64_t t = 1; t <= std::max<int64_t>(1, _max_tier); ++t) {
            // Adds up the weights of the types whose tier is at most t. An absent weight counts as
            // 1 and a negative one as 0, so it cannot cancel out another type's weight.
            double total = 0;
            bool any = false;
            for (const Json& e : list) {
                if (!e.is_object() || !jsonu::has(e, "tier") || !is_whole(e["tier"]) || jsonu::whole(e, "tier", 0) > t) continue;
                any = true;
                total += std::max(0.0, jsonu::num(e, "weight", 1.0));
            }
            // Tiers below the first customer type have nothing to add up and are not reported.
            // With one type at tier 1 of weight 0 and another at tier 2 of weight 3, tier 1 totals
            // 0 and is reported although tier 2 would be fine. The break keeps this to one
            // problem, for the lowest tier affected.
            if (any && !(total > 0)) {
                s.report("weight", "every customer type at tier " + std::to_string(t) +
                                       " has weight 0, so none of them can be drawn by weight");
                break;
            }
        }
    }

    // Every {name} in a quest text must be one that the quest fills in.
    void _placeholders(Scope& s, const Json& text) {
        // Collects each language version with the key to report it under: "text" for a plain text,
        // "text.en" for a record. Values that are not texts are left out, as localised() has
        // already reported them.
        std::vector<std::pair<std::string, std::string>> variants;
        if (text.is_string()) variants.push_back({"text", text.get<std::string>()});
        else if (text.is_object())
            for (auto it = text.begin(); it != text.end(); ++it)
                if (it.value().is_string()) variants.push_back({"text." + clean(it.key()), it.value().get<std::string>()});
        for (const auto& [key, t] : variants) {
            size_t at = 0;
            // Looks for the next "{" and takes what stands before the following "}" as the name.
            // "Serve {n} at {spice}" yields "n" and "spice", and both are known.
            while ((at = t.find('{', at)) != std::string::npos) {
                const size_t end = t.find('}', at);
                // Without a closing brace there is no name to read and no place to go on from, so
                // the scan of this version ends.
                if (end == std::string::npos) {
                    s.report(key, "unclosed \"{\"");
                    break;
                }
                const std::string name = t.substr(at + 1, end - at - 1);
                if (!QUEST_PLACEHOLDERS.count(name)) s.report(key, "unknown placeholder {" + clean(name) + "}");
                at = end + 1;
            }
        }
    }

    void _quest_templates() {
        Scope s(_out, "quest_templates.json");
        _entries(s, _file("quest_templates.json"), "", true, [&](const Json& e) {
            // False when the type is absent or unknown. The later check that depends on the type
            // is then skipped, so a misspelled type does not also lead to a demand for a customer.
            const bool typed = s.text(e, "type", true, QUEST_TYPES);
            const std::string type = jsonu::text(e, "type");
            s.whole(e, "min_level", false, 1);
            _tier_ref(s, e, "min_tier", false);
            if (s.present(e, "targets", true)) {
                const Json& t = e["targets"];
                if (!t.is_object()) s.report("targets", "must be a record of difficulty to [base, per level]");
                else {
                    // An empty record passes the type test above but names no difficulty, so it
                    // needs its own report.
                    if (t.empty()) s.report("targets", "names no difficulty, so the quest is never offered");
                    for (auto it = t.begin(); it != t.end(); ++it) {
                        const std::string k = "targets." + clean(it.key());
                        if (!DIFFICULTIES.count(it.key())) s.report(k, "unknown difficulty");
                        const Json& v = it.value();
                        // The branches go from shape to meaning, and at most one of them reports.
                        // [0, 0.5] passes because the target grows with the level; [0, 0] is
                        // caught as never reaching 1; [5, -1] starts high enough but is caught as
                        // negative.
                        if (!v.is_array() || v.size() != 2 || !v[0].is_number() || !v[1].is_number())
                            s.report(k, "must be a list of two numbers [base, per level]");
                        else if (v[0].get<double>() < 1 && v[1].get<double>() <= 0)
                            s.report(k, "target never reaches 1");
                        else if (v[0].get<double>() < 0 || v[1].get<double>() < 0)
                            s.report(k, "must not be negative");
                    }
                }
            }
            s.whole(e, "cap", false, 1);
            // "caps" holds one whole number per difficulty, while "cap" above is a single number.
            // The two are checked independently, and a template may have both or neither.
            if (s.present(e, "caps", false)) {
                const Json& c = e["caps"];
                if (!c.is_object()) s.report("caps", "must be a record of difficulty to a whole number");
                else
                    for (auto it = c.begin(); it != c.end(); ++it) {
                        const std::string k = "caps." + clean(it.key());
                        if (!DIFFICULTIES.count(it.key())) s.report(k, "unknown difficulty");
                        if (!is_whole(it.value())) s.report(k, "must be a whole number");
                        else if (it.value().get<double>() < 1) s.report(k, "must be at least 1");
                    }
            }
            s.whole(e, "min_served", false, 0);
            // Just these two types need a customer type. For the rest it is optional, but one that
            // is given must still exist in customers.json.
            const bool by_type = typed && (type == "serve_type" || type == "perfect_type");
            if (by_type) s.ref(e, "customer", true, _customer_ids, "a customer type");
            else if (jsonu::has(e, "customer")) s.ref(e, "customer", false, _customer_ids, "a customer type");
            s.localised(e, "text", false);
            if (jsonu::has(e, "text")) _placeholders(s, e["text"]);
        });
        if (!_files.count("quest_templates.json")) return;
        const Json& list = _file("quest_templates.json");
        if (list.empty()) return s.report("-", "no quest templates, so the level can never rise");
        // A new game draws its first quests at level 1 and tier 1; without one it never levels.
        bool first = false;
        // Looks for one template of a known type that is open at level 1 and tier 1 and has a
        // target for a known difficulty. An absent min_level or min_tier counts as 1, so a
        // template without them qualifies.
        for (const Json& e : list) {
            if (!e.is_object() || !QUEST_TYPES.count(jsonu::text(e, "type"))) continue;
            if (jsonu::whole(e, "min_level", 1) > 1 || jsonu::whole(e, "min_tier", 1) > 1) continue;
            for (const std::string& d : DIFFICULTIES) first = first || jsonu::has(jsonu::record(e, "targets"), d);
        }
        if (!first) s.report("-", "no template is offered at level 1 and tier 1, so the level can never rise");
    }

    void _add_ons() {
        Scope s(_out, "add_ons.json");
        _entries(s, _file("add_ons.json"), "", true, [&](const Json& e) {
            // Add-ons of this kind must have a name and a description; for the others both are
            // optional, but are checked when given.
            const bool env = jsonu::text(e, "kind") == "environment";
            s.localised(e, "name", env);
            s.localised(e, "desc", env);
            _tier_ref(s, e, "min_tier", false);
            // Checked against the fixed set of quest types, not the templates present, so an
            // add-on may exclude a type that no template uses at the moment.
            s.ref_list(e, "exclude_types", QUEST_TYPES, "a quest type");
            s.text(e, "rule", false, RULES);
            s.whole(e, "days", false, 1);
            s.text(e, "kind", false, ADDON_KINDS);
            // The lower limit is above zero, so these factors can shrink a value to a hundredth
            // but not wipe it out.
            for (const char* k : {"patience_mult", "spawn_mult", "cook_mult"}) s.real(e, k, false, 0.01, 100);
            s.whole(e, "spice_min", false, 0);
            s.real(e, "ojol_share", false, 0, 1);
            s.whole(e, "vlogger_daily", false, 0);
        });
    }

    void _tiers() {
        Scope s(_out, "tiers.json");
        std::set<int64_t> numbers;
        // Tiers are identified by number rather than by id, so no id is asked for. The label is
        // replaced by "tier 3" and the like once the number is known to be whole; otherwise the
        // place or id stays.
        _entries(s, _file("tiers.json"), "", false, [&](const Json& e) {
            if (jsonu::has(e, "tier") && is_whole(e["tier"]))
                s.entry("tier " + std::to_string(jsonu::whole(e, "tier", 0)));
            s.whole(e, "tier", true, 1, 1000);
            // An absent tier gives 0 here. The entry is then reported for the tier alone, and not
            // for the unlock values as well.
            const int64_t t = jsonu::whole(e, "tier", 0);
            if (jsonu::has(e, "tier") && is_whole(e["tier"]) && !numbers.insert(t).second) s.report("tier", "used twice");
            s.localised(e, "name", true);
            s.text(e, "location", false);
            s.whole(e, "stoves", false, 1, 20);
            s.whole(e, "customer_slots", false, 1, 7);
            s.whole(e, "max_spice", false, 0, 10);
            // Required from tier 2 on, as t > 1 is passed as the "required" argument. Tier 1 may
            // leave them out.
            for (const char* k : {"unlock_level", "unlock_money", "unlock_fame"}) s.whole(e, k, t > 1, 0);
            s.localised(e, "features", false);
        });
        if (!_files.count("tiers.json")) return;
        // Tiers run 1, 2, 3, ... without a gap: a move goes to the tier numbered one above.
        const int64_t top = numbers.empty() ? 0 : *numbers.rbegin();
        // At least tiers 1 to 5 are expected, and more if the file goes higher. With tiers 1, 2
        // and 4 present, both 3 and 5 are reported. The limit of 1000 matches the highest number
        // allowed above and keeps one huge tier number from producing an endless list of gaps.
        for (int64_t n = 1; n <= std::max<int64_t>(top, 5) && n <= 1000; ++n)
            if (!numbers.count(n)) s.report("tier", "tier " + std::to_string(n) + " is missing");
    }

    void _upgrades() {
        Scope s(_out, "upgrades.json");
        _entries(s, _file("upgrades.json"), "", true, [&](const Json& e) {
            s.localised(e, "name", true);
            s.localised(e, "desc", true);
            s.whole(e, "price", true, 0);
            _tier_ref(s, e, "min_tier", false);
            // Leaves the callback for this upgrade alone; the walk goes on with the next one.
            if (!s.present(e, "effects", false)) return;
            const Json& fx = e["effects"];
            if (!fx.is_object()) return s.report("effects", "must be a record");
            // The value is at hand from the iterator, so it is type-checked here and passed to
            // range() with the longer key, such as "effects.cook_mult", instead of going through
            // whole() or real().
            for (auto it = fx.begin(); it != fx.end(); ++it) {
                const std::string k = "effects." + clean(it.key());
                if (it.key() == "extra_stoves") {
                    if (!is_whole(it.value())) s.report(k, "must be a whole number");
                    else s.range(k, it.value().get<double>(), 0, 10);
                } else if (EFFECT_REALS.count(it.key())) {
                    if (!it.value().is_number()) s.report(k, "must be a number");
                    else s.range(k, it.value().get<double>(), 0.01, 100);
                } else {
                    s.report(k, "unknown effect (the game ignores it)");
                }
            }
        });
    }

    void _menu() {
        Scope s(_out, "menu.json");
        const Json& m = _file("menu.json");
        // _entries passes over anything that is not a list without a word, so a wrong type has to
        // be reported here.
        for (const char* part : {"styles", "drinks"})
            if (jsonu::has(m, part) && !m[part].is_array()) s.report(part, "must be a list");
        std::set<std::string> ids;  // styles and drinks share the order's name map with the toppings
        // Compares with the topping ids from the other file; clashes between styles and drinks are
        // caught separately, by the set that both walks share.
        auto clash = [&](const Json& e) {
            const std::string id = jsonu::text(e, "id");
            if (_toppings_ids.count(id)) s.report("id", "also a topping id (names would overwrite each other)");
        };
        // `ids` is handed to both walks, so a drink with the id of a style is reported as "used
        // twice" under its "drinks/" label.
        _entries(s, jsonu::list(m, "styles"), "styles/", true, [&](const Json& e) {
            clash(e);
            s.localised(e, "name", false);
            _tier_ref(s, e, "min_tier", false);
        }, &ids);
        _entries(s, jsonu::list(m, "drinks"), "drinks/", true, [&](const Json& e) {
            clash(e);
            s.localised(e, "name", false);
            _tier_ref(s, e, "min_tier", false);
            s.whole(e, "price", false, 0);
        }, &ids);
        s.real(m, "drink_chance", false, 0, 1);
    }

    void _staff() {
        Scope s(_out, "staff.json");
        _entries(s, _file("staff.json"), "", true, [&](const Json& e) {
            s.localised(e, "name", true);
            s.localised(e, "desc", true);
            s.whole(e, "wage", true, 0);
            _tier_ref(s, e, "min_tier", false);
            // The effect names are a closed list. A new one must be added to STAFF_EFFECTS before
            // a staff entry can use it.
            s.text(e, "effect", false, STAFF_EFFECTS);
            s.whole(e, "restock_to", false, 1);
        });
    }

    void _branches() {
        Scope s(_out, "branches.json");
        _entries(s, _file("branches.json"), "", true, [&](const Json& e) {
            s.localised(e, "name", true);
            // Price and income are both required, so neither falls back silently to a default; 0
            // is a valid value for either.
            s.whole(e, "price", true, 0);
            s.whole(e, "income", true, 0);
        });
    }

    void _items() {
        Scope s(_out, "items.json");
        // Just the id is required, with the usual spelling and duplicate checks. A name may be
        // left out.
        _entries(s, _file("items.json"), "", true, [&](const Json& e) { s.localised(e, "name", false); });
    }

    void _npcs() {
        Scope s(_out, "npcs.json");
        const Json& n = _file("npcs.json");
        for (const char* part : {"friend_levels", "regulars", "neighbors", "vendors", "pasar_stalls"})
            if (jsonu::has(n, part) && !n[part].is_array()) s.report(part, "must be a list");

        s.whole(n, "friend_max", false, 1);
        // Read with a default of 10, so the levels below are still compared with a limit when the
        // file does not set one.
        const int64_t friend_max = jsonu::whole(n, "friend_max", 10);
        s.real(n, "regular_chance", false, 0, 1);

        // friendship levels in rising order, the first from 0
        int64_t last = -1;
        // `last` is captured by reference and carries the highest "min" from one entry to the
        // next. It starts at -1 so that a first level with min 0 passes.
        _entries(s, jsonu::list(n, "friend_levels"), "friend_levels/", false, [&](const Json& e) {
            s.whole(e, "min", true, 0);
            if (jsonu::has(e, "min") && is_whole(e["min"])) {
                const int64_t m = jsonu::whole(e, "min", 0);
                // A repeated value counts as out of order: with 0, 3, 3 the third entry is
                // reported as having to be above 3.
                if (m <= last) s.report("min", "must be above the level before it (" + std::to_string(last) + ")");
                if (m > friend_max) s.report("min", "is above friend_max, so no regular reaches it");
                // Keeps the highest value seen rather than the latest one. In 0, 5, 2, 4 both 2
                // and 4 are reported against 5, so one low entry does not hide the next.
                last = std::max(last, m);
            }
            s.localised(e, "name", false);
            s.real(e, "tip_mult", false, 0);
            s.real(e, "patience_mult", false, 0.01);
        });

        std::set<std::string> regular_ids;
        // Regulars have a set of their own, so a regular may carry the same id as a neighbour or
        // vendor without a report.
        _entries(s, jsonu::list(n, "regulars"), "regulars/", true, [&](const Json& e) {
            s.text(e, "name", true);
            s.ref(e, "type", true, _customer_ids, "a customer type");
            s.colour(e, "body");
            s.colour(e, "hair");
            s.text(e, "model", false);
            s.text(e, "skin", false);
            s.localised_list(e, "lines", false);
        }, &regular_ids);

        std::set<std::string> people;  // neighbours and vendors are looked up together
        _entries(s, jsonu::list(n, "neighbors"), "neighbors/", true, [&](const Json& e) {
            s.text(e, "name", false);
            s.point(e, "pos", false);
            s.colour(e, "body");
            s.colour(e, "hair");
            s.flag(e, "small");
            s.text(e, "model", false);
            s.text(e, "skin", false);
            s.localised_list(e, "lines", false);
        }, &people);
        // Gets the same set as the neighbours above, so an id used in both lists is a duplicate. A
        // vendor must have a position, while for a neighbour it is optional.
        _entries(s, jsonu::list(n, "vendors"), "vendors/", true, [&](const Json& e) {
            s.text(e, "name", false);
            s.point(e, "pos", true);
            s.colour(e, "color");
            s.text(e, "kind", false, VENDOR_KINDS);
            s.localised(e, "sells", false);
            s.text(e, "skin", false);
            s.localised_list(e, "lines", false);
        }, &people);

        // This part is a record keyed by customer type, not a list of entries, so _entries cannot
        // walk it. The label is therefore set by hand for each key and put back to "-" at the end.
        if (jsonu::has(n, "names")) {
            const Json& names = n["names"];
            if (!names.is_object()) s.report("names", "must be a record of customer type to a list of names");
            else
                for (auto it = names.begin(); it != names.end(); ++it) {
                    s.entry("names/" + clean(it.key()));
                    if (!_customer_ids.count(it.key())) s.report("-", "\"" + clean(it.key()) + "\" is not a customer type");
                    const Json& v = it.value();
                    if (!v.is_array()) s.report("-", "must be a list of texts");
                    else
                        for (size_t i = 0; i < v.size(); ++i)
                            if (!v[i].is_string()) s.report("[" + std::to_string(i) + "]", "must be a text");
                }
            s.entry("-");
        }

        _entries(s, jsonu::list(n, "pasar_stalls"), "pasar_stalls/", true, [&](const Json& e) {
            s.real(e, "x", true, -8.8, 8.5);
            s.colour(e, "canopy");
            s.localised(e, "name", true);
            s.ref_list(e, "goods", _toppings_ids, "a topping");
            // A seller given as an empty text is let through; any other value must be the id of a
            // neighbour or vendor.
            if (jsonu::has(e, "seller") && !(e["seller"].is_string() && e["seller"].get<std::string>().empty()))
                s.ref(e, "seller", false, _person_ids, "a neighbour or vendor");
        });
    }

    void _lines() {
        Scope s(_out, "lines.json");
        const Json& l = _file("lines.json");
        for (auto it = l.begin(); it != l.end(); ++it) {
            const std::string key = it.key();
            s.entry(clean(key));
            // rfind with position 0 tests the start of the key without searching further.
            // "bubble_default" is kept out because its ending is not a customer type; it is found
            // in LINE_KEYS in the other branch.
            if (key.rfind("bubble_", 0) == 0 && key != "bubble_default") {
                // a bubble key may end in the seller's form: "bubble_ojol_f", "bubble_ibu_ibu_m"
                std::string type = key.substr(7);
                const bool seller_form = type.size() > 2 && (type.ends_with("_f") || type.ends_with("_m"));
                // The full ending is tried first, so a customer type whose own id ends in "_f" or
                // "_m" is not cut. For "bubble_ojol_f" the type is "ojol_f"; if that is unknown,
                // it is shortened to "ojol" and looked up again.
                if (!_customer_ids.count(type) && seller_form) type.resize(type.size() - 2);
                // "default" can still arrive here from a key with a seller's form, such as
                // "bubble_default_f", which is shortened to it.
                if (!_customer_ids.count(type) && type != "default")
                    s.report("-", "\"" + clean(type) + "\" is not a customer type");
            } else if (!LINE_KEYS.count(key)) {
                // a line key may end in the seller's form too: "wrong_f", "wrong_m"
                const bool seller_form = key.size() > 2 && (key.ends_with("_f") || key.ends_with("_m"));
                // The ending counts just when the rest is a known key: "wrong_f" leaves "wrong"
                // and passes, while a made-up key with "_f" is still reported.
                if (!(seller_form && LINE_KEYS.count(key.substr(0, key.size() - 2))))
                    s.report("-", "unknown key (the game never shows it)");
            }
            const Json& v = it.value();
            if (!v.is_array()) {
                s.report("-", "must be a list of lines");
                // Goes on with the next key. An unknown key does not stop the check of its lines,
                // but a value that is not a list leaves nothing to walk.
                continue;
            }
            if (v.empty()) s.report("-", "has no lines");
            const bool fills = key == "walkout" || key.rfind("bubble_", 0) == 0;
            for (size_t i = 0; i < v.size(); ++i) {
                const std::string k = "[" + std::to_string(i) + "]";
                s.localised_value(v[i], k);
                // The last argument makes the "%s" compulsory for bubble lines. For a walk-out
                // line it is allowed but not needed.
                _line_format(s, v[i], k, fills, key.rfind("bubble_", 0) == 0);
            }
        }
        s.entry("-");
    }

    // Lines are shown as written; only the walk-out and bubble lines get one "%s" filled in.
    void _line_format(Scope& s, const Json& line, const std::string& k, bool fills, bool needs_s) {
        // Each language version is judged on its own, under a key such as "[0].en", so a "%s" left
        // out of one translation is found even when the other has it.
        std::vector<std::pair<std::string, std::string>> variants;
        if (line.is_string()) variants.push_back({k, line.get<std::string>()});
        else if (line.is_object())
            for (auto it = line.begin(); it != line.end(); ++it)
                if (it.value().is_string()) variants.push_back({k + "." + clean(it.key()), it.value().get<std::string>()});
        for (const auto& [key, t] : variants) {
            int count_s = 0;
            bool stray = false;
            for (size_t i = 0; i < t.size(); ++i)
                if (t[i] == '%') {
                    // The length is tested before the next character is read, as "%" may be the
                    // last one. The extra step skips the "s". A "%" followed by anything else is
                    // stray, so both "100%" and "%%" are reported.
                    if (i + 1 < t.size() && t[i + 1] == 's') {
                        ++count_s;
                        ++i;
                    } else {
                        stray = true;
                    }
                }
            if (stray) s.report(key, "stray \"%\" (only \"%s\" is filled in)");
            // The limit is one where the text is filled in and none elsewhere, and the message
            // differs to match.
            if (count_s > (fills ? 1 : 0)) s.report(key, fills ? "more than one \"%s\"" : "\"%s\" is never filled in here");
            if (needs_s && count_s == 0) s.report(key, "no \"%s\" for the order");
        }
    }

    void _ranking() {
        Scope s(_out, "ranking.json");
        const Json& r = _file("ranking.json");
        for (const char* part : {"rivals", "titles"})
            if (jsonu::has(r, part) && !r[part].is_array()) s.report(part, "must be a list");
        _entries(s, jsonu::list(r, "rivals"), "rivals/", false, [&](const Json& e) {
            // Rivals have no required id, so the label uses the name when it is a text, and
            // otherwise stays as _entries set it.
            if (jsonu::has(e, "name") && e["name"].is_string()) s.entry("rivals/" + clean(e["name"].get<std::string>()));
            s.text(e, "name", true);
            s.real(e, "base", false, 0);
            s.real(e, "rate", false, 0);
        });
        // Starts at 0, one below the lowest level allowed, so a first title at level 1 passes. As
        // with the friendship levels, the highest value so far is kept and equal levels are
        // reported.
        int64_t last = 0;
        _entries(s, jsonu::list(r, "titles"), "titles/", false, [&](const Json& e) {
            s.localised(e, "name", true);
            s.whole(e, "level", true, 1);
            if (jsonu::has(e, "level") && is_whole(e["level"])) {
                const int64_t lv = jsonu::whole(e, "level", 0);
                if (lv <= last) s.report("level", "must be above the title before it (" + std::to_string(last) + ")");
                last = std::max(last, lv);
            }
        });
        s.text(r, "online_leaderboard_id", false);
    }

    std::string _dir;
    std::vector<Problem>& _out;
    // Parsed files by name, holding just those that loaded with the right top level. Whether a
    // name is in here is what the sections test before they complain about an empty file.
    std::map<std::string, Json> _files;
    std::set<std::string> _toppings_ids, _customer_ids, _person_ids;
    // 0 means that no tier number was found, which turns off the upper limit in _tier_ref and
    // leaves _customers to check tier 1 alone.
    int64_t _max_tier = 0;
};

}  // namespace

// The names double as keys in _files and must match the ones the sections ask for. The list is
// built once, on first use, and its order is the order in which load problems appear.
const std::vector<std::string>& catalog_files() {
    static const std::vector<std::string> files = {
        "config.json", "toppings.json", "customers.json", "quest_templates.json", "add_ons.json",
        "tiers.json",  "upgrades.json", "menu.json",      "staff.json",           "branches.json",
        "items.json",  "npcs.json",     "lines.json",     "ranking.json"};
    return files;
}

// Gives one line such as "toppings.json: keju: price: must be at least 0, not -3". Entry and key
// come partly from the data and are shortened again here, since a prefix can take them past the
// limit; the message is added as it stands.
std::string format(const Problem& p) {
    return p.file + ": " + clean(p.entry) + ": " + clean(p.key) + ": " + p.what;
}

// The list is created outside the try block, so problems found before an exception are kept and
// the "checker stopped" line comes after them. An empty result means that the checks ran to the
// end and reported nothing.
std::vector<Problem> check_dir(const std::string& dir) {
    std::vector<Problem> out;
    try {
        Checker(dir, out).run();
    } catch (const std::exception& e) {
        // Nothing above is meant to throw; if a library call still does, say so rather than crash.
        out.push_back({"-", "-", "-", std::string("checker stopped: ") + e.what()});
    }
    return out;
}

}  // namespace datacheck
