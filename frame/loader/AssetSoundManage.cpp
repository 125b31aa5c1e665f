/*
 * Plays sound assets pass by pass and keeps what is running in a table keyed by channel address.
 * One AssetSoundItem lives through the whole playback while its channel is replaced for each pass.
 * playAsset starts it; a pass then ends through the channel's completion listener or the per-frame
 * end-time check, both of which lead to passEnded, and that either starts the next pass or
 * finishes. The live table and the team lists share the same items, so each channel swap must
 * update both.
 */
#include "frame/loader/AssetSoundManage.h"

#include <cmath>
#include <limits>

#include "engine/media/Sound.h"
#include "engine/media/SoundChannel.h"
#include "engine/value/Bind.h"
#include "frame/MuroFrame.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AssetClass.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Item.h"
#include "frame/loader/ItemState.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"

namespace frame {

namespace {
constexpr int kRepeatForever = 2147483647;
LogSource source() { return LogSource::ofClass("frame.loader.AssetSoundManage"); }
}  // namespace

AssetSoundManage::AssetSoundManage(MuroFrame& frame) : frame_(frame) {
  watcher_ = rt::makeFunction([this] { checkEndTimes(); });
}

// The watcher and the listeners call back into this object, so both are detached before the
// channels stop.
AssetSoundManage::~AssetSoundManage() {
  if (watching_) frame_.event().removeEnterFrame(watcher_);
  for (auto& [key, live] : live_) {
    live.item->endListener.reset();
    live.channel->stop();
  }
}

AssetSoundManage::Channel AssetSoundManage::playAsset(const std::shared_ptr<AssetItem>& asset,
                                                      const std::string& teamName, double startTime, double endTime,
                                                      int32_t loops, double volume, const rt::Function& onComplete) {
  if (!asset) return nullptr;
  // A team at volume -1 is muted: nothing is looked up, built or played for it.
  if (!teamName.empty()) {
    auto v = teamVolume_.find(teamName);
    if (v != teamVolume_.end() && v->second == -1) return nullptr;
  }
  Load& loader = frame_.loader();
  // An asset that still holds its class is turned into an instance here, and the instance is
  // stored back, so later plays reuse it.
  if (const AssetClass* c = asset->data.asNative<AssetClass>()) asset->data = rt::Value(c->create());
  if (asset->isOnly) {
    for (const auto& [key, live] : live_) {
      if (live.item->assetItem == asset && countsAsPlaying(*live.item)) {
        if (loader.isLog)
          frame_.log().pushLog(source(), LogType::_Frame,
                               "资源 : " + asset->name + ",URL : " + fileUrl(*asset) + " 只能有一个进程进行播放!");
        // The caller gets the channel already running; the team, volume and completion of this
        // call are not applied to it.
        return live.channel;
      }
    }
  }
  applyCap(*asset);
  if (asset->data.isNullish() && asset->file && asset->file->data.asNative<rt::Sound>()) asset->data = asset->file->data;
  auto sound = asset->data.nativeRef<rt::Sound>();
  if (!sound) {
    if (loader.isLogError)
      frame_.log().pushLog(source(), LogType::_ErrorLog,
                           "资源 : " + asset->name + ",URL : " + fileUrl(*asset) + " 不属于Sound对象!");
    return nullptr;
  }
  // Only endless play without an end time can be left to the device. With an end time each pass
  // has to be cut and restarted here, so the device gets a single pass.
  const bool endless = loops == 0 && endTime < 0;
  auto channel = sound->play(g::audio(), startTime, endless ? kRepeatForever : 1, rt::SoundTransform(volume, 0));
  if (!channel) return nullptr;
  auto item = std::make_shared<AssetSoundItem>();
  item->assetItem = asset;
  item->soundChannel = channel;
  item->startTime = startTime;
  item->endTime = endTime;
  // Holds the passes still to come after this one: 3 becomes 2, 1 becomes 0, and 0 becomes -1, the
  // endless mark.
  item->loops = loops - 1;
  item->volume = volume;
  item->onComplete = onComplete;
  item->transform = rt::SoundTransform(volume, 0);
  live_[channel.get()] = Live{channel, item};
  if (!teamName.empty()) {
    if (!teamList_.contains(teamName)) {
      teamList_[teamName];
      teamVolume_[teamName] = 1;
    }
    // The volume may be missing because getTeamVolume lists a team without giving it one; the
    // sound then keeps its own volume. Otherwise the two multiply: 0.5 in a team at 0.4 plays at
    // 0.2.
    if (auto v = teamVolume_.find(teamName); v != teamVolume_.end()) item->transform.volume = volume * v->second;
    teamList_[teamName][channel.get()] = item;
  }
  channel->setSoundTransform(item->transform);
  listen(item, endless);
  if (endTime >= 0) ensureWatcher();
  return channel;
}

AssetSoundManage::Channel AssetSoundManage::playAssetName(const std::string& name, const std::string& teamName,
                                                          double startTime, double endTime, int32_t loops,
                                                          double volume, const rt::Function& onComplete) {
  if (!teamName.empty()) {
    auto v = teamVolume_.find(teamName);
    if (v != teamVolume_.end() && v->second == -1) return nullptr;
  }
  auto asset = frame_.loader().asset().asset().getAssetItem(name);
  if (!asset) return nullptr;
  return playAsset(asset, teamName, startTime, endTime, loops, volume, onComplete);
}

AssetSoundManage::Channel AssetSoundManage::playURL(const std::string& url, const std::string& teamName,
                                                    double startTime, double endTime, int32_t loops, double volume,
                                                    const rt::Function& onComplete) {
  // Checked before the lookup so that a muted team does not start a load.
  if (!teamName.empty()) {
    auto v = teamVolume_.find(teamName);
    if (v != teamVolume_.end() && v->second == -1) return nullptr;
  }
  auto& assets = frame_.loader().asset().asset();
  auto asset = assets.getAssetItem(url, false);
  if (!asset) {
    // A URL with no asset yet gets a file item typed as sound with both cache settings off, all
    // set before start, and an asset named by the URL itself.
    auto item = frame_.loader().addItem(url);
    if (!item) return nullptr;
    item->setFileType(std::string(AssetType::SOUND));
    item->setCacheSO(false);
    item->setCacheMemory(false);
    asset = item->addAsset(url);
    item->start();
  }
  return playAsset(asset, teamName, startTime, endTime, loops, volume, onComplete);
}

// Makes room before a new channel starts: with 32 live it stops one and counts again, returning at
// 31. Paused channels count too, since they stay in the live table.
void AssetSoundManage::applyCap(const AssetItem& asset) {
  for (;;) {
    size_t count = 0;
    const Live* drop = nullptr;
    double worst = -std::numeric_limits<double>::infinity();
    for (const auto& [key, live] : live_) {
      if (live.item->assetItem.get() != &asset) continue;
      ++count;
      // The channel with the largest remainder is dropped. An end time of 5000 at position 1000
      // gives 4000, while no end time at position 3000 gives -3001, so timed channels with time
      // left go before untimed ones, and among untimed ones the least advanced goes first.
      const double end = live.item->endTime >= 0 ? live.item->endTime : -1;
      const double left = end - live.channel->position();
      if (left >= worst) {
        worst = left;
        drop = &live;
      }
    }
    if (count < kMaxChannels || !drop) return;
    if (frame_.loader().isLog) frame_.log().pushLog(source(), LogType::_Frame, "声音超过32个SoundChannel,剔除一个!");
    // The copy keeps the channel alive, because stopSoundChannel erases the table entry that drop
    // points into.
    stopSoundChannel(Channel(drop->channel));
  }
}

void AssetSoundManage::listen(const ItemPtr& item, bool repeatsOnDevice) {
  // Endless repeats on the device never end; every other pass is listened to, also with an end time,
  // so an end time past the sound's length still ends the pass.
  if (repeatsOnDevice) return;
  // The item owns its listener, so the listener holds the item weakly to avoid a cycle. The
  // channel comparison ignores a completion from a channel the item has already replaced.
  std::weak_ptr<AssetSoundItem> weak = item;
  const rt::SoundChannel* channel = item->soundChannel.get();
  item->endListener = item->soundChannel->onSoundComplete([this, weak, channel] {
    auto it = weak.lock();
    if (it && it->soundChannel.get() == channel && !it->paused) passEnded(it, true);
  });
}

// Stops without running the completion. The listener goes first so that stopping cannot count as
// the end of a pass. The channel stays listed in its team, which is why team methods must not take
// a listed channel for a live one.
void AssetSoundManage::stopSoundChannel(const Channel& channel) {
  if (!channel) return;
  if (auto it = live_.find(channel.get()); it != live_.end()) {
    it->second.item->endListener.reset();
    live_.erase(it);
  }
  channel->stop();
}

// Asked for 3 passes, the item starts with 2 left: the first end leaves 1 and plays, the second
// leaves 0 and plays, the third finds 0 and finishes. The local copy of the old channel keeps its
// address valid as a key until the teams are updated.
void AssetSoundManage::passEnded(const ItemPtr& item, bool natural) {
  Channel old = item->soundChannel;
  stopSoundChannel(old);
  if (item->loops == 0) return finish(item);
  if (item->loops != -1) --item->loops;
  // Hands endless play back to the device after a natural end, as happens once the single pass
  // started by playTeam is over.
  nextPass(item, natural && item->loops == -1 && item->endTime < 0, old.get());
}

void AssetSoundManage::finish(const ItemPtr& item) {
  const rt::SoundChannel* old = item->soundChannel.get();
  item->assetItem.reset();
  item->soundChannel.reset();
  for (auto& [name, team] : teamList_) team.erase(old);
  // The completion is moved out before the call, so it runs at most once, and it runs last, when
  // the item has already let go of its asset and channel.
  if (auto done = std::exchange(item->onComplete, rt::Function())) done();
}

// The old channel must already be out of the live table. The item's transform is reused, so the
// team volume carries over to the new pass; if no channel can be started, the playback finishes
// and its completion runs.
void AssetSoundManage::nextPass(const ItemPtr& item, bool repeatOnDevice, const rt::SoundChannel* old) {
  auto sound = item->assetItem ? item->assetItem->data.nativeRef<rt::Sound>() : nullptr;
  Channel channel = sound ? sound->play(g::audio(), item->startTime, repeatOnDevice ? kRepeatForever : 1, item->transform) : nullptr;
  item->soundChannel = channel;
  for (auto& [name, team] : teamList_) {
    auto it = team.find(old);
    if (it == team.end()) continue;
    team.erase(it);
    if (channel) team[channel.get()] = item;
  }
  if (!channel) return finish(item);
  live_[channel.get()] = Live{channel, item};
  listen(item, repeatOnDevice);
  if (item->endTime >= 0) ensureWatcher();
}

void AssetSoundManage::ensureWatcher() {
  if (watching_) return;
  watching_ = true;
  // The returned handle is released, not kept; the watcher is taken off later through
  // removeEnterFrame with the same function object.
  frame_.event().addEnterFrame(watcher_).release();
}

void AssetSoundManage::checkEndTimes() {
  // Due items are gathered first because ending a pass changes the live table being walked.
  std::vector<ItemPtr> due;
  bool anyTimed = false;
  for (const auto& [key, live] : live_) {
    if (live.item->endTime < 0) continue;
    // Set before the pause check, so a paused timed channel keeps the watcher running.
    anyTimed = true;
    if (!live.item->paused && live.channel->position() >= live.item->endTime) due.push_back(live.item);
  }
  // Checked again because the completion of an earlier item may have stopped this one.
  for (const auto& item : due)
    if (item->soundChannel && live_.contains(item->soundChannel.get())) passEnded(item, false);
  if (!anyTimed) {
    bool still = false;
    for (const auto& [key, live] : live_) still = still || live.item->endTime >= 0;
    if (!still) {
      frame_.event().removeEnterFrame(watcher_);
      watching_ = false;
    }
  }
}

// Channels are collected first since each stop erases from the live table. Null is accepted, which
// lets stopURL and stopAssetName pass on a failed lookup.
void AssetSoundManage::stopAsset(const std::shared_ptr<AssetItem>& asset) {
  if (!asset) return;
  std::vector<Channel> channels;
  for (const auto& [key, live] : live_)
    if (live.item->assetItem == asset) channels.push_back(live.channel);
  for (const auto& c : channels) stopSoundChannel(c);
}

void AssetSoundManage::stopURL(const std::string& url) {
  stopAsset(frame_.loader().asset().asset().getAssetItem(url, false));
}

void AssetSoundManage::stopAssetName(const std::string& name) {
  stopAsset(frame_.loader().asset().asset().getAssetItem(name));
}

// Reads the asset's data as it stands, without the class and file steps that playAsset takes; null
// when the asset is unknown or holds no sound.
std::shared_ptr<rt::Sound> AssetSoundManage::getSound(const std::string& info, bool useName) {
  auto asset = frame_.loader().asset().asset().getAssetItem(info, useName);
  return asset ? asset->data.nativeRef<rt::Sound>() : nullptr;
}

std::vector<AssetSoundManage::Channel> AssetSoundManage::findAssetNameIsPlay(const std::string& name) const {
  std::vector<Channel> out;
  for (const auto& [key, live] : live_)
    if (live.item->assetItem && live.item->assetItem->name == name && countsAsPlaying(*live.item))
      out.push_back(live.channel);
  return out;
}

// Also registers an unknown team, so a volume can be set before its first sound. At -1 the present
// channels are stopped and new plays refused; a later volume allows new plays but does not restart
// the stopped ones.
void AssetSoundManage::changeTeamVolume(const std::string& name, double volume) {
  if (name.empty()) return;
  auto& team = teamList_[name];
  teamVolume_[name] = volume;
  for (const auto& [key, item] : std::unordered_map(team)) {
    if (!item->soundChannel) continue;
    if (volume == -1) {
      stopSoundChannel(item->soundChannel);
    } else {
      // Scales from the item's own volume, not the last result, so changes do not add up: 0.8 at
      // team volume 0.5 gives 0.4, and back at 1 gives 0.8.
      item->transform.volume = item->volume * volume;
      item->soundChannel->setSoundTransform(item->transform);
    }
  }
}

// An unknown team gives NaN and is listed from then on; the empty name gives 1.
double AssetSoundManage::getTeamVolume(const std::string& teamName) {
  if (teamName.empty()) return 1;
  teamList_[teamName];
  auto v = teamVolume_.find(teamName);
  return v == teamVolume_.end() ? std::numeric_limits<double>::quiet_NaN() : v->second;
}

void AssetSoundManage::pausedTeam(const std::string& teamName) {
  auto team = teamList_.find(teamName);
  if (team == teamList_.end()) return;
  for (const auto& [key, item] : team->second) {
    if (!item->soundChannel || item->paused) continue;
    // The item stays in the live table with its flag set, which is how playTeam finds it again.
    // Its listener is dropped so the stop does not end the pass.
    item->paused = true;
    item->endListener.reset();
    item->soundChannel->stop();
  }
}

void AssetSoundManage::playTeam(const std::string& teamName) {
  auto team = teamList_.find(teamName);
  if (team == teamList_.end()) return;
  // Walks a copy because finish and nextPass both change the team's map.
  for (const auto& [key, item] : std::unordered_map(team->second)) {
    auto live = live_.find(key);
    if (live == live_.end() || !live->second.item->paused) continue;
    item->paused = false;
    // The old entry goes before nextPass adds the one for the new channel. The new pass begins at
    // the start time, not where the pause fell.
    live_.erase(live);
    if (item->loops == 0) {
      finish(item);
      continue;
    }
    if (item->loops != -1) --item->loops;
    nextPass(item, false, key);
  }
}

// Completions are not run, and the team keeps its volume for later sounds.
void AssetSoundManage::stopTeam(const std::string& teamName) {
  auto team = teamList_.find(teamName);
  if (team == teamList_.end()) return;
  for (const auto& [key, item] : std::unordered_map(team->second)) stopAsset(item->assetItem);
  team->second.clear();
}

}  // namespace frame
