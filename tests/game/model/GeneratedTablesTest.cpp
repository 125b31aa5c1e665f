// The generated registry of the tiny schema: one list per named table, over the tree's array of its name.

#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "game/model/TinyTables.h"
#include "lib/data/ObjectPointer.h"

namespace model {
namespace {

std::shared_ptr<rt::Array> rows(std::initializer_list<std::shared_ptr<rt::Object>> list) {
  auto array = rt::Array::create();
  for (const auto& r : list) array->push(r);
  return array;
}

TEST(GeneratedTablesTest, EachTableReadsItsOwnArrayAndAnythingElseIsMissing) {
  lib::ObjectPointer::resetForTesting();
  EXPECT_EQ(TinyTables::kNames, (std::array<std::string_view, 3>{"tinyRows", "tinyZero", "tinyModels"}));

  auto model = rt::Object::create({{"id", 4}});
  auto tree = rt::Object::create();
  tree->set("tinyRows", rt::Value(rows({rt::Object::create({{"card_id", 7}, {"hp", 30}})})));
  tree->set("tinyZero", rt::Value(5));  // not an array: missing
  tree->set("tinyModels", rt::Value(rows({model})));
  TinyTables tables(tree.get());

  ASSERT_TRUE(tables.tinyRows().getItem("card_id", 7));
  EXPECT_EQ(tables.tinyRows().getItem("card_id", 7)->hp(), 30);
  EXPECT_EQ(tables.tinyZero().getArray(), nullptr);
  EXPECT_TRUE(tables.tinyZero().getAll().empty());
  // A model read as a table row fills its defaults into the row.
  ASSERT_TRUE(tables.tinyModels().getItem("id", 4));
  EXPECT_EQ(tables.tinyModels().getItem("id", 4)->name(), "x");
  EXPECT_TRUE(model->has("name"));

  TinyTables none(nullptr);
  EXPECT_EQ(none.tinyRows().getArray(), nullptr);
  lib::ObjectPointer::resetForTesting();
}

}  // namespace
}  // namespace model
