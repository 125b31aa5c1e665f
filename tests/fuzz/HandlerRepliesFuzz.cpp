// The reply appliers of the guild, guild-war, friend, assist, world-boss and guild-lottery handlers on
// hostile bodies: the first byte picks the operation, the rest is the reply body handed to it under the
// expected message id. Nothing may crash, hang or read out of bounds, whatever the counts and texts claim.

#include <cstddef>
#include <cstdint>

#include "engine/base/ClassWideState.h"
#include "game/handle/AllianceManager.h"
#include "game/handle/BangZhanManager.h"
#include "game/handle/GetFriendListCout.h"
#include "game/handle/GetRewardCoolDown.h"
#include "game/handle/GetStrangerListCount.h"
#include "game/handle/WorldBossManager.h"
#include "tests/fuzz/ReplyHarness.h"

namespace {

constexpr int kOperations = 15;

void start(uint8_t op) {
  using namespace handle;
  auto none = [] {};
  switch (op % kOperations) {
    case 0: AllianceManager::getAllianceInfo(none, none); break;
    case 1: AllianceManager::getAllianceList(none); break;
    case 2: AllianceManager::getfightBangPaiList(1, [](uint32_t, const AllianceManager::Guilds&) {}); break;
    case 3: AllianceManager::getAllianceMember(none); break;
    case 4: AllianceManager::getAllianceEvent([](auto) {}); break;
    case 5: AllianceManager::searchBangPai(1, [](const auto&) {}); break;
    case 6: BangZhanManager::getBangZhanInfo(none); break;
    case 7: BangZhanManager::changeDefensive({1, 2}, none); break;
    case 8: BangZhanManager::getSudiList(none); break;
    case 9: BangZhanManager::stopBangZhan(none); break;
    case 10: GetFriendListCout::friendList(none); break;
    case 11: GetStrangerListCount::strangerList(none); break;
    case 12: WorldBossManager::getWorldBossInfo(1, none, none); break;
    case 13: WorldBossManager::getActivityInfo(none, none); break;
    default: GetRewardCoolDown::getBangpaiRewardCdTime(none); break;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size == 0) return 0;
  // The handlers' slots, held states and caches start empty for every input.
  rt::resetClassWideState();
  fuzz::answerSentRequest({data + 1, size - 1}, [op = data[0]] { start(op); });
  rt::resetClassWideState();
  return 0;
}
