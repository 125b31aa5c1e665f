#include "engine/value/CycleCollector.h"

#include <gtest/gtest.h>

#include "engine/value/Amf3.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Dictionary.h"
#include "engine/value/Object.h"

namespace rt {
namespace {

using Bytes = std::vector<uint8_t>;

TEST(CycleCollector, FreesCyclesNobodyHoldsAndKeepsWhatIsReached) {
  collectCycles();
  const size_t before = liveContainerCount();
  {
    // Unreachable: an object that holds itself, and a ring through an array, a dictionary and an array's
    // associative part.
    auto self = Object::create();
    self->set("self", self);
    auto ring = Array::create();
    auto dict = Dictionary::create();
    auto tail = Array::create();
    ring->push(dict);
    dict->set(tail, ring);
    tail->ensureAssociative().set("back", ring);
  }
  EXPECT_EQ(liveContainerCount(), before + 5);

  // Reachable: a cycle held from outside, one held through a function, and a weak dictionary's key.
  auto held = Object::create();
  auto child = Array::create({held});
  held->set("child", child);
  auto captured = Object::create();
  captured->set("self", captured);
  const Function holder = makeFunction([captured](Args) {});
  std::weak_ptr<Object> capturedWatch = captured;
  captured.reset();
  auto weak = Dictionary::create(Dictionary::Keys::Weak);
  auto key = Object::create();
  weak->set(key, weak);

  EXPECT_EQ(collectCycles(), 5u);
  EXPECT_EQ(liveContainerCount(), before + 5);
  EXPECT_EQ(held->get("child").asArray(), child.get());
  EXPECT_EQ(child->get(0).asObject(), held.get());
  ASSERT_FALSE(capturedWatch.expired());
  EXPECT_TRUE(capturedWatch.lock()->has("self"));
  EXPECT_EQ(weak->get(key).asDictionary(), weak.get());

  held->clear();
  capturedWatch.lock()->clear();
  weak->clear();
}

TEST(CycleCollector, AmfGraphsWithBackReferencesLeaveNothingBehind) {
  collectCycles();
  const size_t before = liveContainerCount();
  // {self: <the object>, list: [<the object>]}, then cut short inside the list.
  auto o = Object::create();
  o->set("self", o);
  o->set("list", Array::create({o}));
  const Bytes full = amf3Encode(o);
  o->clear();
  o.reset();
  ASSERT_EQ(liveContainerCount(), before);

  for (size_t n = 0; n + 1 < full.size(); ++n) {
    SCOPED_TRACE(n);
    EXPECT_FALSE(amf3Decode(std::span<const uint8_t>(full.data(), n)).ok());
    EXPECT_EQ(liveContainerCount(), before);
  }
  {
    auto decoded = amf3Decode(full);
    ASSERT_TRUE(decoded.ok());
    EXPECT_EQ(decoded->asObject()->get("self").asObject(), decoded->asObject());
  }
  EXPECT_EQ(liveContainerCount(), before + 2);
  EXPECT_EQ(collectCycles(), 2u);
  EXPECT_EQ(liveContainerCount(), before);
}

}  // namespace
}  // namespace rt
