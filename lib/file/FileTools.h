#pragma once
// Whether a file can be written in a folder: probes it by creating and deleting a small file.

#include <cstdint>
#include <string>

namespace lib {

class FileTools {
 public:
  static constexpr const char* kProbeName = "check_path_can_use_temp.txt";
  // `path` is relative to base directory `type` (1 storage, 2 installation, 3 cache, 4 documents; any
  // other gives false). A last part with a "." is taken as a file name and dropped.
  static bool CheckPathCanUse(const std::string& path, int32_t type = 1);
};

}  // namespace lib
