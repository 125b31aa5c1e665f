/*
 * Checks callable values: what makes two of them equal, how long a bound receiver lives, and how
 * arguments reach the C++ parameters. A function bound to a member is identified by receiver and
 * member, one made from a lambda by its own instance. Calls take script values and convert them to
 * the parameter types before the target runs.
 */
#include "engine/value/Function.h"

#include <gtest/gtest.h>

#include "engine/value/Bind.h"
#include "engine/value/Object.h"

namespace rt {
namespace {

class Receiver : public NativeObject {
  RT_CLASS(Receiver, NativeObject, "test.Receiver")

 public:
  void onEvent(int32_t amount) { total += amount; }
  void other() {}
  std::string name(const std::string& prefix) const { return prefix + "receiver"; }
  int total = 0;
};

TEST(Function, BindingsOfSameReceiverAndMemberAreEqual) {
  auto a = std::make_shared<Receiver>();
  auto b = std::make_shared<Receiver>();
  EXPECT_EQ(bindWeak(a, &Receiver::onEvent), bindWeak(a, &Receiver::onEvent));
  // Weak or strong ownership is no part of the identity, so a listener added one way can be
  // removed with the other.
  EXPECT_EQ(bindWeak(a, &Receiver::onEvent), bindStrong(a, &Receiver::onEvent));
  EXPECT_FALSE(bindWeak(a, &Receiver::onEvent) == bindWeak(b, &Receiver::onEvent));
  EXPECT_FALSE(bindWeak(a, &Receiver::onEvent) == bindWeak(a, &Receiver::other));
}

TEST(Function, LambdasHaveInstanceIdentity) {
  // Both lambdas do the same thing, but each makeFunction() call creates a new identity; a copy
  // keeps the identity of its source.
  auto f = makeFunction([](Args) { return Value(1); });
  auto g = makeFunction([](Args) { return Value(1); });
  Function copy = f;
  EXPECT_EQ(f, copy);
  EXPECT_FALSE(f == g);
}

TEST(Function, WeakBindingDoesNothingOnceReceiverIsGone) {
  auto r = std::make_shared<Receiver>();
  Function f = bindWeak(r, &Receiver::onEvent);
  f.call(5);
  EXPECT_EQ(r->total, 5);
  std::weak_ptr<Receiver> watch = r;
  // This was the only strong reference. The binding must not keep the receiver alive, and a later
  // call must return undefined without touching it.
  r.reset();
  EXPECT_TRUE(watch.expired());
  EXPECT_TRUE(f.expired());
  EXPECT_TRUE(f.call(5).isUndefined());
  // Still equal to itself after death, so it can be removed from a listener list.
  EXPECT_EQ(f, f);
}

TEST(Function, ArgumentsAreCoercedAndMissingOnesReadAsUndefined) {
  auto r = std::make_shared<Receiver>();
  Function f = bindWeak(r, &Receiver::onEvent);
  // "7" is converted to 7 and the missing argument to 0, so the total after both calls is 7.
  f.call("7");
  f.call();  // undefined -> 0
  EXPECT_EQ(r->total, 7);
  EXPECT_EQ(bindWeak(r, &Receiver::name).call("my ").toString(), "my receiver");
  auto typed = makeFunction([](double x, const std::string& s) { return s + numberToString(x); });
  EXPECT_EQ(typed.call(1.5, "x=").toString(), "x=1.5");
}

TEST(Function, NativeArgumentsPassThrough) {
  auto r = std::make_shared<Receiver>();
  // The lambda receives the caller's own object, not a copy, so its change shows in r.
  auto f = makeFunction([](Receiver& got) { got.total = 42; });
  f.call(r);
  EXPECT_EQ(r->total, 42);
  // An object of another class cannot become a Receiver, and a pointer parameter then gets null.
  auto p = makeFunction([](Receiver* got) { return got == nullptr; });
  EXPECT_TRUE(p.call(Object::create()).toBoolean());
}

}  // namespace
}  // namespace rt
