#pragma once
// A file that a driver outside the program reads at any moment is written whole or not at all.

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/base/RuntimeLog.h"

namespace road {

inline void writeWhole(const std::string& file, const std::string& text) {
  const std::string part = file + ".part";
  std::ofstream(part, std::ios::binary) << text;
  std::error_code failed;
  std::filesystem::rename(part, file, failed);
  if (failed) rt::logError("road: {} not written: {}", file, failed.message());
}

}  // namespace road
