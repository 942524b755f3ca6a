#pragma once
// How many malloc arenas the game's threads share, set once at the start of main() before any
// thread exists.
//
// glibc gives a thread that finds the arenas busy an arena of its own, up to eight per core, and
// keeps each one's free memory and its partly used pages resident for that thread. The game
// runs dozens of threads (the software rasteriser's, Qt's loaders and scene graph, the sound
// and the music), most of which allocate a little now and then: with an arena each they keep
// a few megabytes of half-empty pages between them. Two arenas are enough for the threads that
// allocate at once (the main thread and the render thread), and the frame takes no longer.
//
// Tried and left: a fixed mmap threshold (16 KB to 256 KB) returns 2 to 7 MB, but it also fixes
// glibc's trim threshold, so the render thread hands back and faults in its drawing lists every
// frame (frames 1.25 to 1.5 times as long); a malloc_trim after a swapped frame every 2 s
// returned nothing measurable.

// The arenas the game asks for: GAME_ARENAS, or LUMBAROKA_MALLOC_ARENAS when it is set (0 leaves
// glibc's own count: the memory bench's other side).
int wanted_malloc_arenas();

// Applies wanted_malloc_arenas() to the allocator (glibc only; elsewhere it does nothing).
// Returns whether the allocator took a count.
bool set_heap_policy();

inline constexpr int GAME_ARENAS = 2;
