// The login road's reply appliers on hostile bodies: the first byte picks the operation, the rest is the
// reply body handed to it under the expected message id. Nothing may crash, hang or read out of bounds,
// whatever the counts and texts claim.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "game/app/AllData.h"
#include "game/app/Prompts.h"
#include "game/handle/LoginHandlers.h"
#include "game/handle/LoginManager.h"
#include "game/handle/Request.h"
#include "game/handle/ZoneGroupManager.h"
#include "game/handle/ZoneVO.h"
#include "tests/fuzz/HandlerHarness.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::HandlerHarness harness;
  if (size == 0) return 0;
  frame::g::resetForTesting();
  frame::g::attach(&harness.services);
  rt::resetClassWideState();
  // The road's alerts go nowhere, as a shell with no screens would hand them.
  auto handlers = handle::LoginHandlers::create({}, {.alert = [](const app::PromptOptions&) {}});

  fuzz::CapturedRequest request;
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
  request.reply(std::span<const uint8_t>(data + 1, size - 1));
  rt::resetClassWideState();
  frame::g::resetForTesting();
  return 0;
}
