/*
 * Turns one stronghold record into a drawn row and keeps its ids, player name and status for the
 * accessors. setInfo does the work: it forgets the last record, reads the new one, has the
 * guild-war rules choose the status line and the part on the right, and draws the children anew.
 * The buttons are built here without a tap handler; each carries a part name by which the row's
 * list can tell attack from change.
 */
#include "game/view/bangzhan/JudianComponent.h"

#include "engine/display/Graphics.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/bangzhan/BangZhanKeys.h"
#include "game/view/bangzhan/WarNames.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"

namespace view::bangzhan {

namespace rules = model::progression::guildwar;
namespace {

constexpr double kPictureX = 10, kPictureY = 14, kPictureScale = 0.5, kTextX = 130, kNameY = 18, kLineY = 70;
// The button and the stamp may share the right end of the row, because setInfo draws one or the
// other for a record.
constexpr double kButtonX = 505, kButtonY = 64, kStampX = 480, kStampY = 24;

}  // namespace

JudianComponent::JudianComponent() { skinAlignCenter = false; }

void JudianComponent::onCreated() {
  ComponentBar::onCreated();
  auto& g = graphics();
  // Colour 0 with alpha 0 paints nothing visible, but gives the row its full 600 x 128 extent
  // whatever its children cover.
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
  if (auto bg = kit::picture(*this, {.name = "rowBg", .y = 4, .art = keys::kArtRowBg, .scale = 2})) setChildIndex(bg, 0);
}

void JudianComponent::bindMembers(rt::ClassBuilder<JudianComponent>& b) {
  b.method("setInfo", &JudianComponent::setInfo);
  b.property("y", &JudianComponent::rowY, &JudianComponent::setRowY);
  b.method("removeHandler", &JudianComponent::removeHandler);
}

// Clearing comes before the record is tested, so a value that is no object leaves a blank row with
// stronghold 0 instead of the previous one's data.
void JudianComponent::setInfo(const rt::Value& value) {
  removeHandler();
  emptyBag();  // what the last fill showed
  const rt::Object* o = value.asObject();
  if (!o) return;
  jdid_ = o->get("jdid").toUint32();
  playerId_ = o->get("playerid").toUint32();
  playerName_ = o->get("playername").isNullish() ? "" : o->get("playername").toString();
  const bool mine = o->get("ismine").toUint32() == 1;
  std::optional<rules::Capture> capture;
  if (const rt::Object* c = o->get("attackplayer").asObject())
    capture = rules::Capture{c->get("miUserID").toUint32(), c->get("miPost").toUint32(),
                             c->get("miName").isNullish() ? "" : c->get("miName").toString()};
  // The own list passes no capture record: its rows always offer the change.
  if (!mine && !capture) capture = rules::Capture{};
  // Three states leave here: no capture for an own row, a zeroed Capture for an enemy row without
  // an "attackplayer" object, and a filled one for a taken row. With ismine 1 even a supplied
  // capture is dropped.
  if (mine) capture.reset();
  status_ = rules::strongholdStatus(capture, playerName_, o->get("post").toUint32(), mine);
  std::string path, name;
  // Without tables, or with an id they do not hold, path and name stay empty: the picture is
  // skipped and the name label is drawn with an empty value.
  if (auto tables = services().read())
    if (auto row = tables->bangpaijudian().getItem("id", static_cast<int32_t>(jdid_))) {
      if (!row->icon().empty()) path = model::progression::strongholdPicture(*row);
      name = lang(std::to_string(row->name()));
    }
  if (!path.empty()) {
    shown(picture_, kit::picture(*this, {.name = "picture", .x = kPictureX, .y = kPictureY, .art = path, .scale = kPictureScale}));
  }
  shown(name_, kit::label(*this, {.name = "name", .x = kTextX, .y = kNameY, .text = keys::kTextStrongholdName, .values = {rt::Value(name)}}));
  // innerText formats status_, so the status has to be set before this label is built.
  shown(line_, kit::label(*this, {.name = "status", .x = kTextX, .y = kLineY, .text = status_.outer, .values = {rt::Value(innerText())}}));
  switch (rules::strongholdButton(capture)) {
    case rules::RowButton::Attack:
      shown(button_, kit::button(*this, {.name = kAttackPart, .x = kButtonX, .y = kButtonY, .skin = kit::Skin::BTN_GONGZHAN}));
      break;
    case rules::RowButton::Captured:
      shown(stamp_, kit::picture(*this, {.name = "stamp", .x = kStampX, .y = kStampY, .art = keys::kArtCapturedStamp}));
      break;
    case rules::RowButton::Change:
      shown(button_, kit::button(*this, {.name = kChangePart, .x = kButtonX, .y = kButtonY, .skin = kit::Skin::BTN_GENGHUAN}));
      break;
  }
}

// The tag and name are passed as one value, and just for a tagged status; otherwise the inner text
// is looked up with no values.
std::string JudianComponent::innerText() const {
  std::vector<rt::Value> fill;
  if (status_.tagged) fill.emplace_back(postTag(status_.post) + status_.name);
  return lang(status_.inner, fill);
}

std::string JudianComponent::statusText() const {
  return lang(status_.outer, {rt::Value(innerText())});
}

// Resets the record's data but leaves the drawn children alone; setInfo removes those with
// emptyBag.
void JudianComponent::removeHandler() {
  jdid_ = playerId_ = 0;
  playerName_.clear();
  status_ = {};
}

}  // namespace view::bangzhan
