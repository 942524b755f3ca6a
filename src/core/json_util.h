#pragma once
// Typed reading of JSON records.
//
// Catalog entries and saved records stay JSON; every reader goes through these helpers, which
// give the caller's default for a key that is missing *or* holds the wrong type (a text where a
// number belongs, null, a list where a record belongs). None of them throws.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

using Json = nlohmann::json;

namespace jsonu {

// A shared empty record and empty list, for readers that return references.
const Json& empty_record();
const Json& empty_list();

// numbers
bool is_num(const Json& v);                       // a number, not a true/false
double num(const Json& rec, std::string_view key, double def);
double num_value(const Json& v, double def);
// A whole number: reals are cut toward zero, values outside the range are clamped, NaN gives def.
int64_t whole(const Json& rec, std::string_view key, int64_t def);
int64_t whole_value(const Json& v, int64_t def);
int whole_int(const Json& rec, std::string_view key, int def);
int clamp_int(int64_t v);

// texts, flags, containers
std::string text(const Json& rec, std::string_view key, std::string_view def = "");
bool flag(const Json& rec, std::string_view key, bool def);
const Json& list(const Json& rec, std::string_view key);    // empty list when absent or not a list
const Json& record(const Json& rec, std::string_view key);  // empty record when absent or not a record
bool has(const Json& rec, std::string_view key);
// The texts of a list, skipping entries that are not texts.
std::vector<std::string> texts(const Json& list_value);

// Rounds to the nearest hundred, halves away from zero (money shown and paid in hundreds).
int64_t round_hundreds(double v);
// Nearest whole number, halves away from zero.
int64_t round_half_away(double v);

// Parses JSON text without throwing; false (and out discarded) when it is not valid JSON.
bool parse(std::string_view text, Json& out);

// How deeply the lists and records of JSON text nest (0 for a bare value, 1 for {} or [1]),
// counted on the text without parsing it; brackets inside strings do not count. The count stops
// at stop_at, so a hostile text costs no more than one pass. Copying, writing and comparing a
// parsed value recurse once per level, so a reader refuses deep text before it parses it.
int nesting_depth(std::string_view text, int stop_at = 1 << 30);

}  // namespace jsonu
