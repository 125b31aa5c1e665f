// Recomputing the stats of a full nine-card line-up, every card wearing six pieces and four passive
// skills, with its relations open; then the line-up totals of the player record.

#include <benchmark/benchmark.h>

#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/model/info_root.h"
#include "game/model/rules/CardStats.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/LineUp.h"

namespace {

using namespace model;
using namespace model::rules;

// The configuration tables the rule reads.
std::shared_ptr<rt::Object> configTree() {
  auto table = [](std::initializer_list<std::shared_ptr<rt::Object>> rows) {
    auto a = rt::Array::create();
    for (const auto& r : rows) a->push(r);
    return rt::Value(a);
  };
  // Piece ids run from 500 to 505, one per Type 0 to 5; LineUpWorld gives its items planId 500 +
  // k, so every worn piece has a row here.
  auto equips = rt::Array::create();
  for (uint32_t s = 0; s < 6; ++s) {
    equips->push(rt::Object::create({{"Id", 500 + s}, {"Type", s}, {"Att", 10}, {"attXnum", 2}, {"Hp", 50},
                                     {"hpXnum", 5}, {"HpX", 100}, {"HpXxnum", 1}, {"relationship", s}}));
  }
  auto passives = rt::Array::create();
  // Ids 1 to 4 are the ones LineUpWorld puts in moSkillIDList; the two must change together.
  for (uint32_t id = 1; id <= 4; ++id) {
    passives->push(rt::Object::create({{"id", id}, {"Att", 5}, {"Pow", 5}, {"Hp", 20}, {"Sp", 1}, {"Hit", 1},
                                       {"Dod", 1}, {"seal", 1}, {"sealres", 1}, {"hpX", 10}}));
  }
  auto relations = rt::Array::create();
  // cardid 77 repeats the Ctu5zi of the single cardRole row below, and condition1 takes 1, 2 and
  // 3.
  for (uint32_t r = 0; r < 3; ++r)
    relations->push(rt::Object::create({{"cardid", 77}, {"bskillid", 1 + r}, {"type", 2}, {"condition1", r + 1}}));
  auto tree = rt::Object::create();
  tree->set("cardEquip", rt::Value(equips));
  tree->set("skillPassive", rt::Value(passives));
  tree->set("skillRelation", rt::Value(relations));
  tree->set("cardRole", table({rt::Object::create(
                            {{"card_id", 7}, {"Cquality", 5}, {"CtupoLV", 5}, {"Ctu5zi", 77}, {"Cleadership", 3},
                             {"Cstr", 20}, {"CstrAdd", 15}, {"Cint", 18}, {"CintAdd", 12}, {"Cphy", 30},
                             {"CphyAdd", 20}, {"Cagi", 10}, {"CagiAdd", 8}, {"CAttflair", 120},
                             {"CPowflair", 110}, {"CHpflair", 150}, {"CSpflair", 90}, {"Chp", 300}})}));
  return tree;
}

// Holds the state tree and the tables for one run. The member order matters: info is built over
// allInfo, so allInfo has to be declared first.
struct LineUpWorld {
  std::shared_ptr<rt::Object> allInfo = rt::Object::create();
  InfoModel info{allInfo, "allInfo", ""};
  ReadModel read{configTree()};

  LineUpWorld() {
    frame::g::bridge().setObjByName("allInfo", allInfo);
    info.setDefault();
    auto props = info.props();
    auto cards = info.roleCard();
    auto team = info.team();
    for (uint32_t c = 1; c <= 9; ++c) {
      game::net::Stru_CARD_DISPLAY_INFO s;
      s.miCardID = c;
      s.miCardTypeID = 7;
      s.miCardLv = 40;
      *s.moSkillIDList = {1, 2, 3, 4};
      for (uint32_t k = 0; k < 6; ++k) {
        PropsModel p;
        // Card number times 100 plus the piece index keeps the ids distinct across cards: card 3,
        // piece 4 is item 304 with planId 504.
        p.setServerId(c * 100 + k);
        p.setPlanId(500 + k);
        p.setLevel(20);
        p.setType(2);
        props.addItem(p);
        s.moEquipIDList->push_back(c * 100 + k);
      }
      InfoRoleCardModel card;
      // The look-up is taken once this card's six pieces are in props, since the card's
      // moEquipIDList names them by server id.
      updateCard(card, s, read, ownItems(props));
      cards.addItem(card);
      setSlotCard(team, c, c);
    }
  }
};

void BM_RecomputeLineUp(benchmark::State& state) {
  LineUpWorld w;
  auto cards = w.info.roleCard().getAll();
  // Built once before the loop, so the timing leaves out its cost; the loop adds and removes no
  // items.
  const ItemLookup items = ownItems(w.info.props());
  for (auto _ : state) {
    // One iteration is nine card recomputations followed by one totals pass, so the reported time
    // is for the whole line-up, not per card.
    for (auto& card : cards) recomputeCard(card, w.read, items);
    updateLineUpTotals(w.info, w.read);
    benchmark::DoNotOptimize(w.info.user().combatPower());
  }
  // The LineUpWorld constructor registered allInfo with the process-wide bridge; resetting here
  // keeps that state from reaching benchmarks that run later in the same process.
  frame::g::resetForTesting();
}
BENCHMARK(BM_RecomputeLineUp)->Unit(benchmark::kMicrosecond);

}  // namespace
