// The development server's evolution of role cards and equipment. The sample player keeps the changes:
// the materials leave (stacks lose their units), the costs are charged, and the card or piece becomes its
// target type at the recipe's level. The server's own recipes and the extra cards and items that make one
// evolution ready stand under the sample's "evolution" key.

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

const rt::Object* recipeFor(const rt::Value& sample, std::string_view list, std::string_view key, uint32_t type) {
  const rt::Array& recipes = arrayAt(at(sample, "evolution"), list);
  for (size_t i = 0; i < recipes.size(); ++i) {
    const rt::Object* o = recipes.get(i).asObject();
    if (o && o->get(key).toUint32() == type) return o;
  }
  return nullptr;
}

bool inTeam(const rt::Value& sample, uint32_t id) {
  const rt::Array& team = arrayAt(sample, "team");
  for (size_t i = 0; i < team.size(); ++i)
    if (team.get(i).toUint32() == id) return true;
  return false;
}

// Adds the sample's extra cards and items once (an id already held is left alone).
void addExtras(rt::Value& sample) {
  for (auto [list, id] : {std::pair{"cards", "miCardID"}, std::pair{"props", "miPropsID"}}) {
    rt::Array* into = at(sample, list).asArray();
    const rt::Array& extra = arrayAt(at(sample, "evolution"), list);
    if (!into) continue;
    for (size_t i = 0; i < extra.size(); ++i) {
      const rt::Object* o = extra.get(i).asObject();
      if (o && !rowWith(*into, id, o->get(id).toUint32())) into->push(extra.get(i));
    }
  }
}

// Checks and consumes the materials and charges the recipe's costs; false (nothing changed) when they do
// not serve. Cards must be owned, outside the line-up, unprotected and not the evolving one; stacks must
// hold the recipe's units.
bool consume(rt::Value& sample, const rt::Object& recipe, uint32_t self, const std::vector<uint32_t>& ids) {
  rt::Array* cards = at(sample, "cards").asArray();
  rt::Array* props = at(sample, "props").asArray();
  rt::Object* player = at(sample, "player").asObject();
  if (!cards || !props || !player) return false;
  const rt::Array* stacks = recipe.get("stacks").asArray();
  for (uint32_t id : ids) {
    if (id == self || std::count(ids.begin(), ids.end(), id) != 1) return false;
    rt::Object* card = rowWith(*cards, "miCardID", id);
    rt::Object* item = rowWith(*props, "miPropsID", id);
    if (card && (inTeam(sample, id) || card->get("moCardProtect").toUint32() != 0)) return false;
    if (!card && !item) return false;
  }
  if (stacks)
    for (size_t i = 0; i < stacks->size(); ++i) {
      const rt::Array* pair = stacks->get(i).asArray();
      if (!pair || pair->size() < 2) continue;
      bool held = false;
      for (uint32_t id : ids)
        if (rt::Object* item = rowWith(*props, "miPropsID", id))
          held = held || (item->get("miPropsTypeID").toUint32() == pair->get(0).toUint32() &&
                          item->get("miCount").toUint32() >= pair->get(1).toUint32());
      if (!held) return false;
    }
  const double tael = recipe.get("tael").toNumber(), gold = player->get("miGold").toNumber();
  if (gold < tael) return false;
  player->set("miGold", gold - tael);
  for (uint32_t id : ids) {
    if (rt::Object* card = rowWith(*cards, "miCardID", id)) {
      cards->removeObject(card);
      continue;
    }
    rt::Object* item = rowWith(*props, "miPropsID", id);
    uint32_t units = 0;
    if (stacks)
      for (size_t i = 0; i < stacks->size(); ++i)
        if (const rt::Array* pair = stacks->get(i).asArray();
            pair && pair->size() >= 2 && pair->get(0).toUint32() == item->get("miPropsTypeID").toUint32())
          units = pair->get(1).toUint32();
    const uint32_t count = item->get("miCount").toUint32();
    if (units == 0 || count <= units) props->removeObject(item);
    else item->set("miCount", count - units);
  }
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

void answerEvolution(DevServer& server) {
  addExtras(server.sample());

  server.answer<net::CS_PACK_PLAYER_EVOLVE_CARD_RQ, net::SC_PACK_PLAYER_EVOLVE_CARD_RS>([&server](const auto& rq, auto& rs) {
    rt::Value& sample = server.sample();
    rt::Array* cards = at(sample, "cards").asArray();
    rt::Object* main = cards ? rowWith(*cards, "miCardID", rq.miCardID) : nullptr;
    const rt::Object* recipe = main ? recipeFor(sample, "recipes", "card", main->get("miCardTypeID").toUint32()) : nullptr;
    if (!recipe || main->get("miCardLv").toUint32() < recipe->get("cardLv").toUint32() ||
        !consume(sample, *recipe, rq.miCardID, *rq.moConsumPropsIDList)) {
      rs.miResult = kMalformed;
      return;
    }
    main->set("miCardTypeID", recipe->get("target").toUint32());
    main->set("miCardLv", recipe->get("level").toUint32());
    main->set("miCardExp", 0);
    fillFrom(*rs.moCard, main);
  });

  server.answer<net::CS_PACK_PLAYER_EVOLVE_EQUIP_RQ, net::SC_PACK_PLAYER_EVOLVE_EQUIP_RS>([&server](const auto& rq, auto& rs) {
    rt::Value& sample = server.sample();
    rt::Array* props = at(sample, "props").asArray();
    rt::Object* item = props ? rowWith(*props, "miPropsID", rq.miEquipID) : nullptr;
    const rt::Object* recipe =
        item && item->get("miPropsType").toUint32() == 2
            ? recipeFor(sample, "equipRecipes", "equip", item->get("miPropsTypeID").toUint32())
            : nullptr;
    if (!recipe || !consume(sample, *recipe, rq.miEquipID, *rq.moConsumPropsIDList)) {
      rs.miResult = kMalformed;
      return;
    }
    item->set("miPropsTypeID", recipe->get("target").toUint32());
    item->set("miPropsLv", recipe->get("level").toUint32());
    fillFrom(*rs.miEquipInfo, item);
  });
}

}  // namespace devserver
