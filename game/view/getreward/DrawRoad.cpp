/*
 * Joins the lottery screens to the game state: it turns table rows into kinds, gathers the
 * player's holdings, and acts on the outcome of a check. A screen takes kinds and holdings from
 * here, has them checked, and then calls either showRefusal or sendDraw. Nothing is cached between
 * calls, so each call reads the table or the models again.
 */
#include "game/view/getreward/DrawRoad.h"

#include "engine/value/Bind.h"
#include "engine//value/Function.h"
#include "frame/event/EventManage.h"
#include "game/control/Prompts.h"
#include "frame/g.h"
#include "game/app/IGameAlert.h"
#include "game/control/Scene.h"
#include "game/handle/AlertManager.h"
#include "game/handle/BagNumCount.h"
#include "game/handle/GetRewardMsgCount.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read_shop.h"
#include "game/model/read/ReadModel.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/getreward/GetRewardKeys.h"
#include "ui/language/LanguageManage.h"

namespace view::getreward {
namespace {

// Title and content are resolved to text here, while the button is handed over as its text id.
// Without an alert to use, nothing is shown.
void alert(std::string_view title, std::string_view content, std::string_view button) {
  auto a = handle::AlertManager::getAlert();
  if (!a) return;
  a->setTitle(lang(title));
  a->setContent(lang(content));
  a->setClickClose(true);
  // The alert holds the button's function, so a shared pointer captured there would make a cycle
  // and keep the alert alive. If the alert is gone by the tap, lock and the cast give null and
  // nothing is closed.
  std::weak_ptr<app::IGameAlert> weak = a;
  a->addButton(std::string(button), rt::makeFunction([weak] {
                 if (auto w = std::dynamic_pointer_cast<rt::NativeObject>(weak.lock())) scene::closeWindow(w);
               }));
}

void showPrompt(Shortage shortage) {
  namespace prompts = game::control::prompts;
  using game::control::prompt;
  // There is no default case, so a compiler that warns about unhandled enumerators can point out a
  // new Shortage.
  switch (shortage) {
    case Shortage::GoodsBag: prompt(prompts::GoodsBagFull{}); return;
    case Shortage::Silver: prompt(prompts::SilverShort{}); return;
    case Shortage::Ingots: prompt(prompts::IngotsShort{}); return;
    case Shortage::FriendPoints: prompt(prompts::FriendPointsShort{}); return;
    case Shortage::TopUp: prompt(prompts::TopUp{}); return;
    case Shortage::None: return;
  }
}

}  // namespace

// Without the read model the result is empty, which callers cannot tell from an empty table.
std::vector<Kind> allKinds() {
  std::vector<Kind> out;
  auto read = services().read();
  if (!read) return out;
  for (const auto& row : read->lotteryTypeData().getAll()) out.push_back(kindOf(row));
  return out;
}

// Converts the whole table on each call and returns a copy of the first match, so look a kind up
// once rather than inside a loop.
std::optional<Kind> kindById(int32_t id) {
  for (const auto& k : allKinds())
    if (k.id == id) return k;
  return std::nullopt;
}

// A snapshot taken at the call: later changes to the models do not reach it, so take a new one
// before each check.
Holdings holdings() {
  auto info = services().info();
  auto user = info.user();
  Holdings h;
  h.level = user.level();
  h.prestige = user.prestige();
  h.gold = user.gold();
  h.rmb = user.rmb();
  h.friendship = user.friendship();
  h.guildCoins = info.alliance().me().money();
  h.guildLevel = static_cast<int32_t>(info.alliance().level());
  h.roleCards = static_cast<uint32_t>(info.roleCard().getAll().size());
  h.cardBag = handle::BagNumCount::cardBagNumSum();
  h.equips = handle::BagNumCount::equipNumSum();
  h.equipMax = user.equip_max();
  return h;
}

// check.prompt is read only for Refusal::Prompt; the other refusals carry their whole meaning in
// the enumerator.
void showRefusal(const Check& check) {
  switch (check.refusal) {
    case Refusal::None: return;
    // A price in a currency the client cannot read would be charged unseen: the draw is not offered.
    case Refusal::Unsendable: game::control::prompt(game::control::prompts::NotOpen{}); return;
    case Refusal::LevelToast: return services().tips(keys::kTextLevelToast);
    case Refusal::PrestigeAlert: return alert(keys::kTextPrestigeTitle, keys::kTextPrestigeShort, keys::kTextPrestigeOk);
    case Refusal::CardBagFull: scene::openWindow(keys::kCardBagFull); return;
    case Refusal::Prompt: return showPrompt(check.prompt);
    case Refusal::GuildCoolDown: return alert(keys::kTextGuildAlertTitle, keys::kTextGuildCooling, keys::kTextGuildOk);
    case Refusal::GuildLevel: return alert(keys::kTextGuildAlertTitle, keys::kTextGuildLevelShort, keys::kTextGuildOk);
    case Refusal::GuildCoins: return alert(keys::kTextGuildAlertTitle, keys::kTextGuildCoinsShort, keys::kTextGuildOk);
  }
}

// Sends without checking anything, so the caller must have passed its checks first.
void sendDraw(const Kind& k, int32_t times) { handle::GetRewardMsgCount::sendGetRewardReq(1, k.id, times); }

}  // namespace view::getreward
