/*
 * Builds and takes apart the adapters' bridge keys and tells which store registers which verb.
 * That answer comes from one constant table, built on first use and shared by all callers.
 */
#include "game/ane/AneKeys.h"

#include <algorithm>

namespace ane::keys {

std::string platformKey(std::string_view store, std::string_view verb) {
  std::string key(kPlatformPrefix);
  key.append(store).append(".").append(verb);
  return key;
}

// For example, store "hvt" with verb "BBS" gives "平台.hvt.isSuper.BBS".
std::string capabilityKey(std::string_view store, std::string_view verb) {
  std::string key(kPlatformPrefix);
  key.append(store).append(".").append(kCapability).append(verb);
  return key;
}

// Takes the text between the first two dots, or up to the end when there is only one: "平台.QQPay"
// gives "QQPay". The part before the first dot is not checked.
std::string storeWordOf(std::string_view userType) {
  const size_t first = userType.find('.');
  if (first == std::string_view::npos) return "";
  const size_t second = userType.find('.', first + 1);
  // The length leaves out both dots: in "a.uc.b" they stand at 1 and 4, so 4 - 1 - 1 = 2
  // characters are taken.
  return std::string(userType.substr(first + 1, second == std::string_view::npos ? std::string_view::npos
                                                                                 : second - first - 1));
}

const std::vector<VerbUse>& verbTable() {
  using namespace store;
  // The rows hold views, not copies, so a new entry must point at text that lives as long as the
  // program, such as the header's constants.
  static const std::vector<VerbUse> table = {
      {verb::kLogin, {k91, kUC, kPP, kTongbu, kUnion, kEWan, kChangWan, kDJoy, kLanbo, kXiaomi, kQQ, kBaidu, kFacebook}},
      {verb::kLogout, {k91, kUC, kTongbu, kUnion, kEWan, kChangWan, kDJoy, kLanbo, kXiaomi, kQQ, kBaidu, kFacebook}},
      {verb::kPay, {kUC, kPP, kTongbu, kKuaiYong, kUnion, kUnionIos, kUnionAndroid, kEWan, kChangWan, kDJoy, kLanbo,
                    kXiaomi, kQQ, kBaidu, kTStore, kSms}},
      {verb::kAsyncBuy, {k91}},
      {verb::kUserCenter, {kUC, kTongbu, kUnion, kDJoy}},
      {verb::kHome, {k91, kPP, kEWan, kChangWan, kBaidu}},
      {verb::kForum, {k91, kTongbu, kUnion}},
      {verb::kFeedback, {k91}},
      {verb::kShowTools, {k91}},
      {verb::kHideTools, {k91}},
      {verb::kShowFloat, {kUC}},
      {verb::kHideFloat, {kUC}},
      {verb::kVipInfo, {kUC}},
      {verb::kIsVip, {kUC}},
      {verb::kAccount, {kEWan}},
      {verb::kReportRole, {kEWan, kChangWan}},
      {verb::kRelease, {kChangWan}},
      {verb::kUserCenter, {kUnion, kEWan}, true},
      {verb::kLogout, {kUnion, kEWan}, true},
      {verb::kForum, {kUnion}, true},
      {verb::kRegistered, {kChangBa}},
      {verb::kBuyConsumable, {kAppStore}},
      {verb::kBought, {kAppStore}},
      {verb::kCleanOrder, {kAppStore}},
      {verb::kResubmit, {kAppStore}},
  };
  return table;
}

bool registers(std::string_view store, std::string_view verb) {
  return std::any_of(verbTable().begin(), verbTable().end(), [&](const VerbUse& use) {
    // Some verbs have a plain row and a capability row, so the flag must be tested too: "益玩" with
    // "用户中心" gives false, because only the capability row lists that store.
    return !use.capability && use.verb == verb &&
           std::find(use.stores.begin(), use.stores.end(), store) != use.stores.end();
  });
}

}  // namespace ane::keys
