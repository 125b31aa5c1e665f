#pragma once
// g::loader().asset().sound(): plays sound assets with a start and end position, a number of passes
// (0: endless) and a completion, caps one sound at 32 channels, and groups channels into named volume
// teams ("背景" music, "音效" effects) that scale, mute (-1), pause, resume and stop them.
//
// A pass ends at its end time or at the sound's natural end, whichever comes first; the remaining
// passes then play and the completion runs once after the last.

#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/media/SoundTransform.h"
#include "engine/value/Function.h"
#include "frame/loader/FileRecord.h"

namespace rt {
class Sound;
class SoundChannel;
}  // namespace rt

namespace frame {

class MuroFrame;

struct AssetSoundItem {
  std::shared_ptr<rt::SoundChannel> soundChannel;
  rt::SoundTransform transform;
  std::shared_ptr<AssetItem> assetItem;
  double volume = 1;
  bool paused = false;
  double startTime = -1;
  double endTime = -1;
  int32_t loops = 1;  ///< passes after the current one; -1 endless
  rt::Function onComplete;
  rt::Subscription endListener;
};

class AssetSoundManage {
 public:
  explicit AssetSoundManage(MuroFrame& frame);
  ~AssetSoundManage();

  static constexpr size_t kMaxChannels = 32;

  using Channel = std::shared_ptr<rt::SoundChannel>;
  Channel playAsset(const std::shared_ptr<AssetItem>& assetItem, const std::string& teamName = "",
                    double startTime = 0, double endTime = -1, int32_t loops = 1, double volume = 1,
                    const rt::Function& onComplete = rt::Function());
  Channel playAssetName(const std::string& name, const std::string& teamName = "", double startTime = 0,
                        double endTime = -1, int32_t loops = 1, double volume = 1,
                        const rt::Function& onComplete = rt::Function());
  Channel playURL(const std::string& url, const std::string& teamName = "", double startTime = 0,
                  double endTime = -1, int32_t loops = 1, double volume = 1,
                  const rt::Function& onComplete = rt::Function());
  void stopSoundChannel(const Channel& channel);
  void stopAsset(const std::shared_ptr<AssetItem>& assetItem);
  void stopURL(const std::string& url);
  void stopAssetName(const std::string& name);
  std::shared_ptr<rt::Sound> getSound(const std::string& info, bool useName = true);
  std::vector<Channel> findAssetNameIsPlay(const std::string& name) const;
  void changeTeamVolume(const std::string& name, double volume);
  double getTeamVolume(const std::string& teamName);
  void pausedTeam(const std::string& teamName);
  void playTeam(const std::string& teamName);
  void stopTeam(const std::string& teamName);

  size_t liveCount() const { return live_.size(); }
  bool watcherRunning() const { return watching_; }

 private:
  using ItemPtr = std::shared_ptr<AssetSoundItem>;
  struct Live {
    Channel channel;
    ItemPtr item;
  };
  static bool countsAsPlaying(const AssetSoundItem& item) { return (item.loops == -1 || item.loops > 0) && !item.paused; }
  void applyCap(const AssetItem& asset);
  void listen(const ItemPtr& item, bool repeatsOnDevice);
  void passEnded(const ItemPtr& item, bool natural);
  void finish(const ItemPtr& item);
  // Starts the next pass at the start time and puts the new channel where the old one was.
  void nextPass(const ItemPtr& item, bool repeatOnDevice, const rt::SoundChannel* old);
  void ensureWatcher();
  void checkEndTimes();
  std::string fileUrl(const AssetItem& asset) const { return asset.file ? asset.file->url : ""; }

  MuroFrame& frame_;
  std::unordered_map<const rt::SoundChannel*, Live> live_;
  std::unordered_map<std::string, std::unordered_map<const rt::SoundChannel*, ItemPtr>> teamList_;
  std::unordered_map<std::string, double> teamVolume_;
  rt::Function watcher_;
  bool watching_ = false;
};

}  // namespace frame
