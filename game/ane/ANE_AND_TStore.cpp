#include "game/ane/ANE_AND_TStore.h"

#include "game/ane/AneKeys.h"

namespace ane {

ANE_AND_TStore::ANE_AND_TStore(std::shared_ptr<sdk::ITStore> sdk, std::string appId)
    : sdk_(std::move(sdk)), appId_(std::move(appId)) {}

std::vector<std::string> ANE_AND_TStore::parts(const std::string& level) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t bar = level.find('|', start);
    out.push_back(level.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
    if (bar == std::string::npos) return out;
    start = bar + 1;
  }
}

void ANE_AND_TStore::init(Continuation method) {
  gate_.hold(std::move(method));
  log_.user("init");
  try {
    if (!sdk_) throw std::runtime_error("no T store SDK");
    std::weak_ptr<ANE_AND_TStore> weak = weak_from_this();
    sdk_->setListener([weak](const sdk::TStoreStatus& report) {
      if (auto s = weak.lock()) s->status(report);
    });
    // The SDK may never report that it started: the start-up goes on after the limit all the same.
    gate_.bound(kStartTimer, kStartWaitMs, [weak] {
      if (auto s = weak.lock()) s->log_.user("SDK 启动时间到,强行绕过");
    });
    sdk_->start(true);
    bridges_.on<ANE_AND_TStore>(weak, keys::platformKey(keys::store::kTStore, keys::verb::kPay),
                                [](ANE_AND_TStore& s, rt::Args a) { s.pay(textArg(a, 0), textArg(a, 1), textArg(a, 2)); });
  } catch (const std::exception& e) {
    log_.caught("", e);
    gate_.pass();
  }
}

void ANE_AND_TStore::status(const sdk::TStoreStatus& report) {
  const auto p = parts(report.level);
  if (report.kind == sdk::TStoreStatus::Kind::Payment && p.size() > 2) neverLog(p[2]);
  log_.user("status code : " + report.code + " level:" + report.level);
  for (const auto& part : p) log_.user(part);
  switch (report.kind) {
    case sdk::TStoreStatus::Kind::Start:
      // A start report that says the SDK failed continues too: the game goes on without T store payments.
      gate_.pass();
      return;
    case sdk::TStoreStatus::Kind::Payment: {
      int64_t code = -999;
      if (!p[0].empty()) {
        try {
          size_t used = 0;
          code = std::stoll(p[0], &used);
          if (used != p[0].size()) code = -998;
        } catch (const std::exception&) {
          code = -998;
        }
      }
      if (code != 0) return;
      txId_ = p.size() > 1 ? p[1] : "";
      receipt_ = p.size() > 2 ? p[2] : "";
      log_.user("支付成功 txId : " + txId_ + " receipt:" + hidden(receipt_) + "数组长度" + std::to_string(p.size()));
      frame::g::event().runEventBridge(keys::platformKey(keys::store::kTStore, keys::verb::kVerify), txId_, appId_,
                                       receipt_);
      return;
    }
    case sdk::TStoreStatus::Kind::Other:
      return;
  }
}

void ANE_AND_TStore::pay(const std::string& order, const std::string& productId, const std::string&) {
  log_.user("支付订单 : " + order + " 产品ID : " + productId);
  sdk_->pay(appId_, productId, "", "", order);
}

}  // namespace ane
