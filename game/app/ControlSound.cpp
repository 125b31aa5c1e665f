/*
 * Turns the 0 to 100 volume settings into group volumes and plays sounds out of the data packs. A
 * music change takes its goal from musicTarget(), which applies the duck if one is set. Outside
 * the game the goal goes straight to the group; in the game musicChange() stores it and musicDo()
 * moves towards it frame by frame. The play functions at the end use the same groups but no state
 * of the controller.
 */
#include "game/app/ControlSound.h"

#include <algorithm>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/AssetSoundManage.h"
#include "frame/loader/FileRecord.h"
#include "frame/loader/Load.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/model/info_user.h"

namespace app {
namespace {

frame::LogSource logSource() { return frame::LogSource::ofClass("system.ControlSound"); }
frame::AssetSoundManage& groups() { return frame::g::loader().asset().sound(); }

std::string volumeText(double v) { return rt::Value(v).toString(); }

// Both the id and the level must be above 0; this decides between a fade and an immediate change.
bool inGame() {
  auto user = AllData::getInstance().info().user();
  return user.id() > 0 && user.level() > 0;
}

}  // namespace

ControlSound::ControlSound(rt::FrameLoop& loop, std::function<void()> changeRun)
    : loop_(loop), changeRun_(std::move(changeRun)) {}

std::shared_ptr<ControlSound> ControlSound::create(rt::FrameLoop& loop, std::function<void()> changeRun) {
  std::shared_ptr<ControlSound> self(new ControlSound(loop, std::move(changeRun)));
  // watch() needs the finished shared_ptr for weak_from_this(), so it cannot move into the
  // constructor. The two setters after it each run changeRun_, so a given callback is called twice
  // before create() returns and must be usable by then.
  self->watch();
  self->setSound();
  self->setMusic();
  return self;
}

ControlSound::~ControlSound() {
  if (!frame::g::exists() || !AllData::exists()) return;
  const rt::Value tree(AllData::getInstance().allSys());
  frame::g::event().removeEventData(tree, "", soundWatch_);
  frame::g::event().removeEventData(tree, "", musicWatch_);
}

void ControlSound::watch() {
  std::weak_ptr<ControlSound> weak = weak_from_this();
  const rt::Value tree(AllData::getInstance().allSys());
  soundWatch_ = rt::makeFunction([weak](rt::Args) {
    if (auto self = weak.lock()) self->setSound();
    return rt::Value();
  });
  musicWatch_ = rt::makeFunction([weak](rt::Args) {
    if (auto self = weak.lock()) self->setMusic();
    return rt::Value();
  });
  frame::g::event().addEventData(tree, "sound", soundWatch_).release();
  frame::g::event().addEventData(tree, "music", musicWatch_).release();
}

void ControlSound::setSound() {
  const double v = AllData::getInstance().sys().sound();
  frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, "音效声音大小变换 : " + volumeText(v / 100));
  // A setting of 50 gives 0.5, but 0 gives -1, the value throttleDo() also uses to pause this
  // group; the music group gets a plain 0 in both cases.
  groups().changeTeamVolume(kEffectGroup, v == 0 ? -1 : v / 100);
  if (changeRun_) changeRun_();
}

void ControlSound::setMusic() {
  const double v = AllData::getInstance().sys().music();
  frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, "场景声音大小变换 : " + volumeText(v / 100));
  if (inGame()) musicChange(musicTarget());
  else groups().changeTeamVolume(kMusicGroup, musicTarget() / 100);
  if (changeRun_) changeRun_();
}

double ControlSound::musicTarget() const {
  const double v = AllData::getInstance().sys().music();
  // With a duck of 30, a setting of 80 gives 30 and a setting of 20 stays 20, so a duck cannot
  // raise the music.
  return duck_ ? std::min(v, *duck_) : v;
}

void ControlSound::duckMusic(double volume) {
  // Replaces an earlier duck instead of stacking on it, so a single endDuck() lifts it. changeRun_
  // is not called, as no setting has changed.
  duck_ = volume;
  if (inGame()) musicChange(musicTarget());
  else groups().changeTeamVolume(kMusicGroup, musicTarget() / 100);
}

void ControlSound::endDuck() {
  if (!duck_) return;
  duck_.reset();
  if (inGame()) musicChange(musicTarget());
  else groups().changeTeamVolume(kMusicGroup, musicTarget() / 100);
}

void ControlSound::musicChange(double target100) {
  changeGo_ = std::clamp(target100 / 100, 0.0, 1.0);
  // Starts from the group's actual volume, so a new goal set in mid-fade goes on from the level
  // reached. A negative group volume counts as 0.
  musicNow_ = std::max(0.0, groups().getTeamVolume(kMusicGroup));
  if (changeGo_ == musicNow_) return;
  changeVer_ = changeGo_ < musicNow_ ? -0.02 : 0.02;
  // A running fade is kept, as musicDo() reads changeGo_ and changeVer_ anew on each frame. Going
  // from 0.5 to 0.8 takes 15 frames.
  if (!fade_.active()) fade_ = loop_.onPhase(rt::FramePhase::EnterFrame, [this] { musicDo(); });
}

void ControlSound::musicDo() {
  const bool rising = changeVer_ > 0;
  const double next = musicNow_ + changeVer_;
  // Compared in hundredths, so 0.02 steps reach their target exactly.
  const bool reached = rising ? next * 100 >= changeGo_ * 100 - 1e-9 : next * 100 <= changeGo_ * 100 + 1e-9;
  // The last step lands on the goal even when less than 0.02 is left: 0.5 to 0.55 goes 0.52, 0.54,
  // 0.55.
  if (reached) {
    musicNow_ = changeGo_;
    fade_.reset();
  } else {
    musicNow_ = next;
  }
  groups().changeTeamVolume(kMusicGroup, musicNow_);
}

void ControlSound::throttleDo(const std::string& kind) {
  auto sys = AllData::getInstance().sys();
  frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, "程序状态 : " + kind);
  // The volumes come back from the settings, which a pause leaves untouched. A kind other than
  // these three is just logged.
  if (kind == "resume") {
    groups().changeTeamVolume(kEffectGroup, sys.sound() / 100);
    groups().changeTeamVolume(kMusicGroup, sys.music() / 100);
  } else if (kind == "pause" || kind == "throttle") {
    groups().changeTeamVolume(kEffectGroup, -1);
    groups().changeTeamVolume(kMusicGroup, 0);
  }
}

}  // namespace app

namespace app {

bool playPackSound(const std::string& name, const std::string& group, int loops, std::function<void()> onComplete) {
  return playPackEntry("assets/sound/" + name + ".mp3", group, 0, -1, loops, 1, std::move(onComplete)) != nullptr;
}

void playOpeningMusic(bool musicOn, double random) {
  auto background = [] { playPackSound("m_bg", kMusicGroup, -1, nullptr); };
  if (!musicOn) return background();
  // A tune missing from the packs does not run its completion callback, so the background music
  // has to be started here. A random of exactly 0.5 picks s_sby02.
  if (!playPackSound(random < 0.5 ? "s_sby01" : "s_sby02", kMusicGroup, 1, background)) background();
}

std::shared_ptr<rt::SoundChannel> playPackEntry(const std::string& path, const std::string& group, double start,
                                                double end, int loops, double volume,
                                                std::function<void()> onComplete) {
  auto& all = AllData::getInstance();
  if (!all.file_path(path)) return nullptr;
  const rt::Value record = all.file_pathobj(path);
  const rt::Object* o = record.asObject();
  // A record that holds no native data is treated like a missing sound.
  if (!o || !o->get("data").isNative()) return nullptr;
  auto asset = std::make_shared<frame::AssetItem>();
  asset->name = path;
  asset->data = o->get("data");
  rt::Function done;
  if (onComplete)
    done = rt::makeFunction([onComplete](rt::Args) {
      onComplete();
      return rt::Value();
    });
  return groups().playAsset(asset, group, start, end, loops, volume, done);
}

}  // namespace app
