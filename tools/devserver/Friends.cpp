// The development server's friends: the friend list with the day's counters, the daily goods collection,
// clearing an assist cool-down, a friend's line-up, befriending, deleting, gifts, messages and the goods swap.
// The sample's "friends" holds the friends, the players who may be befriended and the goods a collection
// gives; the server keeps every change (friends, the bag, friendship points and ingots) for the run.

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <string>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/rules/GoodsKinds.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/friend.h"
#include "game/net/login.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

namespace net = game::net;

// The friend named is not a friend, or not one who may be befriended.
constexpr uint32_t kNoSuchFriend = 0x80002723;  // 0x80002720 is the line-up's
// Not enough friendship points or ingots, gifts or pieces for what was asked.
constexpr uint32_t kNotEnough = 0x80002721;
// The swap asks for a good the friend does not offer at that slot.
constexpr uint32_t kSwapMismatch = 0x80002722;

// Compared with the seconds since the last collection: at 86399 a collection is still refused, at
// 86400 it is allowed.
constexpr uint32_t kCollectionPeriod = 86400;
// Two prices for the same thing, clearing a friend's cool-down: friendship points or ingots, as
// the request's miType chooses.
constexpr int64_t kClearPointPrice = 2000, kClearPremiumPrice = 20;
// The limit on the length of "giftIds", which holds the id of each friend who was given a gift.
constexpr size_t kGiftsPerDay = 5;
// What the giver himself earns with each gift; five gifts bring him 200 prestige and 500
// friendship points.
constexpr int32_t kGiftPrestige = 40, kGiftPoints = 100;

int64_t nowSeconds() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}

// Gives the stored object, so changes made through it last for the run. A missing "friends" is
// created empty; null is returned when the sample's root is no object.
rt::Object* friendsOf(DevServer& server) {
  rt::Value& sample = server.sample();
  rt::Object* root = sample.asObject();
  if (!root) return nullptr;
  if (!root->get("friends").asObject()) root->set("friends", rt::Value(rt::Object::create()));
  return root->get("friends").asObject();
}

// A missing or non-array value is replaced by an empty array in the sample, so callers can search,
// fill or count it without a check of their own.
rt::Array& arrayIn(rt::Object& o, std::string_view key) {
  if (!o.get(key).asArray()) o.set(std::string(key), rt::Value(rt::Array::create()));
  return *o.get(key).asArray();
}

// The row of that player in a list of friend rows, or null.
rt::Object* rowOf(rt::Array& rows, uint32_t id) {
  for (size_t i = 0; i < rows.size(); ++i)
    if (rt::Object* row = rows.get(i).asObject(); row && row->get("miFriendID").toUint32() == id) return row;
  return nullptr;
}

// Builds the record a client gets from a stored row. The offer count and the rest left are worked
// out at each call, so they follow swaps and the clock.
std::shared_ptr<net::Stru_FRIEND_INFO> friendRecord(const rt::Object& row) {
  auto record = std::make_shared<net::Stru_FRIEND_INFO>();
  // The count is set on a copy, which keeps this derived value out of the stored row.
  rt::Value copy(std::make_shared<rt::Object>(row));
  if (rt::Object* o = copy.asObject()) {
    const rt::Array* goods = o->get("miSwapPropsList").asArray();
    o->set("miSwapPropsCount", static_cast<int32_t>(goods ? goods->size() : 0));
  }
  // This has to come before the rest is worked out: a row with "restsUntil" replaces the
  // miFriendBlessing read here, a row without it keeps the stored number. A time 1000 seconds
  // ahead gives 1000, a past one 0.
  record->readObject(copy);
  // A friend resting after an assist: the seconds left, as the list shows them.
  if (const rt::Value until = row.get("restsUntil"); !until.isNullish())
    record->miFriendBlessing = static_cast<uint32_t>(std::clamp<int64_t>(wholeNumber(until) - nowSeconds(), 0, UINT32_MAX));
  return record;
}

rt::Object* playerOf(DevServer& server) { return at(server.sample(), "player").asObject(); }

// The bag of the sample: the highest instance id, and the item of an id.
rt::Object* propOf(rt::Array& props, uint32_t serverId) {
  for (size_t i = 0; i < props.size(); ++i)
    if (rt::Object* p = props.get(i).asObject(); p && p->get("miPropsID").toUint32() == serverId) return p;
  return nullptr;
}
uint32_t nextPropId(const rt::Array& props) {
  // The floor makes 80001 the first id of an empty bag; with 80005 as the highest id the next is
  // 80006. The bag is searched anew each time, so there is no counter to keep in step.
  uint32_t highest = 80000;
  for (size_t i = 0; i < props.size(); ++i) highest = std::max(highest, at(props.get(i), "miPropsID").toUint32());
  return highest + 1;
}

// Adds `count` of a stackable good to the bag (the stack of that kind and type, else a new one); the item as
// it now stands.
rt::Object& addGoods(rt::Array& props, uint32_t kind, uint32_t typeId, uint32_t count) {
  for (size_t i = 0; i < props.size(); ++i) {
    rt::Object* p = props.get(i).asObject();
    if (p && p->get("miPropsType").toUint32() == kind && p->get("miPropsTypeID").toUint32() == typeId) {
      // The first stack of that kind and type takes the whole amount; no upper limit is applied.
      p->set("miCount", static_cast<double>(p->get("miCount").toUint32() + count));
      return *p;
    }
  }
  // The id is worked out before the item joins the bag, so it is one above every id already there.
  auto item = rt::Object::create({{"miPropsID", static_cast<double>(nextPropId(props))},
                                  {"miPropsLv", 1},
                                  {"miPropsType", static_cast<int32_t>(kind)},
                                  {"miPropsTypeID", static_cast<int32_t>(typeId)},
                                  {"miPropsExp", 0},
                                  {"miCount", static_cast<double>(count)},
                                  {"miProtect", 0}});
  // The bag now shares ownership of the item, which keeps the returned reference valid after the
  // local pointer is gone.
  props.push(rt::Value(item));
  return *item;
}

// Takes the item as it stands at the call: later changes to the stack do not reach a record
// already put in an answer.
std::shared_ptr<net::Stru_PROPS_INST_INFO> propRecord(const rt::Object& item) {
  auto record = std::make_shared<net::Stru_PROPS_INST_INFO>();
  record->readObject(rt::Value(std::make_shared<rt::Object>(item)));
  return record;
}

// Seconds since the last collection: the sample's value until the first collection of the run.
uint32_t sinceCollection(const rt::Object& friends) {
  const rt::Value collected = friends.get("collectedAt");
  if (collected.isNullish()) return friends.get("swapPropsUpdateTimer").toUint32();
  // Once "collectedAt" is set the clock decides. A clock set back counts as 0 seconds instead of
  // wrapping to a huge number, which would open the next collection at once.
  return static_cast<uint32_t>(std::max<int64_t>(0, nowSeconds() - wholeNumber(collected)));
}

}  // namespace

// Another player's details from the friend, stranger and stage lists: his captain alone.
void answerFriendDetail(DevServer& server, const net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ& rq,
                        net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS& rs) {
  // The lists are searched in turn: friends, strangers, then the campaign's "friends" and
  // "assists". The first row found wins, so a player in several lists is shown as his friend row
  // has him.
  DevServer* s = &server;
  rs.miDestPlayerID = rq.miDestPlayerID;
  rt::Object* friends = friendsOf(*s);
  rt::Object* row = friends ? rowOf(arrayIn(*friends, "list"), rq.miDestPlayerID) : nullptr;
  // The assist players of the stage list and the strangers who may be befriended show their captain too.
  if (!row && friends) row = rowOf(arrayIn(*friends, "strangers"), rq.miDestPlayerID);
  if (rt::Object* campaign = at(s->sample(), "campaign").asObject(); !row && campaign) {
    for (const char* list : {"friends", "assists"})
      if (!row) row = rowOf(arrayIn(*campaign, list), rq.miDestPlayerID);
  }
  if (!row) {
    rs.miResult = kNoSuchFriend;
    return;
  }
  rs.mstrName = row->get("mstrName").toString();
  rs.miLv = row->get("miFriendLv").toUint32();
  // The friend's army: the captain alone, as card 1 in the first place of the line-up, wearing a weapon
  // of the captain's level (the captain's card shows its equipment).
  auto captain = std::make_shared<net::Stru_CARD_DISPLAY_INFO>();
  // The ids in this army matter within this answer alone: card 1 is named again by the line-up and
  // the captain id, and goods id 1 links the weapon to the card's equipment list.
  captain->miCardTypeID = row->get("miCaptainCardTypeID").toUint32();
  captain->miCardID = 1;
  captain->miCardLv = row->get("miCaptainCardLV").toUint32();
  auto weapon = std::make_shared<net::Stru_PROPS_INST_INFO>();
  weapon->miPropsID = 1;
  weapon->miPropsType = 2;
  weapon->miPropsTypeID = 2001;
  // The weapon's level is one byte: a captain of level 300 gets 255, where a plain cast would give
  // 44.
  weapon->miPropsLv = static_cast<uint8_t>(std::min<uint32_t>(captain->miCardLv, 255));
  weapon->miCount = 1;
  captain->moEquipIDList->push_back(weapon->miPropsID);
  rs.moDetailArmy->moProps->push_back(weapon);
  rs.moDetailArmy->moCards->push_back(captain);
  rs.moDetailArmy->moCombatCards->push_back(1);
  rs.moDetailArmy->miCaptainID = 1;
}

bool takeFriendAssist(DevServer& server, uint32_t friendId) {
  rt::Object* friends = friendsOf(server);
  rt::Object* row = friends ? rowOf(arrayIn(*friends, "list"), friendId) : nullptr;
  // Someone off the friend list gets neither a rest nor a mark, so endFriendAssist later returns 0
  // for him.
  if (!row) return true;
  const int64_t now = nowSeconds();
  // Asking the record rather than the row applies the same rest the friend list shows, whether it
  // comes from "restsUntil" or from the stored miFriendBlessing.
  if (friendRecord(*row)->miFriendBlessing > 0) return false;
  const model::ClientVarsConfigModel_ArrayLib table(rowObjects(at(server.tables(), "clientVarsConfig")));
  const int64_t hours = model::progression::ClientVars(table).integer(model::cards::kFriendBlessing);
  // Stored as an absolute time, so it runs down by itself: a rest of 2 hours taken at second 1000
  // ends at 8200.
  row->set("restsUntil", static_cast<double>(now + hours * 3600));
  row->set("assisting", true);
  return true;
}

int32_t endFriendAssist(DevServer& server, uint32_t friendId, bool won) {
  rt::Object* friends = friendsOf(server);
  rt::Object* row = friends ? rowOf(arrayIn(*friends, "list"), friendId) : nullptr;
  if (!row || !row->get("assisting").toBoolean()) return 0;
  // The mark goes before the outcome counts, so a second call for the same fight yields nothing.
  // The rest started by takeFriendAssist goes on, won or lost.
  row->set("assisting", false);
  return won ? model::cards::assistPoints(row->get("miRelation").toUint32()) : 0;
}

// The handlers keep a pointer to the server, which must outlive them, and look up the friends and
// the player afresh at each request.
void answerFriends(DevServer& server) {
  DevServer* s = &server;

  server.answer<net::CS_PACK_PLAYER_FRIEND_LIST_RQ, net::SC_PACK_PLAYER_FRIEND_LIST_RS>([s](const auto&, auto& rs) {
    rt::Object* friends = friendsOf(*s);
    if (!friends) return;
    rt::Array& rows = arrayIn(*friends, "list");
    for (size_t i = 0; i < rows.size(); ++i)
      if (const rt::Object* row = rows.get(i).asObject()) rs.miFriends->push_back(friendRecord(*row));
    // This is the time gone by since the last collection, not the time left until the next.
    rs.miSwapPropsUpdateTimer = sinceCollection(*friends);
    const rt::Array& gifts = arrayIn(*friends, "giftIds");
    for (size_t i = 0; i < gifts.size(); ++i) rs.miFriendGivingGiftFriendIDList->push_back(gifts.get(i).toUint32());
    rs.miSwapPropsCount = friends->get("swapCount").toUint32();
  });

  server.answer<net::CS_PACK_PLAYER_GET_UPDATE_SWAP_RQ, net::SC_PACK_PLAYER_GET_UPDATE_SWAP_RS>([s](const auto&,
                                                                                                    auto& rs) {
    rt::Object* friends = friendsOf(*s);
    rt::Object* root = s->sample().asObject();
    if (!friends || !root) return;
    // The refusal comes before the bag is touched, so an early request changes neither goods nor
    // timer.
    if (sinceCollection(*friends) < kCollectionPeriod) {
      rs.miResult = kNotEnough;
      return;
    }
    rt::Array& props = arrayIn(*root, "props");
    const rt::Array& goods = arrayIn(*friends, "collect");
    for (size_t i = 0; i < goods.size(); ++i) {
      const rt::Value good = goods.get(i);
      rt::Object& item = addGoods(props, at(good, "miPropsType").toUint32(), at(good, "miPropsTypeID").toUint32(),
                                  at(good, "miCount").toUint32());
      // The record carries the stack's new total, not the amount gained: 3 added to a stack of 5
      // is sent as 8.
      rs.miPropsList->push_back(propRecord(item));
    }
    // Starts the next period. From now on sinceCollection goes by this time and no longer by the
    // sample's fixed value.
    friends->set("collectedAt", static_cast<double>(nowSeconds()));
  });

  server.answer<net::CS_PACK_RESET_FIREND_CD_RQ, net::SC_PACK_RESET_FIREND_CD_RS>([s](const auto& rq, auto& rs) {
    rs.miFirendID = rq.miFirendID;
    rt::Object* friends = friendsOf(*s);
    rt::Object* player = playerOf(*s);
    rt::Object* row = friends ? rowOf(arrayIn(*friends, "list"), rq.miFirendID) : nullptr;
    if (!row || !player) {
      rs.miResult = kNoSuchFriend;
      return;
    }
    // Type 0 pays 2000 from miFriendPT; any other type pays 20 from miMoney. The balance key and
    // the price must be chosen by the same flag.
    const bool points = rq.miType == 0;
    const char* balanceKey = points ? "miFriendPT" : "miMoney";
    const int64_t price = points ? kClearPointPrice : kClearPremiumPrice;
    const int64_t balance = wholeNumber(player->get(balanceKey));
    if (balance < price) {
      rs.miResult = kNotEnough;
      return;
    }
    player->set(balanceKey, static_cast<double>(balance - price));
    // Both fields have to be cleared: without "restsUntil" friendRecord falls back on the stored
    // miFriendBlessing, and an old number there would keep the friend resting.
    row->set("miFriendBlessing", 0);
    row->set("restsUntil", rt::Value::null());
  });

  server.answer<net::CS_PACK_PLAYER_DETAIL_DISPLAY_INFO_RQ, net::SC_PACK_PLAYER_DETAIL_DISPLAY_INFO_RS>(
      [s](const auto& rq, auto& rs) { answerFriendDetail(*s, rq, rs); });

  server.answer<net::CS_PACK_PLAYER_ADD_FRIEND_RQ, net::SC_PACK_PLAYER_ADD_FRIEND_RS>([s](const auto& rq, auto& rs) {
    rt::Object* friends = friendsOf(*s);
    if (!friends) return;
    rt::Array& list = arrayIn(*friends, "list");
    rt::Object* stranger = rowOf(arrayIn(*friends, "strangers"), rq.miFriendID);
    // The player must be among the strangers and not yet a friend, which keeps a second row of the
    // same id out of the list.
    if (!stranger || rowOf(list, rq.miFriendID)) {
      rs.miResult = kNoSuchFriend;
      return;
    }
    // The friend list gets its own copy of the row. The stranger's row stays where it is, so he
    // can be befriended again after being deleted, and a rest or an assist mark set on the friend
    // does not touch it.
    auto added = std::make_shared<rt::Object>(*stranger);
    list.push(rt::Value(added));
    rs.miFirendData = friendRecord(*added);
  });

  server.answer<net::CS_PACK_PLAYER_DEL_FRIEND_RQ, net::SC_PACK_PLAYER_DEL_FRIEND_RS>([s](const auto& rq, auto& rs) {
    rt::Object* friends = friendsOf(*s);
    rt::Object* row = friends ? rowOf(arrayIn(*friends, "list"), rq.miDelFirendID) : nullptr;
    if (!row) {
      rs.miResult = kNoSuchFriend;
      return;
    }
    // Takes out the friend's row alone. His id stays in "giftIds", so deleting and befriending him
    // again does not allow a second gift.
    arrayIn(*friends, "list").removeObject(row);
  });

  server.answer<net::CS_PACK_PLAYER_FIREND_GIVING_GIFT_RQ, net::SC_PACK_PLAYER_FIREND_GIVING_GIFT_RS>(
      [s](const auto& rq, auto& rs) {
        rt::Object* friends = friendsOf(*s);
        rt::Object* player = playerOf(*s);
        if (!friends || !player || !rowOf(arrayIn(*friends, "list"), rq.miFriendID)) {
          rs.miResult = kNoSuchFriend;
          return;
        }
        rt::Array& gifts = arrayIn(*friends, "giftIds");
        bool given = false;
        // A friend can be given one gift while his id is in the list; a repeat is refused just as
        // a gift past the limit is.
        for (size_t i = 0; i < gifts.size(); ++i) given = given || gifts.get(i).toUint32() == rq.miFriendID;
        if (given || gifts.size() >= kGiftsPerDay) {
          rs.miResult = kNotEnough;
          return;
        }
        // Noted before the credits. The friend list sends these ids back, so the client knows who
        // has had his gift.
        gifts.push(rt::Value(static_cast<double>(rq.miFriendID)));
        creditValue(*s, model::rules::GoodsType::SHENGWANG, kGiftPrestige);
        creditValue(*s, model::rules::GoodsType::YOUQING_DIAN, kGiftPoints);
      });

  server.answer<net::CS_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RQ, net::SC_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RS>(
      [s](const auto& rq, auto& rs) {
        rt::Object* friends = friendsOf(*s);
        // The answer reports whether the receiver is a friend; the message itself is not stored.
        if (!friends || !rowOf(arrayIn(*friends, "list"), rq.miReceiverID)) rs.miResult = kNoSuchFriend;
      });

  server.answer<net::CS_PACK_PLAYER_FIREND_SWAP_RQ, net::SC_PACK_PLAYER_FIREND_SWAP_RS>([s](const auto& rq, auto& rs) {
    rs.miFriendID = rq.miFriendID;
    rt::Object* friends = friendsOf(*s);
    rt::Object* root = s->sample().asObject();
    rt::Object* row = friends ? rowOf(arrayIn(*friends, "list"), rq.miFriendID) : nullptr;
    if (!row || !root) {
      rs.miResult = kNoSuchFriend;
      return;
    }
    rt::Array& offered = arrayIn(*row, "miSwapPropsList");
    const rt::Value good = offered.get(rq.miFriendSwapPropsIndext);
    // The type is checked as well as the slot, because each swap moves the later goods down one
    // place: a request made from an older list could otherwise take a different good.
    if (!good.asObject() || at(good, "miPropsTypeID").toUint32() != rq.miFriendSwapPropsTypeID) {
      rs.miResult = kSwapMismatch;
      return;
    }
    rt::Array& props = arrayIn(*root, "props");
    rt::Object* given = propOf(props, rq.miPropsID);
    // Everything is checked before anything is taken, so a refused swap leaves the bag and the
    // offer as they were. Giving zero pieces is refused too.
    if (!given || given->get("miCount").toUint32() < rq.miPropsCount || rq.miPropsCount == 0) {
      rs.miResult = kNotEnough;
      return;
    }
    // Cannot go below zero after the check above: 4 given from a stack of 10 leave 6, while giving
    // all 10 removes the stack.
    const uint32_t left = given->get("miCount").toUint32() - rq.miPropsCount;
    if (left == 0) props.removeObject(given);
    else given->set("miCount", static_cast<double>(left));
    // An offered good has its amount under "miPropsCount", a bag item under "miCount". If the
    // player gave away his whole stack of this same good, a new item with a new id is made here.
    rt::Object& gained = addGoods(props, at(good, "miPropsType").toUint32(), at(good, "miPropsTypeID").toUint32(),
                                  at(good, "miPropsCount").toUint32());
    rs.miAddProps = propRecord(gained);
    // The friend offers what is left at the other slots.
    offered.items().erase(offered.items().begin() + rq.miFriendSwapPropsIndext);
    // Listed after the taken good is gone, so the positions sent are the slots the next swap
    // request has to name.
    for (size_t i = 0; i < offered.size(); ++i) {
      auto record = std::make_shared<net::Stru_SWAP_PROPS>();
      record->readObject(offered.get(i));
      rs.miFriendSwapProps->push_back(record);
    }
    // Counts completed swaps, as the refusals return earlier; the friend list sends the number as
    // miSwapPropsCount.
    friends->set("swapCount", static_cast<double>(friends->get("swapCount").toUint32() + 1));
  });
}

}  // namespace devserver
