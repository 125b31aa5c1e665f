/*
 * Refuses a purchase that has no order, and otherwise makes one serial that ties together the
 * statistics event, the SDK payment and the caller's return value.
 */
#include "game/ane/Nd91Purchase.h"

#include <cstdlib>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/ane/AneKeys.h"
#include "game/ane/StoreAdapter.h"
#include "game/ane/tables/OrderSerial.h"

namespace ane {
namespace {

// Adding 1.0 to the divisor keeps the result in [0, 1): even a draw of RAND_MAX stays below 1.
double uniform() {
  // The serial only has to be unlikely to repeat; it is no secret.
  return static_cast<double>(std::rand()) / (static_cast<double>(RAND_MAX) + 1.0);
}

}  // namespace

std::string nd91AsyncPurchase(sdk::Nd91Sdk& sdk, const AdapterLog& log, rt::Args a) {
  using Args = StoreAdapter;
  // A null fifth argument also counts as no order, since textArg turns it into "".
  if (a.size() < 5 || Args::textArg(a, 4).empty()) {
    log.error("异步购买缺少参数");
    return "";
  }
  log.user("进入91异步购买");
  const std::string serial = tables::createGUID(uniform, static_cast<int64_t>(frame::g::wallClockMs()));
  const std::string goodsId = std::to_string(Args::intArg(a, 0));
  const double money = Args::numberArg(a, 2);
  frame::g::event().runEventBridge(keys::kStatTopUpAsked, serial, goodsId, money, "CNY", money, "91SDK");
  sdk.payAsyn(serial, goodsId, Args::textArg(a, 1), money, money, Args::intArg(a, 3, 1), Args::textArg(a, 4));
  return serial;
}

}  // namespace ane
