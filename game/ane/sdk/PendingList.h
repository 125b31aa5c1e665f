#pragma once
// PendingList: records an SDK keeps on the device from one run to the next, as a store keeps the purchases
// it has not been told to finish. One JSON array in one file, rewritten (through a temporary file) at every
// change, read when the list is made; a missing or damaged file reads as empty, and an empty path keeps the
// list in memory only.
//
// EXAMPLE:
//   PendingList pending(storage / "sdk" / "appStore.json");
//   pending.add(rt::Object::create({{"identifier", "T1"}, {"productIdentifier", "p1"}}));
//   pending.remove("identifier", "T1");

#include <filesystem>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/value/Object.h"

namespace ane::sdk {

class PendingList {
 public:
  explicit PendingList(std::filesystem::path file = {});

  const std::vector<std::shared_ptr<rt::Object>>& all() const { return records_; }
  size_t size() const { return records_.size(); }
  void add(std::shared_ptr<rt::Object> record);
  // Removes the first record whose `key` reads `id`; false when there is none.
  bool remove(std::string_view key, std::string_view id);
  std::shared_ptr<rt::Object> find(std::string_view key, std::string_view id) const;
  // Writes a changed record (records are shared: change one, then save).
  void save();
  void clear();

  // The records of a file's text: every object of a JSON array; nothing for anything else.
  static std::vector<std::shared_ptr<rt::Object>> decode(std::string_view text);

 private:
  std::filesystem::path file_;
  std::vector<std::shared_ptr<rt::Object>> records_;
};

}  // namespace ane::sdk
