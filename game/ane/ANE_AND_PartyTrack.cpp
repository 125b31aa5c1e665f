#include "game/ane/ANE_AND_PartyTrack.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "game/ane/AneKeys.h"

namespace ane {

ANE_AND_PartyTrack::ANE_AND_PartyTrack(std::shared_ptr<sdk::ITracking> tracking, int64_t appId, std::string appKey)
    : tracking_(std::move(tracking)), appId_(appId), appKey_(std::move(appKey)) {
  neverLog(appKey_);
}

void ANE_AND_PartyTrack::init(Continuation) {
  log_.user("init");
  try {
    if (!tracking_) throw std::runtime_error("no tracking service");
    tracking_->start(appId_, appKey_);
    std::weak_ptr<ANE_AND_PartyTrack> weak = weak_from_this();
    bridges_.on<ANE_AND_PartyTrack>(weak, app::keys::kPartyTrackEvent, [](ANE_AND_PartyTrack& s, rt::Args a) {
      const double id = a.empty() ? 0 : a[0].toNumber();
      const int64_t event = std::isfinite(id) ? static_cast<int64_t>(id) : 0;
      s.plain_.user("调用ANE, id = " + std::to_string(event));
      s.tracking_->sendEvent(event);
    });
    bridges_.on<ANE_AND_PartyTrack>(weak, app::keys::kPartyTrackPayment, [](ANE_AND_PartyTrack& s, rt::Args a) {
      const std::string name = textArg(a, 0);
      const double n = a.size() > 1 ? a[1].toNumber() : 0;
      const int64_t quantity = rt::wholeNumberOr<int64_t>(n, 0);
      const std::string currency = textArg(a, 2);
      const double price = a.size() > 3 ? a[3].toNumber() : 0;
      // The same wording for every store.
      s.plain_.user("ANE[TStore]订单号" + name + "[TStore]商品数量" + std::to_string(quantity) + "[TStore]商品货币代码" +
                    currency + "[TStore]单价" + rt::Value(price).toString());
      s.tracking_->sendPayment(name, quantity, currency, price);
    });
  } catch (const std::exception& e) {
    log_.caught("", e);
  }
}

}  // namespace ane
