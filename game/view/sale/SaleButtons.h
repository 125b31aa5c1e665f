#pragma once
// The strips under the sale list. SaleCardButtons (role-card and equipment tabs): the total and the count
// of the selection, the two quick-selects of its kind and the sell button. SaleOtherButtons (materials):
// the total, in kind 2 also the count, and the sell button. The strips hold no handler: the window binds
// their buttons when it makes them.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace view::sale {

class SaleCardButtons : public rt::Sprite, public ViewObject {
  RT_CLASS(SaleCardButtons, rt::Sprite, "view.sale.SaleCardButtons")

 public:
  static std::shared_ptr<SaleCardButtons> create();
  void updateView(const std::string& totalPrice, const std::string& count, uint32_t kind);
  void clear() { updateView("0", "0", kind_); }
  uint32_t kind() const { return kind_; }
  // The quick-selects (the kind's first and second) and the sell button.
  const std::shared_ptr<components::DisplayButton>& left() const { return left_; }
  const std::shared_ptr<components::DisplayButton>& right() const { return right_; }
  const std::shared_ptr<components::DisplayButton>& sell() const { return sell_; }

 protected:
  SaleCardButtons() = default;

 private:
  void build();

  uint32_t kind_ = 1;
  std::string shownTotal_, shownCount_;
  std::shared_ptr<components::DisplayButton> left_, right_, sell_;
  std::shared_ptr<ui::BitmapText> totalLabel_, countLabel_, total_, count_;

};

class SaleOtherButtons : public rt::Sprite, public ViewObject {
  RT_CLASS(SaleOtherButtons, rt::Sprite, "view.sale.SaleOtherButtons")

 public:
  static std::shared_ptr<SaleOtherButtons> create();
  void updateView(const std::string& totalPrice, const std::string& count, uint32_t kind);
  void clear() { updateView("0", "0", kind_); }
  uint32_t kind() const { return kind_; }
  const std::shared_ptr<components::DisplayButton>& sell() const { return sell_; }

 protected:
  SaleOtherButtons() = default;

 private:
  uint32_t kind_ = 2;
  std::string shownTotal_, shownCount_;
  std::shared_ptr<components::DisplayButton> sell_;
  std::shared_ptr<ui::BitmapText> totalLabel_, countLabel_, total_, count_;

};

}  // namespace view::sale
