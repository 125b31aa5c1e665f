#pragma once
// MainFrame: the root object of the main program. It drives the start-up as a chain of explicit stages,
// each entered only from the callback that ends the one before it (a file read, a loader item or team, a
// controller's continuation, a display event):
//
//   A construction: named objects, keep-awake, settings restored (and reset after a version change)
//   B on the display: layout, loading screen          C program start: error reports
//   D installed files checked                          E config/config.xml, config/config_platform.amf
//   F client log, waiting overlay, connection, version check      G data packs
//   H opening video    I channel, package ids, hints   J language pack    K font check, asset list
//   L tables, client variables, controllers, icon caches          M icon caches ready
//   N main stage and the login window                  O (each login) entry into the game
//
// Every stage logs "启动阶段 : " with its letter and name when it starts. State is set before anything is
// called that may call back at once (an icon cache ready inside its constructor, a pack already loaded),
// so a re-entrant callback always finds the stage it expects.
//
// EXAMPLE (client/Startup.cpp):
//   auto mainFrame = app::MainFrame::create(shell->loop(), shell->tweens(), shell->stagePointer(), options);
//   shell->stage().addChild(mainFrame);   // Stage B and onwards
//   shell->run();

#include <functional>
#include <memory>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/base/Status.h"
#include "engine/base/Subscription.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Function.h"
#include "game/app/ControllerTable.h"
#include "game/app/DataPackSets.h"
#include "game/app/HintBand.h"
#include "game/app/SettingsKeeper.h"
#include "game/app/ShellLayers.h"
#include "game/app/ShellNeighbours.h"
#include "game/app/StartupOptions.h"
#include "game/control/HandlerSlots.h"

namespace app {

inline constexpr std::string_view kCreateTime = "2014/07/18 11:26:40";
inline constexpr double kKeepAwakeMs = 1200000;

class MainFrame : public rt::Sprite {
  RT_CLASS(MainFrame, rt::Sprite, "MainFrame")

 public:
  // Stage A. Null when a "mainFrame" is already published (a second construction does nothing at all).
  static std::shared_ptr<MainFrame> create(rt::FrameLoop& loop, rt::TweenManager& tweens,
                                           std::shared_ptr<rt::Stage> stage, StartupOptions options = {});
  ~MainFrame() override;

  rt::FrameLoop& loop() { return loop_; }
  rt::TweenManager& tweens() { return tweens_; }
  std::weak_ptr<rt::Stage> displayStage() const { return stage_; }

  StartStage stage() const { return stage_now_; }
  // The stages entered so far, in order.
  const std::vector<StartStage>& stagesEntered() const { return entered_; }
  bool loginWindowReached() const { return loginWindow_; }

  // Stages F and N (replaceable by an edition's start-up).
  virtual void allConfigComplete();
  virtual void changeServerOk();
  // Writes the settings; a failure shows the uncloseable storage prompt.
  void sysSave();
  // Deletes the local data packs and icon caches.
  void gfileQL();
  // The client information of every error report.
  rt::Value getClientInfo();

  // The typed neighbours of the controllers and the handlers of the login in progress.
  ShellNeighbours& neighbours() { return neighbours_; }
  const ShellNeighbours& neighbours() const { return neighbours_; }
  // Clears the previous player's data for the next login: the requests of his session end unheard, his
  // handlers are dropped and made anew, then the day-change controller wipes the player's state. False when
  // that controller was not made.
  bool clearUserInfo();

  // A controller by its field name, or null (not created, or not landed yet).
  std::shared_ptr<Controller> controller(std::string_view field) const;
  template <typename T>
  std::shared_ptr<T> controllerAs(std::string_view field) const {
    return std::dynamic_pointer_cast<T>(controller(field));
  }
  // The data-pack sets in use: the data-pack controller's, else the shipped set alone.
  std::shared_ptr<DataPackSets> dataPacks() const;

  const std::shared_ptr<rt::Sprite>& allDisplay() const { return layers_->layer(); }
  const std::shared_ptr<ui::Loading>& mainLoader() const { return layers_->loader(); }
  HintBand& hintBand() { return hintBand_; }
  bool gfileQLDo() const { return gfileQLDo_; }
  bool serverInfoComplete() const { return serverInfoComplete_; }

  // The design-space layout for the display's current size (Stage B, every resize).
  void stageReSize(double w, double h);
  // The runtime's activity notices ("resume", "pause", "throttle").
  void throttleDo(const std::string& kind);

 protected:
  MainFrame(rt::FrameLoop& loop, rt::TweenManager& tweens, std::shared_ptr<rt::Stage> stage, StartupOptions options);
  // Stage A of a root made by a subclass's own factory.
  void construct();
  // Keeps a controller the subclass made under its field name.
  void keepController(std::string field, std::shared_ptr<Controller> controller);
  static void userLog(const std::string& text);
  static void errorLog(const std::string& text);

 private:
  void enter(StartStage s, std::string_view name);
  void restoreSettings();
  void init();
  void programStart();
  void loaderConfig();
  void configXmlRead(rt::Result<std::vector<uint8_t>> bytes);
  void platformRead(rt::Result<std::vector<uint8_t>> bytes);
  void checkGfile();
  void moviePlay();
  void readIds();
  void readHints();
  void loaderLanguage();
  void startSound();
  void loaderAssets();
  void assetsComplete();
  void iconReady(bool equip);
  void getServerInfo();
  void enterGame();
  void fileBug(const std::string& path);
  std::shared_ptr<Controller> make(const ControllerSlot& slot, ControllerStart& start);
  void readInstalled(const std::string& path, std::function<void(rt::Result<std::vector<uint8_t>>)> done);
  void makeLoginHandlers();

  rt::FrameLoop& loop_;
  rt::TweenManager& tweens_;
  std::weak_ptr<rt::Stage> stage_;
  StartupOptions options_;
  std::mt19937 random_{20140718};

  StartStage stage_now_ = StartStage::A;
  std::vector<StartStage> entered_;
  std::shared_ptr<rt::Object> allInfo_;
  std::shared_ptr<rt::Object> allRead_;
  SettingsKeeper settings_;
  std::unique_ptr<ShellLayers> layers_;  // made at construction, with the named objects
  std::shared_ptr<DataPackSets> shippedPacks_;
  ControllerSet controllers_;
  // After the controllers: the handlers go first.
  ShellNeighbours neighbours_;
  HintBand hintBand_;

  bool fileComplete_ = false;
  bool displayComplete_ = false;
  bool initDone_ = false;
  bool equipIconComplete_ = false;
  bool headIconComplete_ = false;
  bool serverInfoComplete_ = false;
  bool gfileQLDo_ = false;
  bool loginWindow_ = false;
  bool autosave_ = false;

  rt::Function saveBridge_;
  rt::Function serverInfoBridge_;
  rt::Function addedToStage_;
  rt::Function resize_;
  rt::Function activity_;
  rt::Function autosaveTick_;
  rt::Subscription iconProgress_;
};

}  // namespace app
