#pragma once
// The battle fetchers' test bench: the connection's bench with the settings published, a line-up and
// formation, small configuration tables, the bridges the fetchers run recorded, and a run of a fetcher's key
// with counting callbacks.

// First: the fixture names the player models before the battle record's namespace exists.
#include "tests/game/control/SocketFixture.h"

#include <memory>
#include <string>
#include <vector>

#include "game/control/BattleFetch.h"
#include "game/control/BattleFetcher.h"
#include "game/control/ControlRound.h"
#include "game/net/combat.h"
#include "tests/game/control/EchoLanguage.h"
#include "tests/game/model/read/ConfigRows.h"

namespace game::control::testing {

// n empty rounds, as a reply carries them.
inline net::List<std::shared_ptr<net::Stru_COMBAT_ROUND>> rounds(size_t n) {
  auto out = std::make_shared<std::vector<std::shared_ptr<net::Stru_COMBAT_ROUND>>>();
  for (size_t i = 0; i < n; ++i) out->push_back(std::make_shared<net::Stru_COMBAT_ROUND>());
  return out;
}

// n rounds that read apart: round k's one action stands at position `first` + k.
inline net::List<std::shared_ptr<net::Stru_COMBAT_ROUND>> numberedRounds(uint32_t first, size_t n) {
  auto out = rounds(n);
  for (size_t k = 0; k < n; ++k) {
    auto action = std::make_shared<net::Stru_COMBAT_ACTION>();
    action->miActionPos = first + static_cast<uint32_t>(k);
    (*out)[k]->moActions->push_back(action);
    (*out)[k]->miActionCount = 1;
  }
  return out;
}
// The positions of the rounds' first actions, in order; 0 for a round without one.
inline std::vector<uint32_t> positionsOf(const std::vector<std::shared_ptr<net::Stru_COMBAT_ROUND>>& held) {
  std::vector<uint32_t> out;
  for (const auto& r : held) out.push_back(r->moActions->empty() ? 0 : r->moActions->front()->miActionPos);
  return out;
}

class BattleFixture : public testing::SocketFixture {
 protected:
  BattleFixture() {
    frame::g::bridge().setObjByName("allSys", rt::Value(allSys));
    frame::g::language().install(std::make_shared<testing::EchoLanguage>());
    sys.setHasTB(true);
    auto team = info.team();
    team.setItem1(101);
    team.setItem2(102);
    team.setItem3(103);
    team.setItem9(109);
    auto war = info.teamWar();
    war.setSize0(1);
    war.setSize1(2);
    war.setSize4(3);
    tables.var("friendBlessing", "2");
    tables.var("pkFailCD", "600");
    tables.var("energyCD", "360");
    for (const char* key : {keys::kGateCountChanged, keys::kQuestStageChanged, keys::kQuestSectHandFinish,
                            keys::kQuestAllianceHandFinish, keys::kQuestHandFinish, keys::kProgressStats, keys::kCloseGuide,
                            keys::kSwitchModule}) {
      frame::g::event().addEventBridge(rt::Value(owner), key, rt::makeFunction([this, key](rt::Args args) {
        std::string line = key;
        for (const auto& a : args)
          line += " " + (a.isObject() ? "copyId=" + a.asObject()->get("copyId").toString() : a.toString());
        bridgeRuns.push_back(line);
      })).release();
    }
  }
  ~BattleFixture() override {
    for (auto& f : fetchers) f->destroy();
  }

  FetchHooks hooks() {
    FetchHooks h;
    h.socketError = [this](uint32_t code) { socketErrors.push_back(code); };
    h.socketIdError = [this] { ++idErrors; };
    h.read = [this] { return &tables.read(); };
    h.unusableReplyAlert = [this] { ++unusableAlerts; };
    h.outcomeUnknown = [this] { ++outcomesUnknown; };
    h.connectFailed = [this] { ++connectFailures; };
    return h;
  }
  template <typename T>
  std::shared_ptr<T> keep(std::shared_ptr<T> f) {
    fetchers.push_back(f);
    return f;
  }
  std::shared_ptr<ControlRound> round() {
    return keep(ControlRound::create(loop(), info, sys, {hooks(), [this](uint32_t gate) { opened.push_back(gate); }}));
  }

  // Runs a fetcher's bridge with callbacks that count, and drives until one of them ran once more.
  void fetch(const char* key, bool withFailure = true) {
    auto done = rt::makeFunction([this] { ++completions; });
    auto fail = rt::makeFunction([this](rt::Args a) {
      ++failures;
      mayHaveBegun = !a.empty() && a[0].toBoolean();
    });
    if (withFailure) {
      frame::g::event().runEventBridge(key, rt::Value(done), rt::Value(fail));
    } else {
      frame::g::event().runEventBridge(key, rt::Value(done));
    }
    const int before = completions + failures;
    drive([this, before] { return completions + failures > before; });
    settle();
  }
  int count(std::string_view prefix) const {
    int n = 0;
    for (const auto& r : bridgeRuns) n += r.starts_with(prefix) ? 1 : 0;
    return n;
  }

  ::model::test::ConfigRows tables;
  std::vector<std::shared_ptr<BattleFetcher>> fetchers;
  std::vector<std::string> bridgeRuns;
  std::vector<uint32_t> socketErrors;
  std::vector<uint32_t> opened;
  int completions = 0;
  int failures = 0;
  bool mayHaveBegun = false;  // as the last failure callback was told
  int unusableAlerts = 0;
  int outcomesUnknown = 0;
  int connectFailures = 0;
};

}  // namespace game::control::testing
