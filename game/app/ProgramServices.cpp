/*
 * Serves pictures, sounds, toasts, tables and error alerts by looking up the global root or the
 * frame's bridge anew at each call, so no pointer to the root is stored here. A call that needs
 * the root and finds none gives null, false or an empty optional, or does nothing. Sounds pass
 * through one SoundPort, by default PackSounds, which remembers the channels of a path so that a
 * stop can reach them. The voice line is state of this object: playUrlSound sets it, and
 * stopUrlSound or the next playUrlSound takes it out again.
 */
#include "game/app/ProgramServices.h"

#include <algorithm>
#include <utility>

#include "engine/display/BitmapData.h"
#include "engine/media/SoundChannel.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/AssetSoundManage.h"
#include "frame/loader/Load.h"
#include "game/app/AllData.h"
#include "game/app/BuyAlertController.h"
#include "game/app/ControlSound.h"
#include "game/app/HeldController.h"
#include "game/app/MainFrame.h"
#include "game/control/ControlTips.h"
#include "game/model/rules/progression/ClientVars.h"
#include "lib/file/BitmapMovieData.h"
#include "ui/display/BitmapSprite.h"

namespace app {

namespace {

constexpr std::string_view kSoundFolder = "assets/sound/";
constexpr double kVoiceMusic = 30;

AllData* root() { return AllData::exists() ? &AllData::getInstance() : nullptr; }

// Null in two cases, no root yet or a root without a main frame, so callers test the frame once
// for both.
std::shared_ptr<MainFrame> frameOfRoot() {
  auto* all = root();
  return all ? all->mainFrame() : nullptr;
}

// The data-pack entries on the loader's sound player; the channels of each entry are kept so a stop finds
// them.
class PackSounds : public SoundPort {
 public:
  bool has(const std::string& path) override {
    auto* all = root();
    return all && all->file_path(path) != nullptr;
  }
  bool play(const std::string& path, std::string_view group, double start, double end, int loops, double volume,
            std::function<void()> completion) override {
    // False means that nothing was started: there is no root, or the entry gave no channel.
    if (!root()) return false;
    auto channel = playPackEntry(path, std::string(group), start, end, loops, volume, std::move(completion));
    if (!channel) return false;
    // One path can have several channels when a sound is started again before it has ended; a
    // later stop of the path reaches those still alive.
    auto& list = channels_[path];
    // Channels that are gone are dropped at each new play, which keeps the list of an often
    // repeated sound from growing without end.
    std::erase_if(list, [](const std::weak_ptr<rt::SoundChannel>& c) { return c.expired(); });
    list.push_back(channel);
    return true;
  }
  void stop(const std::string& path) override {
    auto it = channels_.find(path);
    if (it == channels_.end()) return;
    // The list is taken out of the map before the first channel is stopped. Should a stop lead
    // back into play or stop for the same path, that call meets a fresh entry and cannot disturb
    // this loop.
    auto list = std::move(it->second);
    channels_.erase(it);
    for (const auto& weak : list)
      if (auto c = weak.lock()) frame::g::loader().asset().sound().stopSoundChannel(c);
  }
  // The pack keeps the decoded sound as it keeps what it decodes on a play.
  void prefetch(const std::string& path) override {
    if (auto* all = root()) all->file_prefetch(path);
  }
  void duckMusic(double volume) override {
    if (auto s = soundSwitch()) s->duckMusic(volume);
  }
  void endDuck() override {
    if (auto s = soundSwitch()) s->endDuck();
  }

 private:
  // Looked up by name at each use, because the controller may not be made yet; until then lowering
  // the music and ending that do nothing.
  static std::shared_ptr<ControlSound> soundSwitch() {
    auto frame = frameOfRoot();
    return frame ? frame->controllerAs<ControlSound>("controlSound") : nullptr;
  }
  // Weak pointers, so this map does not keep a finished channel alive.
  std::map<std::string, std::vector<std::weak_ptr<rt::SoundChannel>>> channels_;
};

// Adds the folder and nothing else, so the name must bring its own extension: "a.mp3" gives
// "assets/sound/a.mp3", while namedSound turns "a" into that same path.
std::string soundEntry(std::string_view name) { return std::string(kSoundFolder) + std::string(name); }
// A sound named without its extension, as playSound names it.
std::string namedSound(std::string_view name) { return soundEntry(name) + ".mp3"; }

}  // namespace

// A null argument is replaced at once, so sounds_ is set from here on and sounds() can dereference
// it without a test.
ProgramServices::ProgramServices(std::shared_ptr<SoundPort> sounds)
    : sounds_(sounds ? std::move(sounds) : std::make_shared<PackSounds>()) {}

// Runs before the members are destroyed. A voice line that ends later finds the flag false or its
// weak pointer expired, and does not touch this object.
ProgramServices::~ProgramServices() { *alive_ = false; }

SoundPort& ProgramServices::sounds() { return *sounds_; }

std::shared_ptr<rt::BitmapData> ProgramServices::picture(std::string_view path) {
  if (auto* all = root()) return all->file_bitmapData(std::string(path));  // logs what it lacks
  // With a root the look-up itself logs a missing entry; without one the miss has to be logged
  // here.
  frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog,
                          std::string("GFile 资源获取失败 : ") + std::string(path));
  return nullptr;
}

void ProgramServices::prefetchPicture(std::string_view path) {
  if (auto* all = root()) all->file_prefetch(std::string(path));
}

std::shared_ptr<rt::BitmapData> ProgramServices::findPicture(std::string_view path) {
  auto* all = root();
  // Asks for the path first, so an entry the packs lack gives a quiet null; picture() is the call
  // that logs the miss.
  if (!all || !all->file_path(std::string(path))) return nullptr;
  return all->file_bitmapData(std::string(path));
}

std::shared_ptr<rt::BitmapData> ProgramServices::assetBitmap(std::string_view item) {
  return frame::g::loader().asset().asset().getAssetBitmapData(std::string(item));
}

void ProgramServices::releasePicture(std::string_view path) {
  if (auto* all = root()) all->file_disposeObj(std::string(path));
}

std::shared_ptr<ui::BitmapSprite> ProgramServices::smallHeadImg(uint32_t cardId) {
  auto* all = root();
  return all ? all->getSmallHeadImg(cardId) : nullptr;
}

std::shared_ptr<ui::BitmapSprite> ProgramServices::smallEquipImg(uint32_t typeId, int32_t kind) {
  auto* all = root();
  return all ? all->getSmallEquipImg(typeId, kind) : nullptr;
}

std::shared_ptr<lib::BitmapMovieData> ProgramServices::bitmapMovie(std::string_view path) {
  auto* all = root();
  return all ? all->file_bitmapMovie(std::string(path)) : nullptr;
}

bool ProgramServices::playSound(std::string_view name, std::string_view group, double start, double end, int loops,
                                double volume, std::function<void()> completion) {
  return sounds().play(namedSound(name), group, start, end, loops, volume, std::move(completion));
}

void ProgramServices::stopSound(std::string_view name) { sounds().stop(namedSound(name)); }

void ProgramServices::prefetchSound(std::string_view name) { sounds().prefetch(namedSound(name)); }

void ProgramServices::prefetchUrlSound(std::string_view name) {
  // The same conditions under which playUrlSound gives up early, so no entry is decoded for a line
  // that would not be played.
  if (settings().sound() > 0 && !name.empty() && name != "0") sounds().prefetch(soundEntry(name));
}

// Plays one voice line at a time: the line before it is stopped first, even when the new name is
// empty or "0" or the sound is off. Returns true only when the new line has started.
bool ProgramServices::playUrlSound(std::string_view name) {
  if (!voice_.empty()) {
    // The name is cleared before the stop, so a stopUrlSound called from within it finds no line
    // and does not stop the same one again.
    const std::string playing = std::exchange(voice_, std::string());
    sounds().stop(soundEntry(playing));
  }
  auto sys = settings();
  if (sys.sound() <= 0 || name.empty() || name == "0") return false;
  // Set before the entry is looked for, so voiceLine() names the line asked for even when the
  // packs do not have it and the result is false.
  voice_ = std::string(name);
  const std::string path = soundEntry(name);
  if (!sounds().has(path)) return false;
  if (sys.music() > 1) sounds().duckMusic(kVoiceMusic);
  // The sound service may keep the completion longer than this object lives, so it carries a weak
  // pointer to the flag and tests it before using `this`.
  std::weak_ptr<bool> alive = alive_;
  return sounds().play(path, kEffectGroup, 0, -1, 1, 1, [this, alive] {
    if (auto a = alive.lock(); a && *a) stopUrlSound();
  });
}

void ProgramServices::stopUrlSound() {
  // Comes before the test for a line, so the music is given back even when no voice line is set.
  sounds().endDuck();
  if (voice_.empty()) return;
  const std::string playing = std::exchange(voice_, std::string());
  sounds().stop(soundEntry(playing));
}

namespace {
// The program's tips controller, or null (logged) before the controllers are made.
game::control::ControlTips* tipsController(MainFrame* frame, std::string_view textId) {
  auto held = frame ? frame->controllerAs<Held<game::control::ControlTips>>("controlTips") : nullptr;
  if (!held || !held->held()) {
    frame::g::mlog("tips_run 没有提示控制器 : " + std::string(textId));
    return nullptr;
  }
  // A bare pointer that owns nothing: it holds good only as long as the frame keeps the
  // controller, so callers use it at once and do not store it.
  return held->held().get();
}
}  // namespace

void ProgramServices::tips(std::string_view textId, const std::vector<rt::Value>& fill) {
  auto* controller = tipsController(frameOfRoot().get(), textId);
  if (!controller) return;
  std::vector<rt::Value> args;
  args.reserve(fill.size() + 1);
  // The text id goes first and the fill values follow in their order: tips("0042", {3}) runs kind
  // 0 with "0042", 3.
  args.emplace_back(std::string(textId));
  args.insert(args.end(), fill.begin(), fill.end());
  controller->run(0, args);
}

void ProgramServices::tipsInstead(std::string_view textId) {
  if (auto* controller = tipsController(frameOfRoot().get(), textId)) controller->runInstead({rt::Value(std::string(textId))});
}

std::shared_ptr<model::ReadModel> ProgramServices::read() {
  auto* all = root();
  return all ? all->readPointer() : nullptr;
}

std::optional<std::string> ProgramServices::clientVarText(std::string_view key) {
  // readPointer() is tested before read() is used, since the root can exist while its tables do
  // not.
  if (auto* all = root(); all && all->readPointer())
    return model::progression::ClientVars(all->read().clientVarsConfig()).text(key);
  return std::nullopt;
}

model::SystemModel ProgramServices::settings() {
  // Found by name through the bridge, not through the root, so root() plays no part in reading the
  // settings.
  return model::SystemModel::getThis(frame::g::bridge().getObjByName("allSys").objectRef());
}

rt::Value ProgramServices::allInfo() { return frame::g::bridge().getObjByName("allInfo"); }

void ProgramServices::socketIdError() {
  if (auto* all = root()) all->socketIdError();
}

void ProgramServices::socketError(uint32_t result) {
  if (auto* all = root()) all->socketError(result);
}

void ProgramServices::socketUnusable() {
  if (auto* all = root()) all->socketUnusable();
}

void ProgramServices::outcomeUnknown() {
  if (auto* all = root()) all->outcomeUnknown();
}

void ProgramServices::connectFailed() {
  if (auto* all = root()) all->connectFailed();
}

void ProgramServices::buyCardBag(int32_t price) {
  auto frame = frameOfRoot();
  auto held = frame ? frame->controllerAs<HeldBuyAlert>("controlBuyAlert") : nullptr;
  // Both the holder and what it holds may be missing; either way the purchase is logged and
  // dropped.
  if (!held || !held->held()) {
    frame::g::mlog("购买卡牌上限个数 没有购买提示控制器");
    return;
  }
  // The price is raised to at least 0 before it becomes unsigned; -1 would otherwise turn into
  // 4294967295.
  held->held()->buyCardBagAt(static_cast<uint32_t>(std::max(price, 0)));
}

double ProgramServices::nowMs() { return frame::g::wallClockMs(); }

}  // namespace app
