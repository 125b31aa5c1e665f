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

// The paths of the built-in endpoints, used where the client variable of an endpoint is missing.
inline constexpr std::string_view kGoodsListPath = "/getGameGoodsList.php";
inline constexpr std::string_view kClientLogPath = "/api/clientdata.php";
inline constexpr std::string_view kOfferWallPath = "/api/datarepos/receive.php";
inline constexpr std::string_view kInvitationCodePath = "/api/card.php";
inline constexpr std::string_view kMakeOrderPath = "/pay/makeorder.php";

// The hosts the built-in endpoints join, settings of the installed configuration; all empty by default,
// so that a built-in endpoint is then its bare path. The client log has one host per language group.
struct EndpointHosts {
  std::string web;            ///< goods list, order making, offer wall, invitation code, activity base
  std::string logKorean;      ///< client log for "ko_kr"
  std::string logIndonesian;  ///< client log for "id_id"
  std::string log;            ///< client log for every other language
};

// The built-in endpoints: each path joined to its host.
struct BuiltInEndpoints {
  EndpointHosts hosts;
  std::string goodsList() const;
  std::string clientLog(std::string_view language) const;
  std::string offerWall() const;
  std::string invitationCode() const;
  std::string makeOrder() const;
  const std::string& activityBase() const { return hosts.web; }
};

// The value forms.
int64_t parseInteger(std::string_view text);  // decimal, fraction dropped; not a number reads 0
std::vector<std::string> parseList(std::string_view text);  // one quote stripped at each end, split at commas
// Whether `version` is `reference` or newer, on up to three numeric parts, missing parts 0.
bool versionAtLeast(std::string_view version, std::string_view reference);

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
  bool morePayOpen(std::string_view platformId) const;
  bool canImperial() const;  // shown unless "0"; a missing row hides it
  std::string noticeType() const { return text("noticeType").value_or("json"); }
  std::string promotionRqUrl() const { return text("promotionRqUrl").value_or("client/activity/gid/"); }
  std::string showCommentVer() const { return text("showCommentVer").value_or("1.2.1"); }

  // The forum address for the edition: bbsFix + edition, else bbsFix + "default"; none without bbsFix.
  std::optional<std::string> forumAddress(std::string_view editionKey) const;
  // The banner carousel's images: the screen's key, else "changeWindowGetPrize"; empty when neither.
  std::vector<std::string> carousel(std::string_view key) const;
  // The terms pages of the edition ("rule_" + edition key); empty when missing.
  std::vector<std::string> termsPages(std::string_view editionKey) const;
  // Level gates of the home and bottom buttons; none: no gate.
  std::optional<int64_t> homeButtonLevel(int index) const;
  std::optional<int64_t> bottomButtonLevel(int position) const;

  // Endpoints: the variable's value when the row is present (even empty), else the built-in endpoint; the
  // invitation code also takes the built-in one for an empty value.
  std::string clientLogUrl(std::string_view language, const BuiltInEndpoints& builtIn) const;
  std::string offerWallUrl(const BuiltInEndpoints& builtIn) const;
  std::string invitationCodeUrl(const BuiltInEndpoints& builtIn) const;
  std::string makeOrderUrl(const BuiltInEndpoints& builtIn) const;
  std::string activityBaseUrl(const BuiltInEndpoints& builtIn) const;

 private:
  const ClientVarsConfigModel_ArrayLib* table_;
};

// The start-up's reading of its keys, right after the registry is built.
struct StartupSettings {
  bool reportErrors = false;
  std::optional<std::string> reportUrl;  // replaces the report endpoints when set
  std::string noticeUrl;
  std::string guideUrl;
  std::string goodsUrl;
  bool createNoticePlanner = false;
};
struct StartupInputs {
  std::string editionKey;
  bool iOS = false;
  std::string noticeUrl;  // installed configuration
  std::string guideUrl;   // kept in the settings object
  std::string goodsUrl;   // kept in the settings object
  BuiltInEndpoints builtIn;
};
StartupSettings applyStartupKeys(const ClientVars& vars, const StartupInputs& in);

}  // namespace model::progression
