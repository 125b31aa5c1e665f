/*
 * Fills a reusable list row with one quest and animates its right end. updateView() clears the
 * last fill, then lays out background, texts, claim label or go picture, icon, condition line and
 * ring, and puts the tap areas on top. playTxt() and endPulse() find their target through isOpen_
 * and its resting place through baseX_ and baseY_, which the fill sets, so a pulse has to end
 * before the next fill changes them. removeHandler() releases the row, including the card icon
 * that survives from fill to fill.
 */
#include "game/view/quest/PrizeBar.h"

#include <cstdio>
#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/model/info_friend.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/QuestRules.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/components/TapArea.h"
#include "game/view/quest/CircleProgress.h"
#include "game/view/quest/QuestKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::quest {
namespace {

constexpr double kIconX = 15, kIconY = 8, kIconSize = 99;
constexpr double kTextX = 130, kTitleY = 12, kContentY = 45, kConditionY = 78;
// The claim label and the go picture are centred on this point, which is also the middle of the go
// area: 460 + 140 / 2 = 530.
constexpr double kRightCentreX = 530, kRightCentreY = 57;
// The tap areas: the icon's, and the right end's where the claim label or the go picture stands.
constexpr double kIconAreaX = 10, kIconAreaW = 110, kGoAreaX = 460, kGoAreaW = 140, kAreaH = 110;
constexpr double kClaimPulse = 1.2, kGoPulse = 1.4, kPulseSeconds = 0.3;

// The condition line's id and fill-ins for a quest without its own completion text.
std::string ownLine(const model::progression::ConditionText& t, bool claimable, const PrizeBar::Facts& facts,
                    std::vector<rt::Value>& values) {
  // The values stand in the order the text takes them: for 61 to 63 the player's count, then the
  // goal. For 73, min is the id of another quest, whose name is filled in, or an empty string if
  // it has no row. Other codes leave values as the caller passed it.
  switch (t.code) {
    case 61: values = {rt::Value(facts.bought), rt::Value(static_cast<double>(t.min))}; break;
    case 62: values = {rt::Value(facts.loginDays), rt::Value(static_cast<double>(t.min))}; break;
    case 63: values = {rt::Value(facts.loginStreak), rt::Value(static_cast<double>(t.min))}; break;
    case 64: values = {rt::Value(static_cast<double>(facts.friends))}; break;
    case 71: values = {rt::Value(static_cast<double>(t.min))}; break;
    case 73: {
      auto read = services().read();
      auto other = read ? read->questInfo().getItem("task_id", rt::Value(static_cast<int32_t>(t.min))) : std::nullopt;
      values = {rt::Value(other ? lang(other->task_name()) : std::string())};
      break;
    }
  default: break;
  }
  char id[16];
  // The first digit tells claimable from in progress, the last four are the code: code 61 gives
  // GGQ10061 when claimable and GGQ20061 in progress. A text of the General kind uses code 0, so
  // GGQ20000 in progress.
  std::snprintf(id, sizeof id, "GGQ%d%04d", claimable ? 1 : 2,
                t.kind == model::progression::TextKind::Own ? static_cast<int>(t.code) : 0);
  return id;
}

}  // namespace

PrizeBar::Facts PrizeBar::facts() {
  auto info = services().info();
  auto user = info.user();
  return {.bought = user.buyedRmb(), .level = user.level(), .loginDays = user.wholeLoginDays(),
          .loginStreak = user.keepOnLoginDays(), .friends = info.friendList().getAll().size()};
}

PrizeBar::PrizeBar() { skinAlignCenter = false; }

void PrizeBar::onCreated() {
  ComponentBar::onCreated();
  // The row's children take no mouse input of their own; the two areas are made once here and tell
  // where on the row a tap fell.
  setMouseChildren(false);
  iconArea_ = kit::tapArea({.name = kit::kIconPart, .x = kIconAreaX, .w = kIconAreaW, .h = kAreaH});
  goArea_ = kit::tapArea({.name = kGoPart, .x = kGoAreaX, .w = kGoAreaW, .h = kAreaH});
}

void PrizeBar::bindMembers(rt::ClassBuilder<PrizeBar>& b) {
  b.method("updateView", &PrizeBar::updateView);
  b.property("y", &PrizeBar::rowY, &PrizeBar::setRowY);
  b.method("removeHandler", &PrizeBar::removeHandler);
}

void PrizeBar::updateView(double taskId, bool claimable) {
  auto read = services().read();
  auto row = read ? read->questInfo().getItem("task_id", rt::Value(static_cast<int32_t>(taskId))) : std::nullopt;
  // An unknown id returns before anything is cleared, so the row keeps what it showed and data_
  // still names the previous quest.
  if (!row) {
    log(frame::LogType::_ErrorLog, std::string(keys::kLogNoRow));
    return;
  }
  // Must come before isOpen_ changes and the bag is emptied: endPulse() picks the label or the
  // picture of the last fill by them.
  endPulse();
  dropRing();
  // A cell may be filled again without a release between: what the last fill showed goes first.
  emptyBag();
  data_ = *row;
  isOpen_ = claimable;
  // The row's pictures at their own size (the button skin draws half-size art doubled).
  shown(background_, kit::picture(*this, {.name = "rowBg", .art = claimable ? keys::kPicRowClaimable : keys::kPicRowOpen, .scale = 2}));
  // A card icon kept from the last fill may already be a child, and a background added after it
  // would cover it.
  if (background_) setChildIndex(background_, 0);
  shown(end_, kit::picture(*this, {.name = "rowEnd", .art = claimable ? keys::kPicEndClaimable : keys::kPicEndOpen}));
  if (end_) end_->setX(kWidth - end_->width());

  shown(title_, kit::label(*this, {.name = "title", .x = kTextX, .y = kTitleY,
                                   .text = claimable ? keys::kTextTitleClaimable : keys::kTextTitleOpen,
                                   .values = {rt::Value(lang(row->task_name()))}}));
  const std::string content = lang(row->task_dec());
  if (content.empty())
    frame::g::mlog("没找到任务内容描述!");
  else
    shown(content_, kit::label(*this, {.name = "content", .x = kTextX, .y = kContentY, .text = keys::kTextContent,
                                       .values = {rt::Value(content)}}));

  planId_ = row->task_ico();
  skipNumber_ = row->skip();
  if (claimable) {
    shown(claim_, kit::label(*this, {.name = "claim", .text = keys::kTextClaim}));
    if (claim_) {
      // Kept as the place at scale 1, from which the pulse grows and to which it returns. A label
      // 80 wide gets baseX_ 530 - 40 = 490.
      baseX_ = kRightCentreX - claim_->width() / 2;
      baseY_ = kRightCentreY - claim_->height() / 2;
      claim_->setX(baseX_);
      claim_->setY(baseY_);
    }
  } else if (skipNumber_ % 1000 != 0) {
    // A skip whose last three digits are zero has no jump to offer: 2000 shows no picture, 2005
    // does.
    shown(go_, kit::picture(*this, {.name = "go", .art = keys::kPicGo}));
    if (go_) {
      baseX_ = kRightCentreX - go_->width() / 2;
      baseY_ = kRightCentreY - go_->height() / 2;
      go_->setX(baseX_);
      go_->setY(baseY_);
    }
  }

  // The icon: a fixed picture for the negative codes, else a small card icon kept while the row lives.
  if (auto pic = model::progression::questIconPicture(planId_)) {
    // Detached but not disposed, so a later fill with a card id changes this icon instead of
    // making a new one.
    if (cardIcon_ && cardIcon_->parent()) cardIcon_->parent()->removeChild(cardIcon_);
    shown(picIcon_, kit::picture(*this, {.name = "icon", .x = kIconX, .y = kIconY, .art = *pic}));
  } else if (planId_ >= 0) {
    if (!cardIcon_)
      cardIcon_ = cards::createSmallRoleIcon({.planId = planId_});
    else
      cards::changeSmallRoleIcon(cardIcon_, {.planId = planId_});
    if (cardIcon_) {
      cardIcon_->setX(kIconX);
      cardIcon_->setY(kIconY);
      addChild(cardIcon_);
    }
  }

  // The condition line.
  const Facts player = facts();
  // Level and login counts are what conditionText() gets to judge progress; the ingots bought and
  // the friends go into the line through ownLine() alone.
  model::progression::PlayerFacts facts;
  facts.level = player.level;
  facts.loginDays = player.loginDays;
  facts.loginStreak = player.loginStreak;
  // read is not null here: without it no row is found and the fill has returned above.
  const auto t = model::progression::conditionText(read->questCondition(), row->task_id(),
                                                   row->complete_condition_des(), facts);
  using model::progression::TextKind;
  if (t.kind == TextKind::Language) {
    shown(condition_, kit::label(*this, {.name = "condition", .x = kTextX, .y = kConditionY,
                                         .text = claimable ? keys::kTextDoneClaimable : keys::kTextDoneOpen,
                                         .values = {rt::Value(lang(t.languageId))}}));
  } else if (t.kind == TextKind::Own || t.kind == TextKind::General) {
    std::vector<rt::Value> values;
    const std::string id = ownLine(t, claimable, player, values);
    shown(condition_, kit::label(*this, {.name = "condition", .x = kTextX, .y = kConditionY, .text = id, .values = values}));
    // A ring over the icon while a counted goal is not reached.
    if (t.kind == TextKind::Own && t.progress && *t.progress < 1) {
      // The progress is given at creation, so each fill makes a new ring. It is set at the icon's
      // centre: 15 + 49.5 = 64.5 across, 8 + 49.5 = 57.5 down.
      ring_ = CircleProgress::create(*t.progress, kIconSize);
      ring_->setName("ring");
      ring_->setX(kIconX + kIconSize / 2);
      ring_->setY(kIconY + kIconSize / 2);
      addChild(ring_);
    }
  }
  // Last: the tap areas stand over what the row shows.
  addChild(iconArea_);
  addChild(goArea_);
}

void PrizeBar::dropRing() {
  if (ring_ && ring_->parent()) ring_->parent()->removeChild(ring_);
  ring_.reset();
}

// Does nothing on a row that shows neither label nor picture. A press during a pulse drops the
// pending timer and starts the 300 ms anew.
void PrizeBar::playTxt() {
  rt::DisplayObject* target = isOpen_ ? static_cast<rt::DisplayObject*>(claim_.get()) : go_.get();
  if (!target) return;
  const double scale = isOpen_ ? kClaimPulse : kGoPulse;
  // Dividing by the present scale gives the natural size even while the target is still grown, so
  // repeated presses do not add up. A picture 50 wide at baseX_ 505 grows to 70 and moves to 505 -
  // 50 * 0.4 / 2 = 495, which keeps its centre at 530.
  frame::g::tweens().killTweensOf(rt::TweenTargetKey(pulse_));
  // Grown about its own centre from its place at scale 1.
  const double w = target->width() / target->scaleX(), h = target->height() / target->scaleY();
  target->setScaleX(scale);
  target->setScaleY(scale);
  target->setX(baseX_ - w * (scale - 1) / 2);
  target->setY(baseY_ - h * (scale - 1) / 2);
  // A fresh object for each pulse keys its timer, so the kills here and in endPulse() find this
  // row's timer.
  pulse_ = std::make_shared<int>(0);
  frame::g::tweens().delayedCall(kPulseSeconds, tap(&PrizeBar::endPulse), rt::TweenTargetKey(pulse_));
}

// Runs from the timer and also from updateView() and removeHandler(); with no pulse pending it
// merely sets the target to the place it already has.
void PrizeBar::endPulse() {
  frame::g::tweens().killTweensOf(rt::TweenTargetKey(pulse_));
  pulse_.reset();
  rt::DisplayObject* t = isOpen_ ? static_cast<rt::DisplayObject*>(claim_.get()) : go_.get();
  if (!t) return;
  t->setScaleX(1);
  t->setScaleY(1);
  t->setX(baseX_);
  t->setY(baseY_);
}

void PrizeBar::removeHandler() {
  // First, while isOpen_ still tells which element was pulsed; it is reset at the end.
  endPulse();
  dropRing();
  if (cardIcon_) {
    if (cardIcon_->parent()) cardIcon_->parent()->removeChild(cardIcon_);
    // The icon is not held by the bag, so it needs this disposal of its own; the next fill with a
    // card id makes a new one.
    cards::disposeSmallRoleIcon(cardIcon_);
    cardIcon_.reset();
  }
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
  data_.reset();
  isOpen_ = false;
}

}  // namespace view::quest
