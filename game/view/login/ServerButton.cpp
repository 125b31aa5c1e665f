/*
 * Draws a zone or zone-group button and lays many of them out in a virtual grid. A grid row
 * travels as a script value: fillCell() packs it with rowData(), and setInfo() unpacks it, clears
 * the old look and has setButtonData() draw the new one. Taps have two routes: a button filled
 * with a tapcall runs it from press(), while a grid cell has none and leaves the tap to the grid's
 * onRow. registerArt() has to run before buttons are drawn, as the backgrounds are cut by what it
 * registers.
 */
#include "game/view/login/ServerButton.h"

#include "engine/display/Graphics.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/NineRects.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::login {

std::shared_ptr<ServerButton> ServerButton::create() {
  auto p = std::shared_ptr<ServerButton>(new ServerButton());
  p->setMouseChildren(false);
  p->setButtonMode(true);
  // Added once for the button's life; a refill changes tapcall_, not the listener.
  p->addEventListener(rt::MouseEvent::CLICK, p->tap(&ServerButton::press));
  return p;
}

void ServerButton::bindMembers(rt::ClassBuilder<ServerButton>& b) {
  b.method("setInfo", &ServerButton::setInfo);
  b.method("removeHandler", &ServerButton::removeHandler);
}

// setInfo() reads these same keys back, so a key renamed here must be renamed there too.
rt::Value ServerButton::rowData(const Row& row, std::function<void()> tapcall) {
  auto o = rt::Object::create();
  o->set("state", row.state);
  o->set("label", row.label);
  o->set("width", row.width);
  o->set("id", row.id);
  o->set("zoneID", row.zoneID);
  o->set("status", row.status);
  o->set("serverName", row.serverName);
  // An empty callback leaves the key unset, which setInfo() takes as no tap action.
  if (tapcall)
    o->set("tapcall", rt::Value(rt::makeFunction([tapcall = std::move(tapcall)](rt::Args) {
             tapcall();
             return rt::Value();
           })));
  return rt::Value(o);
}

// Moving the start down by `top` takes the same amount off the height, so the bottom edge stays
// put. With an area at x 2, y 101 and a top of 50, the list starts at x 30, y 151 and is 3 x 210 =
// 630 wide.
std::shared_ptr<ui::ScrollPaneContent> ServerButton::grid(rt::DisplayObjectContainer& parent, std::string_view name,
                                                          const kit::Rect& area, double top,
                                                          std::function<void(const kit::RowTap&)> onRow) {
  // The list lays the cells out from its own corner, so it starts where the first button stands.
  return kit::list<ServerButton>(parent, {.name = name,
                                          .rect = {area.x + kGridLeft, area.y + top, kCellWidth * kPerRow, area.h - top},
                                          .rowHeight = kCellHeight,
                                          .cellWidth = kCellWidth,
                                          .onRow = std::move(onRow)});
}

void ServerButton::fillGrid(const std::shared_ptr<ui::ScrollPaneContent>& grid, const std::vector<Row>& rows) {
  if (grid) kit::fill(grid, rows, &ServerButton::fillCell, {.fromTop = true});
}

void ServerButton::fillCell(const Row& row) { setInfo(rowData(row, {})); }

void ServerButton::setInfo(const rt::Value& data) {
  const rt::Object* o = data.asObject();
  // Tested before dispose(), so data that is not an object leaves the button as it was.
  if (!o) return;
  // A reused button still carries the previous row's background, badge and label.
  dispose();
  setButtonData(o->get("state").toInt32(), o->get("label").toString(), o->get("width").toNumber(),
                o->get("id").toUint32());
  zoneID = o->get("zoneID").toUint32();
  status = o->get("status").toUint32();
  serverName = o->get("serverName").toString();
  const rt::Value call = o->get("tapcall");
  // Assigned in both cases, so a reused button cannot keep the callback of an earlier row.
  tapcall_ = call.asFunction() ? *call.asFunction() : rt::Function();
}

// Drops the pictures and the callback; the public fields keep the last row's values until the next
// fill.
void ServerButton::removeHandler() {
  dispose();
  tapcall_ = {};
}

void ServerButton::press() {
  if (tapcall_) tapcall_.call();
}

// NEW and FAST share one background and differ by the badge that setButtonData() adds. An unknown
// state gives "", which leads to the plain plate.
std::string_view ServerButton::backgroundOf(int32_t state) {
  switch (state) {
    case NEW:
    case FAST: return keys::kPicZoneFast;
    case BUSY: return keys::kPicZoneBusy;
    case HOT: return keys::kPicZoneHot;
    case OFFLINE: return keys::kPicZoneOffline;
    case ZONE: return keys::kPicGroup;
    default: return "";
  }
}

void ServerButton::registerArt() {
  components::registerNineRect(keys::kPicGroup, 42, 47, 29, 37);
  for (auto path : {keys::kPicZoneOffline, keys::kPicZoneFast, keys::kPicZoneBusy, keys::kPicZoneHot})
    components::registerNineRect(path, 23, 35, 25, 42);
  components::registerNineRect(keys::kPicHeader, 1, 2, 20, 20);
  components::registerNineRect(keys::kPicHeaderLeft, 1, 2, 20, 20);
  components::registerNineRect(keys::kPicHeaderRecommend, 34, 35, 20, 20);
  components::registerNineRect(keys::kPicHeaderRecent, 34, 35, 20, 20);
}

void ServerButton::setButtonData(int32_t state, const std::string& label, double width, uint32_t id) {
  type = state;
  serverID = id;
  const auto art = backgroundOf(state);
  background_ = art.empty() ? nullptr : components::nineRect(art, width, kHeight);
  if (!background_) {
    // a state without art, or art not shipped: a plain plate keeps the button visible and tappable
    auto plate = rt::Sprite::create();
    plate->graphics().beginFill(0x3A2A1A, 1);
    plate->graphics().drawRect(0, 0, width, kHeight);
    plate->graphics().endFill();
    background_ = plate;
  }
  background_->setName("background");
  // Index 0 keeps the background under whatever the button already holds.
  addChildAt(background_, 0);
  // On a button 164 wide the badge stands at x 124, and its y of -8 lifts it over the top edge.
  if (state == NEW) shown(badge_, kit::picture(*this, {.x = width - 40, .y = -8, .art = keys::kPicNewZone}));
  const std::string labelId(state == ZONE ? keys::kGroupLabel : keys::kZoneLabel);
  constexpr double kLabelY = 17;
  shown(label_,
        kit::label(*this, {.x = width / 2, .y = kLabelY, .text = labelId, .values = {rt::Value(label)}, .centred = true}));
}

// The checks allow a call before the first fill or twice in a row, so setInfo() can start with it
// every time.
void ServerButton::dispose() {
  emptyBag();
  if (background_) {
    components::clearNineRect(background_);
    if (background_->parent()) removeChild(background_);
    background_.reset();
  }
}

}  // namespace view::login
