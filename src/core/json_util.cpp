/*
 * Reads typed values out of JSON that may lack a key or hold the wrong type. The keyed readers
 * look the key up through find() and then check the type, falling back to the caller's default or
 * to a shared empty container. Whole numbers, whether read or rounded, stay within WHOLE_LIMIT on
 * both sides of zero. nesting_depth() works on raw text, so it can be called before parse().
 */
#include "json_util.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace jsonu {

namespace {
// Whole numbers are kept within what a double holds exactly, so a save can round-trip them.
constexpr double WHOLE_LIMIT = 9.0e15;

// The pointer leads into rec and lasts only while rec lives and keeps that entry. A key that holds
// null is still found, so has() answers true for it.
const Json* find(const Json& rec, std::string_view key) {
    if (!rec.is_object()) return nullptr;
    auto it = rec.find(key);
    return it == rec.end() ? nullptr : &*it;
}
}  // namespace

// Built on the first call and kept until the program ends, so list() and record() can hand out
// references to these.
const Json& empty_record() {
    static const Json e = Json::object();
    return e;
}

const Json& empty_list() {
    static const Json e = Json::array();
    return e;
}

bool is_num(const Json& v) { return v.is_number(); }

double num_value(const Json& v, double def) {
    if (!v.is_number()) return def;
    double d = v.get<double>();
    // A value built in code can hold infinity or NaN, which would spread through any sum it
    // entered.
    return std::isfinite(d) ? d : def;
}

double num(const Json& rec, std::string_view key, double def) {
    const Json* v = find(rec, key);
    return v ? num_value(*v, def) : def;
}

// Integers are handled without passing through a double. The library counts unsigned numbers as
// integers too, so they are told apart first and compared unsigned; a huge one would turn negative
// if cast before the check.
int64_t whole_value(const Json& v, int64_t def) {
    if (v.is_number_integer()) {
        if (v.is_number_unsigned()) {
            uint64_t u = v.get<uint64_t>();
            return u > static_cast<uint64_t>(WHOLE_LIMIT) ? static_cast<int64_t>(WHOLE_LIMIT)
                                                          : static_cast<int64_t>(u);
        }
        int64_t i = v.get<int64_t>();
        if (i > static_cast<int64_t>(WHOLE_LIMIT)) return static_cast<int64_t>(WHOLE_LIMIT);
        if (i < -static_cast<int64_t>(WHOLE_LIMIT)) return -static_cast<int64_t>(WHOLE_LIMIT);
        return i;
    }
    if (!v.is_number()) return def;
    double d = v.get<double>();
    // NaN compares false with both limits and would reach the cast, whose result is then
    // undefined. Infinity does compare, and ends at the limit.
    if (std::isnan(d)) return def;
    d = std::trunc(d);
    if (d > WHOLE_LIMIT) d = WHOLE_LIMIT;
    if (d < -WHOLE_LIMIT) d = -WHOLE_LIMIT;
    return static_cast<int64_t>(d);
}

int64_t whole(const Json& rec, std::string_view key, int64_t def) {
    const Json* v = find(rec, key);
    return v ? whole_value(*v, def) : def;
}

// Narrows without wrapping: 3000000000 becomes 2147483647.
int clamp_int(int64_t v) {
    if (v > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
    if (v < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
    return static_cast<int>(v);
}

int whole_int(const Json& rec, std::string_view key, int def) { return clamp_int(whole(rec, key, def)); }

std::string text(const Json& rec, std::string_view key, std::string_view def) {
    const Json* v = find(rec, key);
    if (v && v->is_string()) return v->get<std::string>();
    return std::string(def);
}

bool flag(const Json& rec, std::string_view key, bool def) {
    const Json* v = find(rec, key);
    return (v && v->is_boolean()) ? v->get<bool>() : def;
}

// Returns a reference into rec when the list is there, so rec must outlive its use.
const Json& list(const Json& rec, std::string_view key) {
    const Json* v = find(rec, key);
    return (v && v->is_array()) ? *v : empty_list();
}

const Json& record(const Json& rec, std::string_view key) {
    const Json* v = find(rec, key);
    return (v && v->is_object()) ? *v : empty_record();
}

bool has(const Json& rec, std::string_view key) { return find(rec, key) != nullptr; }

std::vector<std::string> texts(const Json& list_value) {
    std::vector<std::string> out;
    if (!list_value.is_array()) return out;
    out.reserve(list_value.size());
    for (const Json& e : list_value)
        if (e.is_string()) out.push_back(e.get<std::string>());
    return out;
}

// Infinity gives 0 here, unlike in whole_value(), where it gives the limit.
int64_t round_half_away(double v) {
    if (!std::isfinite(v)) return 0;
    double r = std::round(v);  // std::round already rounds halves away from zero
    if (r > WHOLE_LIMIT) r = WHOLE_LIMIT;
    if (r < -WHOLE_LIMIT) r = -WHOLE_LIMIT;
    return static_cast<int64_t>(r);
}

// 250 becomes 2.5, then 3, then 300; -250 gives -300 and 249 gives 200.
int64_t round_hundreds(double v) { return round_half_away(v / 100.0) * 100; }

bool parse(std::string_view text, Json& out) {
    // The false turns exceptions off, so bad text yields a discarded value instead. What out held
    // before is lost either way.
    out = Json::parse(text.data(), text.data() + text.size(), nullptr, false);
    return !out.is_discarded();
}

// The text [{"a":"]"}] gives 2, as the bracket inside the string is passed over.
int nesting_depth(std::string_view text, int stop_at) {
    int depth = 0, deepest = 0;
    bool in_string = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (in_string) {
            // Without this skip an escaped quote would seem to end the string, and brackets after
            // it would be counted.
            if (c == '\\') ++i;  // the escaped character, whatever it is
            else if (c == '"') in_string = false;
            continue;
        }
        if (c == '"') {
            in_string = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            if (deepest >= stop_at) return deepest;
        } else if ((c == ']' || c == '}') && depth > 0) {
            // Closing brackets with no opener are ignored, so depth never falls below 0 and hides
            // later nesting.
            --depth;
        }
    }
    return deepest;
}

}  // namespace jsonu
