#pragma once
// ImperialSelectPanel: the exam kind choice ("view_imperialSelectPanel"), opened by the lobby once it has
// stored the way of the attempt. A touch on one of the three kinds stores it as the exam's answer type and
// opens the quiz; the return button goes back to the lobby. It sends nothing and checks nothing.

#include <memory>
#include <vector>

#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::imperial {

class ImperialSelectBar;

class ImperialSelectPanel : public BgViewSprite {
  RT_CLASS(ImperialSelectPanel, BgViewSprite, "view.imperial.ImperialSelectPanel")

 public:
  static std::shared_ptr<ImperialSelectPanel> create();
  static constexpr double kPaneX = 15, kPaneY = 193;


 protected:
  ImperialSelectPanel() = default;
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void onRow(const kit::RowTap& tapped);
  void leaveTo(std::string_view item);

  std::shared_ptr<ui::ScrollPaneContent> pane_;
  std::shared_ptr<ui::BitmapText> title_;
};

}  // namespace view::imperial
