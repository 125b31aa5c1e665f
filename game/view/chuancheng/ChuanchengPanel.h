#pragma once
// ChuanchengPanel: the inheritance window ("view_chuanchengPanel"). A main card takes over the growth of a
// material card: the window previews the level, stage, active-skill level and, by two toggles, the passive
// and formation skills that pass, asks what the button's rule tree asks, and sends the inheritance. Its
// whole hand-over state lives in the inheritance record (`chuancheng` of the player state).

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/model/rules/BagRules.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/DisplayIcoButton.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class BitmapText;
class BitmapMovie;
}  // namespace ui

namespace game::net {
class SC_PACK_CARD_CULTURAL_RS;
}

namespace view::chuancheng {

class ChuanchengPanel : public BgViewSprite {
  RT_CLASS(ChuanchengPanel, BgViewSprite, "view.chuancheng.ChuanchengPanel")

 public:
  static std::shared_ptr<ChuanchengPanel> create() { return std::shared_ptr<ChuanchengPanel>(new ChuanchengPanel()); }

  // The main card's picture: a touch inside returns, as the return button does.
  static constexpr double kReturnLeft = 100, kReturnRight = 300, kReturnTop = 110, kReturnBottom = 340;
  // The spacing of the comparison rows by the stage height.
  static double rowSpacing(double stageHeight);

  void updateShentong();
  // Applies a success to the player state: false when the main card or its type has gone.
  static bool applyResult(uint32_t mainId, uint32_t materialId, uint32_t price, game::net::SC_PACK_CARD_CULTURAL_RS& rs);

  const model::rules::InheritPreview& preview() const { return preview_; }
  uint32_t price() const { return preview_.ruled ? preview_.price : 0; }
  size_t afterTexts() const;
  size_t passiveIcons() const { return passives_.size(); }
  // Whether a movie of the success effect stands on the window now (not between steps, nor after the end).
  bool effectPlaying() const { return static_cast<bool>(effect_); }

 protected:
  ChuanchengPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void beforeColumn();
  void computePreview();
  void clearAfter();
  void onStageTap(const rt::Value& event);
  void togglePassive();
  void toggleFormation();
  void pressInherit();
  void ask(std::string_view textId);
  void sendInherit();
  void onInherited();
  void openPicker();
  void doReturn();
  void startMotions();
  void pulse(bool grow);
  void pulseOn(bool grow);
  void ringOn();
  void fireballLanded();
  void bubbleBurst();
  void flameBurnt();
  void turnRing();
  void playEffect();
  void bubbleStep();
  void flameStep();
  void takeOffEffect();
  std::shared_ptr<ui::BitmapText> formationText(uint32_t formation, bool changedWhenNone, double x, double y);

  model::rules::InheritPreview preview_;
  uint32_t sentMain_ = 0;  // the main card of the inheritance under way
  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<components::DisplayIcoButton> inherit_;
  std::shared_ptr<components::TabBtnComponent> passiveToggle_, formationToggle_;
  std::shared_ptr<rt::Sprite> slot_, returnZone_, ring_, plus_;
  std::shared_ptr<rt::Bitmap> slotArrow_;
  std::shared_ptr<rt::DisplayObject> bigPicture_, materialIcon_;
  std::shared_ptr<ui::BitmapMovie> arrow_, fireball_, bubble_, flame_, effect_;
  std::vector<std::shared_ptr<ui::BitmapText>> labels_, before_, after_;
  std::shared_ptr<ui::BitmapText> changeLine_, passiveLine_, title_;
  std::vector<std::shared_ptr<rt::DisplayObject>> passives_;
  double rowsY_ = 0, spacing_ = 0;
  // Declared last: their handlers use the widgets above.
  rt::Subscription pulseTween_, ringTween_, effectTween_;
};

}  // namespace view::chuancheng
