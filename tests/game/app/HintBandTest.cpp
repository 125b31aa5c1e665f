/*
 * Drives a HintBand on a simulated clock and checks its text, alpha and index at the edges of each
 * fade. The band gets the fixture's loop and tweens, so hints move on only when a test advances
 * the frames.
 */
#include <gtest/gtest.h>

#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/tween/TweenManager.h"
#include "game/app/HintBand.h"
#include "tests/support/FrameTest.h"

namespace app {
namespace {

class HintBandTest : public frame::testing::FrameTest {
 protected:
  HintBandTest()
      : tweens_(loop()), stage_(rt::Stage::create(loop(), 640, 1136)), root_(rt::Sprite::create()),
        sys_(model::SystemModel::getThis(rt::Object::create(), "", "")), band_(loop(), tweens_) {
    stage_->addChild(root_);
    // The band is placed from this height: 1136 gives the y of 1106 expected below, 30 above the
    // bottom.
    sys_.setStageHeight(1136);
    sys_.setStageEndX(640);
  }
  rt::TweenManager tweens_;
  std::shared_ptr<rt::Stage> stage_;
  std::shared_ptr<rt::Sprite> root_;
  model::SystemModel sys_;
  HintBand band_;
};

TEST_F(HintBandTest, HintsFadeInStayAndGiveWayInTurn) {
  band_.start({"one", "two"}, sys_, root_);
  ASSERT_NE(band_.hintTxt(), nullptr);
  EXPECT_EQ(band_.hintSprite()->y(), 1106);
  EXPECT_EQ(band_.hintTxt()->text(), "one");
  EXPECT_EQ(band_.hintTxt()->alpha(), 0);
  advanceWithFrames(400);  // faded in
  EXPECT_EQ(band_.hintTxt()->alpha(), 1);
  // The index already names the next hint while "one" is still on show.
  EXPECT_EQ(band_.hintIndex(), 1u);
  advanceWithFrames(5000);
  advanceWithFrames(400);  // faded out, the next shown
  EXPECT_EQ(band_.hintTxt()->text(), "two");
  // One turn is 400 in, 5000 on show and 400 out, 5800 together, so this is the end of the second
  // turn.
  advanceWithFrames(5800);
  EXPECT_EQ(band_.hintTxt()->text(), "one");  // wraps

  band_.remove();
  EXPECT_EQ(root_->numChildren(), 0);
  advanceWithFrames(6000);  // a pending fade does nothing after removal
  EXPECT_EQ(band_.hintTxt(), nullptr);
}

TEST_F(HintBandTest, OneHintFadesOutAndInAgain) {
  band_.start({"only"}, sys_, root_);
  advanceWithFrames(5800);
  EXPECT_EQ(band_.hintTxt()->text(), "only");
  EXPECT_LT(band_.hintTxt()->alpha(), 1);
  band_.start({}, sys_, root_);  // no hints: nothing new starts
}

}  // namespace
}  // namespace app
