#pragma once
// The adapters' world on the manual clock: a fresh framework with a root on a stage and the skin kit
// ready (for alerts), a fresh settings object, recorders of the bridges the adapters run into the rest of
// the game, and a check at the end that no log line of the test shows a secret it named.

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <unistd.h>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/device/ApplicationExit.h"
#include "engine/device/BackKey.h"
#include "engine/fs/Directories.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/ane/ANE_RUN.h"
#include "game/ane/AdapterLog.h"
#include "game/ane/AneKeys.h"
#include "game/app/AllData.h"
#include "game/app/EditionSettings.h"
#include "game/app/PlatformAdapters.h"
#include "game/app/StartupWiring.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_account.h"
#include "game/model/system_purchase.h"
#include "game/model/system_root.h"
#include "tests/support/FrameTest.h"
#include "ui/kit/MuroSkin.h"

namespace ane::testing {

class AneTest : public frame::testing::FrameTest {
 protected:
  AneTest()
      : dir_(std::filesystem::temp_directory_path() /
             ("ane_test_" + std::to_string(::getpid()) + "_" +
              ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    std::filesystem::remove_all(dir_);
    std::filesystem::create_directories(dir_);
    rt::Directories d;
    d.application = dir_ / "install";
    d.storage = dir_ / "storage";
    d.cache = dir_ / "cache";
    d.documents = dir_ / "documents";
    for (const auto& p : {d.application, d.storage, d.cache, d.documents}) std::filesystem::create_directories(p);
    rt::Directories::set(d);
    stage_ = rt::Stage::create(loop(), 640, 960);
    root_ = rt::Sprite::create();
    stage_->addChild(root_);
    frame::g::bridge().setSwfRoot(rt::Value(root_));
    EXPECT_TRUE(ui::MuroSkin::init(root_).ok());
    for (std::string key : {std::string(keys::kTopUpQueryTimer), std::string(keys::kOpenWaiting),
                            std::string(keys::kCloseWaiting), std::string(keys::kSaveSettings),
                            std::string(keys::kLoginDone), std::string(keys::kHideBrowser),
                            std::string(keys::kShowBrowser), std::string(keys::kPopWindow)})
      record(key);
  }
  ~AneTest() override {
    rt::resetClassWideState();
    rt::Directories::resetForTesting();
    std::filesystem::remove_all(dir_);
  }

  void TearDown() override {
    for (const auto& line : logInfos())
      for (const auto& secret : secrets_)
        if (line.find(secret) != std::string::npos) ADD_FAILURE() << "a log line shows a secret: " << line;
    FrameTest::TearDown();
  }

  // As if the program started again on the same folders and display root: every class-wide state anew.
  void startOver() {
    const rt::Directories folders = rt::Directories::current();
    rt::resetClassWideState();
    rt::Directories::set(folders);
    frame::g::bridge().setSwfRoot(rt::Value(root_));
  }

  // Every later log line is checked for this text.
  void secret(std::string text) { secrets_.push_back(std::move(text)); }

  // Counts the runs of a key (and keeps the first argument of each as text).
  void record(const std::string& key) {
    frame::g::event()
        .addEventBridge(rt::Value(owner_), key, rt::makeFunction([this, key](rt::Args a) {
                          runs_[key].push_back(a.empty() ? std::string() : a[0].toString());
                          return rt::Value();
                        }))
        .release();
  }
  size_t runs(std::string_view key) const {
    auto it = runs_.find(std::string(key));
    return it == runs_.end() ? 0 : it->second.size();
  }
  std::vector<std::string> runArgs(std::string_view key) const {
    auto it = runs_.find(std::string(key));
    return it == runs_.end() ? std::vector<std::string>() : it->second;
  }
  void clearRuns() { runs_.clear(); }

  model::SystemModel& sys() { return app::AllData::getInstance().sys(); }
  size_t accounts() { return sys().userAccountList().getAll().size(); }
  void addAccount(uint32_t zone, std::string name = "", std::string player = "") {
    model::UserAccount a;
    a.setZoneId(zone);
    a.setUserName(std::move(name));
    a.setPlayerName(std::move(player));
    sys().userAccountList().addItem(a);
  }

  // Logs in (account and role ids; 0 and 0 is a logout): the data watches see it.
  void login(uint32_t account, uint32_t role) {
    auto& info = app::AllData::getInstance().info();
    info.setAccountID(account);
    info.user().setId(role);
  }
  bool warned(std::string_view fragment) const {
    for (const auto& line : logInfos())
      if (line.find(fragment) != std::string::npos) return true;
    return false;
  }

  const std::filesystem::path& dir() const { return dir_; }
  const std::shared_ptr<rt::Sprite>& root() const { return root_; }
  const std::shared_ptr<rt::Stage>& stage() const { return stage_; }

 private:
  std::filesystem::path dir_;
  std::shared_ptr<rt::Stage> stage_;
  std::shared_ptr<rt::Sprite> root_;
  std::shared_ptr<rt::Object> owner_ = rt::Object::create();
  std::map<std::string, std::vector<std::string>> runs_;
  std::vector<std::string> secrets_;
};

}  // namespace ane::testing
