#pragma once
// g::loader(): downloads files by URL through a farm of workers, with teams, retries and caches, reads
// the asset list into a team, and owns the asset manager (named assets, file cache, sound player).
//
// No code is loaded at run time: every "SWFClass", "SWFClassLib", "Font" and "SWF" file resolves to
// classes compiled into the program (rt::ClassRegistry) by each item's config_className, without a
// transfer. Installed files (relative addresses) are read from the installation directory, many in one
// turn (HttpTransport); "Image" files become bitmap data through the picture decoder (imageDecoder).
//
// EXAMPLE:
//   auto team = g::loader().addTeam("config/assets.xml");
//   team->onComplete([] { startGame(); }).onError([] { showFailure(); });
//   g::loader().loadXMLConfig("config/assets.xml", "config/assets.xml");

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/value/Value.h"

namespace frame {

class MuroFrame;
class Farm;
class LoadSpeed;
class AssetManage;
class Item;
class Team;
class LoadXMLConfig;
class DownloadTransport;

class Load {
 public:
  explicit Load(MuroFrame& frame);
  ~Load();

  bool isLog = true;
  bool isLogError = true;
  bool config_checkSOSize = true;
  bool config_runSpeed = true;
  double config_autoDelProgressTime = 10000;
  double config_useSpeedTime = 10000;
  // Always on: classes come from the program itself.
  static constexpr bool config_getClassInRoot = true;

  // Turns a picture's bytes into bitmap data on a later turn and calls back with it (null when the bytes
  // are no picture). The runtime's PNG/JPEG decoder by default; unset, pictures stay bytes.
  using ImageDecoded = std::function<void(rt::Value bitmapData)>;
  std::function<void(std::vector<uint8_t> bytes, ImageDecoded done)> imageDecoder;

  MuroFrame& frame() { return frame_; }
  Farm& farm() { return *farm_; }
  LoadSpeed& speed() { return *speed_; }
  AssetManage& asset() { return *asset_; }

  bool isRuning() const;
  std::shared_ptr<Item> addItem(const std::string& url, bool forceStart = false);
  std::shared_ptr<Item> getItem(const std::string& url) const;
  std::shared_ptr<Team> addTeam(const std::string& name);
  std::shared_ptr<Team> getTeam(const std::string& name) const;
  std::shared_ptr<Item> setAssetFinishRun(const std::string& info, bool useName = true,
                                          const rt::Function& method = rt::Function());
  bool isCompleteItem(const std::string& url) const;
  std::shared_ptr<LoadXMLConfig> loadXMLConfig(const std::string& teamName, const std::string& xmlURL);
  double getSpeed();

  // Where installed files are read from; the program's directory by default.
  void setInstallDirectory(std::filesystem::path directory);
  DownloadTransport& transport();
  void setTransportForTesting(std::shared_ptr<DownloadTransport> transport) { transport_ = std::move(transport); }

 private:
  MuroFrame& frame_;
  std::unique_ptr<AssetManage> asset_;
  std::unique_ptr<Farm> farm_;
  std::unique_ptr<LoadSpeed> speed_;
  std::filesystem::path installDirectory_;
  std::shared_ptr<DownloadTransport> transport_;
};

}  // namespace frame
