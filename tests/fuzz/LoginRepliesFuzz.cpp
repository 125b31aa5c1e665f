// The login road's reply appliers on hostile bodies: the first byte picks the operation, the rest is the
// reply body handed to it under the expected message id. Nothing may crash, hang or read out of bounds,
// whatever the counts and texts claim.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/services/Services.h"
#include "engine/value/Bind.h"
#include "engine/value/NativeObject.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/AllData.h"
#include "game/app/Prompts.h"
#include "game/control/SocketItem.h"
#include "game/handle/LoginManager.h"
#include "game/handle/SocketPush.h"
#include "game/handle/ZoneGroupManager.h"
#include "game/handle/ZoneVO.h"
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
  app::AllData::resetForTesting();
  handle::LoginManager::resetForTesting();
  handle::ZoneGroupManager::resetForTesting();
  handle::LoginManager::setAlertForTesting([](const app::PromptOptions&) {});

  rt::Function reply;
  uint32_t expected = 0;
  auto owner = std::make_shared<Owner>();
  frame::g::event().addEventBridge(rt::Value(owner), "Socket.发送", rt::makeFunction([&](rt::Args a) {
    if (auto* record = a[0].asNative<game::control::SocketPacket>()) expected = record->request->bagID() + 1;
    if (const rt::Function* f = a[1].asFunction()) reply = *f;
    return rt::Value();
  }));
  handle::ZoneVO zone;
  zone.zoneID = 1;
  zone.publish();

  auto none = [] {};
  switch (data[0] % 11) {
    case 0: handle::LoginManager::getServerZone(none, none); break;
    case 1: handle::LoginManager::getZoneGroupList(none, none); break;
    case 2: handle::LoginManager::getZoneList([](uint32_t) {}, none, 1); break;
    case 3: handle::LoginManager::login(1, 3, "a", "b", none, none); break;
    case 4: handle::LoginManager::getZoneEntry(none, none); break;
    case 5: handle::LoginManager::getRolelist([](const auto&) {}, none); break;
    case 6: handle::LoginManager::enterGame(none, none); break;
    case 7: handle::LoginManager::getGoodsList(none, none); break;
    case 8: handle::LoginManager::getRoleCardList(none, none); break;
    case 9: handle::LoginManager::getCopyList(none, none); break;
    default: handle::LoginManager::sendDelRole(2, none, none); break;
  }
  if (reply) {
    auto body = lib::CustomByteArray::create();
    body->writeBytes(std::span<const uint8_t>(data + 1, size - 1));
    body->setPosition(0);
    reply.call(expected, rt::Value(std::static_pointer_cast<rt::ByteArray>(body)));
  }
  reply = rt::Function();
  handle::LoginManager::resetForTesting();
  app::AllData::resetForTesting();
  frame::g::resetForTesting();
  return 0;
}
