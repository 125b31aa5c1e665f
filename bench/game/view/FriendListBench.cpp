// The friend list over 100, 1,000 and 10,000 friends: opening it, one friend added (the model appended
// to, "AddFriends_event" run, the row in place) and one taken out (the model's entry deleted,
// "DeleteFriends_event" run). Each change should cost what one row costs at any size of the list (the aim:
// the same at 1,000 and 10,000 within x2).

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

// A friend from the middle of the list taken out, a different one each time; it comes back untimed.
void BM_FriendRemoved(benchmark::State& state) {
  const auto count = static_cast<uint32_t>(state.range(0));
  Friends friends(count);
  friends.open();
  uint32_t next = count / 2;
  for (auto _ : state) {
    const uint32_t id = 20000 + next;
    app::AllData::getInstance().info().friendList().delItem("id", static_cast<double>(id));
    frame::g::event().runEventBridge("DeleteFriends_event");
    state.PauseTiming();
    Friends::add(id, next % 2, next / 2 % 2);
    frame::g::event().runEventBridge("AddFriends_event");
    next = (next + 1) % count;
    state.ResumeTiming();
  }
}
BENCHMARK(BM_FriendRemoved)->Apply(bench::listSizes)->Unit(benchmark::kMillisecond);

}  // namespace
