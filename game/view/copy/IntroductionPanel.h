#pragma once
// IntroductionPanel: the stage intro shown beside a stage row while its icon is pressed: the description,
// power and tael cost, clears against the daily limit and the possible drops, three to a row. It is placed
// so that its arrow touches the given point and it stays above the stage's bottom.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Shape.h"
#include "game/view/ViewSprite.h"
#include "game/view/copy/AwardItem.h"
#include "game/view/copy/IIntroduction.h"
#include "game/view/copy/RowText.h"

namespace view::copy {

class IntroductionPanel : public ViewSprite, public IIntroduction {
  RT_CLASS(IntroductionPanel, ViewSprite, "view.copy.IntroductionPanel")

 public:
  static std::shared_ptr<IntroductionPanel> create();
  static constexpr double kWidth = 450;

  void centerPoint(rt::Point point) override;
  void setInfo(const model::CopySmallModel& stage) override;

  double panelHeight() const { return height_; }
  const std::vector<std::shared_ptr<AwardItem>>& cells() const { return cells_; }
  std::string text(std::string_view slot) const {
    auto it = shown_.find(slot);
    return it == shown_.end() ? std::string() : it->second;
  }

 protected:
  IntroductionPanel();
  void moduleInit() override;

 private:
  void setPanelHeight(double h);
  std::shared_ptr<ui::BitmapText>& slot(int n) { return txt_[static_cast<size_t>(n - 1)]; }

  rt::Point arrow_;
  bool hasDrops_ = false;
  double height_ = 0;
  double dropsTop_ = 0;
  ShownTexts shown_;
  std::array<std::shared_ptr<ui::BitmapText>, 9> txt_{};
  std::shared_ptr<rt::Shape> background_;
  std::shared_ptr<rt::Shape> rule_;
  std::vector<std::shared_ptr<AwardItem>> cells_;
};

}  // namespace view::copy
