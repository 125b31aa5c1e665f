#include "game/ane/iosstore/ANE_IOS_KY_1_3_9.h"

#include "game/ane/AneKeys.h"
#include "game/ane/tables/AndroidStoreRules.h"
#include "game/ane/tables/IosStoreRules.h"

namespace ane {

ANE_IOS_KY_1_3_9::ANE_IOS_KY_1_3_9(std::shared_ptr<sdk::KySdk> sdk, std::string urlScheme, std::string gameId,
                                   std::string appKey)
    : StoreAdapter("ANE_IOS_KY_1_3_9", "[苹果快用]"),
      sdk_(std::move(sdk)),
      urlScheme_(std::move(urlScheme)),
      gameId_(std::move(gameId)),
      appKey_(std::move(appKey)) {
  neverLog(appKey_);
}

void ANE_IOS_KY_1_3_9::init(app::Continuation method) {
  gate_.hold(std::move(method));
  gate_.pass();
  try {
    log_.user("初始化 Init");
    listenReports(*sdk_, &ANE_IOS_KY_1_3_9::delegateCall);
    sdk_->start();
    sdk_->setFrame(1);
    sdk_->setUrlScheme(urlScheme_);
    sdk_->attachToNavigation();
    bridge<ANE_IOS_KY_1_3_9>(keys::platformKey(keys::store::kKuaiYong, keys::verb::kPay),
                             [](ANE_IOS_KY_1_3_9& s, rt::Args a) {
                               s.buy(a);
                               return rt::Value();
                             });
  } catch (const std::exception& e) {
    log_.caught("连接SDK错误 : ", e);
  }
}

void ANE_IOS_KY_1_3_9::buy(rt::Args a) {
  // A run without the order must not open a payment. The login window's strip runs the key bare, as its
  // KuaiYong icon: that is no fault.
  if (a.size() < 4 || textArg(a, 1).empty()) {
    if (a.empty()) log_.user("产生交易缺少参数");
    else log_.error("产生交易缺少参数");
    return;
  }
  tables::OrderMap map =
      tables::kyOrderMap({.price = numberArg(a, 0), .billNumber = textArg(a, 1), .billTitle = textArg(a, 2),
                          .roleId = textArg(a, 3), .gameId = gameId_});
  if (auto sign = tables::kySign(map, appKey_)) {
    neverLog(*sign);
    map.emplace_back("sign", *sign);
  }
  std::string d, fee, subject;
  for (const auto& [k, v] : map) {
    if (k == "d") d = v;
    if (k == "fee") fee = v;
    if (k == "subject") subject = v;
  }
  log_.user("产生交易 : 订单号 " + textArg(a, 1) + " d : " + d + " fee : " + fee + " subject : " + subject);
  sdk_->pay(map);
  askTopUp();
}

void ANE_IOS_KY_1_3_9::delegateCall(const sdk::StoreReport& r) {
  const std::string data = tables::dataText(r.data);
  if (r.kind == "payState") {
    log_.user("调用接口:payStateClick:" + data);
    askTopUp();
  } else if (r.kind == "checkResult") {
    log_.user("调用接口:checkResult:" + std::to_string(r.code));
  } else if (r.kind == "unionpayResult") {
    log_.user("调用接口:unionpayResult:" + data);
  } else if (r.kind == "userBehavior") {
    log_.user("调用接口:userBehavior " + std::to_string(r.code));
    if (tables::kyBehaviourQueries(r.code)) return askTopUp();
    sdk_->setFrame(1);
    sdk_->changeScreen();
  }
}

}  // namespace ane
