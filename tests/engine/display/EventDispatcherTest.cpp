/*
 * Checks how events travel and how listeners are stored: phase order, priority, stopping, changes
 * during a dispatch, weak and strong bindings, and cloning. Plain dispatchers serve where one
 * object is enough, and a three-level sprite tree serves where the path from root to target
 * matters. Listeners write labels to a log, and comparing the log with an expected list shows both
 * who ran and in what order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/display/EventDispatcher.h"
#include "engine/display/IOErrorEvent.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Sprite.h"
#include "engine/value/Bind.h"

namespace rt {
namespace {

// Target for weak bindings; its log shows how many times the bound member really ran.
class Receiver : public NativeObject {
 public:
  void onEvent(Event& e) { log.push_back(e.type()); }
  std::vector<std::string> log;
};

// Three nested sprites: root > middle > leaf.
struct Tree {
  // Members initialise in declaration order and each sprite is added to the one before, so this
  // order must be kept.
  std::shared_ptr<Sprite> root = Sprite::create();
  std::shared_ptr<Sprite> middle = root->addChild(Sprite::create());
  std::shared_ptr<Sprite> leaf = middle->addChild(Sprite::create());
  std::vector<std::string> log;

  // Logs the label with the phase number: 1 for capture, 2 for target, 3 for bubbling. The
  // function holds `this`, so the Tree must stay where it is while recorders are registered.
  Function recorder(std::string label) {
    return makeFunction([this, label](Event& e) {
      log.push_back(label + ":" + std::to_string(static_cast<int>(e.eventPhase())));
    });
  }
};

// Going down, the root hears before the middle; going up, the middle hears before the root.
// Without bubbling the event ends at the leaf, but the capture phase still runs.
TEST(EventDispatch, CaptureTargetBubbleOrder) {
  Tree t;
  t.root->addEventListener("x", t.recorder("root-capture"), true);
  t.root->addEventListener("x", t.recorder("root"));
  t.middle->addEventListener("x", t.recorder("middle-capture"), true);
  t.middle->addEventListener("x", t.recorder("middle"));
  t.leaf->addEventListener("x", t.recorder("leaf-capture"), true);
  t.leaf->addEventListener("x", t.recorder("leaf"));

  struct Case {
    const char* name;
    bool bubbles;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"bubbling", true, {"root-capture:1", "middle-capture:1", "leaf:2", "middle:3", "root:3"}},
      {"not bubbling", false, {"root-capture:1", "middle-capture:1", "leaf:2"}},
  };
  // The six listeners serve both cases, so only the log is reset.
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    t.log.clear();
    t.leaf->dispatchEvent(Event::create("x", c.bubbles));
    EXPECT_EQ(t.log, c.want) << "capture listeners on the target itself do not run";
  }
}

TEST(EventDispatch, PriorityThenInsertionOrder) {
  auto d = EventDispatcher::create();
  std::vector<std::string> log;
  auto add = [&](const char* name, int priority) {
    // The log is shared by reference, but name is copied, since that parameter ends when add
    // returns while the listener lives on.
    d->addEventListener("x", makeFunction([&log, name](Event&) { log.push_back(name); }), false, priority);
  };
  add("a0", 0);
  add("b5", 5);
  add("c0", 0);
  add("d-1", -1);
  add("e5", 5);
  d->dispatchEvent(Event::create("x"));
  // Higher priority runs first and equal priorities keep the order of adding: b5 before e5, then
  // a0 before c0, with -1 last.
  EXPECT_EQ(log, (std::vector<std::string>{"b5", "e5", "a0", "c0", "d-1"}));
}

TEST(EventDispatch, StopPropagationFinishesCurrentObject) {
  struct Case {
    const char* name;
    bool immediate;
    std::vector<std::string> want;
  };
  const Case cases[] = {
      {"stopPropagation", false, {"leaf1", "leaf2"}},
      {"stopImmediatePropagation", true, {"leaf1"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new tree per case; on a shared one the listeners of the first case would run again in the
    // second.
    Tree t;
    std::vector<std::string> log;
    const bool immediate = c.immediate;
    t.leaf->addEventListener("x", makeFunction([&log, immediate](Event& e) {
                               log.push_back("leaf1");
                               if (immediate) e.stopImmediatePropagation();
                               else e.stopPropagation();
                             }));
    t.leaf->addEventListener("x", makeFunction([&log](Event&) { log.push_back("leaf2"); }));
    t.middle->addEventListener("x", makeFunction([&log](Event&) { log.push_back("middle"); }));
    // The event bubbles, so middle would be logged if the stop had no effect.
    t.leaf->dispatchEvent(Event::create("x", true));
    EXPECT_EQ(log, c.want);
  }
}

TEST(EventDispatch, SnapshotDecidesWhoRunsDuringDispatch) {
  auto d = EventDispatcher::create();
  std::vector<std::string> log;
  // Kept in variables because removeEventListener needs the same function that was added.
  Function second = makeFunction([&log](Event&) { log.push_back("second"); });
  Function late = makeFunction([&log](Event&) { log.push_back("late"); });
  d->addEventListener("x", makeFunction([&](Event&) {
                        log.push_back("first");
                        d->removeEventListener("x", second);  // still runs this time
                        d->addEventListener("x", late);        // waits for the next dispatch
                      }));
  d->addEventListener("x", second);
  d->dispatchEvent(Event::create("x"));
  EXPECT_EQ(log, (std::vector<std::string>{"first", "second"}));
  log.clear();
  // The first listener runs its changes again: second is already gone, and adding late again is a
  // duplicate, so late runs once.
  d->dispatchEvent(Event::create("x"));
  EXPECT_EQ(log, (std::vector<std::string>{"first", "late"}));
}

TEST(EventDispatch, PathIsFixedBeforeCapture) {
  Tree t;
  std::vector<std::string> log;
  // Removing the leaf during capture does not change who hears the bubble.
  t.root->addEventListener("x", makeFunction([&](Event&) { t.middle->removeChild(t.leaf); }), true);
  t.middle->addEventListener("x", makeFunction([&](Event&) { log.push_back("middle"); }));
  t.leaf->dispatchEvent(Event::create("x", true));
  EXPECT_EQ(log, (std::vector<std::string>{"middle"}));
  // Shows that the removal did happen during the dispatch, so the bubble followed the old path
  // rather than the current parents.
  EXPECT_EQ(t.leaf->parent(), nullptr);
}

TEST(EventDispatch, DuplicateAddIsIgnoredAndFreshBindingRemoves) {
  auto d = EventDispatcher::create();
  auto r = std::make_shared<Receiver>();
  // Each bindWeak call makes a new binding. Two bindings match when receiver and member are the
  // same, so the second add is a duplicate and a fresh binding can remove the first.
  d->addEventListener("x", bindWeak(r, &Receiver::onEvent));
  d->addEventListener("x", bindWeak(r, &Receiver::onEvent));
  d->addEventListener("x", bindWeak(r, &Receiver::onEvent), true);  // another phase: a separate listener
  d->dispatchEvent(Event::create("x"));
  // One entry: the duplicate was dropped, and the capture listener does not run when the
  // dispatcher itself is the target.
  EXPECT_EQ(r->log.size(), 1u);
  d->removeEventListener("x", bindWeak(r, &Receiver::onEvent));
  EXPECT_TRUE(d->hasEventListener("x")) << "the capture listener remains";
  d->removeEventListener("x", bindWeak(r, &Receiver::onEvent), true);
  EXPECT_FALSE(d->hasEventListener("x"));
}

TEST(EventDispatch, ExpiredWeakListenersAreSkippedAndPruned) {
  auto d = EventDispatcher::create();
  auto r = std::make_shared<Receiver>();
  d->addEventListener("x", bindWeak(r, &Receiver::onEvent));
  EXPECT_TRUE(d->hasEventListener("x"));
  // The binding does not keep the receiver alive, so this destroys it, and the query must no
  // longer count its listener.
  r.reset();
  EXPECT_FALSE(d->hasEventListener("x"));
  EXPECT_TRUE(d->dispatchEvent(Event::create("x")));
}

TEST(EventDispatch, RedispatchSendsACloneAndPreventDefaultNeedsCancelable) {
  auto a = EventDispatcher::create();
  auto b = EventDispatcher::create();
  std::shared_ptr<EventDispatcher> seenTarget;
  b->addEventListener("x", makeFunction([&](Event& e) {
                        seenTarget = e.target();
                        e.preventDefault();
                      }));
  auto event = Event::create("x", false, true);
  // This first dispatch gives the event a target; sending it again through b is what calls for a
  // clone.
  a->dispatchEvent(event);
  EXPECT_EQ(event->target(), a);
  // dispatchEvent returns false when a listener prevented the default, so the clone must have kept
  // the cancelable flag.
  EXPECT_FALSE(b->dispatchEvent(event)) << "the clone is cancelable too";
  EXPECT_EQ(seenTarget, b);
  EXPECT_EQ(event->target(), a) << "the dispatched event is untouched";
  EXPECT_TRUE(b->dispatchEvent(Event::create("x", false, false))) << "not cancelable: preventDefault is ignored";
}

// willTrigger searches the object and its ancestors, since a listener on the root would hear a
// bubbling event from the leaf; hasEventListener asks the leaf alone.
TEST(EventDispatch, WillTriggerLooksAtAncestors) {
  Tree t;
  t.root->addEventListener("x", makeFunction([](Event&) {}));
  EXPECT_TRUE(t.leaf->willTrigger("x"));
  EXPECT_FALSE(t.leaf->hasEventListener("x"));
  EXPECT_FALSE(t.leaf->willTrigger("y"));
}

TEST(EventDispatch, CloneKeepsTheConcreteClassAndFields) {
  auto mouse = MouseEvent::create(MouseEvent::CLICK, true, false, 3, 4, nullptr, 2, true);
  auto copy = mouse->clone();
  // ASSERT, because the casts below are valid only if the copy really is a MouseEvent.
  ASSERT_TRUE(copy->is<MouseEvent>());
  EXPECT_EQ(static_cast<MouseEvent&>(*copy).delta(), 2);
  EXPECT_EQ(static_cast<MouseEvent&>(*copy).localX(), 3);
  auto io = IOErrorEvent::create(IOErrorEvent::IO_ERROR, false, false, "no route", 2032);
  auto ioCopy = io->clone();
  ASSERT_TRUE(ioCopy->is<IOErrorEvent>());
  EXPECT_EQ(static_cast<IOErrorEvent&>(*ioCopy).text(), "no route");
  EXPECT_EQ(static_cast<IOErrorEvent&>(*ioCopy).errorID(), 2032);
  // Phase 0 means not dispatched yet. The text form includes the message but not the error number.
  EXPECT_EQ(io->toString(), "[IOErrorEvent type=\"ioError\" bubbles=false cancelable=false eventPhase=0 text=\"no route\"]");
}

TEST(EventDispatch, ListenerTakingTheEventSubclassThroughABinding) {
  struct Panel : NativeObject {
    void onClick(MouseEvent& e) { seen = e.stageX(); }
    // Starts at a value the event does not carry, so a handler that was not called cannot pass.
    double seen = -1;
  };
  auto panel = std::make_shared<Panel>();
  auto d = EventDispatcher::create();
  // The dispatcher deals in Event, while the member takes MouseEvent&; the binding has to bridge
  // the two.
  d->addEventListener(MouseEvent::CLICK, bindWeak(panel, &Panel::onClick));
  auto e = MouseEvent::create(MouseEvent::CLICK);
  e->setStagePoint(7, 8);
  d->dispatchEvent(e);
  EXPECT_EQ(panel->seen, 7);
}

// Two members of one receiver share its identity hash; each must still be found, removed and ordered on
// its own, among many receivers.
class TwoHandlers : public NativeObject {
 public:
  explicit TwoHandlers(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
  void first(Event&) { log_.push_back(name_ + ".first"); }
  void second(Event&) { log_.push_back(name_ + ".second"); }

 private:
  // A reference to the test's log, which has to outlive every handler that may still be called.
  std::vector<std::string>& log_;
  std::string name_;
};

TEST(EventDispatch, ManyBindingsAreFoundByReceiverAndMember) {
  auto d = EventDispatcher::create();
  std::vector<std::string> log;
  std::vector<std::shared_ptr<TwoHandlers>> r;
  for (const char* name : {"a", "b", "c"}) r.push_back(std::make_shared<TwoHandlers>(log, name));
  // After the adds the order is b.first with priority 3, then a.first, a.second and c.second.
  // Removing a.first and adding it again puts it behind c.second.
  d->addEventListener("x", bindWeak(r[0], &TwoHandlers::first));
  d->addEventListener("x", bindWeak(r[0], &TwoHandlers::second));
  d->addEventListener("x", bindWeak(r[1], &TwoHandlers::first), false, 3);
  d->addEventListener("x", bindStrong(r[2], &TwoHandlers::second));
  d->addEventListener("x", bindWeak(r[0], &TwoHandlers::second));  // already there: ignored
  d->removeEventListener("x", bindWeak(r[0], &TwoHandlers::first));
  d->removeEventListener("x", bindWeak(r[1], &TwoHandlers::second));  // never added: no effect
  d->addEventListener("x", bindWeak(r[0], &TwoHandlers::first));      // back, now last of priority 0
  d->dispatchEvent(Event::create("x"));
  // b was added third but runs first because of its priority.
  EXPECT_EQ(log, (std::vector<std::string>{"b.first", "a.second", "c.second", "a.first"}));

  log.clear();
  d->removeEventListener("x", bindWeak(r[2], &TwoHandlers::second));  // a weak binding finds the strong one
  // The vector held the only owning pointer to b, as its binding is weak; c would have stayed
  // alive through its strong one.
  r[1].reset();                                                       // its listener expires
  d->dispatchEvent(Event::create("x"));
  EXPECT_EQ(log, (std::vector<std::string>{"a.second", "a.first"}));
  d->removeEventListener("x", bindWeak(r[0], &TwoHandlers::first));
  d->removeEventListener("x", bindWeak(r[0], &TwoHandlers::second));
  // No removal was made for b.first, so this also checks that an expired listener does not count.
  EXPECT_FALSE(d->hasEventListener("x"));
}

}  // namespace
}  // namespace rt
