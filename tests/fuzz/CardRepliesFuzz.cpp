// The sweep and draw reply appliers and the four battle-start converters on hostile bodies: the first byte
// picks the operation, the rest is the reply body (for the handlers under the expected message id).
// Nothing may crash, hang or read out of bounds, whatever the counts claim.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "engine/base/ClassWideState.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/app/AllData.h"
#include "game/handle/FastFightManager.h"
#include "game/handle/GetRewardMsgCount.h"
#include "game/handle/Services.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/BattleStart.h"
#include "game/net/arena.h"
#include "game/net/combat.h"
#include "game/net/guild.h"
#include "lib/data/CustomByteArray.h"
#include "tests/fuzz/HandlerHarness.h"

namespace {

template <typename Reply, typename Convert>
void convert(lib::CustomByteArray& body, Convert run) {
  Reply reply;
  reply.readByte(body);
  game::model::BattleModel battle;
  run(reply, battle);
  (void)battle.getObj();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  static fuzz::HandlerHarness harness;
  if (size == 0) return 0;
  frame::g::resetForTesting();
  frame::g::attach(&harness.services);
  rt::resetClassWideState();
  // Room in the card bag for the sweep, and a draw kind with a cost.
  auto tables = rt::Object::create();
  tables->set("official", rt::Value(rt::Array::create({rt::Value(rt::Object::create(
                              {{"official_id", 1}, {"prestige", 0}, {"role_max", 100}}))})));
  tables->set("lotteryTypeData", rt::Value(rt::Array::create({rt::Value(rt::Object::create(
                                     {{"Lottery_typeid", 1}, {"bigtype", 1}, {"costtype", 24}, {"tencostnum", 9}}))})));
  app::AllData::getInstance().setRead(std::make_shared<model::ReadModel>(tables));

  auto body = lib::CustomByteArray::create();
  body->writeBytes(std::span<const uint8_t>(data + 1, size - 1));
  body->setPosition(0);

  fuzz::CapturedRequest request;

  switch (data[0] % 6) {
    case 0:
      app::AllData::getInstance().info().setShowFastFightAlert(1);
      handle::FastFightManager::fastfight(1, nullptr);
      break;
    case 1: handle::GetRewardMsgCount::sendGetRewardReq(1, 1, 10); break;
    case 2: convert<game::net::SC_PACK_PLAYER_START_COMBAT_RS1>(*body, model::rules::transCopyBattleData); break;
    case 3: convert<game::net::SC_PACK_PLAYER_PVP_DUEL_RS>(*body, model::rules::transPVPBattleData); break;
    case 4:
      convert<game::net::SC_PACK_PLAYER_ATTACK_GUILD_STRONGHOLD_RS>(*body, model::rules::transBangZhanBattleData);
      break;
    default: convert<game::net::SC_PACK_PLAYER_BOSS_INST_START_RS>(*body, model::rules::transWorldBossBattleData);
  }
  request.reply(std::span<const uint8_t>(data + 1, size - 1));
  rt::resetClassWideState();
  frame::g::resetForTesting();
  return 0;
}
