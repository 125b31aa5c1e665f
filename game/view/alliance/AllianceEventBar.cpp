/*
 * Fills one reusable row of the guild's event log from a row object. setInfo first empties the row
 * through removeHandler, then turns the event into words, picks the outer or inner look by type,
 * and adds the frame before the other parts. The event's own sentence is built first and then set
 * as the single argument of a frame text. type_ outlives the drawing, since openWar decides by it
 * whether a tap leads anywhere.
 */
#include "game/view/alliance/AllianceEventBar.h"

#include "engine/display/Graphics.h"
#include "engine/display/text/TextFormat.h"
#include "engine/value/Object.h"
#include "game/control/Scene.h"
#include "game/model/info_guild.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/GuildEventLog.h"
#include "game/model/rules/Inbox.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/alliance/MyAllianceEventKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "ui/display/BitmapText.h"

namespace view::alliance {

namespace events = model::rules::events;

namespace {

constexpr double kFrameX = 5, kFrameW = 600, kFrameH = 130, kBadgeX = 10, kBadgeY = 8, kIconX = 30, kIconY = 30;
constexpr double kAgeY = 100, kTextX = 160, kTextY = 20, kTextW = 435, kTextH = 100, kFontSize = 22, kLeading = 7;

// Passed to events::eventText as the way to name a post. The table's zhiwei number, written as
// decimal text, is itself the language key. Without tables, or for a code with no row, the name is
// empty.
std::string postName(uint32_t code) {
  auto tables = services().read();
  if (!tables) return "";
  auto row = tables->bangpaizhiwei().getItem("id", static_cast<int32_t>(code));
  return row ? lang(std::to_string(row->zhiwei())) : "";
}

}  // namespace

AllianceEventBar::AllianceEventBar() { skinAlignCenter = false; }

void AllianceEventBar::onCreated() {
  ComponentBar::onCreated();
  // The row takes the mouse as one whole instead of its pictures and labels.
  setMouseChildren(false);
  auto& g = graphics();
  // The fill has alpha 0: nothing is seen, yet the drawn rectangle gives the row its full 610 x
  // 135 extent, gaps between the parts included.
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
}

void AllianceEventBar::bindMembers(rt::ClassBuilder<AllianceEventBar>& b) {
  b.method("setInfo", &AllianceEventBar::setInfo);
  // y is bound through the private pair rowY and setRowY, which just pass on to the sprite's own
  // y.
  b.property("y", &AllianceEventBar::rowY, &AllianceEventBar::setRowY);
  b.method("removeHandler", &AllianceEventBar::removeHandler);
}

void AllianceEventBar::setInfo(const rt::Value& value) {
  // Emptying first lets a row be filled again: without it the old frame would stay under the new
  // one, and an event without words would keep the last event's text.
  removeHandler();
  const auto event = model::AllianceEvent::fromRow(value.objectRef());
  type_ = event.type();
  const auto words = events::eventText(type_, events::partsOf(event), postName);
  if (!words.id.empty()) {
    std::vector<rt::Value> fill;
    for (const auto& f : words.fill) fill.emplace_back(f);
    text_ = lang(words.id, fill);
  }
  const bool outer = events::outerLook(type_);
  const std::string_view frameArt = outer ? eventkeys::kArtOuterFrame : eventkeys::kArtInnerFrame;
  components::registerNineRect(frameArt, 20, 80, 20, 80);  // the 100 x 100 art less 20 each side
  frame_ = components::nineRect(frameArt, kFrameW, kFrameH);
  if (frame_) {
    frame_->setName("frame");
    frame_->setX(kFrameX);
    addChild(frame_);  // first of the row's parts, so under them
  }
  shown(badge_, kit::picture(*this, {.name = "badge", .x = kBadgeX, .y = kBadgeY,
                                     .art = outer ? eventkeys::kArtOuterBadge : eventkeys::kArtInnerBadge}));
  shown(badgeText_, kit::label(*this, {.name = "badgeText", .x = kBadgeX + 4, .y = kBadgeY + 4,
                                       .text = outer ? eventkeys::kTextOuterBadge : eventkeys::kTextInnerBadge}));
  shown(icon_, kit::picture(*this, {.name = "icon", .x = kIconX, .y = kIconY, .art = eventkeys::kArtEventIcon}));
  const auto age = model::rules::ageText(event.time());
  std::vector<rt::Value> ageFill;
  // An age text gets its number only if that is above 0; at 0 the text is looked up with no
  // values.
  if (age.value > 0) ageFill.emplace_back(static_cast<double>(age.value));
  shown(age_, kit::label(*this, {.name = "age", .x = kIconX + 40, .y = kAgeY, .text = age.id, .values = ageFill, .centred = true}));
  shown(field_, kit::field(*this, {.name = "text", .x = kTextX, .y = kTextY, .w = kTextW, .h = kTextH, .wrap = true}));
  if (field_) {
    rt::TextFormat format(std::string("SimHei"), kFontSize, outer ? eventkeys::kOuterColour : eventkeys::kInnerColour);
    format.leading = kLeading;
    field_->setDefaultTextFormat(format);
    // The parts are escaped already: only the post highlight is markup.
    field_->setHtmlText(lang(events::frameText(type_), {rt::Value(text_)}));
  }
}

bool AllianceEventBar::openWar() const {
  if (type_ != eventkeys::kWarDeclared) return false;
  // The mark is set before the switch, so the war module already finds its data invalid when it
  // opens.
  services().settings().asTemp().setBangzhanDataInvalid(true);
  scene::switchModule(eventkeys::kItemGuildWar);
  return true;
}

// May be called on a row never filled or already emptied, as setInfo does on first use: the frame
// is then null and skipped. The frame needs its own steps because it is added directly and not
// through shown like the other parts.
void AllianceEventBar::removeHandler() {
  if (frame_) {
    components::clearNineRect(frame_);
    if (auto p = frame_->parent()) p->removeChild(frame_);
    frame_.reset();
  }
  emptyBag();
  text_.clear();
  type_ = 0;
}

}  // namespace view::alliance
