/*
 * Draws one exchange quest and works out whether it can be handed in. updateView does nearly all
 * of it: it finds the quest, drops what the last fill showed, then walks the conditions, filling
 * needs_, icons_ and counts_ with one entry each. The three vectors share their indexes, which is
 * how tapPart gets from a tapped name to a requirement. The same walk settles ready_, which drives
 * the button, the condition line and the quest's state, while handIn later turns needs_ into the
 * records to send. removeHandler lets go of it all.
 */
#include "game/view/quest/ExchangeBar.h"

#include <string>

#include "engine/display/filters/ColorMatrixFilter.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/rules/progression/QuestRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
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

}  // namespace

std::shared_ptr<ExchangeBar> ExchangeBar::create() { return std::shared_ptr<ExchangeBar>(new ExchangeBar()); }

// Row records reach the cell through these strings, so they must match the names the records use,
// whatever the C++ members are called.
void ExchangeBar::bindMembers(rt::ClassBuilder<ExchangeBar>& b) {
  b.method("updateView", &ExchangeBar::updateView);
  b.property("y", &ExchangeBar::rowY, &ExchangeBar::setRowY);
  b.method("removeHandler", &ExchangeBar::removeHandler);
}

// Each icon is taken off its parent before it is disposed of. Empty entries, left by conditions
// that have no icon, are skipped. The three vectors are cleared together to keep their indexes
// matched.
void ExchangeBar::dropNeeds() {
  for (auto& icon : icons_) {
    if (!icon) continue;
    if (icon->parent()) icon->parent()->removeChild(icon);
    cards::disposeSmallRoleIcon(icon);
  }
  icons_.clear();
  counts_.clear();
  needs_.clear();
}

void ExchangeBar::updateView(double taskId) {
  auto read = services().read();
  auto row = read ? read->questInfo().getItem("task_id", rt::Value(static_cast<int32_t>(taskId))) : std::nullopt;
  // An unknown quest leaves the cell as it was, since nothing has been cleared yet.
  if (!row) return;
  dropNeeds();
  // A cell may be filled again without a release between: what the last fill showed goes first.
  emptyBag();
  data_ = *row;
  // Made once and kept across fills until removeHandler; if making it failed, the next fill tries
  // again.
  if (!background_) {
    background_ = components::getNineRect(keys::kPicExchangeBg, kBgW, kBgH, true);
    if (background_) {
      background_->setName("rowBg");
      background_->setX(kBgX);
      background_->setY(kBgY);
    }
  }
  // Index 0 keeps the background behind the other parts.
  if (background_) addChildAt(background_, 0);
  shown(title_, kit::label(*this, {.name = "title", .x = kTextX, .y = kTitleY, .text = keys::kTextExchangeTitle,
                                   .values = {rt::Value(lang(row->task_name()))}}));
  shown(description_, kit::label(*this, {.name = "description", .x = kTextX, .y = kDesY, .text = keys::kTextExchangeDes,
                                         .values = {rt::Value(lang(row->task_dec()))}}));

  // The quest's icon: a small card icon kept while the row lives, or a fixed picture for negative codes.
  const int32_t ico = row->task_ico();
  if (ico >= 0) {
    // A refill changes the kept icon in place instead of making another.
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
    // The card icon is only taken off the display, so a later fill with a card can use it again.
    if (cardIcon_ && cardIcon_->parent()) cardIcon_->parent()->removeChild(cardIcon_);
    if (auto pic = model::progression::questIconPicture(ico))
      shown(picIcon_, kit::picture(*this, {.name = "icon", .x = kIconX, .y = kIconY, .art = *pic}));
  }

  // The requirements, one per finish condition in table order.
  const auto cards = model::progression::heldCards(services().info());
  // Cards and stacks are read once before the loop, so every condition is measured against the
  // same holdings.
  const auto stacks = model::progression::heldStacks(services().info());
  double x = kNeedX;
  // Holds until one condition falls short; a quest without conditions is therefore ready.
  ready_ = true;
  for (const auto& c : model::progression::completionConditions(read->questCondition(), row->task_id())) {
    auto need = model::progression::exchangeNeed(c, cards, stacks);
    if (need.isShort) ready_ = false;
    std::shared_ptr<rt::DisplayObject> icon;
    std::shared_ptr<ui::BitmapText> count;
    // Only cards (1) and fragments (7) are drawn. Other codes still count towards ready_ and still
    // get an entry below, with no icon.
    if (need.code == 1 || need.code == 7) {
      icon = cards::createSmallRoleIcon(
          {.planId = shownCard(need), .showJinjie = need.code == 1, .isSp = need.code == 7});
      if (icon) {
        // The number is the entry's index, as the push comes later: the first requirement gets
        // need0 and count0, the names tapPart compares.
        icon->setName("need" + std::to_string(icons_.size()));
        icon->setScaleX(kNeedScale);
        icon->setScaleY(kNeedScale);
        icon->setX(x);
        icon->setY(kNeedY);
        addChild(icon);
        count = shown(kit::label(*this, {.name = "count" + std::to_string(icons_.size()),
                                         .text = need.isShort ? keys::kTextCountShort : keys::kTextCountMet,
                                         .values = {rt::Value(static_cast<double>(need.held)),
                                                    rt::Value(static_cast<double>(need.needed))}}));
        if (count) {
          // Centred on the icon: at x 130, an icon 80 wide and a count 40 wide put the count at
          // 150.
          count->setX(x + (icon->width() - count->width()) / 2);
          // The count's foot lies 10 below the icon's: with an icon 70 high and a count 20 high it
          // starts at 170 and ends at 190.
          count->setY(kNeedY + icon->height() + kCountBelow - count->height());
        }
        // Moves on only past an icon that was made, so undrawn requirements leave no hole in the
        // line.
        x += icon->width() + kNeedGap;
      }
    }
    // Pushed for every condition, drawn or not, to keep the indexes aligned. The need is moved
    // from here, so nothing after this may read it.
    needs_.push_back(std::move(need));
    icons_.push_back(icon);
    counts_.push_back(count);
  }

  shown(button_, kit::button(*this, {.name = kExchangePart, .x = kButtonX, .y = kButtonY, .skin = kit::Skin::BTN_DUIHUAN}));
  if (button_) {
    button_->setEnabled(ready_);
    button_->setMouseEnabled(ready_);
    button_->setMouseChildren(ready_);
    if (ready_)
      button_->setFilters({});
    else
      button_->setFilters({rt::ColorMatrixFilter::create(kGrey)});
  }
  shown(condition_, kit::label(*this, {.name = "condition", .x = kLineX, .y = kLineY,
                                       .text = ready_ ? keys::kTextExchangeReady : keys::kTextExchangeShort,
                                       .values = {rt::Value(lang(row->complete_condition_des()))}}));
  // Filling a cell also writes to the model: the player's task entry, if there is one, takes the
  // state just worked out.
  if (auto task = services().info().allTaskList().getItem("id", rt::Value(row->task_id())))
    task->setModel(ready_ ? 2 : 1);
}

// For code 7 planId is an item id, not a card. When no card is found for it, the id itself is
// returned.
int32_t ExchangeBar::shownCard(const model::progression::ExchangeNeed& need) const {
  if (need.code != 7) return need.planId;
  // Fragments are asked for by their item id; the icon and the card view show the card they make.
  auto read = services().read();
  const int32_t card = read ? model::rules::roleFragmentCard(*read, static_cast<uint32_t>(need.planId)) : 0;
  return card != 0 ? card : need.planId;
}

void ExchangeBar::tapPart(std::string_view part) {
  // A requirement's count stands over the foot of its icon.
  for (size_t i = 0; i < icons_.size(); ++i)
    if ((icons_[i] && icons_[i]->name() == part) || (counts_[i] && counts_[i]->name() == part)) return tapNeed(i);
}

// Only fragments open the card view; a tap on a plain card requirement does nothing. The card and
// its SP flag are set before the window opens, so that it finds them in place.
void ExchangeBar::tapNeed(size_t index) {
  if (index >= needs_.size() || needs_[index].code != 7) return;
  auto temp = services().settings().asTemp();
  temp.setDisplayBigHeroCardId(static_cast<uint32_t>(shownCard(needs_[index])));
  temp.setDisplayBigCardIsSP(true);
  scene::openWindow(keys::kItemHeroCard);
}

// A need of two cards held as 41 and 42 gives {1, 41, 1} and {1, 42, 1}; thirty fragments from
// stack 9 give the single record {7, 9, 30}. With no stack held, the fragment record carries id 0.
std::vector<PrizeFlow::HandIn> ExchangeBar::handIn() const {
  std::vector<PrizeFlow::HandIn> items;
  for (const auto& n : needs_) {
    if (n.code == 1)
      for (uint32_t id : n.serverIds) items.push_back({1, id, 1});
    else if (n.code == 7)
      items.push_back({7, n.serverIds.empty() ? 0 : n.serverIds.front(), n.needed});
    else
      items.push_back({0, 0, n.needed});
  }
  return items;
}

void ExchangeBar::removeHandler() {
  if (background_ && background_->parent()) background_->parent()->removeChild(background_);
  background_.reset();
  if (cardIcon_) {
    if (cardIcon_->parent()) cardIcon_->parent()->removeChild(cardIcon_);
    cards::disposeSmallRoleIcon(cardIcon_);
    cardIcon_.reset();
  }
  dropNeeds();
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
  // With no data and ready_ false, the screen's tap handler sends no exchange for a released cell.
  data_.reset();
  ready_ = false;
}

}  // namespace view::quest
