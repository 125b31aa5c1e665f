#include "game/app/DataPackSets.h"

#include "engine/fs/SafePath.h"
#include "engine/fs/Files.h"
#include "lib/file/GFile.h"

namespace app {

ShippedDataPacks::ShippedDataPacks(const std::string& folder) {
  auto head = rt::SafePath::under(rt::BaseDirectory::Application, folder + "/head.gf");
  if (!head.ok() || !rt::pathExists(*head)) return;
  // Installation-relative paths (file type 2): read-only, never written back.
  base_ = lib::GFile::create(folder + "/head.gf", folder + "/body.gf", false, "", 2);
}

}  // namespace app
