// State and table lists: the operators under loose and strict rules, absent columns, the key index and
// its staleness, chained queries and removal notices.

#include <gtest/gtest.h>

#include <functional>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "game/model/info_guild.h"
#include "game/model/info_user.h"
#include "lib/data/ObjectPointer.h"
#include "tests/support/FrameTest.h"
#include "game/model/tiny.h"

namespace model {
namespace {

// Most tests lay a list over a hand-made array of rows. For PropsModel, serverId is the key
// column: a query on it with == is answered from an index, while other columns and other operators
// scan the rows. Many of the expectations below differ only because of that split.
class StateListTest : public frame::testing::FrameTest {
 protected:
  // Key indexes are tied to the array and kept in ObjectPointer, outside the list objects, so they
  // are dropped before and after each test.
  StateListTest() { lib::ObjectPointer::resetForTesting(); }
  ~StateListTest() override { lib::ObjectPointer::resetForTesting(); }

  static std::shared_ptr<rt::Object> row(std::initializer_list<rt::Object::Entry> e) { return rt::Object::create(e); }
  // The serverIds of the rows, in order.
  static std::vector<uint32_t> ids(const std::vector<PropsModel>& rows) {
    std::vector<uint32_t> out;
    // A row without serverId reads as 0, which is how an empty row shows up in the expected
    // results.
    for (const auto& r : rows) out.push_back(r.serverId());
    return out;
  }
};

TEST_F(StateListTest, OperatorsCompareLooselyOrStrictly) {
  // The levels cover the number 5, a numeric text, a text that is no number, a bool and no level
  // at all, which counts as the default 0.
  auto a = rt::Array::create({row({{"serverId", 5}, {"level", 5}}), row({{"serverId", 6}, {"level", "12"}}),
                              row({{"serverId", 7}, {"level", "abc"}}), row({{"serverId", 8}, {"level", true}}),
                              row({{"serverId", 9}})});
  PropsModel_ArrayLib props(a);
  struct Case {
    const char* name;
    const char* column;
    rt::Value value;
    const char* op;
    // The serverIds of the matching rows in array order; empty when nothing matches.
    std::vector<uint32_t> want;
  };
  // Through the index 5 and the text 5 are one key but 05 is another, while a scan compares by
  // number and lets 05 equal 5. For > 4 the levels 5 and 12 pass, true counts as 1, the absent one
  // as 0, and abc is no number. For < the text 9, the text 12 passes because its first character
  // is lower, abc does not because letters come after digits, and the other three compare as 5, 1
  // and 0.
  const Case cases[] = {
      {"key text 5 through the index", "serverId", "5", "==", {5}},
      {"key text 05 is another key", "serverId", "05", "==", {}},
      {"key text with ===", "serverId", "5", "===", {}},
      {"scan text 05 equals 5", "level", "05", "==", {5}},
      {"text 12 matches 12", "level", 12, "==", {6}},
      {"true equals 1", "level", 1, "==", {8}},
      {"absent level matches its default 0", "level", 0, "==", {9}},
      {"!= keeps what is not loosely equal", "level", 5, "!=", {6, 7, 8, 9}},
      {"> as numbers, abc never ordered", "level", 4, ">", {5, 6}},
      {"a text that is no number is never ordered", "level", 0, ">=", {5, 6, 8, 9}},
      {"two texts by character codes, others as numbers", "level", "9", "<", {5, 6, 8, 9}},
      {"=== no conversion", "level", 12, "===", {}},
      {"!== skips rows lacking it when the default is the value", "level", 0, "!==", {5, 6, 7, 8}},
      {"a single = matches nothing", "level", 5, "=", {}},
      {"no field of the class, !=", "nothing", 1, "!=", {5, 6, 7, 8, 9}},
      {"no field of the class, ==", "nothing", 1, "==", {}},
      {"no field of the class, == null", "nothing", rt::Value::null(), "==", {5, 6, 7, 8, 9}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(ids(props.getList(c.column, c.value, c.op)), c.want);
    // getItem has to agree with getList: the first of its rows, or nothing when the list is empty.
    auto first = props.getItem(c.column, c.value, c.op);
    EXPECT_EQ(first.has_value(), !c.want.empty());
    if (first && !c.want.empty()) {
      EXPECT_EQ(first->serverId(), c.want.front());
    }
  }
}

TEST_F(StateListTest, AbsentColumnsMatchByDefaultExceptOnTheKeyIndex) {
  // PropsModel's count defaults to 1.
  auto a = rt::Array::create({row({{"serverId", 1}, {"count", 1}}), row({{"serverId", 2}, {"count", 2}}),
                              row({{"serverId", 3}}), row({})});
  PropsModel_ArrayLib props(a);
  // Row 1 matches by its value, row 3 and the empty row by the default 1. The empty row has no
  // serverId either and appears as 0.
  EXPECT_EQ(ids(props.getList("count", 1)), (std::vector<uint32_t>{1, 3, 0}));
  EXPECT_EQ(ids(props.getList("count", 1, "!==")), (std::vector<uint32_t>{2}));
  EXPECT_TRUE(props.getList("serverId", 0).empty()) << "the index never holds a row lacking the key";
  EXPECT_EQ(props.getList("serverId", 0, "===").size(), 1u) << "the scan matches the absent default";
}

TEST_F(StateListTest, DuplicateKeysAnswerInArrayOrder) {
  auto a = rt::Array::create({row({{"serverId", 4}, {"level", 1}}), row({{"serverId", 4}, {"level", 2}})});
  PropsModel_ArrayLib props(a);
  EXPECT_EQ(props.getItem("serverId", 4)->level(), 1u);
  // Keys need not be unique: the index holds both rows, and getItem above returns the earlier one.
  EXPECT_EQ(props.getList("serverId", 4).size(), 2u);
}

TEST_F(StateListTest, KeyIndexStaysStaleUntilRebuilt) {
  PropsModel_ArrayLib props;
  PropsModel p;
  p.setServerId(1);
  props.addItem(p);
  EXPECT_TRUE(props.getItem("serverId", 1).has_value()) << "addItem rebuilds the index";

  // The setter writes to the row without telling the index: the row now says 2 but is still filed
  // under 1. After a key is changed through a view, look-ups by key are only right again once the
  // index has been rebuilt.
  props.getItem("serverId", 1)->setServerId(2);
  EXPECT_TRUE(props.getItem("serverId", 1).has_value()) << "found under the old key";
  EXPECT_FALSE(props.getItem("serverId", 2).has_value());
  PropsModel_ArrayLib again(props.getArray());  // a new list over the array rebuilds it
  // The older list sees the rebuilt index as well, because the index belongs to the array and not
  // to one list.
  EXPECT_FALSE(props.getItem("serverId", 1).has_value());
  EXPECT_EQ(props.getItem("serverId", 2)->serverId(), 2u);
}

// A new list over an array keeps the index only while the rows, their order and their keys are those it
// was built over; after any other change it answers as a fresh index would.
TEST_F(StateListTest, ANewListKeepsTheIndexOnlyWhileItStillMatches) {
  struct Case {
    const char* name;
    // Runs between the building of two lists over the same array and changes the rows without
    // going through either.
    std::function<void(rt::Array&)> change;
    uint32_t key;
    int32_t wantLevel;  // -1: not found
  };
  // The rows start as key and level (1, 10), (2, 20), (2, 21). When the second row loses its key,
  // moves behind the third or leaves the array, the first row with key 2 is the one at level 21.
  const Case cases[] = {
      {"nothing changed", [](rt::Array&) {}, 2, 20},
      {"a key set through the row", [](rt::Array& a) { a.get(1).asObject()->set("serverId", 9); }, 9, 20},
      {"a key removed from the row", [](rt::Array& a) { a.get(1).asObject()->remove("serverId"); }, 2, 21},
      {"rows swapped", [](rt::Array& a) { std::swap(a.items()[1], a.items()[2]); }, 2, 21},
      {"a row replaced", [](rt::Array& a) { a.set(1, row({{"serverId", 2}, {"level", 5}})); }, 2, 5},
      {"a row pushed by other means", [](rt::Array& a) { a.push(row({{"serverId", 4}, {"level", 40}})); }, 4, 40},
      {"a row taken out by other means", [](rt::Array& a) { a.items().erase(a.items().begin() + 1); }, 2, 21},
      {"a row taken out and another pushed",
       [](rt::Array& a) {
         // One row out and one in leaves the length at three, so comparing lengths would not
         // reveal that the index is out of date. The new row stands last, and level 21 is now the
         // first with key 2.
         a.removeObject(a.get(1).asObject());
         a.push(row({{"serverId", 2}, {"level", 99}}));
       },
       2, 21},
      {"emptied and filled again to the same length",
       [](rt::Array& a) {
         a.clear();
         // Same length and same keys as could be expected, but new rows: the level is 30 + 2 = 32,
         // a value no earlier row had.
         for (int32_t id : {3, 2, 2}) a.push(row({{"serverId", id}, {"level", 30 + id}}));
       },
       2, 32},
      {"a key set through a row another list entered",
       [](rt::Array& a) {
         a.push(row({{"serverId", 5}, {"level", 50}}));
         // This list takes the pushed row into the index under key 5. The change to 7 comes after
         // that and must still be noticed when the next list is built.
         PropsModel_ArrayLib between(a.shared_from_this());
         a.get(3).asObject()->set("serverId", 7);
       },
       7, 50},
      {"a key set through a row of another indexed list",
       [](rt::Array& a) {
         // A key also changes in an unrelated indexed array, just before the one in this array;
         // the first change must not hide the second. The row at level 10 then has key 2 and
         // stands before the others, so it is the one found.
         auto other = rt::Array::create({row({{"serverId", 1}, {"level", 1}})});
         PropsModel_ArrayLib elsewhere(other);
         other->get(0).asObject()->set("serverId", 8);
         a.get(0).asObject()->set("serverId", 2);
       },
       2, 10},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case starts without an index from the array of the case before.
    lib::ObjectPointer::resetForTesting();
    auto a = rt::Array::create({row({{"serverId", 1}, {"level", 10}}), row({{"serverId", 2}, {"level", 20}}),
                                row({{"serverId", 2}, {"level", 21}})});
    // Needed only for its side effect: it builds the index that the change then puts to the test.
    PropsModel_ArrayLib first(a);
    c.change(*a);
    PropsModel_ArrayLib again(a);
    auto found = again.getItem("serverId", c.key);
    EXPECT_EQ(found ? static_cast<int32_t>(found->level()) : -1, c.wantLevel);
  }
}

// Adds and deletes enter or take out their rows alone; an index that no longer matches the array (rows
// pushed by other means, a key changed through a view) is rebuilt instead.
TEST_F(StateListTest, AddAndDeleteKeepTheIndexCurrent) {
  auto a = rt::Array::create({row({{"serverId", 1}, {"level", 10}}), row({{"serverId", 2}, {"level", 20}})});
  PropsModel_ArrayLib props(a);
  auto add = [&](uint32_t id, uint32_t level) {
    PropsModel p;
    p.setServerId(id);
    p.setLevel(level);
    props.addItem(p);
  };
  add(3, 30);
  // A second row with key 2, which the index has to place behind the first.
  add(2, 21);
  EXPECT_EQ(props.getItem("serverId", 3)->level(), 30u);
  ASSERT_EQ(props.getList("serverId", 2).size(), 2u);
  EXPECT_EQ(props.getList("serverId", 2)[1].level(), 21u);

  EXPECT_EQ(props.delItem("serverId", 2)->level(), 20u);
  EXPECT_EQ(props.getItem("serverId", 2)->level(), 21u) << "the later row with the key is left";

  // The index does not know this row. The next add has to notice the mismatch and rebuild, because
  // entering row 8 alone would leave row 7 impossible to find by key.
  a->push(row({{"serverId", 7}}));  // by other means
  add(8, 80);
  EXPECT_TRUE(props.getItem("serverId", 7).has_value());
  EXPECT_TRUE(props.getItem("serverId", 8).has_value());

  props.getItem("serverId", 1)->setServerId(5);  // stale: still under 1
  // The row is found by a scan on level. Its serverId is 5 by now while the index has it under 1,
  // so removing only the entry for its present key would leave a deleted row to be found under 1.
  EXPECT_EQ(props.delItem("level", 10)->serverId(), 5u);
  EXPECT_FALSE(props.getItem("serverId", 1).has_value()) << "the deleted row left no entry behind";
  EXPECT_FALSE(props.getItem("serverId", 5).has_value());
  // Of the two rows with key 2 only the one at level 21 is left to delete, which leaves 3, 7 and
  // 8.
  EXPECT_EQ(props.delList("serverId", 2).size(), 1u);
  EXPECT_EQ(ids(props.getAll()), (std::vector<uint32_t>{3, 7, 8}));
  EXPECT_EQ(props.getItem("serverId", 8)->level(), 80u);
}

TEST_F(StateListTest, ChainedQueriesIntersectOrAppend) {
  auto a = rt::Array::create({row({{"serverId", 1}, {"type", 3}, {"level", 4}}),
                              row({{"serverId", 2}, {"type", 3}, {"level", 5}}),
                              row({{"serverId", 3}, {"type", 2}, {"level", 5}})});
  PropsModel_ArrayLib props(a);
  // type == 3 gives rows 1 and 2, level == 5 gives rows 2 and 3. With true for the second query
  // only row 2, found by both, remains. With false its rows are appended, which gives 1, 2, 3: row
  // 2 appears once, and the first item is row 1.
  EXPECT_EQ(props.getItemArr({"type", "level"}, {3, 5}, {"==", "=="}, {true, true})->serverId(), 2u);
  EXPECT_EQ(props.getItemArr({"type", "level"}, {3, 5}, {"==", "=="}, {true, false})->serverId(), 1u);
  EXPECT_EQ(ids(props.getListArr({"type", "level"}, {3, 5}, {"==", "=="}, {true, false})),
            (std::vector<uint32_t>{1, 2, 3}));
  EXPECT_TRUE(props.getListArr({}, {}, {}, {}).empty());
}

TEST_F(StateListTest, RemovalsNotifyAsAsked) {
  auto info = rt::Object::create({{"props", rt::Array::create()}});
  frame::g::bridge().setObjByName("allInfo", info);
  int calls = 0;
  frame::g::event().addEventData(info, "props", rt::makeFunction([&calls] { ++calls; })).release();
  PropsModel_ArrayLib props(info->get("props").arrayRef(), "allInfo", "");
  for (uint32_t id : {1u, 2u, 3u, 4u}) {
    PropsModel p;
    p.setServerId(id);
    p.setType(id == 4 ? 9 : 3);
    props.addItem(p);
  }
  // The last argument asks for a notice, but a delete that finds no row raises none. The zero that
  // follows also shows that the four adds were silent.
  EXPECT_FALSE(props.delItem("serverId", 99, "==", true).has_value());
  EXPECT_EQ(calls, 0);
  EXPECT_EQ(props.delItem("serverId", 4, "==", true)->serverId(), 4u);
  EXPECT_EQ(calls, 1);
  calls = 0;
  // Three rows, a notice after each removal and one more after the loop. That last one finds nothing changed
  // under "allInfo", so to be seen it must find another object there: the third removal's watcher puts one
  // whose watch has a change waiting.
  auto later = rt::Object::create({{"mark", 0}});
  int laterCalls = 0;
  frame::g::event().addEventData(later, "mark", rt::makeFunction([&laterCalls] { ++laterCalls; })).release();
  // Set directly on the object after the watch was added, so the change stays unreported until a
  // notice runs over this object.
  later->set("mark", 1);
  frame::g::event().addEventData(info, "props", rt::makeFunction([&] {
    // Relies on the counting watch, which was added first, having run already: calls is 3 while
    // the third removal is being reported.
    if (calls == 3) frame::g::bridge().setObjByName("allInfo", rt::Value(later), true);
  })).release();
  EXPECT_EQ(props.delList("type", 3, "==", true).size(), 3u);
  EXPECT_EQ(calls, 3);
  EXPECT_EQ(laterCalls, 1) << "the notice after the loop";
  EXPECT_TRUE(props.getArray()->empty());
}

// A run of single deletes leaves the array's places to close up later; each notice, each other list over
// the array and each later add must still see the rows as if every delete had shifted them at once.
TEST_F(StateListTest, ARunOfDeletesIsSeenRowByRow) {
  auto info = rt::Object::create({{"props", rt::Array::create()}});
  frame::g::bridge().setObjByName("allInfo", info);
  PropsModel_ArrayLib props(info->get("props").arrayRef(), "allInfo", "");
  auto add = [&](uint32_t id) {
    PropsModel p;
    p.setServerId(id);
    // Odd ids get type 1 and even ids type 0, so the query for type 0 near the end has to give 4
    // and 10.
    p.setType(id % 2);
    props.addItem(p);
  };
  for (uint32_t id = 1; id <= 8; ++id) add(id);
  std::vector<std::vector<uint32_t>> seen;
  frame::g::event().addEventData(info, "props", rt::makeFunction([&] {
    // Builds a second list over the array in the middle of the delete. A place not yet closed up
    // would show here as a missing, extra or repeated row.
    PropsModel_ArrayLib reader(info->get("props").arrayRef());
    seen.push_back(ids(reader.getAll()));
  })).release();
  // Takes one row from the middle, one near the front and the last one, so the open places do not
  // lie in one direction.
  for (uint32_t id : {5u, 2u, 8u}) EXPECT_TRUE(props.delItem("serverId", id, "==", true).has_value());
  EXPECT_EQ(seen, (std::vector<std::vector<uint32_t>>{{1, 2, 3, 4, 6, 7, 8}, {1, 3, 4, 6, 7, 8}, {1, 3, 4, 6, 7}}));

  // Quiet deletes with adds and other readers between them.
  EXPECT_TRUE(props.delItem("serverId", 1).has_value());
  // From {1, 3, 4, 6, 7} the two deletes leave {3, 4, 7}. Adding 9 and deleting 3 gives {4, 7, 9},
  // and the second try for 6 must find nothing although its place was only just given up.
  EXPECT_TRUE(props.delItem("serverId", 6).has_value());
  add(9);
  EXPECT_FALSE(props.delItem("serverId", 6).has_value());
  EXPECT_TRUE(props.delItem("serverId", 3).has_value());
  // Read from the array itself instead of through a query: its size and positions have to be
  // closed up too, with 7 in second place.
  EXPECT_EQ(props.getArray()->size(), 3u);
  EXPECT_EQ(props.getArray()->get(1).asObject()->get("serverId"), rt::Value(7));
  add(10);
  EXPECT_TRUE(props.delItem("serverId", 9).has_value());
  EXPECT_EQ(ids(props.getList("type", 0)), (std::vector<uint32_t>{4, 10}));
  EXPECT_EQ(ids(props.getAll()), (std::vector<uint32_t>{4, 7, 10}));
  EXPECT_EQ(props.delItem("serverId", 7)->serverId(), 7u);
  // A list made only now must agree with the one that did the deletes.
  EXPECT_EQ(ids(PropsModel_ArrayLib(props.getArray()).getAll()), (std::vector<uint32_t>{4, 10}));
}

TEST_F(StateListTest, QuietDelListKeepsTheOrderOfWhatStays) {
  // One object that stands in the array at two places, so the filter has to work by place and not
  // by object.
  auto twice = row({{"serverId", 9}, {"type", 3}});
  auto a = rt::Array::create({row({{"serverId", 1}, {"type", 3}}), row({{"serverId", 2}, {"type", 2}}), twice,
                              row({{"serverId", 4}, {"type", 2}}), twice, row({{"serverId", 6}, {"type", 3}})});
  PropsModel_ArrayLib props(a);
  const auto removed = props.delList("type", 3);
  std::vector<uint32_t> removedIds;
  for (const auto& r : removed) removedIds.push_back(r.serverId());
  EXPECT_EQ(removedIds, (std::vector<uint32_t>{1, 9, 9, 6})) << "a row held twice leaves twice";
  EXPECT_EQ(ids(props.getAll()), (std::vector<uint32_t>{2, 4}));
  EXPECT_EQ(props.getItem("serverId", 4)->type(), 2u) << "the index follows the filtered array";
  EXPECT_FALSE(props.getItem("serverId", 9).has_value());
  EXPECT_TRUE(props.delList("type", 3).empty());
}

TEST_F(StateListTest, DelAllEmptiesTheSharedArrayInPlace) {
  AllianceModel guild;
  auto array = guild.getObject()->get("members");  // absent yet
  EXPECT_TRUE(array.isUndefined());
  // The first call puts the array into the guild's record. Later calls return views on that same
  // array, so a delAll through another view also empties this one.
  auto members = guild.members();
  members.addItem(AllianceMemModel());
  members.addItem(AllianceMemModel());
  auto removed = guild.members().delAll();
  EXPECT_EQ(removed.size(), 2u);
  // Had delAll put a new array into the record, views made earlier would go on working on one the
  // guild no longer uses.
  EXPECT_EQ(guild.getObject()->get("members").arrayRef(), members.getArray());
  EXPECT_TRUE(members.getArray()->empty());
}

TEST_F(StateListTest, BoundListResolvesItsPathBeforeQueries) {
  auto info = rt::Object::create();
  frame::g::bridge().setObjByName("allInfo", info);
  auto seeded = rt::Array::create({row({{"id", 3}})});
  // Nothing is stored at this path yet, so the list puts its seed array there.
  AllianceModel_ArrayLib list(seeded, "allInfo", "guilds");
  EXPECT_EQ(info->get("guilds").arrayRef(), seeded);
  // Replaces the array at the path after the list was made. The query has to follow the path
  // again; with the seed array it would find only id 3.
  info->set("guilds", rt::Array::create({row({{"id", 8}})}));
  EXPECT_TRUE(list.getItem("id", 8).has_value());
  EXPECT_EQ(AllianceModel_ArrayLib::getThis().getAll().size(), 0u);
}

TEST_F(StateListTest, TableListsNeverMatchAbsentColumnsAndIndexOnce) {
  auto a = rt::Array::create({row({{"card_id", 1}, {"title", "x"}}), row({{"card_id", 2}})});
  TinyRowModel_ArrayLib table(a);
  EXPECT_TRUE(lib::ObjectPointer::hasArrayKey(a, "card_id"));
  EXPECT_EQ(table.getList("title", "x", "!=").size(), 0u) << "a row lacking the column never matches";
  EXPECT_EQ(table.getItem("card_id", "2")->title(), "");
  // A table's index is built once and not compared with the rows again, so this row stays filed
  // under 1. A state list would notice the changed key and rebuild when a new list is made over
  // the array.
  a->get(0).asObject()->set("card_id", 7);
  TinyRowModel_ArrayLib again(a);  // an indexed array is not indexed again
  EXPECT_TRUE(again.getItem("card_id", 1).has_value());

  // Without an array, each of these queries answers with nothing instead of failing.
  TinyRowModel_ArrayLib missing;
  EXPECT_FALSE(missing.getItem("card_id", 1).has_value());
  EXPECT_TRUE(missing.getAll().empty());
  EXPECT_FALSE(missing.getItemArr({"card_id"}, {1}, {"=="}, {true}).has_value());

  // The variant that matches absent columns by the row's zero.
  TinyZeroRowModel_ArrayLib zero(rt::Array::create({row({{"n", 1}}), row({})}));
  // Only the empty row matches, because its absent n counts as 0. A TinyRowModel list would pass
  // over such a row.
  EXPECT_EQ(zero.getList("n", 0).size(), 1u);
}

TEST_F(StateListTest, RowModelsReadZeroOrNoValueForAbsentColumns) {
  // The id is stored as text and converted when it is read.
  TinyRowModel r(row({{"card_id", "12"}}));
  EXPECT_EQ(r.card_id(), 12u);
  EXPECT_EQ(r.hp(), 0);
  EXPECT_EQ(r.title(), "");
  EXPECT_TRUE(r.get("title").isString());
  TinyZeroRowModel z(row({}));
  // The two row classes differ for an absent text: title above reads as an empty string, word as
  // null.
  EXPECT_TRUE(z.get("word").isNull());
  // State models such as UserModel write their defaults into the record they are laid over; a row
  // model leaves its row unchanged.
  EXPECT_FALSE(r.getObject()->has("hp")) << "nothing is stored into a row";
}

}  // namespace
}  // namespace model
