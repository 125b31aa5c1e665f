#include "game/view/ScreenServices.h"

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
#include "game/handle/AwardDataManager.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/rules/progression/TableRules.h"
#include "game/view/Lang.h"

namespace view {

namespace {

constexpr std::string_view kServicesName = "screenServices";
constexpr std::string_view kUnwiredLog = "界面服务未接入 : ";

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
  std::shared_ptr<rt::BitmapData> languageImage(std::string_view id) override {
    unwired("languageImage ", id);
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
  // The completion is dropped without being run; a caller that waits for it has to look at the
  // false result.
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
  // Shares the "tips " prefix with tips(), so one text id sent through both logs a single line.
  void tipsInstead(std::string_view textId) override { unwired("tips ", textId); }
  void playPrizeResult(const rt::Value&, const ::game::control::GainsPanel&) override { unwired("playPrizeResult"); }
  bool getPrizePlaying() override { return false; }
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
    // Reads like a missing row, so clientVarInteger goes on to the key's default.
    return std::nullopt;
  }
  model::SystemModel settings() override {
    return model::SystemModel::getThis(frame::g::bridge().getObjByName("allSys").objectRef());
  }
  // info() is built on this value, so the player model needs no installed services, only the
  // published object.
  rt::Value allInfo() override { return frame::g::bridge().getObjByName("allInfo"); }
  void socketIdError() override { unwired("socketIdError"); }
  void socketError(uint32_t result) override { unwired("socketError ", std::to_string(result)); }
  void socketUnusable() override { unwired("socketUnusable"); }
  void outcomeUnknown() override { unwired("outcomeUnknown"); }
  void connectFailed() override { unwired("connectFailed"); }
  std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> armyOf(uint32_t) override {
    unwired("armyOf");
    return nullptr;
  }
  void storeArmy(uint32_t, const std::string&, std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY>) override {
    unwired("storeArmy");
  }
  // Keeps the promise that one of the two callbacks runs: `failed` is called before this returns,
  // and `done` is dropped.
  void refreshFriends(std::function<void()>, std::function<void()> failed) override {
    unwired("refreshFriends");
    if (failed) failed();
  }
  void buyCardBag(int32_t) override { unwired("buyCardBag"); }
  uint32_t startRage(uint32_t) override {
    unwired("startRage");
    return 0;
  }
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
  // The whole line is the key, call and detail together. Asking for picture "a.png" three times
  // logs once; asking for "b.png" after that logs a second line.
  void unwired(std::string_view call, std::string_view detail = "") {
    std::string line = std::string(kUnwiredLog) + std::string(call) + std::string(detail);
    if (logged_.insert(line).second) logError(line);
  }
  std::set<std::string, std::less<>> logged_;
};

// Finds the published holder, or makes and publishes one. The bridge's value is what keeps a new
// holder alive after this returns, so the reference must not be kept across a reset of the bridge.
ServicesHolder& holder() {
  auto& bridge = frame::g::bridge();
  if (auto h = bridge.getObjByName(kServicesName, false).nativeRef<ServicesHolder>()) return *h;
  auto h = std::make_shared<ServicesHolder>();
  bridge.setObjByName(kServicesName, rt::Value(h), true);
  return *h;
}

}  // namespace

std::shared_ptr<rt::Object> applyAward(const ::game::net::Stru_AWARD_INFO& award,
                                       const ::game::control::GainsPanel& panel) {
  // The callback captures nothing and asks services() only when the handler wants the panel
  // played, so the services installed at that moment play it. The handler itself needs to know
  // nothing of the view.
  return handle::applyAward(award, panel, [](const rt::Value& gains, const ::game::control::GainsPanel& on) {
    services().playPrizeResult(gains, on);
  });
}

// The holder owns the object behind the reference. Fetch it anew for each use: a later
// installServices may destroy the object.
ScreenServices& services() {
  auto& h = holder();
  if (!h.services) h.services = std::make_shared<UnwiredServices>();
  return *h.services;
}

// Drops the holder's share of the services used before; work they still have under way is not
// waited for.
void installServices(std::shared_ptr<ScreenServices> installed) { holder().services = std::move(installed); }

ScreenServices::ScreenServices() = default;
ScreenServices::~ScreenServices() = default;

model::InfoModel ScreenServices::info() { return model::InfoModel::getThis(allInfo().objectRef()); }

// Keeps a missing row (nothing) apart from a row that is there but reads 0, a difference
// clientVarInteger gives up.
std::optional<int64_t> ScreenServices::clientVarIfSet(std::string_view key) {
  auto text = clientVarText(key);
  if (!text) return std::nullopt;
  return model::progression::parseInteger(*text);
}

int64_t ScreenServices::clientVarInteger(std::string_view key) {
  // The key goes along with the reading because the default is chosen by key, and only when the
  // reading is empty.
  return model::progression::orDefault(key, clientVarIfSet(key));
}

std::optional<CardBagOffer> ScreenServices::cardBagOffer() {
  auto tables = read();
  // Asked before the player model, so without tables the player's state is not touched.
  if (!tables) return std::nullopt;
  const auto user = info().user();
  // The row is found by level alone: a player of VIP level 3 gets the slots and the price of the
  // row whose vip_lv is 3. The cast matches the type of the key column.
  const auto row = tables->vipLevel().getItem("vip_lv", static_cast<int32_t>(user.vip()));
  if (!row) return std::nullopt;
  return CardBagOffer{.slots = row->package_num2(), .price = row->package_price()};
}

}  // namespace view
