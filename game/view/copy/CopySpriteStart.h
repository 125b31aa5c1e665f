#pragma once
// CopySpriteStart: the campaign's chapter list ("view_CopyModule"). Three tabs choose the chapter kind (main,
// fengyao, activity); a virtual list shows that kind's chapters, and a tap on an open one opens its stages.
// The activity tab reuses the activities held until their next-request time (ActivityList).

#include <array>
#include <memory>

#include "engine/value/Value.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class ScrollPaneContent;
}

namespace view::copy {

class CopySpriteStart : public BgViewSprite {
  RT_CLASS(CopySpriteStart, BgViewSprite, "view.copy.CopySpriteStart")

 public:
  static std::shared_ptr<CopySpriteStart> create();
  static constexpr double kListX = 15, kListY = 80, kListWidth = 610, kRowHeight = 115;
  static constexpr double kTabX = 20, kTabY = 14, kTabSpacing = 140;

  const std::shared_ptr<components::TabBtnComponent>& tab(int kind) const { return tabs_[kind - 1]; }

 protected:
  CopySpriteStart();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void tapTab(int32_t kind);
  void useRows(int32_t kind);
  void showKind(int32_t kind);
  void showActivities();
  void onRow(const kit::RowTap& tapped);

  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::array<std::shared_ptr<components::TabBtnComponent>, 3> tabs_{};
  std::shared_ptr<components::SelectGroup> group_;
  int32_t rowKind_ = 0;
  int32_t shownKind_ = 0;
};

}  // namespace view::copy
