/*
 * Carries the purchases of power, energy, card-bag slots and guild-war fights from the confirm
 * button to the player's record. Each one closes its prompt, compares the balance with the price
 * kept from the last offer, and shows the top-up prompt when the balance is short. Otherwise it
 * goes through send(), which leads to one of two endings: a reply handler that updates the record,
 * or a fault handler that tells a foreign reply, a refusal and a lost answer apart. Stock and
 * card-bag purchases skip the request in offline mode and change the record at once. The price
 * fields are shared with the prompts, so an offer must have set them first.
 */
#include "game/control/ControlBuyAlert.h"

// The purchases' requests and what their replies change; the prompts that offer them are in
// ControlBuyAlert.cpp.

#include <algorithm>
#include <cstdint>
#include <limits>
#include <string>

#include "engine/value/Bind.h"
#include "game/control/ControlKeys.h"
#include "game/model/info_guild.h"
#include "game/model/info_user.h"
#include "game/model/rules/PlayerRecord.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/net/guild.h"
#include "game/net/task.h"

namespace game::control {

namespace {

// Adds in 64 bits and then limits the sum to the int32 range, so the casts at the callers cannot
// wrap: 2147483640 + 10 gives 2147483647, not a negative number.
int64_t clampedSum(int64_t a, int64_t b) {
  return std::clamp<int64_t>(a + b, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max());
}

}  // namespace

// The template's body is here and not in the header, so it can be instantiated in this source file
// only. Both endings receive the catalogue as an argument, which lets callers pass lambdas that
// capture no this.
template <typename Rq>
void ControlBuyAlert::send(std::shared_ptr<Rq> rq, std::function<void(ControlBuyAlert&, typename Rq::Reply&)> onAccepted,
                           std::function<void(ControlBuyAlert&, const RequestFault&)> onNotAccepted) {
  // Holding a weak reference keeps a pending request from prolonging the catalogue's life. The
  // endings use weak.lock() without a test, so they depend on request() calling them only while
  // the owner it was given is alive.
  std::weak_ptr<ControlBuyAlert> weak = sharedAs(this);
  // A purchase is never sent again on its own; a lost one says that its outcome is unknown (purchaseLost).
  request(
      std::move(rq), {.changesState = true}, weak,
      [weak, onAccepted = std::move(onAccepted)](typename Rq::Reply& rs) { onAccepted(*weak.lock(), rs); },
      [weak, onNotAccepted = std::move(onNotAccepted)](const RequestFault& fault) {
        onNotAccepted(*weak.lock(), fault);
      });
}

// Closing comes first, so the offer is gone whichever way the purchase continues and its button
// cannot be pressed twice.
void ControlBuyAlert::buyStock(const Stock& s) {
  close(s.field, true);
  auto user = info_.user();
  const uint32_t price = priceOf(s);
  if (user.rmb() < price) {
    show(keys::kPromptTopUp, {});
    return;
  }
  if (sys_.DebugOffNet()) {
    // Offline: nothing is charged, sent or shown.
    if (s.energy) {
      // Energy grows by a full energyMax on top of what is left and is not cut to the maximum: 30
      // left with a maximum of 100 becomes 130. Power below grows by a fixed 10.
      user.setEnergy(static_cast<int32_t>(clampedSum(user.energy(), user.energyMax())));
      user.setBuyedEnergyNum(static_cast<int32_t>(clampedSum(user.buyedEnergyNum(), 1)));
    } else {
      user.setBuyedPowerNum(static_cast<int32_t>(clampedSum(user.buyedPowerNum(), 1)));
      user.setPower(static_cast<int32_t>(clampedSum(user.power(), 10)));
    }
    return;
  }
  auto rq = std::make_shared<net::CS_PACK_PLAYER_BOUGHT_RQ>();
  rq->miBoughtType = static_cast<uint8_t>(s.type);
  // The endings run after this method has returned and keep just the address of the stock row, so
  // the row has to outlive the request.
  const Stock* stock = &s;
  send(
      rq, [stock](ControlBuyAlert& self, net::SC_PACK_PLAYER_BOUGHT_RS& rs) { self.onStockReply(*stock, rs); },
      [stock](ControlBuyAlert& self, const RequestFault& fault) { self.onStockFault(*stock, fault); });
}

// The foreign-reply check must come first: when it returns true it has dealt with the fault. After
// it, a refusal has a result code to show, and what remains is an answer that was lost or cut
// short.
void ControlBuyAlert::onStockFault(const Stock& s, const RequestFault& fault) {
  if (reactToWrongId(fault, this, s.wrongIdLog, hooks_.socketIdError)) return;
  if (fault.refused()) {
    if (hooks_.socketError) hooks_.socketError(fault.result);
  } else {
    errorLine(fault.why == RequestFailure::ShortBody ? std::string(s.failLog) + " (回复不完整)" : std::string(s.failLog));
    // The server may have made the sale: never "failed".
    purchaseLost(fault);
  }
}

// An accepted reply is not enough: the type it echoes must match the one requested before the
// record is touched.
void ControlBuyAlert::onStockReply(const Stock& s, net::SC_PACK_PLAYER_BOUGHT_RS& rs) {
  if (rs.miBoughtType != static_cast<uint8_t>(s.type)) {
    // Accepted, but for another purchase: nothing of ours was bought, and code 0 has no text to show.
    errorLine(std::string(s.wrongTypeLog) + std::to_string(rs.miBoughtType) + "!=" +
              std::to_string(static_cast<int>(s.type)));
    failureAlert();
    return;
  }
  auto user = info_.user();
  if (s.energy) {
    model::rules::buyEnergy(user, priceOf(s));
  } else {
    model::rules::buyPower(user, priceOf(s));
  }
  successAlert(s.field, "GZD00017", "GZD00018");
}

// Storing the price first matters, because buyCardBag() takes no argument and checks the balance
// against this field.
void ControlBuyAlert::buyCardBagAt(uint32_t price) {
  curBuyedRoleCardMoney = price;
  buyCardBag();
}

void ControlBuyAlert::buyCardBag() {
  close(keys::kPromptBuyBag, true);
  auto user = info_.user();
  if (user.rmb() < curBuyedRoleCardMoney) {
    show(keys::kPromptTopUp, {});
    return;
  }
  if (sys_.DebugOffNet()) {
    user.setBuyedRoleCardNum(user.buyedRoleCardNum() + 1);
    return;
  }
  auto rq = std::make_shared<net::CS_PACK_PLAYER_BOUGHT_RQ>();
  rq->miBoughtType = static_cast<uint8_t>(BoughtType::CardBag);
  send(
      rq, [](ControlBuyAlert& self, net::SC_PACK_PLAYER_BOUGHT_RS& rs) { self.onCardBagReply(rs); },
      [](ControlBuyAlert& self, const RequestFault& fault) { self.onCardBagFault(fault); });
}

// A lost answer returns early, so the result code is passed on for refusals only. The alert texts
// used for a refusal are the same pair that a reply with the wrong type shows.
void ControlBuyAlert::onCardBagFault(const RequestFault& fault) {
  if (reactToWrongId(fault, this, "购买卡牌上限个数服务器返回错误，包ID没有对应上", hooks_.socketIdError)) return;
  if (fault.lost()) {
    errorLine(fault.why == RequestFailure::ShortBody ? "购买卡牌上限个数的回复不完整" : "购买卡牌上限个数没有回复");
    purchaseLost(fault);
    return;
  }
  successAlert(keys::kPromptBuyBag, "GZS00012", "GZS00013");
  errorLine("购买卡牌上限个数失败啦！");
  if (hooks_.socketError) hooks_.socketError(fault.result);
}

void ControlBuyAlert::onCardBagReply(net::SC_PACK_PLAYER_BOUGHT_RS& rs) {
  const std::string field(keys::kPromptBuyBag);
  if (rs.miBoughtType == static_cast<uint8_t>(BoughtType::CardBag)) {
    auto user = info_.user();
    // The charge is read again: the VIP level may have risen since the offer.
    auto tables = read();
    // The offer's price served for the balance check only; the amount charged is the package_price
    // of the player's present VIP row. Without tables or a matching row the purchase is still
    // recorded, at a charge of 0.
    const auto own = tables ? tables->vipLevel().getItem("vip_lv", static_cast<int32_t>(user.vip()))
                            : std::optional<model::VipLevelModel>();
    model::rules::buyCardBag(user, own ? own->package_price() : 0);
    successAlert(field, "GZS00016", "GZS00017");
    return;
  }
  successAlert(field, "GZS00012", "GZS00013");
  errorLine("购买卡牌上限个数返回的购买类型不对" + std::to_string(rs.miBoughtType));
}

// Unlike the other purchases this one has no offline branch, and its prompt is closed with forget
// set to false.
void ControlBuyAlert::buyGuildWarFight() {
  close(keys::kPromptBuyGuildWar, false);
  auto user = info_.user();
  if (user.rmb() < buyBangPaiZhanCost) {
    show(keys::kPromptTopUp, {});
    return;
  }
  // The request has to state how many fights were bought so far, so without a fetched guild-war
  // state nothing is sent.
  auto* war = hooks_.guildWarInfo ? hooks_.guildWarInfo() : nullptr;
  if (!war) {
    errorLine("帮战信息还没有获取");
    failureAlert();
    return;
  }
  auto rq = std::make_shared<net::CS_PACK_GUILD_BUY_TASK_RQ>();
  rq->miType = kGuildWarFight;
  rq->miBuyCount = war->miBuyFightingCount;
  send(
      rq, [](ControlBuyAlert& self, net::SC_PACK_GUILD_BUY_TASK_RS& rs) { self.onGuildWarReply(rs); },
      [](ControlBuyAlert& self, const RequestFault& fault) { self.onGuildWarFault(fault); });
}

void ControlBuyAlert::onGuildWarFault(const RequestFault& fault) {
  if (reactToWrongId(fault, this, "购买帮派战返回错误，包ID没有对应上", hooks_.socketIdError)) return;
  if (fault.refused()) {
    // A refusal still carries the server's count of fights bought.
    auto* war = hooks_.guildWarInfo ? hooks_.guildWarInfo() : nullptr;
    const auto* rs = fault.refusedReply<net::SC_PACK_GUILD_BUY_TASK_RS>();
    // The next request sends this count. If the client held 1 and the refusal says 2, the next
    // attempt goes out with 2.
    if (war && rs) war->miBuyFightingCount = rs->miBuyCount;
    if (hooks_.socketError) hooks_.socketError(fault.result);
  } else {
    errorLine(fault.why == RequestFailure::ShortBody ? "购买帮派战的回复不完整" : "购买帮派战错误，请重试！");
    purchaseLost(fault);
  }
}

// The counts are updated before the completion runs and the balance after it, so the completion
// sees the new counts together with the old balance.
void ControlBuyAlert::onGuildWarReply(net::SC_PACK_GUILD_BUY_TASK_RS& rs) {
  auto* war = hooks_.guildWarInfo ? hooks_.guildWarInfo() : nullptr;
  // miFightingCount is cast to eight bits, so it stops at 255; a plain increment would wrap to 0.
  if (war) war->miFightingCount = static_cast<uint8_t>(std::min<int>(war->miFightingCount + 1, 255));
  auto alliance = info_.alliance();
  alliance.setFightCount(alliance.fightCount() + 1);
  if (war) war->miBuyFightingCount = rs.miBuyCount;
  // Taken out first: the caller may buy again from inside its completion.
  const rt::Function done = buyBangZhanOKCall;
  // A reply without an award still completes the purchase; the caller then receives an empty
  // value.
  if (done) done.call(rs.moAward ? rs.moAward->getObj() : rt::Value());
  // Example of the lower limit: with a balance of 100 and a cost of 50, a completion that spends
  // 80 leaves 20, and 20 - 50 is stored as 0.
  auto user = info_.user();
  // The server has charged already; a balance spent meanwhile shows none rather than a debt.
  user.setRmb(std::max(0.0, user.rmb() - buyBangPaiZhanCost));
}

}  // namespace game::control
