#pragma once
// WashPointPanel: the washing window ("view_washpoint") of the card in AddPointServerID. Above an
// attribute's base value a wash takes back trained points at the normal price, one or up to ten; down to the
// wash depth below it, one point at the special price after a confirmation. The server returns the card's
// new trained parts and potential.

#include <array>
#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "game/model/rules/Training.h"
#include "game/net/card.h"
#include "game/view/BgViewSprite.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/DisplayIcoButton.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class BitmapMovie;
class BitmapText;
}

namespace view::addpoint {

class WashPointPanel : public BgViewSprite {
  RT_CLASS(WashPointPanel, BgViewSprite, "view.addpoint.WashPointPanel")

 public:
  static std::shared_ptr<WashPointPanel> create() { return std::shared_ptr<WashPointPanel>(new WashPointPanel()); }

  const model::rules::training::WashCost& cost(int attr) const { return costs_.at(attr - 1); }
  bool locked() const { return locked_; }

 protected:
  WashPointPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void setInfo(uint32_t serverId);
  void calcCost();
  // The tap on an enabled wash button of attribute `attr` (1 to 4).
  void onWash(uint8_t attr);
  void drawValues(int highlight, bool honourPlain);
  void callAlert(uint8_t attr);
  void sendWash(uint8_t attr, int64_t price, uint32_t points);
  void onWashed(game::net::SC_PACK_PLAYER_WASH_POINT_RS& rs);
  void unlock() { setBtnStatus(true); }
  void setBtnStatus(bool on);
  void doReturn();
  void lightIncense();
  void putOutIncense();

  uint32_t serverId_ = 0;
  // The card of the wash under way and its trained parts when it was sent.
  uint32_t sentCard_ = 0;
  TrainedParts sentParts_{};
  model::rules::training::WashPrices prices_;
  bool locked_ = false;
  std::array<model::rules::training::WashCost, 4> costs_{};
  std::array<std::shared_ptr<components::DisplayIcoButton>, 4> buttons_;
  std::array<std::shared_ptr<ui::BitmapText>, 4> values_, priceTexts_;
  std::shared_ptr<ui::BitmapText> potential_, honour_, caption_;
  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<components::SelectGroup> group_;
  std::shared_ptr<components::TabBtnComponent> oneTab_, tenTab_;
  std::shared_ptr<rt::DisplayObject> big_;
  std::shared_ptr<rt::Bitmap> background_, burner_;
  std::shared_ptr<ui::BitmapMovie> smoke_;
};

}  // namespace view::addpoint
