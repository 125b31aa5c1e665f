#pragma once
// ServerView: the zones of one zone group, fetched from the login server the first time the group is opened
// and kept until the zone groups are fetched again. A zone tap picks it (its state is not passed on). The
// zones stand in a virtual pane of pooled buttons, three to a row, made only for the rows in view.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "game/view/login/ServerButton.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::login {

class ServerView : public rt::Sprite, public ViewObject {
  RT_CLASS(ServerView, rt::Sprite, "view.login.ServerView")

 public:
  static std::shared_ptr<ServerView> create(double stageHeight);
  static constexpr double kWidth = 643, kPaneWidth = 634, kZoneTop = 50, kZoneWidth = 164;

  void setServerData(uint32_t groupId);
  void dispose() {}

  std::function<void()> returnCall;
  std::function<void(uint32_t groupId, uint32_t zoneId, const std::string& name)> serverSelectCall;

  // The zone buttons on show, in row order.
  uint32_t shownGroup() const { return shownGroup_; }

 private:
  explicit ServerView(double stageHeight) : height_(stageHeight) {}
  void build();
  void showGroup(uint32_t groupId);
  void goBack();
  void pick(const ServerButton::Row& row);
  void onRow(const kit::RowTap& tapped);

  double height_;
  uint32_t shownGroup_ = 0;
  std::shared_ptr<ui::ScrollPaneContent> pane_;
  std::vector<ServerButton::Row> zones_;  // what the grid shows
};

}  // namespace view::login
