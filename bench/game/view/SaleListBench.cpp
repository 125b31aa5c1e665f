// The sale window over a bag of 100, 1,000 and 10,000 role cards: selling 255 of them (all of the 100),
// from the sell command to the reply applied (the cards taken out of the player state and of the list);
// selling one card, which should cost what one card costs at any size of the bag (the aim: the same at
// 1,000 and 10,000 within x2); and a tick on a row shown, with the frame that shows it (the row's box, the
// total and the count).

#include <benchmark/benchmark.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "bench/game/view/ListScene.h"
#include "engine/value/Array.h"
#include "game/model/info_user.h"
#include "game/net/card.h"
#include "game/view/sale/SaleRoleCard.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"

namespace {

constexpr uint32_t kTypes = 50;

std::shared_ptr<rt::Object> tables() {
  auto types = rt::Array::create();
  // Qualities 0 to 3 only: the sale goes without the confirmation.
  for (uint32_t t = 0; t < kTypes; ++t)
    types->push(rt::Object::create({{"card_id", 1000 + t}, {"Cquality", t % 4}, {"CtupoLV", t % 3}, {"Csell", 5}}));
  auto tree = rt::Object::create();
  tree->set("cardRole", rt::Value(types));
  return tree;
}

struct Sale {
  explicit Sale(uint32_t cards) : sold(std::min<uint32_t>(cards, 255)), scene({{"GZB00001", "Cards"}, {"GZB00002", "Equipment"}, {"GZB00020", "Items"}}) {
    scene.useTables(tables());
    auto info = model::InfoModel::getThis(scene.info);
    info.user().setLevel(30);
    for (uint32_t c = 1; c <= cards; ++c) own(c);
    scene.show(screen = view::sale::SaleRoleCard::create());
  }
  ~Sale() { scene.hide(screen); }
  void own(uint32_t serverId) {
    model::InfoRoleCardModel card;
    card.setServerId(serverId);
    card.setPlanId(1000 + serverId * 7 % kTypes);
    card.setLevel(1 + serverId * 13 % 60);
    model::InfoModel::getThis(scene.info).roleCard().addItem(card);
  }
  // Ticks the cards 1 to `sold`, as the rows would.
  void tick() {
    auto ids = rt::Array::create();
    for (uint32_t c = 1; c <= sold; ++c) ids->push(static_cast<double>(c));
    model::InfoModel::getThis(scene.info).sessionVars().setCurrentSaleRoleCardArr(ids);
  }

  const uint32_t sold;
  bench::ListScene scene;
  std::shared_ptr<view::sale::SaleRoleCard> screen;
};

void BM_SellCards(benchmark::State& state) {
  Sale sale(static_cast<uint32_t>(state.range(0)));
  for (auto _ : state) {
    state.PauseTiming();
    sale.tick();
    state.ResumeTiming();
    frame::g::event().runEventBridge("ClickSaleBtn_event");
    sale.scene.answer(game::net::SC_PACK_PLAYER_SELL_CARD_RS{});
    state.PauseTiming();
    for (uint32_t c = 1; c <= sale.sold; ++c) sale.own(c);
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations() * sale.sold);
}
BENCHMARK(BM_SellCards)->Apply(bench::listSizes)->Unit(benchmark::kMillisecond);

// One card sold, a different one each time (the bag keeps its size: the card sold comes back untimed, at
// the end of the list, where the next window would sort it).
void BM_SellOneCard(benchmark::State& state) {
  const auto cards = static_cast<uint32_t>(state.range(0));
  Sale sale(cards);
  uint32_t next = 1;
  for (auto _ : state) {
    state.PauseTiming();
    auto ids = rt::Array::create();
    ids->push(static_cast<double>(next));
    model::InfoModel::getThis(sale.scene.info).sessionVars().setCurrentSaleRoleCardArr(ids);
    state.ResumeTiming();
    frame::g::event().runEventBridge("ClickSaleBtn_event");
    sale.scene.answer(game::net::SC_PACK_PLAYER_SELL_CARD_RS{});
    state.PauseTiming();
    sale.own(next);
    next = next % cards + 1;
    // The list drawn again now and then, so it stays near the bag's size.
    if (sale.screen->records().size() + 50 < cards) frame::g::event().runEventBridge("数据.人物卡牌信息变化");
    state.ResumeTiming();
  }
  state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_SellOneCard)->Apply(bench::listSizes)->Unit(benchmark::kMicrosecond);

// A tick on one of the first rows in turn, ticking and unticking, and the frame after it. `in_part` is the
// share of those frames drawn only where they changed, `px_per_part` the pixels such a frame redrew.
void BM_SaleTickFrame(benchmark::State& state) {
  Sale sale(static_cast<uint32_t>(state.range(0)));
  auto& renderer = sale.scene.renderer;
  sale.scene.frame();
  const auto list = view::testing::named<ui::ScrollPaneContent>(*sale.screen, "list");
  const uint64_t drawn = renderer.framesDrawn(), inPart = renderer.framesDrawnInPart();
  const uint64_t pixels = renderer.pixelsDrawnInPart();
  int row = 0;
  for (auto _ : state) {
    const rt::Point at{300, view::sale::SaleRoleCard::kRowHeight * row + 40};
    list->mouseDown(at);
    list->mouseUP(at);
    list->mouseClick(at);
    renderer.render(*sale.scene.stage);
    row = (row + 1) % 4;
  }
  const uint64_t frames = renderer.framesDrawn() - drawn;
  state.counters["in_part"] = frames ? static_cast<double>(renderer.framesDrawnInPart() - inPart) / frames : 0;
  // What a partly drawn frame redrew: the row's box, the total and the count.
  const uint64_t partFrames = renderer.framesDrawnInPart() - inPart;
  state.counters["px_per_part"] = partFrames ? static_cast<double>(renderer.pixelsDrawnInPart() - pixels) / partFrames : 0;
}
BENCHMARK(BM_SaleTickFrame)->Arg(200)->Unit(benchmark::kMillisecond);

}  // namespace
