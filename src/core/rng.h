#pragma once
// Rng: the game's one kind of seedable random source.
//
// Every repeatable draw of the game (customers and orders, the day's luck) comes from an Rng that
// its owner seeds; the game screen seeds its own from entropy once and hands it to the order
// generator, so customers, orders and the day cycle's draws share one sequence. The engine is
// std::mt19937_64, and both draws are computed here from its raw output rather than through the
// standard distributions, whose results differ between standard libraries: a seed gives the same
// customers on every platform.

#include <cstdint>
#include <random>

class Rng {
public:
    Rng() { randomize(); }
    explicit Rng(uint64_t s) : _gen(s) {}

    void seed(uint64_t s) { _gen.seed(s); }
    // A fresh seed from the platform's entropy.
    void randomize() {
        std::random_device rd;
        seed((uint64_t(rd()) << 32) ^ uint64_t(rd()));
    }

    // Uniform real in [0, 1): the top 53 bits of one output.
    double randf() { return double(_gen() >> 11) * 0x1.0p-53; }

    // Uniform whole number in [a, b], both ends inclusive; one output or more (rejection keeps it
    // unbiased). b below a gives a, still taking one output, so the sequence stays in step.
    int64_t randi_range(int64_t a, int64_t b) {
        if (b <= a) {
            (void)_gen();
            return a;
        }
        const uint64_t span = uint64_t(b) - uint64_t(a) + 1;  // 0 only for the full 64-bit range
        if (span == 0) return int64_t(_gen());
        const uint64_t limit = UINT64_MAX - UINT64_MAX % span;  // largest multiple of span
        uint64_t x = _gen();
        while (x >= limit) x = _gen();
        return int64_t(uint64_t(a) + x % span);
    }

private:
    std::mt19937_64 _gen;
};
