// A fight replayed from hostile replies: a campaign start reply and the round replies after it, read on the
// fetcher's road (the reply checks, the conversion into the battle record, the round download's rules), then
// played on the real battle stage by the round interpreter, every frame drawn. The enemies' cards, the rounds'
// slots, skills, values and counts are the input's; the replay must neither crash nor hang nor overflow. A
// won wave's award is then planned and credited as the victory screen does.
//
// Input: a little-endian u16 length and that many bytes of the start reply's body, then any number of round
// reply bodies, each behind its own u16 length.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <span>
#include <vector>

#include "engine/app/Clock.h"
#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/media/NullAudioDevice.h"
#include "engine/render/StageRenderer.h"
#include "engine/services/Services.h"
#include "engine/value/Array.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/app/AllData.h"
#include "game/control/BattleFetch.h"
#include "game/control/Request.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/VictoryAward.h"
#include "game/model/system_root.h"
#include "game/net/combat.h"
#include "game/view/ViewTypes.h"
#include "game/view/game/GameStage.h"
#include "game/view/game/PlayGame.h"
#include "game/view/game/RoundInterpreter.h"
#include "game/view/game/TeamSize.h"
#include "lib/data/CustomByteArray.h"
#include "lib/tool/AdvancedFactory.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tests/game/view/game/PlainBattleStage.h"
#include "ui/language/LanguageManage.h"

// fontconfig keeps its caches until exit (the stage's texts reach it). The replay program, where the entry is
// renamed, has its list from ImageDecodeFuzz.cpp.
#ifndef LLVMFuzzerTestOneInput
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }
#endif

namespace {

// Frames one round may take before the replay is called hung, and the rounds played of one input.
constexpr int kFramesPerRound = 3000;
constexpr size_t kRoundsPlayed = 12;

// The next length-prefixed piece of the input; empty at its end.
std::span<const uint8_t> piece(std::span<const uint8_t>& in) {
  if (in.size() < 2) {
    in = {};
    return {};
  }
  const size_t length = std::min<size_t>(in[0] | (size_t(in[1]) << 8), in.size() - 2);
  auto out = in.subspan(2, length);
  in = in.subspan(2 + length);
  return out;
}

// The reply read as the fetcher reads it: nothing unless accepted.
template <typename Reply>
bool accepted(std::span<const uint8_t> bytes, Reply& out) {
  lib::CustomByteArray body;
  body.setEndian(rt::Endian::Little);
  body.writeBytes(bytes);
  body.setPosition(0);
  return !game::control::readReply(Reply::ID, body, out).has_value();
}

std::shared_ptr<rt::Object> row(std::initializer_list<rt::Object::Entry> fields) { return rt::Object::create(fields); }

// The battle stage of the game with tables for a few skills, its pictures and movies plain blocks.
struct Replay {
  Replay()
      : clock(std::make_shared<rt::ManualClock>()),
        loop(clock),
        services(loop, [] { return std::make_unique<rt::NullAudioDevice>(44100); }) {
    rt::resetClassWideState();
    frame::g::resetForTesting();
    frame::g::attach(&services);
    frame::g::log().isTrace = false;
    frame::g::log().isLog = false;
    view::registerViewTypes(rt::ClassRegistry::instance());
    view::game::testing::publishBattleModels(allInfo);
    read = view::game::testing::tablesOf(
        {{"effectDisplay",
          {row({{"id", 11}, {"zsSkillOpenType", 1}, {"attackMoveType", 2}, {"attackSkillId", 300}, {"showNumber", 300},
                {"enemyMoveTime", 300}, {"enemySkillId", 301}, {"enemySkillTime", 300}}),
           row({{"id", 12}, {"zsSkillOpenType", 2}, {"attackMoveType", 14}, {"attackSkillId", 300}, {"showNumber", 100},
                {"enemyMoveTime", 100}, {"enemySkillId", 301}, {"enemySkillTime", 50}})}},
         {"skillActive", {row({{"id", 500}, {"Effect_id", 11}, {"Name", 7}}), row({{"id", 501}, {"Effect_id", 12}, {"Name", 8}})}},
         {"effectFPS",
          {row({{"id", 300}, {"info", "a"}, {"type", 1}, {"fps", 12.0}}),
           row({{"id", 301}, {"info", "b"}, {"type", 1}, {"fps", 12.0}})}},
         {"userExp", {row({{"lv", 1}, {"exp", 100}}), row({{"lv", 2}, {"exp", 200}}), row({{"lv", 3}, {"exp", 0}})}}});
    app::AllData::getInstance().setRead(read);
    art.install(read);
    stage = rt::Stage::create(loop, 640, 960);
    frame::g::bridge().setSwfRoot(rt::Value(stage));
    container = rt::Sprite::create();
    stage->addChild(container);
    view::game::TeamSize::getP0_5(960);
  }
  ~Replay() {
    view::game::PlayGame::isPlay = false;
    view::game::GameStage::serverInfo.reset();
    stage.reset();
    rt::resetClassWideState();
    lib::AdvancedFactory::resetForTesting();
    frame::g::resetForTesting();
    frame::g::attach(nullptr);
  }

  void frame() {
    clock->advance(loop.frameIntervalMs());
    loop.runFrame();
    renderer.render(*stage);
  }

  // The fight on a stage of its own: the enemies from the start reply, six own cards, then its rounds.
  void play(const std::shared_ptr<game::model::BattleModel>& battle) {
    view::game::GameStage::serverInfo = battle;
    view::game::TeamSize::getInfo(*battle);
    auto fight = view::game::GameStage::create(container);
    fight->setBg(1);
    fight->addCard();
    for (uint32_t slot = 0; slot < 6; ++slot) fight->addSizeCard(slot, 1001 + slot, false, 5000, 20);
    // The program's interpreter, driven as the replay driver drives it: both phases' callbacks handed anew
    // each round (a round's own buff batch borrows the phase callback).
    auto interpreter = view::game::makeRoundInterpreter(*fight);
    bool over = false;
    view::game::PlayGame::isPlay = true;
    view::game::GameStage::setPlaySpeed(4);
    const size_t rounds = std::min(battle->round.size(), kRoundsPlayed);
    for (size_t r = 0; r < rounds; ++r) {
      over = false;
      interpreter->setItem(battle->round[r]);
      interpreter->runBuff([&] { interpreter->runAction([&] { over = true; }); });
      int frames = 0;
      while ((!over || interpreter->liveEffects() > 0) && frames < kFramesPerRound) {
        frame();
        ++frames;
      }
      if (frames >= kFramesPerRound) std::abort();  // a round that never ends hangs the battle screen
    }
    view::game::PlayGame::isPlay = false;
    interpreter.reset();
    for (int i = 0; i < 40; ++i) frame();
    container->removeChildren();
    view::game::GameStage::serverInfo.reset();
  }

  std::shared_ptr<rt::ManualClock> clock;
  rt::FrameLoop loop;
  rt::Services services;
  std::shared_ptr<rt::Object> allInfo = rt::Object::create();
  model::InfoModel info{allInfo, "allInfo", ""};
  std::shared_ptr<model::ReadModel> read;
  view::game::testing::PlainStageArt art{{}};
  std::shared_ptr<rt::Stage> stage;
  std::shared_ptr<rt::Sprite> container;
  rt::StageRenderer renderer{640, 960};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  std::span<const uint8_t> in(data, size);
  game::net::SC_PACK_PLAYER_START_COMBAT_RS1 start;
  if (!accepted(piece(in), start)) return 0;
  Replay replay;
  auto battle = game::control::battleOfCampaignStart(start);
  game::control::RoundReplies replies;
  while (!in.empty() && battle->round.size() < battle->totalRoundCount) {
    game::net::SC_PACK_PLAYER_COMBAT_ROUND_RS more;
    if (!accepted(piece(in), more)) continue;
    const auto before = battle->round.size();
    game::control::addMissingRounds(battle, more, replies, nullptr);
    if (battle->round.size() > std::max<size_t>(before, battle->totalRoundCount)) std::abort();
  }
  replay.play(battle);
  // A won wave: its award planned and credited as the victory screen does.
  if (battle->combatResult == 3 && battle->award) {
    auto user = replay.info.user();
    user.setLevel(1);
    user.setExp(std::numeric_limits<int32_t>::max() - 1);
    (void)model::rules::planVictory(*battle->award, user.level(), user.exp(), *replay.read);
    (void)model::rules::creditVictory(replay.info, *battle->award, *replay.read);
  }
  return 0;
}
