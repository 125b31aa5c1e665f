// The development server's lottery: a draw of one or ten of a kind, priced by the content's lottery table
// (else by the sample's "draws" key), and the prize wheel's spin. The draw is deterministic: each drawn thing
// is the next entry of the sample's prize pool, round and round, so a run and its replay win the same. The
// sample player keeps the change: the price is charged (silver, ingots, friendship points, or guild coins
// from the player's share of his guild's gold), won cards join the card list and won items his stacks,
// and a wheel spin adds its currency and lowers the spins left.

#include <algorithm>
#include <cstdint>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/net/card.h"
#include "game/net/task.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {

namespace {

namespace net = game::net;

constexpr uint32_t kWheelKind = 106;
constexpr uint32_t kCard = 1, kSilver = 4, kIngots = 10, kFriendship = 14, kGuildCoins = 24;

rt::Object* kindRow(const rt::Value& draws, uint32_t kind) {
  const rt::Array& kinds = arrayAt(draws, "kinds");
  for (size_t i = 0; i < kinds.size(); ++i) {
    rt::Object* o = kinds.get(i).asObject();
    if (o && o->get("id").toUint32() == kind) return o;
  }
  return nullptr;
}

std::string_view balanceField(uint32_t costtype) {
  switch (costtype) {
    case kSilver: return "miGold";
    case kIngots: return "miMoney";
    case kFriendship: return "miFriendPT";
    default: return "";
  }
}

// Charges the price; false (nothing charged) for an unknown currency or a short balance. Guild coins are the
// player's own share of his guild's gold.
bool charge(rt::Value& sample, uint32_t costtype, double price) {
  rt::Object* player = costtype == kGuildCoins ? at(at(sample, "guild"), "member").asObject() : at(sample, "player").asObject();
  const std::string_view field = costtype == kGuildCoins ? std::string_view("miGuildGold") : balanceField(costtype);
  if (!player || field.empty()) return false;
  const double have = player->get(field).toNumber();
  if (have < price) return false;
  player->set(field, have - price);
  return true;
}

uint32_t nextId(rt::Object& draws, std::string_view key, uint32_t start) {
  const uint32_t id = draws.get(key).isNullish() ? start : draws.get(key).toUint32();
  draws.set(key, id + 1);
  return id;
}

void drawFromPool(rt::Value& sample, rt::Object& draws, uint32_t times, net::Stru_AWARD_INFO& award) {
  const rt::Array& pool = arrayAt(rt::Value(draws.shared_from_this()), "pool");
  if (pool.size() == 0) return;
  rt::Array* cards = at(sample, "cards").asArray();
  for (uint32_t i = 0; i < times; ++i) {
    const uint32_t n = draws.get("drawn").toUint32();
    draws.set("drawn", n + 1);
    const rt::Value prize = pool.get(n % pool.size());
    const uint32_t type = at(prize, "type").toUint32();
    const uint32_t id = at(prize, "id").toUint32();
    auto row = rt::Object::create();
    if (type == kCard) {
      row->set("miCardTypeID", id);
      row->set("miCardID", nextId(draws, "nextCardID", 90001));
      row->set("miCardLv", 1);
      row->set("miCardExp", 0);
      row->set("moCardProtect", 0);
      if (cards) cards->push(rt::Value(row));
      auto record = std::make_shared<net::Stru_CARD_DISPLAY_INFO>();
      record->readObject(rt::Value(row));
      award.moCardList->push_back(record);
    } else {
      // An item joins the stack of it the player holds, on the client as here.
      giveGoods(sample, type, id, at(prize, "count").isNullish() ? 1u : at(prize, "count").toUint32(), award);
    }
  }
}

void spinWheel(DevServer& server, rt::Value& sample, rt::Object& draws, net::Stru_AWARD_INFO& award) {
  const rt::Array& wheel = arrayAt(rt::Value(draws.shared_from_this()), "wheel");
  if (wheel.size() == 0) return;
  const uint32_t n = draws.get("spun").toUint32();
  draws.set("spun", n + 1);
  const rt::Value prize = wheel.get(n % wheel.size());
  const uint32_t type = at(prize, "type").toUint32();
  const int32_t value = at(prize, "value").toInt32();
  if (type == kCard) {
    // A card prize is one draw from a pool of that card alone.
    auto one = rt::Object::create();
    auto entry = rt::Object::create();
    entry->set("type", kCard);
    entry->set("id", at(prize, "awardId"));
    one->set("pool", rt::Value(rt::Array::create({rt::Value(entry)})));
    one->set("nextCardID", draws.get("nextCardID").isNullish() ? rt::Value(90001) : draws.get("nextCardID"));
    drawFromPool(sample, *one, 1, award);
    draws.set("nextCardID", one->get("nextCardID"));
    return;
  }
  auto change = std::make_shared<net::Stru_ACTION_PROPERTY_CHG>();
  change->miChgPropertyType = type;
  change->miTargetValue = value;
  award.moAwardValueList->push_back(change);
  creditValue(server, type, value);
}

}  // namespace

void answerLottery(DevServer& server) {
  server.answer<net::CS_PACK_PLAYER_LOTTERY_RQ1, net::SC_PACK_PLAYER_LOTTERY_RS1>([&server](const auto& rq, auto& rs) {
    rt::Value& sample = server.sample();
    rt::Object* draws = at(sample, "draws").asObject();
    rt::Object* kind = draws ? kindRow(sample.asObject()->get("draws"), rq.miLotteryTypeID) : nullptr;
    // The price the client shows: the kind's row of the content's lottery table, else the sample's own.
    const rt::Value row = tableRow(at(server.tables(), "lotteryTypeData"), "Lottery_typeid", rq.miLotteryTypeID);
    const rt::Value priced = row.isObject() ? row : kind ? rt::Value(kind->shared_from_this()) : rt::Value();
    const uint32_t times = rq.miLotteryTimes;
    if (!draws || priced.isUndefined() || (times != 1 && times != 10)) {
      rs.miResult = kMalformed;
      return;
    }
    const bool wheel = rq.miLotteryTypeID == kWheelKind;
    rt::Object* lottery = at(sample, "lottery").asObject();
    const double price = at(priced, times == 10 ? "tencostnum" : "costnum").toNumber();
    if (times == 10 && price == 0) {
      rs.miResult = kMalformed;
      return;
    }
    if (price > 0 && !charge(sample, at(priced, "costtype").toUint32(), price)) {
      rs.miResult = kMalformed;
      return;
    }
    if (wheel) {
      spinWheel(server, sample, *draws, *rs.moAward);
      if (lottery) lottery->set("turnTableRemain", std::max(0, lottery->get("turnTableRemain").toInt32() - 1));
    } else {
      drawFromPool(sample, *draws, times, *rs.moAward);
    }
    rs.moAward->miCardCount = static_cast<uint32_t>(rs.moAward->moCardList->size());
    rs.moAward->miPropsCount = static_cast<uint32_t>(rs.moAward->moPropsList->size());
    rs.moAward->miAwardValueCount = static_cast<uint32_t>(rs.moAward->moAwardValueList->size());
  });
}

}  // namespace devserver
