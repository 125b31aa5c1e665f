/*
 * Keeps a list row's lock, check box and grey look in step with the picker's shared choice. setRow
 * clears the last fill, stores the new material and lets the subclass draw it; follow then derives
 * the selection from the choice and showState paints it. After a tap the picker calls follow
 * alone, so icon and texts stay as drawn.
 */
#include "game/view/strengthen/MaterialCard.h"

#include <algorithm>

#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "ui/display/BitmapText.h"

namespace view::strengthen {


void MaterialCard::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicMaterialRowUp), std::string(keys::kPicMaterialRowUp), std::string(keys::kPicRowGrey));
  setRightImage(std::string(keys::kPicEndBlue), std::string(keys::kPicEndGrey));
}

// Zero stands for no material and is not held, even if it were in the list.
bool MaterialCard::Choice::holds(uint32_t id) const {
  return id != 0 && std::find(chosen.begin(), chosen.end(), id) != chosen.end();
}

void MaterialCard::setRow(const Row& row) {
  clearDrawing();
  serverId_ = row.serverId;
  isLock_ = row.isLock;
  skillGray_ = row.skillGray;
  choice_ = row.choice;
  draw();
  raisePortrait(*this, portrait_);
  follow();
}

void MaterialCard::follow() {
  isSelect_ = choice_ && choice_->holds(serverId_);
  // A chosen row stays selectable when the choice is full, so that it can be unticked: with 6 of 6
  // chosen, a ticked row gives true and an unticked one false.
  canSelect_ = isSelect_ || (choice_ && choice_->chosen.size() < choice_->room);
  showState();
}

void MaterialCard::showState() {
  const bool grey = isLock_ || !canSelect_;
  setEnabled(!grey);
  auto& s = services();
  const auto art = isLock_ ? keys::kPicLock : isSelect_ ? keys::kPicSelectTrue : keys::kPicSelectFalse;
  auto bmp = s.picture(art);
  if (!square_) {
    square_ = rt::Bitmap::create();
    square_->setName("square");
  }
  square_->setBitmapData(bmp);
  square_->setName(std::string(art));
  if (bmp) {
    // Centres the art in the square: a picture 60 wide lands at 485 + (100 - 60) / 2 = 505.
    square_->setX(kSquareX + (kSquare - bmp->width()) / 2);
    square_->setY(kSquareY + (kSquare - bmp->height()) / 2);
  }
  addChild(square_);
  if (strip_) strip_->setBitmapData(s.picture(grey ? keys::kPicLowerBarMaterialGrey : keys::kPicLowerBarMaterial));
}

void MaterialCard::clearDrawing() {
  disposeIcon();
  emptyBag();  // what the last fill showed
}

void MaterialCard::removeHandler() {
  clearDrawing();
  serverId_ = 0;
  choice_.reset();
}

}  // namespace view::strengthen
