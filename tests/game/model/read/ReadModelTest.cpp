/*
 * Checks the table registry and the progression rules that read from it. Most tests build a tree
 * of table name to row array, construct a ReadModel on it, and pass one of its tables, or the
 * whole registry, to a rule function. Expected values are worked out by hand from those few rows,
 * so changing a row means recomputing the numbers below it. The notice time tests also depend on
 * the process time zone, which their fixture sets and then puts back.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/rules/progression/TableRules.h"
#include "game/model/rules/progression/TaskChain.h"
#include "lib/util/StringReplace.h"

namespace model {
namespace {

using Rows = std::vector<std::shared_ptr<rt::Object>>;

// Pushes the shared pointers, so a row kept by the caller is the same object that the table reads;
// the arena test relies on this to see a column written during a lookup.
std::shared_ptr<rt::Array> table(const Rows& rows) {
  auto a = rt::Array::create();
  for (const auto& r : rows) a->push(rt::Value(r));
  return a;
}

std::shared_ptr<rt::Object> row(std::initializer_list<rt::Object::Entry> e) { return rt::Object::create(e); }

// Returns a whole tree with one table in it, ready for a ReadModel. Repeated names become separate
// rows in the given order, which the duplicate lookup needs, and each value is stored as a string
// even when it looks like a number.
std::shared_ptr<rt::Object> vars(std::initializer_list<std::pair<const char*, const char*>> kv) {
  auto tree = rt::Object::create();
  Rows rows;
  for (auto& [k, v] : kv) rows.push_back(row({{"name", std::string(k)}, {"vars", std::string(v)}}));
  tree->set("clientVarsConfig", rt::Value(table(rows)));
  return tree;
}

TEST(ReadModelTest, EmptyPartialAndCompleteTrees) {
  ReadModel empty(rt::Object::create());
  EXPECT_FALSE(empty.clientVarsConfig().getItem("name", "powerCD"));
  EXPECT_TRUE(empty.pingbici().getAll().empty());
  EXPECT_EQ(empty.official().getArray(), nullptr);
  EXPECT_TRUE(empty.cardRole().getAll().empty());

  auto tree = rt::Object::create();
  tree->set("userExp", rt::Value(rt::Array::create()));
  tree->set("vipLevel", rt::Value::null());
  tree->set("libao", rt::Value(7));  // not an array: treated as missing
  ReadModel partial(tree);
  // A table present but empty keeps its array, while a missing, null or non-array entry gives a
  // null one; getAll is empty for both, so only getArray tells them apart.
  ASSERT_NE(partial.userExp().getArray(), nullptr);
  EXPECT_TRUE(partial.userExp().getAll().empty());
  EXPECT_EQ(partial.vipLevel().getArray(), nullptr);
  EXPECT_EQ(partial.libao().getArray(), nullptr);

  auto full = vars({{"a", "1"}, {"dup", "first"}, {"dup", "second"}});
  full->set("someOtherTable", rt::Value(table({row({{"name", std::string("c")}})})));
  auto filled = ReadModel::getThis(full);
  // With two rows of the same name the single lookup answers the earlier one, while the list
  // lookup returns both.
  EXPECT_EQ(filled->clientVarsConfig().getItem("name", "dup")->vars(), "first");
  EXPECT_EQ(filled->clientVarsConfig().getList("name", "dup").size(), 2u);
  // Equal addresses show that the accessor hands out one lasting table instead of building a new
  // one per call.
  EXPECT_EQ(&filled->clientVarsConfig(), &filled->clientVarsConfig());
  EXPECT_TRUE(filled->tree()->has("someOtherTable"));  // kept in the tree, read by no member

  // A list taken from the empty registry stays empty after a rebuild.
  const auto& before = empty.clientVarsConfig();
  EXPECT_TRUE(before.getAll().empty());

  // The registry reads the tree only while built.
  full->set("clientVarsConfig", rt::Value(rt::Array::create()));
  EXPECT_TRUE(filled->clientVarsConfig().getItem("name", "a"));
}

TEST(ClientVarsTest, FormsAndDefaults) {
  auto read = ReadModel::getThis(vars({{"powerCD", "300.9"}, {"bad", "12x"}, {"on", "1"}, {"two", "2"},
                                       {"changeWindowShop", ""}, {"changeWindowGetPrize", "\"a.png,b.png\""},
                                       {"canImperial", "0"}, {"mulPayPt", "0"}, {"noticeUrl", ""},
                                       {"guideUrl", ""}, {"bbsFix", "bbs_"}, {"bbs_default", "http://f"},
                                       {"mainBtOpen3", "12"}, {"pushNoticeIOS", "1.0"}}));
  progression::ClientVars v(read->clientVarsConfig());
  // The fraction is cut off, not rounded: "300.9" gives 300. Text that is not wholly a number
  // gives 0, so "12x" does not become 12.
  EXPECT_EQ(v.integer("powerCD"), 300);
  EXPECT_EQ(v.integer("bad"), 0);
  EXPECT_EQ(v.integer("powercd"), 0);  // case counts
  // No row names this key or the four after it, so the numbers are per-key defaults; a key with
  // neither row nor default, like the misspelt one above, gives 0.
  EXPECT_EQ(v.integer("powerMax"), 240);
  EXPECT_EQ(v.integer("clrFriendCDPoint"), 2000);
  EXPECT_EQ(v.integer("washponitmax"), 10);
  EXPECT_EQ(v.integer("AllianceFightMax"), 3);
  EXPECT_EQ(v.integer("AllianceDismissTime"), 259200);  // one default, the guild detail screen's too
  EXPECT_TRUE(v.flagByInteger("pushNoticeIOS")) << "1.0 reads as 1";
  // Being non-zero is not enough: 2 reads as false, as does a key without a row.
  EXPECT_FALSE(v.flagByInteger("two"));
  EXPECT_FALSE(v.flagByInteger("pushNoticeAndroid"));

  // The list form: one outer quote each side comes off, the rest is split at every comma.
  using List = std::vector<std::string>;
  EXPECT_EQ(progression::parseList(*v.text("changeWindowGetPrize")), (List{"a.png", "b.png"}));
  // Empty text gives no items, not a list holding one empty string.
  EXPECT_EQ(progression::parseList(""), List{});
  EXPECT_EQ(progression::parseList("\"\""), List{});
  EXPECT_EQ(progression::parseList("\"\"a\"\""), (List{"\"a\""}));
  // Empty pieces are kept, also after the last comma, so "a,,b," splits into four items and
  // positions stay meaningful.
  EXPECT_EQ(progression::parseList("a,,b,"), (List{"a", "", "b", ""}));
  // A reading that is missing takes the key's default; one that is there stands, 0 included.
  EXPECT_EQ(progression::orDefault("sectCount", std::nullopt), 20);
  EXPECT_EQ(progression::orDefault("sectCount", 0), 0);
  EXPECT_EQ(progression::orDefault("powerCD", std::nullopt), 0);
  // A negative count is raised to 0 before it becomes unsigned; a plain conversion would turn -3
  // into a huge allowance.
  EXPECT_EQ(progression::sectAllowance(std::optional<int64_t>(-3)), 0u);
}

TEST(TableRulesTest, BlockedWordsSkipEmptyAndMissing) {
  auto tree = rt::Object::create();
  tree->set("pingbici", rt::Value(table({row({{"word", std::string("bad")}}), row({{"word", std::string("")}}),
                                         row({})})));
  ReadModel read(tree);
  EXPECT_EQ(progression::blockedWords(read.pingbici()), (std::vector<std::string>{"bad"}));
  EXPECT_FALSE(read.pingbici().getAll()[2].get("word").isString());
  // The call names no filter object and PingBi is called on the class, so the words land in shared
  // state. The empty word must be left out on the way, since an empty pattern would match any
  // text, "hello" included.
  progression::feedWordFilter(read.pingbici());
  EXPECT_FALSE(lib::RegExpStr::PingBi("hello"));
  EXPECT_TRUE(lib::RegExpStr::PingBi("so bad"));
}

// A pack whose lowest title needs prestige, its titles listed from the lowest up: a new player holds no title,
// so his card bag has the level's room alone and none of the top title's.
TEST(TableRulesTest, APlayerBelowEveryTitleHoldsNoneOfTheirBagRoom) {
  auto tree = rt::Object::create();
  tree->set("userExp", rt::Value(table({row({{"lv", 1}, {"exp", 10}, {"role_max", 30}, {"equip_max", 20}})})));
  tree->set("official", rt::Value(table({row({{"official_id", 1}, {"prestige", 50}, {"role_max", 5}, {"equip_max", 2}}),
                                         row({{"official_id", 2}, {"prestige", 500}, {"role_max", 40}, {"equip_max", 30}})})));
  ReadModel read(tree);
  struct Case { int64_t prestige; int32_t title; int64_t cards; int64_t equipment; };
  // Prestige 49 is one short of the first title and leaves the level's 30 and 20. At 50 title 1
  // adds 5 and 2, giving 35 and 22. At 9999 title 2 adds its own 40 and 30, giving 70 and 50: the
  // room of lower titles is not summed in, or cards would be 75.
  for (const Case& c : {Case{0, 0, 30, 20}, Case{49, 0, 30, 20}, Case{50, 1, 35, 22}, Case{9999, 2, 70, 50}}) {
    const int32_t title = progression::titleFromPrestige(read.official(), c.prestige);
    EXPECT_EQ(title, c.title) << c.prestige;
    EXPECT_EQ(progression::cardBag(read, 1, 0, title, 0).capacity, c.cards) << c.prestige;
    EXPECT_EQ(progression::equipBagCount(read, 1, title), c.equipment) << c.prestige;
  }
}

TEST(TableRulesTest, TitlesAndVipPurchases) {
  auto tree = rt::Object::create();
  // The higher title is listed first on purpose for the lookup: 60 must still give title 1, so the
  // answer cannot come from row order. Reaching the threshold exactly is enough, as 100 gives
  // title 2.
  tree->set("official", rt::Value(table({row({{"official_id", 2}, {"prestige", 100}}),
                                         row({{"official_id", 1}, {"prestige", 50}})})));
  tree->set("vipLevel", rt::Value(table({row({{"vip_lv", 0}, {"money", 0}, {"power_num", 2}, {"power_price", 10}}),
                                         row({{"vip_lv", 1}, {"money", 100}, {"power_num", 4}, {"power_price", 20}})})));
  ReadModel read(tree);
  EXPECT_EQ(progression::titleFromPrestige(read.official(), 10), 0) << "below every row: no title";
  EXPECT_EQ(progression::titleFromPrestige(read.official(), 60), 1);
  EXPECT_EQ(progression::titleFromPrestige(read.official(), 100), 2);
  // The price follows the purchase number, not the player's own level. Number 3 exceeds the 2
  // allowed at level 0, so the level 1 row prices it at 20; number 1 fits the level 0 row and
  // costs 10 even for a level 1 player. Past the player's own allowance there is no price.
  EXPECT_EQ(progression::purchasePrice(read.vipLevel(), 1, 3, false), std::optional<int32_t>(20));
  EXPECT_EQ(progression::purchasePrice(read.vipLevel(), 1, 1, false), std::optional<int32_t>(10));
  EXPECT_FALSE(progression::purchasePrice(read.vipLevel(), 0, 3, false));
  auto next = progression::nextAllowance(read.vipLevel(), 0, 30, false);
  ASSERT_TRUE(next);
  EXPECT_EQ(next->vip, 1);
  // Level 1 asks for 100 and 30 is already paid, which leaves 70.
  EXPECT_EQ(next->topUpNeeded, 70);
  EXPECT_EQ(next->allowance, 4);
  // No row lies above level 1, so there is no next step to offer.
  EXPECT_FALSE(progression::nextAllowance(read.vipLevel(), 1, 30, false));
}

TEST(TableRulesTest, ArenaRewardsStoreZeroAndMatchRanges) {
  auto tree = rt::Object::create();
  // Kept in a variable because it lacks rank_min and the lookup writes to the row itself, which is
  // checked afterwards.
  auto partial = row({{"group_id", 1}, {"rank_max", 9}, {"gift_id", 7}});
  tree->set("wushentanjiangli", rt::Value(table({partial, row({{"group_id", 1}, {"rank_min", 10}, {"rank_max", 19},
                                                                   {"gift_id", 8}})})));
  tree->set("jianglipipei", rt::Value(table({row({{"award", 3}, {"level", 5}, {"gift_id", 1}}),
                                             row({{"award", 3}, {"level", 5}}), row({{"award", 4}, {"level", 5}, {"gift_id", 2}})})));
  ReadModel read(tree);
  // Rank 0 falls in 0 to 9 only because the missing lower bound counts as 0.
  EXPECT_EQ(progression::arenaRewardPack(read.wushentanjiangli(), 1, 0), std::optional<int32_t>(7));
  EXPECT_TRUE(partial->has("rank_min"));  // the missing column was stored as 0
  EXPECT_EQ(progression::arenaRewardPack(read.wushentanjiangli(), 1, 15), std::optional<int32_t>(8));
  EXPECT_FALSE(progression::arenaRewardPack(read.wushentanjiangli(), 2, 0));
  // Packs follow the order of the requested awards, not of the table: award 4 gives 2, then award
  // 3 gives 1 and, for its row without a gift, 0. With the last argument true, award 3 gives just
  // 1.
  EXPECT_EQ(progression::rewardPacks(read.jianglipipei(), 5, {4, 3}, false), (std::vector<int32_t>{2, 1, 0}));
  EXPECT_EQ(progression::rewardPacks(read.jianglipipei(), 5, {3}, true), (std::vector<int32_t>{1}));
  // The variant list matches a missing gift as 0.
  EXPECT_EQ(read.jianglipipei().getList("gift_id", 0).size(), 1u);
}

TEST(TableRulesTest, TicketGateUsesCap) {
  using G = progression::TicketGate;
  // The first count equals the third argument here, which closes the offer. The holding cap cases
  // below compare the second with the last: 3 against 3 closes, 3 against 5 stays open, 5 against
  // 5 closes again.
  EXPECT_EQ(progression::ticketGate(5, 0, 5, 9, 3), G::AtBuyCap);
  EXPECT_EQ(progression::ticketGate(2, 0, 5, 2, 3), G::NeedVip3);
  EXPECT_EQ(progression::ticketGate(1, 3, 5, 9, 3), G::HoldingCap);
  EXPECT_EQ(progression::ticketGate(1, 3, 5, 9, 5), G::Offer);
  EXPECT_EQ(progression::ticketGate(1, 5, 5, 9, 5), G::HoldingCap);
  // Only the exact counts close the offer: past them the purchase goes out and the server answers.
  EXPECT_EQ(progression::ticketGate(6, 0, 5, 9, 3), G::Offer);
  EXPECT_EQ(progression::ticketGate(1, 4, 5, 9, 3), G::Offer);
}

// Pins the zone to UTC for each test, because the expected times are fixed UTC seconds while clock
// times and weekdays depend on the local zone.
class NoticeTimeTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const char* tz = std::getenv("TZ");
    // Copied into a string, since the pointer from getenv may no longer be valid once setenv
    // changes the variable.
    saved_ = tz ? std::optional<std::string>(tz) : std::nullopt;
    setenv("TZ", "UTC", 1);
    // Makes the C library take up the new zone; without it, some time conversions may go on using
    // the old one.
    tzset();
  }
  void TearDown() override {
    // An unset TZ is removed again rather than set to empty, because the two can select different
    // zones.
    if (saved_) setenv("TZ", saved_->c_str(), 1); else unsetenv("TZ");
    tzset();
  }
  std::optional<std::string> saved_;
};

TEST_F(NoticeTimeTest, KindsOfRepeat) {
  const std::time_t now = 1672574400;  // Sunday 2023-01-01 12:00 UTC
  // The last four digits of `time` are hour and minute. Type 2 repeats daily, type 3 puts a
  // weekday in front (1 is Monday, 7 is Sunday), type 4 a month and day, and type 5 a two-digit
  // year, month and day for a single occurrence: 2301011300 is 2023-01-01 13:00.
  struct Case { int32_t type; int64_t time; std::optional<int64_t> want; };
  const Case cases[] = {
      {2, 1300, now + 3600},                 // later today
      {2, 1100, now + 23 * 3600},            // tomorrow
      {3, 11200, now + 24 * 3600},           // Monday 12:00
      {3, 71200, now + 7 * 24 * 3600},       // Sunday 12:00, passed: next week
      {4, 1011200, now + 365 * 24 * 3600},   // 1 January 12:00, passed: next year
      {4, 1021200, now + 24 * 3600},         // 2 January 12:00
      {5, 2301011300, now + 3600},           // past 32 bits
      {5, 2212311200, std::nullopt},         // already past
      {1, 1200, std::nullopt},
      {9, 1200, std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(progression::nextNoticeTime(c.type, c.time, now), c.want) << c.type << " " << c.time;

  // From other moments: to the second, the moment itself a full period ahead, and days that are no dates.
  struct From { int32_t type; int64_t time; std::time_t now; std::optional<int64_t> in; };
  const std::time_t sun1231 = 1672576260, sun1230 = 1672576200, sun1801 = 1672596060, mon0000 = 1672617600,
                    may1 = 1682899200, jan1 = 1672531200, sep30 = 1412078400;
  // At 12:31 a daily 12:30 is one minute gone, so the wait is 1440 - 1 = 1439 minutes. Weekly
  // works alike: Sunday 18:01 to the next Sunday 18:00 is 10080 - 1 minutes, and from Monday 00:00
  // it is six days plus 1080 minutes.
  const From from[] = {
      {2, 1230, sun1231, 1439 * 60},
      {2, 1230, sun1230 - 30, 30},          // half a minute before: not a whole minute late
      {2, 1230, sun1230, 1440 * 60},        // the moment itself: a day ahead, not at once
      {3, 71800, sun1801, 10079 * 60},
      {3, 71800, mon0000, (6 * 1440 + 1080) * 60},
      {3, 71801, sun1801, 10080 * 60},
      {3, 81200, sun1231, std::nullopt},    // no weekday 8
      {2, 2460, sun1231, std::nullopt},     // no such clock time
      {4, 4301200, may1, 1714478400 - may1},  // 30 April has passed: next year's
      {4, 12251800, jan1, 358 * 86400 + 18 * 3600},
      {4, 2301200, jan1, std::nullopt},     // 30 February is no date
      {4, 13011200, jan1, std::nullopt},    // nor is a thirteenth month
      {5, 1410011200, sep30, 86400},
      {5, 1410011200, 1412164800, std::nullopt},  // that very second: passed
  };
  for (const From& c : from) {
    const auto at = progression::nextNoticeTime(c.type, c.time, c.now);
    // Subtracts only when there is a time, so a missing result stays distinct from a wait of 0
    // seconds.
    EXPECT_EQ(at ? std::optional<int64_t>(*at - c.now) : std::nullopt, c.in) << c.type << " " << c.time << " " << c.now;
  }

  auto tree = rt::Object::create();
  // The time is stored as a floating-point number, which holds this ten-digit value exactly, so
  // the cast to 64 bits below loses nothing.
  tree->set("tongzhitishi", rt::Value(table({row({{"notice_type", 5}, {"notice_time", 2301011300.0}})})));
  ReadModel read(tree);
  auto n = read.tongzhitishi().getAll().at(0);
  EXPECT_EQ(progression::nextNoticeTime(n.notice_type(), static_cast<int64_t>(n.notice_time()), now),
            std::optional<int64_t>(now + 3600));
}

}  // namespace
}  // namespace model
