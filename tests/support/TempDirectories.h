#pragma once
// The runtime's base directories (installation, storage, cache, documents) inside a fresh temporary
// directory, for as long as this object lives; everything goes with it.

#include <filesystem>

#include "engine/fs/Directories.h"
#include "tests/engine/fs/TempDirectory.h"

namespace rt::testing {

class TempDirectories {
 public:
  TempDirectories() {
    Directories d;
    d.application = root() / "install";
    d.storage = root() / "storage";
    d.cache = root() / "cache";
    d.documents = root() / "documents";
    for (const auto& p : {d.application, d.storage, d.cache, d.documents}) std::filesystem::create_directories(p);
    Directories::set(d);
  }
  ~TempDirectories() { Directories::resetForTesting(); }

  const std::filesystem::path& root() const { return folder_.path(); }

 private:
  TempDirectory folder_;
};

}  // namespace rt::testing
