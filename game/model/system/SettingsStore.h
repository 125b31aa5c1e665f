#pragma once
// The settings object's life in the local store: restored once at start-up from the store "TESK" under
// "sys", kept as one live tree for the whole run, and written back whole by save(). The store never holds
// the live tree itself: each save writes a copy whose saved-account secrets are sealed (SecretBox), so no
// other flush of the store, and no file on disk, ever holds a password or platform token in the clear.
//
// EXAMPLE:
//   RT_ASSIGN_OR_RETURN(auto settings, model::SettingsStore::openShared());
//   frame::g::bridge().setObjByName("allSys", settings->tree());
//   model::SystemModel sys(settings->tree(), "allSys", "");
//   sys.setMusic(0);
//   if (auto s = settings->save(); !s.ok()) showStorageFullAlert();

#include <memory>
#include <string_view>

#include "engine/base/Status.h"
#include "engine/fs/SafePath.h"
#include "engine/store/LocalStore.h"
#include "engine/value/Object.h"
#include "game/model/system/SecretBox.h"

namespace model {

class SettingsStore {
 public:
  static constexpr std::string_view kKey = "sys";

  // The framework's store (named by g::bridge().sharedObjectName()) and this installation's key file.
  static rt::Result<std::unique_ptr<SettingsStore>> openShared();
  static rt::Result<std::unique_ptr<SettingsStore>> open(std::shared_ptr<rt::LocalStore> store,
                                                         const rt::SafePath& keyFile);

  SettingsStore(const SettingsStore&) = delete;
  SettingsStore& operator=(const SettingsStore&) = delete;

  // The live settings object; the same object for the store's life.
  const std::shared_ptr<rt::Object>& tree() const { return tree_; }
  // True when the store held no settings object (the first start).
  bool firstStart() const { return firstStart_; }
  // Writes the whole tree with its secrets sealed. On failure nothing of the tree in memory changes.
  rt::Status save();
  const std::shared_ptr<rt::LocalStore>& store() const { return store_; }

 private:
  SettingsStore(std::shared_ptr<rt::LocalStore> store, SecretBox box);
  void restore();

  std::shared_ptr<rt::LocalStore> store_;
  SecretBox box_;
  std::shared_ptr<rt::Object> tree_;
  bool firstStart_ = false;
};

}  // namespace model
