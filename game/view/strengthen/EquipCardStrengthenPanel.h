#pragma once
// EquipCardStrengthenPanel: the window "view_equipCardStrengthenPanel" that raises one equipment piece by
// one or ten levels for silver. It shows the piece, its level and up to three attributes now and at the
// target, the cost beside the player's silver, and applies the server's record (StrengthenResults), once,
// whether or not it is still shown. While shown it plays the success: a flame over the piece with the
// strengthening sound, then, on the turn after the flame's end, the piece as it now stands, with the
// reached level and first two values pulsing over the current column when the level rose.

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/model/rules/Strengthening.h"
#include "game/net/card.h"
#include "game/view/BgViewSprite.h"
#include "ui/display/BitmapMovie.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/TabBtnComponent.h"
#include "game/view/strengthen/ResultEffects.h"

namespace ui {
class BitmapText;
}

namespace view::strengthen {

class EquipCardStrengthenPanel : public BgViewSprite {
  RT_CLASS(EquipCardStrengthenPanel, BgViewSprite, "view.strengthen.EquipCardStrengthenPanel")

 public:
  static std::shared_ptr<EquipCardStrengthenPanel> create() {
    return std::shared_ptr<EquipCardStrengthenPanel>(new EquipCardStrengthenPanel());
  }
  ~EquipCardStrengthenPanel() override;

  // The card's art: a press inside returns.
  static constexpr double kArtLeft = 220, kArtTop = 145, kArtRight = 425, kArtBottom = 350;
  // Where the flame plays, on the card's art.
  static constexpr double kFlameX = 320, kFlameY = 250;
  static constexpr int kFlameFps = 12;

  const model::rules::EquipStrengthenPreview& preview() const { return preview_; }
  bool playing() const { return playing_; }

 protected:
  EquipCardStrengthenPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  // False (and the window closes) without the piece or its row.
  bool setServerId(uint32_t id);
  void up1Lv();
  void up10Lv();
  void setUpLv(uint32_t step);
  void setTempMainCard();
  void onMouse(const rt::Value& event);
  void doOK();
  void unlock();
  // A failed strengthening unlocks, except after a reply of another id: the login window stands over it.
  void sendFailed(const handle::RequestFault& fault);
  void onStrengthened(game::net::SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS& rs);
  void succeeded(bool levelUp);
  bool current(uint64_t run) const { return run == run_ && stage(); }
  void updateMainCardInfo(uint64_t run);
  void pulseValues();
  void pulseEnded();
  void showOldValues(bool shown);
  void endEffects();
  void doReturn();
  void doJump();
  void text(std::shared_ptr<ui::BitmapText>& slot, std::string_view name, double x, double y, std::string_view id,
            std::vector<rt::Value> values);

  uint32_t serverId_ = 0;
  uint32_t upLv_ = 0;
  bool canClick_ = true;
  bool playing_ = false;
  uint64_t run_ = 0;  // the success being played; a departure ends it
  uint32_t sentPiece_ = 0, sentLevel_ = 0;  // the piece as it stood when the request went
  bool levelUp_ = false;
  std::vector<std::string> reached_;  // the target level and first two values, as shown
  model::rules::EquipStrengthenPreview preview_;

  std::shared_ptr<components::DisplayButton> confirm_, jump_;
  std::shared_ptr<components::TabBtnComponent> up1_, up10_;
  std::shared_ptr<rt::DisplayObject> big_;
  std::shared_ptr<ui::BitmapMovie> arrow_;
  std::shared_ptr<rt::Bitmap> badge_;
  std::shared_ptr<ui::BitmapText> oldLv_, newLv_, cost_, silver_;
  std::array<std::shared_ptr<ui::BitmapText>, 3> labels_{}, olds_{}, news_{};
  std::shared_ptr<ui::BitmapMovie> flame_;
  std::shared_ptr<ValuePulse> pulse_;
};

}  // namespace view::strengthen
