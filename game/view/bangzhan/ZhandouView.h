#pragma once
// ZhandouView: the war tab while no war runs: the tickets held against the fixed three, wins and losses,
// the rules, the ticket purchase and the start of a war (for the president and vice-president, through
// the target list). The hub shows it only with a war state held.

#include <array>
#include <cstdint>
#include <memory>

#include "game/view/bangzhan/WarTabView.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::bangzhan {

class ZhandouView : public WarTabView {
  RT_CLASS(ZhandouView, rt::Sprite, "view.bangzhan.ZhandouView")

 public:
  static std::shared_ptr<ZhandouView> create();
  void setContent() override;
  // Redraws the ticket line after a purchase and applies its award over this view.
  void purchased(const rt::Value& award);

  // The tickets, wins and losses the two lines show.
  std::array<uint32_t, 3> shownLines() const { return shown_; }

 protected:
  ZhandouView() = default;

 private:
  void build();
  void drawLines(uint32_t tickets, uint32_t wins, uint32_t losses);
  void startPressed();
  void buy();

  std::shared_ptr<ui::BitmapText> tickets_, score_;
  std::array<uint32_t, 3> shown_{};
};

}  // namespace view::bangzhan
