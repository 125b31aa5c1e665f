#pragma once
// The rules of the activities panel, apart from its pixels and pictures: the settings worked out once, the
// client's own rows, the server's activity list and which of it is shown, the banner addresses and the
// clean-up of the banner folder, and the award of a claim applied to the player with its summary text.
//
// EXAMPLE:
//   const LocalRows local = localRows({.runMs = 2e6, .commentOk = true, .commentState = 1});
//   auto list = parseActivities(body);  // nothing when the body is no JSON array
//   const AwardResult r = applyActivityAward(info, read, *rs.moAward, lang);

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/net/card.h"

namespace model::progression::promotion {

// --- Row ids ---
inline constexpr uint32_t COMMENT_ID = 989;  // the review's task
inline constexpr uint32_t kExamId = 1;
// Only the server's activities above this id become rows.
inline constexpr uint32_t kServerIdFloor = 1000;

// --- Client variables the settings read ---
inline constexpr std::string_view kVarCommentNew = "commentIOS7";
inline constexpr std::string_view kVarCommentOld = "commentIOS";
inline constexpr std::string_view kVarShowCommentVer = "showCommentVer";
inline constexpr std::string_view kDefaultShowCommentVer = "1.2.1";
inline constexpr std::string_view kVarShowComment = "showComment";
inline constexpr std::string_view kVarCanImperial = "canImperial";
// The OS version from which the review page of the newer systems is used.
inline constexpr std::string_view kCommentNewSince = "6.9.9";
inline constexpr std::string_view kOsIos = "IOS";
// The review row waits this long after the program started.
inline constexpr double kReviewAfterMs = 1800000;

// --- Texts of the award ---
inline constexpr std::string_view kTextFragment = "GGQ300016";  // follows a fragment's name
// The summary's value labels, in the order they are written.
inline constexpr std::string_view kSumExp = " 经验 ";
inline constexpr std::string_view kSumPrestige = " 声望 ";
inline constexpr std::string_view kSumRmb = " 元宝 ";
inline constexpr std::string_view kSumGold = " 银两 ";
inline constexpr std::string_view kSumHonor = " 荣誉 ";
inline constexpr std::string_view kSumFriendship = " 友情点 ";
inline constexpr std::string_view kSumPower = " 体力 ";
inline constexpr std::string_view kSumEnergy = " 活力 ";

using VarLookup = std::function<std::optional<std::string>(std::string_view name)>;
using LangLookup = std::function<std::string(std::string_view id)>;

// --- Settings, worked out once ---
struct SettingsFacts {
  std::string osType;     // "IOS", "Android", …
  std::string osText;     // the device's OS description
  std::string clientVer;  // the installed client version
  VarLookup vars;
};
struct PromotionSettings {
  std::string commentUrl;  // the store's review page; empty off iOS
  bool commentOk = false;  // the review row is offered
  bool hasKeju = false;    // the exam row is offered
};
// The second-to-last space-separated word of an OS description; "" with fewer than two words.
std::string osVersionWord(std::string_view osText);
PromotionSettings promotionSettings(const SettingsFacts& facts);

// --- The client's own rows ---
enum class RowKind : uint8_t { Review, Share, Exam, Server };
// The view gives a row its banner by its kind and its label by its kind and `done`.
struct LocalRow {
  RowKind kind = RowKind::Exam;
  uint32_t id = 0;
  bool done = false;  // the review claimed, the share made
  bool enabled = true;
};
struct LocalFacts {
  double runMs = 0;  // since the program started
  bool commentOk = false, aneOk = false, hasKeju = false;
  uint32_t commentState = 1;  // as the server reported it
  uint32_t shareNum = 0;
  std::vector<uint32_t> shareTaskIds;  // the share-content table, in order
};
struct LocalRows {
  std::vector<LocalRow> rows;  // review, shares, exam
  bool shareOff = false;       // the share adapter is not ready: logged, no share rows
};
// The review row shows after 30 minutes of running when offered; it is done by the server's state (3
// claimed), the client never marks it claimable itself. A share row is done once the player shared.
LocalRows localRows(const LocalFacts& facts);

// --- The server's activities ---
struct Activity {
  uint32_t id = 0;  // hd_id; 0 when it is no whole number
  std::string imageLink;
  std::string remark;
};
// The list in order; nothing when the body is no JSON or no array. Entries that are no objects are skipped.
std::optional<std::vector<Activity>> parseActivities(std::string_view body);
inline bool shownActivity(const Activity& a) { return a.id > kServerIdFloor; }
// The banner's address: base + image_link, or nothing when the link is no relative path under the base (empty,
// an address of its own, rooted, climbing with "..", or holding spaces, backslashes or control characters), as
// written or once its %XX escapes are decoded.
std::optional<std::string> bannerAddress(std::string_view base, std::string_view imageLink);
// The stored banners to delete: the folder is the last activity's banner address up to its last "/", and only
// under the base; entries in it that no activity of the list names go. Nothing for an empty list or a last
// link that is no banner address.
std::vector<std::string> staleBanners(std::string_view base, const std::vector<Activity>& list,
                                      const std::vector<std::string>& storedPaths);
// The banner folder whose stored entries staleBanners looks at; nothing as above.
std::optional<std::string> bannerFolder(std::string_view base, const std::vector<Activity>& list);

// --- The award of a claim ---
struct AwardValues {
  double exp = 0, prestige = 0, rmb = 0, gold = 0, honor = 0, friendship = 0, power = 0, energy = 0;
  bool any() const { return exp || prestige || rmb || gold || honor || friendship || power || energy; }
};
struct AwardResult {
  AwardValues values;      // as received, not as capped
  std::string gains;       // names of the cards and items, each followed by a space
  std::string summary;     // empty: no prompt
  size_t cardsAdded = 0;   // one card notice each
  size_t itemsAdded = 0;   // items appended to the bag: one item notice each
};
// Applies the award to the player: values (power and energy up to their caps), new cards, items merged by kind
// and type and stacked onto held stacks. Names are language texts.
AwardResult applyActivityAward(model::InfoModel& info, const model::ReadModel& read,
                               const game::net::Stru_AWARD_INFO& award, const LangLookup& lang);
// The prompt's text: a line break, the values that are not zero with their labels, a space and the gains;
// "" when there is nothing.
std::string awardSummary(const AwardValues& values, const std::string& gains);

}  // namespace model::progression::promotion
