#pragma once
// Rules of the iOS store adapters that need no SDK: the Tongbu purchase-failure texts, the KuaiYong order
// map with its fee text and signature, which KuaiYong delegate calls ask the server, and the check of an
// application invocation that the PP store's payment app returns through.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace ane::tables {

// The log line of a Tongbu purchase failure by its `order` field; a payload without the field counts as 0.
std::string tbtPurchaseFailure(std::optional<int64_t> order);

// The price in its shortest decimal form: "6" for 6, "0.5" for 0.5.
std::string kyFee(double price);

struct KyOrder {
  double price = 0;
  std::string billNumber;  // the game's order number
  std::string billTitle;   // the goods id
  std::string roleId;
  std::string gameId;      // edition setting
};
using OrderMap = std::vector<std::pair<std::string, std::string>>;
// The order map without "sign", in the order the signature joins it.
OrderMap kyOrderMap(const KyOrder& order);
// The MD5 (lower-case hex) of the pairs joined as key=value with "&" in alphabetical key order, "sign" left
// out and values as they stand, with the app key appended. None without an app key: the signature is the
// server's to make; a client only makes it when an edition insists on holding the key.
std::optional<std::string> kySign(const OrderMap& map, std::string_view appKey);

// Whether a KuaiYong user-behaviour call asks the game server about the top-up (all but 1, a card payment
// that succeeded, whose screen the adapter restores instead).
bool kyBehaviourQueries(int64_t behaviour);

// Whether an application invocation may be handed to the PP SDK's Alipay-result operation: its first
// argument must be an address of the expected scheme, and the invoking application one of the expected
// sources. An empty expectation accepts nothing.
bool ppInvocationAccepted(std::string_view address, std::string_view sourceApplication,
                          std::string_view expectedScheme, const std::vector<std::string>& expectedSources);

}  // namespace ane::tables
