// The player-state controllers on the hot paths of a login: applying a full player record (the level
// rules and the VIP table read inside it), and clearing the data of a player who owns 500 cards and 500
// items (every clearing step, the campaign rebuild among them).

#include <benchmark/benchmark.h>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/ControlCopy.h"
#include "game/control/ControlSocketStru.h"
#include "game/control/ControlUserInfo.h"
#include "game/control/ControlUserLoad.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_root.h"

namespace {

using namespace game::control;

std::shared_ptr<rt::Object> configTree() {
  auto tree = rt::Object::create();
  auto add = [&](const char* table, std::shared_ptr<rt::Object> row) {
    if (!tree->has(table)) tree->set(table, rt::Value(rt::Array::create()));
    tree->get(table).asArray()->push(rt::Value(std::move(row)));
  };
  for (int32_t lv = 1; lv <= 120; ++lv)
    add("userExp", rt::Object::create({{"lv", lv}, {"exp", 100 * lv}, {"power", 50 + lv}, {"energy", 20 + lv},
                                       {"up_energy", 2}, {"bcard_max", 5}, {"scard_max", 3}, {"role_max", 100},
                                       {"equip_max", 100}, {"leader_max", 40 + lv}, {"leader1_max", 20 + lv},
                                       {"friend_max", 30}}));
  for (int32_t vip = 1; vip <= 15; ++vip) add("vipLevel", rt::Object::create({{"vip_lv", vip}, {"money", 100 * vip * vip}}));
  add("clientVarsConfig", rt::Object::create({{"name", "powerCD"}, {"vars", "360"}}));
  add("clientVarsConfig", rt::Object::create({{"name", "energyCD"}, {"vars", "600"}}));
  add("clientVarsConfig", rt::Object::create({{"name", "wushentanrefresh"}, {"vars", "120"}}));
  // Twenty chapters of ten gates, half of them main line, the first gate of each open from the start.
  for (int32_t c = 1; c <= 20; ++c) {
    add("copyBig", rt::Object::create({{"chapter_id", c * 100}, {"play_id", c <= 10 ? 1 : 2}}));
    for (int32_t g = 1; g <= 10; ++g) {
      add("copyConnection", rt::Object::create({{"chapter_id", c * 100}, {"gate_id", c * 100 + g}}));
      add("copySmall", rt::Object::create({{"gate_id", c * 100 + g}}));
    }
    add("copyCondition", rt::Object::create({{"chapter_or_gate_id", c * 100 + 1}, {"condition_value_min", 0}}));
  }
  return tree;
}

struct World {
  std::shared_ptr<rt::Object> allInfo = rt::Object::create();
  std::shared_ptr<rt::Object> allSys = rt::Object::create();
  model::InfoModel info{allInfo, "allInfo", ""};
  model::SystemModel sys{allSys, "allSys", ""};
  model::ReadModel read{configTree()};
  TableSource tables = [this]() -> const model::ReadModel& { return read; };

  World() {
    frame::g::bridge().setObjByName("allInfo", allInfo);
    frame::g::bridge().setObjByName("allSys", allSys);
    info.setDefault();
    sys.setDefault();
    frame::g::log().isLog = false;
  }
};

game::net::Stru_PLAYER_DISPLAY_INFO record(uint32_t level) {
  game::net::Stru_PLAYER_DISPLAY_INFO r;
  r.mstrPlayerName = "Rin";
  r.miLv = level;
  r.miExp = 40;
  r.miGold = 120000;
  r.miMoney = 800;
  r.miFriendPT = 300;
  r.miVIPLv = 2;
  r.miEnergy = 30;
  r.miSpirit = 60;
  r.miLastRecoverSpiritDT = 100;
  r.miLastRecoverEnergyDT = 50;
  r.miRechargeValue = 9000;
  return r;
}

void BM_ApplyPlayerRecord(benchmark::State& state) {
  World world;
  auto rules = ControlUserInfo::create(world.tables);
  ControlSocketStru::Hooks hooks;
  hooks.read = world.tables;
  auto applier = ControlSocketStru::create(std::move(hooks));
  // Two records that differ, so every setter notifies and the level rules run each time.
  const rt::Value records[] = {record(30).getObj(), record(31).getObj()};
  size_t i = 0;
  for (auto _ : state) {
    frame::g::event().runEventBridge("Socket.处理特定块", records[i++ & 1]);
  }
  state.SetLabel("through the bridge, level rules watching");
}
BENCHMARK(BM_ApplyPlayerRecord)->Unit(benchmark::kMicrosecond);

void BM_ClearPlayerWith500CardsAnd500Items(benchmark::State& state) {
  World world;
  auto copy = ControlCopy::create(world.tables);
  auto rules = ControlUserInfo::create(world.tables);
  ControlUserLoad::Hooks hooks;
  hooks.read = world.tables;
  hooks.getPlanInfo = [copy] { copy->getPlanInfo(); };
  hooks.resetLevelRules = [rules] { rules->resetOldExp(); };
  auto load = ControlUserLoad::create(std::move(hooks));
  for (auto _ : state) {
    state.PauseTiming();
    auto cards = world.info.roleCard();
    auto items = world.info.props();
    for (uint32_t n = 1; n <= 500; ++n) {
      auto card = model::InfoRoleCardModel::fromRow(rt::Object::create());
      card.setPlanId(7);
      card.setServerId(n);
      cards.addItem(card);
      auto item = model::PropsModel::fromRow(rt::Object::create());
      item.setServerId(n);
      item.setPlanId(3);
      items.addItem(item);
    }
    state.ResumeTiming();
    load->clearUserInfo();
  }
}
// The setup (1,000 rows) costs more than the clear: a fixed count keeps the run short.
BENCHMARK(BM_ClearPlayerWith500CardsAnd500Items)->Unit(benchmark::kMicrosecond)->Iterations(200);

}  // namespace
