#pragma once
// FriendAddPanel: the offer to befriend the stranger who assisted in a won fight ("view_friendAddPanel"):
// the stranger's card, name and level, and two buttons. Adding sends the friend request; both buttons remove
// the stranger from the assist list, run the gate's end tutorial when the gate had not been cleared before,
// and go back to the stage list. The reply comes after the panel has closed; the cached panel still takes
// it and adds the friend.

#include <memory>

#include "game/net/friend.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapSprite;
class BitmapText;
}  // namespace ui

namespace view::friends {

class FriendAddPanel : public ViewSprite {
  RT_CLASS(FriendAddPanel, ViewSprite, "view.friend.FriendAddPanel")

 public:
  static std::shared_ptr<FriendAddPanel> create();
  static constexpr double kWidth = 600, kHeight = 900;

  const std::shared_ptr<ui::BitmapSprite>& card() const { return cardCopy_; }

 protected:
  FriendAddPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void add();
  void decline();
  void leave();
  void removeStranger();
  static void onAdded(game::net::SC_PACK_PLAYER_ADD_FRIEND_RS& rs);

  std::shared_ptr<rt::Sprite> veil_, titleBar_;
  std::shared_ptr<ui::BitmapText> name_;
  std::shared_ptr<components::DisplayButton> add_, decline_;
  std::shared_ptr<rt::DisplayObject> cardArt_;
  std::shared_ptr<ui::BitmapSprite> cardCopy_;
};

}  // namespace view::friends
