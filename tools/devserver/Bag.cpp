// The development server's bag: the lock of a card or an item, fragment stacks composed into role cards and
// equipment, cards broken down into the goods their decompose row names, role cards, equipment and materials
// sold for silver, card-bag room and power and energy refills bought for ingots, and one card inherited into
// another. The sample player keeps the changes. The server's own rules stand under the sample's "bag" key:
// the fragment recipes, what a breakdown gives, the silver per type, the fragment stacks the player starts
// with (joined to the bag the first time it is asked for), and the price of bag room and of an inheritance
// where the content's tables (vipLevel, cardRole, decompose, chuanchengduiying) are not given to the server.

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Numbers.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/read/ReadModel.h"
#include "game/model/read_progress.h"
#include "game/model/rules/BagRules.h"
#include "game/model/rules/GoodsKinds.h"
#include "game/model/rules/progression/TableRules.h"
#include "game/net/card.h"
#include "game/net/task.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/Sample.h"

namespace devserver {

namespace {

namespace net = game::net;

constexpr uint32_t kFragmentKind = 7, kEquipKind = 2, kMaterialKind = 3, kUniversal = 1;
// The bought types: a power refill, an energy refill, card-bag room.
constexpr uint32_t kPowerRefill = 1, kEnergyRefill = 2, kBagRoom = 3;
// Refusals: too few ingots for the room or a refill, no more room to buy at this VIP level, too little silver
// for an inheritance, no refill left today at this VIP level.
constexpr uint32_t kNoIngots = 0x80002760, kRoomAtMost = 0x80002761, kNoSilver = 0x80002762, kNoRefillLeft = 0x80002763;

rt::Object* rowWith(rt::Array* rows, std::string_view key, uint32_t id) {
  if (!rows) return nullptr;
  for (size_t i = 0; i < rows->size(); ++i) {
    rt::Object* o = rows->get(i).asObject();
    if (o && o->get(key).toUint32() == id) return o;
  }
  return nullptr;
}

rt::Value bagRule(const rt::Value& sample, std::string_view key) { return at(at(sample, "bag"), key); }

// The recipe of a fragment item: {"item", "type", "made", "need", "max"}.
rt::Object* recipe(const rt::Value& sample, uint32_t item) {
  return rowWith(bagRule(sample, "fragments").asArray(), "item", item);
}

// The stack of one kind and item type.
rt::Object* stackOf(rt::Array* props, uint32_t kind, uint32_t item) {
  for (size_t i = 0; props && i < props->size(); ++i) {
    rt::Object* o = props->get(i).asObject();
    if (o && o->get("miPropsType").toUint32() == kind && o->get("miPropsTypeID").toUint32() == item) return o;
  }
  return nullptr;
}
rt::Object* universalStack(rt::Array* props) { return stackOf(props, kFragmentKind, kUniversal); }

struct Gain {
  uint32_t kind, item, count;
};
// What breaking a role card of `type` down gives: the goods of the content's decompose row that the card's
// "Cfenjie" names (whose text, "Cfenjiewu", the client shows before it asks), else the sample's universal
// fragments.
std::vector<Gain> breakdownOf(const DevServer& server, const rt::Value& sample, uint32_t type) {
  const rt::Value card = tableRow(at(server.tables(), "cardRole"), "card_id", type);
  const rt::Value row = tableRow(at(server.tables(), "decompose"), "id", at(card, "Cfenjie").toNumber());
  std::vector<Gain> out;
  if (row.isObject())
    for (std::string_view n : {"1", "2"}) {
      const uint32_t kind = at(row, "type" + std::string(n)).toUint32(), item = at(row, "id" + std::string(n)).toUint32();
      const uint32_t count = at(row, "num" + std::string(n)).toUint32();
      if (kind != 0 && item != 0 && count != 0) out.push_back({kind, item, count});
    }
  if (out.empty()) out.push_back({kFragmentKind, kUniversal, std::max<uint32_t>(1, bagRule(sample, "breakdownGives").toUint32())});
  return out;
}

uint32_t nextId(rt::Array* rows, std::string_view key, uint32_t floor) {
  uint32_t high = floor;
  for (size_t i = 0; rows && i < rows->size(); ++i)
    if (rt::Object* o = rows->get(i).asObject()) high = std::max(high, o->get(key).toUint32());
  return high + 1;
}

bool inTeam(const rt::Value& sample, uint32_t id) {
  const rt::Array& team = arrayAt(sample, "team");
  for (size_t i = 0; i < team.size(); ++i)
    if (team.get(i).toUint32() == id) return true;
  return false;
}

// Takes `count` off a stack; a stack used whole leaves the bag.
void take(rt::Array* props, rt::Object* stack, uint32_t count) {
  if (!stack || count == 0) return;
  const uint32_t left = stack->get("miCount").toUint32() - count;
  if (left == 0) props->removeObject(stack);
  else stack->set("miCount", left);
}

template <typename T>
void fillFrom(T& record, rt::Object* row) {
  auto one = rt::Array::create();
  one->push(rt::Value(row->shared_from_this()));
  auto records = recordsOf<T>(*one);
  if (!records->empty()) record = *records->front();
}

std::shared_ptr<rt::Object> propsRow(uint32_t id, uint32_t kind, uint32_t type, uint32_t level, uint32_t count) {
  return rt::Object::create({{"miPropsID", rt::Value(static_cast<double>(id))},
                             {"miPropsLv", rt::Value(static_cast<double>(level))},
                             {"miPropsType", rt::Value(static_cast<double>(kind))},
                             {"miPropsTypeID", rt::Value(static_cast<double>(type))},
                             {"miPropsExp", rt::Value(0.0)},
                             {"miCount", rt::Value(static_cast<double>(count))},
                             {"miProtect", rt::Value(0.0)}});
}

// The silver of one type, times (10 + level) for cards and equipment, times the count for materials.
double price(const rt::Value& sample, uint32_t type, double factor) {
  const rt::Value v = at(bagRule(sample, "sell"), std::to_string(type));
  return v.isNullish() ? 0 : v.toNumber() * factor;
}

void credit(DevServer& server, double silver) {
  creditValue(server, model::rules::GoodsType::YINLIANG, rt::clampedWholeNumber<int64_t>(silver));
}

// Joins the sample's starting fragment stacks to the bag, once per sample.
void joinStartingStacks(rt::Value& sample) {
  rt::Object* bag = at(sample, "bag").asObject();
  rt::Array* props = at(sample, "props").asArray();
  if (!bag || !props || bag->get("joined").toBoolean()) return;
  bag->set("joined", true);
  const rt::Array& extra = arrayAt(at(sample, "bag"), "props");
  for (size_t i = 0; i < extra.size(); ++i) props->push(extra.get(i));
}

// The room one purchase adds is the client's business; the server keeps the count and charges the price
// of the player's VIP row, or the sample's own when it has no tables.
struct RoomOffer {
  int64_t price = 0, most = 0;
  bool known = false;
};
RoomOffer roomOffer(const DevServer& server, const rt::Value& sample) {
  const rt::Value vip = tableRow(at(server.tables(), "vipLevel"), "vip_lv", at(at(sample, "player"), "miVIPLv").toNumber());
  // A price below nothing is no price: the charge then cannot overflow.
  if (vip.isObject())
    return {std::max<int64_t>(0, wholeNumber(at(vip, "package_price"))), wholeNumber(at(vip, "package_num1")), true};
  const rt::Value own = bagRule(sample, "room");
  if (own.isObject()) return {std::max<int64_t>(0, wholeNumber(at(own, "price"))), wholeNumber(at(own, "most")), true};
  return {};
}

// A power (energy) refill: the day's n-th is priced by the client's own rule over the VIP table, as the client
// showed it, and fills the maximum of the player's level once more, as the client adds it.
uint32_t buyRefill(const DevServer& server, rt::Object& player, bool energy) {
  const model::VipLevelModel_ArrayLib vip(rowObjects(at(server.tables(), "vipLevel")));
  const rt::Value level = tableRow(at(server.tables(), "userExp"), "lv", player.get("miLv").toNumber());
  if (!level.isObject()) return kMalformed;
  const std::string_view bought = energy ? "miEnergyBoughtTimers" : "miSpiritBoughtTimers";
  const std::string_view value = energy ? "miEnergy" : "miSpirit";
  const int64_t n = wholeNumber(player.get(bought)) + 1;
  const auto price = model::progression::purchasePrice(vip, static_cast<int32_t>(wholeNumber(player.get("miVIPLv"))),
                                                       static_cast<int32_t>(std::min<int64_t>(n, INT32_MAX)), energy);
  if (!price) return kNoRefillLeft;
  const int64_t ingots = wholeNumber(player.get("miMoney"));
  if (ingots < *price) return kNoIngots;
  player.set("miMoney", static_cast<double>(ingots - std::max(*price, 0)));
  player.set(bought, static_cast<double>(n));
  player.set(value, static_cast<double>(wholeNumber(player.get(value)) + wholeNumber(at(level, energy ? "energy" : "power"))));
  return 0;
}

// The tier of a card type, from the content's cardRole table.
std::optional<double> tierOf(const DevServer& server, uint32_t type) {
  const rt::Value row = tableRow(at(server.tables(), "cardRole"), "card_id", type);
  if (!row.isObject()) return std::nullopt;
  return at(row, "Cjie1234").toNumber();
}

// The main card as the client's preview of an inheritance shows it (the rules library's inheritPreview): the
// stage reached, by the card types of its evolution chain, the level and active-skill level; false without
// the tables it reads.
bool inheritAsPreviewed(const DevServer& server, rt::Object& main, const rt::Object& material) {
  const rt::Value& tables = server.tables();
  auto tree = rt::Object::create();
  for (const char* name : {"cardRole", "chuanchengduiying", "cardRoleEvolution", "skillActive"}) {
    if (!at(tables, name).isObject()) return false;
    tree->set(name, rt::Value(rowObjects(at(tables, name))));
  }
  const model::ReadModel read(tree);
  const uint32_t mainType = main.get("miCardTypeID").toUint32();
  const auto mt = read.cardRole().getItem("card_id", static_cast<double>(mainType));
  const auto tt = read.cardRole().getItem("card_id", material.get("miCardTypeID").toNumber());
  if (!mt || !tt) return false;
  auto card = [](const rt::Object& o) {
    return model::rules::InheritCard{.planId = o.get("miCardTypeID").toUint32(),
                                     .level = o.get("miCardLv").toUint32(),
                                     .skillLevel = o.get("miAdvSkillLv").toUint32()};
  };
  const auto p = model::rules::inheritPreview(
      read, {.mainType = &*mt, .materialType = &*tt, .main = card(main), .material = card(material)});
  if (!p.ruled) return false;
  uint32_t type = mainType;
  for (int32_t step = static_cast<int32_t>(mt->CtupoLV()); step < p.stage; ++step) {
    const auto recipe = read.cardRoleEvolution().getItem("card_ID", static_cast<double>(type));
    if (!recipe) break;
    type = static_cast<uint32_t>(recipe->target_card_ID());
  }
  main.set("miCardTypeID", static_cast<double>(type));
  main.set("miCardLv", static_cast<double>(p.level));
  if (p.skillKnown) main.set("miAdvSkillLv", static_cast<double>(p.skillLevel));
  return true;
}

// The silver an inheritance of `material` into `main` costs: the last rule of the main card's tier that
// names the material card's, as the client finds it; the sample's own price without tables. None: no rule.
std::optional<int64_t> inheritPrice(const DevServer& server, const rt::Value& sample, uint32_t mainType,
                                    uint32_t materialType) {
  const rt::Value& rules = at(server.tables(), "chuanchengduiying");
  if (!rules.isObject()) {
    const rt::Value own = bagRule(sample, "inheritPrice");
    if (own.isNullish()) return std::nullopt;
    return std::max<int64_t>(0, wholeNumber(own));
  }
  const auto master = tierOf(server, mainType), next = tierOf(server, materialType);
  if (!master || !next) return std::nullopt;
  const rt::Array& columns = arrayAt(rules, "columns");
  const rt::Array& rows = arrayAt(rules, "rows");
  auto column = [&](std::string_view name) {
    for (size_t i = 0; i < columns.size(); ++i)
      if (columns.get(i).toString() == name) return i;
    return columns.size();
  };
  const size_t m = column("rare_master"), n = column("rare_next"), price = column("tael_ratio");
  std::optional<int64_t> found;
  for (size_t r = 0; r < rows.size(); ++r) {
    const rt::Array* row = rows.get(r).asArray();
    if (!row || std::max({m, n, price}) >= row->size()) continue;
    if (row->get(m).toNumber() == *master && row->get(n).toNumber() == *next)
      found = std::max<int64_t>(0, wholeNumber(row->get(price)));
  }
  return found;
}

}  // namespace

void answerBag(DevServer& server) {
  server.answer<net::CS_PACK_PLAYER_PROPS_LIST_RQ, net::SC_PACK_PLAYER_PROPS_LIST_RS>([&server](const auto&, auto& rs) {
    joinStartingStacks(server.sample());
    rs.moProps = recordsOf<net::Stru_PROPS_INST_INFO>(arrayAt(server.sample(), "props"));
  });

  // The lock of a role card (kind 1) or an equipment item (kind 2), kept on the sample's card or stack.
  server.answer<net::CS_PACK_PLAYER_CARD_PROTECT_RQ, net::SC_PACK_PLAYER_CARD_PROTECT_RS>(
      [&server](const auto& rq, auto& rs) {
        rt::Value& sample = server.sample();
        const bool card = rq.miPropsType == 1;
        rt::Object* row = card   ? rowWith(at(sample, "cards").asArray(), "miCardID", rq.miPropsID)
                          : rq.miPropsType == 2 ? rowWith(at(sample, "props").asArray(), "miPropsID", rq.miPropsID)
                                                : nullptr;
        if (!row || rq.miPropsProtect > 1) {
          rs.miResult = kMalformed;
          return;
        }
        row->set(card ? "moCardProtect" : "miProtect", rt::Value(static_cast<double>(rq.miPropsProtect)));
      });

  server.answer<net::CS_PACK_PLAYER_PATCH_COMBINING_RQ1, net::SC_PACK_PLAYER_PATCH_COMBINING_RS1>(
      [&server](const auto& rq, auto& rs) {
        rt::Value& sample = server.sample();
        rt::Array* props = at(sample, "props").asArray();
        rt::Array* cards = at(sample, "cards").asArray();
        rt::Object* stack = rowWith(props, "miPropsID", rq.miPropsID);
        rt::Object* rule = stack ? recipe(sample, stack->get("miPropsTypeID").toUint32()) : nullptr;
        rt::Object* universal = universalStack(props);
        const uint32_t held = universal ? universal->get("miCount").toUint32() : 0;
        if (!stack || !rule || !cards || rule->get("type").toUint32() != 1 || stack == universal ||
            rq.miPropsCount > stack->get("miCount").toUint32() || rq.miUniversalPropsCount > held ||
            rq.miUniversalPropsCount > rule->get("max").toUint32() ||
            uint32_t{rq.miPropsCount} + rq.miUniversalPropsCount != rule->get("need").toUint32()) {
          rs.miResult = kMalformed;
          return;
        }
        take(props, universal, rq.miUniversalPropsCount);
        take(props, stack, rq.miPropsCount);
        auto card = rt::Object::create({{"miCardTypeID", rule->get("made")},
                                        {"miCardID", rt::Value(static_cast<double>(nextId(cards, "miCardID", 50000)))},
                                        {"miCardLv", rt::Value(1.0)},
                                        {"miCardExp", rt::Value(0.0)},
                                        {"moCardProtect", rt::Value(0.0)},
                                        {"moEquipIDList", rt::Value(rt::Array::create())},
                                        {"moSkillIDList", rt::Value(rt::Array::create())},
                                        {"moArmySkillID", rt::Value(0.0)},
                                        {"moLearnArmySkillID", rt::Value(0.0)},
                                        {"miAdvSkillLv", rt::Value(1.0)},
                                        {"moCardCambatBaseInfo", rt::Value(rt::Object::create())}});
        cards->push(rt::Value(card));
        auto record = std::make_shared<net::Stru_CARD_DISPLAY_INFO>();
        fillFrom(*record, card.get());
        rs.moAward->moCardList->push_back(record);
        rs.moAward->miCardCount = 1;
      });

  server.answer<net::CS_PACK_PLAYER_PATCH_COMBINING_RQ, net::SC_PACK_PLAYER_PATCH_COMBINING_RS>(
      [&server](const auto& rq, auto& rs) {
        rt::Value& sample = server.sample();
        rt::Array* props = at(sample, "props").asArray();
        rt::Object* stack = rowWith(props, "miPropsID", static_cast<uint32_t>(rq.miPropsID));
        rt::Object* rule = stack ? recipe(sample, stack->get("miPropsTypeID").toUint32()) : nullptr;
        const uint32_t need = rule ? rule->get("need").toUint32() : 0;
        if (!rule || rule->get("type").toUint32() != 2 || stack->get("miCount").toUint32() < need) {
          rs.miResult = kMalformed;
          return;
        }
        const uint32_t left = stack->get("miCount").toUint32() - need;
        rs.miPatchProps->miPropsID = static_cast<uint32_t>(rq.miPropsID);
        rs.miPatchProps->miCount = left;
        take(props, stack, need);
        auto item = propsRow(nextId(props, "miPropsID", 60000), kEquipKind, rule->get("made").toUint32(), 1, 1);
        props->push(rt::Value(item));
        fillFrom(*rs.miEquipInfo, item.get());
        rs.miType = 2;
      });

  server.answer<net::CS_PACK_PLAYER_RESOLVE_RQ, net::SC_PACK_PLAYER_RESOLVE_RS>([&server](const auto& rq, auto& rs) {
    rt::Value& sample = server.sample();
    rt::Array* cards = at(sample, "cards").asArray();
    rt::Array* props = at(sample, "props").asArray();
    rt::Object* card = rowWith(cards, "miCardID", rq.miCardid);
    if (!card || !props || rq.miEqiupid != 0 || inTeam(sample, rq.miCardid) || card->get("moCardProtect").toUint32() != 0) {
      rs.miResult = kMalformed;
      return;
    }
    const uint32_t type = card->get("miCardTypeID").toUint32();
    cards->removeObject(card);
    for (const auto& [kind, item, count] : breakdownOf(server, sample, type)) {
      rt::Object* stack = stackOf(props, kind, item);
      if (stack) {
        stack->set("miCount", stack->get("miCount").toUint32() + count);
      } else {
        auto made = propsRow(nextId(props, "miPropsID", 70000), kind, item, 1, count);
        props->push(rt::Value(made));
        stack = made.get();
      }
      auto award = std::make_shared<net::Stru_PROPS_INST_INFO>();
      fillFrom(*award, stack);
      award->miCount = count;
      rs.moAward->moPropsList->push_back(award);
    }
    rs.moAward->miPropsCount = static_cast<uint8_t>(rs.moAward->moPropsList->size());
  });

  server.answer<net::CS_PACK_PLAYER_SELL_CARD_RQ, net::SC_PACK_PLAYER_SELL_CARD_RS>([&server](const auto& rq, auto& rs) {
    rt::Value& sample = server.sample();
    rt::Array* cards = at(sample, "cards").asArray();
    const std::vector<uint32_t>& ids = *rq.moCards;
    const bool valid = !ids.empty() && std::all_of(ids.begin(), ids.end(), [&](uint32_t id) {
      rt::Object* c = rowWith(cards, "miCardID", id);
      return c && !inTeam(sample, id) && c->get("moCardProtect").toUint32() == 0 &&
             std::count(ids.begin(), ids.end(), id) == 1;
    });
    if (!valid) {
      rs.miResult = kMalformed;
      return;
    }
    double silver = 0;
    for (uint32_t id : ids) {
      rt::Object* c = rowWith(cards, "miCardID", id);
      silver += price(sample, c->get("miCardTypeID").toUint32(), 10 + c->get("miCardLv").toNumber());
      // Its equipment stays in the bag, worn by nobody.
      cards->removeObject(c);
    }
    credit(server, silver);
    rs.miGold = static_cast<uint32_t>(silver);
  });

  server.answer<net::CS_PACK_PLAYER_SELL_EQUIP_RQ, net::SC_PACK_PLAYER_SELL_EQUIP_RS>([&server](const auto& rq, auto& rs) {
    rt::Value& sample = server.sample();
    rt::Array* props = at(sample, "props").asArray();
    rt::Array* cards = at(sample, "cards").asArray();
    const std::vector<uint32_t>& ids = *rq.miEquipList;
    auto worn = [&](uint32_t id) {
      for (size_t i = 0; cards && i < cards->size(); ++i) {
        const rt::Array& list = arrayAt(cards->get(i), "moEquipIDList");
        for (size_t k = 0; k < list.size(); ++k)
          if (list.get(k).toUint32() == id) return true;
      }
      return false;
    };
    const bool valid = !ids.empty() && std::all_of(ids.begin(), ids.end(), [&](uint32_t id) {
      rt::Object* p = rowWith(props, "miPropsID", id);
      return p && p->get("miPropsType").toUint32() == kEquipKind && p->get("miProtect").toUint32() == 0 && !worn(id) &&
             std::count(ids.begin(), ids.end(), id) == 1;
    });
    if (!valid) {
      rs.miResult = kMalformed;
      return;
    }
    double silver = 0;
    for (uint32_t id : ids) {
      rt::Object* p = rowWith(props, "miPropsID", id);
      silver += price(sample, p->get("miPropsTypeID").toUint32(), 10 + p->get("miPropsLv").toNumber());
      props->removeObject(p);
    }
    credit(server, silver);
    rs.miGold = static_cast<uint32_t>(silver);
  });

  server.answer<net::CS_PACK_PLAYER_SELL_MATERIAL_RQ, net::SC_PACK_PLAYER_SELL_MATERIAL_RS>(
      [&server](const auto& rq, auto& rs) {
        rt::Value& sample = server.sample();
        rt::Array* props = at(sample, "props").asArray();
        const std::vector<uint32_t>& ids = *rq.miMaterialList;
        const bool valid = !ids.empty() && std::all_of(ids.begin(), ids.end(), [&](uint32_t id) {
          rt::Object* p = rowWith(props, "miPropsID", id);
          return p && p->get("miPropsType").toUint32() == kMaterialKind && std::count(ids.begin(), ids.end(), id) == 1;
        });
        if (!valid) {
          rs.miResult = kMalformed;
          return;
        }
        double silver = 0;
        for (uint32_t id : ids) {
          rt::Object* p = rowWith(props, "miPropsID", id);
          silver += price(sample, p->get("miPropsTypeID").toUint32(), p->get("miCount").toNumber());
          props->removeObject(p);
        }
        credit(server, silver);
      });

  server.answer<net::CS_PACK_PLAYER_BOUGHT_RQ, net::SC_PACK_PLAYER_BOUGHT_RS>([&server](const auto& rq, auto& rs) {
    rt::Value& sample = server.sample();
    rt::Object* player = at(sample, "player").asObject();
    rs.miBoughtType = rq.miBoughtType;
    if (player && (rq.miBoughtType == kPowerRefill || rq.miBoughtType == kEnergyRefill)) {
      rs.miResult = buyRefill(server, *player, rq.miBoughtType == kEnergyRefill);
      return;
    }
    const RoomOffer offer = roomOffer(server, sample);
    if (!player || rq.miBoughtType != kBagRoom || !offer.known) {
      rs.miResult = kMalformed;
      return;
    }
    const int64_t bought = wholeNumber(player->get("miCardBagBoughtCount"));
    if (bought >= offer.most) {
      rs.miResult = kRoomAtMost;
      return;
    }
    const int64_t ingots = wholeNumber(player->get("miMoney"));
    if (ingots < offer.price) {
      rs.miResult = kNoIngots;
      return;
    }
    player->set("miMoney", static_cast<double>(ingots - offer.price));
    player->set("miCardBagBoughtCount", static_cast<double>(bought + 1));
  });

  server.answer<net::CS_PACK_CARD_CULTURAL_RQ, net::SC_PACK_CARD_CULTURAL_RS>([&server](const auto& rq, auto& rs) {
    rt::Value& sample = server.sample();
    rt::Array* cards = at(sample, "cards").asArray();
    rt::Object* player = at(sample, "player").asObject();
    rt::Object* main = rowWith(cards, "miCardID", rq.miCardId);
    rt::Object* material = rowWith(cards, "miCardID", rq.miMatCardId);
    std::optional<int64_t> price;
    if (main && material)
      price = inheritPrice(server, sample, main->get("miCardTypeID").toUint32(), material->get("miCardTypeID").toUint32());
    if (!player || !main || !material || main == material || !price || inTeam(sample, rq.miMatCardId) ||
        material->get("moCardProtect").toUint32() != 0 || rq.miInheritanceType < 0 || rq.miInheritanceType > 3) {
      rs.miResult = kMalformed;
      return;
    }
    const int64_t silver = wholeNumber(player->get("miGold"));
    if (silver < *price) {
      rs.miResult = kNoSilver;
      return;
    }
    // The main card becomes what the inheritance screen's preview promised: its stage, level and active-skill
    // level; without the content's tables it takes the higher level and active-skill level. It keeps its own
    // equipment; by the kind asked it takes the material card's passive skills (1), its formation skill (2) or
    // both (3).
    if (!inheritAsPreviewed(server, *main, *material))
      for (std::string_view key : {"miCardLv", "miAdvSkillLv"})
        main->set(key, std::max(main->get(key).toNumber(), material->get(key).toNumber()));
    if (rq.miInheritanceType & 1) {
      const rt::Array& skills = arrayAt(rt::Value(material->shared_from_this()), "moSkillIDList");
      auto copy = rt::Array::create();
      for (size_t i = 0; i < skills.size(); ++i) copy->push(skills.get(i));
      main->set("moSkillIDList", rt::Value(copy));
    }
    if (rq.miInheritanceType & 2) main->set("moArmySkillID", material->get("moArmySkillID"));
    player->set("miGold", static_cast<double>(silver - *price));
    // Its equipment stays in the bag, worn by nobody.
    cards->removeObject(material);
    fillFrom(*rs.miCardInfo, main);
  });
}

}  // namespace devserver
