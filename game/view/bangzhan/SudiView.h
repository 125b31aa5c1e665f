#pragma once
// SudiView: the nemesis tab of the guild-war hub: the guilds that attacked the own guild, fetched while the
// list is empty, each with the attack row of the target list.

#include <memory>
#include <string_view>
#include <vector>

#include "game/model/info_guild.h"
#include "game/view/bangzhan/WarTabView.h"

namespace ui {
class ScrollPaneContent;
}

namespace view::bangzhan {

class SudiComponent;

// The row objects of guilds, as both guild lists hand them to their rows.
rt::Value sudiRow(const model::AllianceModel& guild);

class SudiView : public WarTabView {
  RT_CLASS(SudiView, rt::Sprite, "view.bangzhan.SudiView")

 public:
  static std::shared_ptr<SudiView> create();
  static constexpr double kListH = 620;
  void setContent() override;

 protected:
  SudiView() = default;

 private:
  void show();
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

// Fills a pane of SudiComponent rows with the guilds, in their order.
// The list of guild rows the nemesis tab and the target list share, and its rows drawn from the guilds, top
// first.
std::shared_ptr<ui::ScrollPaneContent> guildList(rt::DisplayObjectContainer& parent, std::string_view name, double x, double y,
                                                 double height);
void fillGuildRows(const std::shared_ptr<ui::ScrollPaneContent>& pane, const std::vector<model::AllianceModel>& guilds);

}  // namespace view::bangzhan
