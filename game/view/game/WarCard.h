#pragma once
// WarCard: the card standing in one battle slot: its picture, its hit-point and rage bar, the counts of the
// buffs on it, a grey copy while it is dead, the entrance overlay of a new wave's enemies, the spin of a
// knocked-out card and, between waves, the drag of an own card onto another own slot.
//
// The battle stage makes twelve, one per field slot, names them "card<slot>", attaches them to its card
// layer and reuses them for every wave. A card is on the display while its slot has an occupant.
// Ownership: the stage holds the cards; a card holds its layer and the stage's refill weakly. Every per-frame
// or timed callback is a subscription of the card and ends with it.
//
// EXAMPLE:
//   card->setInfo(128, 20011, false, 500, 0, 0);   // an enemy at its slot point
//   card->mcBlood->setHp(0);                        // dead: the grey copy lies over it

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "game/model/rules/cards/BattleDisplayRules.h"
#include "game/view/game/CardBlood.h"

namespace ui {
class BitmapSprite;
}

namespace view::game {

class WarCard : public rt::Sprite, public ViewObject {
  RT_CLASS(WarCard, rt::Sprite, "view.game.WarCard")

 public:
  static std::shared_ptr<WarCard> create();
  ~WarCard() override;

  // The layer the card stands on and the stage's rebuild of an own slot (for drops between waves).
  void attach(const std::shared_ptr<rt::Sprite>& cardDisplay, std::function<void(uint32_t sizeId)> refill);

  // A new occupant; `painId` 0 empties the slot and takes the card off the display. With `pictureLater` the
  // occupant's picture and its bar's drawing are left to preparePicture(), which must run before the card
  // shows.
  void setInfo(uint32_t sizeId, uint32_t painId, bool isBoss, uint32_t hp, uint32_t rage, uint32_t maxHP = 0,
               bool pictureLater = false);
  // Makes the picture setInfo left for later, under the bar, and draws the bar; nothing when there is none
  // to make.
  void preparePicture();
  bool picturePending() const { return picturePending_; }
  // Releases the picture and its icon, hides the bar's bitmap.
  void remove();

  // A picture an ordinary card of type `planId` can show, made on another screen: the icon, the icon's
  // flattened copy (at kCardScale, at the origin) and, when made, that copy drawn at its size. The next card
  // that makes a picture of that type (at the opening, or entering from the bench) takes it instead of
  // drawing one; the rest go when the battle's screen leaves.
  struct Ahead {
    uint32_t planId = 0;
    std::shared_ptr<rt::DisplayObject> icon;
    std::shared_ptr<ui::BitmapSprite> card;
    std::shared_ptr<rt::Bitmap> picture;
  };
  static void keepAhead(Ahead ahead);
  // Returns the pictures no card took to their pool.
  static void forgetAhead();
  // `card` drawn once at its scale and place, as a card shows it; null when it has no pixels to draw.
  static std::shared_ptr<rt::Bitmap> sizedPicture(const ui::BitmapSprite& card);
  // The picture's scale and the bar's width of an ordinary card, and a boss's bar width.
  static constexpr double kCardScale = 0.6;
  static constexpr double kBarWidth = 110, kBossBarWidth = 150;

  void setHasBlood(bool on);

  void addBuff(uint32_t buffId);
  void delBuff(uint32_t buffId);
  void removeAllBuff();
  // Makes the looping icon of a display effect as a child of the card (the effect player joins here); none
  // or a null result: the buff is counted without an icon.
  std::function<std::shared_ptr<rt::DisplayObject>(WarCard& card, uint32_t skillId)> makeBuffIcon;
  // Told when an icon it made leaves the card, so that its maker can end it.
  std::function<void(const std::shared_ptr<rt::DisplayObject>& icon)> dropBuffIconOf;

  // Queues a life-steal amount; amounts show one by one, twelve a second, through `showHeal`.
  void pushXiXie(uint32_t amount);
  void runXiXie();
  // Shows one life-steal heal on the card (the floating numbers join here); without it the bar rises.
  std::function<void(WarCard& card, uint32_t amount)> showHeal;

  void rotateIng(bool on);
  bool die() const { return die_; }
  void setDie(bool on);
  // Makes the grey copy a death shows ahead of it, from the picture as it stands (about a millisecond);
  // false when there is nothing to make.
  bool prepareDeath();
  void showOpen(bool on);
  bool opening() const { return openAdd_ != nullptr; }

  void canDrag(bool on);
  bool dragging() const { return isDrog_; }
  void drogGo();
  void drogOver();

  // The slot number read from the name ("card129" gives 129).
  uint32_t getSize() const;
  uint32_t sizeId() const { return sizeId_; }
  bool isBoss() const { return isBoss_; }
  uint32_t planId() const { return planId_; }
  int32_t initX = 0;
  int32_t initY = 0;

  // The picture's source at the card's scale (0.6, a boss's 0.8), null while the slot is empty; the icon it
  // was flattened from.
  const std::shared_ptr<ui::BitmapSprite>& card() const { return card_; }
  // The picture as the card shows it: the source scaled once to the card's size (the source itself when it
  // has no pixels to scale).
  const std::shared_ptr<rt::Bitmap>& picture() const { return picture_; }
  // The bar; its bitmap stands on the card while hasBlood holds.
  std::unique_ptr<CardBlood> mcBlood;

  // The drop radius between waves, in pixels: a drop closer than this to an own slot point takes it.
  static constexpr double kDropRadius = 70;

 protected:
  WarCard();

 private:
  struct BuffIcon {
    uint32_t skillId = 0;
    int32_t sort = 0;
    std::shared_ptr<rt::DisplayObject> icon;
  };
  void dropBuffIcon(uint32_t skillId);
  // The rules' outcome of adding or removing a buff, with the missing row logged; none without tables.
  std::optional<model::cards::BuffResult> changeBuff(uint32_t buffId, bool adding);
  void onPress();
  void follow();
  void stopXiXie();
  void layBloodOnTop();
  // Shows card_ as picture_, scaled once: a frame then copies its pixels instead of scaling the source.
  // `under` puts it below the card's other children.
  void showPicture(bool under);
  // Puts picture_ (card_ itself when there is none) on the card with card_'s alpha.
  void addPicture(bool under);
  void dropPicture();
  void makePicture(bool under);
  // Takes a picture kept ahead for this card's type; false when there is none.
  bool takeAhead();

  // The fight's card layer, held weakly: the card may outlive the fight's display.
  std::shared_ptr<rt::Sprite> cardLayer() const { return cardDisplay_.lock(); }
  std::weak_ptr<rt::Sprite> cardDisplay_;
  std::function<void(uint32_t)> refill_;
  std::shared_ptr<ui::BitmapSprite> card_;
  std::shared_ptr<rt::Bitmap> picture_;
  std::shared_ptr<rt::DisplayObject> cardObj_;
  std::shared_ptr<rt::Bitmap> dieDisplay_;
  // The grey copy made ahead, and the pixels it was made of.
  std::shared_ptr<rt::BitmapData> grey_;
  std::weak_ptr<rt::BitmapData> greyOf_;
  bool greyIsCurrent() const;
  std::shared_ptr<rt::DisplayObject> openAdd_;
  uint32_t sizeId_ = 0;
  bool picturePending_ = false;
  uint32_t planId_ = 0;
  bool isBoss_ = false;
  bool hasBlood_ = true;
  bool isDrog_ = false;
  bool draggable_ = false;
  bool die_ = false;
  model::cards::BuffCard buffs_;  // the running buff movies and the stealth count
  std::vector<BuffIcon> buffList_;
  std::deque<uint32_t> xiXieList_;
  // Last: they end first, while what their callbacks use still stands.
  rt::Subscription press_;
  rt::Subscription followFrame_;
  rt::Subscription rootUp_;
  rt::Subscription rootLeave_;
  rt::Subscription spin_;
  rt::Subscription xiXie_;
  rt::Subscription openMovie_;
};

}  // namespace view::game
