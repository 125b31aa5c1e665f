#pragma once
// What the fuzz targets share: input as text or spans, a scratch folder of the process, a quiet runtime
// log, and the check that a decode which failed left no objects behind.

#include <unistd.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <span>
#include <string_view>

#include "engine/base/RuntimeLog.h"
#include "engine/value/CycleCollector.h"

namespace fuzz {

inline std::span<const uint8_t> bytesOf(const uint8_t* data, size_t size) { return {data, size}; }
inline std::string_view textOf(const uint8_t* data, size_t size) {
  return {reinterpret_cast<const char*>(data), size};
}

// Runtime log lines go nowhere: a damaged input is expected to be reported, and stderr would slow the
// fuzzer down.
inline void quietRuntimeLog() {
  static const bool once = [] {
    rt::setLogSink([](rt::LogLevel, std::string_view) {});
    return true;
  }();
  (void)once;
}

// A folder of this process, emptied on each call; in memory when the system has /dev/shm, since the
// stores sync every commit.
inline std::filesystem::path scratchFolder() {
  static const std::filesystem::path root =
      (std::filesystem::is_directory("/dev/shm") ? std::filesystem::path("/dev/shm")
                                                  : std::filesystem::temp_directory_path()) /
      ("client_fuzz_" + std::to_string(::getpid()));
  std::error_code ec;
  std::filesystem::remove_all(root, ec);
  std::filesystem::create_directories(root, ec);
  return root;
}

// Objects, arrays and dictionaries alive beyond `before` once the collector has run are a leak the
// runtime would never free: stop, so the fuzzer keeps the input.
inline void expectNoContainersBeyond(size_t before) {
  rt::collectCycles();
  if (rt::liveContainerCount() > before) std::abort();
}

}  // namespace fuzz
