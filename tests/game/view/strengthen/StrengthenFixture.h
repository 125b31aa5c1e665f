#pragma once
// The card fixture with the program's global root over the same player and settings trees, the tables
// handed to both, and the bridges a strengthening screen runs recorded in order with its requests: the
// quests, the card changes, the shared prompts and the scene calls the stage does not answer.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/value/Array.h"
#include "frame/event/EventManage.h"
#include "game/app/AllData.h"
#include "game/control/ControlKeys.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "tests/game/view/cards/CardFixture.h"
#include "tests/support/Widgets.h"

namespace view::strengthen::testing {

using view::testing::named;

class StrengthenFixture : public view::cards::testing::CardFixture {
 protected:
  StrengthenFixture() {
    sys->set("stageHeight", 960);
    // The centre below the top bar and above the bottom bar, as the main stage publishes it.
    sys->set("heightCenter", 960 - 210 - 95);
    // Made over the published trees now: making it later would reset the player's tree.
    app::AllData::getInstance();
    heard = [this](const Sent&) { bridges.push_back(game::control::keys::kSocketSend); };
    for (const char* key : {"hand_finish_task", "sect_hand_finish_task", "alliance_hand_finish_task",
                            "数据.人物卡牌信息变化", "数据.人物卡牌数量变化", "数据.装备卡牌信息变化", "数据.装备卡牌数量变化",
                            "场景.购买提示"}) {
      std::string k = key;
      frame::g::event().addEventBridge(rt::Value(probe), k, rt::makeFunction([this, k](rt::Args a) -> rt::Value {
        bridges.push_back(k);
        if (k == "场景.购买提示") {
          prompts.push_back(a.empty() ? "" : a[0].toString());
          promptArgs.push_back(std::vector<rt::Value>(a.begin(), a.end()));
        }
        return rt::Value();
      })).release();
    }
  }
  ~StrengthenFixture() override {
    frame::g::event().removeEventBridge(rt::Value(probe));
    rt::resetClassWideState();
  }

  // The tables as they stand now, for the global root too (call after the rows are in place).
  void tablesReady() {
    app::AllData::getInstance().setRead(
        std::shared_ptr<model::ReadModel>(std::shared_ptr<void>(), const_cast<model::ReadModel*>(&rows.read())));
  }

  // Confirms the prompt shown last (its first button).
  void confirmPrompt() { promptArgs.back().at(1).asFunction()->call(); }

  std::vector<uint32_t> ids(const std::shared_ptr<rt::Array>& a) {
    std::vector<uint32_t> out;
    if (a)
      for (const auto& v : a->items()) out.push_back(v.toUint32());
    return out;
  }
  std::shared_ptr<rt::Array> array(std::initializer_list<uint32_t> list) {
    auto a = rt::Array::create();
    for (uint32_t v : list) a->push(rt::Value(static_cast<double>(v)));
    return a;
  }
  bool owns(uint32_t id) {
    return view::services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id))).has_value();
  }
  // Whether a display of type T stands anywhere on the stage.
  template <typename T>
  bool shownOnStage() {
    std::function<bool(const rt::DisplayObjectContainer&)> find = [&](const rt::DisplayObjectContainer& c) {
      for (int i = 0; i < c.numChildren(); ++i) {
        auto child = c.getChildAt(i);
        if (std::dynamic_pointer_cast<T>(child)) return true;
        if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child); inner && find(*inner)) return true;
      }
      return false;
    };
    return find(*stage);
  }
  std::vector<std::string> since(size_t from) { return {bridges.begin() + static_cast<long>(from), bridges.end()}; }

  // A success as a window plays it, one frame after another on the manual clock: "+name" and "-name" each
  // time the number of the window's children of that name rises or falls, "sound" when a sound plays and
  // "unlocked" when `idle` turns true, each at the milliseconds since the start.
  struct Moment {
    std::string what;
    double at;
  };
  std::vector<Moment> playFor(const rt::DisplayObjectContainer& w, double ms, const std::vector<std::string>& names,
                              const std::function<bool()>& idle) {
    std::vector<Moment> out;
    std::map<std::string, int> counts;
    size_t sounds = recorder->sounds.size();
    bool wasIdle = idle();
    const double start = clock().nowMs();
    auto look = [&] {
      const double at = clock().nowMs() - start;
      for (; sounds < recorder->sounds.size(); ++sounds) out.push_back({"sound", at});
      for (const auto& n : names) {
        int now = 0;
        for (int i = 0; i < w.numChildren(); ++i) now += w.getChildAt(i)->name() == n;
        for (; counts[n] < now; ++counts[n]) out.push_back({"+" + n, at});
        for (; counts[n] > now; --counts[n]) out.push_back({"-" + n, at});
      }
      const bool nowIdle = idle();
      if (nowIdle && !wasIdle) out.push_back({"unlocked", at});
      wasIdle = nowIdle;
    };
    look();
    while (clock().nowMs() - start < ms) {
      stepFrames(1);
      look();
    }
    return out;
  }
  static std::vector<std::string> whats(const std::vector<Moment>& moments) {
    std::vector<std::string> out;
    for (const auto& m : moments) out.push_back(m.what);
    return out;
  }
  // When `what` happened the n-th time (from 0); -1 when it did not.
  static double when(const std::vector<Moment>& moments, std::string_view what, int n = 0) {
    for (const auto& m : moments)
      if (m.what == what && n-- == 0) return m.at;
    return -1;
  }

  std::shared_ptr<rt::Object> probe = rt::Object::create();
  std::vector<std::string> bridges, prompts;
  std::vector<std::vector<rt::Value>> promptArgs;
};

}  // namespace view::strengthen::testing
