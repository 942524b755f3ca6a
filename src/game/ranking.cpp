/*
 * Answers rank and title questions from one JSON record that data() loads on demand. Rival fame is
 * never stored: rival_fame works it out from the day, and table, rank and next_rival all build on
 * it. The title methods rest on title_index in the same way.
 */
#include "ranking.h"

#include <QFile>

#include <algorithm>
#include <cmath>

#include "services/data.h"

using namespace jsonu;

Ranking::Ranking(const Data& data) : _data(data) {}

const Json& Ranking::data() {
    if (_record.empty()) {
        // A missing, broken or empty file leaves the record empty; the next use tries again.
        QFile f(_data.catalog_dir() + QStringLiteral("ranking.json"));
        if (f.open(QIODevice::ReadOnly)) {
            const QByteArray bytes = f.readAll();
            Json parsed;
            // Parsed into a local first, so a file that fails halfway or is not an object never
            // touches _record.
            if (parse(std::string_view(bytes.constData(), size_t(bytes.size())), parsed) && parsed.is_object())
                _record = std::move(parsed);
        }
    }
    return _record;
}

// The pointers lead into _record. They stay valid because data() assigns it only while it is
// empty, when there are no rivals to point to.
std::vector<const Json*> Ranking::_rivals() {
    std::vector<const Json*> out;
    for (const Json& r : list(data(), "rivals"))
        if (r.is_object()) out.push_back(&r);
    return out;
}

int64_t Ranking::rival_fame(const Json& r, int day) {
    // Day 1 or earlier gives the base. Base 10 and rate 2.5 on day 4 give 10 + 2.5 × 3 = 17.5, cut
    // to 17.
    const double f = num(r, "base", 0.0) + num(r, "rate", 1.0) * std::max(0.0, double(day) - 1.0);
    // cut toward zero, kept inside what a whole number of the save can hold
    if (!std::isfinite(f)) return f > 0 ? int64_t(9e15) : (f < 0 ? -int64_t(9e15) : 0);
    return int64_t(std::clamp(std::trunc(f), -9e15, 9e15));
}

std::vector<Ranking::Row> Ranking::table(int day, int64_t my_fame, const std::string& my_name) {
    std::vector<Row> rows;
    rows.push_back({my_name, my_fame, true});
    for (const Json* r : _rivals()) rows.push_back({text(*r, "name"), rival_fame(*r, day), false});
    // Stable: the player's row, first in the list, stays ahead of rivals with the same fame.
    std::stable_sort(rows.begin(), rows.end(), [](const Row& a, const Row& b) { return a.fame > b.fame; });
    return rows;
}

int Ranking::rank(int day, int64_t my_fame) {
    int r = 1;
    // Only strictly higher fame counts, so ties go to the player, as in table: 50 against 80, 50
    // and 20 is rank 2.
    for (const Json* rival : _rivals()) r += rival_fame(*rival, day) > my_fame;
    return r;
}

int Ranking::count() { return int(_rivals().size()) + 1; }

Ranking::RivalSummary Ranking::next_rival(int day, int64_t my_fame) {
    RivalSummary best;
    for (const Json* r : _rivals()) {
        const int64_t f = rival_fame(*r, day);
        if (f > my_fame && (!best.found || f < best.fame)) best = {true, text(*r, "name"), f};
    }
    return best;
}

int Ranking::title_index(int level) {
    int index = 0;
    const Json& titles = list(data(), "titles");
    // There is no early stop: the last reached title in file order wins, so the file must list
    // levels in rising order. Levels 1, 5 and 10 at level 7 give index 1. If none is reached, the
    // answer is still 0.
    for (size_t i = 0; i < titles.size(); ++i)
        // A title without a usable level is never reached.
        if (titles[i].is_object() && has(titles[i], "level") && is_num(titles[i]["level"]) &&
            whole(titles[i], "level", 0) <= level)
            index = int(i);
    return index;
}

std::string Ranking::title(int level) {
    const Json& titles = list(data(), "titles");
    if (titles.empty()) return "";
    const Json& t = titles[size_t(title_index(level))];
    return _data.txt(t.is_object() ? t.value("name", Json()) : Json());
}

Ranking::TitleSummary Ranking::next_title(int level) {
    const Json& titles = list(data(), "titles");
    // An empty list gives index 0, so next is 1 and the check below reports nothing found.
    const size_t next = size_t(title_index(level)) + 1;
    if (next >= titles.size()) return {};
    const Json& t = titles[next];
    if (!t.is_object()) return {true, "", 0};
    return {true, _data.txt(t.value("name", Json())), whole_int(t, "level", 0)};
}
