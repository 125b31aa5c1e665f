#pragma once
// ProgramScreenServices: the screens' services of the running program. The shell's own services come from
// app::ProgramServices; the look-ups kept by the handlers (the army cache, the friend list) are asked of
// them here, where both layers can be named.
//
// EXAMPLE (client/Startup.cpp):
//   view::installServices(std::make_shared<view::ProgramScreenServices>());

#include <memory>

#include "game/app/ProgramServices.h"
#include "game/view/ScreenServices.h"

namespace view {

class ProgramScreenServices final : public ScreenServices {
 public:
  // Null sounds: the program's own sound service.
  explicit ProgramScreenServices(std::shared_ptr<app::SoundPort> sounds = nullptr);

  std::shared_ptr<rt::BitmapData> picture(std::string_view path) override { return shell_.picture(path); }
  std::shared_ptr<rt::BitmapData> findPicture(std::string_view path) override { return shell_.findPicture(path); }
  std::shared_ptr<rt::BitmapData> assetBitmap(std::string_view item) override { return shell_.assetBitmap(item); }
  std::shared_ptr<rt::BitmapData> languageImage(std::string_view id) override;
  void releasePicture(std::string_view path) override { shell_.releasePicture(path); }
  void prefetchPicture(std::string_view path) override { shell_.prefetchPicture(path); }
  std::shared_ptr<ui::BitmapSprite> smallHeadImg(uint32_t cardId) override { return shell_.smallHeadImg(cardId); }
  std::shared_ptr<ui::BitmapSprite> smallEquipImg(uint32_t typeId, int32_t kind) override {
    return shell_.smallEquipImg(typeId, kind);
  }
  std::shared_ptr<lib::BitmapMovieData> bitmapMovie(std::string_view path) override {
    return shell_.bitmapMovie(path);
  }

  bool playSound(std::string_view name, std::string_view group, double start, double end, int loops, double volume,
                 std::function<void()> completion) override {
    return shell_.playSound(name, group, start, end, loops, volume, std::move(completion));
  }
  void stopSound(std::string_view name) override { shell_.stopSound(name); }
  bool playUrlSound(std::string_view name) override { return shell_.playUrlSound(name); }
  void prefetchSound(std::string_view name) override { shell_.prefetchSound(name); }
  void prefetchUrlSound(std::string_view name) override { shell_.prefetchUrlSound(name); }
  void stopUrlSound() override { shell_.stopUrlSound(); }
  std::string voiceLine() override { return shell_.voiceLine(); }

  void tips(std::string_view textId, const std::vector<rt::Value>& fill) override { shell_.tips(textId, fill); }
  void tipsInstead(std::string_view textId) override { shell_.tipsInstead(textId); }
  // The login handlers' tips controller.
  void playPrizeResult(const rt::Value& gains, const ::game::control::GainsPanel& panel) override;
  bool getPrizePlaying() override;
  void alert(const app::PromptOptions& dialog) override { app::showPrompt(dialog); }
  bool openAddress(const std::string& url) override;

  std::shared_ptr<model::ReadModel> read() override { return shell_.read(); }
  std::optional<std::string> clientVarText(std::string_view key) override { return shell_.clientVarText(key); }
  model::SystemModel settings() override { return shell_.settings(); }
  rt::Value allInfo() override { return shell_.allInfo(); }

  void socketIdError() override { shell_.socketIdError(); }
  void socketError(uint32_t result) override { shell_.socketError(result); }
  void socketUnusable() override { shell_.socketUnusable(); }
  void outcomeUnknown() override { shell_.outcomeUnknown(); }
  void connectFailed() override { shell_.connectFailed(); }

  // The armies the arena and the guild war have fetched.
  std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> armyOf(uint32_t userId) override;
  void storeArmy(uint32_t userId, const std::string& name,
                 std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> army) override;
  // The throttled friend-list fetch of the friend-list handler.
  void refreshFriends(std::function<void()> done, std::function<void()> failed) override;
  void buyCardBag(int32_t price) override { shell_.buyCardBag(price); }
  // Through the shell's "roleCardCount".
  uint32_t startRage(uint32_t serverId) override;

  double nowMs() override { return shell_.nowMs(); }

  // The global root's scratch data pack.
  std::shared_ptr<rt::BitmapData> scratchPicture(std::string_view address) override;
  void storeScratchPicture(std::string_view address, const std::shared_ptr<rt::BitmapData>& picture) override;
  std::vector<std::string> scratchAddresses(std::string_view prefix) override;
  void deleteScratchPicture(std::string_view address) override;

 private:
  app::ProgramServices shell_;
};

}  // namespace view
