/*
 * Draws the two kinds of row on the guild's member screen, members and applicants, from record
 * objects that the list hands in. Both share one life: onCreated lays the fixed background once,
 * setInfo clears the previous fill and builds the new one, and removeHandler releases what must
 * not outlast a fill. Labels and tap areas go into the bag through shown, while the head icon
 * comes from the card factory and is given back by hand. A row reports no taps itself; its named
 * action area lets the list tell the action end from the rest.
 */
#include "game/view/alliance/AllianceMemberBar.h"

#include "engine/display/Graphics.h"
#include "engine/value/Object.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/alliance/MyAllianceKeys.h"
#include "game/view/components/TapArea.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"

namespace view::alliance {
namespace {

namespace pg = model::progression;

constexpr double kBgY = 6, kEndX = 555, kHeadX = 15, kHeadY = 14, kNameX = 125, kNameY = 12, kInfoY = 46;
// Level and power share a line, the contribution has one of its own: the three do not fit one line beside
// the action end in the longer languages.
constexpr double kPowerX = 235, kContributionY = 80, kActionX = 560, kActionY = 50;

// The transparent rectangle gives the row a surface over its full size, so gaps between the
// pictures take taps too. The background picture goes to child index 0, beneath everything else;
// if there is no picture, that step is skipped.
void drawRowBack(components::ComponentBar& row, double w, double h) {
  auto& g = row.graphics();
  g.beginFill(0, 0);
  g.drawRect(0, 0, w, h);
  g.endFill();
  if (auto bg = kit::picture(row, {.name = "rowBg", .y = kBgY, .art = keys::kArtRowBg, .scale = 2})) row.setChildIndex(bg, 0);
  kit::picture(row, {.name = "rowEnd", .x = kEndX, .art = keys::kArtRowEnd});
}

// May return null when the factory has no icon; the row then simply stays without a head. The icon
// is added outside the bag, so emptyBag does not cover it and the caller has to keep the pointer
// for dropHead.
std::shared_ptr<rt::DisplayObject> headIcon(rt::DisplayObjectContainer& row, uint32_t headId) {
  auto head = cards::createSmallRoleIcon({.planId = static_cast<int32_t>(headId)});
  if (head) {
    head->setX(kHeadX);
    head->setY(kHeadY);
    row.addChild(head);
  }
  return head;
}

// The icon is offered to the factory first. What disposeSmallRoleIcon hands back is still ours and
// is taken off its parent here; a null result needs no more work. Either way the caller's pointer
// ends empty, so a second call does nothing.
void dropHead(std::shared_ptr<rt::DisplayObject>& head) {
  if (head) head = cards::disposeSmallRoleIcon(head);
  if (head) {
    if (auto p = head->parent()) p->removeChild(head);
    head.reset();
  }
}

}  // namespace

AllianceMemberBar::AllianceMemberBar() { skinAlignCenter = false; }

void AllianceMemberBar::onCreated() {
  ComponentBar::onCreated();
  setMouseChildren(false);  // the list reports the taps
  drawRowBack(*this, kWidth, kHeight);
}

void AllianceMemberBar::bindMembers(rt::ClassBuilder<AllianceMemberBar>& b) {
  b.method("setInfo", &AllianceMemberBar::setInfo);
  b.property("y", &AllianceMemberBar::rowY, &AllianceMemberBar::setRowY);
  // The bound names are separate strings: renaming a C++ method does not rename what is looked up
  // through the class registry.
  b.method("removeHandler", &AllianceMemberBar::removeHandler);
}

void AllianceMemberBar::setInfo(const rt::Value& value) {
  // Has to run before the fields are filled, since it zeroes id_ and isMe_ and drops the old head.
  // Called later, it would wipe the new member's id.
  removeHandler();
  emptyBag();  // what the last fill showed
  const auto m = model::AllianceMemModel::fromRow(value.objectRef());
  id_ = m.id();
  lv_ = m.lv();
  headId_ = m.headId();
  post_ = m.post();
  power_ = m.power();
  name_ = m.name();
  // Large contributions are shortened to fit the line: 99999 stays as it is, while 250000 becomes
  // 25 followed by the language's ten-thousand text.
  const auto shortened = pg::shortNumber(m.contribution());
  contribution_ = std::to_string(shortened.value) +
                  (shortened.tenThousands ? lang(keys::kTextTenThousand) : std::string());
  // Compared once per fill; the result picks the text of the action end below.
  isMe_ = id_ == services().info().user().id();
  head_ = headIcon(*this, headId_);
  // Stays empty when the tables are not there or the post has no name id; the label then shows the
  // bare name without the separating dot.
  std::string postName;
  if (auto tables = services().read())
    if (const auto id = pg::postNameId(tables->bangpaizhiwei(), post_); !id.empty()) postName = lang(id);
  // Bitmap texts draw names as they are: no markup reaches them.
  shown(nameText_, kit::label(*this, {.name = "name", .x = kNameX, .y = kNameY, .text = keys::kTextRowName,
                                      .values = {rt::Value(postName.empty() ? name_ : postName + " • " + name_)}}));
  shown(levelText_, kit::label(*this, {.name = "level", .x = kNameX, .y = kInfoY, .text = keys::kTextMemberLevel,
                                       .values = {rt::Value(static_cast<double>(lv_))}}));
  shown(powerText_, kit::label(*this, {.name = "power", .x = kPowerX, .y = kInfoY, .text = keys::kTextMemberPower,
                                       .values = {rt::Value(static_cast<double>(power_))}}));
  shown(contributionLabel_, kit::label(*this, {.name = "contribution", .x = kNameX, .y = kContributionY,
                                               .text = keys::kTextMemberContribution, .values = {rt::Value(contribution_)}}));
  shown(action_, kit::label(*this, {.name = "action", .x = kActionX, .y = kActionY,
                                    .text = isMe_ ? keys::kTextOwnRowAction : keys::kTextMemberRowAction, .centred = true}));
  // The bounds are both inclusive, hence the + 1: 505 to 595 is 91 wide. The area spans the full
  // row height, so a tap above or below the action text counts as well.
  shown(actionArea_, kit::tapArea(*this, {.name = kActionPart, .x = kActionLeft, .w = kActionRight - kActionLeft + 1, .h = kHeight}));
}

// Clears the identity and the head, and leaves the labels to emptyBag. A released row thus no
// longer answers as the player's own.
void AllianceMemberBar::removeHandler() {
  dropHead(head_);
  id_ = 0;
  isMe_ = false;
}

AllianceApplyBar::AllianceApplyBar() { skinAlignCenter = false; }

void AllianceApplyBar::onCreated() {
  ComponentBar::onCreated();
  // As in the member row, the children take no taps of their own.
  setMouseChildren(false);
  drawRowBack(*this, kWidth, kHeight);
}

void AllianceApplyBar::bindMembers(rt::ClassBuilder<AllianceApplyBar>& b) {
  b.method("setInfo", &AllianceApplyBar::setInfo);
  b.property("y", &AllianceApplyBar::rowY, &AllianceApplyBar::setRowY);
  b.method("removeHandler", &AllianceApplyBar::removeHandler);
}

void AllianceApplyBar::setInfo(const rt::Value& value) {
  // Same order as in the member row: release, empty the bag, then read the new record.
  removeHandler();
  emptyBag();  // what the last fill showed
  const auto a = model::AllianceAppModel::fromRow(value.objectRef());
  id_ = a.id();
  headId_ = a.headId();
  time_ = a.time();
  name_ = a.name();
  head_ = headIcon(*this, headId_);
  shown(nameText_, kit::label(*this, {.name = "name", .x = kNameX, .y = kNameY, .text = keys::kTextRowName, .values = {rt::Value(name_)}}));
  // The age is worked out when the row is filled and does not advance while the row stays on
  // screen.
  shown(age_, kit::label(*this, {.name = "age", .x = kNameX, .y = kInfoY, .text = keys::kTextApplyAge,
                                 .values = {rt::Value(static_cast<double>(pg::applicationHours(time_)))}}));
  shown(action_, kit::label(*this, {.name = "action", .x = kActionX, .y = kActionY, .text = keys::kTextApplyRowAction, .centred = true}));
  // Takes the name and bounds from AllianceMemberBar, so a tap on the action end is reported alike
  // for both kinds of row.
  shown(actionArea_, kit::tapArea(*this, {.name = AllianceMemberBar::kActionPart, .x = AllianceMemberBar::kActionLeft, .w = AllianceMemberBar::kActionRight - AllianceMemberBar::kActionLeft + 1, .h = kHeight}));
}

void AllianceApplyBar::removeHandler() {
  dropHead(head_);
  id_ = 0;
}

}  // namespace view::alliance
