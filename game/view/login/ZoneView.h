#pragma once
// ZoneView: the zone view of the login window: the zone groups, the recommended zones and the two zones the
// player used last. A group tap asks for its servers; a zone tap picks that zone with its stored state. The
// groups stand in a virtual pane, three to a row: only the buttons of the rows in view (and one more row)
// are made, from the pool of buttons, however many groups the server lists.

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

class ZoneView : public rt::Sprite, public ViewObject {
  RT_CLASS(ZoneView, rt::Sprite, "view.login.ZoneView")

 public:
  static std::shared_ptr<ZoneView> create(double stageHeight);
  static constexpr double kWidth = 640, kPaneWidth = 634, kGroupTop = 24, kGroupWidth = 164, kRecentWidth = 292;

  void setZoneData();
  void dispose();

  std::function<void()> returnCall;
  std::function<void(uint32_t groupId)> zoneClickCall;
  std::function<void(uint32_t groupId, uint32_t zoneId, const std::string& name, uint32_t status)> serverClickCall;

 private:
  explicit ZoneView(double stageHeight) : height_(stageHeight) {}
  void build();
  void goBack();
  // A tap on a button: a group asks for its zones, a zone is picked.
  void onGroupRow(const kit::RowTap& tapped);
  void pick(const ServerButton::Row& row);
  std::shared_ptr<ServerButton> button(rt::Sprite& area, const ServerButton::Row& row, double x, double y);
  static void clear(rt::Sprite& area, std::vector<std::shared_ptr<ServerButton>>& buttons);

  double height_;
  std::shared_ptr<rt::Sprite> recommendArea_, recentArea_;
  std::shared_ptr<ui::ScrollPaneContent> groupPane_;
  std::vector<ServerButton::Row> groups_;  // what the group grid shows
  std::vector<std::shared_ptr<ServerButton>> recommended_, recent_;
  Showing texts_;  // the headers, gone with the view
};

}  // namespace view::login
