#pragma once
// RecordingServices: the screens' services for tests. Each script, when set, answers its call (pictures,
// icon caches, movies, client variables, tables, armies); the rest is recorded for the test to check
// (sounds, voice lines, toasts, alerts, server-error calls, card-bag purchases, friend-list refreshes, armies
// put into the cache). Without a
// script a call answers as the program does before its data packs and tables exist: a picture is missing
// and logged ("GFile 资源获取失败"), the tables are null. The models are the named objects "allSys" and
// "allInfo" the fixture publishes.
//
// EXAMPLE:
//   auto recorder = std::make_shared<view::testing::RecordingServices>();
//   recorder->pictures = [](std::string_view) { return rt::BitmapData::create(60, 25, true, 0xFF3366CC); };
//   view::installServices(recorder);
//   ... tap the screen ...
//   EXPECT_EQ(recorder->toasts, (std::vector<std::string>{"GZE01004"}));

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/BitmapData.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/model/rules/CardStats.h"
#include "game/view/ScreenServices.h"
#include "tests/support/PrizePlay.h"
#include "lib/file/BitmapDataItem.h"
#include "lib/file/BitmapMovieData.h"
#include "ui/display/BitmapSprite.h"
#include "ui/language/LanguageManage.h"

namespace view::testing {

class RecordingServices : public view::ScreenServices {
 public:
  // --- Scripts ---
  // Pictures by data-pack path (and asset-list bitmap items by name); null is a missing picture.
  std::function<std::shared_ptr<rt::BitmapData>(std::string_view path)> pictures;
  // The language pack's images by text id; the pack loaded in the test when unset.
  std::function<std::shared_ptr<rt::BitmapData>(std::string_view id)> languageImages;
  // The cached icons: kind 1 a card head, 2 an equipment, 3 a material.
  std::function<std::shared_ptr<rt::BitmapData>(int32_t kind, uint32_t id)> icons;
  std::function<std::shared_ptr<lib::BitmapMovieData>(std::string_view path)> movies;
  std::function<std::optional<std::string>(std::string_view key)> clientVars;
  std::function<std::shared_ptr<model::ReadModel>()> tables;
  std::function<std::shared_ptr<::game::net::Stru_PLAYER_DETAIL_ARMY>(uint32_t userId)> armies;
  // The start rage of an owned card by instance id; unset, the card rule over the tables, as the program's
  // card-rule handler answers.
  std::function<uint32_t(uint32_t serverId)> startRages;
  // Whether a friend-list refresh succeeds; nothing holds it until answerFriends().
  std::optional<bool> friendsFresh = true;

  // --- Records ---
  std::vector<std::string> sounds;  // "name@group"
  std::vector<std::string> stoppedSounds;
  std::vector<std::string> voiceLines;
  std::vector<std::string> toasts;
  std::vector<std::string> toastsInstead;  // of toasts, those shown in place of the one showing
  std::vector<::game::control::testing::PrizePlay> prizePlays;  // each gains panel asked for
  bool prizePlaying = false;                                  // what getPrizePlaying answers
  // Whether the system browser opens what it is handed (a desktop without one does not).
  bool browserOpens = true;
  std::vector<std::vector<rt::Value>> toastFills;
  std::vector<app::PromptOptions> alerts;
  std::vector<std::string> openedAddresses;  // what the device's browser was asked to open
  std::vector<std::string> releasedPictures;
  std::vector<std::string> prefetchedPictures;
  std::vector<std::string> prefetchedSounds;  // as named to the two sound calls
  std::vector<uint32_t> socketErrors;
  int socketIdErrors = 0;
  int unusableAlerts = 0;   // socketUnusable
  int outcomesUnknown = 0;  // outcomeUnknown
  int connectFailures = 0;  // connectFailed
  std::vector<int32_t> cardBagPurchases;
  std::vector<uint32_t> rageAsked;  // the instance ids startRage was asked for
  int friendRefreshes = 0;
  // Armies the screens put into the cache, which armyOf answers first.
  std::map<uint32_t, std::shared_ptr<::game::net::Stru_PLAYER_DETAIL_ARMY>> storedArmies;
  std::map<uint32_t, std::string> storedArmyNames;

  // Ends the refresh held by `friendsFresh` = nothing.
  void answerFriends(bool fresh) {
    auto done = std::exchange(friendsDone_, nullptr);
    auto failed = std::exchange(friendsFailed_, nullptr);
    if (fresh && done) done();
    if (!fresh && failed) failed();
  }

  std::shared_ptr<rt::BitmapData> picture(std::string_view path) override {
    if (pictures) {
      if (auto p = pictures(path)) return p;
    }
    frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog,
                            std::string("GFile 资源获取失败 : ") + std::string(path));
    return nullptr;
  }
  std::shared_ptr<rt::BitmapData> findPicture(std::string_view path) override {
    return pictures ? pictures(path) : nullptr;
  }
  std::shared_ptr<rt::BitmapData> assetBitmap(std::string_view item) override {
    if (pictures) return pictures(item);
    return frame::g::loader().asset().asset().getAssetBitmapData(std::string(item));
  }
  std::shared_ptr<rt::BitmapData> languageImage(std::string_view id) override {
    return languageImages ? languageImages(id) : ui::language().getBitmapData(std::string(id));
  }
  void releasePicture(std::string_view path) override { releasedPictures.emplace_back(path); }
  void prefetchPicture(std::string_view path) override { prefetchedPictures.emplace_back(path); }
  std::shared_ptr<ui::BitmapSprite> smallHeadImg(uint32_t cardId) override {
    return icons ? sprite(icons(1, cardId)) : nullptr;
  }
  std::shared_ptr<ui::BitmapSprite> smallEquipImg(uint32_t typeId, int32_t kind) override {
    return icons ? sprite(icons(kind, typeId)) : nullptr;
  }
  std::shared_ptr<lib::BitmapMovieData> bitmapMovie(std::string_view path) override {
    return movies ? movies(path) : nullptr;
  }

  bool playSound(std::string_view name, std::string_view group, double, double, int, double,
                 std::function<void()>) override {
    sounds.push_back(std::string(name) + "@" + std::string(group));
    return true;
  }
  void stopSound(std::string_view name) override { stoppedSounds.emplace_back(name); }
  bool playUrlSound(std::string_view name) override {
    voiceLines.emplace_back(name);
    voice_ = name == "0" ? std::string() : std::string(name);
    return !voice_.empty();
  }
  void stopUrlSound() override { voice_.clear(); }
  void prefetchSound(std::string_view name) override { prefetchedSounds.emplace_back(name); }
  void prefetchUrlSound(std::string_view name) override { prefetchedSounds.emplace_back(name); }
  std::string voiceLine() override { return voice_; }

  void tips(std::string_view textId, const std::vector<rt::Value>& fill) override {
    toasts.emplace_back(textId);
    toastFills.push_back(fill);
  }
  void tipsInstead(std::string_view textId) override {
    tips(textId, {});
    toastsInstead.emplace_back(textId);
  }

  void playPrizeResult(const rt::Value& gains, const ::game::control::GainsPanel& panel) override {
    prizePlays.push_back({gains, panel});
  }
  bool getPrizePlaying() override { return prizePlaying; }
  void alert(const app::PromptOptions& dialog) override { alerts.push_back(dialog); }
  bool openAddress(const std::string& url) override {
    openedAddresses.push_back(url);
    return browserOpens;
  }

  std::shared_ptr<model::ReadModel> read() override { return tables ? tables() : nullptr; }
  std::optional<std::string> clientVarText(std::string_view key) override {
    return clientVars ? clientVars(key) : std::nullopt;
  }
  model::SystemModel settings() override {
    return model::SystemModel::getThis(frame::g::bridge().getObjByName("allSys").objectRef());
  }
  rt::Value allInfo() override { return frame::g::bridge().getObjByName("allInfo"); }

  void socketIdError() override { ++socketIdErrors; }
  void socketError(uint32_t result) override { socketErrors.push_back(result); }
  void socketUnusable() override { ++unusableAlerts; }
  void outcomeUnknown() override { ++outcomesUnknown; }
  void connectFailed() override { ++connectFailures; }

  std::shared_ptr<::game::net::Stru_PLAYER_DETAIL_ARMY> armyOf(uint32_t userId) override {
    if (auto kept = storedArmies.find(userId); kept != storedArmies.end()) return kept->second;
    return armies ? armies(userId) : nullptr;
  }
  void storeArmy(uint32_t userId, const std::string& name,
                 std::shared_ptr<::game::net::Stru_PLAYER_DETAIL_ARMY> army) override {
    storedArmies[userId] = std::move(army);
    storedArmyNames[userId] = name;
  }
  void refreshFriends(std::function<void()> done, std::function<void()> failed) override {
    ++friendRefreshes;
    friendsDone_ = std::move(done);
    friendsFailed_ = std::move(failed);
    if (friendsFresh) answerFriends(*friendsFresh);
  }
  void buyCardBag(int32_t price) override { cardBagPurchases.push_back(price); }
  uint32_t startRage(uint32_t serverId) override {
    rageAsked.push_back(serverId);
    if (startRages) return startRages(serverId);
    const auto tables = read();
    const auto card = info().roleCard().getItem("serverId", static_cast<double>(serverId));
    return tables && card ? model::rules::startRage(*tables, card->planId()) : 0;
  }

  double nowMs() override { return frame::g::wallClockMs(); }

  // The scratch picture store, in memory; `scratchWrites` counts the pictures stored.
  std::map<std::string, std::shared_ptr<rt::BitmapData>, std::less<>> scratch;
  size_t scratchWrites = 0;
  std::shared_ptr<rt::BitmapData> scratchPicture(std::string_view address) override {
    auto it = scratch.find(address);
    return it == scratch.end() ? nullptr : it->second;
  }
  void storeScratchPicture(std::string_view address, const std::shared_ptr<rt::BitmapData>& picture) override {
    if (!picture) return;
    scratch[std::string(address)] = picture;
    ++scratchWrites;
  }
  std::vector<std::string> scratchAddresses(std::string_view prefix) override {
    std::vector<std::string> out;
    for (const auto& [address, picture] : scratch)
      if (address.compare(0, prefix.size(), prefix) == 0) out.push_back(address);
    return out;
  }
  void deleteScratchPicture(std::string_view address) override {
    if (auto it = scratch.find(address); it != scratch.end()) scratch.erase(it);
  }

 private:
  static std::shared_ptr<ui::BitmapSprite> sprite(std::shared_ptr<rt::BitmapData> data) {
    if (!data) return nullptr;
    auto item = lib::BitmapDataItem::instance();
    item->setBitmapData(std::move(data));
    return ui::BitmapSprite::instance(item);
  }

  std::string voice_;
  std::function<void()> friendsDone_, friendsFailed_;
};

}  // namespace view::testing
