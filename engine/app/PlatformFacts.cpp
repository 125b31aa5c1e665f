/*
 * Gathers what the Linux host says about itself into one process-wide object, built on first use
 * and handed out by reference, so a change made by one caller is seen by the next reader. The OS
 * tests search the text as it stands at each call.
 */
#include "engine/app/PlatformFacts.h"

#include "engine/base/ClassWideState.h"

#include <sys/utsname.h>
#include <unistd.h>

#include <cstdio>

namespace rt {
namespace {

PlatformFacts hostFacts() {
  PlatformFacts facts;
  utsname name{};
  if (uname(&name) == 0) facts.os = std::string(name.sysname) + " " + name.release;
  else facts.os = "Linux";
  facts.model = "PC";
  char exe[4096];
  // readlink() writes no closing null, so the string takes its length from n; on failure n is -1
  // and rootUrl stays empty.
  const ssize_t n = readlink("/proc/self/exe", exe, sizeof exe - 1);
  if (n > 0) facts.rootUrl = "file://" + std::string(exe, static_cast<size_t>(n));
  facts.desktop = true;
  return facts;
}

}  // namespace

bool PlatformFacts::isAndroid() const { return os.find("Android") != std::string::npos; }

bool PlatformFacts::isIOS() const {
  return os.find("iPhone") != std::string::npos || os.find("iPad") != std::string::npos ||
         os.find("iOS") != std::string::npos;
}

PlatformFacts& platformFacts() {
  static PlatformFacts facts = hostFacts();
  return facts;
}

// Assigns into the same object, so references already handed out stay valid.
void resetPlatformFactsForTesting() { platformFacts() = hostFacts(); }

uint64_t memoryInUse() {
  FILE* f = std::fopen("/proc/self/statm", "r");
  if (!f) return 0;
  unsigned long pages = 0, resident = 0;
  const int read = std::fscanf(f, "%lu %lu", &pages, &resident);
  std::fclose(f);
  if (read != 2) return 0;
  // The count is in pages: 2000 resident pages of 4096 bytes give 8192000.
  return static_cast<uint64_t>(resident) * static_cast<uint64_t>(sysconf(_SC_PAGESIZE));
}

}  // namespace rt

RT_CLASS_WIDE_STATE(::rt::resetPlatformFactsForTesting);
