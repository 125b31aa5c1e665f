/*
 * Sets three process-wide malloc options, which later allocations in any thread follow.
 */
#include "engine/app/ProcessMemory.h"

#include <malloc.h>

namespace rt {

void tuneProcessMemory() {
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_TRIM_THRESHOLD, kKeptFreeBytes);
  mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
}

}  // namespace rt
