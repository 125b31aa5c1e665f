/*
 * Carries out the shell's side of what the view asks for: pictures, sounds and the voice line,
 * tables and models, server errors, nine-slice pictures and card icons. A look-up that has a test
 * hook asks it first, then the global root, and gives null or nothing when neither can answer. The
 * voice line and the nine-slice registry are objects published on the bridge, so a reset drops
 * them, while the hooks are a function static that outlives it. Pooled icons go round in a circle:
 * create takes one, fills its values and redraws, change refills it, dispose resets it and gives
 * it back.
 */
#include "game/view/ShellCalls.h"

#include "game/handle/PVPDataManager.h"

#include <charconv>
#include <map>
#include <utility>

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"
#include "engine/tween/TweenManager.h"
#include "lib/file/BitmapMovieData.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "frame/loader/AssetClass.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/AssetSoundManage.h"
#include "frame/loader/Load.h"
#include "engine/media/SoundChannel.h"
#include "game/app/AllData.h"
#include "game/app/ControlSound.h"
#include "game/app/MainFrame.h"
#include "game/view/cards/BiglHeroIcon.h"
#include "game/view/cards/CardIcons.h"
#include "game/view/cards/CardImages.h"
#include "game/view/cards/CardKeys.h"
#include "lib/file/BitmapDataItem.h"
#include "ui/display/BitmapSprite.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/components/ControlRectUtils.h"

namespace view::shell {

namespace {
// Made at first use and kept for the whole process. A reset of the bridge does not clear the
// hooks; setTestHooks with an empty TestHooks does.
TestHooks& hooks() {
  static TestHooks h;
  return h;
}

// The start-up publishes its registry under this name; without one a registry is made and published, so
// the facade's reset between runs takes it along.
components::ControlRectUtils& nineRects() {
  auto& bridge = frame::g::bridge();
  if (auto r = bridge.getObjByName(components::keys::kNineRects, false).nativeRef<components::ControlRectUtils>())
    return *r;
  auto r = components::ControlRectUtils::create();
  bridge.setObjByName(components::keys::kNineRects, rt::Value(r), true);
  return *r;
}
}  // namespace

// Replaces the whole set, so a hook left empty in the argument is switched off even if it was set
// before.
void setTestHooks(TestHooks h) { hooks() = std::move(h); }
// Gives the live set, so a test can change one hook and leave the others as they are.
TestHooks& testHooks() { return hooks(); }

// The global root, once the start-up has made it.
app::AllData* root() { return app::AllData::exists() ? &app::AllData::getInstance() : nullptr; }

// The hook may decline here: when it gives null, the look-up goes on to the data packs. In
// findPicture and assetBitmap the hook's null is the final answer.
std::shared_ptr<rt::BitmapData> picture(std::string_view path) {
  if (hooks().picture) {
    if (auto p = hooks().picture(path)) return p;
  }
  if (auto* all = root()) return all->file_bitmapData(std::string(path));  // logs what it lacks
  // Without a root there is no data pack to report the miss, so the line is written here.
  frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog,
                          std::string("GFile 资源获取失败 : ") + std::string(path));
  return nullptr;
}

std::shared_ptr<rt::BitmapData> findPicture(std::string_view path) {
  if (hooks().picture) return hooks().picture(path);
  auto* all = root();
  // The path is asked for first because file_bitmapData logs what it lacks; this look-up has to
  // stay quiet about a missing entry.
  if (!all || !all->file_path(std::string(path))) return nullptr;
  return all->file_bitmapData(std::string(path));
}

// Goes through the loader's asset list and not the global root, so it does not depend on the
// start-up having made one. The picture hook serves this call too and then receives an item name
// where it otherwise gets a path.
std::shared_ptr<rt::BitmapData> assetBitmap(std::string_view item) {
  if (hooks().picture) return hooks().picture(item);
  return frame::g::loader().asset().asset().getAssetBitmapData(std::string(item));
}

namespace {
// Gives a hook's bare picture the sprite form that the root's icon calls return. Null stays null,
// so a caller sees a missing icon and not an empty sprite.
std::shared_ptr<ui::BitmapSprite> iconSprite(std::shared_ptr<rt::BitmapData> data) {
  if (!data) return nullptr;
  auto item = lib::BitmapDataItem::instance();
  item->setBitmapData(std::move(data));
  return ui::BitmapSprite::instance(item);
}
}  // namespace

std::shared_ptr<ui::BitmapSprite> smallHeadImg(uint32_t cardId) {
  // One hook serves all small icons and tells them apart by its first argument: 1 for a head here,
  // the caller's kind (2 equipment, 3 material) in smallEquipImg.
  if (hooks().icon) return iconSprite(hooks().icon(1, cardId));
  auto* all = root();
  return all ? all->getSmallHeadImg(cardId) : nullptr;
}

std::shared_ptr<ui::BitmapSprite> smallEquipImg(uint32_t typeId, int32_t kind) {
  if (hooks().icon) return iconSprite(hooks().icon(kind, typeId));
  auto* all = root();
  return all ? all->getSmallEquipImg(typeId, kind) : nullptr;
}

namespace {

constexpr std::string_view kSoundFolder = "assets/sound/";
// The level the music is lowered to while a voice line plays.
constexpr double kVoiceMusic = 30;
constexpr const char* kVoiceLineName = "voiceLine";

// The program's sound service: data-pack entries on the loader's sound player, the music's passing
// lowering on the sound switch. The channels of each entry are kept so a stop finds them.
class PackSounds : public SoundPort {
 public:
  bool has(const std::string& path) override {
    auto* all = root();
    return all && all->file_path(path) != nullptr;
  }
  // True only when a channel was started. Without a root or a channel the map of channels stays as
  // it was, and no completion is run from here.
  bool play(const std::string& path, std::string_view group, double start, double end, int loops, double volume,
            std::function<void()> completion) override {
    if (!root()) return false;
    auto channel = app::playPackEntry(path, std::string(group), start, end, loops, volume, std::move(completion));
    if (!channel) return false;
    auto& list = channels_[path];
    // Channels that are gone are dropped at each new play, so a sound repeated often does not grow
    // its list: with three kept and two of them expired, one remains and the new one makes two.
    std::erase_if(list, [](const std::weak_ptr<rt::SoundChannel>& c) { return c.expired(); });
    list.push_back(channel);
    return true;
  }
  void stop(const std::string& path) override {
    auto it = channels_.find(path);
    if (it == channels_.end()) return;
    // The list is taken out of the map before the first channel is stopped. Should stopping one
    // lead back into play or stop for the same path, the list being walked is not changed under
    // the loop.
    auto list = std::move(it->second);
    channels_.erase(it);
    for (const auto& weak : list)
      if (auto c = weak.lock()) frame::g::loader().asset().sound().stopSoundChannel(c);
  }
  void duckMusic(double volume) override {
    if (auto s = soundSwitch()) s->duckMusic(volume);
  }
  void endDuck() override {
    if (auto s = soundSwitch()) s->endDuck();
  }

 private:
  // Looked up at each call and not remembered, so a switch registered later is found. While the
  // root, the main frame or the controller is missing, lowering and restoring the music do
  // nothing.
  static std::shared_ptr<app::ControlSound> soundSwitch() {
    auto* all = root();
    auto frame = all ? all->mainFrame() : nullptr;
    return frame ? frame->controllerAs<app::ControlSound>("controlSound") : nullptr;
  }
  // Keyed by the full entry path with its extension, so play and stop must build the path alike.
  // The weak pointers leave the lifetime of a channel to the sound player.
  std::map<std::string, std::vector<std::weak_ptr<rt::SoundChannel>>> channels_;
};

// The voice line playing and the program's sound service, published under one name so a reset of the
// facade takes them along.
class VoiceState : public rt::NativeObject {
  RT_CLASS(VoiceState, rt::NativeObject, "system.VoiceLine")

 public:
  // The name as playUrlSound received it: extension included, folder left out. Empty means no
  // line.
  std::string current;
  // Lives in the same object as the voice line, so after a reset sounds started earlier can no
  // longer be stopped by name.
  std::shared_ptr<PackSounds> sounds = std::make_shared<PackSounds>();
};

// Found under its name or made on first use. The bridge keeps the object alive, so take the
// reference anew after anything that may reset the bridge.
VoiceState& voice() {
  auto& bridge = frame::g::bridge();
  if (auto v = bridge.getObjByName(kVoiceLineName, false).nativeRef<VoiceState>()) return *v;
  auto v = std::make_shared<VoiceState>();
  bridge.setObjByName(kVoiceLineName, rt::Value(v), true);
  return *v;
}

// An installed port replaces the pack sounds for effects and voice lines alike.
SoundPort& sounds() {
  if (hooks().soundPort) return *hooks().soundPort;
  return *voice().sounds;
}

// Adds the folder but no extension. playSound and stopSound append ".mp3" themselves, so "click"
// becomes "assets/sound/click.mp3"; a voice line brings its own, so "a.mp3" becomes
// "assets/sound/a.mp3".
std::string soundEntry(std::string_view name) { return std::string(kSoundFolder) + std::string(name); }

}  // namespace

bool playSound(std::string_view name, std::string_view group, double start, double end, int loops, double volume,
               std::function<void()> completion) {
  // The simple hook hears only the name and the group, and only when no whole port is installed.
  // It counts as played, but the completion is not run.
  if (hooks().sound && !hooks().soundPort) {
    hooks().sound(name, group);
    return true;
  }
  return sounds().play(soundEntry(name) + ".mp3", group, start, end, loops, volume, std::move(completion));
}

void stopSound(std::string_view name) { sounds().stop(soundEntry(name) + ".mp3"); }

// The old line is stopped before the new name is judged, so a call with "" or "0", or with the
// effects switched off, still silences what was playing.
bool playUrlSound(std::string_view name) {
  auto& state = voice();
  if (!state.current.empty()) {
    // The name is cleared before the stop, so a completion that runs stopUrlSound during the stop
    // finds no line and does not stop it twice.
    const std::string playing = std::exchange(state.current, std::string());
    sounds().stop(soundEntry(playing));
  }
  auto sys = settings();
  if (sys.sound() <= 0 || name.empty() || name == "0") return false;
  state.current = std::string(name);
  const std::string path = soundEntry(name);
  // Checked before the music is touched: a line the packs lack must not leave the music lowered
  // with no completion to raise it again.
  if (!sounds().has(path)) return false;
  // Music set to 1 or less is left alone, since lowering it to 30 would make it louder than the
  // player chose.
  if (sys.music() > 1) sounds().duckMusic(kVoiceMusic);
  // Plays once from the beginning at full volume. Its completion is the usual way back:
  // stopUrlSound restores the music and clears the name.
  return sounds().play(path, app::kEffectGroup, 0, -1, 1, 1, [] { stopUrlSound(); });
}

void stopUrlSound() {
  // Runs before the check for a current line, so the music comes back even when the name is
  // already cleared.
  sounds().endDuck();
  auto& state = voice();
  if (state.current.empty()) return;
  const std::string playing = std::exchange(state.current, std::string());
  sounds().stop(soundEntry(playing));
}

std::string voiceLine() { return voice().current; }

void tips(std::string_view textId, const std::vector<rt::Value>& fill) {
  if (hooks().tips) hooks().tips(textId, fill);
}

// Wraps the object named "allSys" anew at each call, so a replaced object is picked up and no
// model is kept here.
model::SystemModel settings() {
  return model::SystemModel::getThis(frame::g::bridge().getObjByName("allSys").objectRef());
}

model::InfoModel info() { return model::InfoModel::getThis(allInfo().objectRef()); }

// Stricter than the reading of the same name in ScreenServices: the whole text must be one
// integer, and no default is filled in. "12" gives 12; "12.5", "+12", " 12", an empty text and a
// number too large for int64_t all give nothing.
std::optional<int64_t> clientVarInteger(std::string_view key) {
  auto text = clientVarText(key);
  if (!text || text->empty()) return std::nullopt;
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
  // from_chars stops without an error at the first character that does not fit: for "12a" it reads
  // 12 and leaves `end` at the "a". Comparing `end` with the end of the text is what rejects such
  // a value.
  if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return v;
}

std::optional<std::string> clientVarText(std::string_view key) {
  if (hooks().clientVar) return hooks().clientVar(key);
  // A root can exist before its tables are built, so readPointer() is checked before read() is
  // used.
  if (auto* all = root(); all && all->readPointer())
    return model::progression::ClientVars(all->read().clientVarsConfig()).text(key);
  return std::nullopt;
}

// Without a root there is no cache to release from, and the call does nothing.
void releasePicture(std::string_view path) {
  if (auto* all = root()) all->file_disposeObj(std::string(path));
}

void socketIdError() {
  // The hook stands in for the root's handling and does not add to it; socketError works the same
  // way.
  if (hooks().socketIdError) return hooks().socketIdError();
  if (auto* all = root()) all->socketIdError();
}

void socketError(uint32_t result) {
  if (hooks().socketError) return hooks().socketError(result);
  if (auto* all = root()) all->socketError(result);
}

std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> armyOf(uint32_t userId) {
  if (hooks().army) return hooks().army(userId);
  // The armies of other players the arena and the guild war have fetched.
  auto entry = handle::PVPDataManager::getArmyDataByID(userId);
  // Null both for a player who was never fetched and for an entry kept without an army.
  return entry ? entry->army : nullptr;
}

double nowMs() {
  return frame::g::wallClockMs();
}

std::shared_ptr<model::ReadModel> read() {
  if (hooks().read) return hooks().read();
  auto* all = root();
  // Null has two causes a caller cannot tell apart: no root yet, or a root whose tables are not
  // built.
  return all ? all->readPointer() : nullptr;
}

// Reads no table, unlike ScreenServices::cardBagOffer: the offer comes from the hook or not at
// all.
std::optional<CardBagOffer> cardBagOffer() {
  return hooks().cardBagOffer ? hooks().cardBagOffer() : std::nullopt;
}

// Fetches nothing. `done` runs before this returns, so the caller must be ready for it by then;
// the second callback is ignored.
void refreshFriends(std::function<void()> done, std::function<void()>) {
  if (done) done();
}

std::shared_ptr<lib::BitmapMovieData> bitmapMovie(std::string_view path) {
  if (hooks().movie) return hooks().movie(path);
  auto* all = root();
  return all ? all->file_bitmapMovie(std::string(path)) : nullptr;
}

rt::Value allInfo() { return frame::g::bridge().getObjByName("allInfo"); }

void registerNineRect(std::string_view path, double a, double b, double c, double d) {
  nineRects().registerNineRect(path, a, b, c, d);
}

std::shared_ptr<rt::DisplayObject> nineRect(std::string_view path, double width, double height) {
  return nineRects().getNineRect(path, width, height);
}

void clearNineRect(const std::shared_ptr<rt::DisplayObject>& picture) { nineRects().clearNineRect(picture); }

std::shared_ptr<rt::DisplayObject> getNineRect(std::string_view path, double width, double height, bool transparent) {
  return nineRects().getNineRect(path, width, height, transparent);
}

void disposeRect(std::string_view path) { nineRects().disposeRect(path); }

// Can be called again at no cost: paths already on record are passed over.
void registerDefaultRect() {
  struct Cuts {
    const char* path;
    double a, b, c, d;
  };
  // The four numbers go to registerNineRect in the order written; the row of "art/tanchu_bg.png"
  // passes 80, 85, 80, 85.
  static constexpr Cuts kDefaults[] = {
      {"art/sect_bg.png", 70, 75, 35, 40},         {"art/keju_c.png", 285, 285, 45, 46},
      {"art/xiaoxi_xitong_02.png", 13, 14, 23, 24}, {"art/xiaoxi_hy_02.png", 13, 14, 23, 24},
      {"art/tanchu_bg.png", 80, 85, 80, 85},        {"art/neikuang.png", 16, 17, 16, 17},
      {"art/jiugongtiao_01.png", 20, 40, 20, 40},   {"art/goldbanner.png", 33, 64, 27, 50},
      {"art/choujiangbarbg.png", 254, 270, 50, 60},
  };
  auto& rects = nineRects();
  for (const auto& r : kDefaults) {
    // Cuts registered earlier for the same path win over the default ones.
    if (rects.record(r.path)) continue;
    rects.registerNineRect(r.path, r.a, r.b, r.c, r.d);
    // Done only for a path registered just now, so there is one release for one registration; a
    // path passed over is not released.
    releasePicture(r.path);
  }
}

// The card icons.
namespace {

using cards::keys::kItemBigEquip;
using cards::keys::kItemBigHero;
using cards::keys::kItemBigMenpai;
using cards::keys::kItemSmallEquip;
using cards::keys::kItemSmallHero;
using cards::keys::kItemSmallMenpai;

void logError(std::string_view line) {
  frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog, std::string(line));
}

// An icon of the class the asset list names for the item, from that class's pool, else new; an item the
// list lacks falls back to the family's own class, as the shared controls do.
std::shared_ptr<rt::DisplayObject> takeIcon(std::string_view item, std::string_view ownClass) {
  auto& assets = frame::g::loader().asset().asset();
  std::shared_ptr<frame::AssetClass> cls;
  // The class stays null for an item the list lacks, and the pool is then looked up by the
  // family's own class name.
  if (assets.getAssetItem(std::string(item))) cls = assets.getAssetClass(std::string(item));
  const std::string_view name = cls ? std::string_view(cls->className()) : ownClass;
  // The pool comes first. Its icon may have been used before, so the caller has to write its
  // values and redraw it.
  if (const auto* pool = cards::iconPoolOf(name)) return pool->take();
  // Null when there is neither a pool nor a listed class, or when the class makes something that
  // is no display object. The create functions pass that null on to their callers.
  return cls ? std::dynamic_pointer_cast<rt::DisplayObject>(cls->create()) : nullptr;
}

// Expects an icon that is not null. It leaves its parent first, since a pooled icon still on the
// display could be handed out while it is shown elsewhere. The pool is chosen by the icon's actual
// class; one without a pool is only taken off the display.
void giveBack(const std::shared_ptr<rt::DisplayObject>& icon) {
  if (auto p = icon->parent()) p->removeChild(icon);
  if (const auto* pool = cards::iconPoolOf(icon->classInfo().name())) pool->giveBack(icon);
}

// Finds the interface by the object's real type, so a null icon and an icon of another family both
// give null. The pointer owns nothing and is good only while the caller holds the icon.
template <typename I>
I* family(const std::shared_ptr<rt::DisplayObject>& icon) {
  return icon ? dynamic_cast<I*>(icon.get()) : nullptr;
}

// Only stores the values; nothing shows until redraw(). Every parameter is written, because a
// pooled icon still carries those of its last use. The long runs of bools convert silently, so a
// swapped pair at a call site compiles without complaint.
void setSmallRole(cards::ICardImage& i, uint32_t serverId, int32_t planId, uint32_t lv, bool showLv, bool showTupo,
                  bool isSp, bool showTopLock, bool showAdd, bool showCenterLock, bool showNO, bool showMenpai,
                  bool showNum, int32_t num, bool showName, bool showJinjie) {
  auto& v = i.values();
  v.isSp = isSp;
  v.lv = lv;
  v.num = num;
  v.planId = planId;
  v.serverId = serverId;
  v.showAdd = showAdd;
  v.showCenterLock = showCenterLock;
  v.showJinjie = showJinjie;
  v.showLv = showLv;
  v.showMenpai = showMenpai;
  v.showName = showName;
  v.showNO = showNO;
  v.showNum = showNum;
  v.showTopLock = showTopLock;
  v.showTupo = showTupo;
}

// planId and typeId have the same type as serverType and num, so the order of the arguments needs
// the same care as in setSmallRole.
void setSmallEquip(cards::IEquipCardImage& i, uint32_t serverId, int32_t serverType, int32_t planId, uint32_t lv,
                   bool showLv, int32_t typeId, bool isSp, bool showTopLock, bool showAdd, bool showNO, bool showNum,
                   int32_t num, bool showName) {
  auto& v = i.values();
  v.serverId = serverId;
  v.serverType = serverType;
  v.planId = planId;
  v.showLv = showLv;
  v.lv = lv;
  v.typeId = typeId;
  v.isSp = isSp;
  v.showTopLock = showTopLock;
  v.showAdd = showAdd;
  v.showNO = showNO;
  v.showNum = showNum;
  v.num = num;
  v.showName = showName;
}

void setBigEquip(cards::IBigEquipCardImage& i, uint32_t serverId, int32_t serverType, int32_t planId, int32_t typeId,
                 bool isSp) {
  auto& v = i.values();
  v.serverId = serverId;
  v.serverType = serverType;
  v.planId = planId;
  v.typeId = typeId;
  v.isSp = isSp;
}

// Takes no server id: a big hero icon is described by its plan alone, not by an owned card.
void setBigRole(cards::IBigCardImage& i, int32_t planId, bool isSp, bool isBed) {
  auto& v = i.values();
  v.isSp = isSp;
  v.isBed = isBed;
  v.planId = planId;
}

// Serves both menpai interfaces, which only need values() with these three fields. The big icon's
// callers always pass false for the lock.
template <typename I>
void setMenpai(I& i, uint32_t menpai, int32_t quality, bool showTopLock) {
  auto& v = i.values();
  v.menpai = menpai;
  v.quality = quality;
  v.showTopLock = showTopLock;
}

// Reset, off the display and back to the pool; an object of another family is handed back unchanged.
template <typename I>
std::shared_ptr<rt::DisplayObject> disposeFamily(const std::shared_ptr<rt::DisplayObject>& icon,
                                                 std::string_view refusal) {
  // A null icon also lands here: it is logged as refused and null is returned, so a null result
  // alone does not prove that an icon went back.
  auto* i = family<I>(icon);
  if (!i) {
    logError(refusal);
    return icon;
  }
  // The reset comes before the return to the pool, since from then on the icon can be handed to
  // another screen. The caller should replace its pointer with the null it gets back.
  i->reSet();
  giveBack(icon);
  return nullptr;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> createSmallRoleIcon(uint32_t serverId, int32_t planId, uint32_t lv, bool showLv,
                                                       bool showTupo, bool isSp, bool showTopLock, bool showAdd,
                                                       bool showCenterLock, bool showNO, bool showMenpai,
                                                       bool showNum, int32_t num, bool showName, bool showJinjie) {
  auto icon = takeIcon(kItemSmallHero, "view.cards.SmallHeroIcon");
  auto* i = family<cards::ICardImage>(icon);
  // An object of another family, or null, goes to the caller unfilled and not redrawn; the other
  // create functions do the same.
  if (!i) return icon;
  setSmallRole(*i, serverId, planId, lv, showLv, showTupo, isSp, showTopLock, showAdd, showCenterLock, showNO,
               showMenpai, showNum, num, showName, showJinjie);
  // Called once after all values are in, so the icon is never drawn from a mix of old and new
  // ones.
  i->redraw();
  return icon;
}

void changeSmallRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon, uint32_t serverId, int32_t planId,
                         uint32_t lv, bool showLv, bool showTupo, bool isSp, bool showTopLock, bool showAdd,
                         bool showCenterLock, bool showNO, bool showMenpai, bool showNum, int32_t num,
                         bool showName, bool showJinjie) {
  auto* i = family<cards::ICardImage>(icon);
  if (!i) return logError(cards::keys::kLogChangeSmallHero);
  // The old content is cleared before the new values are written; in the other order, anything
  // clear() resets would be lost from them.
  i->clear();
  setSmallRole(*i, serverId, planId, lv, showLv, showTupo, isSp, showTopLock, showAdd, showCenterLock, showNO,
               showMenpai, showNum, num, showName, showJinjie);
  i->redraw();
}

std::shared_ptr<rt::DisplayObject> disposeSmallRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<cards::ICardImage>(icon, cards::keys::kLogDisposeSmallHero);
}

std::shared_ptr<rt::DisplayObject> createBigRoleIcon(int32_t planId, bool isSp, bool isBed) {
  auto icon = takeIcon(kItemBigHero, "view.cards.BiglHeroIcon");
  auto* i = family<cards::IBigCardImage>(icon);
  if (!i) return icon;
  setBigRole(*i, planId, isSp, isBed);
  i->redraw();
  return icon;
}

// Goes from the new values straight to redraw(), without the clear() that the change functions of
// the other families call first.
void changeBigRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon, int32_t planId, bool isSp, bool isBed) {
  auto* i = family<cards::IBigCardImage>(icon);
  if (!i) return logError(cards::keys::kLogChangeBigHero);
  setBigRole(*i, planId, isSp, isBed);
  i->redraw();
}

// Differs from the other dispose functions: the icon's own dispose() does the work, and nothing
// here takes it off the display or pools it. The icon comes back in either case, so a result that
// is not null does not mean a refusal.
std::shared_ptr<rt::DisplayObject> disposeBigRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  auto* i = family<cards::IBigCardImage>(icon);
  if (!i) logError(cards::keys::kLogDisposeBigHero);
  else i->dispose();
  return icon;
}

// The bitmap is whatever the icon gives at that moment; an icon of another family is logged and
// yields null.
std::shared_ptr<ui::BitmapSprite> getBigRoleBitmap(const std::shared_ptr<rt::DisplayObject>& icon) {
  auto* i = family<cards::IBigCardImage>(icon);
  if (!i) {
    logError(cards::keys::kLogBigHeroBitmap);
    return nullptr;
  }
  return i->getBitmap();
}

std::shared_ptr<rt::DisplayObject> creatSmallEquipIcon(uint32_t serverId, int32_t serverType, int32_t planId,
                                                       uint32_t lv, bool showLv, int32_t typeId, bool isSp,
                                                       bool showTopLock, bool showAdd, bool showNO, bool showNum,
                                                       int32_t num, bool showName) {
  auto icon = takeIcon(kItemSmallEquip, "view.cards.SmallEquipIcon");
  auto* i = family<cards::IEquipCardImage>(icon);
  if (!i) return icon;
  setSmallEquip(*i, serverId, serverType, planId, lv, showLv, typeId, isSp, showTopLock, showAdd, showNO, showNum,
                num, showName);
  i->redraw();
  return icon;
}

void changeSmallEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon, uint32_t serverId, int32_t serverType,
                          int32_t planId, uint32_t lv, bool showLv, int32_t typeId, bool isSp, bool showTopLock,
                          bool showAdd, bool showNO, bool showNum, int32_t num, bool showName) {
  auto* i = family<cards::IEquipCardImage>(icon);
  if (!i) return logError(cards::keys::kLogChangeSmallEquip);
  // Same order as for the small hero icon: clear, then values, then one redraw.
  i->clear();
  setSmallEquip(*i, serverId, serverType, planId, lv, showLv, typeId, isSp, showTopLock, showAdd, showNO, showNum,
                num, showName);
  i->redraw();
}

std::shared_ptr<rt::DisplayObject> disposeSmallEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<cards::IEquipCardImage>(icon, cards::keys::kLogDisposeSmallEquip);
}

std::shared_ptr<rt::DisplayObject> creatBigEquipIcon(uint32_t serverId, int32_t serverType, int32_t planId,
                                                     int32_t typeId, bool isSp) {
  auto icon = takeIcon(kItemBigEquip, "view.cards.BigEquipIcon");
  auto* i = family<cards::IBigEquipCardImage>(icon);
  if (!i) return icon;
  setBigEquip(*i, serverId, serverType, planId, typeId, isSp);
  i->redraw();
  return icon;
}

void changeBigEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon, uint32_t serverId, int32_t serverType,
                        int32_t planId, int32_t typeId, bool isSp) {
  // The big equipment interface is separate from the small one, so a small equipment icon that
  // does not implement it is logged and left unchanged.
  auto* i = family<cards::IBigEquipCardImage>(icon);
  if (!i) return logError(cards::keys::kLogChangeBigEquip);
  i->clear();
  setBigEquip(*i, serverId, serverType, planId, typeId, isSp);
  i->redraw();
}

std::shared_ptr<rt::DisplayObject> disposeBigEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<cards::IBigEquipCardImage>(icon, cards::keys::kLogDisposeBigEquip);
}

std::shared_ptr<rt::DisplayObject> createSmallMenpaiIcon(uint32_t menpai, int32_t quality, bool showTopLock) {
  auto icon = takeIcon(kItemSmallMenpai, "view.cards.SmallMenpaiIcon");
  auto* i = family<cards::IMenpaiImage>(icon);
  if (!i) return icon;
  setMenpai(*i, menpai, quality, showTopLock);
  i->redraw();
  return icon;
}

void changeSmallMenpaiIcon(const std::shared_ptr<rt::DisplayObject>& icon, uint32_t menpai, int32_t quality,
                           bool showTopLock) {
  auto* i = family<cards::IMenpaiImage>(icon);
  if (!i) return logError(cards::keys::kLogChangeSmallMenpai);
  i->clear();
  setMenpai(*i, menpai, quality, showTopLock);
  i->redraw();
}

std::shared_ptr<rt::DisplayObject> disposeSmallMenpaipIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<cards::IMenpaiImage>(icon, cards::keys::kLogDisposeSmallMenpai);
}

std::shared_ptr<rt::DisplayObject> createBigMenpaiIcon(uint32_t menpai, int32_t quality) {
  auto icon = takeIcon(kItemBigMenpai, "view.cards.BigMenpaiIcon");
  auto* i = family<cards::IBigMenpaiIcon>(icon);
  if (!i) return icon;
  // The big icon's functions have no lock parameter, so it is always written as false; that also
  // removes a value left by an earlier use.
  setMenpai(*i, menpai, quality, false);
  i->redraw();
  return icon;
}

void changeBigMenpaiIcon(const std::shared_ptr<rt::DisplayObject>& icon, uint32_t menpai, int32_t quality) {
  auto* i = family<cards::IBigMenpaiIcon>(icon);
  if (!i) return logError(cards::keys::kLogChangeBigMenpai);
  i->clear();
  setMenpai(*i, menpai, quality, false);
  i->redraw();
}

std::shared_ptr<rt::DisplayObject> disposBigMenpaipIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<cards::IBigMenpaiIcon>(icon, cards::keys::kLogDisposeBigMenpai);
}

// The facade's shared manager, not one of this namespace's own, so tweens started through it run
// beside the rest of the program's.
rt::TweenManager& tweens() { return frame::g::tweens(); }

}  // namespace view::shell
