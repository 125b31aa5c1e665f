/*
 * Lists the guild rewards with their cool-downs and sends a draw request when a row asks for one.
 * Each activation asks for the cool-down times, and the list is built only once that reply
 * arrives. Rows, coin label and refusal checks all read the current holdings.
 */
#include "game/view/getreward/BangPaiGetReward.h"

#include "frame/g.h"
#include "frame/time/TimeObj.h"
#include "game/control/Scene.h"
#include "game/handle/GetRewardMsgCount.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/getreward/BangPaiRewardCompoent.h"
#include "game/view/getreward/DrawRoad.h"
#include "game/view/getreward/GetRewardKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::getreward {
namespace {
constexpr double kWidth = 640, kBackX = 40, kBackY = 30, kTitleY = 8;
constexpr double kPanelTop = 35, kPanelLess = 40, kListLess = 367, kCoinsInset = 14;
constexpr double kCoinsPadX = 10, kCoinsPadY = 2, kCoinsCorner = 10, kCoinsAlpha = 0.8;

double now() { return frame::g::time().getTime(); }
}  // namespace

std::shared_ptr<BangPaiGetReward> BangPaiGetReward::create() {
  return std::shared_ptr<BangPaiGetReward>(new BangPaiGetReward());
}

BangPaiGetReward::BangPaiGetReward() = default;

void BangPaiGetReward::moduleInit() {
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  redrawMidbg(services().settings().heightCenter() - kPanelLess);
  content_ = rt::Sprite::create();
  content_->setName("rows");
  // The pane takes the stage height less a fixed margin: a stage 960 high gives 960 - 367 = 593.
  list_ = kit::makePane({.name = "list", .x = kListX, .y = kListY, .w = kListWidth,
                         .h = services().settings().stageHeight() - kListLess, .content = content_});
  addChild(list_);
}

void BangPaiGetReward::moduleAddStage() {
  shown(back_, kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                                    .onTap = [] { scene::switchModule(keys::kItemAllianceBuilding); }}));
  shown(title_, kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextGuildTitle,
                                   .centred = true}));
  titleOnBanner(title_);
  // Only the reply of this activation fills the list.
  const unsigned fetch = ++fetch_;
  handle::GetRewardMsgCount::getBangpaiRewardCdTime(tap(&BangPaiGetReward::fetched, fetch));
}

void BangPaiGetReward::fetched(unsigned fetch) {
  // A reply is dropped when its number is no longer the current one, as after the panel was left
  // or opened again.
  if (fetch_ == fetch && back_) fill();
}

void BangPaiGetReward::moduleDelStage() {
  // Makes a reply still on its way stale, so that it cannot fill the list after the panel has
  // gone.
  ++fetch_;
  emptyList();
}

double BangPaiGetReward::coolDownEnd(int32_t kind) const {
  for (const auto& cd : handle::GetRewardMsgCount::bangpaiRewardCD())
    if (static_cast<int32_t>(cd.type) == kind) return cd.time;
  // No entry gives 0, a time long past, so such a kind does not count as cooling down.
  return 0;
}

void BangPaiGetReward::emptyList() {
  for (auto& r : rows_) {
    // The handler goes before the row leaves the list, so a dropped row can no longer call back
    // into this panel.
    r->removeHandler();
    if (auto p = r->parent()) p->removeChild(r);
  }
  rows_.clear();
}

void BangPaiGetReward::fill() {
  emptyList();
  // One reading serves the listed kinds, the rows and the coin label, so they agree with each
  // other.
  const Holdings h = holdings();
  const auto kinds = listedGuildKinds(allKinds(), h.guildLevel);
  for (size_t i = 0; i < kinds.size(); ++i) {
    auto row = BangPaiRewardCompoent::create();
    row->setName("row" + std::to_string(kinds[i].id));
    row->setInfo(kinds[i], h.guildLevel, coolDownEnd(kinds[i].id), now());
    row->setY(static_cast<double>(i) * BangPaiRewardCompoent::kCellHeight);
    row->setCallBack(tap(&BangPaiGetReward::draw));
    content_->addChild(row);
    rows_.push_back(row);
  }
  // Comes after the rows are in, so that the pane takes up the content as it now stands.
  kit::refill(list_, content_);
  kit::drop(coins_);
  kit::drop(coinsBg_);
  const auto [id, n] = coinText(h.guildCoins);
  coins_ = kit::label(*this, {.name = "coins", .text = id, .values = {rt::Value(static_cast<double>(n))}});
  if (!coins_) return;
  // The lower edge of the middle background. With heightCenter 700 it is 35 + 700 - 40 = 695, and
  // a label 20 high goes to y 695 - 14 - 20 = 661.
  const double bottom = kPanelTop + services().settings().heightCenter() - kPanelLess;
  coins_->setX(kPanelX + kPanelWidth - kCoinsInset - coins_->width());
  coins_->setY(bottom - kCoinsInset - coins_->height());
  coinsBg_ = rt::Shape::create();
  coinsBg_->setName("coinsBg");
  coinsBg_->graphics().beginFill(0x000000, kCoinsAlpha);
  coinsBg_->graphics().drawRoundRect(coins_->x() - kCoinsPadX, coins_->y() - kCoinsPadY, coins_->width() + kCoinsPadX,
                                     coins_->height() + kCoinsPadY, kCoinsCorner);
  coinsBg_->graphics().endFill();
  // The plate is sized from the finished label, so it is made later, and taking the label's index
  // puts it underneath.
  addChildAt(coinsBg_, getChildIndex(coins_));
}

void BangPaiGetReward::draw(const Kind& k) {
  Holdings h = holdings();
  const double end = coolDownEnd(k.id);
  // Worked out again at the tap, because the cool-down may have run out since the row was filled.
  // An end equal to the present moment no longer blocks the draw.
  h.onCoolDown = end > now();
  const Check check = checkGuildDraw(k, h);
  if (check.refusal != Refusal::None) return showRefusal(check);
  handle::GetRewardMsgCount::sendGetRewardReq(1, k.id, 1);
}

}  // namespace view::getreward
