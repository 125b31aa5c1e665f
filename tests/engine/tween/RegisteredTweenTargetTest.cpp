/*
 * Tweens a native object through the members it registers by name, so the class must be in the
 * registry before the target is made.
 */
#include <gtest/gtest.h>

#include "engine/base/RuntimeLog.h"
#include "engine/tween/RegisteredTweenTarget.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/ClassRegistry.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

class Gauge : public NativeObject {
  RT_CLASS(Gauge, NativeObject, "test.tween.Gauge")

 public:
  static std::shared_ptr<Gauge> create() { return std::shared_ptr<Gauge>(new Gauge()); }
  // One member goes through a getter and setter, the other is bound as a plain field holding text,
  // which a tween cannot move.
  static void bindMembers(ClassBuilder<Gauge>& b) {
    b.property("level", &Gauge::level, &Gauge::setLevel);
    b.property("label", &Gauge::label);
  }
  double level() const { return level_; }
  void setLevel(double v) { level_ = v; }
  std::string label = "gauge";

 protected:
  Gauge() = default;
  double level_ = 10;
};

class RegisteredTweenTargetTest : public testing::LoopTest {
 protected:
  RegisteredTweenTargetTest() { ClassRegistry::instance().add<Gauge>(); }
  // The registry is one instance for the process, so the class would otherwise stay registered for
  // later tests.
  ~RegisteredTweenTargetTest() override { ClassRegistry::instance().resetForTesting(); }

  TweenManager tweens{loop()};
};

TEST_F(RegisteredTweenTargetTest, MembersByNameAreTweened) {
  auto gauge = Gauge::create();
  TweenVars vars;
  vars.set("level", 20).set("label", 1);
  vars.ease = Ease::linear();
  CapturedLog log;
  tweens.to(registeredTweenTarget(gauge), 1, std::move(vars));
  EXPECT_TRUE(log.contains("no numeric property \"label\"")) << "a text member is not tweened";
  advance(500);
  loop().runFrame();
  EXPECT_DOUBLE_EQ(gauge->level(), 15);
  // The object itself finds the tween, although the tween was given the wrapping target.
  EXPECT_TRUE(tweens.isTweening(gauge));
  tweens.killTweensOf(gauge, KillMode::JumpToEnd);
  EXPECT_DOUBLE_EQ(gauge->level(), 20);
}

}  // namespace
}  // namespace rt
