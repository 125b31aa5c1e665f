#pragma once
// MoveCard: one card of the formation screen. It shows a big role-card picture at its formation position and
// follows the pointer while the player drags it; a drop near a position's anchor runs the host's drop rules
// (GameFormation::moveTo), any other drop puts every card back (GameFormation::userDataToCard).
//
// The formation screen makes nine (team numbers 1 to 9, 9 the assist card) and keeps them; a card holds its
// host weakly, and its listeners and frame callback are its own subscriptions.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/base/Subscription.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "game/model/info_user.h"

namespace ui {
class BitmapSprite;
}

namespace view::game {

class GameFormation;

class MoveCard : public rt::Sprite, public ViewObject {
  RT_CLASS(MoveCard, rt::Sprite, "view.game.MoveCard")

 public:
  static std::shared_ptr<MoveCard> create(uint32_t inTeamNum, const std::shared_ptr<GameFormation>& host);
  ~MoveCard() override;

  // Shows a card; nothing clears it.
  void setInfo(const std::optional<::model::InfoRoleCardModel>& info);
  // Clears the card and every listener; the icon goes back to its pool.
  void remove();
  // Gives the icon and its picture (taken off this card) to a screen that shows the same card type next;
  // the card shows nothing more until setInfo.
  struct Picture {
    std::shared_ptr<rt::DisplayObject> icon;
    std::shared_ptr<ui::BitmapSprite> card;
  };
  Picture handOver();

  uint32_t sizeId() const { return sizeId_; }
  // Places the card at a position: on the grid with its level label, off the screen on the bench.
  void setSizeId(uint32_t position);

  void drogGo();
  void drogOver();
  bool dragging() const { return dragging_; }

  const std::optional<::model::InfoRoleCardModel>& info() const { return info_; }
  const std::shared_ptr<ui::BitmapSprite>& card() const { return card_; }

  const uint32_t inTeamNum;
  int32_t serverId = 0;  ///< the line-up entry's card, 0 for none, -1 for the assist card

  // The anchor of each formation position in the host's coordinates.
  static constexpr std::array<std::array<double, 2>, 9> kAnchors = {
      {{157, 208}, {322, 208}, {487, 208}, {157, 393}, {322, 393}, {487, 393}, {157, 685}, {322, 685}, {487, 685}}};
  static constexpr double kDropRadius = 70;
  static constexpr double kPictureScale = 0.6;

 protected:
  MoveCard(uint32_t inTeamNum, const std::shared_ptr<GameFormation>& host);

 private:
  void listenForPress(bool on);
  void follow();

  // The formation it is dragged over, held weakly: a press may end after the formation has gone.
  std::shared_ptr<GameFormation> host() const { return thisParent_.lock(); }
  std::weak_ptr<GameFormation> thisParent_;
  std::optional<::model::InfoRoleCardModel> info_;
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<ui::BitmapSprite> card_;
  uint32_t sizeId_ = 0;
  bool dragging_ = false;
  // Last: they end first.
  rt::Subscription press_;
  rt::Subscription release_;
  rt::Subscription rootUp_;
  rt::Subscription rootLeave_;
  rt::Subscription follow_;
};

}  // namespace view::game
