#include <gtest/gtest.h>

#include <map>

#include "engine/value/ByteArray.h"
#include "frame/g.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/TableRules.h"
#include "lib/file/AMFFile.h"
#include "lib/file/AMFFileListConfig.h"

namespace model {
namespace {

using O = rt::Object;

std::shared_ptr<rt::ByteArray> body(std::shared_ptr<rt::Array> rows) {
  auto b = std::make_shared<rt::ByteArray>();
  b->writeObject(rt::Value(rows));
  return b;
}

// The pack's tables found through its look-up function; "vipLevel" is listed but has no file.
TEST(RegistryPackTest, TablesFromThePackListMissingFilesGiveEmptyLists) {
  frame::g::log().isLog = false;
  auto package = lib::AMFFile::create();
  package->path = "config/plan/config.mbin";
  auto list = lib::AMFFileListConfig::create();
  list->path = "config.mbin";
  list->parentPackage = package;
  list->pushItem("userExp", "a");
  list->pushItem("vipLevel", "b");
  list->pushItem("official", "c");
  list->pushItem("unknownTable", "d");
  std::map<std::string, std::shared_ptr<rt::ByteArray>> files;
  auto lv = rt::Array::create();
  lv->push(rt::Value(O::create({{"lv", 1}, {"role_max", 30}})));
  files[list->itemPath("a")] = body(lv);
  auto titles = rt::Array::create();
  titles->push(rt::Value(O::create({{"official_id", 4}, {"role_max", 5}, {"prestige", 0}})));
  files[list->itemPath("c")] = body(titles);
  files[list->itemPath("d")] = body(rt::Array::create());
  list->getItemMethod = [&](const std::string& path) -> std::shared_ptr<lib::GFileBase> {
    auto it = files.find(path);
    if (it == files.end()) return nullptr;
    auto node = lib::AMFFile::create();
    node->setBodyByte(it->second);
    return node;
  };

  auto tree = O::create();
  auto read = ReadModel::fromPack(*list, tree);
  EXPECT_EQ(read->tree(), tree);
  EXPECT_TRUE(tree->has("unknownTable"));  // copied, never read
  EXPECT_EQ(read->userExp().getAll().size(), 1u);
  EXPECT_EQ(read->vipLevel().getArray(), nullptr);
  auto bag = progression::cardBag(*read, 1, 0, progression::titleFromPrestige(read->official(), 10), 2);
  EXPECT_EQ(bag.capacity, 35);  // no VIP row: no expansion slots
  EXPECT_FALSE(bag.canExpand);
  frame::g::resetForTesting();
}

}  // namespace
}  // namespace model

namespace model {
namespace {

// The card tables stand in the registry beside the others, in the pack's slot order.
TEST(RegistryPackTest, CardTablesAreMembersInSlotOrder) {
  EXPECT_EQ(ConfigTables::kNames.size(), 57u);
  EXPECT_EQ(ConfigTables::kNames[0], "official");
  EXPECT_EQ(ConfigTables::kNames[3], "cardRole");
  EXPECT_EQ(ConfigTables::kNames[22], "clientVarsConfig");
  EXPECT_EQ(ConfigTables::kNames[56], "tongzhitishi");
  auto cards = rt::Array::create();
  cards->push(rt::Value(O::create({{"card_id", 1001}})));
  auto tree = O::create();
  tree->set("cardRole", rt::Value(cards));
  ReadModel read(tree);
  EXPECT_TRUE(read.cardRole().getItem("card_id", 1001));
  EXPECT_TRUE(read.cardExp().getAll().empty());
  EXPECT_EQ(read.cardExp().getArray(), nullptr);
}

}  // namespace
}  // namespace model
