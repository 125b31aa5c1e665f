/*
 * Shows the zones of one group as a grid and hands the chosen one to its owner through
 * serverSelectCall. setServerData() shows a group whose zones are already held, or requests them
 * first and shows the group from the reply. Both paths end in showGroup(), which fills zones_; the
 * grid and onRow() use that same list, so a tap finds the row that was drawn.
 */
#include "game/view/login/ServerView.h"

#include <algorithm>

#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "game/handle/LoginManager.h"
#include "game/handle/ZoneGroupManager.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/login/LoginKeys.h"

namespace view::login {

std::shared_ptr<ServerView> ServerView::create(double stageHeight) {
  auto p = std::shared_ptr<ServerView>(new ServerView(stageHeight));
  p->build();
  return p;
}

void ServerView::build() {
  // Both registrations come before the frame, header and buttons that are drawn from this art.
  kit::registerFrameArt();
  ServerButton::registerArt();
  kit::drawTopBand(*this, kWidth);
  kit::frame(*this, {.w = kWidth, .h = height_});
  kit::label(*this, {.x = kWidth / 2, .y = 14, .text = keys::kServerTitle, .centred = true});
  auto back = kit::button(*this, {.x = 66, .y = 32, .text = keys::kBtnReturn, .skin = kit::Skin::YELLOW_RETURN_BTN,
                                  .onTap = tap(&ServerView::goBack)});
  if (auto h = components::nineRect(keys::kPicHeader, 636, 31)) {
    h->setX(2);
    h->setY(65);
    addChild(h);
  }
  kit::label(*this, {.x = 20, .y = 68, .text = keys::kServerHeader});
  // The area ends at 101 + height_ - 130, which is 29 above the bottom of the view.
  pane_ = ServerButton::grid(*this, "zones", {.x = 2, .y = 101, .w = kPaneWidth, .h = height_ - 130}, kZoneTop,
                             tap(&ServerView::onRow));
}

void ServerView::setServerData(uint32_t groupId) {
  auto group = handle::ZoneGroupManager::getZoneGroupByID(groupId);
  // An unknown id leaves the grid as it stands.
  if (!group) return;
  // An empty list counts as not yet fetched, so a group that has no zones is requested again each
  // time it is opened.
  if (group->zoneList.empty()) {
    handle::LoginManager::getZoneList(tap(&ServerView::showGroup), {}, groupId);
    return;
  }
  showGroup(groupId);
}

void ServerView::showGroup(uint32_t groupId) {
  shownGroup_ = groupId;
  std::vector<ServerButton::Row>& zones = zones_;
  zones.clear();
  // Looked up again by id, since this may run later, from the reply. A group that is no longer
  // found gives an empty grid.
  if (auto group = handle::ZoneGroupManager::getZoneGroupByID(groupId)) {
    zones.reserve(group->zoneList.size());
    // In these rows id is the zone and zoneID the group, which is why pick() passes zoneID first.
    // The zone's status travels as the button's state.
    for (const auto& zone : group->zoneList)
      zones.push_back({.state = static_cast<int32_t>(zone.status),
                       .label = zone.zoneName,
                       .width = kZoneWidth,
                       .id = zone.zoneID,
                       .zoneID = groupId,
                       .serverName = zone.zoneName});
  }
  ServerButton::fillGrid(pane_, zones);
}

void ServerView::onRow(const kit::RowTap& tapped) {
  if (const auto* row = kit::clicked(zones_, tapped)) pick(*row);
}

void ServerView::goBack() {
  if (returnCall) returnCall();
}

void ServerView::pick(const ServerButton::Row& row) {
  if (serverSelectCall) serverSelectCall(row.zoneID, row.id, row.serverName);
}

}  // namespace view::login
