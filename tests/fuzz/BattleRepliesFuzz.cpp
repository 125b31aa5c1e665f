// The battle fetchers' and the recurring queries' reply handlers on hostile bodies: the first byte picks the
// reply, the rest is its body, handed over under the expected message id. Conversion into the battle record,
// the round download, the JSON log, the message lists, roll notices and chat entries must neither crash nor
// hang nor read out of bounds, whatever the counts and texts claim.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <utility>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/services/Services.h"
#include "engine/value/Bind.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/BattleFetch.h"
#include "game/control/BattleFetcher.h"
#include "game/control/ControlBangZhan.h"
#include "game/control/ControlKeys.h"
#include "game/control/ControlPK.h"
#include "game/control/ControlRepeatTimer.h"
#include "game/control/ControlRound.h"
#include "game/control/ControlWorldBoss.h"
#include "game/control/SocketItem.h"
#include "game/model/read/ReadModel.h"
#include "lib/data/CustomByteArray.h"

namespace {

struct Owner : rt::NativeObject {};

struct Harness {
  Harness() : clock(std::make_shared<rt::ManualClock>()), loop(clock), services(loop) {}
  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  rt::Services services;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static Harness harness;
  if (size == 0) return 0;
  frame::g::resetForTesting();
  frame::g::attach(&harness.services);
  frame::g::log().isTrace = false;

  auto allInfo = rt::Object::create();
  auto allSys = rt::Object::create();
  frame::g::bridge().setObjByName("allInfo", rt::Value(allInfo));
  frame::g::bridge().setObjByName("allSys", rt::Value(allSys));
  model::InfoModel info(allInfo, "allInfo", "");
  model::SystemModel sys(allSys, "allSys", "");
  auto tables = std::make_shared<model::ReadModel>(rt::Object::create());
  game::control::FetchHooks hooks;
  hooks.read = [tables] { return tables.get(); };

  // The last request's record, its reply handler answered once with the input.
  std::shared_ptr<game::control::SocketPacket> record;
  auto owner = std::make_shared<Owner>();
  frame::g::event().addEventBridge(rt::Value(owner), "Socket.发送", rt::makeFunction([&](rt::Args a) {
    if (auto packet = a.empty() ? nullptr : a[0].nativeRef<game::control::SocketPacket>()) record = packet;
    return rt::Value(true);
  })).release();

  auto body = lib::CustomByteArray::create();
  body->writeBytes(std::span<const uint8_t>(data + 1, size - 1));
  body->setPosition(0);

  std::shared_ptr<game::control::BattleFetcher> fetcher;
  std::shared_ptr<game::control::ControlRepeatTimer> polls;
  const char* key = nullptr;
  switch (data[0] % 9) {
    case 0:
      fetcher = game::control::ControlRound::create(harness.loop, info, sys, {hooks, {}});
      key = game::control::keys::kRoundKey;
      break;
    case 1: {
      // A fight already published: the run continues its download with a round request.
      fetcher = game::control::ControlRound::create(harness.loop, info, sys, {hooks, {}});
      auto battle = std::make_shared<game::model::BattleModel>();
      battle->totalRoundCount = 255;
      game::control::publishBattle(battle);
      key = game::control::keys::kRoundKey;
      break;
    }
    case 2:
      fetcher = game::control::ControlPK::create(harness.loop, info, sys, {hooks, {}});
      key = game::control::keys::kPKKey;
      break;
    case 3:
      fetcher = game::control::ControlBangZhan::create(info, sys, {hooks, {}, {}, {}});
      key = game::control::keys::kBangZhanKey;
      break;
    case 4:
      fetcher = game::control::ControlWorldBoss::create(harness.loop, info, sys, hooks);
      key = game::control::keys::kWorldBossKey;
      break;
    default: {
      game::control::ControlRepeatTimer::Hooks pollHooks;
      pollHooks.read = hooks.read;
      polls = game::control::ControlRepeatTimer::create(harness.loop, info, sys, pollHooks);
      break;
    }
  }
  auto answer = [&] {
    auto once = std::exchange(record, nullptr);
    if (once && once->onReply) once->onReply(once->replyId(), body);
  };
  if (fetcher) {
    frame::g::event().runEventBridge(key, rt::Value(rt::makeFunction([] {})));
    answer();
    if (auto battle = game::control::publishedBattle()) game::control::logBattleJson(nullptr, *battle);
    fetcher->destroy();
  } else {
    switch (data[0] % 9) {
      case 5: polls->queryRecharge(); break;
      case 6: polls->pollMessages(); break;
      case 7: polls->pollNews(); break;
      default: polls->pollChat(); break;
    }
    answer();
    polls->destroy();
  }
  record = nullptr;
  frame::g::resetForTesting();
  return 0;
}
