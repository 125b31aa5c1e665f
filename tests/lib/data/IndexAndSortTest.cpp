/*
 * Tests the row index of ObjectPointer, the multi-key sort of ObjectArraySort, and the list and
 * equality helpers beside them. The index lives in static state outside the lists, so each
 * ObjectPointer test resets it first. Code that changes an indexed list changes the list first,
 * then reports the row or asks for a refresh. The tests count full builds to show when a refresh
 * can keep the index and when it has to start over.
 */
#include <gtest/gtest.h>

#include <utility>

#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "lib/data/ArrayUtil.h"
#include "lib/data/ObjectArraySort.h"
#include "lib/data/ObjectPointer.h"
#include "lib/data/VectorUtil.h"

namespace lib {
namespace {

rt::Value row(std::initializer_list<rt::Object::Entry> fields) { return rt::Object::create(fields); }

// Reduces rows to their id numbers, so that one comparison checks both which rows came back and in
// what order. Every row passed in must hold an object.
std::vector<int> ids(const std::vector<rt::Value>& rows) {
  std::vector<int> out;
  for (const auto& r : rows) out.push_back(r.asObject()->get("id").toInt32());
  return out;
}

TEST(ObjectPointer, IndexesByValueText) {
  ObjectPointer::resetForTesting();
  auto list = rt::Array::create({row({{"id", 7}, {"n", 1}}), row({{"id", 7}, {"n", 2}}), row({{"n", 3}})});
  ObjectPointer::createArrayKeyList(list, {"id"});
  // Two rows share id 7; the single-item look-up gives the first of them in list order.
  EXPECT_EQ(ObjectPointer::getArrayItem(list, "id", 7).asObject()->get("n").toInt32(), 1);
  EXPECT_EQ(ObjectPointer::getArrayList(list, "id", "7").size(), 2u) << "the text 7 finds the number 7";
  EXPECT_TRUE(ObjectPointer::getArrayItem(list, "id", 0).isNull()) << "no default: the row without id is left out";
  ObjectPointer::createArray(list, "id", 0);
  EXPECT_EQ(ObjectPointer::getArrayItem(list, "id", 0).asObject()->get("n").toInt32(), 3);
  EXPECT_TRUE(ObjectPointer::hasArrayKey(list, "id"));
  ObjectPointer::clearArray(list);
  EXPECT_FALSE(ObjectPointer::hasArray(list));
  // An empty key list creates no index at all.
  ObjectPointer::createArrayKeyList(list, {});
  EXPECT_FALSE(ObjectPointer::hasArray(list));
  // The local pointer is the sole owner of the list, so after reset the weak pointer shows whether
  // the index held on to it.
  std::weak_ptr<rt::Array> watch = list;
  ObjectPointer::createArrayKeyList(list, {"id"});
  list.reset();
  EXPECT_TRUE(watch.expired()) << "the index does not keep its list alive";
}

TEST(ObjectPointer, AppendAndRemoveKeepTheIndex) {
  ObjectPointer::resetForTesting();
  auto list = rt::Array::create({row({{"id", 1}}), row({{"id", 2}})});
  // Defaults pair with keys by position: null gives id no default, while rows without kind are
  // filed under the text none.
  ObjectPointer::createArrayKeyList(list, {"id", "kind"}, {rt::Value::null(), "none"});
  rt::Value third = row({{"id", 1}});
  // The row goes into the list before appendRow enters it under both keys, which brings the
  // indexed length from 2 to 3.
  list->push(third);
  ObjectPointer::appendRow(list, third);
  EXPECT_EQ(ObjectPointer::indexedLength(list), 3u);
  EXPECT_EQ(ObjectPointer::getArrayList(list, "id", 1).size(), 2u);
  EXPECT_EQ(ObjectPointer::getArrayList(list, "kind", "none").size(), 3u) << "the key's default applies";

  // removeRow takes the row out of the index alone; the list itself still holds it here. The other
  // row with id 1 then becomes the first match.
  EXPECT_TRUE(ObjectPointer::removeRow(list, list->items()[0]));
  EXPECT_EQ(ObjectPointer::getArrayItem(list, "id", 1), third);
  EXPECT_EQ(ObjectPointer::getArrayList(list, "kind", "none").size(), 2u);
  // A key changed after indexing: the row is not where its value says, and nothing is taken out.
  third.asObject()->set("id", 9);
  // The row is still filed under id 1 but now says 9. The removal fails as a whole, so its entry
  // under kind stays too.
  EXPECT_FALSE(ObjectPointer::removeRow(list, third));
  EXPECT_EQ(ObjectPointer::getArrayItem(list, "id", 1), third);
  EXPECT_EQ(ObjectPointer::getArrayList(list, "kind", "none").size(), 2u);
  EXPECT_FALSE(ObjectPointer::removeRow(rt::Array::create(), third)) << "no index";
}

TEST(ObjectPointer, RemovalsWithRefreshesBetweenIndexNoRowAgain) {
  ObjectPointer::resetForTesting();
  auto list = rt::Array::create();
  for (int i = 0; i < 40; ++i) list->push(row({{"id", i}, {"kind", i % 3}}));
  ObjectPointer::createArrayKeyList(list, {"id", "kind"});
  // The counter is compared with this starting value, since the first build has already been
  // counted.
  const size_t builds = ObjectPointer::fullBuildsForTesting();
  // Three rows in four, as a sale takes the sold cards out one by one with a look-up between.
  for (int i = 0; i < 40; ++i) {
    // Ids 1, 5, 9 up to 37 stay, ten rows in all. Of these, kind 1 needs an id that leaves 1 when
    // divided by both 3 and 4, which gives 1, 13, 25 and 37.
    if (i % 4 == 1) continue;
    rt::Value gone = ObjectPointer::getArrayItem(list, "id", i);
    // The row leaves the list first, then the index, and only then comes the refresh. With both
    // sides in step, the refresh finds nothing to rebuild.
    ASSERT_TRUE(list->removeObject(gone.asObject()));
    ASSERT_TRUE(ObjectPointer::removeRow(list, gone));
    ObjectPointer::refreshArrayKeyList(list, {"id", "kind"});
  }
  EXPECT_EQ(ObjectPointer::fullBuildsForTesting(), builds);
  EXPECT_EQ(ObjectPointer::indexedLength(list), 10u);
  EXPECT_TRUE(ObjectPointer::getArrayItem(list, "id", 4).isNull());
  EXPECT_EQ(ids(ObjectPointer::getArrayList(list, "kind", 1)), (std::vector<int>{1, 13, 25, 37}));
  // An append after the gaps is entered alone; the index still matches the rows in their order.
  rt::Value late = row({{"id", 99}, {"kind", 1}});
  // appendRow is not called here; the refresh itself notices the row added at the end.
  list->push(late);
  ObjectPointer::refreshArrayKeyList(list, {"id", "kind"});
  EXPECT_EQ(ObjectPointer::getArrayItem(list, "id", 99), late);
  EXPECT_EQ(ObjectPointer::fullBuildsForTesting(), builds);

  // Another change of the list beside the removal: the next refresh compares and builds again.
  rt::Value first = list->items()[0];
  // The second row has id 5 and kind 2. Changing its kind to 1 touches an indexed column, so the
  // removal that follows cannot vouch for the rest of the index. After the rebuild, id 5 takes the
  // place of the removed id 1 at the front.
  list->items()[1].asObject()->set("kind", 1);
  ASSERT_TRUE(list->removeObject(first.asObject()));
  ASSERT_TRUE(ObjectPointer::removeRow(list, first));
  ObjectPointer::refreshArrayKeyList(list, {"id", "kind"});
  EXPECT_EQ(ObjectPointer::fullBuildsForTesting(), builds + 1);
  EXPECT_EQ(ids(ObjectPointer::getArrayList(list, "kind", 1)), (std::vector<int>{5, 13, 25, 37, 99}));
}

// Rows written under fields no index reads (a quest's state, a card's level) leave the index as it stands:
// a removal after such writes keeps it, and no refresh compares the rows again; a write to a key column
// still shows at the next refresh.
TEST(ObjectPointer, WritesToOtherFieldsOfIndexedRowsKeepTheIndex) {
  ObjectPointer::resetForTesting();
  auto list = rt::Array::create();
  for (int i = 0; i < 40; ++i) list->push(row({{"id", i}, {"kind", i % 3}, {"state", 1}}));
  ObjectPointer::createArrayKeyList(list, {"id", "kind"});
  const size_t builds = ObjectPointer::fullBuildsForTesting();
  // This counter moves when a field that serves as an index key is written. The writes to state
  // must leave it unchanged.
  const uint64_t keyWrites = rt::Object::watchedKeyWrites();
  const auto& rows = std::as_const(*list).items();  // read as they stand: no change of the list itself
  for (int i = 0; i < 40; i += 2) rows[static_cast<size_t>(i)].asObject()->set("state", 2);
  EXPECT_EQ(rt::Object::watchedKeyWrites(), keyWrites);
  // Taking out id 7 shifts the later rows down by one, so finding id 8 afterwards shows that the
  // kept index followed the shift.
  rt::Value gone = ObjectPointer::getArrayItem(list, "id", 7);
  ASSERT_TRUE(list->removeObject(gone.asObject()));
  ASSERT_TRUE(ObjectPointer::removeRow(list, gone));
  ObjectPointer::refreshArrayKeyList(list, {"id", "kind"});
  EXPECT_EQ(ObjectPointer::fullBuildsForTesting(), builds);
  EXPECT_TRUE(ObjectPointer::getArrayItem(list, "id", 7).isNull());
  EXPECT_EQ(ObjectPointer::getArrayItem(list, "id", 8).asObject()->get("state").toNumber(), 2);

  // The row with id 0 moves from kind 0 to kind 2. The counter rises at once, but the index is
  // rebuilt only by the refresh, which then lists id 0 first.
  rows[0].asObject()->set("kind", 2);
  EXPECT_GT(rt::Object::watchedKeyWrites(), keyWrites);
  ObjectPointer::refreshArrayKeyList(list, {"id", "kind"});
  EXPECT_EQ(ObjectPointer::fullBuildsForTesting(), builds + 1);
  EXPECT_EQ(ids(ObjectPointer::getArrayList(list, "kind", 2)).front(), 0);
}

TEST(ObjectPointer, IndexesOfGoneListsAreDropped) {
  ObjectPointer::resetForTesting();
  auto kept = rt::Array::create({row({{"id", 5}})});
  ObjectPointer::createArrayKeyList(kept, {"id"});
  std::vector<std::weak_ptr<rt::Array>> gone;
  // Each list loses its last owner at the end of its pass, while its index was created in the
  // shared state. A new list must not be taken for one of the dead ones, and the index of the list
  // still alive must survive.
  for (int i = 0; i < 500; ++i) {
    auto l = rt::Array::create({row({{"id", i}})});
    ObjectPointer::createArrayKeyList(l, {"id"});
    gone.push_back(l);
  }
  for (const auto& w : gone) EXPECT_TRUE(w.expired()) << "an index never keeps its list alive";
  auto fresh = rt::Array::create();
  EXPECT_FALSE(ObjectPointer::hasArray(fresh));
  EXPECT_EQ(ObjectPointer::getArrayItem(kept, "id", 5).asObject()->get("id").toInt32(), 5);
}

// Rows with equal values keep their input order in every mode tried here. Ids 1 and 5 both hold 1,
// so they stay in that order ascending and descending.
TEST(ObjectArraySort, ModesAndStability) {
  std::vector<rt::Value> rows;
  const int values[] = {3, 1, 2, 3, 5, 1};
  for (int i = 0; i < 6; ++i) rows.push_back(row({{"id", i}, {"v", values[i]}}));
  using S = ObjectArraySort;
  EXPECT_EQ(ids(S::sort(rows, {S::getSortItem_p("v", 0, S::SORT_NUMBER_SMAILL_BIG)})), (std::vector<int>{1, 5, 2, 0, 3, 4}));
  EXPECT_EQ(ids(S::sort(rows, {S::getSortItem_p("v", 0, S::SORT_NUMBER_SMAILL_BIG, false)})),
            (std::vector<int>{4, 0, 3, 2, 1, 5}))
      << "descending reverses the groups, never the ties";
  // Listed values come first, in the order of the list: the 3s, then the 1s. The rest, ids 2 and
  // 4, follow in input order.
  EXPECT_EQ(ids(S::sort(rows, {S::getSortItem_p("v", 0, S::SORT_VER_ON_ARRAY, true, rt::Array::create({3, 1}))})),
            (std::vector<int>{0, 3, 1, 5, 2, 4}));
  // This mode filters: rows whose value is listed are left out of the result, so it can be shorter
  // than the input.
  EXPECT_EQ(ids(S::sort(rows, {S::getSortItem_p("v", 0, S::SORT_VER_DEL_ARRAY, true, rt::Array::create({1, 3}))})),
            (std::vector<int>{2, 4}));
  EXPECT_EQ(ids(S::sort(rows, {S::getSortItem_p("v", 0, S::SORT_VER_IN_START, true, rt::Array::create({5}))})),
            (std::vector<int>{4, 0, 1, 2, 3, 5})) << "a one-item list compares as its text";
  // The listed 5 and 2 lead, and the unlisted values follow in ascending order, 1 before 3.
  EXPECT_EQ(ids(S::sort(rows, {S::getSortItem_p("v", 0, S::SORT_REVERSE_VER_ON_ARRAY, true, rt::Array::create({5, 2}))})),
            (std::vector<int>{4, 2, 1, 5, 0, 3}));
  // Descending is not a plain mirror of the line above. The listed values move to the end as 2, 5,
  // but the unlisted ones still run 1 before 3.
  EXPECT_EQ(ids(S::sort(rows, {S::getSortItem_p("v", 0, S::SORT_REVERSE_VER_ON_ARRAY, false, rt::Array::create({5, 2}))})),
            (std::vector<int>{1, 5, 0, 3, 2, 4}));
  EXPECT_EQ(ids(S::sort(rows, {})), (std::vector<int>{0, 1, 2, 3, 4, 5}));
  EXPECT_TRUE(S::sort({}, {S::getSortItem_p("v", 0, S::SORT_NUMBER_SMAILL_BIG)}).empty());
  // A mode that works from a list is refused as soon as the sort item is made without one, before
  // any rows are seen.
  EXPECT_THROW(S::getSortItem_p("v", 0, S::SORT_VER_ON_ARRAY), std::invalid_argument);
}

TEST(ObjectArraySort, SecondKeyLookupsAndComputedValues) {
  std::vector<rt::Value> rows = {row({{"id", 0}, {"card", 10}, {"lv", 2}}), row({{"id", 1}, {"card", 11}, {"lv", 2}}),
                                 row({{"id", 2}, {"card", 10}, {"lv", 1}})};
  // Stands in for a look-up table: card 10 has star 5, any other card star 3. It answers only for
  // the column cardId, so a wrong column name would leave the rows without a star.
  auto table = [](const std::string& column, const rt::Value& value) -> rt::Value {
    const int star = value.toInt32() == 10 ? 5 : 3;
    return column == "cardId" ? row({{"star", star}}) : rt::Value::null();
  };
  using S = ObjectArraySort;
  int computedCalls = 0;
  // The function receives the row itself as its first argument and the looked-up card record as
  // its second, in the order of the pairs given below.
  auto power = S::getSortFunction("power", rt::makeFunction([&](rt::Args a) {
                                    ++computedCalls;
                                    return rt::Value(a[0].asObject()->get("lv").toNumber() * a[1].asObject()->get("star").toNumber());
                                  }),
                                  {{"this", ""}, {"shining", "card"}});
  // Star descending puts rows 0 and 2 (star 5) before row 1 (star 3). Power ascending settles the
  // tie: row 2 has 1 * 5 = 5 and row 0 has 2 * 5 = 10, which gives 2, 0, 1.
  auto sorted = S::sort(rows,
                        {S::getSortItem_shining("card", "star", 0, S::SORT_NUMBER_SMAILL_BIG, false),
                         S::getSortItem_function("power", S::SORT_NUMBER_SMAILL_BIG)},
                        {S::getSortShining("card", table, "card", 0, "cardId")}, {power});
  EXPECT_EQ(ids(sorted), (std::vector<int>{2, 0, 1}));
  EXPECT_EQ(computedCalls, 2) << "only the tied rows need the second key";
  EXPECT_THROW(S::sort(rows, {S::getSortItem_function("missing", S::SORT_NUMBER_SMAILL_BIG)}), std::invalid_argument);
}

TEST(ArrayUtil, ListOperations) {
  using V = std::vector<rt::Value>;
  EXPECT_EQ(ArrayUtil::createRepeatItem(V{"a", "b", "a", "c", "b", "a"}), (V{"a", "b"}));
  EXPECT_EQ(ArrayUtil::createUniqueCopy(V{1, 2, 1, 3}), (V{1, 2, 3}));
  // The first list decides the result, so its repeated 2 appears twice.
  EXPECT_EQ(ArrayUtil::createShare(V{1, 2, 2, 3}, V{2, 3}), (V{2, 2, 3}));
  V letters{"A", "B", "C", "D", "E"};
  // The offset is relative and the result is the new index: D goes from 3 to 3 - 2 = 1. An offset
  // past the end stops at the last place, so B at 1 moved by 10 lands at 4.
  EXPECT_EQ(ArrayUtil::moveItemGetIndex(letters, 3, -2), 1u);
  EXPECT_EQ(letters, (V{"A", "D", "B", "C", "E"}));
  V again{"A", "B", "C", "D", "E"};
  EXPECT_EQ(ArrayUtil::moveItemGetIndex(again, 1, 10), 4u);
  EXPECT_EQ(again, (V{"A", "C", "D", "E", "B"}));
  EXPECT_EQ(ArrayUtil::moveItemGetIndex(again, 9, 1), 4u);
  // Removal takes out every match but compares types strictly, so the text 1 survives the number
  // 1.
  V nums{1, "1", 1};
  ArrayUtil::removeValueFromArray(nums, 1);
  EXPECT_EQ(nums, (V{"1"}));
  // The order is random, so only the size can be checked.
  EXPECT_EQ(ArrayUtil::randomArray(V{1, 2, 3}).size(), 3u);
  EXPECT_TRUE(ObjectUtil::isPrimitiveType(""));
  EXPECT_FALSE(ObjectUtil::isPrimitiveType(rt::Value::null()));
}

TEST(VectorUtil, ConvertsToANewUntypedListAndSearchesStrictly) {
  auto row = rt::Object::create();
  std::vector<rt::Value> typed{1, "b", row};
  auto untyped = VectorUtil::vectorToArray(typed);
  EXPECT_EQ(untyped->items(), typed);
  untyped->push(2);
  EXPECT_EQ(typed.size(), 3u) << "a new list";
  EXPECT_EQ(VectorUtil::vectorToArray(*untyped)->items().size(), 4u);
  EXPECT_TRUE(VectorUtil::vectorContainsValue(typed, row));
  EXPECT_FALSE(VectorUtil::vectorContainsValue(typed, "1"));
  // Objects match by identity: another empty object is not found, though it looks the same as the
  // one in the list.
  EXPECT_FALSE(VectorUtil::vectorContainsValue(typed, rt::Object::create()));
}

}  // namespace
}  // namespace lib

namespace lib {
namespace {

// Field order is part of the comparison: a and c hold the same fields and values but were filled
// in a different order, so they are unequal.
TEST(ObjectUtil, EqualityBySerialisedForm) {
  EXPECT_FALSE(ObjectUtil::equals(1, "1"));
  auto a = rt::Object::create({{"x", 1}, {"y", "b"}});
  auto b = rt::Object::create({{"x", 1}, {"y", "b"}});
  auto c = rt::Object::create({{"y", "b"}, {"x", 1}});
  EXPECT_TRUE(ObjectUtil::equals(a, b));
  EXPECT_FALSE(ObjectUtil::equals(a, c));
}

}  // namespace
}  // namespace lib
