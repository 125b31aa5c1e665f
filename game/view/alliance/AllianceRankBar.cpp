/*
 * Draws one guild as a list row that can be filled again and again. onCreated makes the parts that
 * stay, the hit surface, background and end piece; setRow stores the flags and passes the guild to
 * setInfo, which clears the last fill and draws the new one. The head comes from the card factory
 * and is given back through removeHandler, apart from the other parts of a fill.
 */
#include "game/view/alliance/AllianceRankBar.h"

#include <algorithm>

#include "engine/display/Graphics.h"
#include "engine/value/Object.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/view/ScreenServices.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/components/TapArea.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::alliance {
namespace {

constexpr double kBgY = 6, kEndX = 555, kHeadX = 15, kHeadY = 14, kNameX = 125, kNameY = 20, kLevelGap = 10;
constexpr double kDividerX = 120, kDividerY = 48, kInfoY = 66, kMembersX = 300, kDetailsX = 560, kDetailsY = 50;
constexpr double kRankX = 440, kRankY = 14, kAppliedX = 10, kAppliedY = 6;

// A double holds each 32-bit id exactly, so the lookup by id loses nothing.
double asId(uint32_t id) { return static_cast<double>(id); }

}  // namespace

AllianceRankBar::AllianceRankBar() { skinAlignCenter = false; }

void AllianceRankBar::onCreated() {
  ComponentBar::onCreated();
  setMouseChildren(false);  // the list reports the taps
  // The fill has alpha 0: it shows nothing but gives the row its full 610 x 115, also where no art
  // lies.
  auto& g = graphics();
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
  if (auto bg = kit::picture(*this, {.name = "rowBg", .y = kBgY, .art = keys::kArtRowBg, .scale = 2})) setChildIndex(bg, 0);
  end_ = kit::picture(*this, {.name = "rowEnd", .x = kEndX, .art = keys::kArtRowEnd});
}

void AllianceRankBar::bindMembers(rt::ClassBuilder<AllianceRankBar>& b) {
  b.method("setInfo", &AllianceRankBar::setInfo);
  // rowY and setRowY forward to the inherited position, which gives the builder member pointers of
  // this class.
  b.property("y", &AllianceRankBar::rowY, &AllianceRankBar::setRowY);
  b.method("removeHandler", &AllianceRankBar::removeHandler);
}

void AllianceRankBar::setRow(const Row& row) {
  // Both flags must be set before setInfo, which reads them while drawing.
  showRank_ = row.showRank;
  showApply_ = row.showApply;
  setInfo(rt::Value(row.guild.getObject()));
}

void AllianceRankBar::setInfo(const rt::Value& value) {
  // Also zeroes id_ and applied_, so both are set again further down and not before this call.
  removeHandler();
  emptyBag();  // what the last fill showed
  const auto guild = model::AllianceModel::fromRow(value.objectRef());
  id_ = guild.id();
  head_ = cards::createSmallRoleIcon({.planId = static_cast<int32_t>(guild.leaderCardId())});
  // Without an icon the row is still drawn, just with no head.
  if (head_) {
    head_->setX(kHeadX);
    head_->setY(kHeadY);
    addChild(head_);
  }
  // Bitmap texts draw the name as it is: no markup reaches them.
  shown(name_, kit::label(*this, {.name = "name", .x = kNameX, .y = kNameY, .text = keys::kTextRowName,
                                  .values = {rt::Value(guild.name())}}));
  // Placed by the name's drawn width, so the name has to exist first: a name 80 wide puts the
  // level at 125 + 80 + 10 = 215, no name at 135.
  shown(level_, kit::label(*this, {.name = "level", .x = kNameX + (name_ ? name_->width() : 0) + kLevelGap, .y = kNameY,
                                   .text = keys::kTextRowLevel, .values = {rt::Value(static_cast<double>(guild.level()))}}));
  shown(divider_, kit::picture(*this, {.name = "divider", .x = kDividerX, .y = kDividerY, .art = keys::kArtRowDivider}));
  shown(details_, kit::label(*this, {.name = "details", .x = kDetailsX, .y = kDetailsY, .text = keys::kTextRowDetails, .centred = true}));
  shown(leader_, kit::label(*this, {.name = "leader", .x = kNameX, .y = kInfoY, .text = keys::kTextRowLeader,
                                    .values = {rt::Value(guild.leaderName())}}));
  // Stays 0, and is shown as 0, when the tables or the row for this level are missing.
  int32_t quota = 0;
  if (auto tables = services().read())
    if (auto row = tables->bangpaidengji().getItem("lv", static_cast<int32_t>(guild.level()))) quota = row->man_max();
  shown(members_, kit::label(*this, {.name = "members", .x = kMembersX, .y = kInfoY, .text = keys::kTextRowMembers,
                                     .values = {rt::Value(static_cast<double>(guild.count())), rt::Value(static_cast<double>(quota))}}));
  if (showRank_) {
    const uint32_t rank = guild.rank();
    // Ranks 1 to 3 take the top badge and its text style, 4 and beyond the other; a rank of 0
    // prints as a question mark.
    const bool top = rank <= 3;
    shown(rankArt_, kit::picture(*this, {.name = "rankBadge", .x = kRankX, .y = kRankY, .art = top ? keys::kArtRankTop : keys::kArtRankOther}));
    shown(rank_, kit::label(*this, {.name = "rank", .x = kRankX + 30, .y = kRankY + 20, .text = top ? keys::kTextRankTop : keys::kTextRankOther,
                                    .values = {rank == 0 ? rt::Value(std::string("?")) : rt::Value(static_cast<double>(rank))},
                                    .centred = true}));
  }
  // The badge needs both the flag and an application. The applications screen leaves the flag off,
  // since its rows would all carry the badge.
  applied_ = services().info().allianceApplys().getItem("id", asId(id_)).has_value();
  if (showApply_ && applied_)
    shown(appliedArt_, kit::picture(*this, {.name = "appliedBadge", .x = kAppliedX, .y = kAppliedY, .art = keys::kArtApplied}));
  // Runs from 505 to 595 with both ends included, hence 91 wide. Its name is what the screens
  // compare a tap's part with.
  shown(detailsArea_, kit::tapArea(*this, {.name = kDetailsPart, .x = kDetailsLeft, .w = kDetailsRight - kDetailsLeft + 1, .h = kHeight}));
}

void AllianceRankBar::removeHandler() {
  // The factory's answer replaces head_. If an icon is still left after that, it is taken off its
  // parent and released here; a second call finds head_ null and skips both steps.
  if (head_) head_ = cards::disposeSmallRoleIcon(head_);
  if (head_) {
    if (auto p = head_->parent()) p->removeChild(head_);
    head_.reset();
  }
  applied_ = false;
  id_ = 0;
}

}  // namespace view::alliance
