// The player hub's rules as tables: the inbox order, the rename check in its order, the refill texts, the
// more menu's and the service menu's entries by edition, the invitation result ids and the JSON replies
// whose strings hold line breaks.

#include "game/model/rules/UserRules.h"

#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "game/model/rules/Inbox.h"

namespace model::rules::user {
namespace {

// Builds small mail rows, settings and lookup functions by hand and compares what the hub's rules
// return for them with fixed results. The mail tests turn models into row values, pass three lists
// through an InboxOrder and compare message ids, so position is what they test. A new InboxOrder
// serves as the reference, and one test keeps a single InboxOrder over several changes and holds
// it against that reference. The other tests are tables or short checks that share no state; where
// a rule has to ask for a gate, a setting or a banned word, the test passes a lambda.
model::MessageModel message(uint32_t id, uint32_t kind, int32_t done = 0) {
  model::MessageModel m(rt::Object::create());
  m.setMessage_id(id);
  m.setMessage_type(kind);
  m.setFinshState(done);
  return m;
}

std::vector<uint32_t> ids(const std::vector<model::MessageModel>& list) {
  std::vector<uint32_t> out;
  for (const auto& m : list) out.push_back(m.message_id());
  return out;
}

// InboxOrder::update takes row values, not models, so each model's object is wrapped in a value,
// in the same order.
std::vector<rt::Value> rows(const std::vector<model::MessageModel>& list) {
  std::vector<rt::Value> out;
  for (const auto& m : list) out.emplace_back(m.getObject());
  return out;
}

// The three tabs of an order that reads the lists for the first time.
struct Tabs {
  std::vector<model::MessageModel> all, friends, fights;
};
// The InboxOrder is new on each call, so no earlier update can influence the result. It ends with
// the call, which is why the lists are copied out. The results of list() are dereferenced
// unchecked, so each tab must have a list even when its input is empty.
Tabs fresh(const std::vector<rt::Value>& others, const std::vector<rt::Value>& friends,
           const std::vector<rt::Value>& fights) {
  InboxOrder order;
  order.update(others, friends, fights);
  return {*order.list(0), *order.list(1), *order.list(2)};
}
// One list in its tab's order.
std::vector<model::MessageModel> sorted(const std::vector<model::MessageModel>& list) {
  // With the other two inputs empty, the joined tab holds just this list's messages.
  return fresh(rows(list), {}, {}).all;
}

TEST(InboxOrder, DoneFirstThenFightsFriendsAndSystemKeepingInputOrderInEachBucket) {
  // The buckets come out as done (4, 11), kind 4 (2, 8), kinds 3 and 5 together (5, 10), kinds 2
  // and 7 (3, 7), then the rest (1, 6). Message 8 overtakes 5 because kind 4 ranks higher, while 5
  // precedes 10 only by input order. Done outranks the kind, so message 11 of kind 0 comes second.
  const std::vector<model::MessageModel> in = {message(1, 1),    message(2, 4), message(3, 2),  message(4, 3, 1),
                                               message(5, 5),    message(6, 12), message(7, 7), message(8, 4),
                                               message(9, 6),    message(10, 3), message(11, 0, 1)};
  // Kind 6 is stored nowhere and is left out.
  EXPECT_EQ(ids(sorted(in)), (std::vector<uint32_t>{4, 11, 2, 8, 5, 10, 3, 7, 1, 6}));
}

TEST(InboxOrder, TheThreeTabsAtOnceAreEachListSortedAndTheListsJoinedSorted) {
  const std::vector<model::MessageModel> others = {message(1, 1), message(2, 4), message(3, 8, 1), message(4, 6),
                                                   message(5, 0), message(6, 3, 1)};
  const std::vector<model::MessageModel> friends = {message(11, 2), message(12, 3, 1), message(13, 7), message(14, 3),
                                                    message(15, 9)};
  const std::vector<model::MessageModel> fights = {message(21, 5), message(22, 4, 1), message(23, 4), message(24, 5)};
  auto joined = others;
  // Friends go in before fights, and that order decides ties: 14 (kind 3, a friend row) stands
  // before 21 and 24 (kind 5, fight rows) in the joined result. Sorting each list first changes
  // nothing within a bucket, since equal messages keep their order.
  for (const auto* list : {&friends, &fights}) {
    const auto one = sorted(*list);
    joined.insert(joined.end(), one.begin(), one.end());
  }
  const auto lists = fresh(rows(others), rows(friends), rows(fights));
  EXPECT_EQ(ids(lists.friends), ids(sorted(friends)));
  EXPECT_EQ(ids(lists.fights), ids(sorted(fights)));
  EXPECT_EQ(ids(lists.all), ids(sorted(joined)));
  EXPECT_EQ(ids(lists.all), (std::vector<uint32_t>{3, 6, 12, 22, 2, 23, 14, 21, 24, 11, 13, 1, 5, 15}));
  EXPECT_TRUE(fresh({}, {}, {}).all.empty());
}

// The kept order must give what an order reading the lists afresh gives after each change: mail added and removed
// at the ends, a row taken out of the middle, and a done state written without a notice.
TEST(InboxOrder, KeptOrderFollowsEveryChangeAsAFreshGrouping) {
  std::vector<rt::Value> others, friends, fights;
  // Ids 0, 3, 6 and 9 get kind 4 and the others kind 1; 0, 5 and 10 are done. The id ranges of the
  // three lists don't overlap, so an id in a result tells which list it came from.
  for (uint32_t i = 0; i < 12; ++i) others.emplace_back(message(i, i % 3 ? 1 : 4, i % 5 == 0).getObject());
  for (uint32_t i = 20; i < 26; ++i) friends.emplace_back(message(i, i % 2 ? 2 : 3, i % 4 == 0).getObject());
  for (uint32_t i = 30; i < 34; ++i) fights.emplace_back(message(i, 5).getObject());
  InboxOrder order;
  // Captures by reference, so each call updates the one kept order with the lists as they are at
  // that moment.
  auto same = [&](const char* step) {
    SCOPED_TRACE(step);
    order.update(others, friends, fights);
    const auto afresh = fresh(others, friends, fights);
    EXPECT_EQ(ids(*order.list(0)), ids(afresh.all));
    EXPECT_EQ(ids(*order.list(1)), ids(afresh.friends));
    EXPECT_EQ(ids(*order.list(2)), ids(afresh.fights));
  };
  same("first");
  // Holds the list from before the next update: 12 + 6 + 4 = 22 messages. The update after it
  // makes 24, so the size check below fails if the order edits a list it has already handed out.
  const auto shown = order.list(0);
  others.emplace_back(message(40, 4).getObject());
  friends.emplace_back(message(41, 7, 1).getObject());
  same("added");
  EXPECT_EQ(shown->size(), 22u) << "a list handed out stays as it was";
  others.pop_back();
  // One message leaves the first list and one joins the fights, so the joined count stays at 24.
  // An order that compared only the total would miss this change.
  fights.emplace_back(message(42, 4).getObject());
  same("one gone at the end, one added");
  // Takes out id 3, an open message of kind 4, so the rows behind it move up by one place.
  others.erase(others.begin() + 3);
  same("one gone from the middle");
  // Row 1 is id 21, open and of kind 2. The write goes through the row's object, so no list
  // changes its length, yet the message has to move up to the done bucket.
  model::MessageModel::fromRow(friends[1].objectRef()).setFinshState(1);
  same("done without a notice");
  // Id 30 goes from kind 5 to kind 4 and must now stand before 42, which has kind 4 but comes
  // later in the list.
  model::MessageModel::fromRow(fights[0].objectRef()).setMessage_type(4);
  same("kind changed");
  fights.clear();
  same("fights away");
}

TEST(InboxAges, HoursAndMinutesUseSixtyNotTheOldDivisors) {
  struct Case {
    uint32_t seconds;
    std::string id;
    uint32_t value;
  };
  // The cases sit on both sides of each limit: 60, 3600 and 86400 seconds. Values are rounded
  // down, so 3599 gives 59 minutes and 86399 gives 23 hours; under a minute the value is 0.
  for (const Case& c : {Case{47, "GGM20004", 0}, Case{59, "GGM20004", 0}, Case{60, "GGM20003", 1},
                        Case{3599, "GGM20003", 59}, Case{3600, "GGM20002", 1}, Case{86399, "GGM20002", 23},
                        Case{86400, "GGM20001", 1}}) {
    const auto age = model::rules::ageText(c.seconds);
    EXPECT_EQ(age.id, c.id) << c.seconds;
    EXPECT_EQ(age.value, c.value) << c.seconds;
  }
}

TEST(MessageKinds, GateContentNeedsThreeValuesAKnownGateAndAFlag) {
  // Knows gate 101 alone, so 999 stands for an id without a gate. In the text the gate id comes
  // first, then the flag, then the value handed back; flag 0 and flag 1 choose different text ids,
  // and 2 gives no content.
  auto gates = [](uint32_t id) -> std::optional<std::string> {
    if (id == 101) return "310101";
    return std::nullopt;
  };
  EXPECT_EQ(gateContent("101,0,x5", gates)->id, "GGM40009");
  EXPECT_EQ(gateContent("101,1,x5", gates)->id, "GGM40010");
  EXPECT_EQ(gateContent("101,1,x5", gates)->value, "x5");
  EXPECT_FALSE(gateContent("101,0", gates));
  EXPECT_FALSE(gateContent("999,0,x", gates));
  EXPECT_FALSE(gateContent("101,2,x", gates));
}

TEST(RenameCheck, LocalChecksInOrder) {
  const auto banned = [](std::string_view n) { return n.find("坏") != std::string_view::npos; };
  struct Case {
    std::string typed;
    int64_t ingots;
    RenameVerdict::Kind kind;
    // The name to send when the kind is Send, otherwise the text id, which is empty when ingots
    // are short.
    std::string textOrName;
    std::string language = "zh_cn";
  };
  // The cost is 288, so 287 is one ingot short and 300 is enough. Nine letters may be sent; ten
  // are refused with the same text id as a banned word. The Hangul name is refused under zh_cn,
  // the default of these rows, and sent under ko_kr.
  const std::vector<Case> cases = {
      {"", 300, RenameVerdict::Kind::SameOrEmpty, "GGC20005"},
      {"请输入新名字", 300, RenameVerdict::Kind::SameOrEmpty, "GGC20005"},
      {"云中剑", 300, RenameVerdict::Kind::SameOrEmpty, "GGC20005"},
      // The same name with spaces around it is still the same name.
      {"  云中剑 ", 300, RenameVerdict::Kind::SameOrEmpty, "GGC20005"},
      // Spaces alone: short of ingots first, else an empty name.
      {"   ", 287, RenameVerdict::Kind::IngotsShort, ""},
      {"   ", 300, RenameVerdict::Kind::Refused, "GGC20008"},
      // Ingots come before the name rules.
      {"a!b", 287, RenameVerdict::Kind::IngotsShort, ""},
      // The whole name is tested, not only its last character.
      {"a!b", 300, RenameVerdict::Kind::Refused, "GGC20007"},
      {"坏a", 300, RenameVerdict::Kind::Refused, "GGC20006"},
      {"abcdefghi", 300, RenameVerdict::Kind::Send, "abcdefghi"},
      {"abcdefghij", 300, RenameVerdict::Kind::Refused, "GGC20006"},
      {"  新名 ", 300, RenameVerdict::Kind::Send, "新名"},
      {"홍길동", 300, RenameVerdict::Kind::Refused, "GGC20007"},
      {"홍길동", 300, RenameVerdict::Kind::Send, "홍길동", "ko_kr"},
  };
  for (const Case& c : cases) {
    const RenameVerdict v = checkRename({.typed = c.typed, .placeholder = "请输入新名字", .name = "云中剑",
                                         .nick = "云中剑", .ingots = c.ingots, .cost = 288, .language = c.language,
                                         .banned = banned});
    EXPECT_EQ(v.kind, c.kind) << c.typed;
    EXPECT_EQ(v.kind == RenameVerdict::Kind::Send ? v.name : v.textId, c.textOrName) << c.typed;
  }
}

TEST(RefillText, HoursWithoutLeadingZero) {
  EXPECT_EQ(refillText(330), "00:05:30");
  // 3700 is 3600 + 60 + 40. One hour has no leading zero, but an hour part of zero is still
  // written as 00, as in the line above.
  EXPECT_EQ(refillText(3700), "1:01:40");
  EXPECT_EQ(refillText(36000), "10:00:00");
}

TEST(MoreMenu, EntriesByEdition) {
  struct Case {
    std::string edition, pt, language;
    // The settings as raw text, with nullopt for a missing one. In these rows an invitation of "1"
    // or "2" adds entry 10, while "0", "abc" and a missing one don't. For the forum only "1" adds
    // entry 7; "2" doesn't.
    std::optional<std::string> invitation, forum;
    std::vector<uint32_t> entries;
  };
  const std::vector<Case> cases = {
      {"dev_local", "dev", "zh_cn", std::nullopt, std::nullopt, {1, 2, 3, 4, 5, 6, 11, 8}},
      {"ios_appstore", "apple", "zh_cn", "2", std::nullopt, {1, 2, 3, 4, 6, 10, 11, 8}},
      {"dev_local", "dev", "vi_vn", "0", "0", {1, 2, 3, 4, 6, 8}},
      {"ios_91", "x", "zh_cn", "abc", "1", {1, 2, 3, 4, 5, 6, 7, 8}},
      {"ios_tbt", "x", "zh_cn", std::nullopt, std::nullopt, {1, 2, 3, 4, 5, 6, 9, 8}},
      {"and_uc", "x", "zh_cn", "1", std::nullopt, {1, 2, 3, 4, 6, 10, 8}},
      // An eWan edition whose adapter answers neither question has no account entry.
      {"and_ewan_changwan", "x", "zh_cn", std::nullopt, "2", {1, 2, 3, 4, 6, 8}},
  };
  for (const Case& c : cases) {
    // Both platform fields get the same column, so these rows can't tell which of the two a rule
    // reads.
    MoreFacts f{.edition = c.edition, .paypt = c.pt, .pt = c.pt, .language = c.language, .invitation = c.invitation,
                .showForum = c.forum, .ask = [](std::string_view) { return false; }};
    EXPECT_EQ(moreEntries(f), c.entries) << c.edition;
  }
  MoreFacts ewan{.edition = "and_ewan_wandj", .ask = [](std::string_view k) { return k == "平台.益玩.isSuper.注销"; }};
  // Index 4 is the place right after entries 1 to 4. In the eWan row above, where the adapter
  // answers no, entry 6 stands there instead.
  EXPECT_EQ(moreEntries(ewan)[4], 5u);
}

TEST(MoreMenu, AccountLabelAndForumAddress) {
  MoreFacts f{.edition = "dev_local"};
  EXPECT_EQ(accountLabel(f, "", {}, {}), "GZA00105");
  EXPECT_EQ(accountLabel(f, "平台.Facebook.登录", {}, {}), "GZA00252");
  // When both lists hold a value they outweigh the login text: false and true choose GZA00252
  // without any login text, and true and true choose GZA00105 despite it.
  EXPECT_EQ(accountLabel(f, "", {rt::Value(false)}, {rt::Value(true)}), "GZA00252");
  EXPECT_EQ(accountLabel(f, "平台.Facebook.登录", {rt::Value(true)}, {rt::Value(true)}), "GZA00105");
  std::map<std::string, std::string> vars = {{"bbsFix", "bbs_"}, {"bbs_default", "https://forum.example/"},
                                             {"bbs_and_x", "javascript:alert(1)"}};
  // Looks in the map by reference, so erasing bbsFix further down takes effect on the next call.
  auto var = [&vars](std::string_view k) -> std::optional<std::string> {
    auto it = vars.find(std::string(k));
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
  // The prefix from bbsFix and the edition make the key bbs_dev_local, which isn't in the map, so
  // bbs_default answers. An edition with an entry of its own doesn't fall back: and_x gets no
  // address although the default is valid.
  EXPECT_EQ(forumAddress(var, "dev_local"), "https://forum.example/");
  EXPECT_EQ(forumAddress(var, "and_x"), std::nullopt);  // only http and https open outside
  vars.erase("bbsFix");
  EXPECT_EQ(forumAddress(var, "dev_local"), std::nullopt);
}

TEST(ServiceMenu, EntriesByEdition) {
  using V = std::vector<std::string_view>;
  // The order of the entries is compared too. SWG00002 is in each result, and only SWG00005 stands
  // before it, in the one row whose last argument is true.
  EXPECT_EQ(gmEntries("ios_x", "y", "z", true), (V{"SWG00005", "SWG00002", "SWG00003", "SWG00006"}));
  EXPECT_EQ(gmEntries("ios_appstore", "apple", "apple", false), (V{"SWG00002"}));
  EXPECT_EQ(gmEntries("and_google", "google", "apple", false), (V{"SWG00002", "SWG00004"}));
  EXPECT_EQ(gmEntries("dev_local", "dev", "dev", false), (V{"SWG00002", "SWG00004", "SWG00006"}));
}

TEST(Invitation, ResultIdsAreTrimmedAndChecked) {
  struct Case {
    std::string body, id;
    bool accepted;
  };
  // The id and the acceptance are judged apart: "1.0" can't form an id because of its point, yet
  // it still counts as accepted. Letters, digits, underscore and hyphen pass into the id; markup,
  // an empty body and the 17-character text give the network error id.
  for (const Case& c : {Case{"1", "GGSreturn1", true}, Case{"1\n", "GGSreturn1", true},
                        Case{" 0 ", "GGSreturn0", false}, Case{"err_3-x", "GGSreturnerr_3-x", false},
                        Case{"<b>1</b>", "GGSreturnNetError", false}, Case{"", "GGSreturnNetError", false},
                        Case{"12345678901234567", "GGSreturnNetError", false}, Case{"1.0", "GGSreturnNetError", true}}) {
    EXPECT_EQ(invitationResultId(c.body), c.id) << c.body;
    EXPECT_EQ(invitationAccepted(c.body), c.accepted) << c.body;
  }
  // Spaces inside the text go as well, not only those at its ends.
  EXPECT_EQ(stripSpaces(" ab c "), "abc");
}


TEST(NoticeReplies, AddressByWebSettings) {
  EXPECT_EQ(noticeAddress("http://h/n/", "linux", "dev", 7, "1", "json").url,
            "http://h/n/os/linux/pt/dev/gid/7/gameid/1/type/json/");
  // Without a system name the platform, zone and game parts are dropped as well, and only the type
  // is left.
  EXPECT_EQ(noticeAddress("http://h/n/", "", "dev", 7, "1", "json").url, "http://h/n/type/json/");
  EXPECT_TRUE(noticeAddress("http://h/n/", "linux", "dev", std::nullopt, "1", "html").zoneMissing);
}

}  // namespace
}  // namespace model::rules::user
