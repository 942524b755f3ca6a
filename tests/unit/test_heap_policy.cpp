// The heap's policy: how many malloc arenas the game asks for (its own count, one given in the
// environment, or glibc's own), and that with it many threads allocating at once share them.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QtGlobal>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <vector>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include "heap_policy.h"

namespace {
constexpr const char* VAR = "LUMBAROKA_MALLOC_ARENAS";

#if defined(__GLIBC__)
// The arenas malloc_info describes: one <heap nr="..."> each.
int arena_count() {
    char* text = nullptr;
    size_t size = 0;
    FILE* out = open_memstream(&text, &size);
    malloc_info(0, out);
    std::fclose(out);
    int n = 0;
    for (const char* at = text; (at = std::strstr(at, "<heap nr=")); ++at) ++n;
    std::free(text);
    return n;
}
#endif
}  // namespace

TEST(HeapPolicy, TheArenaCountIsTheGamesUnlessTheEnvironmentSaysOtherwise) {
    struct Case {
        const char* env;  // nullptr: unset
        int arenas;
    };
    for (const Case c : {Case{nullptr, GAME_ARENAS}, Case{"6", 6}, Case{"0", 0}, Case{"-3", 0}, Case{"many", GAME_ARENAS}}) {
        if (c.env) qputenv(VAR, QByteArray(c.env));
        else qunsetenv(VAR);
        EXPECT_EQ(wanted_malloc_arenas(), c.arenas) << (c.env ? c.env : "unset");
    }
    qunsetenv(VAR);
}

TEST(HeapPolicy, ManyThreadsAllocatingAtOnceShareTheGamesArenas) {
#if !defined(__GLIBC__) || defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "glibc's own malloc only";
#else
    qunsetenv(VAR);
    ASSERT_TRUE(set_heap_policy());
    // each thread allocates in a loop while the others do, so glibc finds the arenas busy and
    // would make a new one for each thread without a limit
    std::vector<std::thread> threads;
    for (int i = 0; i < 12; ++i)
        threads.emplace_back([] {
            std::vector<void*> blocks;
            for (int k = 0; k < 20000; ++k) blocks.push_back(std::malloc(64 + k % 512));
            for (void* b : blocks) std::free(b);
        });
    for (auto& t : threads) t.join();
    EXPECT_LE(arena_count(), GAME_ARENAS);
#endif
}
