// The development server's card training: attribute points added (43) and washed (206), the equipment of a
// card changed in one batch (39) and formation skills re-rolled and learned (69); a blessing cool-down is
// cleared by the friend screens' answer. The sample player keeps every change. A press costs the honour of the
// attribute's total, by the client's own card rule over the content's card rows, so the server charges what
// the window shows. The server's own rules stand under the sample's "training" key: the potential a card
// starts with, the premium price of a blessing, the friend's rest, the wash prices, the re-roll prices and the
// formation skills a re-roll offers.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <set>
#include <vector>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/read_card.h"
#include "game/model/rules/Training.h"
#include "game/net/card.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {

namespace {

namespace net = game::net;

// A request the sample player cannot make: a card or item not owned, an attribute out of range, a price
// not covered.
constexpr uint32_t kRefused = 0x80002770;
constexpr const char* kFields[] = {"miStr", "miMagic", "miPhy", "miAgi"};

rt::Object* rowWith(const rt::Value& sample, std::string_view list, std::string_view key, uint32_t id) {
  const rt::Array& rows = arrayAt(sample, list);
  for (size_t i = 0; i < rows.size(); ++i) {
    rt::Object* o = rows.get(i).asObject();
    if (o && o->get(key).toUint32() == id) return o;
  }
  return nullptr;
}

rt::Object* friendWith(const rt::Value& sample, uint32_t id) {
  const rt::Array& rows = arrayAt(at(sample, "friends"), "list");
  for (size_t i = 0; i < rows.size(); ++i) {
    rt::Object* o = rows.get(i).asObject();
    if (o && o->get("miFriendID").toUint32() == id) return o;
  }
  return nullptr;
}

int64_t rule(const rt::Value& sample, std::string_view key, int64_t fallback) {
  const rt::Value v = at(at(sample, "training"), key);
  return v.isNullish() ? fallback : wholeNumber(v);
}

rt::Object* player(const rt::Value& sample) { return at(sample, "player").asObject(); }

// Takes `cost` of the player's field; false (nothing taken) when it does not cover it.
bool charge(const rt::Value& sample, std::string_view field, int64_t cost) {
  rt::Object* p = player(sample);
  if (!p) return false;
  const double have = p->get(field).toNumber();
  if (have < static_cast<double>(cost)) return false;
  p->set(field, have - static_cast<double>(cost));
  return true;
}

// The card's trained parts and potential, made when the card has none.
rt::Object* baseInfo(rt::Object& card, const rt::Value& sample) {
  rt::Object* info = card.get("moCardCambatBaseInfo").asObject();
  if (!info) {
    card.set("moCardCambatBaseInfo", rt::Value(rt::Object::create()));
    info = card.get("moCardCambatBaseInfo").asObject();
  }
  if (info->get("miPotential").isNullish()) info->set("miPotential", static_cast<double>(rule(sample, "potential", 30)));
  for (const char* field : kFields)
    if (info->get(field).isNullish()) info->set(field, 0);
  return info;
}

void fill(net::Stru_CARD_COMBAT_BASE_INFO& out, const rt::Object& info) {
  out.miStr = static_cast<int16_t>(info.get("miStr").toInt32());
  out.miMagic = static_cast<int16_t>(info.get("miMagic").toInt32());
  out.miPhy = static_cast<int16_t>(info.get("miPhy").toInt32());
  out.miAgi = static_cast<int16_t>(info.get("miAgi").toInt32());
  out.miPotential = static_cast<int16_t>(info.get("miPotential").toInt32());
}

// The honour a press on `attr` costs: the attribute's total on the card, none when the card's type has no row.
std::optional<int64_t> pressCost(const DevServer& server, const rt::Object& card, const rt::Object& info, uint8_t attr) {
  const model::RoleCardModel_ArrayLib types(rowObjects(at(server.tables(), "cardRole")));
  const auto type = types.getItem("card_id", rt::Value(card.get("miCardTypeID").toNumber()));
  if (!type) return std::nullopt;
  return model::rules::training::totalAt(*type, attr, card.get("miCardLv").toUint32(), info.get(kFields[attr - 1]).toInt32());
}

std::vector<uint32_t> idsOf(const rt::Value& list) {
  std::vector<uint32_t> out;
  if (const rt::Array* a = list.asArray())
    for (size_t i = 0; i < a->size(); ++i) out.push_back(a->get(i).toUint32());
  return out;
}

std::shared_ptr<rt::Array> arrayOf(const std::vector<uint32_t>& ids) {
  auto a = rt::Array::create();
  for (uint32_t id : ids) a->push(rt::Value(static_cast<double>(id)));
  return a;
}

}  // namespace

void answerTraining(DevServer& server) {
  // The cards start with potential to train: the sample's card rows carry none.
  if (const rt::Array* cards = at(server.sample(), "cards").asArray())
    for (size_t i = 0; i < cards->size(); ++i)
      if (rt::Object* c = cards->get(i).asObject()) baseInfo(*c, server.sample());

  server.answer<net::CS_PACK_PLAYER_CARD_CULTIVATE_RQ, net::SC_PACK_PLAYER_CARD_CULTIVATE_RS>(
      [&server](const auto& rq, auto& rs) {
        rt::Value& sample = server.sample();
        rt::Object* card = rowWith(sample, "cards", "miCardID", rq.miCardID);
        rt::Object* friendRow = rq.miFriendID ? friendWith(sample, rq.miFriendID) : nullptr;
        const bool withFriend = rq.miBlessingType == 1 || rq.miBlessingType == 3;
        const bool premium = rq.miBlessingType == 2 || rq.miBlessingType == 3;
        if (!card || rq.miPropertyBit < 1 || rq.miPropertyBit > 4 || rq.miBlessingType > 3 ||
            withFriend != (friendRow != nullptr) || (friendRow && friendRow->get("miFriendBlessing").toNumber() > 0)) {
          rs.miResult = kRefused;
          return;
        }
        rt::Object* info = baseInfo(*card, sample);
        const int64_t potential = wholeNumber(info->get("miPotential"));
        const auto honour = pressCost(server, *card, *info, rq.miPropertyBit);
        const int64_t price = premium ? rule(sample, "premiumPrice", 10) : 0;
        rt::Object* p = player(sample);
        if (potential <= 0 || !p || !honour || p->get("miHonour").toNumber() < static_cast<double>(*honour) ||
            p->get("miMoney").toNumber() < static_cast<double>(price)) {
          rs.miResult = kRefused;
          return;
        }
        charge(sample, "miHonour", *honour);
        charge(sample, "miMoney", price);
        // The gain: the least of the blessing's range, plus one for a friend's blessing.
        const int64_t gain = std::min<int64_t>(potential, 1 + (premium ? 1 : 0) + (withFriend ? 1 : 0));
        const char* field = kFields[rq.miPropertyBit - 1];
        info->set(field, info->get(field).toNumber() + static_cast<double>(gain));
        info->set("miPotential", static_cast<double>(potential - gain));
        if (friendRow) friendRow->set("miFriendBlessing", static_cast<double>(rule(sample, "blessingHours", 8) * 3600));
        fill(*rs.moCardCambatBaseInfo, *info);
        rs.miHonour = p->get("miHonour").toUint32();
      });

  server.answer<net::CS_PACK_PLAYER_WASH_POINT_RQ, net::SC_PACK_PLAYER_WASH_POINT_RS>([&server](const auto& rq, auto& rs) {
    rt::Value& sample = server.sample();
    rt::Object* card = rowWith(sample, "cards", "miCardID", rq.miCardId);
    if (!card || rq.miType < 1 || rq.miType > 4 || rq.miPointCount < 1 || rq.miPointCount > 10) {
      rs.miResult = kRefused;
      return;
    }
    rt::Object* info = baseInfo(*card, sample);
    const char* field = kFields[rq.miType - 1];
    const int64_t trained = wholeNumber(info->get(field));
    // Above the base a point costs the normal price; at or below it one point at a time, to the depth.
    const bool normal = trained >= rq.miPointCount;
    const int64_t depth = rule(sample, "washDepth", 10);
    if ((!normal && (rq.miPointCount != 1 || trained - 1 < -depth)) ||
        !charge(sample, "miMoney", normal ? rule(sample, "washNormal", 5) * rq.miPointCount : rule(sample, "washSpecial", 100))) {
      rs.miResult = kRefused;
      return;
    }
    info->set(field, static_cast<double>(trained - rq.miPointCount));
    info->set("miPotential", info->get("miPotential").toNumber() + rq.miPointCount);
    fill(*rs.moCardCambatBaseInfo, *info);
  });

  server.answer<net::CS_PACK_PLAYER_CARD_CHANGE_EQUIP_RQ, net::SC_PACK_PLAYER_CARD_CHANGE_EQUIP_RS>(
      [&server](const auto& rq, auto& rs) {
        rt::Value& sample = server.sample();
        rt::Object* card = rq.miCardID > 0 ? rowWith(sample, "cards", "miCardID", static_cast<uint32_t>(rq.miCardID)) : nullptr;
        std::vector<uint32_t> worn;
        std::set<uint32_t> seen;
        bool valid = card && rq.miEquipIDList->size() <= 6;
        for (uint32_t id : *rq.miEquipIDList) {
          if (id == 0) continue;
          rt::Object* item = rowWith(sample, "props", "miPropsID", id);
          valid = valid && item && item->get("miPropsType").toUint32() == 2 && seen.insert(id).second;
          worn.push_back(id);
        }
        if (!valid) {
          rs.miResult = kRefused;
          return;
        }
        // An item put on this card leaves the card that wore it.
        const rt::Array& cards = arrayAt(sample, "cards");
        for (size_t i = 0; i < cards.size(); ++i) {
          rt::Object* other = cards.get(i).asObject();
          if (!other || other == card) continue;
          auto ids = idsOf(other->get("moEquipIDList"));
          const auto end = std::remove_if(ids.begin(), ids.end(), [&](uint32_t id) { return seen.count(id) > 0; });
          if (end == ids.end()) continue;
          ids.erase(end, ids.end());
          other->set("moEquipIDList", rt::Value(arrayOf(ids)));
        }
        card->set("moEquipIDList", rt::Value(arrayOf(worn)));
      });

  server.answer<net::CS_PACK_PLAYER_CARD_ARMY_SKILL_RQ, net::SC_PACK_PLAYER_CARD_ARMY_SKILL_RS>(
      [&server](const auto& rq, auto& rs) {
        rt::Value& sample = server.sample();
        rt::Object* card = rowWith(sample, "cards", "miCardID", rq.miCardID);
        rt::Object* p = player(sample);
        if (!card || !p || rq.miType > 1) {
          rs.miResult = kRefused;
          return;
        }
        if (rq.miType == 0) {
          const double used = p->get("miResetArmySkillCount").toNumber();
          bool paid = true;
          if (used < 2) p->set("miResetArmySkillCount", used + 1);
          else if (!charge(sample, "miSkillPT", rule(sample, "rerollPoints", 50)))
            paid = charge(sample, "miMoney", rule(sample, "rerollMoney", 20));
          const auto offers = idsOf(at(at(sample, "training"), "formationSkills"));
          if (!paid || offers.empty()) {
            rs.miResult = kRefused;
            return;
          }
          // The next skill of the list after the one offered now.
          const uint32_t now = card->get("moLearnArmySkillID").toUint32();
          auto it = std::find(offers.begin(), offers.end(), now);
          const uint32_t next = it == offers.end() || it + 1 == offers.end() ? offers.front() : *(it + 1);
          card->set("moLearnArmySkillID", static_cast<double>(next));
        } else {
          const uint32_t learn = card->get("moLearnArmySkillID").toUint32();
          if (learn == 0) {
            rs.miResult = kRefused;
            return;
          }
          card->set("moArmySkillID", static_cast<double>(learn));
          card->set("moLearnArmySkillID", 0);
        }
        rs.miCardID = rq.miCardID;
        rs.miArmySkillID = static_cast<uint16_t>(card->get("moArmySkillID").toUint32());
        rs.miAdvancedSkillLv = static_cast<uint16_t>(card->get("moLearnArmySkillID").toUint32());
      });
}

}  // namespace devserver
