// The player's own cards at 1k, 10k and 100k, as the card pop-up and every card list find them: the load
// (the log-in's card-list reply's steps: the collection emptied, each card filled by the card stat rule and
// appended) and the add (cards won one award at a time through the award road, each
// appended to the collection as it stands). The growth per tenfold shows beside the figure.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/game/view/ListScene.h"
#include "engine/value/Array.h"
#include "game/app/AllData.h"
#include "game/handle/AwardDataManager.h"
#include "game/model/info_root.h"
#include "game/model/rules/CardStats.h"
#include "game/net/card.h"

namespace {

constexpr int kKinds = 50;

struct Cards {
  Cards() {
    auto kinds = rt::Array::create();
    for (int k = 0; k < kKinds; ++k)
      kinds->push(rt::Value(rt::Object::create({{"card_id", 1000 + k}, {"Cquality", 1 + k % 6}, {"Cstr", 20},
                                                {"CstrAdd", 15}, {"Chp", 100}, {"CHpflair", 150}})));
    auto tree = rt::Object::create();
    tree->set("cardRole", rt::Value(kinds));
    scene.useTables(tree);
  }
  static std::shared_ptr<game::net::Stru_CARD_DISPLAY_INFO> card(int i) {
    auto c = std::make_shared<game::net::Stru_CARD_DISPLAY_INFO>();
    c->miCardID = static_cast<uint32_t>(i + 1);
    c->miCardTypeID = static_cast<uint32_t>(1000 + i % kKinds);
    c->miCardLv = static_cast<uint32_t>(1 + i % 60);
    return c;
  }
  static size_t owned() { return app::AllData::getInstance().info().roleCard().getArray()->size(); }

  bench::ListScene scene;
};

void BM_OwnCardsLoad(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Cards cards;
  game::net::SC_PACK_PLAYER_CARD_LIST_RS rs;
  for (int i = 0; i < n; ++i) rs.moCards->push_back(Cards::card(i));
  rs.miCardCount = static_cast<uint32_t>(n);
  auto& all = app::AllData::getInstance();
  for (auto _ : state) {
    // The card-list reply's steps: emptied, then each card filled by the card stat rule and appended.
    auto owned = all.info().roleCard();
    owned.delAll();
    const auto items = model::rules::ownItems(all.info().props());
    for (const auto& record : *rs.moCards) {
      model::InfoRoleCardModel card;
      model::rules::updateCard(card, *record, all.read(), items);
      owned.addItem(card);
    }
  }
  if (Cards::owned() != static_cast<size_t>(n)) state.SkipWithError("the reply loaded no cards");
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_OwnCardsLoad)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

void BM_OwnCardsAdd(benchmark::State& state) {
  const int n = static_cast<int>(state.range(0));
  Cards cards;
  game::net::Stru_AWARD_INFO award;
  for (auto _ : state) {
    state.PauseTiming();
    app::AllData::getInstance().info().roleCard().delAll();
    state.ResumeTiming();
    for (int i = 0; i < n; ++i) {
      award.moCardList->assign(1, Cards::card(i));
      handle::applyAward(award);
    }
  }
  if (Cards::owned() != static_cast<size_t>(n)) state.SkipWithError("the awards added no cards");
  state.SetItemsProcessed(state.iterations() * n);
}
BENCHMARK(BM_OwnCardsAdd)->Arg(1000)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace
