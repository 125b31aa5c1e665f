#pragma once
// The scripted runs' reports: what the program holds (the resident memory and the allocator's bytes in
// use), and a report's line written.

#include <malloc.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string_view>

#include "engine/base/RuntimeLog.h"
#include "lib/file/SoftCache.h"

namespace road {

struct MemoryUse {
  double rssMb = 0;   // 0 where /proc is not there
  double heapMb = 0;  // the allocator's blocks in use, its own mappings included
  double freeMb = 0;  // freed blocks the allocator keeps for the next use, resident once touched
  double cacheMb = 0;  // what the soft cache keeps, by its own count (part of the heap; some of it on screen too)
};

inline MemoryUse memoryUse() {
  long pages = 0, resident = 0;
  if (std::FILE* statm = std::fopen("/proc/self/statm", "r")) {
    if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) resident = 0;
    std::fclose(statm);
  }
  const struct mallinfo2 heap = ::mallinfo2();
  return {.rssMb = static_cast<double>(resident) * static_cast<double>(::sysconf(_SC_PAGESIZE)) / (1 << 20),
          .heapMb = static_cast<double>(heap.uordblks + heap.hblkhd) / (1 << 20),
          .freeMb = static_cast<double>(heap.fordblks) / (1 << 20),
          .cacheMb = static_cast<double>(lib::SoftCache::heldBytes()) / (1 << 20)};
}

// Logs `line` and adds it to `report` when that is open, flushed, so a run cut short keeps what it wrote.
inline void reportLine(std::ofstream& report, std::string_view line) {
  rt::logInfo("{}", line);
  if (report) {
    report << line << "\n";
    report.flush();
  }
}

}  // namespace road
