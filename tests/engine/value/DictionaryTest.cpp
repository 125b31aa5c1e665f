/*
 * Checks a map whose keys may be any script value. Scalars are matched by their text, objects by
 * identity, and functions by what they are bound to. With weak keys an entry disappears from reads
 * as soon as its key dies, while its value is held strongly until the entry itself is dropped,
 * which prune() does. Removals may move entries inside, so later lookups must still find the ones
 * that stay.
 */
#include "engine/value/Dictionary.h"

#include <gtest/gtest.h>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"

namespace rt {
namespace {

class Holder : public NativeObject {
  RT_CLASS(Holder, NativeObject, "test.Holder")

 public:
  void onEvent() {}
};

// 1, "1", an unsigned 1 and 1.0 all have the text "1" and share one entry. Null and undefined have
// different texts, so the undefined key finds nothing. That leaves three entries: "1", "true" and
// "null".
TEST(Dictionary, ScalarKeysShareTheirTextForm) {
  auto d = Dictionary::create();
  d->set(1, "one");
  EXPECT_EQ(d->get("1"), Value("one"));
  EXPECT_EQ(d->get(uint32_t{1}), Value("one"));
  EXPECT_EQ(d->get(1.0), Value("one"));
  d->set(true, "t");
  EXPECT_EQ(d->get("true"), Value("t"));
  d->set(nullptr, "n");
  EXPECT_TRUE(d->get(Value()).isUndefined());
  EXPECT_EQ(d->size(), 3u);
  // The first key given is the one enumerated.
  EXPECT_EQ(d->keys()[0], Value(1));
}

TEST(Dictionary, ReferenceKeysCompareByIdentity) {
  auto d = Dictionary::create();
  auto a = Object::create();
  auto b = Object::create();
  d->set(a, 1);
  d->set(b, 2);
  // This is the text both objects would give, yet as a string key it must get an entry of its own.
  d->set("[object Object]", 3);
  EXPECT_EQ(d->get(a), Value(1));
  EXPECT_EQ(d->get(b), Value(2));
  EXPECT_EQ(d->size(), 3u);
  EXPECT_TRUE(d->remove(a));
  EXPECT_FALSE(d->has(a));
  EXPECT_EQ(d->get(b), Value(2));
}

TEST(Dictionary, FunctionKeysUseBindingIdentity) {
  auto h = std::make_shared<Holder>();
  auto d = Dictionary::create();
  // The two bindWeak() calls make separate functions, equal because receiver and member are the
  // same; a fresh lambda matches neither.
  d->set(bindWeak(h, &Holder::onEvent), "handler");
  EXPECT_EQ(d->get(bindWeak(h, &Holder::onEvent)), Value("handler"));
  EXPECT_TRUE(d->get(makeFunction([] {})).isUndefined());
}

TEST(Dictionary, WeakKeysVanishWhenTheKeyDies) {
  auto d = Dictionary::create(Dictionary::Keys::Weak);
  auto keep = Object::create();
  auto value = Array::create();
  std::weak_ptr<Array> watchValue = value;
  {
    auto temp = Object::create();
    auto native = std::make_shared<Holder>();
    // The move leaves the dictionary as the only owner of the array, so watchValue shows exactly
    // when the entry lets go of it.
    d->set(temp, std::move(value));
    d->set(native, 2);
    d->set(keep, 3);
    // A bound function counts as dead once its receiver is gone, so this entry goes together with
    // the one for native.
    d->set(bindWeak(native, &Holder::onEvent), 4);
    d->set("text", 5);
    EXPECT_EQ(d->size(), 5u);
    EXPECT_FALSE(watchValue.expired());  // values are held strongly
  }
  // Of five entries, those for temp, native and the bound function are gone. A text key has no
  // lifetime and stays, and size() is right even before prune().
  EXPECT_EQ(d->size(), 2u);
  EXPECT_EQ(d->get(keep), Value(3));
  EXPECT_EQ(d->get("text"), Value(5));
  const auto keys = d->keys();
  ASSERT_EQ(keys.size(), 2u);
  EXPECT_EQ(keys[0].asObject(), keep.get());
  d->prune();
  EXPECT_TRUE(watchValue.expired());  // pruning drops the dead entry's value
  EXPECT_EQ(d->size(), 2u);
}

TEST(Dictionary, StrongKeysKeepTheirObjectsAlive) {
  auto d = Dictionary::create();
  std::weak_ptr<Object> watch;
  {
    auto temp = Object::create();
    watch = temp;
    d->set(temp, 1);
  }
  EXPECT_FALSE(watch.expired());
  ASSERT_EQ(d->keys().size(), 1u);
  EXPECT_EQ(d->keys()[0].asObject(), watch.lock().get());
}

// Object and number keys alternate, 200 entries in all, and 180 are removed from the front. The 20
// left were added last, so they are the ones that shift if the storage closes up, and each must
// still lead to its own value.
TEST(Dictionary, ManyRemovalsCompactAndKeepLookups) {
  auto d = Dictionary::create();
  std::vector<std::shared_ptr<Object>> objects;
  for (int i = 0; i < 100; ++i) {
    objects.push_back(Object::create());
    d->set(objects.back(), i);
    d->set(i, -i);
  }
  for (int i = 0; i < 90; ++i) {
    EXPECT_TRUE(d->remove(objects[static_cast<size_t>(i)]));
    EXPECT_TRUE(d->remove(i));
  }
  EXPECT_EQ(d->size(), 20u);
  for (int i = 90; i < 100; ++i) {
    EXPECT_EQ(d->get(objects[static_cast<size_t>(i)]), Value(i));
    EXPECT_EQ(d->get(i), Value(-i));
  }
}

}  // namespace
}  // namespace rt
