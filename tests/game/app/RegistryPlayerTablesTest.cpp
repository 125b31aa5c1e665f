#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "game/app/RegistryPlayerTables.h"
#include "game/model/read/Read8Tables7.h"
#include "tests/game/app/InstallFixture.h"

namespace app {
namespace {

using testing::InstallFixture;

TEST(RegistryPlayerTables, TheRealTablesAnswerTheRules) {
  model::registerTables7();
  auto tree = rt::Object::create();
  auto table = [&](const char* name, std::vector<std::shared_ptr<rt::Object>> rows) {
    auto a = rt::Array::create();
    for (auto& r : rows) a->push(rt::Value(r));
    tree->set(name, rt::Value(a));
  };
  table("cardRole", {InstallFixture::row({{"card_id", 1001}, {"Cquality", 4}, {"Cstr", 30}, {"CstrAdd", 5}, {"Clvcap", 60}})});
  table("cardEquip", {InstallFixture::row({{"Id", 2001}, {"Type", 3}, {"Att", 40}, {"attXnum", 2}})});
  table("skillRelation", {InstallFixture::row({{"cardid", 7}, {"bskillid", 1}}), InstallFixture::row({{"cardid", 7}, {"bskillid", 2}}),
                          InstallFixture::row({{"cardid", 8}, {"bskillid", 3}})});
  table("cardExp", {InstallFixture::row({{"card_lv", 3}, {"jexp2", 150}})});
  table("userExp", {InstallFixture::row({{"lv", 5}, {"exp", 900}, {"friend_max", 20}})});
  table("vipLevel", {InstallFixture::row({{"vip_lv", 1}, {"money", 60}}), InstallFixture::row({{"vip_lv", 2}, {"money", 300}})});
  table("clientVarsConfig", {InstallFixture::row({{"name", "sectCount"}, {"vars", "3"}}), InstallFixture::row({{"name", "url"}, {"vars", "http://x"}})});
  RegistryPlayerTables tables(model::ReadModel::getThis(tree));

  const auto* card = tables.cardRole(1001);
  ASSERT_NE(card, nullptr);
  EXPECT_EQ(card->Cquality, 4);
  EXPECT_EQ(card->Cstr, 30);
  EXPECT_EQ(card->CstrAdd, 5);
  EXPECT_EQ(card->Clvcap, 60u);
  EXPECT_EQ(tables.cardRole(1001), card);  // the same row each time
  EXPECT_EQ(tables.cardRole(9), nullptr);
  const auto* equip = tables.cardEquip(2001);
  ASSERT_NE(equip, nullptr);
  EXPECT_EQ(equip->Type, 3u);
  EXPECT_EQ(equip->Att.at(10), 60u);
  auto relations = tables.skillRelation(7);
  ASSERT_EQ(relations.size(), 2u);
  EXPECT_EQ(relations[1]->bskillid, 2u);
  EXPECT_TRUE(tables.skillRelation(99).empty());
  EXPECT_EQ(tables.cardExp(3, "jexp2"), 150);
  EXPECT_EQ(tables.cardExp(4, "jexp2"), std::nullopt);
  EXPECT_EQ(tables.userExp(5)->friend_max, 20);
  EXPECT_EQ(tables.userExp(6), nullptr);
  ASSERT_EQ(tables.vipLevels().size(), 2u);
  EXPECT_EQ(tables.vipLevels()[1].money, 300);
  EXPECT_EQ(tables.clientVar("sectCount"), 3);
  EXPECT_EQ(tables.clientVar("url"), std::nullopt);
  EXPECT_EQ(tables.clientVarOr("missing", 5), 5);
}

}  // namespace
}  // namespace app
