#pragma once
// The start-up on the manual clock: a fresh framework, a temporary installation folder and data folders,
// a stage with the tween service, the lower layers installed, and every class-wide state of the shell reset
// before and after.

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/app/PlatformFacts.h"
#include "engine/base/ClassWideState.h"
#include "engine/device/ApplicationExit.h"
#include "engine/display/Stage.h"
#include "engine/fs/Directories.h"
#include "engine/tween/TweenManager.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/loader/Load.h"
#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/app/ControllerTable.h"
#include "game/app/MainFrame.h"
#include "game/app/StartupWiring.h"
#include "game/model/info_user.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "lib/device/AirSystemIdle.h"
#include "lib/file/GFileBase.h"
#include "lib/file/GFileReport.h"
#include "lib/file/SoftCache.h"
#include "lib/util/StringReplace.h"
#include "game/net/login.h"
#include "tests/game/app/InstallFixture.h"
#include "tests/support/FrameTest.h"
#include "tests/support/GameServer.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/SkinType.h"
#include "ui/kit/ToolTip.h"

namespace app::testing {

class AppTest : public frame::testing::FrameTest {
 protected:
  AppTest()
      : root_(std::filesystem::temp_directory_path() /
              ("app_test_" + std::to_string(::getpid()) + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->test_suite_name() + "_" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        install_((std::filesystem::remove_all(root_), root_ / "install")),
        tweens_(loop()) {
    rt::resetPlatformFactsForTesting();
    rt::platformFacts().os = "Linux 6.1.0";
    rt::Directories d;
    d.application = root_ / "install";
    d.storage = root_ / "storage";
    d.cache = root_ / "cache";
    d.documents = root_ / "documents";
    for (const auto& p : {d.storage, d.cache, d.documents}) std::filesystem::create_directories(p);
    rt::Directories::set(d);
    frame::g::loader().setInstallDirectory(d.application);
    installLowerLayers();
    stage_ = rt::Stage::create(loop(), 640, 1136);
    // The main server answers the version check with the client's own version: nothing newer.
    mainServer_.on<game::net::CS_PACK_CLIENT_UPDATE_CFG_RQ, game::net::SC_PACK_CLIENT_UPDATE_CFG_RS>(
        [](const auto& rq, auto& rs) {
          rs.miResult = 0;
          rs.mstrNewVer = rq.mstrVer;
        });
    install_.serverPort = mainServer_.listen();
    // The fixture's installation has no opening video: the start-up logs it and goes on.
    expectErrorLine("视频文件读取错误");
  }
  ~AppTest() override {
    if (mainFrame_ && mainFrame_->parent()) mainFrame_->parent()->removeChild(mainFrame_);
    mainFrame_.reset();
    stage_.reset();
    rt::resetClassWideState();
    frame::g::resetForTesting();
    rt::Directories::resetForTesting();
    rt::resetPlatformFactsForTesting();
    std::filesystem::remove_all(root_);
  }

  InstallFixture& install() { return install_; }

  // As if the program stopped and started again on the same folders.
  void restart() {
    if (mainFrame_ && mainFrame_->parent()) mainFrame_->parent()->removeChild(mainFrame_);
    mainFrame_.reset();
    loginWindows_ = 0;
    // The machine and the folders stay what they were.
    const rt::Directories folders = rt::Directories::current();
    const rt::PlatformFacts facts = rt::platformFacts();
    rt::resetClassWideState();
    rt::Directories::set(folders);
    rt::platformFacts() = facts;
    frame::g::resetForTesting();
    frame::g::loader().setInstallDirectory(rt::Directories::current().application);
    installLowerLayers();
  }
  const std::filesystem::path& root() const { return root_; }

  // Stage A, then on the display.
  std::shared_ptr<MainFrame> start(StartupOptions options = {}) {
    if (!options.deviceMac) options.deviceMac = [] { return std::string(); };
    options.onLoginWindow = [this] { ++loginWindows_; };
    mainFrame_ = MainFrame::create(loop(), tweens_, stage_, std::move(options));
    if (mainFrame_) stage_->addChild(mainFrame_);
    return mainFrame_;
  }
  // Frames until the start-up stops moving (or the login window), the main server answering meanwhile.
  void settle(int frames = 200) {
    for (int i = 0; i < frames && loginWindows_ == 0; ++i) {
      stepFrames(1);
      mainServer_.pump(i < 20 ? 0 : 1);
    }
  }
  std::string stages() const {
    std::string out;
    if (mainFrame_)
      for (StartStage s : mainFrame_->stagesEntered()) out += static_cast<char>(s);
    return out;
  }
  size_t countLogged(std::string_view info) const {
    size_t n = 0;
    for (const auto& e : frame::g::log().entries())
      if (e->info == info) ++n;
    return n;
  }
  bool loggedPrefix(std::string_view prefix) const {
    for (const auto& e : frame::g::log().entries())
      if (e->info.rfind(prefix, 0) == 0) return true;
    return false;
  }

  std::filesystem::path root_;
  game::net::testing::GameServer mainServer_;
  InstallFixture install_;
  rt::TweenManager tweens_;
  std::shared_ptr<rt::Stage> stage_;
  std::shared_ptr<MainFrame> mainFrame_;
  int loginWindows_ = 0;
};

}  // namespace app::testing
