#pragma once
// DisplaySelfHeroCard: the pop-up of one card instance (item "displaySelfHeroCard"): an own card by server
// id with its lock, or another player's captain from the army cache (friend mode), on the two detail pages
// that the player swipes; a held equipment slot shows the equipment panel over them. It reads
// DisplayBigHeroServerId and DisplayBigHeroIsMineOrFriend at every opening.

#include <memory>

#include "game/view/cards/CardWindow.h"
#include "game/view/cards/DisplaySelfHeroCardEquip.h"
#include "game/view/cards/DisplaySelfHeroCardInfo.h"

namespace ui {
class BitmapMovie;
}

namespace view::cards {

class DisplaySelfHeroCard : public CardWindow {
  RT_CLASS(DisplaySelfHeroCard, CardWindow, "view.cards.DisplaySelfHeroCard")

 public:
  static std::shared_ptr<DisplaySelfHeroCard> create() {
    return std::shared_ptr<DisplaySelfHeroCard>(new DisplaySelfHeroCard());
  }
  static constexpr double kHeight = 910, kInfoY = 80, kPanelX = 40, kPanelY = 360;
  static constexpr double kButtonY = 815, kLockX = 200, kCloseX = 430, kMiddleX = 315;
  static constexpr double kSettleSeconds = 0.3;

  void hideLock(bool hide);
  const std::shared_ptr<DisplaySelfHeroCardInfo>& info() const { return mcInfo_; }
  const std::string& lockLabel() const { return lockLabel_; }
  static constexpr int kArrowFps = 12;

 protected:
  // The buttons' taps.
  void tapClose();
  void tapLock();
  DisplaySelfHeroCard() : CardWindow(kHeight, kHeight) {}
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;
  void onPress(rt::Event& e) override;
  void onRelease(rt::Event& e) override;
  void onFollow() override;

 private:
  bool showOwnCard(uint32_t serverId);
  void showFriendCard(uint32_t userId);
  void setLockLabel(bool locked);
  void takePanelOff();
  void showEquipPanel(uint32_t serverId, const std::optional<std::vector<model::PropsModel>>& items);
  void openEquipPicker();
  void makeArrows();
  // The arrow pointing to the page not shown, played from its first frame; the other one off.
  void showArrow(bool right);
  void dropArrows();

  std::shared_ptr<DisplaySelfHeroCardInfo> mcInfo_;
  std::shared_ptr<DisplaySelfHeroCardEquip> equipDisplay_;
  std::shared_ptr<rt::DisplayObject> mask_;
  std::shared_ptr<ui::BitmapMovie> pageSkill_tab_, pageAttribute_tab_;
  std::shared_ptr<rt::TextField> txName_;
  std::shared_ptr<components::DisplayButton> btClose_, btLock_;
  std::string lockLabel_;
  bool hideLock_ = false;
  bool pressed_ = false;
  int32_t mapid_ = 1;
  static constexpr int32_t kMapNum = 2;
  int32_t startPointer_ = 0, startStrip_ = 0;
};

}  // namespace view::cards
