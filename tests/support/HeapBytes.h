#pragma once
// What the allocator holds for the program's blocks now, by its own count: the sanitizers' allocator
// under them, the C library's otherwise. Memory tests compare two readings taken on one thread with
// nothing else running.

#include <cstddef>

#if defined(__SANITIZE_ADDRESS__)
#if __has_include(<sanitizer/allocator_interface.h>)
#include <sanitizer/allocator_interface.h>
#else
// The sanitizer runtime's own entry, declared as its interface header does (GCC ships no such header).
extern "C" size_t __sanitizer_get_current_allocated_bytes();
#endif
#else
#include <malloc.h>
#endif

namespace rt::testing {

inline size_t heapBytesInUse() {
#if defined(__SANITIZE_ADDRESS__)
  return __sanitizer_get_current_allocated_bytes();
#else
  const struct mallinfo2 m = mallinfo2();
  return m.uordblks + m.hblkhd;
#endif
}

}  // namespace rt::testing
