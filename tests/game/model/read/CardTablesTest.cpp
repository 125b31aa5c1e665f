/*
 * Builds small tables in code and checks what typed lookups by column return. `rows` collects
 * shared row objects into an array, a table class is built over that array, and the rows it
 * returns are read through one accessor per column. One test first sends several tables through
 * AMFFile bytes and back, then builds a ReadModel on the decoded tree. Each test makes its own
 * tables, so none relies on another having run.
 */
#include <gtest/gtest.h>

#include "game/model/read/ReadModel.h"
#include "lib/file/AMFFile.h"
#include "tests/game/model/read/ConfigRows.h"

namespace model {
namespace {

using test::row;
using test::rows;

TEST(CardTablesTest, RowsBuiltInCodeReadByColumnAndAbsentColumnsReadZero) {
  RoleCardModel_ArrayLib cards(rows({row({{"card_id", 1001}, {"Cquality", -5}, {"Csell", 30}}),
                                     row({{"card_id", "1002"}, {"Cmenpai", 3}})}));
  auto first = cards.getItem("card_id", 1001);
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Cquality(), -5);
  EXPECT_EQ(first->Csell(), 30u);
  EXPECT_EQ(first->CtupoLV(), 0u);  // absent
  auto second = cards.getItem("card_id", 1002);  // a text key is found by its number
  ASSERT_TRUE(second);
  EXPECT_EQ(second->Cmenpai(), 3u);
  EXPECT_EQ(second->Cquality(), 0);
  EXPECT_FALSE(cards.getItem("card_id", 0));
  EXPECT_EQ(cards.getList("Cmenpai", 3).size(), 1u);  // key column
  // The second row has no Cquality and its accessor read 0 above, yet a search for 0 skips it, so
  // reading and matching treat absence differently.
  EXPECT_EQ(cards.getList("Cquality", 0).size(), 0u);   // a table list never matches an absent column

  StoryModel_ArrayLib story(rows({row({{"gate_id", 101}, {"battle_order", 1}, {"dub", "v1"}})}));
  EXPECT_EQ(story.getAll().front().dub(), "v1");
  EXPECT_EQ(StoryModel_ArrayLib(rows({row({{"gate_id", 1}})})).getAll().front().dub(), "");
}

TEST(CardTablesTest, KeywordColumnKeepsItsNameInTheRow) {
  PassiveSkillModel_ArrayLib skills(rows({row({{"id", 7}, {"typeid", 4}})}));
  ASSERT_TRUE(skills.getItem("id", 7));
  // `typeid` is reserved in C++, so the accessor alone carries the underscore; lookups take the
  // plain column name.
  EXPECT_EQ(skills.getItem("id", 7)->typeid_(), 4u);
  EXPECT_EQ(skills.getList("typeid", 4).size(), 1u);
}

TEST(CardTablesTest, SharedKeysAnswerEveryRowInTableOrder) {
  MonsterDownModel_ArrayLib loot(rows({row({{"lootid", 5}, {"Id", 1}}), row({{"lootid", 6}, {"Id", 2}}),
                                       row({{"lootid", 5}, {"Id", 3}})}));
  auto group = loot.getList("lootid", 5);
  ASSERT_EQ(group.size(), 2u);
  EXPECT_EQ(group[0].Id(), 1);
  EXPECT_EQ(group[1].Id(), 3);
}

TEST(CardTablesTest, EveryTableFromAPackedFileAndMissingTablesFindNothing) {
  auto pack = rt::Object::create();
  pack->set("cardRole", rows({row({{"card_id", 1001}, {"Cname", 5}})}));
  pack->set("copySmall", rows({row({{"gate_id", 101}, {"need_power", 6}})}));
  pack->set("menpaika", rows({row({{"menpai", 3}, {"quality", 5}, {"stringid", 77}})}));
  pack->set("cardExp", "not a table");

  auto node = lib::AMFFile::create();
  node->setIsRecover(false);
  node->setObj(pack);
  auto bytes = node->getByte();
  auto back = lib::AMFFile::create();
  back->setIsRecover(false);
  back->setByte(bytes);

  ReadModel tables(back->obj().objectRef());
  ASSERT_TRUE(tables.cardRole().getItem("card_id", 1001));
  EXPECT_EQ(tables.cardRole().getItem("card_id", 1001)->Cname(), 5u);
  EXPECT_EQ(tables.copySmall().getItem("gate_id", 101)->need_power(), 6);
  // Column, value and operator pair up by position: menpai == 3 together with quality == 5.
  EXPECT_EQ(tables.menpaika().getItemArr({"menpai", "quality"}, {3, 5}, {"==", "=="}, {true, true})->stringid(), 77);
  // A string stored under a table's name leaves that table without an array, while getAll still
  // gives an empty list that callers can loop over.
  EXPECT_EQ(tables.cardExp().getArray(), nullptr);
  EXPECT_TRUE(tables.cardExp().getAll().empty());
  EXPECT_FALSE(tables.story().getItem("gate_id", 101));
}

TEST(CardTablesTest, RowsAreHeldByReference) {
  auto r = row({{"Itemid", 9}});
  ItemDataModel_ArrayLib items(rows({r}));
  // Set after the table was built, so finding 12 below proves that the table shares this row
  // object instead of copying it.
  r->set("sell", 12);
  EXPECT_EQ(items.getItem("Itemid", 9)->sell(), 12);
}

}  // namespace
}  // namespace model
