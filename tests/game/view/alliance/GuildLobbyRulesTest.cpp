// The lobby's rules as tables: the application and founding checks in their order, the lengths in code
// units, the search field's range and the ranking's next-page decision.

#include "game/model/rules/GuildLobby.h"

#include <gtest/gtest.h>

#include <string>

namespace model::rules {
namespace {

TEST(GuildLobbyRules, ApplicationChecksAnswerTheFirstThatFails) {
  struct Case {
    ApplyFacts facts;
    ApplyCheck want;
  };
  const Case cases[] = {
      {{.applications = 4, .joinCd = 28800, .dismissTime = 259200}, ApplyCheck::Pass},
      // Five applications come before the cooldown and the dissolution.
      {{.applications = 5, .joinCd = 0, .dismissTime = 0}, ApplyCheck::Full},
      {{.applications = 4, .joinCd = 28799, .dismissTime = 0}, ApplyCheck::Cooldown},
      {{.applications = 0, .joinCd = 28800, .dismissTime = 259199}, ApplyCheck::Dismissing},
      // An applied guild does nothing, but the limit and the cooldown prompts come first.
      {{.applications = 0, .applied = true, .joinCd = 28800, .dismissTime = 0}, ApplyCheck::Applied},
      {{.applications = 5, .applied = true}, ApplyCheck::Full},
      {{.applications = 1, .applied = true, .joinCd = 0}, ApplyCheck::Cooldown},
      {{.applications = 0, .joinCd = 100, .dismissTime = 259200, .joinCdSetting = 100}, ApplyCheck::Pass},
  };
  for (const auto& c : cases) EXPECT_EQ(applyCheck(c.facts), c.want) << c.facts.applications << " " << c.facts.joinCd;
  EXPECT_EQ(joinCdHours(28800), 8);
  EXPECT_EQ(joinCdHours(7199), 1);
}

bool bannedWord(std::string_view text) { return text.find("坏") != std::string_view::npos; }

TEST(GuildLobbyRules, FoundingChecksRunInOrder) {
  struct Case {
    FoundFacts facts;
    FoundCheck want;
  };
  const FoundFacts ok{.level = 15, .payType = 0, .silver = 5000000, .premium = 0, .name = "青云", .announcement = ""};
  auto with = [&](auto change) {
    FoundFacts f = ok;
    change(f);
    return f;
  };
  const Case cases[] = {
      {ok, FoundCheck::Pass},
      {with([](FoundFacts& f) { f.level = 14; f.silver = 0; f.name = ""; }), FoundCheck::LevelLow},
      {with([](FoundFacts& f) { f.silver = 4999999; f.premium = 1e9; }), FoundCheck::SilverShort},
      {with([](FoundFacts& f) { f.payType = 1; f.silver = 0; f.premium = 400; }), FoundCheck::Pass},
      {with([](FoundFacts& f) { f.payType = 1; f.silver = 1e9; f.premium = 399; }), FoundCheck::PremiumShort},
      {with([](FoundFacts& f) { f.name = "五个字名称"; }), FoundCheck::Pass},
      {with([](FoundFacts& f) { f.name = "六个字的名称"; }), FoundCheck::NameTooLong},
      {with([](FoundFacts& f) { f.name = ""; }), FoundCheck::NameEmpty},
      {with([](FoundFacts& f) { f.name = "坏人"; }), FoundCheck::Banned},
      {with([](FoundFacts& f) { f.announcement = "有坏话"; }), FoundCheck::Banned},
      // Too long comes before the banned words.
      {with([](FoundFacts& f) { f.name = "坏坏坏坏坏坏"; }), FoundCheck::NameTooLong},
  };
  for (const auto& c : cases)
    EXPECT_EQ(foundCheck(c.facts, &bannedWord), c.want) << std::string(c.facts.name) << " lv" << c.facts.level;
}

TEST(GuildLobbyRules, ChargeTaskMaximumAndLengthsInCodeUnits) {
  EXPECT_EQ(charged(5000000, 5000000), 0);
  EXPECT_EQ(charged(6000000, 5000000), 1000000);
  EXPECT_EQ(charged(100, 400), 0);  // never below zero
  EXPECT_EQ(guildTaskMax(3, 1), 6);
  EXPECT_EQ(guildTaskMax(std::nullopt, 0), 2);

  EXPECT_EQ(codeUnits("abc"), 3u);
  EXPECT_EQ(codeUnits("青云门"), 3u);
  EXPECT_EQ(codeUnits("\xF0\x9F\x98\x80"), 2u);  // beyond the basic plane: a surrogate pair
  const std::string hundred(100, 'x');
  EXPECT_EQ(cutToCodeUnits(hundred + "y", 100), hundred);
  // A pair that would pass the limit is left out whole.
  EXPECT_EQ(cutToCodeUnits(std::string(99, 'x') + "\xF0\x9F\x98\x80", 100), std::string(99, 'x'));
}

TEST(GuildLobbyRules, SearchTakesDigitsWithinThirtyTwoBits) {
  EXPECT_EQ(searchedGuildId("101"), 101u);
  EXPECT_EQ(searchedGuildId("4294967295"), 4294967295u);
  EXPECT_EQ(searchedGuildId("0000000007"), 7u);
  EXPECT_EQ(searchedGuildId("4294967296"), std::nullopt);
  EXPECT_EQ(searchedGuildId("00000000001"), std::nullopt);  // more than ten digits
  EXPECT_EQ(searchedGuildId("12a"), std::nullopt);
  EXPECT_EQ(searchedGuildId(""), std::nullopt);
}

TEST(GuildLobbyRules, NextRankingPage) {
  EXPECT_EQ(nextPage(0, 7), NextPage::NoMore);  // the kept ranking ends inside page 0
  EXPECT_EQ(nextPage(0, 10), NextPage::Fetch);
  EXPECT_EQ(nextPage(0, 20), NextPage::FromKept);
  EXPECT_EQ(nextPage(1, 20), NextPage::Fetch);
  EXPECT_EQ(nextPage(1, 15), NextPage::NoMore);
}

}  // namespace
}  // namespace model::rules
