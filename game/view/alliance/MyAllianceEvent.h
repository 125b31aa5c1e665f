#pragma once
// MyAllianceEvent: the guild event log ("view_MyAllianceEvent"): the events the guild hub fetched, newest
// first, under the tabs all, outer and inner. It sends nothing; its return button leads back to the hub, and a
// tap on a war declaration's row to the war hub.

#include <array>
#include <memory>
#include <vector>

#include "game/model/rules/GuildEventLog.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/SelectGroup.h"
#include "game/view/components/TabBtnComponent.h"

namespace ui {
class ScrollPaneContent;
}

namespace view::alliance {

namespace events = model::rules::events;

class AllianceEventBar;

class MyAllianceEvent : public BgViewSprite {
  RT_CLASS(MyAllianceEvent, BgViewSprite, "view.alliance.MyAllianceEvent")

 public:
  static std::shared_ptr<MyAllianceEvent> create();
  static constexpr double kListX = 15, kListY = 130, kListBelow = 20, kTabY = 62;

  events::Tab tab() const { return tab_; }
  // The tabs from left to right: all, outer, inner.
  const std::array<std::shared_ptr<components::TabBtnComponent>, 3>& tabs() const { return tabs_; }

 protected:
  MyAllianceEvent();
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void fill(events::Tab tab);
  void onRow(const kit::RowTap& tapped);

  events::Tab tab_ = events::Tab::All;
  std::shared_ptr<components::SelectGroup> group_;
  std::array<std::shared_ptr<components::TabBtnComponent>, 3> tabs_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::vector<rt::Value> rows_;
};

}  // namespace view::alliance
