/*
 * Builds one row of the draw counter from a lottery kind and the player's holdings, and starts
 * draws from its buttons. forKind picks the class, but the three classes share build(), which
 * branches on uitype for the texts, picture, previews and buttons. The texts show the holdings at
 * build time, while draw() and checkShengwang() read them afresh. removeIcon() takes the row apart
 * again before it is released.
 */
#include "game/view/getreward/RewardComponent.h"

#include <string>

#include "frame/g.h"
#include "game/app/IGameAlert.h"
#include "game/control/Scene.h"
#include "game/enums/ChouJiangBigType.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_root.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/getreward/DrawRoad.h"
#include "game/view/getreward/GetItem.h"
#include "game/view/getreward/GetRewardBtn.h"
#include "game/view/getreward/GetRewardKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::getreward {
namespace {

constexpr double kTextX = 20, kTitleY = 12, kDescribeY = 44, kLine3Y = 72, kLine4Y = 96;
constexpr double kPictureX = 470, kPictureY = 8;
constexpr double kPreviewY = 100, kPreviewScale = 0.8, kPreviewGap = 10;
constexpr double kButtonWidth = 160, kButtonHeight = 60, kButtonsBelow = 8;
constexpr double kLeftButtonX = 60, kRightButtonX = 370;
constexpr double kPlainHeight = 170, kPreviewHeight = 250;

}  // namespace

// Rows made here have a uitype from 1 to 3, which the prefix table in draw() depends on, as it is
// indexed by uitype - 1.
std::shared_ptr<RewardComponent> RewardComponent::forKind(const Kind& k) {
  switch (k.uitype) {
    case 1: return RewardComponent1::create(k);
    case 2: return RewardComponent2::create(k);
    case 3: return RewardComponent3::create(k);
    default: return nullptr;
  }
}

std::shared_ptr<RewardComponent1> RewardComponent1::create(const Kind& k) {
  auto r = std::shared_ptr<RewardComponent1>(new RewardComponent1());
  r->build(k);
  return r;
}
std::shared_ptr<RewardComponent2> RewardComponent2::create(const Kind& k) {
  auto r = std::shared_ptr<RewardComponent2>(new RewardComponent2());
  r->build(k);
  return r;
}
std::shared_ptr<RewardComponent3> RewardComponent3::create(const Kind& k) {
  auto r = std::shared_ptr<RewardComponent3>(new RewardComponent3());
  r->build(k);
  return r;
}

double RewardComponent::rowHeight() const { return kind_.uitype == 3 ? kPreviewHeight : kPlainHeight; }

void RewardComponent::build(const Kind& k) {
  // Stored before rowHeight() is called, because that reads kind_.uitype: 250 for type 3, 170 for
  // the others.
  kind_ = k;
  const Holdings h = holdings();
  const double height = rowHeight();
  // What goes through shown() is released by emptyBag() in removeIcon(); the buttons and previews
  // are added directly and have their own clean-up there.
  shown(bg_, kit::picture(*this, {.name = "bg", .art = keys::kPicRowBg}));
  if (bg_) {
    bg_->setWidth(kWidth);
    bg_->setHeight(height);
  }
  const std::string name = lang(k.name);
  shown(txt1_, kit::label(*this, {.name = "txt1", .x = kTextX, .y = kTitleY,
                                  .text = k.uitype == 1 ? keys::kTextTitle1 : keys::kTextTitle, .values = {rt::Value(name)}}));
  // Only type 1 passes a value into its description, the player's friendship points.
  const std::string describe = k.uitype == 1 ? lang(k.describe, {rt::Value(h.friendship)}) : lang(k.describe);
  shown(txt2_, kit::label(*this, {.name = "txt2", .x = kTextX, .y = kDescribeY, .text = keys::kTextDescribe,
                                  .values = {rt::Value(describe)}}));
  // A requirement of 0 means there is none. Meeting it exactly is enough: lvNeed 30 is short at
  // level 29 but not at level 30.
  const bool levelShort = k.lvNeed != 0 && k.lvNeed > h.level;
  const bool prestigeShort = k.prestigeNeed != 0 && h.prestige < k.prestigeNeed;
  const auto levelLine = [&](std::string_view slot, double y) {
    return kit::label(*this, {.name = slot, .x = kTextX, .y = y, .text = keys::kTextLevelLine,
                              .values = {rt::Value(static_cast<double>(k.lvNeed))}});
  };
  // Types 1 and 2 have room for a single warning, and the level takes precedence: a type 2 row
  // short of both shows only the level line. Type 1 never mentions prestige.
  if (k.uitype == 1 || k.uitype == 2) {
    if (levelShort) shown(txt3_, levelLine("txt3", kLine3Y));
    else if (k.uitype == 2 && prestigeShort)
      shown(txt3_, kit::label(*this, {.name = "txt3", .x = kTextX, .y = kLine3Y, .text = keys::kTextPrestigeLine,
                                      .values = {rt::Value(static_cast<double>(k.prestigeNeed))}}));
  } else {
    // Type 3 gives each requirement its own line, so a player short of both sees both; when only
    // the level is short, the third line stays empty.
    if (prestigeShort)
      shown(txt3_, kit::label(*this, {.name = "txt3", .x = kTextX, .y = kLine3Y, .text = keys::kTextPrestigeLine,
                                      .values = {rt::Value(static_cast<double>(k.prestigeNeed))}}));
    if (levelShort) shown(txt4_, levelLine("txt4", kLine4Y));
  }
  if (k.uitype != 1) {
    shown(picture_, kit::picture(*this, {.name = "kindPicture", .x = kPictureX, .y = kPictureY,
                                         .art = k.bigtype == enums::ChouJiangBigType::SHOP_CARD ? keys::kPicCardKind
                                                                                                : keys::kPicOtherKind}));
  }
  if (k.uitype == 3) {
    double x = kTextX;
    for (const auto& [goods, id] : k.prizes) {
      // A pair with a zero in either place is an unused prize slot. It is skipped before x
      // advances, so the remaining previews close up without a gap.
      if (goods == 0 || id == 0) continue;
      auto item = GetItem::create(goods, id);
      item->setName("preview" + std::to_string(previews_.size()));
      item->setScaleX(kPreviewScale);
      item->setScaleY(kPreviewScale);
      item->setX(x);
      item->setY(kPreviewY);
      addChild(item);
      previews_.push_back(item);
      x += GetItem::kSlotWidth * kPreviewScale + kPreviewGap;
    }
  }
  // Buttons are placed from the bottom edge, so they follow the row's height: y is 102 in a plain
  // row and 182 in one with previews.
  const double buttonY = height - kButtonHeight - kButtonsBelow;
  const auto makeButton = [&](std::string_view label, int64_t price, double x, int32_t times) {
    auto b = GetRewardBtn::create();
    b->setName(times == 1 ? "oneDraw" : "tenDraws");
    b->commonGetReward(label, price, k.costtype);
    b->setX(x);
    b->setY(buttonY);
    // The number of draws is bound to the listener here, so both buttons share draw().
    b->mouseListener(tap(&RewardComponent::draw, times));
    addChild(b);
    return b;
  };
  // A ten-draw price of 0 means the kind sells single draws only: the one button is centred at
  // (590 - 160) / 2 = 215 and ten_ stays null, which is why setButtons() and removeIcon() test it.
  if (k.tencostnum == 0) {
    one_ = makeButton(keys::kTextOneDraw, k.costnum, (kWidth - kButtonWidth) / 2, 1);
  } else {
    one_ = makeButton(keys::kTextOneDraw, k.costnum, kLeftButtonX, 1);
    ten_ = makeButton(keys::kTextTenDraws, k.tencostnum, kRightButtonX, 10);
  }
}

void RewardComponent::setButtons(bool on) {
  if (one_) one_->setEnabled(on);
  if (ten_) ten_->setEnabled(on);
}

bool RewardComponent::checkShengwang() const {
  // A requirement of 0 passes without the holdings being read.
  if (kind_.prestigeNeed == 0 || holdings().prestige >= kind_.prestigeNeed) return true;
  showRefusal({Refusal::PrestigeAlert});
  return false;
}

void RewardComponent::draw(int32_t times) {
  const Holdings h = holdings();
  const Check check = checkRowDraw(kind_, times, h);
  // A level refusal returns before the buttons are touched, so there is nothing to enable again on
  // this path.
  if (check.refusal == Refusal::LevelToast) return showRefusal(check);
  setButtons(false);
  // Off the net nothing is sent and the buttons stay disabled. The other refusals are examined
  // only further down, so here the level is the only one that stops a draw.
  if (services().settings().DebugOffNet()) {
    static constexpr std::string_view kPrefix[] = {"友情抽奖", "元宝抽奖无奖励图标", "元宝抽奖有奖励图标"};
    frame::g::mlog(std::string(kPrefix[kind_.uitype - 1]) + (times == 1 ? " 抽一次 ！" : " 十连抽 ！"));
    // Only a type 2 ten-draw goes on to the reveal screen off the net; the other draws end with
    // the log line.
    if (kind_.uitype == 2 && times == 10) {
      frame::g::mlog("切换到十连抽动画界面");
      scene::switchModule(keys::kTenRewardPanel);
    }
    return;
  }
  if (check.refusal != Refusal::None) {
    setButtons(true);
    return showRefusal(check);
  }
  sendDraw(kind_, times);  // the buttons stay disabled until the rows are rebuilt
}

// Buttons and previews are released through their own calls while the row still holds them;
// removeChildren() then detaches whatever is left. The handles are reset, so a later setButtons()
// finds nothing to act on.
void RewardComponent::removeIcon() {
  if (one_) one_->dispose();
  if (ten_) ten_->dispose();
  one_.reset();
  ten_.reset();
  for (auto& p : previews_) p->reomoveIcon();
  previews_.clear();
  emptyBag();  // what build() showed
  removeChildren();
  kind_ = {};
}

}  // namespace view::getreward
