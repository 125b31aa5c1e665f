// The development server's card strengthening: a role card fed other cards and an equipment piece raised
// by one or ten levels. A card's price, the experience its materials give and the level it reaches, and a
// piece's cap and price, follow the client's own card rules over the content's tables, so the server makes
// what the client previewed. The sample player keeps the changes: the card's level and experience, the
// materials leave the card list, and the silver is charged. The server's own rules stand under the sample's
// "strengthen" key: the level cap of a card or piece type without a row, and the active skill levels a
// strengthening gives up to the skill's cap.

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/read_card.h"
#include "game/model/read_vars.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/model/rules/progression/ClientVars.h"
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

// The client's tables of a strengthening: card and equipment types, experience and client variables.
struct CardTables {
  explicit CardTables(const rt::Value& tables)
      : cards(rowObjects(at(tables, "cardRole"))),
        equips(rowObjects(at(tables, "cardEquip"))),
        exp(rowObjects(at(tables, "cardExp"))),
        varsTable(rowObjects(at(tables, "clientVarsConfig"))),
        vars(varsTable) {}
  std::optional<model::RoleCardModel> type(const rt::Object& card) const {
    return cards.getItem("card_id", rt::Value(card.get("miCardTypeID").toNumber()));
  }
  std::optional<model::EquipCardModel> equip(const rt::Object& item) const {
    return equips.getItem("Id", rt::Value(item.get("miPropsTypeID").toNumber()));
  }
  model::RoleCardModel_ArrayLib cards;
  model::EquipCardModel_ArrayLib equips;
  model::CardExpModel_ArrayLib exp;
  model::ClientVarsConfigModel_ArrayLib varsTable;
  model::progression::ClientVars vars;
};

// The level and the experience within it that `main` reaches fed `offered` experience, by the experience
// table and the cap the client previews with; the experience past the cap is lost.
struct Reached {
  uint32_t level = 0;
  int64_t exp = 0;
};
Reached strengthened(const CardTables& t, const model::RoleCardModel& type, uint32_t level, int64_t exp, int64_t offered,
                     uint32_t cap) {
  const auto column = model::cards::cardExpColumn(type.Cexpclass());
  if (!column) return {level, exp};
  const auto reached = model::cards::previewLevel(t.exp, *column, level, exp, offered, cap);
  const auto base = model::cards::expAt(t.exp, *column, level);
  const auto floor = model::cards::expAt(t.exp, *column, reached.level);
  if (!base || !floor) return {level, exp};
  if (reached.level >= cap) return {reached.level, 0};
  return {reached.level, std::max<int64_t>(0, *base + exp + offered - *floor)};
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
        const CardTables t(server.tables());
        const auto type = t.type(*main);
        const uint32_t cap = type && type->Clvcap() > 0 ? type->Clvcap() : rule(sample, "levelCap", 60);
        const int32_t factor = type ? model::cards::strengthenFactor(type->Cquality(), t.vars) : 1;
        const int64_t silver = model::cards::cardStrengthenCost(level, cap, static_cast<uint32_t>(materials.size()), factor);
        if (!charge(sample, silver)) {
          rs.miResult = kMalformed;
          return;
        }
        // The experience the materials give, and what it makes of the main card, as the client previews it.
        int64_t offered = 0;
        for (uint32_t m : materials) {
          const rt::Object* material = rowWith(*cards, "miCardID", m);
          if (const auto mtype = t.type(*material))
            offered += model::cards::cardMaterialExp(t.exp, *mtype, material->get("miCardLv").toUint32(),
                                                     wholeNumber(material->get("miCardExp")), t.vars);
        }
        if (type) {
          const Reached reached =
              strengthened(t, *type, level, wholeNumber(main->get("miCardExp")), offered, std::max(level, cap));
          main->set("miCardLv", reached.level);
          main->set("miCardExp", static_cast<double>(reached.exp));
        }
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
        const CardTables t(server.tables());
        const auto type = item ? t.equip(*item) : std::nullopt;
        // The piece's own cap where its row gives one, as the client's preview reads it.
        const uint32_t cap = type ? type->Lvcap() : rule(sample, "equipLevelCap", 60);
        if (!item || item->get("miPropsType").toUint32() != 2 || (rq.miUpgradeLv != 1 && rq.miUpgradeLv != 10) ||
            item->get("miPropsLv").toUint32() >= cap) {
          rs.miResult = kMalformed;
          return;
        }
        const uint32_t level = item->get("miPropsLv").toUint32();
        const uint32_t target = std::min(level + rq.miUpgradeLv, cap);
        const int64_t silver = type ? model::cards::equipStrengthenCost(t.exp, *type, level, rq.miUpgradeLv).silver : 0;
        if (!charge(sample, silver)) {
          rs.miResult = kMalformed;
          return;
        }
        item->set("miPropsLv", target);
        fillFrom(*rs.miEquipInfo, item);
      });
}

}  // namespace devserver
