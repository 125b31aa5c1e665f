// Recomputing the stats of a full nine-card line-up, every card wearing six pieces and four passive
// skills, with its relations open; then the line-up totals of the player record.

#include <benchmark/benchmark.h>

#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/model/info_root.h"
#include "game/model/rules/CardStats.h"
#include "game/model/rules/FakePlayerTables.h"
#include "game/model/rules/LineUp.h"

namespace {

using namespace model;
using namespace model::rules;

struct LineUpWorld {
  std::shared_ptr<rt::Object> allInfo = rt::Object::create();
  InfoModel info{allInfo, "allInfo", ""};
  FakePlayerTables tables;

  LineUpWorld() {
    frame::g::bridge().setObjByName("allInfo", allInfo);
    info.setDefault();
    for (uint32_t s = 0; s < 6; ++s) {
      EquipRow& e = tables.equips[500 + s];
      e.Id = 500 + s;
      e.Type = s;
      e.Att = {10, 2};
      e.Hp = {50, 5};
      e.HpX = {100, 1};
      e.relationship = s;
    }
    for (uint32_t id = 1; id <= 4; ++id) tables.passives[id] = {id, 5, 5, 20, 1, 1, 1, 1, 1, 10};
    for (uint32_t r = 0; r < 3; ++r) tables.relations.push_back({77, 1 + r, 2, r + 1});
    CardTypeRow& t = tables.cards[7];
    t.card_id = 7, t.Cquality = 5, t.CtupoLV = 5, t.Ctu5zi = 77, t.Cleadership = 3;
    t.Cstr = 20, t.CstrAdd = 15, t.Cint = 18, t.CintAdd = 12, t.Cphy = 30, t.CphyAdd = 20, t.Cagi = 10, t.CagiAdd = 8;
    t.CAttflair = 120, t.CPowflair = 110, t.CHpflair = 150, t.CSpflair = 90, t.Chp = 300;
    auto props = info.props();
    auto cards = info.roleCard();
    auto team = info.team();
    for (uint32_t c = 1; c <= 9; ++c) {
      ServerCard s;
      s.cardId = c;
      s.typeId = 7;
      s.level = 40;
      s.skillIds = {1, 2, 3, 4};
      for (uint32_t k = 0; k < 6; ++k) {
        PropsModel p;
        p.setServerId(c * 100 + k);
        p.setPlanId(500 + k);
        p.setLevel(20);
        p.setType(2);
        props.addItem(p);
        s.equipIds.push_back(c * 100 + k);
      }
      InfoRoleCardModel card;
      updateCard(card, s, tables, ownItems(props));
      cards.addItem(card);
      setSlotCard(team, c, c);
    }
  }
};

void BM_RecomputeLineUp(benchmark::State& state) {
  LineUpWorld w;
  auto cards = w.info.roleCard().getAll();
  const ItemLookup items = ownItems(w.info.props());
  for (auto _ : state) {
    for (auto& card : cards) recomputeCard(card, w.tables, items);
    updateLineUpTotals(w.info, w.tables);
    benchmark::DoNotOptimize(w.info.user().combatPower());
  }
  frame::g::resetForTesting();
}
BENCHMARK(BM_RecomputeLineUp)->Unit(benchmark::kMicrosecond);

}  // namespace
