#pragma once
// Stand-ins for the controllers the login's handlers lean on: each reports its calls to a function the
// test sets. Tests make handlers over them with LoginHandlers::create and hold them while they run.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/DisplayObject.h"
#include "engine/value/Object.h"
#include "game/control/HandlerSlots.h"
#include "tests/support/PrizePlay.h"

namespace handle::testing {

struct RecordingToasts : game::control::Toasts {
  std::vector<std::string> toasts;  // "kind id"
  std::vector<game::control::testing::PrizePlay> plays;
  bool playing = false;

  void run(uint32_t kind, const std::vector<rt::Value>& args) override {
    toasts.push_back(std::to_string(kind) + " " + (args.empty() ? "" : args[0].toString()));
  }
  void playPrizeResult(const rt::Value& gains, const game::control::GainsPanel& panel) override {
    plays.push_back({gains, panel});
  }
  bool getPrizePlaying() override { return playing; }
};

struct FakeQuests : game::control::QuestEngine {
  std::function<void(const std::string&)> called;
  void filterTaskList(const game::net::SC_PACK_PLAYER_PROGRESS_DATA_RS1&) override { report("tasks"); }
  void checkSectTask(uint32_t id) override { report("sect " + std::to_string(id)); }
  void checkAllianceTask(uint32_t id) override { report("guild " + std::to_string(id)); }

 private:
  void report(const std::string& what) {
    if (called) called(what);
  }
};

struct FakeCampaign : game::control::CampaignProgress {
  std::function<void()> called;
  void getServerInfo(const game::net::SC_PACK_PLAYER_PROGRESS_DATA_RS1&) override {
    if (called) called();
  }
};

struct FakeDailyReset : game::control::DailyReset {
  std::function<void(uint32_t)> called;
  void mt_djs(uint32_t seconds) override {
    if (called) called(seconds);
  }
};

// What handlers are handed: the given toasts alone.
inline game::control::HandlerNeeds withToasts(const std::shared_ptr<game::control::Toasts>& toasts) {
  game::control::HandlerNeeds needs;
  needs.toasts = toasts;
  return needs;
}

}  // namespace handle::testing
