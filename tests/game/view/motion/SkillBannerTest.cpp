// The skill-name banner: its rise, stand and exit on the clock at a battle speed, its name image over the
// strip, the pool it returns to, and an exit that still brings it home after the replay killed every tween.

#include <gtest/gtest.h>

#include "engine/base/ClassWideState.h"
#include "frame/factory/PooledDisplay.h"
#include "game/view/game/SkillStartPlay.h"
#include "lib/time/TimePointRun.h"
#include "tests/game/view/game/BattleFixture.h"
#include "ui/tween/LiteManage.h"

namespace view::testing {
namespace {

using game::SkillStartPlay;

class SkillBanner : public BattleFixture {
 protected:
  SkillBanner() {
    lib::TimePointRun::dispose();
    table("skillActive", {row({{"id", 500}, {"Name", 77}}), row({{"id", 501}, {"Name", 78}})});
    recorder->languageImages = [this](std::string_view id) -> std::shared_ptr<rt::BitmapData> {
      asked.emplace_back(id);
      return id == "img_skill_name_77" ? rt::BitmapData::create(40, 12, true, 0xFFFFFFFF) : nullptr;
    };
    SkillStartPlay::tiaoData = rt::BitmapData::create(200, 30, true, 0xFF000000);
    layer = rt::Sprite::create();
    stage->addChild(layer);
  }
  ~SkillBanner() override {
    lib::TimePointRun::dispose();
    rt::resetClassWideState();
  }

  std::vector<std::string> asked;
  std::shared_ptr<rt::Sprite> layer;
};

TEST_F(SkillBanner, RisesStandsAndFadesOutThenGoesBackToItsPool) {
  auto banner = SkillStartPlay::playThis(layer, {10, 100}, 500, 1);
  ASSERT_EQ(banner->parent(), layer);
  EXPECT_EQ(asked, std::vector<std::string>{"img_skill_name_77"});
  // The strip first, the name over it at twice its size, both centred on the banner's origin.
  ASSERT_EQ(banner->numChildren(), 2);
  EXPECT_EQ(banner->getChildAt(0), banner->skillTiao);
  EXPECT_EQ(banner->getChildAt(1), banner->skillName);
  EXPECT_EQ(banner->skillName->x(), -40);
  EXPECT_EQ(banner->skillName->y(), -12);
  EXPECT_EQ(banner->skillTiao->x(), -100);

  advanceWithFrames(300);
  EXPECT_EQ(banner->y(), 80);
  EXPECT_EQ(banner->alpha(), 1);
  advanceWithFrames(330);  // 630 ms: leaving
  EXPECT_LT(banner->alpha(), 1);
  EXPECT_GT(banner->scaleX(), 1);
  advanceWithFrames(100);  // 730 ms: gone
  EXPECT_EQ(banner->parent(), nullptr);
  EXPECT_EQ(banner->alpha(), 1);
  EXPECT_EQ(banner->scaleX(), 1);
  EXPECT_EQ(banner->numChildren(), 0);
  EXPECT_EQ(banner->skillName, nullptr);
  // The next banner is the same object, out of the pool.
  EXPECT_EQ(SkillStartPlay::playThis(layer, {0, 0}, 500, 1), banner);
}

TEST_F(SkillBanner, AtSpeedTwoItLeavesTwiceAsSoon) {
  ui::LiteManage::setTimeScale(2);
  auto banner = SkillStartPlay::playThis(layer, {0, 0}, 500, 2);
  advanceWithFrames(250);
  EXPECT_NE(banner->parent(), nullptr);  // on show
  advanceWithFrames(200);  // 275 ms of stand and 65 ms of exit at speed 2
  EXPECT_EQ(banner->parent(), nullptr);
  ui::LiteManage::setTimeScale(1);
}

TEST_F(SkillBanner, AStoppedReplayStillSendsItsBannersHome) {
  // Killed before the exit: the exit runs on the clock all the same.
  auto early = SkillStartPlay::playThis(layer, {0, 0}, 500, 1);
  advanceWithFrames(60);
  ui::LiteManage::killAll();
  // Killed during the exit: the clock's back-stop removes it.
  auto late = SkillStartPlay::playThis(layer, {0, 0}, 501, 1);
  advanceWithFrames(560);
  ui::LiteManage::killAll();
  advanceWithFrames(400);
  EXPECT_EQ(early->parent(), nullptr);
  EXPECT_EQ(late->parent(), nullptr);
  EXPECT_EQ(layer->numChildren(), 0);
}

TEST_F(SkillBanner, ASkillWithoutRowOrImageRunsItsCourseEmpty) {
  for (uint32_t skill : {999u, 501u}) {
    auto banner = SkillStartPlay::playThis(layer, {0, 50}, skill, 1);
    EXPECT_EQ(banner->numChildren(), 0) << skill;
    advanceWithFrames(300);
    EXPECT_EQ(banner->y(), 30) << skill;
    advanceWithFrames(500);
    EXPECT_EQ(banner->parent(), nullptr) << skill;
  }
  EXPECT_EQ(asked, std::vector<std::string>{"img_skill_name_78"});
}

}  // namespace
}  // namespace view::testing
