/*
 * Exercises pools that take objects back for reuse, a recorder that replays named settings on a
 * target, and holders that do not keep their subject alive. Ownership is the thread through the
 * pool and holder tests: local shared pointers decide what is still alive, and dropping one shows
 * whether a pool, token, link or holder kept its own reference. Pools are static per class, so the
 * factory fixture resets them after each test. The replay is tried on a dynamic object and again
 * on a native class with registered members.
 */
#include <gtest/gtest.h>

#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/g.h"
#include "frame/tool/ToolManage.h"
#include "lib/tool/AdvancedFactory.h"
#include "lib/tool/ClassParameter.h"
#include "lib/tool/DictError.h"
#include "lib/tool/DictLink.h"
#include "lib/tool/DictValue.h"
#include "tests/support/FrameTest.h"

namespace lib {
namespace {

struct Cell {
  int id = 0;
};
struct Other {};
struct Base {
  virtual ~Base() = default;
};
struct Derived : Base {};

class AdvancedFactoryTest : public ::testing::Test {
 protected:
  ~AdvancedFactoryTest() override { AdvancedFactory::resetForTesting(); }
};

TEST_F(AdvancedFactoryTest, StrengthTwoKeepsTwoFirmlyAndTheRestWeakly) {
  AdvancedFactory::setPrototype<Cell>(2);
  auto a = std::make_shared<Cell>(), b = std::make_shared<Cell>(), c = std::make_shared<Cell>();
  // With strength 2, `a` and `b` are held firmly and `c` weakly. Firm objects come back last in,
  // first out (b, then a), then the weak one, which is still there because the local `c` keeps it
  // alive. After that the pool is empty and a new Cell is made.
  AdvancedFactory::addRecover<Cell>(a);
  AdvancedFactory::addRecover<Cell>(b);
  AdvancedFactory::addRecover<Cell>(c);
  EXPECT_EQ(AdvancedFactory::firmCount<Cell>(), 2u);
  EXPECT_EQ(AdvancedFactory::getInstance<Cell>(), b);
  EXPECT_EQ(AdvancedFactory::getInstance<Cell>(), a);
  EXPECT_EQ(AdvancedFactory::getInstance<Cell>(), c);
  auto fresh = AdvancedFactory::getInstance<Cell>();
  EXPECT_TRUE(fresh && fresh != a && fresh != b && fresh != c);
}

TEST_F(AdvancedFactoryTest, ATokenReturnsItsObjectOnceAndOnlyWhileItLives) {
  AdvancedFactory::setPrototype<Cell>(2);
  auto a = std::make_shared<Cell>(Cell{1});
  rt::Subscription back = AdvancedFactory::recoverLater(a);
  EXPECT_EQ(AdvancedFactory::firmCount<Cell>(), 0u);
  // Ending the token is what returns the object, so the firm count goes from 0 to 1. The second
  // reset finds the token spent and must not add the object again.
  back.reset();
  back.reset();
  EXPECT_EQ(AdvancedFactory::firmCount<Cell>(), 1u);
  {
    // The temporary shared pointer is the sole owner and dies at the end of this statement, so the
    // token must hold its object weakly.
    rt::Subscription gone = AdvancedFactory::recoverLater(std::make_shared<Cell>(Cell{2}));
  }  // the object went before its token ended: nothing to return
  EXPECT_EQ(AdvancedFactory::firmCount<Cell>(), 1u);
  EXPECT_EQ(AdvancedFactory::getInstance<Cell>(), a);
}

TEST_F(AdvancedFactoryTest, WeaklyHeldObjectsVanish) {
  AdvancedFactory::addRecover<Cell>(std::make_shared<Cell>(Cell{7}));  // weak-only pool
  EXPECT_TRUE(AdvancedFactory::hasPool<Cell>());
  // The Cell with id 7 died with its temporary, so a new one with the default id 0 is handed out.
  EXPECT_EQ(AdvancedFactory::getInstance<Cell>()->id, 0);
}

TEST_F(AdvancedFactoryTest, LoweringStrengthAndDroppingThePool) {
  AdvancedFactory::setPrototype<Cell>(3);
  auto a = std::make_shared<Cell>(), b = std::make_shared<Cell>(), c = std::make_shared<Cell>();
  for (const auto& o : {a, b, c}) AdvancedFactory::addRecover<Cell>(o);
  // Going from 3 to 1 keeps the object added first and moves the others to weak holding.
  AdvancedFactory::setPrototype<Cell>(1);
  EXPECT_EQ(AdvancedFactory::firmCount<Cell>(), 1u);
  EXPECT_EQ(AdvancedFactory::getInstance<Cell>(), a);  // b and c went to the weak set
  // Strength 0 on an existing pool drops it together with its weak set: `b` and `c` are still
  // alive here, yet neither is handed out again.
  AdvancedFactory::setPrototype<Cell>(0);
  EXPECT_FALSE(AdvancedFactory::hasPool<Cell>());
  auto fresh = AdvancedFactory::getInstance<Cell>();
  EXPECT_TRUE(fresh != b && fresh != c);
  // For a class that has no pool yet, the same call creates one.
  AdvancedFactory::setPrototype<Other>(0);
  EXPECT_TRUE(AdvancedFactory::hasPool<Other>());
}

TEST_F(AdvancedFactoryTest, RefusesDuplicatesNullAndOtherClasses) {
  AdvancedFactory::setPrototype<Cell>(5);
  auto a = std::make_shared<Cell>();
  AdvancedFactory::addRecover<Cell>(a);
  // Adding an object that is already in the pool is ignored; otherwise two later callers could
  // receive the same instance.
  AdvancedFactory::addRecover<Cell>(a);
  AdvancedFactory::addRecover<Cell>(std::shared_ptr<Cell>());
  EXPECT_EQ(AdvancedFactory::firmCount<Cell>(), 1u);
  std::shared_ptr<Base> derived = std::make_shared<Derived>();
  AdvancedFactory::setPrototype<Base>(5);
  // The object's real class decides, not the pointer type: a Derived is refused by the Base pool,
  // but accepted below by the Derived pool through the same Base pointer.
  AdvancedFactory::addRecover<Base>(derived);
  EXPECT_EQ(AdvancedFactory::firmCount<Base>(), 0u);
  AdvancedFactory::setPrototype<Derived>(5);
  AdvancedFactory::addRecover<Derived>(derived);
  EXPECT_EQ(AdvancedFactory::firmCount<Derived>(), 1u);
}

TEST(ClassParameter, RecordsReplaysFindsAndChanges) {
  auto view = rt::Object::create();
  std::vector<std::string> calls;
  view->set("setInfo", rt::makeFunction([&](rt::Args a) { calls.push_back("setInfo " + a[0].toString()); }));
  view->set("y", 0);
  view->set("alpha", 1);
  auto p = ClassParameter::create();
  p->push("setInfo", "x");
  p->push("y", 115);
  p->push("y", 230);
  p->push("missing", 1);
  p->push("alpha");
  // Entries are replayed in the order recorded. A function member is called with the recorded
  // values and a plain member is assigned, so `y` ends at 230 and not 115. A name the target lacks
  // is skipped without being created, and an entry recorded without values leaves `alpha` at 1.
  ClassParameter::run(view, p);
  EXPECT_EQ(calls, std::vector<std::string>{"setInfo x"});
  EXPECT_EQ(view->get("y"), rt::Value(230));
  EXPECT_EQ(view->get("alpha"), rt::Value(1));
  EXPECT_FALSE(view->has("missing"));
  // With two entries of one name, the later one is found.
  EXPECT_EQ(p->find("y")->get(0), rt::Value(230));
  EXPECT_EQ(p->find("nothing"), nullptr);
  p->changeVars("y", 0);
  // Entries 1 and 2 are the two `y` records. Both must change, since a stale later entry would win
  // on the next replay.
  EXPECT_EQ(p->lib[1].a, p->lib[2].a);
  EXPECT_EQ(p->lib[1].a->get(0), rt::Value(0));
  // A null target or a null recording is accepted and must not throw.
  ClassParameter::run(rt::Value(), p);
  ClassParameter::run(view, nullptr);
}

TEST(DictLink, ValueLivesWithTheOwner) {
  auto owner = rt::Object::create();
  DictLink link(owner);
  EXPECT_EQ(link.value(), rt::Value(""));
  EXPECT_TRUE(link.hasLink());
  auto payload = rt::Object::create();
  link.setValue(payload);
  EXPECT_EQ(link.value(), rt::Value(payload));
  // The link does not keep its owner alive. Once the owner is gone the value reads as null, unlike
  // a linked owner with no value set, and assigning throws because there is nothing left to attach
  // to.
  owner.reset();
  EXPECT_FALSE(link.hasLink());
  EXPECT_TRUE(link.value().isNull());
  EXPECT_THROW(link.setValue(payload), DictError);
}

TEST(DictLink, ScalarsAreRefused) {
  auto owner = rt::Object::create();
  // EXPECT_THROW would discard the exception, so the message is checked by hand; FAIL() covers the
  // case where nothing is thrown.
  try {
    DictLink bad(rt::Value(5));
    FAIL();
  } catch (const DictError& e) {
    EXPECT_STREQ(e.what(), "link必须是一个对象的引用,不能是一个值!");
  }
  DictLink link;
  // The owner is linked before the value is refused, so the exception leaves a usable link behind.
  EXPECT_THROW(link.setLinkValue(owner, "text"), DictError);
  EXPECT_EQ(link.value(), rt::Value(""));  // linked, to the empty text
  EXPECT_THROW(link.setValue(true), DictError);
  try {
    DictLink none;
    none.setValue(rt::Object::create());
    FAIL();
  } catch (const DictError& e) {
    EXPECT_STREQ(e.what(), "要赋值必须先定义Link连接对象!");
  }
}

using DictValueTest = frame::testing::FrameTest;

TEST_F(DictValueTest, HoldsWeaklyOnceAndRefusesScalars) {
  EXPECT_THROW(DictValue::create(rt::Value(5)), DictError);
  auto object = rt::Object::create();
  auto holder = DictValue::instance(object);
  // Storing the same object again is harmless, and null empties the holder without retiring it: it
  // takes the object again below.
  holder->setValue(object);
  EXPECT_EQ(holder->value(), rt::Value(object));
  holder->setValue(rt::Value::null());
  EXPECT_TRUE(holder->value().isNull());
  holder->setValue(object);
  // This drops the last strong reference, so the holder reads null although it was not cleared
  // itself.
  object.reset();
  EXPECT_TRUE(holder->value().isNull());
}

TEST_F(DictValueTest, PoolHandsBackClearedHolders) {
  DictValue::set__m(2);
  auto object = rt::Object::create();
  auto holder = DictValue::instance(object);
  // dispose() both empties the holder and gives it back, so the next instance() returns the very
  // same one. recover() below is the second way back into the pool.
  holder->dispose();
  EXPECT_TRUE(holder->value().isNull());
  auto again = DictValue::instance();
  EXPECT_EQ(again, holder);
  EXPECT_TRUE(again->value().isNull());
  DictValue::recover(again);
  auto third = DictValue::instance(object);
  EXPECT_EQ(third, holder);
  EXPECT_EQ(third->value(), rt::Value(object));
  // The setting is static, so it is not left at 2 for the tests that follow.
  DictValue::set__m(0);
  EXPECT_EQ(DictValue::__m(), 0u);
}

// The framework's tool makes new holders: a holder given back to the pool is never the one it hands out.
TEST_F(DictValueTest, ToolMakesNewHoldersAndComparesBySerialisedForm) {
  const auto& util = frame::g::tool().obj.util;
  EXPECT_TRUE(util.isPrimitiveType("x"));
  EXPECT_TRUE(util.isPrimitiveType(false));
  EXPECT_FALSE(util.isPrimitiveType(rt::Value::null()));
  // Equal text is not enough: a number and a string of the same digits differ, while two separate
  // objects with the same content are equal.
  EXPECT_FALSE(util.equals(1, "1"));
  EXPECT_TRUE(util.equals(rt::Object::create({{"a", 1}}), rt::Object::create({{"a", 1}})));

  DictValue::set__m(2);
  auto pooled = DictValue::instance();
  DictValue::recover(pooled);
  auto object = rt::Object::create();
  auto made = util.getDictValue(object);
  EXPECT_NE(made, pooled);
  EXPECT_EQ(made->value(), rt::Value(object));
  // Holders are not shared per object: a second request for the same object makes another one.
  EXPECT_NE(util.getDictValue(object), made);
  EXPECT_THROW(util.getDictValue(rt::Value(5)), DictError);
  DictValue::set__m(0);

  DictLink link = util.getDictLink(object, rt::makeFunction([] {}));
  EXPECT_TRUE(link.hasLink());
  object.reset();
  EXPECT_TRUE(link.value().isNull()) << "gone with its owner";
}

}  // namespace
}  // namespace lib

#include "engine/value/ClassRegistry.h"

namespace lib {
namespace {

// Native target for the replay: its members are reached by the names bound in bindMembers, where
// `y` is a getter and setter pair and `setInfo` a method.
class ViewCell : public rt::NativeObject {
  RT_CLASS(ViewCell, rt::NativeObject, "test.ViewCell")

 public:
  static std::shared_ptr<ViewCell> create() { return std::make_shared<ViewCell>(); }
  static void bindMembers(rt::ClassBuilder<ViewCell>& b) {
    b.property("y", &ViewCell::y, &ViewCell::setY);
    b.method("setInfo", &ViewCell::setInfo);
  }
  double y() const { return y_; }
  void setY(double v) { y_ = v; }
  void setInfo(const std::string& info) { this->info = info; }
  std::string info;

 private:
  double y_ = 0;
};

TEST(ClassParameterOnViews, ReplaysThroughRegisteredMembers) {
  rt::ClassRegistry::instance().add<ViewCell>();
  auto cell = ViewCell::create();
  auto recorded = std::make_shared<ClassParameter>();
  recorded->push("setInfo", rt::Value("x"));
  recorded->push("y", 115);
  // An unknown name in the middle must not stop the replay: `y` still gets the 230 recorded after
  // it.
  recorded->push("missing", 1);
  recorded->push("y", 230);
  ClassParameter::run(cell, recorded);
  EXPECT_EQ(cell->info, "x");
  EXPECT_DOUBLE_EQ(cell->y(), 230);
  // The registry is one shared instance, so ViewCell is taken out again before other tests use it.
  rt::ClassRegistry::instance().resetForTesting();
}

}  // namespace
}  // namespace lib
