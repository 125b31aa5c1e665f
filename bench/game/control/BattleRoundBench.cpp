// A 20-round campaign wave as the client receives it: a start reply with the first 10 rounds and a round
// reply with the other 10 (6 actions a round, 2 targets an action, 2 changed values a target), decoded and
// applied into the battle record; and the same with the battle's JSON log text, which the fetcher writes
// while logging is on.

#include <benchmark/benchmark.h>

#include "engine/base/Status.h"
#include "frame/g.h"
#include "game/control/BattleFetch.h"
#include "game/net/combat.h"
#include "game/net/mirror/MessageMirror.h"
#include "lib/data/CustomByteArray.h"

namespace {

using game::net::List;

// Builds the nested lists from the outside in, with a new object for each element, so that nothing
// is shared between rounds. Ten rounds hold 60 actions, 120 targets and 240 changed values.
List<std::shared_ptr<game::net::Stru_COMBAT_ROUND>> rounds(size_t n) {
  auto out = std::make_shared<std::vector<std::shared_ptr<game::net::Stru_COMBAT_ROUND>>>();
  for (size_t i = 0; i < n; ++i) {
    auto round = std::make_shared<game::net::Stru_COMBAT_ROUND>();
    for (uint32_t a = 0; a < 6; ++a) {
      auto action = std::make_shared<game::net::Stru_COMBAT_ACTION>();
      action->miActionPos = a;
      // The six actions of a round get the skill ids 1000 to 1005, the same in every round.
      action->miSkillID = 1000 + a;
      for (uint32_t t = 0; t < 2; ++t) {
        auto target = std::make_shared<game::net::Stru_ACTION_TARGET_STATUS>();
        target->miTargetPos = 128 + t;
        for (uint32_t c = 0; c < 2; ++c) {
          auto change = std::make_shared<game::net::Stru_ACTION_PROPERTY_CHG>();
          change->miChgPropertyType = c;
          change->miTargetValue = -250;
          target->moChgPropertyList->push_back(change);
        }
        action->moTargets->push_back(target);
      }
      round->moActions->push_back(action);
    }
    out->push_back(round);
  }
  return out;
}

// One template serves both reply types. The byte order is set before writing and must match the
// one set on the buffers that read the bytes back, or the multi-byte numbers would decode wrongly.
template <typename Reply>
std::vector<uint8_t> encode(Reply& reply) {
  lib::CustomByteArray body;
  body.setEndian(rt::Endian::Little);
  (void)game::net::mirror::writeReply(reply, body);
  return body.bytes();
}

struct Wave {
  std::vector<uint8_t> start, more;
};

// Both replies state the total of 20 while carrying 10 rounds each, so the wave is complete only
// after the second one.
Wave wave() {
  game::net::SC_PACK_PLAYER_START_COMBAT_RS1 start;
  start.miCombatResult = 3;
  for (int i = 0; i < 6; ++i) start.moOpposites->push_back(std::make_shared<game::net::Stru_OPPOSITE_DISPLAY_INFO>());
  start.moRound = rounds(10);
  start.miTotalRoundCount = 20;
  game::net::SC_PACK_PLAYER_COMBAT_ROUND_RS more;
  more.moRound = rounds(10);
  more.miTotalRoundCount = 20;
  return {encode(start), encode(more)};
}

// The start reply must come first, because it creates the battle that the second reply's rounds
// are added to. The caller owns both buffers and sets their byte order; they are refilled here on
// each call, since the previous pass has read through them.
std::shared_ptr<game::model::BattleModel> apply(const Wave& w, lib::CustomByteArray& a, lib::CustomByteArray& b) {
  a.assign(w.start, 0);
  game::net::SC_PACK_PLAYER_START_COMBAT_RS1 start;
  start.readByte(a);
  auto battle = game::control::battleOfCampaignStart(start);
  b.assign(w.more, 0);
  game::net::SC_PACK_PLAYER_COMBAT_ROUND_RS more;
  more.readByte(b);
  game::control::addRounds(*battle, more);
  return battle;
}

void BM_TwentyRoundWave(benchmark::State& state) {
  // Encoded once before the loop, so only decoding and applying are timed.
  const Wave w = wave();
  auto a = lib::CustomByteArray::create();
  auto b = lib::CustomByteArray::create();
  a->setEndian(rt::Endian::Little);
  b->setEndian(rt::Endian::Little);
  for (auto _ : state) {
    auto battle = apply(w, *a, *b);
    // Ten rounds from the start reply and ten from the round reply must both arrive; a shorter
    // record would give a time for less work.
    if (battle->round.size() != 20) state.SkipWithError("rounds lost");
    benchmark::DoNotOptimize(battle);
  }
  // The encoded size of both replies together, which lets the time be set against the amount of
  // data.
  state.counters["bytes"] = static_cast<double>(w.start.size() + w.more.size());
}
BENCHMARK(BM_TwentyRoundWave)->Unit(benchmark::kMicrosecond);

void BM_TwentyRoundWaveWithJsonLog(benchmark::State& state) {
  // The reset comes before the switches, so that it cannot undo them. Logging itself is left as
  // the reset leaves it.
  frame::g::resetForTesting();
  frame::g::log().isTrace = false;
  frame::g::log().isAddLogMemory = false;
  const Wave w = wave();
  auto a = lib::CustomByteArray::create();
  auto b = lib::CustomByteArray::create();
  a->setEndian(rt::Endian::Little);
  b->setEndian(rt::Endian::Little);
  for (auto _ : state) {
    auto battle = apply(w, *a, *b);
    // The only step in the loop that the benchmark above lacks, apart from that one's count check,
    // so the difference between the two times is roughly the cost of the JSON text.
    game::control::logBattleJson(nullptr, *battle);
    benchmark::DoNotOptimize(battle);
  }
  // Keeps the changed log switches from reaching benchmarks that run later in the same process.
  frame::g::resetForTesting();
}
BENCHMARK(BM_TwentyRoundWaveWithJsonLog)->Unit(benchmark::kMicrosecond);

}  // namespace
