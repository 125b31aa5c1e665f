// The activities panel's rules: the settings worked out once, the local rows, the activity list, the banner
// addresses and the clean-up of the banner folder, and the award of a claim with its summary.

#include <gtest/gtest.h>

#include <map>

#include "game/model/info_copy.h"
#include "game/model/rules/progression/PromotionRules.h"
#include "tests/game/model/rules/PlayerFixture.h"

namespace model::progression::promotion::testing {
namespace {

// The map is captured by value, so the lookup stays usable after the argument is gone. A name that
// isn't there gives nullopt, which the rules can tell from a variable set to an empty text.
VarLookup varsOf(std::map<std::string, std::string> vars) {
  return [vars](std::string_view name) -> std::optional<std::string> {
    auto it = vars.find(std::string(name));
    if (it == vars.end()) return std::nullopt;
    return it->second;
  };
}

TEST(PromotionSettingsTest, TheReviewIsOfferedOnRecentIosOnlyAndTheExamByItsVariable) {
  // The base set has no showCommentVer, so the cases that use it unchanged run against the
  // built-in minimum: client 1.2.0 is too old and 1.2.1 is enough.
  const std::map<std::string, std::string> review = {{"commentIOS7", "https://store/new"},
                                                     {"commentIOS", "https://store/old"},
                                                     {"showComment", "1"},
                                                     {"canImperial", "1"}};
  // Builds a variation on a copy of the base set. A value of "-" removes the variable, since a
  // missing one and one set to some text are separate cases.
  auto with = [&](std::map<std::string, std::string> changes) {
    auto v = review;
    for (auto& [k, x] : changes) {
      if (x == "-") v.erase(k);
      else v[k] = x;
    }
    return v;
  };
  struct Case {
    const char* name;
    const char* os;
    const char* osText;
    const char* clientVer;
    std::map<std::string, std::string> vars;
    const char* url;
    bool commentOk, keju;
  } cases[] = {
      {"iOS 7 takes the newer page", "IOS", "iPhone OS 7.0 iPhone5,1", "1.2.1", review, "https://store/new", true, true},
      {"iOS 6 takes the older page", "IOS", "iPhone OS 6.1 iPhone4,1", "1.2.1", review, "https://store/old", true, true},
      {"a client older than showCommentVer", "IOS", "iPhone OS 7.0 x", "1.2.0", review, "https://store/new", false, true},
      {"a newer client", "IOS", "iPhone OS 7.0 x", "1.3.0", with({{"showCommentVer", "1.2.9"}}), "https://store/new",
       true, true},
      {"showComment off", "IOS", "iPhone OS 7.0 x", "1.2.1", with({{"showComment", "0"}}), "https://store/new", false,
       true},
      {"no review address built in", "IOS", "iPhone OS 7.0 x", "1.2.1", with({{"commentIOS7", "-"}}), "", true, true},
      {"Android", "Android", "AND 4.4 phone", "9.9.9", review, "", false, true},
      {"exam variable missing", "Android", "", "1.0.0", with({{"canImperial", "-"}}), "", false, false},
      {"exam variable 0", "Android", "", "1.0.0", with({{"canImperial", "0"}}), "", false, false},
      {"exam variable any other", "Android", "", "1.0.0", with({{"canImperial", "yes"}}), "", false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // The version word in the system text picks the page: 7.0 takes commentIOS7 and 6.1 takes
    // commentIOS.
    const PromotionSettings s = promotionSettings({c.os, c.osText, c.clientVer, varsOf(c.vars)});
    EXPECT_EQ(s.commentUrl, c.url);
    // The address and the permission are worked out apart. Client 1.2.0 keeps its address but may
    // not offer the review, and a missing address does not clear the permission.
    EXPECT_EQ(s.commentOk, c.commentOk);
    // The exam depends on its variable alone: absent or 0 turns it off, any other text such as yes
    // turns it on, on either system.
    EXPECT_EQ(s.hasKeju, c.keju);
  }
  // The version is the third word of the system text; a text with too few words yields an empty
  // result instead of failing.
  EXPECT_EQ(osVersionWord("iPhone OS 7.0.4 iPad3,1"), "7.0.4");
  EXPECT_EQ(osVersionWord("single"), "");
}

// Flattens the rows into one text, id:kind with a + for a finished row, so a single comparison
// covers the content, the order and the shareOff flag.
std::string shown(const LocalRows& r) {
  std::string out;
  // Indexed by the number of the row's kind, so the names must keep the order of that enum, and a
  // new kind needs a name here.
  static constexpr const char* kKinds[] = {"review", "share", "exam", "server"};
  for (const auto& row : r.rows)
    out += std::to_string(row.id) + ":" + kKinds[static_cast<int>(row.kind)] + (row.done ? "+" : "") + " ";
  return out + (r.shareOff ? "shareOff" : "");
}

TEST(PromotionLocalRowsTest, ReviewSharesAndExamInOrder) {
  // A run time of 1800000 ms is exactly 30 minutes, the first moment at which the review is
  // offered; the second case takes 1 ms off and loses it.
  const LocalFacts all{.runMs = 1800000, .commentOk = true, .aneOk = true, .hasKeju = true, .commentState = 1,
                       .shareNum = 0, .shareTaskIds = {999, 998}};
  // Each change works on its own copy, so the cases can't affect one another.
  auto with = [&](auto change) {
    LocalFacts f = all;
    change(f);
    return f;
  };
  struct Case {
    const char* name;
    LocalFacts facts;
    const char* rows;
  } cases[] = {
      {"all offered", all, "989:review 999:share 998:share 1:exam "},
      {"before 30 minutes", with([](LocalFacts& f) { f.runMs = 1799999; }), "999:share 998:share 1:exam "},
      {"review not offered", with([](LocalFacts& f) { f.commentOk = false; }),
       "999:share 998:share 1:exam "},
      {"review claimed", with([](LocalFacts& f) { f.commentState = 3; }),
       "989:review+ 999:share 998:share 1:exam "},
      {"review claimable as reported", with([](LocalFacts& f) { f.commentState = 2; }),
       "989:review 999:share 998:share 1:exam "},
      {"shared once", with([](LocalFacts& f) { f.shareNum = 1; }),
       "989:review 999:share+ 998:share+ 1:exam "},
      {"share adapter not ready", with([](LocalFacts& f) { f.aneOk = false; }), "989:review 1:exam shareOff"},
      {"no exam", with([](LocalFacts& f) { f.hasKeju = false; }), "989:review 999:share 998:share "},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Review state 3 marks the row done while 2 leaves it open. One share finishes both share
    // rows, since they read the same counter. Without the share adapter those rows vanish and
    // shareOff is set.
    EXPECT_EQ(shown(localRows(c.facts)), c.rows);
  }
}

TEST(PromotionActivitiesTest, TheListReadsIdsAsWholeNumbersAndRefusesWhatIsNoArray) {
  // Eight elements go in. The bare 7 is no object and is skipped; each of the other seven gives an
  // entry, even where its id can't be read.
  auto list = parseActivities(R"([{"hd_id": 1001, "image_link": "b/1.png", "remark": "https://x"},
      {"hd_id": "1002", "image_link": "b/2.png"}, {"hd_id": 1000}, 7, {"hd_id": "12a"}, {"hd_id": -5},
      {"hd_id": 1003.5}, {"hd_id": 99999999999}])");
  ASSERT_TRUE(list);
  std::vector<uint32_t> ids;
  std::vector<bool> shownIds;
  for (const auto& a : *list) {
    ids.push_back(a.id);
    shownIds.push_back(shownActivity(a));
  }
  // Ids may come as numbers or as digits in a string. 12a, -5, 1003.5 and a number too large for
  // 32 bits all become 0 rather than being cut to something that looks valid.
  EXPECT_EQ(ids, (std::vector<uint32_t>{1001, 1002, 1000, 0, 0, 0, 0}));
  // Reading an entry doesn't mean showing it: 1000 is a valid id that stays hidden, and so do the
  // entries with id 0.
  EXPECT_EQ(shownIds, (std::vector<bool>{true, true, false, false, false, false, false}));
  EXPECT_EQ((*list)[0].remark, "https://x");
  EXPECT_EQ((*list)[1].remark, "");
  // An answer that is no JSON array gives no list at all, so a caller can tell a failed fetch from
  // a list with nothing in it.
  for (const char* bad : {"<html>busy</html>", "{\"hd_id\": 1001}", "", "[1,"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(parseActivities(bad));
  }
}

TEST(PromotionActivitiesTest, ABannerIsARelativePathUnderTheBase) {
  const std::string base = "http://h/act/";
  struct Case {
    const char* link;
    const char* address;  // "" for refused
  } cases[] = {{"b/1.png", "http://h/act/b/1.png"}, {"1.png", "http://h/act/1.png"}, {"", ""},
               {"/etc/passwd", ""},                 {"http://evil/x.png", ""},          {"../x.png", ""},
               {"b/../../x.png", ""},               {"b/..", ""},                       {"a b.png", ""},
               {"a\\b.png", ""},                    {"a\nb.png", ""},                   {"b/..x.png", "http://h/act/b/..x.png"},
               // Escapes count as the server decodes them.
               {"%2e%2e/x.png", ""},                {"b/%2E%2E/%2e%2e/x.png", ""},      {"b%2f..%2fx.png", ""},
               {"b/%2e%2e", ""},                    {"a%20b.png", ""},                  {"a%5cb.png", ""},
               {"%2fetc/passwd", ""},               {"b%2fc.png", "http://h/act/b%2fc.png"}, {"%.png", "http://h/act/%.png"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.link);
    // The link is checked in its decoded form but appended as written, so b%2fc.png keeps its
    // escape. Just a whole .. segment is refused; ..x.png is an ordinary name. A % without two hex
    // digits after it is taken literally.
    EXPECT_EQ(bannerAddress(base, c.link).value_or(""), c.address);
  }
  EXPECT_FALSE(bannerAddress("", "b/1.png"));
}

TEST(PromotionActivitiesTest, TheCleanUpKeepsTheNamedBannersOfTheLastActivitysFolderOnly) {
  const std::string base = "http://h/act/";
  // Two files in ban/ are named by the list, one there is not, and one lies in another folder.
  const std::vector<std::string> stored = {"http://h/act/ban/a.png", "http://h/act/ban/old.png",
                                           "http://h/act/other/c.png", "http://h/act/ban/b.png"};
  // The last entry, ban/c.png, decides the folder to clean, here ban/. Its own file need not be
  // stored yet.
  const std::vector<Activity> list = {{1001, "ban/a.png", ""}, {999, "ban/b.png", ""}, {1002, "ban/c.png", ""}};
  EXPECT_EQ(bannerFolder(base, list).value_or(""), "http://h/act/ban/");
  // A banner named by any activity of the list stays, shown or not.
  EXPECT_EQ(staleBanners(base, list, stored), (std::vector<std::string>{"http://h/act/ban/old.png"}));
  // A last link that is no banner address touches nothing.
  EXPECT_TRUE(staleBanners(base, {{1001, "ban/a.png", ""}, {1002, "../x/y.png", ""}}, stored).empty());
  // An empty list has no last entry and so no folder, and nothing is marked for removal.
  EXPECT_TRUE(staleBanners(base, {}, stored).empty());
  // A banner right under the base makes the base the folder: still nothing outside it.
  EXPECT_EQ(staleBanners(base, {{1001, "top.png", ""}}, {"http://h/act/ban/a.png", "http://h/elsewhere.png"}),
            (std::vector<std::string>{"http://h/act/ban/a.png"}));
}

// Supplies the config rows that awards are resolved against and small builders that append to an
// award packet. A test builds its award, runs apply, then looks at both the returned texts and the
// changed player.
class PromotionAwardTest : public model::rules::testing::PlayerFixture {
 protected:
  PromotionAwardTest() {
    cardType(1001, {{"Cprofession", 2}, {"Cmenpai", 3}, {"Cquality", 4}, {"Cname", 310001}});
    // These two variables set the caps, 240 power and 40 energy, that the first test runs into.
    rows.add("clientVarsConfig", {{"name", "powerMax"}, {"vars", "240"}});
    rows.add("clientVarsConfig", {{"name", "energyMax"}, {"vars", "40"}});
    rows.add("itemData", {{"Itemid", 50}, {"Name", 500050}, {"quality", 2}});
    rows.add("itemData", {{"Itemid", 51}, {"Name", 500051}, {"quality", 2}});
    // A fragment has no name of its own here. It points to card 1001, and its text becomes that
    // card's name plus the suffix, giving Hero-shard.
    rows.add("fragmentCompose", {{"Itemid", 70}, {"Type", 1}, {"Cardid", 1001}});
    rows.add("cardEquip", {{"Id", 60}, {"Name", 500060}});
  }
  AwardResult apply(const game::net::Stru_AWARD_INFO& award) {
    // Names are found in two steps: a row gives a text id such as 500050, and this lookup turns it
    // into Herb. An unknown id gives an empty text.
    return applyActivityAward(info, rows.read(), award, [](std::string_view id) {
      // The transparent comparison std::less<> lets find take the string_view directly, without
      // building a string for every lookup.
      static const std::map<std::string, std::string, std::less<>> texts = {
          {"310001", "Hero"}, {"500050", "Herb"}, {"500051", "Ore"}, {"500060", "Sword"}, {"GGQ300016", "-shard"}};
      auto it = texts.find(id);
      return it == texts.end() ? std::string() : it->second;
    });
  }
  static void value(game::net::Stru_AWARD_INFO& a, uint8_t kind, int32_t amount) {
    auto v = std::make_shared<game::net::Stru_ACTION_PROPERTY_CHG>();
    v->miChgPropertyType = kind;
    // The amount is added to what the player has and does not replace it: 300 on a balance of 100
    // ends at 400.
    v->miTargetValue = amount;
    a.moAwardValueList->push_back(v);
  }
  // The kind chooses the table in which type is looked up: 3 for itemData, 7 for fragmentCompose,
  // 2 for cardEquip. The id names the single stored record, so two entries may share a type under
  // different ids.
  static void item(game::net::Stru_AWARD_INFO& a, uint32_t id, uint8_t kind, uint16_t type, uint32_t count) {
    auto p = std::make_shared<game::net::Stru_PROPS_INST_INFO>();
    p->miPropsID = id;
    p->miPropsType = kind;
    p->miPropsTypeID = type;
    p->miCount = count;
    a.moPropsList->push_back(p);
  }
};

TEST_F(PromotionAwardTest, PowerAndEnergyStopAtTheirCapsWhileTheSummaryShowsWhatCame) {
  // This is a handle on the player's own data, so what apply changes can be read back through it
  // below.
  auto user = info.user();
  user.setPower(230);
  user.setEnergy(38);
  user.setGold(100);
  user.setExp(5);
  game::net::Stru_AWARD_INFO award;
  value(award, 15, 20);
  value(award, 16, 5);
  value(award, 4, 300);
  value(award, 17, 7);
  value(award, 99, 1000);  // a kind the award skips
  const AwardResult r = apply(award);
  // 230 + 20 would be 250 and stops at 240; 38 + 5 would be 43 and stops at 40.
  EXPECT_EQ(user.power(), 240);
  EXPECT_EQ(user.energy(), 40);
  EXPECT_EQ(user.gold(), 400);
  EXPECT_EQ(user.exp(), 12);
  // The summary shows the 20 and 5 that were sent, not the 10 and 2 that fitted. It follows its
  // own fixed order, experience first, although power was added to the award first.
  EXPECT_EQ(r.summary, "\n 经验 7 银两 300 体力 20 活力 5 ");
}

TEST_F(PromotionAwardTest, ItemsOfOneTypeStackIntoOneRecordAndNameThemOnce) {
  game::net::Stru_AWARD_INFO award;
  item(award, 9001, 3, 50, 2);
  item(award, 9002, 3, 50, 3);
  item(award, 9003, 3, 51, 1);
  item(award, 9004, 7, 70, 4);
  item(award, 9005, 2, 60, 1);
  item(award, 9006, 3, 77, 1);  // no row: no name
  auto card = std::make_shared<game::net::Stru_CARD_DISPLAY_INFO>();
  card->miCardTypeID = 1001;
  card->miCardID = 7001;
  card->miCardLv = 1;
  award.moCardList->push_back(card);
  // New records are expected at the end of the list, so the checks index from the earlier size and
  // don't assume an empty bag.
  const size_t before = info.props().getAll().size();
  const AwardResult r = apply(award);
  // Each type is named once with its total, and a count of 1 is left unwritten, as with Ore. The
  // item without a config row adds no name, but it still counts as a record.
  EXPECT_EQ(r.gains, "Hero Herbx5 Ore Hero-shardx4 Sword ");
  EXPECT_EQ(r.summary, "\n Hero Herbx5 Ore Hero-shardx4 Sword ");
  EXPECT_EQ(r.cardsAdded, 1u);
  // Six entries give five records because 9001 and 9002, both of type 50, merge.
  EXPECT_EQ(r.itemsAdded, 5u);
  const auto props = info.props().getAll();
  ASSERT_EQ(props.size(), before + 5);
  // The merged stack holds 2 + 3 = 5.
  EXPECT_EQ(props[before].count(), 5u);
  EXPECT_EQ(info.roleCard().getAll().back().serverId(), 7001u);
  // The next award of that material grows the held stack instead of adding one.
  game::net::Stru_AWARD_INFO again;
  item(again, props[before].serverId(), 3, 50, 2);
  EXPECT_EQ(apply(again).itemsAdded, 0u);
  // The held 5 grows by 2 to 7, in the same place of the list, and no record is added.
  EXPECT_EQ(info.props().getAll()[before].count(), 7u);
}

TEST_F(PromotionAwardTest, AnAwardOfNothingGivesNoSummary) {
  game::net::Stru_AWARD_INFO award;
  value(award, 4, 0);
  value(award, 15, 0);
  // Zero amounts leave no text, and without any text the leading line break is dropped too, so a
  // caller can test the summary for emptiness.
  EXPECT_EQ(apply(award).summary, "");
  EXPECT_EQ(awardSummary({.honor = 3}, ""), "\n 荣誉 3 ");
}

}  // namespace
}  // namespace model::progression::promotion::testing
