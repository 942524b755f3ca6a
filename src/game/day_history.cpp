/*
 * Derives a range of days with its totals, or a CSV text, from the caller's records without
 * changing them.
 */
#include "day_history.h"

#include "core/json_util.h"

DayHistory::View DayHistory::view(const std::vector<DayRecord>& history, int last) {
    View v;
    const size_t n = history.size();
    // With 10 days and last 7, copying starts at index 3. Testing last > 0 first keeps a negative
    // value from becoming a huge size_t; it selects all days instead.
    const size_t from = last > 0 && size_t(last) < n ? n - size_t(last) : 0;
    v.days.assign(history.begin() + std::ptrdiff_t(from), history.end());
    double satisfaction = 0;
    for (size_t i = 0; i < v.days.size(); ++i) {
        const DayRecord& d = v.days[i];
        // The best < 0 test accepts the first day whatever it earned, even a loss.
        if (v.best < 0 || d.earned > v.days[size_t(v.best)].earned) v.best = int(i);
        Totals& t = v.totals;
        t.days += 1;
        t.earned += d.earned;
        t.tips += d.tips;
        t.served += d.served;
        t.wrong += d.wrong;
        t.walkouts += d.walkouts;
        t.relaxed_days += d.relaxed ? 1 : 0;
        satisfaction += d.satisfaction;
    }
    // Summed as a double so the fraction survives until rounding: 80 and 85 average 82.5, which
    // gives 83.
    if (v.totals.days > 0) v.totals.average_satisfaction = int(jsonu::round_half_away(satisfaction / v.totals.days));
    return v;
}

std::string DayHistory::csv(const std::vector<DayRecord>& history) {
    std::string out = "day,earned,tips,served,wrong,walkouts,satisfaction,fame,level,tier,relaxed\n";
    out.reserve(out.size() + history.size() * 48);
    for (const DayRecord& d : history) {
        for (int64_t n : {int64_t(d.day), d.earned, d.tips, int64_t(d.served), int64_t(d.wrong), int64_t(d.walkouts),
                          int64_t(d.satisfaction), int64_t(d.fame), int64_t(d.level), int64_t(d.tier)})
            out += std::to_string(n) + ',';
        out += d.relaxed ? "1\n" : "0\n";
    }
    return out;
}
