/*
 * Builds the texts, order fields and signature the iOS store adapters need, and decides which
 * callbacks and invocations they act on. The KuaiYong parts chain together: kyFee feeds
 * kyOrderMap, whose pairs kySign can then sign.
 */
#include "game/ane/tables/IosStoreRules.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/crypto/Md5.h"

namespace ane::tables {

std::string tbtPurchaseFailure(std::optional<int64_t> order) {
  switch (order.value_or(0)) {
    case 0:
      return "[苹果TBT]购买失败:余额不足";
    case 1:
      return "[苹果TBT]购买失败:服务器错误";
    case 2:
      return "[苹果TBT]购买失败:订单号为空";
    case 3:
      return "[苹果TBT]购买失败:其他错误";
    default:
      // Dereferencing is valid here because an absent order was read as 0 and has already
      // returned.
      return "[苹果TBT]购买失败:未知ID " + std::to_string(*order);
  }
}

std::string kyFee(double price) {
  if (!std::isfinite(price)) return "0";
  char buffer[64];
  auto [end, error] = std::to_chars(buffer, buffer + sizeof buffer, price);
  if (error != std::errc()) return "0";
  return std::string(buffer, end);
}

OrderMap kyOrderMap(const KyOrder& o) {
  // The keys stand in alphabetical order, the same order kySign sorts into, and an empty value
  // such as gamesvr keeps its place.
  return {{"d", "iPhone/iPad"}, {"dealseq", o.billNumber}, {"fee", kyFee(o.price)}, {"game", o.gameId},
          {"gamesvr", ""},      {"paytype", "alipaywap"},  {"subject", o.billTitle}, {"uid", o.roleId},
          {"v", "1.3"}};
}

std::optional<std::string> kySign(const OrderMap& map, std::string_view appKey) {
  if (appKey.empty()) return std::nullopt;
  OrderMap sorted;
  for (const auto& pair : map)
    if (pair.first != "sign") sorted.push_back(pair);
  // Stable, so pairs with equal keys keep the order they were given in and the signature stays
  // repeatable.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::string joined;
  for (const auto& [key, value] : sorted) {
    if (!joined.empty()) joined += "&";
    joined += key + "=" + value;
  }
  // The key follows without "&": the pairs b=2 and a=1 with key "K" are hashed as "a=1&b=2K".
  joined += appKey;
  return rt::md5Hex(std::string_view(joined));
}

bool kyBehaviourQueries(int64_t behaviour) { return behaviour != 1; }

bool ppInvocationAccepted(std::string_view address, std::string_view sourceApplication,
                          std::string_view expectedScheme, const std::vector<std::string>& expectedSources) {
  if (expectedScheme.empty() || address.size() <= expectedScheme.size() + 3) return false;
  auto lower = [](std::string_view s) {
    std::string out(s);
    for (char& c : out)
      if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
  };
  if (lower(address.substr(0, expectedScheme.size() + 3)) != lower(expectedScheme) + "://") return false;
  return std::find(expectedSources.begin(), expectedSources.end(), sourceApplication) != expectedSources.end();
}

}  // namespace ane::tables
