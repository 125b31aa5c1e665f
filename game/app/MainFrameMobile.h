#pragma once
// MainFrameMobile: the root of the phone build. Beside the base start-up it reads the device identifiers
// the settings lack, registers the exit and MAC-list bridges, starts the install tracker or offer wall of
// the editions that have one before the version check, and at the end of the start-up clears the splash,
// starts the edition's store and platform adapters from the edition table and hands back to the base step
// (main stage and login window) when the edition's row lets it. The local-notification adapter starts for
// every edition, after the row.
//
// EXAMPLE (client/Startup.cpp):
//   auto root = app::createMobileRoot(app::installedEditionKey(installDir), loop, tweens, stage, options);

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Function.h"
#include "engine/value/Object.h"
#include "game/app/EditionTable.h"
#include "game/app/MainFrame.h"
#include "game/app/PlatformAdapters.h"

namespace app {

// Where the device's identifiers come from; each read may throw.
struct DeviceSource {
  std::function<std::string()> osDescription;  // words, the version second to last, the model last
  std::function<std::string()> iosShortMac;
  std::function<std::string()> idfa;
  std::function<std::string()> openUdid;
  std::function<std::string()> imei;
  std::function<bool()> setAmbientAudio;
  // The platform's own sources.
  static DeviceSource platform();
};

// Starts the row's adapters in order, each with its settings (looked up by name), handing `continuation`
// to the start that carries it; adapters go to `aneLib`, trackers to `httpLib`.
void startEditionRow(const EditionRow& row, const std::function<std::string(const std::string&)>& setting,
                     const Continuation& continuation, std::vector<std::shared_ptr<ISpeedANE>>& aneLib,
                     std::vector<std::shared_ptr<ISpeedHTTP>>& httpLib);

class MainFrameMobile : public MainFrame {
  RT_CLASS(MainFrameMobile, MainFrame, "MainFrameMobile")

 public:
  static std::shared_ptr<MainFrameMobile> create(rt::FrameLoop& loop, rt::TweenManager& tweens,
                                                 std::shared_ptr<rt::Stage> stage, StartupOptions options = {},
                                                 DeviceSource device = DeviceSource::platform());

  void allConfigComplete() override;
  void changeServerOk() override;

  const std::vector<std::shared_ptr<ISpeedANE>>& aneLib() const { return aneLib_; }
  const std::vector<std::shared_ptr<ISpeedHTTP>>& httpLib() const { return httpLib_; }

  // The version word of an OS description: the second to last of its words.
  static std::string osVersionOf(const std::string& description);
  // An identifier for the log: its first four characters only.
  static std::string masked(const std::string& identifier);

 protected:
  MainFrameMobile(rt::FrameLoop& loop, rt::TweenManager& tweens, std::shared_ptr<rt::Stage> stage,
                  StartupOptions options, DeviceSource device);
  void mobileConstruct();

 private:
  void readIdentifiers();
  void runRow();
  void superChangeServerOk();

  DeviceSource device_;
  std::vector<std::shared_ptr<ISpeedANE>> aneLib_;
  std::vector<std::shared_ptr<ISpeedHTTP>> httpLib_;
  std::shared_ptr<rt::Object> bridgeOwner_ = rt::Object::create();
  std::vector<rt::Function> bridges_;
  bool handedBack_ = false;
};

// The Indonesian build's root: the built-in start-up texts are Indonesian from the first screen.
class MainFrameMobile_id_id : public MainFrameMobile {
 public:
  static std::shared_ptr<MainFrameMobile_id_id> create(rt::FrameLoop& loop, rt::TweenManager& tweens,
                                                       std::shared_ptr<rt::Stage> stage, StartupOptions options = {},
                                                       DeviceSource device = DeviceSource::platform());

 private:
  using MainFrameMobile::MainFrameMobile;
};

// The edition key the installation names (`platform` of config/config.xml under `installDir`), read before
// the start-up so that the root can be chosen; "" when the file or the key is missing.
std::string installedEditionKey(const std::filesystem::path& installDir);
// Whether an edition is one of the Indonesian builds, whose root is MainFrameMobile_id_id.
bool indonesianEdition(std::string_view editionKey);
// The phone build's root for the edition.
std::shared_ptr<MainFrameMobile> createMobileRoot(std::string_view editionKey, rt::FrameLoop& loop,
                                                  rt::TweenManager& tweens, std::shared_ptr<rt::Stage> stage,
                                                  StartupOptions options = {},
                                                  DeviceSource device = DeviceSource::platform());

}  // namespace app
