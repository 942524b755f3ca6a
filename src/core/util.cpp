/*
 * Writes amounts and countdowns as text; clock() takes its total from clock_seconds(), so a caller
 * that needs the bare number gets the same rounding as the label.
 */
#include "util.h"

#include <cmath>
#include <cstdio>

namespace Util {

std::string rp(int64_t n) {
    // Work in unsigned so the most negative number has an absolute value too.
    uint64_t a = n < 0 ? 0 - static_cast<uint64_t>(n) : static_cast<uint64_t>(n);
    std::string digits = std::to_string(a);
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 3);
    for (size_t i = 0; i < digits.size(); ++i) {
        // A dot goes in where the digits left are a multiple of three: 1234567 gets one with 6
        // left and one with 3 left.
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += '.';
        grouped += digits[i];
    }
    return (n < 0 ? "-Rp " : "Rp ") + grouped;
}

long long clock_seconds(double seconds) {
    if (!(seconds > 0)) seconds = 0;  // also NaN
    // The cap keeps the cast in range, for infinity too.
    if (seconds > 3.6e9) seconds = 3.6e9;
    return static_cast<long long>(std::ceil(seconds));
}

std::string clock(double seconds) {
    const long long total = clock_seconds(seconds);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld", total / 60, total % 60);
    return buf;
}

}  // namespace Util
