// The guild chat window over a stored history of 100, 1,000 and 10,000 lines: ten lines arriving, from the
// notice to the list as it then stands (the lines on top, the oldest over the cap gone). A batch should cost
// what its ten lines cost whatever the history (the aim: the same at 1,000 and 10,000 within x2).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/game/view/ListScene.h"
#include "engine/value/Array.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/view/alliance/AllianceChatPanel.h"

namespace {

rt::Value line(uint64_t n) {
  auto o = rt::Object::create();
  o->set("type", 1.0);
  o->set("content", "line " + std::to_string(n));
  o->set("time", "12:00");
  o->set("id", "42");
  o->set("name", "Mate");
  o->set("post", "3");
  o->set("headId", "1001");
  return rt::Value(o);
}

void BM_GuildChatTenLines(benchmark::State& state) {
  const auto history = static_cast<uint64_t>(state.range(0));
  bench::ListScene scene({{"GGL00005", "[%s]%s: %s"}, {"GGL00010", "Add"}});
  auto info = model::InfoModel::getThis(scene.info);
  info.user().setId(7);
  auto alliance = info.alliance();
  alliance.setId(3);
  auto stored = rt::Array::create();
  for (uint64_t i = 0; i < history; ++i) stored->push(line(i));
  alliance.setChat(stored);
  auto panel = view::alliance::AllianceChatPanel::create();
  scene.show(panel);
  uint64_t next = history;
  for (auto _ : state) {
    auto batch = rt::Array::create();
    for (int i = 0; i < 10; ++i) batch->push(line(next++));
    frame::g::event().runEventBridge("getted_new_chat", rt::Value(batch));
  }
  if (panel->lines().empty()) state.SkipWithError("no lines shown");
  state.SetItemsProcessed(state.iterations() * 10);
  scene.hide(panel);
}
BENCHMARK(BM_GuildChatTenLines)->Apply(bench::listSizes)->Unit(benchmark::kMicrosecond);

}  // namespace
