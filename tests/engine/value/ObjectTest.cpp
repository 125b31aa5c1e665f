#include "engine/value/Object.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace rt {
namespace {

std::string text(const Object& o) {
  std::string out = o.className() + "{";
  for (const auto& [key, value] : o.entries()) out += key + "=" + value.toString() + " ";
  return out + "}";
}

// Objects built alike share one list of keys; whatever one of them does to its keys or class name, the
// others keep theirs.
TEST(ObjectShape, ObjectsOnOneShapeChangeIndependently) {
  auto model = Object::create({{"a", 1}, {"b", 2}, {"c", 3}});
  model->setClassName("Row");
  auto twin = Object::createLike(*model);
  for (const auto& [key, value] : model->entries()) twin->set(key, value.toNumber() * 10);
  EXPECT_TRUE(twin->sameShape(*model));
  auto shorter = Object::createLike(*model);
  shorter->set("a", 7);  // the first key of the shape only
  auto copy = model->clone();

  twin->set("d", 40);
  model->remove("b");
  copy->setClassName("Other");
  shorter->set("z", 8);
  EXPECT_EQ(text(*model), "Row{a=1 c=3 }");
  EXPECT_EQ(text(*twin), "Row{a=10 b=20 c=30 d=40 }");
  EXPECT_EQ(text(*copy), "Other{a=1 b=2 c=3 }");
  EXPECT_EQ(text(*shorter), "Row{a=7 z=8 }");
  EXPECT_FALSE(shorter->has("b")) << "a key of the shape past the object's own is not the object's";
  EXPECT_FALSE(twin->sameShape(*model));

  twin->clear();
  EXPECT_EQ(text(*twin), "Row{}");
  twin->set("c", 1);
  EXPECT_EQ(text(*twin), "Row{c=1 }");
  EXPECT_EQ(text(*copy), "Other{a=1 b=2 c=3 }");

  // Keys set out of the shape's order are searched for and keep their first place.
  auto mixed = Object::createLike(*copy);
  mixed->set("b", 1);
  mixed->set("a", 2);
  mixed->set("b", 3);
  EXPECT_EQ(text(*mixed), "Other{b=3 a=2 }");
}

TEST(ObjectShape, ACopyOfTheEntriesIsASnapshot) {
  auto o = Object::create({{"a", 1}, {"b", 2}});
  const auto snapshot = o->entries();
  o->set("a", 5);
  o->set("c", 3);
  o->remove("b");
  std::string seen;
  for (const auto& [key, value] : snapshot) seen += key + "=" + value.toString() + " ";
  EXPECT_EQ(seen, "a=1 b=2 ");
  EXPECT_EQ(text(*o), "{a=5 c=3 }");

  // The forms its users take: pairs copied out, the first and last entries, an entry by place.
  const std::vector copied(o->entries().begin(), o->entries().end());
  ASSERT_EQ(copied.size(), 2u);
  EXPECT_EQ(copied[1], (Object::Entry{"c", 3}));
  EXPECT_EQ(o->entries().front().first, "a");
  EXPECT_EQ(o->entries().back().second, Value(3));
  EXPECT_EQ(o->entries()[1].first, "c");
  EXPECT_TRUE(Object::create()->entries().empty());
}

// Objects made alike keep their first values in their own block: whatever outlives the object, and whatever
// grows or replaces its values, must hold its own copies.
TEST(ObjectShape, ValuesKeptBesideTheObjectLeaveWithIt) {
  auto model = Object::create({{"a", 1}, {"b", "text long enough to need its own storage"}});
  auto made = Object::createLike(*model);
  made->set("a", 2);
  made->set("b", model->get("b"));
  const Object::Entries snapshot = made->entries();
  const std::weak_ptr<Object> watcher = made;
  auto copy = made->clone();
  made.reset();
  EXPECT_TRUE(watcher.expired());
  EXPECT_EQ(snapshot.size(), 2u);
  EXPECT_EQ(snapshot[1].second, model->get("b"));
  EXPECT_EQ(text(*copy), "{a=2 b=text long enough to need its own storage }");

  // Past its room, and assigned over with more and with fewer values than it had room for.
  auto grown = Object::createLike(*model);
  for (int i = 0; i < 9; ++i) grown->set("k" + std::to_string(i), i);
  EXPECT_EQ(grown->get("k8"), Value(8));
  auto assigned = Object::createLike(*model);
  assigned->set("a", 5);
  *assigned = *grown;
  EXPECT_EQ(assigned->size(), 9u);
  *assigned = *Object::create({{"z", 1}});
  EXPECT_EQ(text(*assigned), "{z=1 }");
  EXPECT_TRUE(grown->remove("k0"));
  EXPECT_EQ(grown->entries().front().first, "k1");
}

// Past the linear limit the shape keeps a hashed index, shared too: an object using fewer of the shape's
// keys must not find the ones past its own.
TEST(ObjectShape, LargeShapesFindOnlyTheObjectsOwnKeys) {
  auto model = Object::create();
  for (int i = 0; i < 40; ++i) model->set("k" + std::to_string(i), i);
  auto part = Object::createLike(*model);
  for (int i = 0; i < 10; ++i) part->set("k" + std::to_string(i), -i);
  EXPECT_EQ(part->get("k9"), Value(-9));
  EXPECT_FALSE(part->has("k20"));
  part->set("k39", 1);
  EXPECT_EQ(part->size(), 11u);
  EXPECT_EQ(part->entries()[10].first, "k39");
  EXPECT_TRUE(model->remove("k0"));
  EXPECT_EQ(model->get("k39"), Value(39));
  EXPECT_EQ(model->entries()[0].first, "k1");
  EXPECT_EQ(part->get("k0"), Value(0));
  auto whole = Object::createLike(*model);
  for (const auto& [key, value] : model->entries()) whole->set(key, value);
  EXPECT_TRUE(whole->sameShape(*model));
  EXPECT_EQ(whole->get("k30"), Value(30));
  EXPECT_FALSE(whole->has("k0"));
}

}  // namespace
}  // namespace rt
