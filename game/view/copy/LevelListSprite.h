#pragma once
// LevelListSprite: the stage list ("view_LevelListSprite"): a strip of chapter tabs, the virtual list of a
// chapter's stages and a return button. A tap routes by the row's band (icon, sweep button, the rest): it
// sweeps a three-star stage, offers power, or records the stage in the campaign selection and hands over to
// the assist choice or, when nobody can assist, straight to the formation.

#include <memory>
#include <vector>

#include "engine/value/Value.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class ScrollPaneContent;
}

namespace view::copy {

class LevelComponent;

class LevelListSprite : public BgViewSprite {
  RT_CLASS(LevelListSprite, BgViewSprite, "view.copy.LevelListSprite")

 public:
  static std::shared_ptr<LevelListSprite> create();
  static constexpr double kListX = 15, kListY = 80, kListWidth = 610, kRowHeight = 115;
  static constexpr double kStripX = 110, kStripY = 14, kStripWidth = 416, kStripHeight = 46, kTabWidth = 138;

  const std::vector<std::shared_ptr<components::TabBtnComponent>>& tabs() const { return tabs_; }
  int32_t copyType() const { return copyType_; }

 protected:
  LevelListSprite();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  // The stage rows of a chapter in the order the list shows them.
  std::vector<model::CopySmallModel> stagesOf(int32_t chapterId) const;
  void buildTabs();
  void buildList(int32_t chapterId);
  void moveToChosen();
  void tapTab(int32_t chapterId);
  void onRow(const kit::RowTap& tapped);
  void onPress(const kit::RowTap& pressed);
  void closeIntro();
  void sweep(const std::shared_ptr<LevelComponent>& row);
  void swept(int32_t gate);
  void doReturn();
  void handOver(const model::CopySmallModel& stage, bool isNew);
  void afterFriends();
  void decide();

  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<rt::Sprite> strip_;
  std::shared_ptr<components::DisplayButton> back_;
  std::vector<std::shared_ptr<components::TabBtnComponent>> tabs_;
  std::weak_ptr<rt::NativeObject> intro_;
  std::shared_ptr<components::SelectGroup> group_;
  model::cards::SweepGuard fastFightTime_;
  std::weak_ptr<LevelComponent> curLevelComponent_;
  uint32_t oldLevel_ = 0;
  int32_t copyType_ = 1;
};

}  // namespace view::copy
