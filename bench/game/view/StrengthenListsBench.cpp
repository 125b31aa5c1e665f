// The strengthening hub's role tab rebuilt over 1,000 and 10,000 owned cards (its order and its row records,
// and its order alone), the role picker's rows over as many (both of its orders), the automatic choice over
// 1,000 cards, and the role preview of six materials.

#include <benchmark/benchmark.h>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/app/ProcessMemory.h"
#include "engine/base/ClassWideState.h"
#include "engine/services/Services.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/model/rules/LineUp.h"
#include "game/model/rules/Strengthening.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/handle/StrengthenLists.h"
#include "lib/tool/ClassParameter.h"

namespace {

// Fills a synthetic player into the AllData singleton and times the rules that order, filter and
// choose among its cards. Each benchmark first makes a World, which resets the shared state,
// installs the tables and fills the bag, and only then takes its reference to AllData. That setup
// stands before the timing loop, so the rule calls are what is measured, plus the row records in
// the hub tab's rebuild. Types, levels and slots follow from a card's id by plain arithmetic, so
// repeated runs work on the same bag.
constexpr uint32_t kCards = 1000, kTypes = 40;

// Measured as the client runs: its allocator keeps the pages a round frees for the next round.
[[maybe_unused]] const bool kAsTheClient = (rt::tuneProcessMemory(), true);

// The card types have ids 1000 to 1039, the range World draws its plan ids from. The 60 in Clvcap,
// in the exp rows and in World's level formula belong together: raise only the last and some cards
// get a level without an exp row.
std::shared_ptr<rt::Object> tables() {
  auto types = rt::Array::create();
  for (uint32_t t = 0; t < kTypes; ++t) {
    // Every eighth type gets a quality from 13 to 15, the others 1 to 6: t = 8 gives 13 + 8 % 3 =
    // 15, t = 9 gives 1 + 9 % 6 = 4.
    const int32_t quality = t % 8 == 0 ? 13 + static_cast<int32_t>(t % 3) : 1 + static_cast<int32_t>(t % 6);
    types->push(rt::Object::create({{"card_id", 1000 + t}, {"Cquality", quality}, {"CtupoLV", t % 6}, {"Clvcap", 60},
                                    {"Cexpclass", 1 + t % 5}, {"Cmenpai", t % 4}, {"CofferExp", 50}}));
  }
  auto exp = rt::Array::create();
  // Rows start at level 1, the lowest level World hands out. The five exp columns grow at
  // different rates, so at level 10 jexp1 is 1,000 and jexp5 is 3,000.
  for (uint32_t lv = 1; lv <= 60; ++lv)
    exp->push(rt::Object::create({{"card_lv", lv}, {"jexp1", 100 * lv}, {"jexp2", 120 * lv}, {"jexp3", 150 * lv},
                                  {"jexp4", 200 * lv}, {"jexp5", 300 * lv}}));
  auto tree = rt::Object::create();
  tree->set("cardRole", rt::Value(types));
  tree->set("cardExp", rt::Value(exp));
  return tree;
}

// The library may call a benchmark function several times while it settles the iteration count,
// and each call builds a new World, so state is reset on the way in as well as on the way out.
struct World {
  explicit World(uint32_t owned = kCards) : clock(std::make_shared<rt::ManualClock>()), loop(clock), services(loop) {
    frame::g::resetForTesting();
    frame::g::attach(&services);
    rt::resetClassWideState();
    auto& all = app::AllData::getInstance();
    all.setRead(std::make_shared<model::ReadModel>(tables()));
    auto cards = all.info().roleCard();
    auto team = all.info().team();
    for (uint32_t c = 1; c <= owned; ++c) {
      model::InfoRoleCardModel card;
      card.setServerId(c);
      // 7 shares no factor with 40, nor 13 with 60, so 40 cards in a row cover every type and 60
      // in a row every level. Card 100, the one the benchmarks strengthen, gets type 1000 + 700 %
      // 40 = 1020 and level 1 + 1300 % 60 = 41.
      card.setPlanId(1000 + (c * 7) % kTypes);
      card.setLevel(1 + (c * 13) % 60);
      card.setAttack(c % 97);
      card.setProtect(c % 9 == 0);
      cards.addItem(card);
      // Cards 100, 200 and so on go into slots 1, 2 and up, each after it has joined the bag.
      // Without the kSlots test a bag of 10,000 would ask for slot 100.
      if (c % 100 == 0 && c / 100 <= model::rules::kSlots) model::rules::setSlotCard(team, c / 100, c);
    }
  }
  // The body runs before the members are destroyed, so the class-wide state is dropped while the
  // loop and the services still exist.
  ~World() {
    rt::resetClassWideState();
    frame::g::resetForTesting();
    frame::g::attach(nullptr);  // the services go with the world
  }
  // Declaration order matters: the loop is built from the clock and the services from the loop,
  // and destruction runs the other way round.
  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  rt::Services services;
};

void BM_HubRoleTabRebuild(benchmark::State& state) {
  const auto cards = static_cast<uint32_t>(state.range(0));
  World w(cards);
  auto& all = app::AllData::getInstance();
  for (auto _ : state) {
    const auto order = handle::StrengthenLists::roleOrder(all.info(), all.read(), all.sys().asTemp());
    // Both vectors are freed at the end of each round, inside the timing, so the figure includes
    // tearing the records down.
    std::vector<std::shared_ptr<lib::ClassParameter>> records;
    records.reserve(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
      auto row = lib::ClassParameter::create();
      row->push("serverId", static_cast<double>(order[i]));
      row->push("y", static_cast<double>(i) * 115);
      records.push_back(std::move(row));
    }
    benchmark::DoNotOptimize(records);
  }
  // Counted per owned card, not per row produced, so the rate stays comparable when the filter
  // drops cards.
  state.SetItemsProcessed(state.iterations() * cards);
}
BENCHMARK(BM_HubRoleTabRebuild)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The role tab's order alone: the cards sorted and filtered, no row records.
void BM_HubRoleOrder(benchmark::State& state) {
  const auto cards = static_cast<uint32_t>(state.range(0));
  World w(cards);
  auto& all = app::AllData::getInstance();
  for (auto _ : state)
    benchmark::DoNotOptimize(handle::StrengthenLists::roleOrder(all.info(), all.read(), all.sys().asTemp()));
  state.SetItemsProcessed(state.iterations() * cards);
}
BENCHMARK(BM_HubRoleOrder)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

// The role picker's rows for card 100, in its default order and (`sortType` 1) its same-sect order.
void rolePickerRows(benchmark::State& state, int32_t sortType) {
  const auto cards = static_cast<uint32_t>(state.range(0));
  World w(cards);
  auto& all = app::AllData::getInstance();
  for (auto _ : state)
    benchmark::DoNotOptimize(model::rules::roleMaterialRows(all.info(), all.read(), 100, {}, sortType));
  state.SetItemsProcessed(state.iterations() * cards);
}
void BM_RolePickerRows(benchmark::State& state) { rolePickerRows(state, 0); }
BENCHMARK(BM_RolePickerRows)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);
void BM_RolePickerRowsBySect(benchmark::State& state) { rolePickerRows(state, 1); }
BENCHMARK(BM_RolePickerRowsBySect)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_AutomaticChoice(benchmark::State& state) {
  World w;
  auto& all = app::AllData::getInstance();
  for (auto _ : state) benchmark::DoNotOptimize(model::rules::selectMaterial(all.info(), all.read(), 100, true));
}
BENCHMARK(BM_AutomaticChoice)->Unit(benchmark::kMillisecond);

void BM_RolePreviewOfSixMaterials(benchmark::State& state) {
  World w;
  auto& all = app::AllData::getInstance();
  // None of these six is protected (only multiples of 9 are) or in a team slot (only multiples of
  // 100 are), and their types all have qualities from 2 to 6.
  const std::vector<uint32_t> materials = {1, 2, 3, 4, 5, 6};
  for (auto _ : state) benchmark::DoNotOptimize(model::rules::previewRoleStrengthen(all.info(), all.read(), 100, materials));
}
BENCHMARK(BM_RolePreviewOfSixMaterials)->Unit(benchmark::kMicrosecond);

}  // namespace
