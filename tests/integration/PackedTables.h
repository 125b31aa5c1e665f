#pragma once
// The road's and the window's tests: an installation whose client variables name the run's web port.

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tests/integration/RoadFixture.h"

namespace road_testing {

// The data pack of the installation in `root` packed again with the client variables' web addresses (the
// log upload, the activities, the guides) on `server`'s web port, as config.xml's are: the content names them
// at the development server's usual port, where these tests run nothing. The packer's log goes to pack.out.
inline void pointTablesAt(const fs::path& root, const Server& server) {
  const fs::path stage = root / "pack";
  fs::remove_all(stage);
  fs::copy(CONTENT_STAGE, stage, fs::copy_options::recursive);
  std::string vars = read(fs::path(CONTENT_SOURCE) / "tables/clientVarsConfig.json");
  const std::string old = "127.0.0.1:3080/", now = "127.0.0.1:" + std::to_string(server.httpPort()) + "/";
  for (size_t at; (at = vars.find(old)) != std::string::npos;) vars.replace(at, old.size(), now);
  std::ofstream(root / "clientVarsConfig.json", std::ios::binary) << vars;
  std::vector<std::string> entries;
  for (const auto& e : fs::recursive_directory_iterator(stage))
    if (e.is_regular_file()) entries.push_back(fs::relative(e.path(), stage).generic_string());
  std::sort(entries.begin(), entries.end());
  const std::string packer = CONTENTPACK_BINARY, log = " >>" + (root / "pack.out").string() + " 2>&1";
  std::string store = packer + " store " + (root / "install/assets/head.gf").string() + " " +
                      (root / "install/assets/body.gf").string() + " " + stage.string();
  for (const auto& e : entries) store += " " + e;
  const bool packed =
      std::system((packer + " body " + (root / "clientVarsConfig.json").string() + " " +
                   (stage / "config/plan/config/clientVarsConfig.amf").string() + log).c_str()) == 0 &&
      std::system((store + log).c_str()) == 0;
  if (!packed) std::fprintf(stderr, "road: packing the data pack again failed:\n%s", read(root / "pack.out").c_str());
  fs::remove_all(stage);
}

}  // namespace road_testing
