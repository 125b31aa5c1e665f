/*
 * Lets the player choose a server from three stacked areas: all groups, recommended zones and
 * recent zones. The frame, headers and empty areas are built once from the stage height, and
 * setZoneData() then fills them from the zone manager and the stored settings; it can be called
 * again, as it replaces the earlier contents. Taps from all three areas end in pick(), which uses
 * the row's state to tell a group from a zone and calls the matching callback. The owner sets
 * those callbacks; one left unset makes its tap do nothing.
 */
#include "game/view/login/ZoneView.h"

#include <algorithm>

#include "engine/display/MouseEvent.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "game/handle/ZoneGroupManager.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/login/ZoneGrid.h"
#include "ui/display/BitmapText.h"

namespace view::login {

std::shared_ptr<ZoneView> ZoneView::create(double stageHeight) {
  auto p = std::shared_ptr<ZoneView>(new ZoneView(stageHeight));
  p->build();
  return p;
}

void ZoneView::build() {
  kit::registerFrameArt();
  ServerButton::registerArt();
  kit::drawTopBand(*this, kWidth);
  kit::frame(*this, {.w = kWidth, .h = height_});
  shown(texts_, kit::label(*this, {.x = kWidth / 2, .y = 14, .text = keys::kZoneTitle, .centred = true}));
  auto back = kit::button(*this, {.x = 66, .y = 32, .text = keys::kBtnReturn, .skin = kit::Skin::YELLOW_RETURN_BTN,
                                  .onTap = tap(&ZoneView::goBack)});
  // nineRect may give nothing; the band is then left out while the header text over it still
  // appears.
  if (auto h = components::nineRect(keys::kPicHeader, 633, 31)) {
    h->setX(2);
    h->setY(65);
    addChild(h);
  }
  shown(texts_, kit::label(*this, {.x = 20, .y = 68, .text = keys::kGroupHeader}));
  // The pane fills the space between the group header and the recommended header: at stage height
  // 960 it is 509 high and runs from 101 to 610, which is also recommendTop.
  groupPane_ = ServerButton::grid(*this, "groups", {.x = 2, .y = 101, .w = kPaneWidth, .h = height_ - 451}, kGroupTop,
                                  tap(&ZoneView::onGroupRow));
  // The two lower sections are measured from the bottom edge, so a taller stage gives its extra
  // height to the group pane.
  const double recommendTop = height_ - 350, recentTop = height_ - 150;
  for (auto [path, x, w, y] : {std::tuple{keys::kPicHeaderLeft, 2.0, 211.0, recommendTop},
                               std::tuple{keys::kPicHeaderRecommend, 192.0, 443.0, recommendTop},
                               std::tuple{keys::kPicHeaderLeft, 2.0, 211.0, recentTop},
                               std::tuple{keys::kPicHeaderRecent, 192.0, 443.0, recentTop}}) {
    if (auto h = components::nineRect(path, w, 31)) {
      h->setX(x);
      h->setY(y);
      addChild(h);
    }
  }
  shown(texts_, kit::label(*this, {.x = 20, .y = recommendTop + 3, .text = keys::kRecommendHeader}));
  shown(texts_, kit::label(*this, {.x = 20, .y = recentTop + 3, .text = keys::kRecentHeader}));
  // The areas start 20 below their header tops, and the grid offsets come on top of that: the
  // first recommended button stands at height_ - 330 + 24.
  recommendArea_ = rt::Sprite::create();
  recommendArea_->setName("recommended");
  recommendArea_->setY(height_ - 330);
  addChild(recommendArea_);
  recentArea_ = rt::Sprite::create();
  recentArea_->setName("recent");
  recentArea_->setY(height_ - 130);
  addChild(recentArea_);
}

// The tap is resolved against groups_, so that list must stay the one the grid was last filled
// with. A tap that matches no row is ignored.
void ZoneView::onGroupRow(const kit::RowTap& tapped) {
  if (const auto* row = kit::clicked(groups_, tapped)) pick(*row);
}

void ZoneView::goBack() {
  if (returnCall) returnCall();
}

// A group row carries its group id in id. For a zone row id is the zone, and zoneID goes out as
// the group.
void ZoneView::pick(const ServerButton::Row& row) {
  if (row.state == ServerButton::ZONE) {
    if (zoneClickCall) zoneClickCall(row.id);
  } else if (serverClickCall) {
    serverClickCall(row.zoneID, row.id, row.serverName, row.status);
  }
}

std::shared_ptr<ServerButton> ZoneView::button(rt::Sprite& area, const ServerButton::Row& row, double x, double y) {
  auto b = ServerButton::create();
  b->setInfo(ServerButton::rowData(row, tap(&ZoneView::pick, row)));
  b->setX(x);
  b->setY(y);
  area.addChild(b);
  return b;
}

// Each button is told to let go of its contents before it leaves the area. The list must hold only
// children of this area.
void ZoneView::clear(rt::Sprite& area, std::vector<std::shared_ptr<ServerButton>>& buttons) {
  for (auto& b : buttons) {
    b->removeHandler();
    area.removeChild(b);
  }
  buttons.clear();
}

// Safe to call before the lists have arrived: a missing list leaves its area empty, and the old
// buttons are still removed.
void ZoneView::setZoneData() {
  std::vector<ServerButton::Row>& groups = groups_;
  groups.clear();
  if (const auto& list = handle::ZoneGroupManager::zonelist()) {
    groups.reserve(list->size());
    for (const auto& group : *list)
      groups.push_back(
          {.state = ServerButton::ZONE, .label = group->zoneGroupName, .width = kGroupWidth, .id = group->zoneGroupID});
  }
  // Runs even with no groups, so that rows of an earlier list do not stay in the pane.
  ServerButton::fillGrid(groupPane_, groups);
  clear(*recommendArea_, recommended_);
  size_t j = 0;
  if (const auto& list = handle::ZoneGroupManager::recommendZoneList())
    for (const auto& zone : *list) {
      // Three to a row: the fifth zone has j 4 and lands at x 238, y 104 within the area. The list
      // is not cut to a limit here.
      const Point p = zoneGridPosition(j++, kGroupTop);
      recommended_.push_back(button(*recommendArea_,
                                    {.state = static_cast<int32_t>(zone.status),
                                     .label = zone.zoneName,
                                     .width = kGroupWidth,
                                     .id = zone.zoneID,
                                     .status = zone.status,
                                     .serverName = zone.zoneName},
                                    p.x, p.y));
    }
  clear(*recentArea_, recent_);
  auto recentList = services().settings().userZoneIdList();
  // Stops after two entries, which share one row at x 22 and x 326. The list itself may be absent.
  for (size_t k = 0; recentList && k < recentList->items().size() && k < kRecentZonesShown; ++k) {
    const rt::Object* o = recentList->items()[k].asObject();
    // The position comes from k, so a skipped entry leaves its place empty instead of moving the
    // next one up.
    if (!o) continue;
    const Point p = recentZonePosition(k);
    const uint32_t state = o->get("status").toUint32();
    const std::string name = o->get("zoneName").toString();
    recent_.push_back(button(*recentArea_,
                             {.state = static_cast<int32_t>(state),
                              .label = name,
                              .width = kRecentWidth,
                              .id = o->get("zoneID").toUint32(),
                              .status = state,
                              .serverName = name},
                             p.x, p.y));
  }
}

void ZoneView::dispose() {
  texts_.empty();
}

}  // namespace view::login
