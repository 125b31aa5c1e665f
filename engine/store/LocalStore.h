#pragma once
// Named persistent stores, each holding one object. A store is read when first opened and written by
// flush() as AMF3 into "local-store/<name>.amf" below the storage directory: atomically (temporary file,
// flushed to disk, renamed over the old one) and readable by the user only (mode 0600).
//
// A damaged or unreadable file is reported with a runtime log line and the store starts empty; opening
// never fails because of the file's content. Only the name can make open() fail: names are single file
// names, without path characters.
//
// EXAMPLE:
//   RT_ASSIGN_OR_RETURN(auto store, rt::LocalStore::open("TESK"));
//   store->data()->set("sys", settings);
//   RT_RETURN_IF_ERROR(store->flush());
//
// Ownership: open() hands out shared stores; opening the same name again while one is alive gives that
// one. The last holder's release flushes once more (failures go to the runtime log).

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Status.h"
#include "engine/fs/SafePath.h"
#include "engine/value/Object.h"

namespace rt {

class LocalStore {
 public:
  // The store of `name` in the current storage directory.
  static Result<std::shared_ptr<LocalStore>> open(std::string_view name);
  // The store of `name` in `directory` (tests, tools).
  static Result<std::shared_ptr<LocalStore>> open(std::string_view name, const std::filesystem::path& directory);

  // Non-empty, at most 200 bytes, not starting with "."; no "/", "\", control characters, white space or
  // any of ~ % & ; : " ' , < > ? # * |.
  static bool isValidName(std::string_view name);

  ~LocalStore();
  LocalStore(const LocalStore&) = delete;
  LocalStore& operator=(const LocalStore&) = delete;

  const std::string& name() const { return name_; }
  // The stored object; change it in place, then flush().
  const std::shared_ptr<Object>& data() const { return data_; }
  // Writes the object. An empty object removes the file instead: an empty store has none.
  Status flush();
  // Empties the object and removes the file.
  Status clear();
  // Bytes the object takes when written.
  size_t size() const;
  const SafePath& file() const { return file_; }

 protected:
  LocalStore(std::string name, SafePath file);

 private:
  void load();

  std::string name_;
  SafePath file_;
  std::shared_ptr<Object> data_;
};

}  // namespace rt
