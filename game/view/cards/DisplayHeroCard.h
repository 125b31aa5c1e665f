#pragma once
// DisplayHeroCard: the pop-up of one card type by plan id (item "view_displayHeroCard"): the card's face
// and a close button. It reads DisplayBigHeroCardId and DisplayBigCardIsSP of the scratch record at every
// opening and puts the fragment flag back whenever it closes.

#include <memory>

#include "game/view/cards/CardWindow.h"
#include "game/view/cards/DisplaySelfHeroCardContent.h"

namespace view::cards {

class DisplayHeroCard : public CardWindow {
  RT_CLASS(DisplayHeroCard, CardWindow, "view.cards.DisplayHeroCard")

 public:
  static std::shared_ptr<DisplayHeroCard> create() { return std::shared_ptr<DisplayHeroCard>(new DisplayHeroCard()); }
  static constexpr double kHeight = 770;

  // Releases the big picture and its copy.
  void delInfo();

 protected:
  // The buttons' taps.
  void tapClose();
  DisplayHeroCard() : CardWindow(kHeight, kHeight) {}
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  std::shared_ptr<DisplaySelfHeroCardContent> face_;
  std::shared_ptr<rt::TextField> txName_;
  std::shared_ptr<components::DisplayButton> btClose_;
};

// Puts back the scratch record's pop-up flags as the close buttons do.
void resetCardFlags();

}  // namespace view::cards
