/*
 * Checks how a display container adds, removes, orders and owns its children, and which events go
 * with a change. The fixture supplies a stage and a shared log, and watched sprites append one
 * string per event, so one expected vector checks order and object state together. Building a
 * scene logs too, so tests clear the log before the step they measure. Other tests change the
 * child list from inside listeners and check that indexes, counts and the whole list still agree.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/base/RuntimeLog.h"
#include "engine/display/FocusEvent.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

// Listeners made by watch() hold `this` and write to log_, so they may fire only while the fixture
// is alive.
class ContainerTest : public testing::LoopTest {
 protected:
  std::shared_ptr<Stage> stage_ = Stage::create(loop(), 400, 300);
  std::vector<std::string> log_;

  // Records "<event>@<name>" for the added/removed family on `object`.
  void watch(const std::shared_ptr<DisplayObject>& object) {
    for (auto type : {Event::ADDED, Event::REMOVED, Event::ADDED_TO_STAGE, Event::REMOVED_FROM_STAGE}) {
      // The listener is stored on the object it watches, so it holds a raw pointer; a shared
      // pointer here would make a cycle that keeps the object alive.
      object->addEventListener(type, makeFunction([this, object = object.get()](Event& e) {
                                 // Bubbled copies are recorded only at their target.
                                 if (e.eventPhase() != EventPhase::AtTarget) return;
                                 // Stage and parent are read while the event is being delivered,
                                 // so the suffixes show whether the object was still attached at
                                 // that moment, not after the call.
                                 log_.push_back(e.type() + "@" + object->name() +
                                                (object->stage() ? "+stage" : "") +
                                                (object->parent() ? "+parent" : ""));
                               }));
    }
  }
  std::shared_ptr<Sprite> named(const char* name) {
    auto s = Sprite::create();
    s->setName(name);
    watch(s);
    return s;
  }
};

// ADDED concerns the one object whose parent changed, while ADDED_TO_STAGE visits the whole
// branch, parent before child.
TEST_F(ContainerTest, AddAndRemoveEventOrder) {
  auto panel = named("panel");
  auto icon = panel->addChild(named("icon"));
  EXPECT_EQ(log_, (std::vector<std::string>{"added@icon+parent"})) << "off stage: no ADDED_TO_STAGE";
  log_.clear();

  stage_->addChild(panel);
  // The icon gets no second ADDED, because its own parent did not change; it hears only that the
  // branch reached the stage.
  EXPECT_EQ(log_, (std::vector<std::string>{"added@panel+stage+parent", "addedToStage@panel+stage+parent",
                                            "addedToStage@icon+stage+parent"}));
  log_.clear();

  stage_->removeChild(panel);
  EXPECT_EQ(log_, (std::vector<std::string>{"removed@panel+stage+parent", "removedFromStage@panel+stage+parent",
                                            "removedFromStage@icon+stage+parent"}))
      << "removal events arrive while the object is still in place";
  EXPECT_EQ(panel->parent(), nullptr);
  // The icon was not removed from the panel, yet it loses its stage, since the stage is reached
  // through the panel.
  EXPECT_EQ(icon->stage(), nullptr);
}

// addChild on an object that has a parent runs a full removal first. The child leaves and
// re-enters the stage in the events even though both parents are on the same stage.
TEST_F(ContainerTest, ReparentingRemovesFromOldParentFirst) {
  auto a = stage_->addChild(named("a"));
  auto b = stage_->addChild(named("b"));
  auto child = a->addChild(named("child"));
  // Drops the events logged while a, b and child were being set up.
  log_.clear();
  b->addChild(child);
  EXPECT_EQ(log_, (std::vector<std::string>{"removed@child+stage+parent", "removedFromStage@child+stage+parent",
                                            "added@child+stage+parent", "addedToStage@child+stage+parent"}));
  EXPECT_EQ(a->numChildren(), 0);
  EXPECT_EQ(child->parent(), b);
}

TEST_F(ContainerTest, AddedEventBubblesToTheContainer) {
  auto panel = stage_->addChild(Sprite::create());
  int seen = 0;
  // The panel is already on the stage by now, so its own ADDED has passed; the phase check counts
  // just events that come up from a child.
  panel->addEventListener(Event::ADDED, makeFunction([&](Event& e) {
                            if (e.eventPhase() == EventPhase::Bubbling) ++seen;
                          }));
  panel->addChild(Shape::create());
  EXPECT_EQ(seen, 1);
}

// Branches nobody listens to send nothing; one listener anywhere that could hear (deep in the branch, or an
// ancestor capturing) still hears every member, in order.
TEST_F(ContainerTest, OnlyAListenerThatCouldHearMakesTheBranchSendItsEvents) {
  auto panel = Sprite::create(), box = Sprite::create(), leaf = Sprite::create();
  panel->setName("panel");
  box->setName("box");
  leaf->setName("leaf");
  // The branch is built off stage and without listeners, so the later stage_->addChild is what
  // makes every member eligible for ADDED_TO_STAGE.
  box->addChild(leaf);
  panel->addChild(box);
  std::vector<std::string> deep, captured;
  leaf->addEventListener(Event::ADDED_TO_STAGE, makeFunction([&](Event& e) { deep.push_back(static_cast<DisplayObject&>(*e.target()).name()); }));
  stage_->addChild(panel);
  EXPECT_EQ(deep, (std::vector<std::string>{"leaf"}));
  // Taking the branch off lets the same three objects enter the stage a second time.
  stage_->removeChild(panel);

  // The final `true` registers for the capture phase. The stage is an ancestor of all three
  // members, so it hears them parent first.
  stage_->addEventListener(Event::ADDED_TO_STAGE,
                           makeFunction([&](Event& e) { captured.push_back(static_cast<DisplayObject&>(*e.target()).name()); }), true);
  stage_->addChild(panel);
  EXPECT_EQ(captured, (std::vector<std::string>{"panel", "box", "leaf"}));
  // The leaf listener from the first part is still registered, hence one entry for each of the two
  // times the branch was added.
  EXPECT_EQ(deep, (std::vector<std::string>{"leaf", "leaf"}));

  // With no listener there is nobody to call preventDefault, so even a cancelable event reports
  // true.
  auto quiet = Sprite::create();
  EXPECT_TRUE(quiet->dispatchEvent(Event::create("nobodyHears", true, true)));
}

// The removal runs nested inside the walk that announces ADDED_TO_STAGE. The second sprite is
// already attached by then, so its removal events carry both suffixes although it was not told of
// its arrival. The panel is not watched, so its own events are missing from the log.
TEST_F(ContainerTest, ListenerThatRemovesASiblingDuringAddedToStage) {
  auto panel = Sprite::create();
  auto first = panel->addChild(named("first"));
  auto second = panel->addChild(named("second"));
  first->addEventListener(Event::ADDED_TO_STAGE, makeFunction([&](Event&) { panel->removeChild(second); }));
  log_.clear();
  stage_->addChild(panel);
  EXPECT_EQ(log_, (std::vector<std::string>{"addedToStage@first+stage+parent", "removed@second+stage+parent",
                                            "removedFromStage@second+stage+parent"}))
      << "the sibling taken off during the walk never hears ADDED_TO_STAGE";
}

// Follows one list through each operation: inserting c at 0 gives c a b, moving it to 2 gives a b
// c, and the swaps and the re-add lead to c a b.
TEST_F(ContainerTest, IndexOperations) {
  auto p = Sprite::create();
  auto a = p->addChild(Sprite::create());
  auto b = p->addChild(Sprite::create());
  auto c = p->addChildAt(Sprite::create(), 0);
  c->setName("c");
  EXPECT_EQ(p->getChildIndex(c), 0);
  EXPECT_EQ(p->getChildAt(1), a);
  EXPECT_EQ(p->getChildByName("c"), c);
  p->setChildIndex(c, 2);
  EXPECT_EQ(p->children(), (std::vector<std::shared_ptr<DisplayObject>>{a, b, c}));
  p->swapChildren(a, c);
  EXPECT_EQ(p->children(), (std::vector<std::shared_ptr<DisplayObject>>{c, b, a}));
  p->swapChildrenAt(0, 1);
  EXPECT_EQ(p->children(), (std::vector<std::shared_ptr<DisplayObject>>{b, c, a}));
  p->addChild(b);  // re-adding moves to the top
  EXPECT_EQ(p->children(), (std::vector<std::shared_ptr<DisplayObject>>{c, a, b}));
  // A container counts as containing itself.
  EXPECT_TRUE(p->contains(p.get()));
  EXPECT_TRUE(p->contains(a));
  // Both ends of the range are included: 0..1 takes c and a out of c a b and leaves b.
  p->removeChildren(0, 1);
  EXPECT_EQ(p->children(), (std::vector<std::shared_ptr<DisplayObject>>{b}));
}

// Children nobody hears leave in one batch; each heard one must still find the list as removing one child
// after another leaves it, and a listener may take a later child elsewhere.
TEST_F(ContainerTest, RemoveChildrenWithSomeChildrenHeard) {
  // Eight children in all: k0 to k6 inside the range, and one sprite after it that must stay.
  auto panel = stage_->addChild(Sprite::create());
  std::vector<std::shared_ptr<Sprite>> kids;
  for (int i = 0; i < 7; ++i) kids.push_back(panel->addChild(Sprite::create()));
  auto keep = panel->addChild(Sprite::create());  // past the range
  auto inner = kids[3]->addChild(Sprite::create());
  std::vector<std::string> seen;
  auto place = [&](const char* what, const std::shared_ptr<Sprite>& kid) {
    seen.push_back(std::string(what) + " at " + std::to_string(panel->getChildIndex(kid)) + " of " +
                   std::to_string(panel->numChildren()));
  };
  kids[1]->addEventListener(Event::REMOVED, makeFunction([&](Event&) {
                              place("k1", kids[1]);
                              // The listener shrinks the list during the removal: k5 moves to the
                              // stage, so the remaining loop must neither remove it there nor
                              // count it in the panel.
                              stage_->addChild(kids[5]);  // k5 is no longer panel's to remove
                            }));
  // The listener sits on a grandchild, so k3 counts as heard through its branch and must still be
  // in place when the event arrives.
  inner->addEventListener(Event::REMOVED_FROM_STAGE, makeFunction([&](Event&) { place("k3", kids[3]); }));
  // Removing the focused child clears the stage's focus, which sends FOCUS_OUT; that too must find
  // k4 still in the list.
  stage_->setFocus(kids[4]);
  kids[4]->addEventListener(FocusEvent::FOCUS_OUT, makeFunction([&](Event&) { place("k4", kids[4]); }));

  panel->removeChildren(0, 6);
  // k0 has gone, so k1 sees 7 of the 8. Then k5, k1 and k2 leave, so k3 sees 4, and once k3 is out
  // k4 sees 3.
  EXPECT_EQ(seen, (std::vector<std::string>{"k1 at 0 of 7", "k3 at 0 of 4", "k4 at 0 of 3"}));
  EXPECT_EQ(panel->children(), (std::vector<std::shared_ptr<DisplayObject>>{keep}));
  // Index 5 is left out because that child now belongs to the stage.
  for (int i : {0, 1, 2, 3, 4, 6}) {
    SCOPED_TRACE(i);
    EXPECT_EQ(kids[size_t(i)]->parent(), nullptr);
  }
  EXPECT_EQ(kids[5]->parent(), stage_);
  EXPECT_EQ(stage_->focus(), nullptr);
  EXPECT_EQ(inner->stage(), nullptr);
}

// Children leaving one after another next to each other (a removeChildren range, a loop of removeChildAt)
// leave a gap behind them that only a use of the whole list closes; every read in between, by index, by
// count or of the whole list, must see them gone one at a time, and a listener may add or move children.
TEST_F(ContainerTest, ChildrenLeavingInARowAreSeenOneAtATime) {
  auto panel = Sprite::create();
  std::vector<std::shared_ptr<Sprite>> kids;
  for (const char* name : {"a", "b", "c", "d", "e", "f"}) {
    kids.push_back(panel->addChild(Sprite::create()));
    kids.back()->setName(name);
  }
  // Reads by count and index, without asking for the list as a whole.
  auto names = [&] {
    std::string out;
    for (int i = 0; i < panel->numChildren(); ++i) out += panel->getChildAt(i)->name();
    return out;
  };
  // Goes through children(), the use of the whole list that closes the gap.
  auto whole = [&] {
    std::string out;
    for (const auto& c : panel->children()) out += c->name();
    return out;
  };
  std::vector<std::string> seen;
  for (int i : {1, 3, 4}) {
    kids[size_t(i)]->addEventListener(Event::REMOVED, makeFunction([&, i](Event&) {
      const auto& kid = kids[size_t(i)];
      seen.push_back(kid->name() + "@" + std::to_string(panel->getChildIndex(kid)) + " " + names() +
                     (i == 3 ? " " + whole() : ""));
      // Inserting at 0 shifts the children after it while the range is being removed. The call
      // must still remove e, now at index 2, and must leave x and a alone.
      if (i == 3) panel->addChildAt(Sprite::create(), 0)->setName("x");
    }));
  }
  panel->removeChildren(1, 4);
  // b sees all six since it is still in place. Once b and c are gone, d sees adef, and after x
  // comes in and d leaves, e sees xaef.
  EXPECT_EQ(seen, (std::vector<std::string>{"b@1 abcdef", "d@1 adef adef", "e@2 xaef"}));
  EXPECT_EQ(names(), "xaf");
  EXPECT_EQ(whole(), "xaf");
  for (int i : {1, 2, 3, 4}) EXPECT_EQ(kids[size_t(i)]->parent(), nullptr);

  // Quiet removals in a row, from the front, from the back, then mixed with other changes.
  for (const char* name : {"g", "h", "i", "j"}) panel->addChild(Sprite::create())->setName(name);
  // The list is xafghij here, and index 1 is used twice because f slides into the place of a.
  EXPECT_EQ(panel->removeChildAt(1)->name(), "a");
  EXPECT_EQ(panel->removeChildAt(1)->name(), "f");
  EXPECT_EQ(names(), "xghij");
  // Taking h out of xghij leaves xgij, so the next removal at 1 takes g, just in front of where h
  // was.
  EXPECT_EQ(panel->removeChildAt(2)->name(), "h");
  EXPECT_EQ(panel->removeChildAt(1)->name(), "g") << "the child just before the gap";
  EXPECT_EQ(panel->getChildByName("i"), panel->getChildAt(1));
  panel->swapChildrenAt(0, 2);
  EXPECT_EQ(names(), "jix");
  // x is last after the swap, so this leaves ji, and moving j to index 1 gives ij.
  EXPECT_NE(panel->removeChild(panel->getChildAt(2)), nullptr);
  panel->setChildIndex(panel->getChildAt(0), 1);
  EXPECT_EQ(whole(), "ij");
  // Called without a range, it empties the container.
  panel->removeChildren();
  EXPECT_EQ(panel->numChildren(), 0);
  EXPECT_TRUE(panel->children().empty());
}

// A bad call must log exactly one line, return null where it returns a child, and leave p and its
// child as they were. All cases share the same objects, so a case that changed them would also
// spoil those after it.
TEST_F(ContainerTest, BadArgumentsFailSoftWithOneLine) {
  auto p = Sprite::create();
  auto child = p->addChild(Sprite::create());
  auto stranger = Sprite::create();
  struct Case {
    const char* name;
    std::function<void()> call;
    const char* line;
  };
  // With one child, addChildAt accepts 0 and 1, since 1 appends, while removeChildAt accepts only
  // 0.
  const Case cases[] = {
      {"addChildAt past the end", [&] { p->addChildAt(Sprite::create(), 5); }, "addChildAt: index 5 is out of range 0..1"},
      {"getChildAt negative", [&] { EXPECT_EQ(p->getChildAt(-1), nullptr); }, "getChildAt: index -1"},
      {"removeChild of a stranger", [&] { EXPECT_EQ(p->removeChild(stranger), nullptr); }, "not a child"},
      {"removeChildAt past the end", [&] { EXPECT_EQ(p->removeChildAt(1), nullptr); }, "removeChildAt: index 1"},
      {"adding an ancestor", [&] { child->addChild(p); }, "cannot add an object to itself"},
      {"adding the stage", [&] { p->addChild(stage_); }, "the stage cannot be a child"},
      {"setChildIndex out of range", [&] { p->setChildIndex(child, 3); }, "setChildIndex: index 3"},
      {"removeChildren bad range", [&] { p->removeChildren(0, 4); }, "removeChildren: range 0..4"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // A new capture for each case, so the line count covers that call alone.
    CapturedLog log;
    c.call();
    // ASSERT rather than EXPECT, because the next check reads lines()[0], which must exist.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains(c.line)) << log.lines()[0];
    EXPECT_EQ(p->numChildren(), 1);
    EXPECT_EQ(child->parent(), p);
  }
}

TEST_F(ContainerTest, ChildrenOutliveNothingButTheirParent) {
  std::weak_ptr<Sprite> weakChild;
  {
    auto p = Sprite::create();
    weakChild = p->addChild(Sprite::create());
  }
  EXPECT_TRUE(weakChild.expired()) << "the parent owns the child; the child does not keep the parent";
  // Here the test also holds the child, so it outlives its parent; its parent link must then read
  // null rather than point at a destroyed object.
  auto orphan = Sprite::create();
  {
    auto p = Sprite::create();
    p->addChild(orphan);
  }
  EXPECT_EQ(orphan->parent(), nullptr);
}

}  // namespace
}  // namespace rt
