#pragma once
// The one shared record per URL that a download, its assets and its jobs all hold. Plain data; the file
// manager makes and finds them.

#include <map>
#include <memory>
#include <optional>
#include <string>

#include "engine/value/Value.h"

namespace frame {

struct FileRecord {
  std::string url;
  rt::Value data;  ///< bytes, a sound, or the root marker text; null until fetched
  std::string ver;
  bool cacheSO = false;
  bool cacheMemory = true;
  std::string type;
  std::string loadApiID;  ///< frame id of the run whose download filled `data`
  bool autoReChange = false;
  std::optional<double> getTimesToDel;  ///< -1 once reset for a newer version
};

// One named asset served by a file.
struct AssetItem {
  std::string name;
  rt::Value data;
  bool isOnly = false;
  bool isOnlyLink = true;
  std::shared_ptr<FileRecord> file;
  std::string config_className;
  // Every attribute the asset list gives the item, by name, for the screens that read their own (the tab a
  // module marks).
  std::map<std::string, std::string, std::less<>> attributes;
};

}  // namespace frame
