#pragma once
// DisplayPropsCard: the item card pop-up (item "PropsCards"): one equipment type at level 1 with a close
// button (plan mode), or an owned item at its level with lock, jump and close (owned mode), as the scratch
// record's DisplayBigEquipServerId, DisplayBigEquipPlanOrSvr and DisplayBigEquipIsSP say.
//
// PropsCardsContent: the same body without window or buttons, for a plan id at level 1; the equipment
// reviewer pages through three of them.

#include <memory>

#include "game/view/cards/CardWindow.h"
#include "game/view/cards/EquipBody.h"

namespace view::cards {

class DisplayPropsCard : public CardWindow {
  RT_CLASS(DisplayPropsCard, CardWindow, "view.cards.DisplayPropsCard")

 public:
  static std::shared_ptr<DisplayPropsCard> create() { return std::shared_ptr<DisplayPropsCard>(new DisplayPropsCard()); }
  static constexpr double kHeight = 770;

  bool isPlanOrSvr = true;
  int32_t level = 1;
  // Shows that equipment type; a type without a row closes the pop-up.
  void setPlanId(uint32_t planId);
  // Shows that owned item at its level; an item the player lacks closes the pop-up.
  void setServerId(uint32_t serverId);
  uint32_t planId() const { return planId_; }
  uint32_t serverId() const { return serverId_; }
  // Gives the big picture back.
  void delecm();

  const std::shared_ptr<EquipBody>& body() const { return body_; }
  const std::string& lockLabel() const { return lockLabel_; }

 protected:
  // The buttons' taps.
  void tapClose();
  void tapLock();
  void tapJump();
  DisplayPropsCard() : CardWindow(kHeight, kHeight) {}
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void setLockLabel(bool locked);

  uint32_t planId_ = 0, serverId_ = 0;
  std::shared_ptr<EquipBody> body_;
  std::shared_ptr<rt::Bitmap> background_;
  std::shared_ptr<rt::TextField> txName_;
  std::shared_ptr<components::DisplayButton> btClose_, btLock_, btJump_;
  std::string lockLabel_;
};

class PropsCardsContent : public rt::Sprite {
  RT_CLASS(PropsCardsContent, rt::Sprite, "view.cards.PropsCardsContent")

 public:
  static std::shared_ptr<PropsCardsContent> create();
  // Shows the equipment type at level 1; an id without a row keeps what was shown.
  void setInfo(int32_t id);
  void dispose();
  const std::shared_ptr<EquipBody>& body() const { return body_; }

 protected:
  PropsCardsContent() = default;

 private:
  std::shared_ptr<EquipBody> body_;
  std::shared_ptr<rt::Bitmap> background_;
};

// The body of the item card: its texts and its layout in a 640-wide page; `ownSizes` gives it the text sizes
// of the piece made in code (the pop-up's fields keep the design's).
std::shared_ptr<EquipBody> makePropsBody(bool ownSizes);

}  // namespace view::cards
