#include "lib/file/FileTools.h"

#include <optional>

#include "engine/fs/Files.h"
#include "engine/fs/SafePath.h"

namespace lib {

bool FileTools::CheckPathCanUse(const std::string& path, int32_t type) {
  std::optional<rt::BaseDirectory> base;
  switch (type) {
    case 1: base = rt::BaseDirectory::Storage; break;
    case 2: base = rt::BaseDirectory::Application; break;
    case 3: base = rt::BaseDirectory::Cache; break;
    case 4: base = rt::BaseDirectory::Documents; break;
    default: return false;
  }
  std::string folder = path;
  if (!folder.empty()) {
    size_t slash = folder.rfind('/');
    std::string last = slash == std::string::npos ? folder : folder.substr(slash + 1);
    if (last.find('.') != std::string::npos) folder = slash == std::string::npos ? "" : folder.substr(0, slash);
  }
  std::string probe = folder.empty() ? kProbeName : folder + "/" + kProbeName;
  auto file = rt::SafePath::under(*base, probe);
  if (!file.ok()) return false;
  bool ok = rt::writeFile(file.value(), {}).ok();
  if (rt::pathExists(file.value())) (void)rt::removeFile(file.value());
  return ok;
}

}  // namespace lib
