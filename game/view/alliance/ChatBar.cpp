/*
 * Draws one line of the guild chat, laid out by its type: an event, the player's own words with
 * the head on the right, or another member's with the head on the left. updateView clears the row,
 * keeps the line in data_ and draws it; setState then adds or removes the action button. That
 * order matters, because setState reads the type from data_ and dispose, which opens each update,
 * resets the state.
 */
#include "game/view/alliance/ChatBar.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "engine/display/Graphics.h"
#include "engine/value/Object.h"
#include "game/model/read/ReadModel.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/alliance/AllianceChatKeys.h"
#include "game/view/components/TapArea.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"

namespace view::alliance {
namespace {

// The head is drawn at 60 x 60, and an own line's head ends 5 short of the row's right edge.
constexpr double kIconScale = 0.6, kIconSize = 100 * kIconScale;
constexpr double kTextW = 380, kTextH = 100, kLeftTextX = 80, kRightTextX = 10, kRightIconX = ChatBar::kWidth - kIconSize - 5;
constexpr double kTimeGap = 4, kActionX = 195, kActionY = 30;

std::string postName(const std::string& code) {
  auto tables = services().read();
  if (!tables || code.empty()) return "";
  char* end = nullptr;
  const long v = std::strtol(code.c_str(), &end, 10);
  // No digits at the start give an empty name. Digits followed by other text still count: "12a" is
  // read as 12, unlike in headPlanOf.
  if (end == code.c_str()) return "";
  auto row = tables->bangpaizhiwei().getItem("id", static_cast<int32_t>(v));
  // The table's value is not the name itself but the key of the language text that holds it.
  return row ? lang(std::to_string(row->zhiwei())) : "";
}

// The card type of a line's head: another player's text, so anything but a whole card type id in range
// counts as no head.
std::optional<int32_t> headPlanOf(const std::string& text) {
  // "1203" gives 1203. "12a" stops before the end, "" has no number, "99999999999" does not fit,
  // and "0" and "-5" are not positive, so these five give no head.
  int32_t plan = 0;
  const char* end = text.data() + text.size();
  auto [at, ec] = std::from_chars(text.data(), end, plan);
  if (ec != std::errc() || at != end || plan <= 0) return std::nullopt;
  return plan;
}

}  // namespace

ChatBar::ChatBar() { skinAlignCenter = false; }

void ChatBar::onCreated() {
  ComponentBar::onCreated();
  setMouseChildren(false);
  auto& g = graphics();
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
  // Lies on the row's last two pixels and is not handed to shown, so it outlives each refill.
  kit::picture(*this, {.name = "separator", .y = kHeight - 2, .art = chatkeys::kArtSeparator});
}

void ChatBar::bindMembers(rt::ClassBuilder<ChatBar>& b) {
  b.method("updateView", &ChatBar::updateView);
  b.property("y", &ChatBar::rowY, &ChatBar::setRowY);
  b.method("dispose", &ChatBar::dispose);
}

uint32_t ChatBar::type() const {
  const rt::Object* o = data_.asObject();
  // 0 stands for a row without a line, before the first update and after dispose.
  return o ? o->get("type").toUint32() : 0;
}

void ChatBar::updateView(const rt::Value& line) {
  // A value that is no object leaves the row as it was, with its former line still shown.
  if (!line.asObject()) return;
  // Must come before data_ is set, since it clears data_ too.
  dispose();
  data_ = line;
  const rt::Object& o = *line.asObject();
  const uint32_t kind = type();
  const std::string content = o.get("content").toString();
  // Null is tested on the value itself, so a missing content does not depend on the text that
  // toString makes of it.
  const bool hasContent = !o.get("content").isNullish() && !content.empty();
  const std::optional<int32_t> headPlan =
      o.get("headId").isNullish() ? std::nullopt : headPlanOf(o.get("headId").toString());
  shown(text_, kit::field(*this, {.name = "text", .w = kTextW, .h = kTextH, .wrap = true}));
  double iconX = 0, textX = kLeftTextX, timeX = 0;
  // Leaves the place blank when the line has no usable head or the factory returns none; the text
  // keeps its position either way.
  auto placeIcon = [&](double x) {
    if (!headPlan) return;
    icon_ = cards::createSmallRoleIcon({.planId = *headPlan});
    if (!icon_) return;
    icon_->setScaleX(kIconScale);
    icon_->setScaleY(kIconScale);
    // A pooled icon keeps the place of its last use.
    icon_->setX(x);
    icon_->setY(0);
    addChild(icon_);
  };
  std::string words;
  if (kind >= 1 && kind <= 7) {
    // Events carry the system picture in the head's place, at the same scale, so the text starts
    // at 80 as beside a head.
    shown(system_, kit::picture(*this, {.name = "system", .art = chatkeys::kArtSystem, .scale = kIconScale}));
    if (hasContent) words = lang(chatkeys::kTextEvent, {rt::Value(content)});
  } else if (kind == kOwn) {
    iconX = kRightIconX;
    timeX = kRightIconX;
    textX = kRightTextX;
    placeIcon(iconX);
    if (hasContent) words = lang(chatkeys::kTextOwn, {rt::Value(content)});
  } else if (kind == kOther) {
    placeIcon(0);
    if (hasContent)
      words = lang(chatkeys::kTextOther, {rt::Value(postName(o.get("post").toString())), rt::Value(o.get("name").toString()),
                                          rt::Value(content)});
  } else {
    // An unknown type has neither head nor words: its field stays empty and only the time is
    // drawn, at the top.
    textX = 0;
  }
  if (text_) {
    text_->setX(textX);
    // Another player's words: plain text, never markup.
    text_->setText(words);
  }
  const bool known = (kind >= 1 && kind <= 7) || kind == kOwn || kind == kOther;
  // Under a head the time stands at 60 + 4 = 64.
  shown(time_, kit::label(*this, {.name = "time", .x = timeX, .y = known ? kIconSize + kTimeGap : 0, .text = chatkeys::kTextTime,
                                  .values = {rt::Value(o.get("time").toString())}}));
  // Replaces the x set above: the field is 380 wide and ends 10 to the left of the head.
  if (kind == kOwn && text_) text_->setX(kRightIconX - kTextW - kRightTextX);
  // The own line's time ends under its icon's right edge: from the icon's left it would run past the row.
  if (kind == kOwn && time_) time_->setX(std::min(timeX, kRightIconX + kIconSize - time_->width()));
}

void ChatBar::setState(int32_t state) {
  const uint32_t kind = type();
  // Other types have no action, and for them state_ is left alone too.
  if (kind != kOther && kind != kBlessCall) return;
  state_ = state;
  // Emptied on each call, so a repeated state 1 does not stack a second button and any other state
  // just removes it.
  action_.empty();
  if (state_ != 1) return;
  shown(action_, kit::picture(*this, {.name = "action", .x = kActionX, .y = kActionY, .art = chatkeys::kArtAction}));
  shown(action_, kit::label(*this, {.name = "actionLabel", .x = (kButtonLeft + kButtonRight) / 2, .y = kActionY + 8,
                                    .text = kind == kOther ? chatkeys::kTextAddFriend : chatkeys::kTextToBless,
                                    .centred = true}));
  // Laid over the picture and the label; its name tells a tap on the action from one elsewhere on
  // the row, whose children take no mouse events.
  shown(action_, kit::tapArea(*this, {.name = kActionPart, .x = kButtonLeft + 1, .y = 1, .w = kButtonRight - kButtonLeft,
                                      .h = kButtonBottom}));
}

void ChatBar::dispose() {
  // The icon was added as a plain child and not through shown, so it goes back to the factory by
  // itself and emptyBag handles the rest.
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  emptyBag();
  state_ = 0;
  data_ = rt::Value();
}

}  // namespace view::alliance
