#pragma once
// StoreAdapter: what the login-and-payment adapters of the store, union, eWan and social SDKs share. It
// owns the adapter's bridge keys (AdapterBridges; each key registered once, never removed), its log
// path (AdapterLog: the tag, redaction) and the start-up's continuation (StartGate), and names the few
// things every adapter runs into the game: the top-up question, the login window and the account helpers.
//
// Handlers are bound weakly: a key run after the adapter has gone does nothing and returns nothing.
//
// EXAMPLE:
//   bridge(keys::platformKey(keys::store::kXiaomi, keys::verb::kLogin), [](ANE_AND_MIUI& s, rt::Args) {
//     s.sdk_->login();
//     return rt::Value();
//   });

#include <functional>
#include <memory>
#include <set>
#include <string>

#include "engine/value/Bind.h"
#include "engine/value/Function.h"
#include "engine/value/Object.h"
#include "game/ane/AdapterBridges.h"
#include "game/ane/AdapterLog.h"
#include "game/ane/StartGate.h"
#include "game/ane/sdk/StoreReport.h"

namespace ane {

class StoreAdapter : public app::ISpeedANE, public std::enable_shared_from_this<StoreAdapter> {
 public:
  StoreAdapter(std::string kind, std::string tag);
  const std::string& kind() const override { return kind_; }
  // Whether the adapter registered that key.
  bool registered(std::string_view key) const { return keys_.count(std::string(key)) != 0; }

  // Arguments read as the handlers take them; a missing one is "" or 0.
  static std::string textArg(rt::Args args, size_t i);
  static double numberArg(rt::Args args, size_t i, double fallback = 0);
  static int64_t intArg(rt::Args args, size_t i, int64_t fallback = 0);

 protected:
  // Registers `run` under `key` once; a second registration of the same key is ignored.
  template <typename Self>
  void bridge(const std::string& key, std::function<rt::Value(Self&, rt::Args)> run) {
    if (!keys_.insert(key).second) return;
    bridges_.add<StoreAdapter>(weak_from_this(), key, [run = std::move(run)](StoreAdapter& self, rt::Args args) {
      return run(static_cast<Self&>(self), args);
    });
  }

  // The SDK's reports go to `handler` of this adapter while it lives.
  template <typename Self, typename Sdk>
  void listenReports(Sdk& sdk, void (Self::*handler)(const sdk::StoreReport&)) {
    std::weak_ptr<StoreAdapter> weak = weak_from_this();
    sdk.setReportSink([weak, handler](const sdk::StoreReport& r) {
      if (auto s = weak.lock()) (static_cast<Self&>(*s).*handler)(r);
    });
  }

  // "交易.查询结果": the game server is asked whether the top-up arrived.
  void askTopUp() const;
  // "场景.弹出窗口" with the login window.
  void openLoginWindow() const;
  void storeAccount(const std::string& userId, const std::string& proof) const;
  void clearAccount() const;
  // A framework alert with a close box and one button that only closes it (none when `button` is "").
  static void closableAlert(const std::string& title, const std::string& text, const std::string& button = "确定");

  AdapterLog log_;
  StartGate gate_;

 private:
  std::string kind_;
  AdapterBridges bridges_;
  std::set<std::string> keys_;
};

}  // namespace ane
