// The development server's card strengthening: a role card fed other cards and an equipment piece raised
// by one or ten levels, priced as the client prices them. The sample player keeps the changes: the card gains levels, the materials leave
// the card list, and the silver is charged. The server's own rules stand under the sample's "strengthen"
// key: levels a material gives, the level caps, the equipment's silver per level, and the active skill levels a
// strengthening gives up to the skill's cap.

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/net/card.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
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

// The content's client variable as an integer, or the fallback when it is missing or not a number.
int64_t clientVar(const rt::Value& tables, std::string_view name, int64_t fallback) {
  const rt::Array* vars = at(tables, "clientVarsConfig").asArray();
  for (size_t i = 0; vars && i < vars->size(); ++i) {
    const rt::Value row = vars->get(i);
    if (at(row, "name").toString() != name) continue;
    const double v = rt::stringToNumber(at(row, "vars").toString());
    return std::isfinite(v) ? static_cast<int64_t>(v) : fallback;
  }
  return fallback;
}

// The price the client shows: level x 10 x materials x the factor of the card's quality.
int64_t strengthenSilver(const rt::Value& tables, const rt::Value& cardRow, uint32_t level, size_t materials) {
  int64_t factor = 1;
  switch (std::abs(static_cast<int32_t>(at(cardRow, "Cquality").toNumber()) % 10)) {
    case 1: case 2: factor = clientVar(tables, "wCardupgradeFactor", 2); break;
    case 3: factor = clientVar(tables, "gCardupgradeFactor", 3); break;
    case 4: factor = clientVar(tables, "bCardupgradeFactor", 8); break;
    case 5: factor = clientVar(tables, "pCardupgradeFactor", 10); break;
    case 6: factor = clientVar(tables, "oCardupgradeFactor", 10); break;
    default: break;
  }
  return int64_t{level} * 10 * static_cast<int64_t>(materials) * factor;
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
        // The card's own cap where its row gives one, as the client's preview reads it.
        const rt::Value cardRow = tableRow(at(server.tables(), "cardRole"), "card_id", main->get("miCardTypeID").toNumber());
        const uint32_t rowCap = at(cardRow, "Clvcap").toUint32();
        const uint32_t cap = rowCap > 0 ? rowCap : rule(sample, "levelCap", 60);
        const int64_t silver = level >= cap ? 0 : strengthenSilver(server.tables(), cardRow, level, materials.size());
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
