#include "game/view/ScreenServices.h"

#include <charconv>
#include <set>
#include <utility>

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/value/NativeObject.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "frame/loader/AssetClass.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/TableRules.h"
#include "game/view/cards/CardIcons.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/components/ControlRectUtils.h"
#include "ui/display/BitmapSprite.h"

namespace view {

namespace {

constexpr std::string_view kServicesName = "screenServices";
constexpr std::string_view kUnwiredLog = "界面服务未接入 : ";

void logError(std::string_view line) {
  frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog, std::string(line));
}

// The services of the run, published under one name so the facade's reset takes them along.
class ServicesHolder : public rt::NativeObject {
  RT_CLASS(ServicesHolder, rt::NativeObject, "system.ScreenServices")

 public:
  std::shared_ptr<ScreenServices> services;
};

// What answers while the shell has installed nothing: each call logs once per name and gives nothing, the
// models excepted, which are the named objects whoever published them.
class UnwiredServices final : public ScreenServices {
 public:
  std::shared_ptr<rt::BitmapData> picture(std::string_view path) override {
    unwired("picture ", path);
    return nullptr;
  }
  std::shared_ptr<rt::BitmapData> findPicture(std::string_view path) override {
    unwired("findPicture ", path);
    return nullptr;
  }
  std::shared_ptr<rt::BitmapData> assetBitmap(std::string_view item) override {
    unwired("assetBitmap ", item);
    return nullptr;
  }
  void releasePicture(std::string_view) override {}
  std::shared_ptr<ui::BitmapSprite> smallHeadImg(uint32_t) override {
    unwired("smallHeadImg");
    return nullptr;
  }
  std::shared_ptr<ui::BitmapSprite> smallEquipImg(uint32_t, int32_t) override {
    unwired("smallEquipImg");
    return nullptr;
  }
  std::shared_ptr<lib::BitmapMovieData> bitmapMovie(std::string_view path) override {
    unwired("bitmapMovie ", path);
    return nullptr;
  }
  bool playSound(std::string_view name, std::string_view, double, double, int, double,
                 std::function<void()>) override {
    unwired("playSound ", name);
    return false;
  }
  void stopSound(std::string_view) override {}
  bool playUrlSound(std::string_view name) override {
    unwired("playUrlSound ", name);
    return false;
  }
  void stopUrlSound() override {}
  std::string voiceLine() override { return {}; }
  void tips(std::string_view textId, const std::vector<rt::Value>&) override { unwired("tips ", textId); }
  void alert(const app::PromptOptions& dialog) override { unwired("alert ", dialog.content); }
  bool openAddress(const std::string& url) override {
    unwired("openAddress ", url);
    return false;
  }
  std::shared_ptr<model::ReadModel> read() override {
    unwired("read");
    return nullptr;
  }
  std::optional<std::string> clientVarText(std::string_view key) override {
    unwired("clientVarText ", key);
    return std::nullopt;
  }
  model::SystemModel settings() override {
    return model::SystemModel::getThis(frame::g::bridge().getObjByName("allSys").objectRef());
  }
  rt::Value allInfo() override { return frame::g::bridge().getObjByName("allInfo"); }
  void socketIdError() override { unwired("socketIdError"); }
  void socketError(uint32_t result) override { unwired("socketError ", std::to_string(result)); }
  std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> armyOf(uint32_t) override {
    unwired("armyOf");
    return nullptr;
  }
  void storeArmy(uint32_t, const std::string&, std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY>) override {
    unwired("storeArmy");
  }
  void refreshFriends(std::function<void()>, std::function<void()> failed) override {
    unwired("refreshFriends");
    if (failed) failed();
  }
  void buyCardBag(int32_t) override { unwired("buyCardBag"); }
  double nowMs() override { return frame::g::wallClockMs(); }
  std::shared_ptr<rt::BitmapData> scratchPicture(std::string_view address) override {
    unwired("scratchPicture ", address);
    return nullptr;
  }
  void storeScratchPicture(std::string_view address, const std::shared_ptr<rt::BitmapData>&) override {
    unwired("storeScratchPicture ", address);
  }
  std::vector<std::string> scratchAddresses(std::string_view prefix) override {
    unwired("scratchAddresses ", prefix);
    return {};
  }
  void deleteScratchPicture(std::string_view address) override { unwired("deleteScratchPicture ", address); }

 private:
  void unwired(std::string_view call, std::string_view detail = "") {
    std::string line = std::string(kUnwiredLog) + std::string(call) + std::string(detail);
    if (logged_.insert(line).second) logError(line);
  }
  std::set<std::string, std::less<>> logged_;
};

ServicesHolder& holder() {
  auto& bridge = frame::g::bridge();
  if (auto h = bridge.getObjByName(kServicesName, false).nativeRef<ServicesHolder>()) return *h;
  auto h = std::make_shared<ServicesHolder>();
  bridge.setObjByName(kServicesName, rt::Value(h), true);
  return *h;
}

}  // namespace

ScreenServices& services() {
  auto& h = holder();
  if (!h.services) h.services = std::make_shared<UnwiredServices>();
  return *h.services;
}

void installServices(std::shared_ptr<ScreenServices> installed) { holder().services = std::move(installed); }

ScreenServices::ScreenServices() = default;
ScreenServices::~ScreenServices() = default;

model::InfoModel ScreenServices::info() { return model::InfoModel::getThis(allInfo().objectRef()); }

std::optional<int64_t> ScreenServices::clientVarInteger(std::string_view key) {
  auto text = clientVarText(key);
  if (!text || text->empty()) return std::nullopt;
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
  if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return v;
}

std::optional<CardBagOffer> ScreenServices::cardBagOffer() {
  auto tables = read();
  if (!tables) return std::nullopt;
  const auto user = info().user();
  const auto row = tables->vipLevel().getItem("vip_lv", static_cast<int32_t>(user.vip()));
  if (!row) return std::nullopt;
  return CardBagOffer{.slots = row->package_num2(), .price = row->package_price()};
}

// --- Nine-slice pictures ---

components::ControlRectUtils& ScreenServices::nineRects() {
  if (!nineRects_) nineRects_ = components::ControlRectUtils::create([this](std::string_view p) { return picture(p); });
  return *nineRects_;
}

void ScreenServices::registerNineRect(std::string_view path, double a, double b, double c, double d) {
  nineRects().registerNineRect(path, a, b, c, d);
}

std::shared_ptr<rt::DisplayObject> ScreenServices::nineRect(std::string_view path, double width, double height) {
  return nineRects().getNineRect(path, width, height);
}

std::shared_ptr<rt::DisplayObject> ScreenServices::getNineRect(std::string_view path, double width, double height,
                                                               bool transparent) {
  return nineRects().getNineRect(path, width, height, transparent);
}

void ScreenServices::clearNineRect(const std::shared_ptr<rt::DisplayObject>& picture) {
  nineRects().clearNineRect(picture);
}

void ScreenServices::disposeRect(std::string_view path) { nineRects().disposeRect(path); }

void ScreenServices::registerDefaultRect() {
  struct Cuts {
    const char* path;
    double a, b, c, d;
  };
  static constexpr Cuts kDefaults[] = {
      {"art/sect_bg.png", 70, 75, 35, 40},         {"art/keju_c.png", 285, 285, 45, 46},
      {"art/xiaoxi_xitong_02.png", 13, 14, 23, 24}, {"art/xiaoxi_hy_02.png", 13, 14, 23, 24},
      {"art/tanchu_bg.png", 80, 85, 80, 85},        {"art/neikuang.png", 16, 17, 16, 17},
      {"art/jiugongtiao_01.png", 20, 40, 20, 40},   {"art/goldbanner.png", 33, 64, 27, 50},
      {"art/choujiangbarbg.png", 254, 270, 50, 60},
  };
  auto& rects = nineRects();
  for (const auto& r : kDefaults) {
    if (rects.record(r.path)) continue;
    rects.registerNineRect(r.path, r.a, r.b, r.c, r.d);
    releasePicture(r.path);
  }
}

// --- Card icons ---

namespace {

using cards::keys::kItemBigEquip;
using cards::keys::kItemBigHero;
using cards::keys::kItemBigMenpai;
using cards::keys::kItemSmallEquip;
using cards::keys::kItemSmallHero;
using cards::keys::kItemSmallMenpai;

// An icon of the class the asset list names for the item, from that class's pool, else new; an item the
// list lacks falls back to the family's own class, as the shared controls do.
std::shared_ptr<rt::DisplayObject> takeIcon(std::string_view item, std::string_view ownClass) {
  auto& assets = frame::g::loader().asset().asset();
  std::shared_ptr<frame::AssetClass> cls;
  if (assets.getAssetItem(std::string(item))) cls = assets.getAssetClass(std::string(item));
  const std::string_view name = cls ? std::string_view(cls->className()) : ownClass;
  if (const auto* pool = cards::iconPoolOf(name)) return pool->take();
  return cls ? std::dynamic_pointer_cast<rt::DisplayObject>(cls->create()) : nullptr;
}

void giveBack(const std::shared_ptr<rt::DisplayObject>& icon) {
  if (auto p = icon->parent()) p->removeChild(icon);
  if (const auto* pool = cards::iconPoolOf(icon->classInfo().name())) pool->giveBack(icon);
}

template <typename I>
I* family(const std::shared_ptr<rt::DisplayObject>& icon) {
  return icon ? dynamic_cast<I*>(icon.get()) : nullptr;
}

// A new icon of a family with its values set and drawn.
template <typename I, typename Values>
std::shared_ptr<rt::DisplayObject> createFamily(std::string_view item, std::string_view ownClass,
                                                const Values& values) {
  auto icon = takeIcon(item, ownClass);
  auto* i = family<I>(icon);
  if (!i) return icon;
  i->values() = values;
  i->redraw();
  return icon;
}

template <typename I, typename Values>
void changeFamily(const std::shared_ptr<rt::DisplayObject>& icon, const Values& values, std::string_view refusal) {
  auto* i = family<I>(icon);
  if (!i) return logError(refusal);
  i->clear();
  i->values() = values;
  i->redraw();
}

// Reset, off the display and back to the pool; an object of another family is handed back unchanged.
template <typename I>
std::shared_ptr<rt::DisplayObject> disposeFamily(const std::shared_ptr<rt::DisplayObject>& icon,
                                                 std::string_view refusal) {
  auto* i = family<I>(icon);
  if (!i) {
    logError(refusal);
    return icon;
  }
  i->reSet();
  giveBack(icon);
  return nullptr;
}

// The big emblem has no lock of its own.
cards::MenpaiValues withoutLock(cards::MenpaiValues values) {
  values.showTopLock = false;
  return values;
}

}  // namespace

std::shared_ptr<rt::DisplayObject> ScreenServices::createSmallRoleIcon(const cards::SmallRoleValues& values) {
  return createFamily<cards::ICardImage>(kItemSmallHero, "view.cards.SmallHeroIcon", values);
}

void ScreenServices::changeSmallRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon,
                                         const cards::SmallRoleValues& values) {
  changeFamily<cards::ICardImage>(icon, values, cards::keys::kLogChangeSmallHero);
}

std::shared_ptr<rt::DisplayObject> ScreenServices::disposeSmallRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<cards::ICardImage>(icon, cards::keys::kLogDisposeSmallHero);
}

std::shared_ptr<rt::DisplayObject> ScreenServices::createBigRoleIcon(const cards::BigRoleValues& values) {
  return createFamily<cards::IBigCardImage>(kItemBigHero, "view.cards.BiglHeroIcon", values);
}

void ScreenServices::changeBigRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon,
                                       const cards::BigRoleValues& values) {
  auto* i = family<cards::IBigCardImage>(icon);
  if (!i) return logError(cards::keys::kLogChangeBigHero);
  i->values() = values;
  i->redraw();
}

std::shared_ptr<rt::DisplayObject> ScreenServices::disposeBigRoleIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  auto* i = family<cards::IBigCardImage>(icon);
  if (!i) logError(cards::keys::kLogDisposeBigHero);
  else i->dispose();
  return icon;
}

std::shared_ptr<ui::BitmapSprite> ScreenServices::getBigRoleBitmap(const std::shared_ptr<rt::DisplayObject>& icon) {
  auto* i = family<cards::IBigCardImage>(icon);
  if (!i) {
    logError(cards::keys::kLogBigHeroBitmap);
    return nullptr;
  }
  return i->getBitmap();
}

std::shared_ptr<rt::DisplayObject> ScreenServices::creatSmallEquipIcon(const cards::SmallEquipValues& values) {
  return createFamily<cards::IEquipCardImage>(kItemSmallEquip, "view.cards.SmallEquipIcon", values);
}

void ScreenServices::changeSmallEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon,
                                          const cards::SmallEquipValues& values) {
  changeFamily<cards::IEquipCardImage>(icon, values, cards::keys::kLogChangeSmallEquip);
}

std::shared_ptr<rt::DisplayObject> ScreenServices::disposeSmallEquipIcon(
    const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<cards::IEquipCardImage>(icon, cards::keys::kLogDisposeSmallEquip);
}

std::shared_ptr<rt::DisplayObject> ScreenServices::creatBigEquipIcon(const cards::BigEquipValues& values) {
  return createFamily<cards::IBigEquipCardImage>(kItemBigEquip, "view.cards.BigEquipIcon", values);
}

void ScreenServices::changeBigEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon,
                                        const cards::BigEquipValues& values) {
  changeFamily<cards::IBigEquipCardImage>(icon, values, cards::keys::kLogChangeBigEquip);
}

std::shared_ptr<rt::DisplayObject> ScreenServices::disposeBigEquipIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<cards::IBigEquipCardImage>(icon, cards::keys::kLogDisposeBigEquip);
}

std::shared_ptr<rt::DisplayObject> ScreenServices::createSmallMenpaiIcon(const cards::MenpaiValues& values) {
  return createFamily<cards::IMenpaiImage>(kItemSmallMenpai, "view.cards.SmallMenpaiIcon", values);
}

void ScreenServices::changeSmallMenpaiIcon(const std::shared_ptr<rt::DisplayObject>& icon,
                                           const cards::MenpaiValues& values) {
  changeFamily<cards::IMenpaiImage>(icon, values, cards::keys::kLogChangeSmallMenpai);
}

std::shared_ptr<rt::DisplayObject> ScreenServices::disposeSmallMenpaipIcon(
    const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<cards::IMenpaiImage>(icon, cards::keys::kLogDisposeSmallMenpai);
}

std::shared_ptr<rt::DisplayObject> ScreenServices::createBigMenpaiIcon(const cards::MenpaiValues& values) {
  return createFamily<cards::IBigMenpaiIcon>(kItemBigMenpai, "view.cards.BigMenpaiIcon", withoutLock(values));
}

void ScreenServices::changeBigMenpaiIcon(const std::shared_ptr<rt::DisplayObject>& icon,
                                         const cards::MenpaiValues& values) {
  changeFamily<cards::IBigMenpaiIcon>(icon, withoutLock(values), cards::keys::kLogChangeBigMenpai);
}

std::shared_ptr<rt::DisplayObject> ScreenServices::disposBigMenpaipIcon(const std::shared_ptr<rt::DisplayObject>& icon) {
  return disposeFamily<cards::IBigMenpaiIcon>(icon, cards::keys::kLogDisposeBigMenpai);
}

}  // namespace view
