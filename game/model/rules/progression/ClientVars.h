#pragma once
// Reading the client's tunables from the client-variables table: by name, parsed in the key's form, with
// the default of the key when the row is missing. Keys without a default read as the empty value of
// their form (0, off, an empty list, no address).

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/read_vars.h"

namespace model::progression {

// The paths of the built-in endpoints, used where the client variable of an endpoint is missing; the start-up
// joins them to the installation's web host.
inline constexpr std::string_view kGoodsListPath = "/getGameGoodsList.php";
inline constexpr std::string_view kClientLogPath = "/api/clientdata.php";
inline constexpr std::string_view kOfferWallPath = "/api/datarepos/receive.php";
inline constexpr std::string_view kInvitationCodePath = "/api/card.php";
inline constexpr std::string_view kMakeOrderPath = "/pay/makeorder.php";

// The value forms.
int64_t parseInteger(std::string_view text);  // decimal, fraction dropped; not a number reads 0
std::vector<std::string> parseList(std::string_view text);  // one quote stripped at each end, split at commas

// The default of a known integer key (missing row), or none when the key has no default in code.
std::optional<int64_t> integerDefault(std::string_view key);

class ClientVars {
 public:
  explicit ClientVars(const ClientVarsConfigModel_ArrayLib& table) : table_(&table) {}

  // The value text of the key's row (the first of equal names), or none when the row is missing.
  std::optional<std::string> text(std::string_view key) const;
  // The integer reading; a missing row gives `fallback`, else the key's own default, else 0.
  int64_t integer(std::string_view key, std::optional<int64_t> fallback = std::nullopt) const;
  // On when the text is exactly "1"; a missing row gives `whenMissing`.
  bool flag(std::string_view key, bool whenMissing = false) const;
  // On when the integer reading is 1 (pushNoticeIOS, pushNoticeAndroid, turntableenable).
  bool flagByInteger(std::string_view key, bool whenMissing = false) const;
  // The list; a missing row gives none, so that a caller can fall back.
  std::optional<std::vector<std::string>> list(std::string_view key) const;

  // Switches whose default is on, or whose off value is only "0".
  bool showBBS() const { return flag("showBBS", true); }
  bool mulPayPt() const { return flag("mulPayPt", true); }
  bool mulPayPtOneGoodsList() const { return flag("mulPayPtOneGoodsList", true); }
  bool canImperial() const;  // shown unless "0"; a missing row hides it
  std::string noticeType() const { return text("noticeType").value_or("json"); }
  std::string promotionRqUrl() const { return text("promotionRqUrl").value_or("client/activity/gid/"); }
  std::string showCommentVer() const { return text("showCommentVer").value_or("1.2.1"); }

  // The forum address for the edition: bbsFix + edition, else bbsFix + "default"; none without bbsFix.
  std::optional<std::string> forumAddress(std::string_view editionKey) const;
  // The terms pages of the edition ("rule_" + edition key); empty when missing.
  std::vector<std::string> termsPages(std::string_view editionKey) const;

 private:
  const ClientVarsConfigModel_ArrayLib* table_;
};

}  // namespace model::progression
