#pragma once
// The handler fixture for the sweep and the draws: alerts whose buttons can be pressed, and a record of
// the toasts, prompts, overlays, closed windows and bridges that the handlers run.

#include <string>
#include <vector>

#include "engine/value/Array.h"
#include "game/handle/LoginHandlers.h"
#include "tests/game/handle/FakeNeighbours.h"
#include "tests/game/handle/HandleFixture.h"

namespace handle::testing {

// The shared alert that keeps its buttons' handlers and counts its displays.
class PressableAlert : public FakeAlert {
 public:
  void addDisplay(const std::shared_ptr<rt::DisplayObject>& obj) override { displays.push_back(obj); }
  void addButton(const std::string& languageId, rt::Function handler, int32_t skin) override {
    FakeAlert::addButton(languageId, handler, skin);
    handlers.push_back(std::move(handler));
  }
  void press(const std::string& languageId) {
    for (size_t i = 0; i < buttons.size(); ++i)
      if (buttons[i] == languageId) handlers[i].call();
  }
  std::vector<rt::Function> handlers;
  std::vector<std::shared_ptr<rt::DisplayObject>> displays;
};

class SweepTest : public HandleTest {
 protected:
  SweepTest() {
    socket->giveAlerts = false;
    auto& events = frame::g::event();
    events.addEventBridge(rt::Value(socket), "场景.弹出窗口", rt::makeFunction([this](rt::Args a) {
      if (a[0].toString() != "view_gameAlert") return rt::Value();
      gameAlerts.push_back(std::make_shared<PressableAlert>());
      return rt::Value(gameAlerts.back());
    })).release();
    auto record = [this, &events](const char* key) {
      events.addEventBridge(rt::Value(socket), key, rt::makeFunction([this, key](rt::Args a) {
        std::string line = key;
        for (size_t i = 0; i < a.size(); ++i) line += " " + a[i].toString();
        bridges.push_back(line);
        return rt::Value();
      })).release();
    };
    for (const char* key : {"场景.关闭弹窗", "场景.购买提示", "场景.打开提示", "场景.关闭提示", "hand_finish_task",
                            "数据.人物卡牌数量变化", "数据.背包材料数量变化"})
      record(key);
  }
  // The bridges run whose line starts with the key.
  std::vector<std::string> ran(const std::string& key) const {
    std::vector<std::string> out;
    for (const auto& b : bridges)
      if (b.rfind(key, 0) == 0) out.push_back(b);
    return out;
  }

  std::vector<std::shared_ptr<PressableAlert>> gameAlerts;
  std::vector<std::string> bridges;
  std::shared_ptr<RecordingToasts> tips = std::make_shared<RecordingToasts>();
  std::shared_ptr<LoginHandlers> handlers = LoginHandlers::create(withToasts(tips));
  std::vector<std::string>& toasts = tips->toasts;
};

}  // namespace handle::testing
