#include "game/view/quest/ExchangeBar.h"

#include <string>

#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/QuestRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/quest/QuestKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::quest {
namespace {

constexpr double kBgX = 5, kBgY = 20, kBgW = 588, kBgH = 205;
constexpr double kIconX = 15, kIconY = 40, kTextX = 130, kTitleY = 35, kDesY = 70, kLineX = 130, kLineY = 190;
constexpr double kCountBelow = 10;
// Red, green and blue each 0.3 red + 0.6 green; alpha kept.
constexpr double kGrey[20] = {0.3, 0.6, 0, 0, 0, 0.3, 0.6, 0, 0, 0, 0.3, 0.6, 0, 0, 0, 0, 0, 0, 1, 0};

std::string textOf(int32_t id) { return id == 0 ? std::string() : ui::language().getString(std::to_string(id)); }

}  // namespace

std::shared_ptr<ExchangeBar> ExchangeBar::create() { return std::shared_ptr<ExchangeBar>(new ExchangeBar()); }

void ExchangeBar::bindMembers(rt::ClassBuilder<ExchangeBar>& b) {
  b.method("updateView", &ExchangeBar::updateView);
  b.property("y", &ExchangeBar::rowY, &ExchangeBar::setRowY);
  b.method("removeHandler", &ExchangeBar::removeHandler);
}

void ExchangeBar::dropNeeds() {
  for (auto& icon : icons_) {
    if (!icon) continue;
    if (icon->parent()) icon->parent()->removeChild(icon);
    cards::disposeSmallRoleIcon(icon);
  }
  for (auto& c : counts_) kit::drop(c);
  icons_.clear();
  counts_.clear();
  needs_.clear();
}

void ExchangeBar::updateView(double taskId) {
  auto read = services().read();
  auto row = read ? read->questInfo().getItem("task_id", rt::Value(static_cast<int32_t>(taskId))) : std::nullopt;
  if (!row) return;
  dropNeeds();
  data_ = *row;
  if (!background_) {
    background_ = components::getNineRect(keys::kPicExchangeBg, kBgW, kBgH, true);
    if (background_) {
      background_->setName("rowBg");
      background_->setX(kBgX);
      background_->setY(kBgY);
    }
  }
  if (background_) addChildAt(background_, 0);
  kit::drop(title_);
  kit::drop(description_);
  kit::drop(condition_);
  title_ = kit::label(*this, {.name = "title", .x = kTextX, .y = kTitleY, .text = keys::kTextExchangeTitle,
                              .values = {rt::Value(textOf(row->task_name()))}});
  description_ = kit::label(*this, {.name = "description", .x = kTextX, .y = kDesY, .text = keys::kTextExchangeDes,
                                    .values = {rt::Value(textOf(row->task_dec()))}});

  // The quest's icon: a small card icon kept while the row lives, or a fixed picture for negative codes.
  kit::drop(picIcon_);
  const int32_t ico = row->task_ico();
  if (ico >= 0) {
    if (!cardIcon_)
      cardIcon_ = cards::createSmallRoleIcon({.planId = ico});
    else
      cards::changeSmallRoleIcon(cardIcon_, {.planId = ico});
    if (cardIcon_) {
      cardIcon_->setX(kIconX);
      cardIcon_->setY(kIconY);
      addChild(cardIcon_);
    }
  } else {
    if (cardIcon_ && cardIcon_->parent()) cardIcon_->parent()->removeChild(cardIcon_);
    if (auto pic = model::progression::questIconPicture(ico))
      picIcon_ = kit::picture(*this, {.name = "icon", .x = kIconX, .y = kIconY, .art = *pic});
  }

  // The requirements, one per finish condition in table order.
  const auto cards = model::progression::heldCards(services().info());
  const auto stacks = model::progression::heldStacks(services().info());
  double x = kNeedX;
  ready_ = true;
  for (const auto& c : model::progression::completionConditions(read->questCondition(), row->task_id())) {
    auto need = model::progression::exchangeNeed(c, cards, stacks);
    if (need.isShort) ready_ = false;
    std::shared_ptr<rt::DisplayObject> icon;
    std::shared_ptr<ui::BitmapText> count;
    if (need.code == 1 || need.code == 7) {
      icon = cards::createSmallRoleIcon(
          {.planId = need.planId, .showJinjie = need.code == 1, .isSp = need.code == 7});
      if (icon) {
        icon->setName("need" + std::to_string(icons_.size()));
        icon->setScaleX(kNeedScale);
        icon->setScaleY(kNeedScale);
        icon->setX(x);
        icon->setY(kNeedY);
        addChild(icon);
        count = kit::label(*this, {.name = "count" + std::to_string(icons_.size()),
                                   .text = need.isShort ? keys::kTextCountShort : keys::kTextCountMet,
                                   .values = {rt::Value(static_cast<double>(need.held)),
                                              rt::Value(static_cast<double>(need.needed))}});
        if (count) {
          count->setX(x + (icon->width() - count->width()) / 2);
          count->setY(kNeedY + icon->height() + kCountBelow - count->height());
        }
        x += icon->width() + kNeedGap;
      }
    }
    needs_.push_back(std::move(need));
    icons_.push_back(icon);
    counts_.push_back(count);
  }

  if (!button_) {
    button_ = kit::button(*this, {.name = "exchange", .x = kButtonX, .y = kButtonY, .skin = kit::Skin::BTN_DUIHUAN,
                                  .onTap = [f = rt::bindWeak(sharedAs(this), &ExchangeBar::handIn)] { f(); }});
  } else {
    addChild(button_);
  }
  if (button_) {
    button_->setEnabled(ready_);
    button_->setMouseEnabled(ready_);
    button_->setMouseChildren(ready_);
    if (ready_)
      button_->setFilters({});
    else
      button_->setFilters({rt::ColorMatrixFilter::create(kGrey)});
  }
  condition_ = kit::label(*this, {.name = "condition", .x = kLineX, .y = kLineY,
                                  .text = ready_ ? keys::kTextExchangeReady : keys::kTextExchangeShort,
                                  .values = {rt::Value(textOf(row->complete_condition_des()))}});
  if (auto task = services().info().allTaskList().getItem("id", rt::Value(row->task_id())))
    task->setModel(ready_ ? 2 : 1);
}

void ExchangeBar::touch(double x, double y) {
  auto self = std::static_pointer_cast<rt::DisplayObject>(shared_from_this());
  auto inside = [&](const std::shared_ptr<rt::DisplayObject>& d) {
    if (!d || !d->parent()) return false;
    const rt::Rectangle r = d->getBounds(self.get());
    return x >= r.x && x < r.x + r.width && y >= r.y && y < r.y + r.height;
  };
  for (size_t i = 0; i < icons_.size(); ++i)
    if (inside(icons_[i])) return tapNeed(i);
}

void ExchangeBar::tapNeed(size_t index) {
  if (index >= needs_.size() || needs_[index].code != 7) return;
  auto temp = services().settings().asTemp();
  temp.setDisplayBigHeroCardId(static_cast<uint32_t>(needs_[index].planId));
  temp.setDisplayBigCardIsSP(true);
  scene::openWindow(keys::kItemHeroCard);
}

void ExchangeBar::handIn() {
  if (!ready_ || !data_) return;
  // One record per card handed in, one per fragment stack with the needed count, kind 0 for anything else.
  auto items = rt::Array::create();
  auto add = [&items](uint32_t type, uint32_t serverId, int64_t count) {
    items->push(rt::Value(rt::Object::create({{"type", static_cast<double>(type)},
                                              {"serverId", static_cast<double>(serverId)},
                                              {"count", static_cast<double>(count)}})));
  };
  for (const auto& n : needs_) {
    if (n.code == 1)
      for (uint32_t id : n.serverIds) add(1, id, 1);
    else if (n.code == 7)
      add(7, n.serverIds.empty() ? 0 : n.serverIds.front(), n.needed);
    else
      add(0, 0, n.needed);
  }
  frame::g::event().runEventBridge(keys::kBridgeExchange, rt::Value(data_->task_id()), rt::Value(items));
}

void ExchangeBar::removeHandler() {
  kit::drop(title_);
  kit::drop(description_);
  kit::drop(condition_);
  if (background_ && background_->parent()) background_->parent()->removeChild(background_);
  background_.reset();
  if (cardIcon_) {
    if (cardIcon_->parent()) cardIcon_->parent()->removeChild(cardIcon_);
    cards::disposeSmallRoleIcon(cardIcon_);
    cardIcon_.reset();
  }
  kit::drop(button_);
  kit::drop(picIcon_);
  dropNeeds();
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
  data_.reset();
  ready_ = false;
}

}  // namespace view::quest
