#pragma once
// MyRankingBar: a result row of the exam lobby, used for the player's result of today (rank 0: a low band)
// and for his own entry in the previous exam's ranking (a taller band, with the claim button of its award
// when the row is the player's own entry). The lobby binds the claim button (kClaimPart) when it draws the
// row; the row holds no handler of its own.

#include <cstdint>
#include <memory>
#include <string_view>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::imperial {

class MyRankingBar : public rt::Sprite, public ViewObject {
  RT_CLASS(MyRankingBar, rt::Sprite, "view.imperial.MyRankingBar")

 public:
  static constexpr double kWidth = 610, kTodayHeight = 70, kOwnHeight = 100;
  static std::shared_ptr<MyRankingBar> create() { return std::shared_ptr<MyRankingBar>(new MyRankingBar()); }

  void updateView(uint32_t rank, uint32_t rightAnswers, uint32_t seconds, bool ownEntry, bool separator = false);
  void removeHandler();
  // Enabled while the award waits; greyed, still shown, once taken.
  void setClaimable(bool open);
  void dropClaim();
  static constexpr std::string_view kClaimPart = "claim";
  // The claim button of the own entry; null on other rows and once the award is taken.
  const std::shared_ptr<components::DisplayButton>& claimButton() const { return claim_; }

  double rowHeight() const { return rank_ == 0 ? kTodayHeight : kOwnHeight; }

 protected:
  MyRankingBar() = default;

 private:
  uint32_t rank_ = 0;
  std::shared_ptr<rt::Shape> band_;
  std::shared_ptr<components::DisplayButton> claim_;
  std::shared_ptr<ui::BitmapText> title_, right_, time_;
};

}  // namespace view::imperial
