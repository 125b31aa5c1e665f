#pragma once
// The store adapters' tests: the adapters' world of AneTest, a continuation that counts its runs, the
// bridge keys run as the game runs them, the first saved account and the alerts on the root.

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/display/MouseEvent.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/ane/ANE_RUN.h"
#include "game/ane/sdk/Script.h"
#include "tests/game/ane/AneFixture.h"
#include "ui/kit/Alert.h"
#include "ui/kit/AlertSkin.h"

namespace ane::testing {

using sdk::Answer;
using sdk::Script;

class StoreTest : public AneTest {
 public:
  // Starts an adapter without a continuation and keeps it.
  void keep(std::shared_ptr<app::ISpeedANE> adapter) { start(std::move(adapter), false); }

 protected:
  template <typename A>
  std::shared_ptr<A> start(std::shared_ptr<A> adapter, bool gating = true) {
    // The start-up keeps its adapters for the whole run.
    kept_.push_back(adapter);
    adapter->init(gating ? app::Continuation([this] { ++continued_; }) : app::Continuation());
    return adapter;
  }
  int continued() const { return continued_; }


  template <typename... T>
  std::vector<rt::Value> run(std::string_view key, T&&... args) {
    return frame::g::event().runEventBridge(key, std::forward<T>(args)...);
  }
  // How many handlers a run of the key reaches.
  size_t handlers(std::string_view key) { return frame::g::event().runEventBridge(key).size(); }

  void settle(double ms = 500) { advanceWithFrames(ms); }

  std::string userName() { return accounts() ? sys().userAccountList().getAll().at(0).userName() : "<none>"; }
  std::string password() { return accounts() ? sys().userAccountList().getAll().at(0).password() : "<none>"; }
  std::string userType() { return accounts() ? sys().userAccountList().getAll().at(0).userType() : "<none>"; }
  size_t queries() const { return runs(keys::kTopUpQueryTimer); }
  size_t loginWindows() const { return runs(keys::kPopWindow); }

  std::shared_ptr<ui::Alert> alertShown() const {
    for (int i = root()->numChildren() - 1; i >= 0; --i)
      if (auto a = std::dynamic_pointer_cast<ui::Alert>(root()->getChildAt(i)); a && !a->isDestroyed()) return a;
    return nullptr;
  }
  std::string alertText() const {
    auto a = alertShown();
    if (!a) return "";
    const rt::Value text = a->config.contentText();
    return text.isNullish() ? "" : text.toString();
  }
  void closeAlert() {
    auto a = alertShown();
    ASSERT_NE(a, nullptr);
    auto skin = std::dynamic_pointer_cast<ui::AlertSkin>(a->skin());
    ASSERT_NE(skin, nullptr);
    auto button = a->config.hasBtExit().toBoolean() ? skin->btExit() : skin->btYes();
    ASSERT_NE(button, nullptr);
    button->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  }

 private:
  int continued_ = 0;
  std::vector<std::shared_ptr<app::ISpeedANE>> kept_;
};

}  // namespace ane::testing
