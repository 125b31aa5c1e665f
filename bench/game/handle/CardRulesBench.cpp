// The card orders of the card screens over 500 owned cards (card team filled, 40 card types, a quarter of
// them material), and recomputing a full nine-card line-up through the card rules' entry points: every
// card wearing six pieces and four passive skills with its relations open, then the line-up totals.

#include <benchmark/benchmark.h>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"
#include "engine/services/Services.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/handle/RoleCardCount.h"
#include "game/handle/RoleCardSort.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/LineUp.h"

namespace {

using handle::RoleCardSort;

// The card count also serves as the items per pass in the sort benchmarks, so their rates are in
// cards per second.
constexpr uint32_t kCards = 500, kTypes = 40;

// The ids here must agree with those World hands out: card types 1000 to 1039, equipment 500 to
// 505 and passive skills 1 to 4.
std::shared_ptr<rt::Object> tables() {
  auto types = rt::Array::create();
  for (uint32_t t = 0; t < kTypes; ++t) {
    // Every fourth type gets a quality from 13 to 15, the others 1 to 6: type 4 gives 13 + 1 = 14,
    // type 5 gives 1 + 5 = 6. That makes 10 of the 40 types the material ones.
    const int32_t quality = t % 4 == 0 ? 13 + static_cast<int32_t>(t % 3) : 1 + static_cast<int32_t>(t % 6);
    types->push(rt::Object::create({{"card_id", 1000 + t}, {"Cquality", quality}, {"CtupoLV", t % 6},
                                    {"Ctu5zi", 77}, {"Cleadership", 3}, {"Cstr", 20}, {"CstrAdd", 15},
                                    {"Cint", 18}, {"CintAdd", 12}, {"Cphy", 30}, {"CphyAdd", 20}, {"Cagi", 10},
                                    {"CagiAdd", 8}, {"CAttflair", 120}, {"CPowflair", 110}, {"CHpflair", 150},
                                    {"CSpflair", 90}, {"Chp", 300}}));
  }
  auto equips = rt::Array::create();
  for (uint32_t s = 0; s < 6; ++s)
    equips->push(rt::Object::create({{"Id", 500 + s}, {"Type", s}, {"Att", 10}, {"attXnum", 2}, {"Hp", 50},
                                     {"hpXnum", 5}, {"HpX", 100}, {"HpXxnum", 1}, {"relationship", s}}));
  auto passives = rt::Array::create();
  for (uint32_t id = 1; id <= 4; ++id)
    passives->push(rt::Object::create({{"id", id}, {"Att", 5}, {"Pow", 5}, {"Hp", 20}, {"Sp", 1}, {"hpX", 10}}));
  auto relations = rt::Array::create();
  // All three rows use cardid 77, the number every card type carries in Ctu5zi, so the relations
  // are not tied to a single type. Their bskillid values 1 to 3 are ids from the passive table
  // above.
  for (uint32_t r = 0; r < 3; ++r)
    relations->push(rt::Object::create({{"cardid", 77}, {"bskillid", 1 + r}, {"type", 2}, {"condition1", r + 1}}));
  auto tree = rt::Object::create();
  tree->set("cardRole", rt::Value(types));
  tree->set("cardEquip", rt::Value(equips));
  tree->set("skillPassive", rt::Value(passives));
  tree->set("skillRelation", rt::Value(relations));
  return tree;
}

// Fills the process-wide AllData with the tables, the cards, their equipment and the team. The
// loop is built on the clock and the services on the loop, so the members must stay declared in
// that order.
struct World {
  World() : clock(std::make_shared<rt::ManualClock>()), loop(clock), services(loop) {
    frame::g::resetForTesting();
    frame::g::attach(&services);
    // Clears class-wide state before AllData is first fetched here, so cards left by other code in
    // the process do not add to the 500.
    rt::resetClassWideState();
    auto& all = app::AllData::getInstance();
    // The tables go in before the first card is computed, since the card records carry only ids
    // into them.
    all.setRead(std::make_shared<model::ReadModel>(tables()));
    auto& info = all.info();
    auto props = info.props();
    auto cards = info.roleCard();
    auto team = info.team();
    for (uint32_t c = 1; c <= kCards; ++c) {
      game::net::Stru_CARD_DISPLAY_INFO s;
      s.miCardID = c;
      // 7 and 40 share no factor, so the cards step through all the types before repeating: card 1
      // gets 1007, card 6 gets 1002. Each type is owned 12 or 13 times, and neighbouring cards
      // differ in type.
      s.miCardTypeID = 1000 + (c * 7) % kTypes;
      // Levels run from 1 to 60 in a scattered order: card 1 has level 14, card 5 has level 6,
      // card 60 has level 1.
      s.miCardLv = 1 + (c * 13) % 60;
      *s.moSkillIDList = {1, 2, 3, 4};
      // The card team: cards 50, 100 … 450, spread through the list.
      if (c % 50 == 0 && c / 50 <= model::rules::kSlots) {
        // The slot limit matters for card 500, which would otherwise ask for slot 10 of nine.
        for (uint32_t k = 0; k < 6; ++k) {
          model::PropsModel p;
          // Each piece gets an id of its own: card 50 wears 5000 to 5005, card 100 wears 10000 to
          // 10005. The same id goes into the card's equipment list below.
          p.setServerId(c * 100 + k);
          p.setPlanId(500 + k);
          p.setLevel(20);
          p.setType(2);
          props.addItem(p);
          s.moEquipIDList->push_back(c * 100 + k);
        }
        model::rules::setSlotCard(team, c / 50, c);
      }
      model::InfoRoleCardModel card;
      // Runs after the pieces and the slot are stored, so that the card is computed with its
      // equipment already in the player's items.
      handle::RoleCardCount::updateCard(card, &s);
      // Protects 100 cards, the nine team cards among them, as their ids are multiples of 50.
      card.setProtect(c % 5 == 0);
      cards.addItem(card);
    }
    // Taken once all cards are in, so the sort benchmarks share one input list in id order.
    objects = cards.getArray()->items();
  }
  // The resets run in the destructor's body, while the services, loop and clock still exist; the
  // members are destroyed only afterwards.
  ~World() {
    rt::resetClassWideState();
    frame::g::resetForTesting();
  }
  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  rt::Services services;
  std::vector<rt::Value> objects;
};

// Built on the first call and kept until the process ends, so the benchmarks share one set of
// cards and a benchmark that changes them would affect those after it.
World& world() {
  static World w;
  return w;
}

using Sort = std::vector<rt::Value> (*)(const std::vector<rt::Value>&);

// The sort takes a const list and returns a new one, so each pass starts from the same unsorted
// order.
void BM_RoleCardSort(benchmark::State& state, Sort sort) {
  auto& w = world();
  for (auto _ : state) benchmark::DoNotOptimize(sort(w.objects));
  state.SetItemsProcessed(state.iterations() * kCards);
}
// Each capture registers the same body under its own name with another order, so the orders can be
// compared over identical input.
BENCHMARK_CAPTURE(BM_RoleCardSort, sortQualityObj, RoleCardSort::sortQualityObj)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoleCardSort, sortQualityTeamObj, RoleCardSort::sortQualityTeamObj)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoleCardSort, sortQualityObjReverse, RoleCardSort::sortQualityObjReverse)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoleCardSort, sortQualitySale, RoleCardSort::sortQualitySale)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoleCardSort, sortQualityObjReverseNoTeam, RoleCardSort::sortQualityObjReverseNoTeam)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoleCardSort, sortQualityObjNoTeam, RoleCardSort::sortQualityObjNoTeam)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_RoleCardSort, sortLvObj, RoleCardSort::sortLvObj)->Unit(benchmark::kMicrosecond);

void BM_RoleCardSortInPlaceQuality(benchmark::State& state) {
  auto& w = world();
  // Reads from AllData, which is filled only because world() was called on the line above.
  const auto cards = app::AllData::getInstance().info().roleCard().getAll();
  (void)w;
  for (auto _ : state) {
    // This sort works in place, so each pass needs a fresh copy; otherwise all passes after the
    // first would sort a sorted list. The copy is part of the measured time.
    auto list = cards;
    RoleCardSort::sortQuality(list);
    benchmark::DoNotOptimize(list);
  }
  state.SetItemsProcessed(state.iterations() * kCards);
}
BENCHMARK(BM_RoleCardSortInPlaceQuality)->Unit(benchmark::kMicrosecond);

// Recomputes the nine cards first and the line-up totals last, so that the totals follow the
// updated cards.
void BM_LineUpRecompute(benchmark::State& state) {
  world();
  auto& info = app::AllData::getInstance().info();
  auto team = info.team();
  std::vector<model::InfoRoleCardModel> members;
  // Slots count from 1. The look-up result is dereferenced unchecked, which relies on World having
  // filled all nine slots with cards that exist. It is done before the loop, so the search is not
  // timed.
  for (uint32_t k = 1; k <= model::rules::kSlots; ++k)
    members.push_back(*info.roleCard().getItem("serverId", model::rules::slotCard(team, k)));
  for (auto _ : state) {
    for (auto& card : members) handle::RoleCardCount::updateCard(card);
    handle::RoleCardCount::reGetTeamInfo();
  }
  // Counts cards and not line-ups: 100 passes make 900 items.
  state.SetItemsProcessed(state.iterations() * model::rules::kSlots);
}
BENCHMARK(BM_LineUpRecompute)->Unit(benchmark::kMicrosecond);

}  // namespace
