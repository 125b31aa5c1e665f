#pragma once
// MenpaiTip: the pop-up of a sect card (item "displayMenpaiTip"): the big sect emblem, the sect's name, the
// quality word and the sect card's description from table menpaika, and a close button. It reads
// DisplayBigMenpaiMenpaiId and DisplayBigMenpaiQualityId of the scratch record at every opening.

#include <memory>

#include "game/view/cards/CardWindow.h"

namespace view::cards {

class MenpaiTip : public CardWindow {
  RT_CLASS(MenpaiTip, CardWindow, "view.cards.MenpaiTip")

 public:
  static std::shared_ptr<MenpaiTip> create() { return std::shared_ptr<MenpaiTip>(new MenpaiTip()); }
  static constexpr double kHeight = 560, kFrameHeight = 512;

 protected:
  MenpaiTip() : CardWindow(kHeight, kFrameHeight) {}
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  std::shared_ptr<rt::DisplayObject> emblem_;
  std::shared_ptr<rt::TextField> title_, heading1_, sect_, quality_, heading2_, desc_;
  std::shared_ptr<components::DisplayButton> btClose_;
};

}  // namespace view::cards
