// Removals by object close up their places lazily; every way of reading the array must see them done.

#include "engine/value/Array.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/value/Object.h"

namespace rt {
namespace {

// The id is what ids() later prints, so each object can be told apart in an expected string.
std::shared_ptr<Object> obj(int id) { return Object::create({{"id", id}}); }

// The ids of the elements in order; "-" for one that is no object.
std::string ids(const std::vector<Value>& items) {
  // The separator goes in only once out has text, which works because each element adds at least
  // one character.
  std::string out;
  for (const Value& v : items) {
    out += out.empty() ? "" : ",";
    out += v.asObject() ? std::to_string(v.asObject()->get("id").toInt32()) : "-";
  }
  return out;
}

// rows keeps its own reference to each object, so a test can still name one after the array has
// dropped it.
struct Fixture {
  std::vector<std::shared_ptr<Object>> rows;
  std::shared_ptr<Array> array = Array::create();
  explicit Fixture(int n) {
    for (int i = 0; i < n; ++i) {
      rows.push_back(obj(i));
      array->push(rows.back());
    }
  }
};

TEST(Array, RemovalsAreSeenByEveryRead) {
  struct Case {
    const char* name;
    std::function<std::string(const Array&)> read;
    std::string want;
  };
  // Removing 3, 1 and 4 from 0..5 leaves 0,2,5. The get case also reads index 3, one past the end,
  // which gives a value that is no object and prints as "-". The text form is three times "[object
  // Object]" (15 characters) and two commas: 47.
  const Case cases[] = {
      {"items", [](const Array& a) { return ids(a.items()); }, "0,2,5"},
      {"size", [](const Array& a) { return std::to_string(a.size()); }, "3"},
      {"get", [](const Array& a) { return ids({a.get(0), a.get(1), a.get(2), a.get(3)}); }, "0,2,5,-"},
      {"clone", [](const Array& a) { return ids(a.clone()->items()); }, "0,2,5"},
      {"copy", [](const Array& a) { return ids(Array(a).items()); }, "0,2,5"},
      {"text form", [](const Array& a) { return std::to_string(Value(a.clone()).toString().size()); }, "47"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a fresh array, because a read may close up the places and would leave nothing
    // pending for the next reader.
    Fixture f(6);
    for (int id : {3, 1, 4}) EXPECT_TRUE(f.array->removeObject(f.rows[id].get()));
    EXPECT_EQ(c.read(*f.array), c.want);
  }
}

// In order, the array holds 0,2,3,5 after two removals, 0,2,3,5,6 after the push, 2,3,5,6, then
// 9,3,5,6 through the view, 9,3,6, then 9,3,6,7 and at last 9,6,7. Indexes given to items() and
// set() count the closed-up places, so index 3 is the end here and set() appends.
TEST(Array, MutationsBetweenRemovalsKeepOrder) {
  Fixture f(6);
  EXPECT_TRUE(f.array->removeObject(f.rows[1].get()));
  EXPECT_TRUE(f.array->removeObject(f.rows[4].get()));
  f.array->push(obj(6));  // appended while removals are pending
  EXPECT_TRUE(f.array->removeObject(f.rows[0].get()));
  f.array->items()[0] = obj(9);  // 2 replaced through the mutable view
  EXPECT_FALSE(f.array->removeObject(f.rows[2].get()));
  EXPECT_TRUE(f.array->removeObject(f.rows[5].get()));
  f.array->set(3, obj(7));
  EXPECT_TRUE(f.array->removeObject(f.rows[3].get()));
  EXPECT_EQ(ids(f.array->items()), "9,6,7");
  f.array->resize(1);
  EXPECT_FALSE(f.array->removeObject(f.rows[4].get())) << "already gone";
  EXPECT_FALSE(f.array->removeObject(nullptr));
  EXPECT_EQ(ids(f.array->items()), "9");
  f.array->clear();
  EXPECT_TRUE(f.array->empty());
}

// The array starts as 0,1,2,3,1,0. Removing 1, 3, 1, 0 gives 0,2,3,1,0, then 0,2,1,0, then 0,2,0,
// then 2,0: one call takes out one place, the earliest left.
TEST(Array, AnObjectHeldTwiceLeavesFromItsFirstPlace) {
  Fixture f(4);
  f.array->push(f.rows[1]);
  f.array->push(f.rows[0]);
  for (int id : {1, 3, 1, 0}) EXPECT_TRUE(f.array->removeObject(f.rows[id].get()));
  EXPECT_EQ(ids(f.array->items()), "2,0");
  EXPECT_FALSE(f.array->removeObject(f.rows[1].get()));
}

TEST(Array, ARemovedElementIsReleasedAtOnce) {
  Fixture f(3);
  std::weak_ptr<Object> gone = f.rows[1];
  EXPECT_TRUE(f.array->removeObject(f.rows[1].get()));
  // The fixture's own reference must go too, or the weak pointer could not expire whatever the
  // array did.
  f.rows[1].reset();
  EXPECT_TRUE(gone.expired()) << "before any read closes the place";
  EXPECT_EQ(f.array->size(), 2u);
}

}  // namespace
}  // namespace rt
