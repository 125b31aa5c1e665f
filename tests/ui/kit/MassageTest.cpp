/*
 * Checks the waiting overlay: when it darkens, how it hides and returns, and how its pictures
 * replace the drawn shapes. Showing it puts it on the stage at once, nearly transparent and with
 * its content invisible, and starts a delay after which the skin darkens and reveals the content.
 * MassageTest makes one overlay in its constructor, while the picture cases make their own, since
 * the image files must be written before the skin's fetches exist.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "engine/render/ImageDecoder.h"
#include "frame/bridge/ObjBridge.h"
#include "lib/http/HTTPBitmapData.h"
#include "lib/http/internal/HttpService.h"
#include "lib/time/TimeLine.h"
#include "tests/ui/kit/KitStage.h"
#include "ui/kit/Massage.h"
#include "ui/kit/MassageSkin.h"
#include "ui/kit/MuroSkin.h"

namespace ui {
namespace {

class MassageTest : public testing::KitStage {
 protected:
  MassageTest() {
    m = MuroSkin::massage();
  }
  // Looks the skin up on every call because the overlay lets it go when destroyed; the result is
  // null from then on.
  std::shared_ptr<MassageSkin> skin() const { return std::dynamic_pointer_cast<MassageSkin>(m->skin()); }

  std::shared_ptr<Massage> m;
};

TEST_F(MassageTest, RevealsOnlyAfterTheDelay) {
  EXPECT_EQ(m->parent(), nullptr);
  m->show("wait");
  EXPECT_EQ(m->parent(), root);
  EXPECT_EQ(skin()->fillAlpha(), 0.05);
  EXPECT_EQ(skin()->mcInfo()->alpha(), 0);
  advance(1100);
  stepFrames(1);
  EXPECT_FALSE(skin()->revealed());
  m->show("again");  // postpones the reveal
  // 2200 ms after the first show() but only 1100 ms after the second, the content must still be
  // hidden, so the second call restarts the delay. The next 200 ms bring it to 1300 ms, which is
  // enough.
  advance(1100);
  stepFrames(1);
  EXPECT_FALSE(skin()->revealed());
  advance(200);
  stepFrames(1);
  EXPECT_TRUE(skin()->revealed());
  EXPECT_EQ(skin()->fillAlpha(), 0.3);
  EXPECT_EQ(skin()->mcInfo()->alpha(), 1);
  // The group stands at the centre of the 640 x 960 stage and is scaled to half its width.
  EXPECT_EQ(skin()->mcInfo()->x(), 320);
  EXPECT_EQ(skin()->mcInfo()->y(), 480);
  EXPECT_NEAR(skin()->mcInfo()->width(), 320, 1e-6);
}

TEST_F(MassageTest, RevealFollowsTheTimedSequencesGlobalSpeed) {
  // At double speed 500 ms count as 1000 and 650 ms as 1300. The speed is static, so it has to be
  // set back to 1 or it would carry over into later tests.
  lib::TimeLine::globalSpeed = 2;
  m->show("wait");
  advanceWithFrames(500);
  EXPECT_FALSE(skin()->revealed());
  advanceWithFrames(150);
  EXPECT_TRUE(skin()->revealed());
  lib::TimeLine::globalSpeed = 1;
}

TEST_F(MassageTest, HiddenBeforeTheDelayNeverDarkens) {
  m->show();
  advance(600);
  stepFrames(1);
  // Hiding must also cancel the pending reveal: 2600 ms pass in all, well beyond the delay.
  // Without hideDestroy the overlay survives and can be shown again.
  m->hide();
  EXPECT_EQ(m->parent(), nullptr);
  advance(2000);
  stepFrames(1);
  EXPECT_FALSE(skin()->revealed());
  EXPECT_FALSE(m->isDestroyed());
}

TEST_F(MassageTest, TouchHiddenStaysHiddenOnStageChange) {
  m->config.clickHide(true);
  m->show();
  auto spinner = skin()->spinner();
  ASSERT_NE(spinner, nullptr);
  EXPECT_TRUE(spinner->isPlaying());
  skin()->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  EXPECT_EQ(m->parent(), nullptr);
  EXPECT_FALSE(spinner->isPlaying());
  // The option stays true after a touch, so a layout that went by it alone would put the overlay
  // back on the stage.
  EXPECT_TRUE(m->config.visible().toBoolean());
  // The player dismissed it: a new stage size does not bring it back.
  stage->setStageSize(320, 480);
  EXPECT_EQ(m->parent(), nullptr);
  // A new request shows it again, sized to the new stage, and listens for touches again.
  m->show();
  EXPECT_EQ(m->parent(), root);
  EXPECT_EQ(skin()->fillAlpha(), 0.05);
  EXPECT_EQ(skin()->mcInfo()->x(), 160);
  EXPECT_TRUE(spinner->isPlaying());
  // A second click proves that the touch listener was attached again by the new show().
  skin()->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::CLICK));
  EXPECT_EQ(m->parent(), nullptr);
}

TEST_F(MassageTest, HideDestroyDestroysAndTextReplacesDisplay) {
  m->showDisplay(rt::Sprite::create());
  EXPECT_TRUE(m->config.has("display"));
  // Showing text drops the display option left by showDisplay().
  m->show("t");
  EXPECT_FALSE(m->config.has("display"));
  m->config.hideDestroy(true);
  // With hideDestroy set, a plain hide() ends the overlay for good and releases its skin.
  m->hide();
  EXPECT_TRUE(m->isDestroyed());
  EXPECT_EQ(m->skin(), nullptr);
}

// ---- Pictures from the installed files

class MassagePicturesTest : public testing::KitStage {
 protected:
  void picture(const std::string& path, int w, int h) { pictures.write(path, w, h, 0xFFEEEEEE); }
  bool settle(const std::vector<std::shared_ptr<lib::HTTPMinBitmapData>>& fetches) {
    return testing::TestPictures::settle(loop(), fetches);
  }
  std::shared_ptr<MassageSkin> skinOf(const std::shared_ptr<Massage>& c) {
    return std::dynamic_pointer_cast<MassageSkin>(c->skin());
  }

  testing::TestPictures pictures{"massage_pictures"};
};

TEST_F(MassagePicturesTest, PicturesReplaceTheStandInsAndStackUnderTheSpinner) {
  picture("assets/img/cloud.png", 301, 120);
  picture("assets/img/cloud_text.png", 150, 30);
  auto m = MuroSkin::massage();
  auto skin = skinOf(m);
  ASSERT_EQ(skin->fetches().size(), 2u);
  m->show();
  auto spinner = skin->spinner();
  ASSERT_NE(spinner, nullptr);
  EXPECT_EQ(spinner->FPS(), 12);
  EXPECT_TRUE(spinner->smoothing());
  EXPECT_DOUBLE_EQ(spinner->y(), -15);
  const int before = skin->mcInfo()->numChildren();
  ASSERT_TRUE(settle(skin->fetches()));

  auto cloud = skin->cloud(), text = skin->cloudText();
  ASSERT_NE(cloud, nullptr);
  ASSERT_NE(text, nullptr);
  EXPECT_EQ(skin->mcInfo()->numChildren(), before);  // each picture took its stand-in's place
  EXPECT_EQ(skin->mcInfo()->getChildIndex(cloud), 0);
  EXPECT_EQ(skin->mcInfo()->getChildIndex(text), 1);
  EXPECT_EQ(skin->mcInfo()->getChildIndex(spinner), skin->mcInfo()->numChildren() - 1);
  // Half of 301 is 150.5, cut toward zero; the 150 wide text gives an even 75.
  EXPECT_EQ(cloud->x(), -150);
  EXPECT_EQ(cloud->y(), -30);
  EXPECT_EQ(text->x(), -75);
  EXPECT_EQ(text->y(), 35);
  EXPECT_TRUE(cloud->smoothing());

  // The next showing sizes the group from the pictures: half the stage wide.
  m->show();
  EXPECT_NEAR(skin->mcInfo()->width(), 320, 1e-6);
  // The cloud's left edge lies half its width left of the origin.
  auto bounds = cloud->getBounds(skin);
  // The bounds are in the skin's coordinates: the group stands at x 320, and its scale applies to
  // the cloud's offset of -150.
  EXPECT_NEAR(bounds.x, 320 - 150 * skin->mcInfo()->scaleX(), 1e-6);

  m->destroy();
  EXPECT_EQ(skin->spinner(), nullptr);
  EXPECT_EQ(spinner->parent(), nullptr);
  EXPECT_TRUE(cloud->inPool());
  EXPECT_TRUE(text->inPool());
  EXPECT_TRUE(skin->fetches().empty());
}

TEST_F(MassagePicturesTest, MissingOrLatePicturesLeaveTheOverlayWorking) {
  picture("assets/img/cloud_text.png", 150, 30);
  auto m = MuroSkin::massage();
  auto skin = skinOf(m);
  m->show();
  ASSERT_TRUE(settle(skin->fetches()));
  EXPECT_EQ(skin->cloud(), nullptr);  // no file: the drawn cloud stays
  ASSERT_NE(skin->cloudText(), nullptr);
  EXPECT_EQ(skin->mcInfo()->getChildIndex(skin->cloudText()), 1);
  // 1300 ms is past the delay, and the missing file must not hold the reveal back.
  advanceWithFrames(1300);
  EXPECT_TRUE(skin->revealed());

  picture("assets/img/cloud.png", 301, 120);
  auto late = MuroSkin::massage();
  auto lateSkin = skinOf(late);
  // Taken before destroy(), which clears the skin's list, so that the test can still wait for the
  // late arrivals.
  auto fetches = lateSkin->fetches();
  const int children = lateSkin->mcInfo()->numChildren();
  late->destroy();
  ASSERT_TRUE(settle(fetches));
  EXPECT_EQ(lateSkin->cloud(), nullptr);
  EXPECT_EQ(lateSkin->cloudText(), nullptr);
  // The same count as before the destroy shows that the late pictures were not added to the group.
  EXPECT_EQ(lateSkin->mcInfo()->numChildren(), children);
}

}  // namespace
}  // namespace ui
