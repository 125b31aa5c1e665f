#pragma once
// The player hub's rules, without display or requests: the inbox order, the kind-12 content, the rename check, the refill time text, the more menu's and the service menu's entries by edition,
// the invitation result and the JSON replies of the notice and guide servers.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/value/Value.h"
#include "game/model/info_user.h"

namespace model::rules::user {

// The names and ids the rules answer with or ask for.
inline constexpr std::string_view kTextRenameSame = "GGC20005";
inline constexpr std::string_view kTextRenameBad = "GGC20006";
inline constexpr std::string_view kTextRenameChars = "GGC20007";
inline constexpr std::string_view kTextRenameEmpty = "GGC20008";
inline constexpr std::string_view kEwanCentreAsk = "平台.益玩.isSuper.用户中心";
inline constexpr std::string_view kEwanLogoutAsk = "平台.益玩.isSuper.注销";
inline constexpr std::string_view kVarForumPrefix = "bbsFix";
inline constexpr std::string_view kLogNoForum = "屏蔽BBS";
inline constexpr std::string_view kGmContact = "SWG00005";
inline constexpr std::string_view kGmLogin = "SWG00002";
inline constexpr std::string_view kGmQuit = "SWG00004";
inline constexpr std::string_view kGmSwitch = "SWG00003";
inline constexpr std::string_view kGmQuery = "SWG00006";
inline constexpr std::string_view kSpreadResultPrefix = "GGSreturn";
inline constexpr std::string_view kSpreadNetError = "GGSreturnNetError";

// --- Inbox ---

// The inbox's three tabs, from the rows of the three lists (the other messages, the friends', the fights').
// Each list is a stable partition: done messages first, then open kind 4, kinds 3 and 5, kinds 2 and 7, the
// system kinds; an open message of another kind is left out. The view walks it from the end, so the system
// kinds stand on top. The friend and fight tabs are their lists in that order; the first tab is all the
// messages of the three lists in that order, the other messages ahead of the friends' and those ahead of the
// fights' within each group.
//
// Each row's group is read once and kept with the row, so new mail reads only the rows past the longest run
// each list still begins with. A done state changes without a notice, so the rows read are watched, and a
// write to any watched object since the last update reads every row again. The tabs' lists are made from
// what was kept, when asked for.
class InboxOrder {
 public:
  void update(const std::vector<rt::Value>& others, const std::vector<rt::Value>& friends,
              const std::vector<rt::Value>& fights);
  // 0 all, 1 friends, 2 fights, as the last update found them, whenever asked.
  std::shared_ptr<const std::vector<model::MessageModel>> list(int tab);

 private:
  struct Kept {
    std::vector<std::shared_ptr<rt::Object>> rows;
    std::vector<int8_t> groups;
  };
  std::array<Kept, 3> kept_;
  std::array<std::shared_ptr<const std::vector<model::MessageModel>>, 3> made_;
  uint64_t writes_ = 0;
  bool read_ = false;
};

// The kind-12 content: "GGM40009" or "GGM40010" with the gate's name id and the third value, from `msg`
// ("gate,flag,value"); nothing when the values, the gate or the flag do not fit. `gateName` gives the name id
// of a gate, or nothing for a gate the table lacks.
struct GateContent {
  std::string id;
  std::string gateNameId;
  std::string value;
};
std::optional<GateContent> gateContent(std::string_view msg,
                                       const std::function<std::optional<std::string>(uint32_t)>& gateName);

// --- Renaming ---

struct RenameFacts {
  std::string typed;  ///< the field's text as typed
  std::string placeholder, name, nick;
  int64_t ingots = 0, cost = 0;
  std::string language;  ///< the installed pack, "ko_kr" skips the character test
  std::function<bool(std::string_view)> banned;
};
struct RenameVerdict {
  enum class Kind { SameOrEmpty, IngotsShort, Refused, Send } kind = Kind::Send;
  std::string textId;  ///< the refusal's text, for Refused
  std::string name;    ///< the trimmed name, for Send
};
// In order: same or empty (after trimming U+0020), ingots, then the name rules on the trimmed name: empty,
// characters (the whole name A-Z a-z 0-9 U+4E00..U+9FA5, outside "ko_kr"), under 10 UTF-16 units, no banned
// word.
RenameVerdict checkRename(const RenameFacts& facts);

// --- Information sheet ---

// Hours without a leading zero ("00" when none), then minutes and seconds on two digits.
std::string refillText(double seconds);

// --- More menu ---

struct MoreFacts {
  std::string edition;      ///< sys.platformType
  std::string paypt, pt;    ///< sys.webMessage
  std::string language;     ///< the installed pack
  std::optional<std::string> invitation, showForum;  ///< client variables
  std::function<bool(std::string_view)> ask;          ///< a store question: yes when its first result is true
};
// The entry numbers in list order.
std::vector<uint32_t> moreEntries(const MoreFacts& facts);
// The label of the account entry (5): "GZA00252" for a logout, else "GZA00105".
std::string_view accountLabel(const MoreFacts& facts, std::string_view userType,
                              const std::vector<rt::Value>& centre, const std::vector<rt::Value>& logout);
// The account action's bridge by edition key, or "" for the union SDK's questions.
std::string_view accountBridge(std::string_view edition);
// The web forum address by the "bbsFix" rule; nothing without one. Only http and https addresses count.
std::optional<std::string> forumAddress(const std::function<std::optional<std::string>(std::string_view)>& var,
                                        std::string_view edition);
// Only http and https addresses may open outside the game.
bool openableAddress(std::string_view url);

// --- Service menu ---

std::vector<std::string_view> gmEntries(std::string_view edition, std::string_view paypt, std::string_view pt,
                                        bool hasContact);

// --- Invitation code ---

// The text id of a reply body: "GGSreturn" + the trimmed body when that is 1 to 16 of [0-9A-Za-z_-], else
// "GGSreturnNetError".
std::string invitationResultId(std::string_view body);
// The trimmed body reads as the number 1.
bool invitationAccepted(std::string_view body);
// The typed code without its spaces.
std::string stripSpaces(std::string_view text);

// --- Notices and guides ---


struct NoticeAddress {
  std::string url;
  bool zoneMissing = false;
};
NoticeAddress noticeAddress(std::string_view base, std::string_view os, std::string_view pt, std::optional<uint32_t> zone,
                            std::string_view gameid, std::string_view mode);

}  // namespace model::rules::user
