// The friend list over 100, 1,000 and 10,000 friends: opening it, and one friend added (the model appended
// to, "AddFriends_event" run, the row in place).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "bench/game/view/ListScene.h"
#include "game/model/info_friend.h"
#include "game/model/info_user.h"
#include "game/view/friend/FriendPanel.h"

namespace {

struct Friends {
  explicit Friends(uint32_t friends) : scene({{"GZE00001", "Friends"}, {"GVE01034", "%s/%s"}, {"GVE01035", "%sh"}}) {
    auto tree = rt::Object::create();
    tree->set("cardRole", rt::Value(rt::Array::create({rt::Value(rt::Object::create(
                              {{"card_id", 1001}, {"Cprofession", 2}, {"Cmenpai", 3}, {"Cquality", 4}}))})));
    scene.useTables(tree);
    for (uint32_t i = 0; i < friends; ++i) add(20000 + i, i % 2, i / 2 % 2);
  }
  ~Friends() { close(); }
  static void add(uint32_t id, uint32_t relation, uint32_t status) {
    model::FriendModel f;
    f.setId(id);
    f.setName("friend" + std::to_string(id));
    f.setRelation(relation);
    f.setStatus(status);
    f.setFriendLv(12);
    f.setCaptionCardTypeId(1001);
    f.setCaptionCardLv(5);
    app::AllData::getInstance().info().friendList().addItem(f);
  }
  void open() { scene.show(panel = view::friends::FriendPanel::create()); }
  void close() { scene.hide(panel); }

  bench::ListScene scene;
  std::shared_ptr<view::friends::FriendPanel> panel;
};

void BM_FriendListOpen(benchmark::State& state) {
  Friends friends(static_cast<uint32_t>(state.range(0)));
  bench::timeOpening(state, [&] { friends.open(); }, [&] { friends.close(); });
}
BENCHMARK(BM_FriendListOpen)->Apply(bench::listSizes)->Unit(benchmark::kMillisecond);

void BM_FriendAdded(benchmark::State& state) {
  Friends friends(static_cast<uint32_t>(state.range(0)));
  friends.open();
  constexpr uint32_t kNew = 90000;
  for (auto _ : state) {
    // A close friend offline: among the middle rows.
    Friends::add(kNew, 1, 0);
    frame::g::event().runEventBridge("AddFriends_event");
    state.PauseTiming();
    app::AllData::getInstance().info().friendList().delItem("id", static_cast<double>(kNew));
    frame::g::event().runEventBridge("DeleteFriends_event");
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FriendAdded)->Apply(bench::listSizes)->Unit(benchmark::kMillisecond);

}  // namespace
