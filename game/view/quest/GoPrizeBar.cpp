/*
 * Turns one daily activity's state into a row the player can act on. facts() collects the counters
 * of several models and client variables, dailyRow() judges them for the row's kind, and
 * updateView() shows the verdict as a flag, a text and, while the activity is open, a go button.
 * The verdict stays in row_ until the next updateView(), so a changed counter shows after that
 * call. A tap on the button reaches onGoClick(), which chooses the destination by the kind alone.
 */
#include "game/view/quest/GoPrizeBar.h"

#include <array>
#include <cstdio>
#include <string>

#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/ControlKeys.h"
#include "game/control/Scene.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/rules/progression/TaskChain.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/copy/CopyKeys.h"
#include "game/view/friend/FriendKeys.h"
#include "game/view/quest/QuestKeys.h"
#include "ui/display/BitmapText.h"

namespace vars = model::progression::vars;

namespace view::quest {
namespace {

constexpr std::array<int32_t, 3> kPeachGates{20101, 20102, 20103}, kMoneyTreeGates{20201, 20202, 20203};

// One open gate of the three is enough. A gate without a server record is passed on as nullopt
// rather than as zero times, so dailyGateOpen() decides what a missing record means.
bool anyGateOpen(const std::array<int32_t, 3>& gates) {
  auto records = services().info().copy().serverInfo();
  for (int32_t id : gates) {
    auto r = records.getItem("id", rt::Value(id));
    if (model::progression::dailyGateOpen(r ? std::optional<int64_t>(r->times()) : std::nullopt)) return true;
  }
  return false;
}

}  // namespace

std::shared_ptr<GoPrizeBar> GoPrizeBar::create(int kind) {
  auto b = std::shared_ptr<GoPrizeBar>(new GoPrizeBar(kind));
  b->setName("row" + std::to_string(kind));
  return b;
}

model::progression::DailyFacts GoPrizeBar::facts() {
  auto& s = services();
  auto info = s.info();
  auto user = info.user();
  model::progression::DailyFacts f;
  // Without the read model or a row for the player's VIP level, powerAllowed keeps the default of
  // DailyFacts.
  if (auto read = s.read())
    if (auto vip = read->vipLevel().getItem("vip_lv", rt::Value(static_cast<int32_t>(user.vip()))))
      f.powerAllowed = vip->power_num();
  f.powerBought = user.buyedPowerNum();
  f.sectDone = info.sect().sect_task_num();
  f.sectCap = model::progression::sectAllowance(s.clientVarInteger(vars::kSectCount));
  f.examUsed = info.exam().FreeNum();
  f.examFree = s.clientVarInteger(vars::kImperialFree);
  f.formationResets = user.FreeResetArmySkillCount();
  auto gifts = info.friendGift().giftFriendIdList();
  f.giftsGiven = gifts ? static_cast<int64_t>(gifts->size()) : 0;
  f.swaps = info.friendGift().swapCount();
  f.swapCap = s.clientVarInteger(vars::kSwapGoodCount);
  f.peachOpen = anyGateOpen(kPeachGates);
  f.moneyTreeOpen = anyGateOpen(kMoneyTreeGates);
  f.energy = user.energy();
  return f;
}

void GoPrizeBar::updateView() {
  row_ = model::progression::dailyRow(kind_, facts());
  emptyBag();  // what the last reading showed
  if (!row_.known) {
    log(frame::LogType::_ErrorLog, std::string(keys::kLogBadKind));
    return;
  }
  shown(flag_, kit::picture(*this, {.name = "flag", .art = row_.open ? keys::kPicFlagOpen : keys::kPicFlagDone}));
  // "GZA9000n" while open, "GZA9001n" when done.
  char id[16];
  // Open and done ids differ by 10, so the kind must stay below 10: an open kind 11 would give
  // GZA90011, the id of kind 1 when done.
  std::snprintf(id, sizeof id, "GZA9%04d", row_.open ? kind_ : 10 + kind_);
  std::vector<rt::Value> values;
  // The texts of kinds 7 to 9 and of done rows get no fill-in value.
  if (row_.open && kind_ <= 6) values.push_back(rt::Value(static_cast<double>(row_.value)));
  shown(text_, kit::label(*this, {.name = "text", .x = kTextX, .y = 20, .text = id, .values = values}));
  if (row_.open) {
    // The button is made at the first open reading and kept; later readings attach or detach the
    // same one, so its tap binding is made once.
    if (!go_) {
      go_ = kit::button(*this, {.name = "go", .x = kGoX, .y = kGoY, .text = keys::kTextGoButton, .skin = kit::Skin::ORANGE_1,
                                .onTap = tap(&GoPrizeBar::onGoClick)});
    } else if (!go_->parent()) {
      addChild(go_);
    }
  } else if (go_ && go_->parent()) {
    go_->parent()->removeChild(go_);
  }
  if (!line_) {
    line_ = rt::Shape::create();
    line_->setName("separator");
    // One fill for all the dashes: they do not overlap, and the bar stays one layer to draw.
    line_->graphics().beginFill(0xFFFFFF, 0.6);
    // Dashes 3 wide with gaps of 2: x runs from 0 to 585, which makes 118 dashes, and the last
    // ends exactly at kLineWidth, 588.
    for (double x = 0; x < kLineWidth; x += 5) line_->graphics().drawRect(x, kLineY, 3, 1);
    line_->graphics().endFill();
  }
  addChild(line_);
}

void GoPrizeBar::onGoClick() {
  using ::items::kMyShopPanel;
  switch (kind_) {
    case 1: scene::switchModule(kMyShopPanel); break;
    case 2:
      // Set before the switch, so the view index is in place when the module comes up.
      services().info().indexTemp().setCur_task_view(0);
      scene::switchModule(keys::kItemSectTasks);
      break;
    case 3: scene::openWindow(view::home::keys::kItemPromotion); break;
    case 4: scene::switchModule(::items::kZhenfaList); break;
    case 5:
    case 6: scene::switchModule(view::friends::keys::kItemFriendPanel); break;
    case 7:
    case 8: scene::switchModule(view::copy::keys::kItemChapters); break;
    case 9: scene::switchModule(::items::kPvpPanel); break;
    default: break;
  }
}

}  // namespace view::quest
