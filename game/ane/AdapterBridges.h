#pragma once
// AdapterBridges: what an adapter registers with the framework (bridge keys and data watches), under one
// owner that lives as long as the adapter. Handlers reach the adapter through a weak reference, so one
// that has gone (a test's adapter) is never called.
//
// EXAMPLE:
//   bridges_.add(weak_from_this(), keys::kBillingPay, [](ANE_Distriqt_AppBilling& self, rt::Args a) { ... });
//   bridges_.watch(weak_from_this(), "accountID", [](ANE_Distriqt_AppBilling& self) { self.checkResubmission(); });

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Bind.h"
#include "engine/value/Function.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/app/AllData.h"

namespace ane {

class AdapterBridges {
 public:
  template <typename A>
  void add(std::weak_ptr<A> weak, std::string_view key, std::function<rt::Value(A&, rt::Args)> run) {
    auto f = rt::makeFunction([weak, run](rt::Args args) -> rt::Value {
      if (auto self = weak.lock()) return run(*self, args);
      return rt::Value();
    });
    kept_.push_back(f);
    frame::g::event().addEventBridge(rt::Value(owner_), key, f).release();
  }
  // The same for a handler that returns nothing.
  template <typename A>
  void on(std::weak_ptr<A> weak, std::string_view key, std::function<void(A&, rt::Args)> run) {
    add<A>(std::move(weak), key, [run](A& self, rt::Args args) {
      run(self, args);
      return rt::Value();
    });
  }
  // Watches a path of the player data object (AllData's allInfo).
  template <typename A>
  void watch(std::weak_ptr<A> weak, std::string_view path, std::function<void(A&)> run) {
    auto f = rt::makeFunction([weak, run](rt::Args) {
      if (auto self = weak.lock()) run(*self);
      return rt::Value();
    });
    kept_.push_back(f);
    frame::g::event().addEventData(rt::Value(app::AllData::getInstance().allInfo()), path, f).release();
  }
  const std::shared_ptr<rt::Object>& owner() const { return owner_; }

 private:
  std::shared_ptr<rt::Object> owner_ = rt::Object::create();
  std::vector<rt::Function> kept_;
};

// The first argument as text, or "".
inline std::string textArg(rt::Args args, size_t index) {
  return index < args.size() && !args[index].isNullish() ? args[index].toString() : "";
}

}  // namespace ane
