#pragma once
// Util: how money and the service countdown are written on screen.

#include <cstdint>
#include <string>

namespace Util {

// "Rp 1.234.567"; a negative amount gets "-" before "Rp".
std::string rp(int64_t n);
// The countdown "m:ss", seconds taken up to the next whole number, never below 0:00.
std::string clock(double seconds);
long long clock_seconds(double seconds);  // the whole seconds clock() shows: rounded up, 0 .. 3.6e9

}  // namespace Util
