// The development server's card strengthening: a role card fed other cards and an equipment piece raised
// by one or ten levels. The sample player keeps the changes: the card gains levels, the materials leave
// the card list, and the silver is charged. The server's own rules stand under the sample's "strengthen"
// key: levels a material gives, the level caps, the silver per level, and the active skill levels a
// strengthening gives up to the skill's cap.

#include <algorithm>
#include <cstdint>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/net/card.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Sample.h"

namespace devserver {

namespace {

namespace net = game::net;

rt::Object* rowWith(rt::Array& rows, std::string_view key, uint32_t id) {
  for (size_t i = 0; i < rows.size(); ++i) {
    rt::Object* o = rows.get(i).asObject();
    if (o && o->get(key).toUint32() == id) return o;
  }
  return nullptr;
}

uint32_t rule(const rt::Value& sample, std::string_view key, uint32_t fallback) {
  const rt::Value v = at(at(sample, "strengthen"), key);
  return v.isNullish() ? fallback : v.toUint32();
}

bool inTeam(const rt::Value& sample, uint32_t id) {
  const rt::Array& team = arrayAt(sample, "team");
  for (size_t i = 0; i < team.size(); ++i)
    if (team.get(i).toUint32() == id) return true;
  return false;
}

// Charges the player's silver; false (nothing charged) when it does not cover the cost.
bool charge(rt::Value& sample, int64_t silver) {
  rt::Object* player = at(sample, "player").asObject();
  if (!player) return false;
  const double gold = player->get("miGold").toNumber();
  if (gold < static_cast<double>(silver)) return false;
  player->set("miGold", gold - static_cast<double>(silver));
  return true;
}

template <typename T>
void fillFrom(T& record, rt::Object* row) {
  auto one = rt::Array::create();
  one->push(rt::Value(row->shared_from_this()));
  auto records = recordsOf<T>(*one);
  if (!records->empty()) record = *records->front();
}

}  // namespace

void answerStrengthen(DevServer& server) {
  server.answer<net::CS_PACK_PLAYER_UPGRADE_CARD_RQ, net::SC_PACK_PLAYER_UPGRADE_CARD_RS>(
      [&server](const auto& rq, auto& rs) {
        rt::Value& sample = server.sample();
        rt::Array* cards = at(sample, "cards").asArray();
        rt::Object* main = cards ? rowWith(*cards, "miCardID", rq.miCardID) : nullptr;
        std::vector<uint32_t> materials = *rq.miConsumCards;
        const bool valid = main && !materials.empty() && materials.size() <= 6 &&
                           std::all_of(materials.begin(), materials.end(), [&](uint32_t m) {
                             rt::Object* row = rowWith(*cards, "miCardID", m);
                             return m != rq.miCardID && row && !inTeam(sample, m) && row->get("moCardProtect").toUint32() == 0 &&
                                    std::count(materials.begin(), materials.end(), m) == 1;
                           });
        if (!valid) {
          rs.miResult = kMalformed;
          return;
        }
        const uint32_t level = main->get("miCardLv").toUint32();
        const uint32_t cap = rule(sample, "levelCap", 60);
        const int64_t silver = level >= cap ? 0 : int64_t{level} * rule(sample, "silverPerLevel", 20) * materials.size();
        if (!charge(sample, silver)) {
          rs.miResult = kMalformed;
          return;
        }
        const uint32_t gained = rule(sample, "levelsPerMaterial", 1) * static_cast<uint32_t>(materials.size());
        main->set("miCardLv", std::min(level + gained, std::max(level, cap)));
        main->set("miCardExp", 0);
        const uint32_t skill = main->get("miAdvSkillLv").toUint32();
        const uint32_t skillCap = rule(sample, "skillLevelCap", 10);
        if (skill < skillCap) main->set("miAdvSkillLv", std::min(skill + rule(sample, "skillLevelsPerStrengthen", 0), skillCap));
        for (uint32_t m : materials) cards->removeObject(rowWith(*cards, "miCardID", m));
        fillFrom(*rs.moCard, main);
      });

  server.answer<net::CS_PACK_PLAYER_UPGRADE_EQUIP_EX_RQ, net::SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS>(
      [&server](const auto& rq, auto& rs) {
        rt::Value& sample = server.sample();
        rt::Array* props = at(sample, "props").asArray();
        rt::Object* item = props ? rowWith(*props, "miPropsID", rq.miEquipID) : nullptr;
        const uint32_t cap = rule(sample, "equipLevelCap", 60);
        if (!item || item->get("miPropsType").toUint32() != 2 || (rq.miUpgradeLv != 1 && rq.miUpgradeLv != 10) ||
            item->get("miPropsLv").toUint32() >= cap) {
          rs.miResult = kMalformed;
          return;
        }
        const uint32_t level = item->get("miPropsLv").toUint32();
        const uint32_t target = std::min(level + rq.miUpgradeLv, cap);
        if (!charge(sample, int64_t{target - level} * rule(sample, "equipSilverPerLevel", 100))) {
          rs.miResult = kMalformed;
          return;
        }
        item->set("miPropsLv", target);
        fillFrom(*rs.miEquipInfo, item);
      });
}

}  // namespace devserver
