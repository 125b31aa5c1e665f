#pragma once
// SettingsKeeper: the shell's hold on the settings store for the run. At start it opens the store (or,
// when it cannot, keeps an empty tree for the run), publishes the tree as "allSys" and applies the start-up
// rules of SettingsLife.h: the version check with its reset, the pending clean-up, the stored MAC. A write
// that fails shows the uncloseable storage prompt, which waits for the display when the kit is not up yet.
//
// EXAMPLE (MainFrame):
//   gfileQLDo_ = settings_.restore(deviceMac);     // stage A; true when the clean-up is due
//   settings_.save();                              // on "系统.保存设置" and every so often in the game
//   settings_.displayReady();                      // stage B: a prompt held back shows now

#include <functional>
#include <memory>
#include <string>

#include "engine/value/Object.h"

namespace model {
class SettingsStore;
}

namespace app {

class SettingsKeeper {
 public:
  SettingsKeeper();
  ~SettingsKeeper();

  // Opens, publishes and checks the settings, then writes them. True when the clean-up of the local data
  // packs is due (a version changed, or a clean-up a stopped run left undone).
  bool restore(const std::function<std::string()>& deviceMac);
  // Writes the tree; a failure is logged and prompted.
  void save();
  // The kit can show prompts now.
  void displayReady();

  // The tree published as "allSys" (empty before restore).
  const std::shared_ptr<rt::Object>& tree() const { return tree_; }

 private:
  std::unique_ptr<model::SettingsStore> store_;
  std::shared_ptr<rt::Object> tree_ = rt::Object::create();
  bool promptPending_ = false;
};

}  // namespace app
