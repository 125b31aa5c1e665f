/*
 * Turns an inbox message into a row of the message list. textsOf produces the content and age
 * strings, layOut places them and returns the row's height, and updateView builds the background,
 * badge, title, portrait and button around them. Measure runs the same layOut on fields of its own
 * set up the same way, so a height can be known without building a row and agrees with the one
 * drawn. A fill starts by clearing the previous one, which lets a row be used again for another
 * message.
 */
#include "game/view/user/MessageBar.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/display/text/HtmlText.h"
#include "game/model/info_friend.h"
#include "game/model/rules/Inbox.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/user/UserKeys.h"
#include "game/model/rules/UserRules.h"
#include "game/view/user/MessageLook.h"
#include "ui/display/BitmapText.h"

namespace view::user {

namespace rules = model::rules::user;
namespace {

constexpr double kBadgeX = 0, kBadgeY = 0, kTitleX = 12, kTitleY = 6;
constexpr double kPortraitX = 14, kPortraitY = 36, kPortraitScale = 0.6;
constexpr double kTextX = 100, kContentY = 40, kTextWidth = 360, kAgeGap = 4;
constexpr double kButtonX = 530, kButtonFromBottom = 50;
constexpr uint32_t kContentColour = 0xFFFFFF, kAgeColour = 0xC0C0C0;
constexpr size_t kKnownTexts = 16384;

// Names and messages written by players end up in setHtmlText. Unescaped, a "<" in them would be
// read as the start of a tag.
std::string esc(std::string_view s) { return rt::HtmlText::escape(s); }

// Used by the rows and by Measure alike, so both wrap at the same width. The height of 20 is a
// starting value: with auto-size on, the field grows with its wrapped lines.
std::shared_ptr<rt::TextField> textField(rt::DisplayObjectContainer& parent, std::string_view name, double y,
                                         uint32_t colour) {
  auto f = kit::field(parent, {.name = name, .x = kTextX, .y = y, .w = kTextWidth, .h = 20, .wrap = true});
  f->setTextColor(colour);
  f->setAutoSize("left");
  return f;
}

}  // namespace

std::shared_ptr<MessageBar> MessageBar::create() { return std::shared_ptr<MessageBar>(new MessageBar()); }

std::optional<MessageBar::Texts> MessageBar::textsOf(const model::MessageModel& message) {
  const auto look = lookOf(message.message_type());
  // A type that lookOf does not know has no texts; updateView then leaves the row empty and
  // Measure gives it the least height.
  if (!look) return std::nullopt;
  const std::string name = esc(message.sender_name());
  const rt::Value sender(static_cast<double>(message.sender_id()));
  Texts texts;
  // The types differ in what fills their text: some take the message alone, type 11 takes nothing,
  // type 2 takes name, sender id and message, and the default takes name and sender id.
  switch (message.message_type()) {
    case 0:
    case 1:
    case 8:
    case 9:
    case 10: texts.content = lang(look->content, {rt::Value(esc(message.msg()))}); break;
    case 11: texts.content = lang(look->content); break;
    case 12: {
      auto read = services().read();
      // gateContent gets a lookup from gate id to gate_name, which answers with nothing when the
      // table or the row is absent. If no gate content results, the text stays empty but the age
      // below is still filled in.
      auto gate = rules::gateContent(message.msg(), [&read](uint32_t id) -> std::optional<std::string> {
        if (!read) return std::nullopt;
        auto row = read->copySmall().getItem("gate_id", rt::Value(static_cast<double>(id)));
        if (!row) return std::nullopt;
        return std::to_string(row->gate_name());
      });
      if (gate) texts.content = lang(gate->id, {rt::Value(esc(lang(gate->gateNameId))),
                                                          rt::Value(esc(gate->value))});
      break;
    }
    case 2:
      texts.content = lang(look->content, {rt::Value(name), sender, rt::Value(esc(message.msg()))});
      break;
    case 3: {
      // A request from someone already on the friend list gets another text, which includes the
      // friendLv value. friendAlready is remembered because updateView then leaves the button out.
      auto known = services().info().friendList().getItem("id", sender);
      texts.friendAlready = known.has_value();
      texts.content = known ? lang("GGM40003", {rt::Value(name), sender,
                                                          rt::Value(static_cast<double>(known->friendLv()))})
                            : lang(look->content, {rt::Value(name), sender});
      break;
    }
    default: texts.content = lang(look->content, {rt::Value(name), sender}); break;
  }
  const auto age = model::rules::ageText(static_cast<uint32_t>(message.send_time()));
  // An age with no positive number uses its text as it stands; otherwise the number is put into
  // it.
  texts.age = age.value > 0 ? lang(age.id, {rt::Value(static_cast<double>(age.value))})
                            : lang(age.id);
  return texts;
}

namespace {

// Both texts laid out: the content field and, under it, the age field. Returns the row's height.
double layOut(rt::TextField& content, rt::TextField& age, const MessageBar::Texts& texts) {
  // The content has to be set first, since the age line hangs below its measured height: content
  // 60 high puts the age at 40 + 60 + 4 = 104.
  content.setHtmlText(texts.content);
  age.setY(kContentY + content.height() + kAgeGap);
  age.setText(texts.age);
  const double both = content.height() + kAgeGap + age.height();
  // Taller texts never make a shorter row: just past the small texts' bound, their extra alone is less.
  return both < MessageBar::kTextsSmall ? MessageBar::kMinHeight
                                        : std::max(MessageBar::kMinHeight, both + MessageBar::kTextsExtra);
}

}  // namespace

// The fields hang on a sprite that this code puts on no display; they exist to be measured.
MessageBar::Measure::Measure() : scratch_(rt::Sprite::create()) {
  content_ = textField(*scratch_, "content", kContentY, kContentColour);
  age_ = textField(*scratch_, "age", kContentY, kAgeColour);
}

double MessageBar::Measure::height(const std::optional<Texts>& texts) {
  if (!texts) return kMinHeight;
  // The separator keeps different pairs apart: without it, "ab" with "c" and "a" with "bc" would
  // share one key and so one height.
  std::string key = texts->content;
  key += '\x1f';
  key += texts->age;
  if (auto it = known_.find(key); it != known_.end()) return it->second;
  const double h = layOut(*content_, *age_, *texts);
  // Bounded: an inbox of many different texts lays some out again rather than keeping them all.
  if (known_.size() >= kKnownTexts) known_.clear();
  known_.emplace(std::move(key), h);
  return h;
}

void MessageBar::updateView(const std::optional<model::MessageModel>& message) {
  if (!message) return;
  // The copy is needed because the fill below begins with removeHandler, which resets data_. If
  // the message passed in were the row's own data_, a reference to it would be emptied before it
  // was read.
  const model::MessageModel kept = *message;
  updateView(kept, textsOf(kept));
}

void MessageBar::updateView(const model::MessageModel& message, const std::optional<Texts>& texts) {
  removeHandler();  // what the last fill showed
  data_ = message;
  // Height and data are set before the early return, so a message without a look or texts still
  // leaves a row of the least height that knows its message.
  height_ = kMinHeight;
  const auto look = lookOf(message.message_type());
  if (!look || !texts) return;
  const bool friendAlready = texts->friendAlready;

  shown(content_, textField(*this, "content", kContentY, kContentColour));
  shown(age_, textField(*this, "age", kContentY, kAgeColour));
  height_ = layOut(*content_, *age_, *texts);

  // The background comes after the layout because it needs the final height. If no nine-rect can
  // be made, the plain picture is stretched to the same size.
  background_ = components::nineRect(look->system ? keys::kArtSystemBg : keys::kArtPlayerBg, kWidth, height_);
  if (!background_) {
    if (auto bd = services().picture(look->system ? keys::kArtSystemBg : keys::kArtPlayerBg)) {
      auto b = rt::Bitmap::create(bd);
      b->setWidth(kWidth);
      b->setHeight(height_);
      background_ = b;
    }
  }
  if (background_) {
    background_->setName("background");
    // Index 0 puts it beneath the text fields, which were added before it.
    addChildAt(background_, 0);
  }
  shown(badge_, kit::picture(*this, {.name = "badge", .x = kBadgeX, .y = kBadgeY,
                                     .art = look->system ? keys::kArtSystemBadge : keys::kArtPlayerBadge}));
  shown(title_, kit::label(*this, {.name = "title", .x = kTitleX, .y = kTitleY, .text = look->title}));
  if (look->system) {
    portrait_ = kit::picture(*this, {.name = "portrait", .x = kPortraitX, .y = kPortraitY,
                                     .art = keys::kArtSystemHead, .scale = kPortraitScale});
    // Remembers where the portrait came from: removeHandler gives back the icons made by
    // createSmallRoleIcon and merely drops a plain picture.
    pooledPortrait_ = false;
  } else {
    // A head_id that is not a whole number in range becomes plan id 0.
    portrait_ = cards::createSmallRoleIcon(
        {.planId = rt::wholeNumberOr<int32_t>(message.head_id(), 0), .lv = message.captain_card_lv(), .showLv = true});
    pooledPortrait_ = true;
    if (portrait_) {
      portrait_->setName("portrait");
      portrait_->setX(kPortraitX);
      portrait_->setY(kPortraitY);
      portrait_->setScaleX(kPortraitScale);
      portrait_->setScaleY(kPortraitScale);
      addChild(portrait_);
    }
  }
  // The button needs three things: a look that has one, a message still in state 0 and a sender
  // who is not yet a friend. It is placed from the bottom, so in a row 200 high it sits at y 150.
  if (!look->button.empty() && message.finshState() == 0 && !friendAlready)
    shown(button_, kit::button(*this, {.name = kActionPart, .x = kButtonX,
                                       .y = height_ - kButtonFromBottom, .text = look->button, .skin = look->skin}));
}

// State 1 takes the button away at once. Any other value is just stored, and a removed button does
// not come back before the next fill.
void MessageBar::setFinshState(int32_t state) {
  if (data_) data_->setFinshState(state);
  if (state == 1) shown(button_, nullptr);
}

void MessageBar::removeHandler() {
  // The bag covers the parts added through shown. The background and the portrait were added
  // outside it, so each is released by hand below, and a row without them skips that step.
  emptyBag();
  if (background_) {
    components::clearNineRect(background_);
    kit::drop(background_);
  }
  if (portrait_) {
    if (pooledPortrait_) cards::disposeSmallRoleIcon(portrait_);
    kit::drop(portrait_);
  }
  data_.reset();
}

}  // namespace view::user
