#pragma once
// How the C library's allocator serves the client: one arena, and freed memory kept for the next use
// instead of handed back to the system and faulted in again. The client sets it first thing; benchmarks
// that measure as the client runs set it too.

namespace rt {

// Up to this much freed memory stays at the top of the heap: a decoded table or a list's rows freed and
// made again reuse those pages rather than fault them in anew.
inline constexpr int kKeptFreeBytes = 32 << 20;
// Blocks below this come from the heap, not from mappings of their own that each free unmaps.
inline constexpr int kOwnMappingBytes = 4 << 20;

// One arena for every thread (the picture decoders' threads hand their pixels to the loop's thread, which
// frees them, so per-thread arenas would hold those pages), and the two bounds above.
void tuneProcessMemory();

}  // namespace rt
