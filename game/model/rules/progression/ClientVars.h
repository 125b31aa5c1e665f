#pragma once
// Reading the client's tunables from the client-variables table: by name, parsed in the key's form, with
// the default of the key when the row is missing. Keys without a default read as 0.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/read_vars.h"
#include "game/model/rules/progression/ClientVarKeys.h"

namespace model::progression {

// The paths of the built-in endpoints, used where the client variable of an endpoint is missing; the start-up
// joins them to the installation's web host.
inline constexpr std::string_view kGoodsListPath = "/getGameGoodsList.php";
inline constexpr std::string_view kClientLogPath = "/api/clientdata.php";
inline constexpr std::string_view kOfferWallPath = "/api/datarepos/receive.php";
inline constexpr std::string_view kMakeOrderPath = "/pay/makeorder.php";

// The value forms.
int64_t parseInteger(std::string_view text);  // decimal, fraction dropped; not a number reads 0
// Items separated by commas, after one leading and one trailing double quote are taken off; "" has none.
std::vector<std::string> parseList(std::string_view text);

// What a known integer key (vars::kKnown) reads as when its row is missing, or none for another key.
std::optional<int64_t> integerDefault(std::string_view key);
// A key's integer reading (none when its row is missing) with the key's default standing in, else 0.
int64_t orDefault(std::string_view key, std::optional<int64_t> reading);

class ClientVars {
 public:
  explicit ClientVars(const ClientVarsConfigModel_ArrayLib& table) : table_(&table) {}

  // The value text of the key's row (the first of equal names), or none when the row is missing.
  std::optional<std::string> text(std::string_view key) const;
  // The integer reading; a missing row gives `fallback`, else the key's own default, else 0.
  int64_t integer(std::string_view key, std::optional<int64_t> fallback = std::nullopt) const;
  // On when the integer reading is 1 (pushNoticeIOS, pushNoticeAndroid, turntableenable).
  bool flagByInteger(std::string_view key, bool whenMissing = false) const;

 private:
  const ClientVarsConfigModel_ArrayLib* table_;
};

}  // namespace model::progression
