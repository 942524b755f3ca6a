/*
 * Reads the arena count and passes it to glibc's allocator through mallopt.
 */
#include "heap_policy.h"

#include <QtGlobal>

#if defined(__GLIBC__)
#include <malloc.h>
#endif

int wanted_malloc_arenas() {
    bool set = false;
    const int arenas = qEnvironmentVariableIntValue("LUMBAROKA_MALLOC_ARENAS", &set);
    // Text that is not a number also leaves set false.
    if (!set) return GAME_ARENAS;
    return arenas > 0 ? arenas : 0;
}

bool set_heap_policy() {
    const int arenas = wanted_malloc_arenas();
    if (arenas == 0) return false;
#if defined(__GLIBC__)
    return mallopt(M_ARENA_MAX, arenas) == 1;
#else
    return false;
#endif
}
