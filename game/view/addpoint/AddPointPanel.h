#pragma once
// AddPointPanel: the adding window ("view_addpoint"). Each attribute button asks the server to train one of
// the card's four attributes for honour, with an optional friend's blessing (the friend then rests) and,
// from VIP 2, a premium blessing. The card is AddPointServerID and the friend AddPointFriendID of the
// scratch record; the blessing friend picker writes the friend and reopens the window.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/net/card.h"
#include "game/view/BgViewSprite.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/DisplayIcoButton.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class BitmapText;
}

namespace view::addpoint {

class AddPointPanel : public BgViewSprite {
  RT_CLASS(AddPointPanel, BgViewSprite, "view.addpoint.AddPointPanel")

 public:
  static std::shared_ptr<AddPointPanel> create() { return std::shared_ptr<AddPointPanel>(new AddPointPanel()); }

  // Layout.
  static constexpr double kFriendSlotX = 90, kFriendSlotDY = 50;

  bool locked() const { return locked_; }
  std::optional<int64_t> price() const { return costRmb_; }

  void setFriendIco();

 protected:
  AddPointPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void setInfo(uint32_t serverId);
  // The tap on the button of attribute `attr` (1 to 4).
  void sendAdd(uint8_t attr);
  void drawValues(int highlight, bool honourPlain);
  void cacleRange();
  void onFriendZFBtnClick();
  void onClickFriend();
  void emptyFriendSlot();
  void showFriendIcon(uint32_t planId, uint32_t level);
  void setBtnStatus(bool on);
  void doReturn();
  void refused(std::string_view text);
  bool premiumOn() const;
  void onAdded(game::net::SC_PACK_PLAYER_CARD_CULTIVATE_RS& rs);
  void unlock() { setBtnStatus(true); }
  void onFriendsFresh();
  void openFriendPicker();

  uint32_t serverId_ = 0;
  // The card and friend of the request under way, and the card's trained parts when it was sent.
  uint32_t sentCard_ = 0, sentFriend_ = 0;
  TrainedParts sentParts_{};
  std::optional<int64_t> costRmb_, blessingHours_;
  bool locked_ = false;
  int highlight_ = 0;
  std::array<std::shared_ptr<components::DisplayIcoButton>, 4> buttons_;
  std::array<std::shared_ptr<ui::BitmapText>, 4> values_, costs_;
  std::shared_ptr<ui::BitmapText> potential_, honour_, range_;
  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<components::TabBtnComponent> friendTab_, rmbTab_;
  std::shared_ptr<rt::Sprite> friendSlot_;
  std::shared_ptr<rt::DisplayObject> friendIcon_, big_, blessingBg_;
  std::shared_ptr<rt::Bitmap> taiji_, background_, rmbIcon_;
  std::shared_ptr<ui::BitmapText> priceText_;
};

}  // namespace view::addpoint
