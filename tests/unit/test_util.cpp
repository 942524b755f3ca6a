// Util: money and the service countdown as the player reads them.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "core/util.h"

// Dots group the digits in threes from the right and the minus sign goes before "Rp". The lowest
// int64_t is included because its magnitude does not fit the type, so simply negating it would
// overflow.
TEST(Util, Money) {
    const std::pair<int64_t, const char*> cases[] = {
        {0, "Rp 0"},           {999, "Rp 999"},         {1000, "Rp 1.000"},          {1500, "Rp 1.500"},
        {50000, "Rp 50.000"},  {150000, "Rp 150.000"},  {1234567, "Rp 1.234.567"},   {-2500, "-Rp 2.500"},
        {-999, "-Rp 999"},     {100000000, "Rp 100.000.000"},
        {std::numeric_limits<int64_t>::min(), "-Rp 9.223.372.036.854.775.808"},
    };
    for (auto [n, text] : cases) EXPECT_EQ(Util::rp(n), text) << n;
}

// Part seconds round up: 125.2 counts as 126 and reads 2:06. Negative and NaN times read 0:00.
TEST(Util, Countdown) {
    const std::pair<double, const char*> cases[] = {
        {180, "3:00"}, {179.2, "3:00"}, {125.2, "2:06"}, {61, "1:01"},  {59.01, "1:00"}, {9, "0:09"},
        {0.01, "0:01"}, {0, "0:00"},    {-4, "0:00"},    {600, "10:00"}, {std::nan(""), "0:00"},
    };
    for (auto [s, text] : cases) EXPECT_EQ(Util::clock(s), text) << s;
}
