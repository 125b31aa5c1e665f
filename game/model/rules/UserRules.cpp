/*
 * Decides what the player's inbox, rename dialog, "more" menu, account button, game-master menu
 * and web addresses show, from facts the caller collects. The inbox order is the part with state:
 * an update compares the incoming rows with those it kept and drops the built lists when something
 * changed, and a later request builds all three tabs together. The other functions keep nothing
 * between calls; they take variables, names and bans through callbacks and answer with text ids,
 * entry numbers or addresses.
 */
#include "game/model/rules/UserRules.h"

#include <cstdint>
#include <cctype>
#include <charconv>
#include <stdexcept>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/model/rules/LoginRules.h"
#include "lib/util/TimeToString.h"

namespace model::rules::user {
namespace {

// Lower groups stand higher in the inbox. A finish state of 1 wins over the type, so such a
// message goes first whatever it is. A type not listed gives -1, which gather never visits, so the
// message appears in no tab.
int bucketOf(const model::MessageModel& m) {
  if (m.finshState() == 1) return 0;
  switch (m.message_type()) {
    case 4: return 1;
    case 3:
    case 5: return 2;
    case 2:
    case 7: return 3;
    case 0:
    case 1:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: return 4;
    default: return -1;
  }
}

// Empty pieces are kept: "a,,b" gives three pieces and an empty text gives one empty piece.
// Callers can therefore rely on at least one element and on the positions of the fields.
std::vector<std::string> split(std::string_view text, char sep) {
  std::vector<std::string> out;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(sep, start);
    out.emplace_back(text.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
    if (at == std::string_view::npos) break;
    start = at + 1;
  }
  return out;
}

// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
bool startsWith(std::string_view s, std::string_view p) { return s.substr(0, p.size()) == p; }

// The result is a view into the caller's text and must not outlive it. The casts matter because
// isspace is undefined for negative char values, which bytes of UTF-8 text can be.
std::string_view trimWhite(std::string_view s) {
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.front()))) s.remove_prefix(1);
  while (!s.empty() && std::isspace(static_cast<unsigned char>(s.back()))) s.remove_suffix(1);
  return s;
}

}  // namespace

namespace {

// Must stay one more than the highest group bucketOf returns; a group beyond it would be left out
// of the lists.
constexpr int kGroups = 5;

struct InboxLists {
  std::vector<model::MessageModel> all, friends, fights;
};

// The rows of the lists and their groups, gathered in the tabs' orders.
InboxLists gather(const std::array<const std::vector<std::shared_ptr<rt::Object>>*, 3>& views,
                  const std::array<const std::vector<int8_t>*, 3>& groups) {
  // Each groups vector must be as long as its rows vector, because both are read with the same
  // index.
  auto make = [](const std::shared_ptr<rt::Object>& v) { return model::MessageModel::fromRow(v); };
  InboxLists out;
  out.all.reserve(views[0]->size() + views[1]->size() + views[2]->size());
  // The group is the outermost loop, so a group is complete across all three lists before the next
  // begins. With groups {2, 0} for others, {0} for friends and {1} for fights, the order is
  // others[1], friends[0], fights[0], others[0].
  for (int g = 0; g < kGroups; ++g)
    for (size_t l = 0; l < 3; ++l)
      for (size_t i = 0; i < views[l]->size(); ++i)
        if ((*groups[l])[i] == g) out.all.push_back(make((*views[l])[i]));
  auto ordered = [&](size_t l) {
    std::vector<model::MessageModel> sorted;
    sorted.reserve(views[l]->size());
    for (int g = 0; g < kGroups; ++g)
      for (size_t i = 0; i < views[l]->size(); ++i)
        if ((*groups[l])[i] == g) sorted.push_back(make((*views[l])[i]));
    return sorted;
  };
  out.friends = ordered(1);
  out.fights = ordered(2);
  return out;
}

}  // namespace

// Call this with the current lists before asking for a tab; list() works from the rows kept here
// and does not look at the model itself.
void InboxOrder::update(const std::vector<rt::Value>& others, const std::vector<rt::Value>& friends,
                        const std::vector<rt::Value>& fights) {
  // A write to a watched row can move it to another group without changing the lists. The counter
  // does not say which row was written, so a difference makes every row be read again.
  const bool written = read_ && rt::Object::watchedWrites() != writes_;
  bool changed = !read_ || written;
  const std::array<const std::vector<rt::Value>*, 3> lists = {&others, &friends, &fights};
  for (size_t l = 0; l < 3; ++l) {
    const auto& items = *lists[l];
    Kept& kept = kept_[l];
    // The rows still in their places keep their groups; those past them are read.
    size_t same = 0;
    // Rows are compared by object identity, not content. The kept references hold the old objects
    // alive, so a new row cannot reuse the address of a kept one and pass for it.
    if (!written)
      while (same < items.size() && same < kept.rows.size() && items[same].asObject() == kept.rows[same].get()) ++same;
    // Both ends must be reached: rows removed from the end also leave every incoming item matched,
    // yet the kept list is then longer and has to shrink.
    if (same == items.size() && same == kept.rows.size()) continue;
    changed = true;
    // Only the tail after the first difference is replaced: kept a, b, c against incoming a, b, d,
    // e drops c and reads d and e. A row inserted at the front makes the whole list be read again.
    kept.rows.resize(same);
    kept.groups.resize(same);
    for (size_t i = same; i < items.size(); ++i) {
      auto row = items[i].objectRef();
      if (row) row->watch();
      kept.groups.push_back(static_cast<int8_t>(bucketOf(model::MessageModel::fromRow(row))));
      kept.rows.push_back(std::move(row));
    }
  }
  writes_ = rt::Object::watchedWrites();
  read_ = true;
  // Dropping the built lists affects later requests only; a caller still holding a list shares its
  // ownership and keeps the old contents.
  if (changed) made_ = {};
}

// Tab 0 holds all messages, 1 the friends' and 2 the fights'. A negative tab turns into a huge
// index in the cast and gets null like any other tab out of range.
std::shared_ptr<const std::vector<model::MessageModel>> InboxOrder::list(int tab) {
  const auto t = static_cast<size_t>(tab);
  if (t >= made_.size()) return nullptr;
  if (!made_[t]) {
    auto lists = gather({&kept_[0].rows, &kept_[1].rows, &kept_[2].rows},
                                                     {&kept_[0].groups, &kept_[1].groups, &kept_[2].groups});
    // One gathering makes the three tabs; those not asked for yet are kept for their turn.
    made_ = {std::make_shared<const std::vector<model::MessageModel>>(std::move(lists.all)),
             std::make_shared<const std::vector<model::MessageModel>>(std::move(lists.friends)),
             std::make_shared<const std::vector<model::MessageModel>>(std::move(lists.fights))};
  }
  return made_[t];
}

// The message reads "gate,flag,text": "12,1,Ann" gives "GGM40010", the name of gate 12 and "Ann".
// Fields after the third are ignored. Too few fields, an unknown gate or a flag other than 0 or 1
// gives no content.
std::optional<GateContent> gateContent(std::string_view msg,
                                       const std::function<std::optional<std::string>(uint32_t)>& gateName) {
  const auto values = split(msg, ',');
  if (values.size() < 3) return std::nullopt;
  uint32_t gate = 0;
  const auto& g = values[0];
  if (std::from_chars(g.data(), g.data() + g.size(), gate).ec != std::errc() || !gateName) return std::nullopt;
  auto name = gateName(gate);
  if (!name) return std::nullopt;
  if (values[1] != "0" && values[1] != "1") return std::nullopt;
  return GateContent{values[1] == "0" ? "GGM40009" : "GGM40010", *name, values[2]};
}

// The first check that fails decides the answer: unchanged name, then price, then the name rules,
// then the ban list. A player short of ingots is thus told so before hearing about a bad name.
RenameVerdict checkRename(const RenameFacts& f) {
  const std::string trimmed = model::rules::login::trimSpaces(f.typed);
  // Spaces alone are a name typed: they meet the ingot check first and then the name rules.
  if (f.typed.empty() || f.typed == f.placeholder || (!trimmed.empty() && (trimmed == f.name || trimmed == f.nick)))
    return {RenameVerdict::Kind::SameOrEmpty, std::string(kTextRenameSame), ""};
  if (f.ingots < f.cost) return {RenameVerdict::Kind::IngotsShort, "", ""};
  // The role-creation check on the whole name; Korean names skip the character test.
  const std::string refusal = model::rules::login::checkRoleName(trimmed, f.language != login::kLanguageKo, {});
  if (refusal == login::kNameEmpty) return {RenameVerdict::Kind::Refused, std::string(kTextRenameEmpty), ""};
  if (refusal == login::kNameBadChars)
    return {RenameVerdict::Kind::Refused, std::string(kTextRenameChars), ""};
  // The ban list is asked about the trimmed name, and only once the name rules have passed.
  // Without a ban callback no name counts as banned.
  if (!refusal.empty() || (f.banned && f.banned(trimmed)))
    return {RenameVerdict::Kind::Refused, std::string(kTextRenameBad), ""};
  return {RenameVerdict::Kind::Send, "", trimmed};
}

std::string refillText(double seconds) { return lib::TimeToString::NumberToBaseString(seconds * 1000); }

// The result is in display order, not numeric order. With no special edition or platform, a
// non-zero invitation and the forum shown, it is 1, 2, 3, 4, 5, 6, 10, 11, 8.
std::vector<uint32_t> moreEntries(const MoreFacts& f) {
  auto yes = [&f](std::string_view key) { return f.ask && f.ask(key); };
  std::vector<uint32_t> out;
  for (uint32_t n = 1; n <= 10; ++n) {
    // 7 and 9 are forum entries chosen by edition further down, and 8 is added last.
    if (n >= 7 && n <= 9) continue;
    if (n == 5) {
      if (f.paypt == "apple" || f.pt == "apple" || f.edition == "ios_uc" || f.edition == "and_uc" ||
          f.edition == "ios_kuaiyong" || f.language == "vi_vn")
        continue;
      // These editions keep entry 5 if either question is answered yes; a missing ask callback
      // counts as no.
      if (f.edition.find("_ewan_") != std::string::npos && !yes(kEwanCentreAsk) && !yes(kEwanLogoutAsk))
        continue;
    }
    if (n == 10) {
      int64_t v = 0;
      const std::string text = f.invitation.value_or("");
      // A missing invitation becomes an empty text, which fails to parse, so it hides the entry
      // just as "0" does.
      if (std::from_chars(text.data(), text.data() + text.size(), v).ec != std::errc() || v == 0) continue;
    }
    out.push_back(n);
  }
  // A missing setting counts as shown; a present one must be exactly "1".
  if (!f.showForum || *f.showForum == "1") {
    const std::string& e = f.edition;
    if (e == "ios_91" || e == "and_91") {
      out.push_back(7);
    } else if (e == "ios_tbt") {
      out.push_back(9);
    } else if (e == "ios_uc" || e == "and_uc" || e == "ios_pp" || e == "and_baidu" || e == "and_google" ||
               e == "and_mm" || e == "and_dangle" || e == "and_dangle_hd") {
      // These editions get no forum entry, only a log line, which is written again on each call.
      frame::g::log().pushLog(frame::LogSource(), frame::LogType::_UserAction, std::string(kLogNoForum));
    } else {
      out.push_back(11);
    }
  }
  out.push_back(8);
  return out;
}

// The two answer lists decide only when both have an entry, and only their first entries are read:
// centre false with logout true gives "GZA00252", any other pair "GZA00105". Otherwise the user
// type and edition decide.
std::string_view accountLabel(const MoreFacts& f, std::string_view userType, const std::vector<rt::Value>& centre,
                              const std::vector<rt::Value>& logout) {
  if (!centre.empty() && !logout.empty())
    return !centre[0].toBoolean() && logout[0].toBoolean() ? "GZA00252" : "GZA00105";
  if (userType == login::kKeyFacebook || f.edition == "and_miui" || f.edition == "and_myapp_ane") return "GZA00252";
  return "GZA00105";
}

// Editions match by their full name; one without a bridge gets an empty text, which the caller has
// to check for.
std::string_view accountBridge(std::string_view e) {
  if (e == "ios_91" || e == "and_91") return "平台.91.平台";
  if (e == "ios_tbt") return "平台.tbt.用户中心";
  if (e == "ios_pp") return "平台.pp.平台";
  if (e == "and_miui") return "平台.miui.注销";
  if (e == "and_djoy") return "平台.djoy.用户中心";
  if (e == "and_changwan" || e == "and_ewan_changwan") return "平台.畅玩.平台";
  if (e == "and_baidu") return "平台.百度.平台";
  if (e == "and_myapp_ane") return "平台.QQPay.注销";
  if (e == "and_ewan_wandj") return "平台.益玩.账户";
  return "";
}

bool openableAddress(std::string_view url) { return startsWith(url, "http://") || startsWith(url, "https://"); }

// The variable's name is built from another variable: a prefix "forum_" with edition "ios_pp"
// reads "forum_ios_pp", then "forum_default". The default is tried only when the edition's
// variable is missing; one that is present but not an http or https address gives no address.
std::optional<std::string> forumAddress(const std::function<std::optional<std::string>(std::string_view)>& var,
                                        std::string_view edition) {
  if (!var) return std::nullopt;
  const auto prefix = var(kVarForumPrefix);
  if (!prefix) return std::nullopt;
  auto address = var(*prefix + std::string(edition));
  if (!address) address = var(*prefix + "default");
  if (!address || !openableAddress(*address)) return std::nullopt;
  return address;
}

// Leaving contact aside, an iOS edition on apple gets login alone, another iOS edition login,
// switch and query, and a non-iOS edition off apple login, quit and query.
std::vector<std::string_view> gmEntries(std::string_view edition, std::string_view paypt, std::string_view pt,
                                        bool hasContact) {
  const bool ios = edition.substr(0, 3) == "ios";
  const bool apple = paypt == "apple" || pt == "apple";
  std::vector<std::string_view> out;
  if (hasContact) out.push_back(kGmContact);
  out.push_back(kGmLogin);
  if (!ios) out.push_back(kGmQuit);
  if (ios && !apple) out.push_back(kGmSwitch);
  if (!apple) out.push_back(kGmQuery);
  return out;
}

// The reply becomes part of a text id, so only 1 to 16 letters, digits, "_" or "-" are taken over.
// Anything else, such as an error page or an empty body, gives the network error id.
std::string invitationResultId(std::string_view body) {
  const std::string_view code = trimWhite(body);
  bool fits = !code.empty() && code.size() <= 16;
  for (char c : code) fits = fits && (std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-');
  return fits ? std::string(kSpreadResultPrefix) + std::string(code) : std::string(kSpreadNetError);
}

bool invitationAccepted(std::string_view body) {
  const std::string_view code = trimWhite(body);
  double v = 0;
  const auto r = std::from_chars(code.data(), code.data() + code.size(), v);
  // The number must fill the whole trimmed body: "1" and "1.0" are accepted, "1x" and an empty
  // body are not.
  return r.ec == std::errc() && r.ptr == code.data() + code.size() && v == 1;
}

std::string stripSpaces(std::string_view text) {
  std::string out;
  for (char c : text)
    if (c != ' ') out += c;
  return out;
}

// The long form needs both os and pt; if either is empty, the address is just the base and the
// type. No slash is put after the base, so it must bring its own: "b/", "ios", "x", zone 3, game
// "7" and mode "2" give "b/os/ios/pt/x/gid/3/gameid/7/type/2/". A missing zone is written as 0 and
// reported in zoneMissing, which tells it from a real zone 0.
NoticeAddress noticeAddress(std::string_view base, std::string_view os, std::string_view pt, std::optional<uint32_t> zone,
                            std::string_view gameid, std::string_view mode) {
  NoticeAddress a;
  if (!os.empty() && !pt.empty()) {
    a.zoneMissing = !zone;
    a.url = std::string(base) + "os/" + std::string(os) + "/pt/" + std::string(pt) + "/gid/" +
            std::to_string(zone.value_or(0)) + "/gameid/" + std::string(gameid) + "/type/" + std::string(mode) + "/";
  } else {
    a.zoneMissing = !zone;
    a.url = std::string(base) + "type/" + std::string(mode) + "/";
  }
  return a;
}

}  // namespace model::rules::user
