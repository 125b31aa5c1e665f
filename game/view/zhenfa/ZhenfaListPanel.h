#pragma once
// ZhenfaListPanel: the formation skill card list (module "view_zhenfa_list"). A tap on a row's icon shows
// the card; elsewhere it opens the card's formation skill detail as the module.

#include <memory>
#include <vector>

#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class ScrollPaneContent;
}  // namespace ui

namespace view::zhenfa {

class ZhenfaListPanel : public BgViewSprite {
  RT_CLASS(ZhenfaListPanel, BgViewSprite, "view.zhenfa.ZhenfaListPanel")

 public:
  static std::shared_ptr<ZhenfaListPanel> create() { return std::shared_ptr<ZhenfaListPanel>(new ZhenfaListPanel()); }
  static constexpr double kListX = 15, kListY = 230, kListWidth = 610, kRowHeight = 115;

  void setContent();

 protected:
  ZhenfaListPanel() = default;
  void moduleInit() override;
  void moduleAddStage() override;

 private:
  void onRow(const kit::RowTap& tapped);
  void doReturn();

  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::vector<uint32_t> rows_;
};

}  // namespace view::zhenfa
