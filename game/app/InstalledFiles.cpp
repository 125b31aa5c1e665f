/*
 * Works on the application folder through paths that SafePath has first accepted, so the existence
 * test and the read turn away the same paths; the folder report asks the file system directly.
 */
#include "game/app/InstalledFiles.h"

#include <filesystem>

#include "engine/fs/Directories.h"
#include "engine/fs/Files.h"
#include "engine/fs/SafePath.h"

namespace app {

bool installedFileExists(const std::string& path) {
  auto p = rt::SafePath::under(rt::BaseDirectory::Application, path);
  return p.ok() && rt::pathExists(*p);
}

void readInstalledFile(rt::FrameLoop& loop, const std::string& path,
                       std::function<void(rt::Result<std::vector<uint8_t>>)> done) {
  auto file = rt::SafePath::under(rt::BaseDirectory::Application, path);
  if (!file.ok()) {
    // A refused path is answered through done before this call returns, so callers must be ready
    // for an answer that comes at once.
    done(file.status());
    return;
  }
  rt::readFileAsync(loop, *file, std::move(done));
}

std::string directoryReport() {
  std::string out;
  const std::pair<const char*, rt::BaseDirectory> dirs[] = {{" sd:", rt::BaseDirectory::Storage},
                                                            {" ad:", rt::BaseDirectory::Application},
                                                            {" cd:", rt::BaseDirectory::Cache},
                                                            {" dd:", rt::BaseDirectory::Documents}};
  for (const auto& [label, base] : dirs) {
    const auto& native = rt::Directories::current().of(base);
    // With the error_code overload a folder that cannot be examined reports false instead of
    // throwing.
    std::error_code ec;
    const bool there = !native.empty() && std::filesystem::exists(native, ec);
    out += std::string(label) + (there ? "true" : "false") + ":" + native.string();
  }
  return out;
}

}  // namespace app
