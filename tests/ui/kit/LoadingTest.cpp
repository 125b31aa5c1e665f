/*
 * Checks the loading screen and its small percentage variant through the values that their configs
 * and skins show after each step. The plain cases push numbers in with setLoading, the follow
 * cases let a team, an item or an event dispatcher drive the component, and the picture cases
 * write image files, create the component and then wait for its fetches. Tweened values are read
 * after advance and stepFrames, while values that must change at once are read with no frame in
 * between. Many cases keep their own pointers to skins and bitmaps, because the skin gives up its
 * pictures on destroy.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <thread>

#include "engine/display/Event.h"
#include "engine/display/ProgressEvent.h"
#include "engine/display/Stage.h"
#include "engine/render/ImageDecoder.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/loader/Item.h"
#include "frame/loader/ItemState.h"
#include "frame/loader/Team.h"
#include "lib/http/HTTPBitmapData.h"
#include "lib/http/internal/HttpService.h"
#include "tests/ui/kit/KitStage.h"
#include "ui/kit/Loading.h"
#include "ui/kit/LoadingSkin.h"
#include "ui/kit/MinLoading.h"
#include "ui/kit/MinLoadingSkin.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ProgressBase.h"
#include "ui/kit/SkinType.h"
#include "ui/tween/LiteTweenService.h"

namespace ui {
namespace {

class LoadingTest : public testing::KitStage {
 protected:
  // Reaches the members of LoadingSkin that the base pointer lacks; the result is null for a skin
  // of another class. The returned pointer shares ownership, so a test can still read the skin
  // after destroy().
  std::shared_ptr<LoadingSkin> skinOf(const std::shared_ptr<Loading>& l) {
    return std::dynamic_pointer_cast<LoadingSkin>(l->skin());
  }
  rt::TweenManager tweenManager{loop()};  // the bar's width tween runs on it
};

// These are static functions of plain numbers, so no stage fixture is needed.
TEST(LoadingGeometry, ScaleBarAndPercent) {
  EXPECT_DOUBLE_EQ(LoadingSkin::scaleFor(320), 0.5);
  EXPECT_DOUBLE_EQ(LoadingSkin::scaleFor(640), 1);
  // Above 640 the scale is no longer the plain ratio: 1080 / 640 would be 1.6875, while 1.584375
  // equals 1014 / 640.
  EXPECT_DOUBLE_EQ(LoadingSkin::scaleFor(1080), 1.584375);
  // The target is loaded / total of a 440 pixel bar: 1 of 2 gives 220, and 900 of 440 is held at
  // the full 440.
  EXPECT_EQ(LoadingSkin::barTargetFor(220, 440), 220);
  EXPECT_EQ(LoadingSkin::barTargetFor(900, 440), 440);
  EXPECT_EQ(LoadingSkin::barTargetFor(1, 2), 220);
  struct {
    double loaded, total;
    const char* text;
  } cases[] = {{0, 0, "0%"}, {5, 0, "0%"}, {1, 4, "25%"}, {29, 100, "28%"}, {100, 100, "100%"}};
  // A total of 0 reads as 0% whatever was loaded. The percentage is cut, not rounded: 29 / 100 *
  // 100 is 28.999999999999996 in doubles and so shows 28%.
  for (auto c : cases) EXPECT_EQ(MinLoadingSkin::percentText(c.loaded, c.total), c.text) << c.loaded;
}

TEST_F(LoadingTest, BarTweensForwardAndJumpsBack) {
  auto l = MuroSkin::loading();
  auto skin = skinOf(l);
  // Without a total the bar is not even on the display list; the first real progress attaches it.
  l->setLoading(0, 0);
  EXPECT_EQ(skin->bar()->parent(), nullptr);
  l->setLoading(1, 2);
  EXPECT_EQ(skin->bar()->parent(), skin->mcInfo());
  // The target is 1 / 2 of 440, so 220. A single frame must stop short of it, which shows that
  // growth is tweened; 250 ms more are enough to arrive.
  stepFrames(1);
  EXPECT_LT(skin->changeGo(), 220);
  advance(250);
  stepFrames(1);
  EXPECT_EQ(skin->changeGo(), 220);
  // 10 / 100 of 440 is 44, less than the present 220. No frame is stepped before the check, so a
  // shrinking bar has to be set at once.
  l->setLoading(10, 100);
  EXPECT_EQ(skin->changeGo(), 44);
  EXPECT_EQ(skin->mcInfo()->x(), 320);
}

TEST_F(LoadingTest, CaptionAndMinLoadingText) {
  auto l = MuroSkin::loading();
  auto skin = skinOf(l);
  auto captions = rt::Array::create();
  for (const char* c : {"a", "b", "c", "d", "e", "f", "g"}) captions->push(rt::Value(c));
  // itemSelectId counts from 0, so 3 picks the fourth caption. The options take effect in the text
  // field once reLoadConfig() has run.
  l->config.itemSelectArr(rt::Value(captions)).itemSelectId(3);
  skin->reLoadConfig();
  EXPECT_EQ(skin->filename()->text(), "d");

  auto m = MuroSkin::minLoading();
  auto ms = std::dynamic_pointer_cast<MinLoadingSkin>(m->skin());
  m->setLoading(0, 0);
  EXPECT_EQ(ms->txInfo()->text(), "0%");
  m->setLoading(29, 100);
  EXPECT_EQ(ms->txInfo()->text(), "28%");
  // Completing raises loaded from 29 to the held 100. After that the component is closed to new
  // numbers: 50 of 100 changes neither the text nor the config.
  m->destroy();  // completes first: total is held
  EXPECT_EQ(ms->txInfo()->text(), "100%");
  m->setLoading(50, 100);
  EXPECT_EQ(ms->txInfo()->text(), "100%");
  EXPECT_EQ(m->config.loaded().toNumber(), 100);
}

// ---- Following a source

class LoadingFollowTest : public LoadingTest {
 protected:
  // Nothing here starts the team loading, so its byte counts and states are just those a test sets
  // by hand.
  std::shared_ptr<frame::Team> team() {
    auto t = std::make_shared<frame::Team>(frame::g::instance());
    t->name = "assets";
    return t;
  }
  // Plays one progress step of a source. The counts are written before the state because setState
  // is what makes a follower read them; tests find the new numbers in config right after this
  // call, without stepping a frame.
  static void report(frame::AbstractItemBase& source, int loaded, int total) {
    source.bytesLoaded = loaded;
    source.bytesTotal = total;
    source.setState(frame::ItemState::PROGRESS);
  }
};

TEST_F(LoadingFollowTest, FollowedTeamFillsTheBarOnCompletionAndIsLetGo) {
  auto l = MuroSkin::loading();
  auto skin = skinOf(l);
  auto t = team();
  l->setLockLoader(t);
  EXPECT_TRUE(l->following());
  // A team carries this second pair of counts beside its bytes, and the component copies it to
  // loadedItem and totalItem on progress. It must therefore be set before report().
  t->bytesFinishLoaded = 500;
  t->bytesFinishTotal = 2000;
  report(*t, 1000, 5000);
  EXPECT_EQ(l->config.loaded().toNumber(), 1000);
  EXPECT_EQ(l->config.total().toNumber(), 5000);
  EXPECT_EQ(l->config.loadedItem().toNumber(), 500);
  EXPECT_EQ(l->config.totalItem().toNumber(), 2000);
  // 1000 / 5000 of 440 is 88.
  advance(250);
  stepFrames(1);
  EXPECT_EQ(skin->changeGo(), 88);

  // Within this one call the component raises loaded to the last known total, clears the must-load
  // pair and releases the team. The bar gets 440 as its new target and has to travel there from
  // 88.
  t->setState(frame::ItemState::COMPLETE);
  EXPECT_FALSE(l->following());
  EXPECT_EQ(l->lockedItem(), nullptr);
  EXPECT_EQ(l->config.loaded().toNumber(), 5000);
  EXPECT_EQ(l->config.loadedItem().toNumber(), 0);
  EXPECT_EQ(l->config.totalItem().toNumber(), 0);
  stepFrames(1);
  EXPECT_GT(skin->changeGo(), 88);
  EXPECT_LT(skin->changeGo(), 440);  // tweened, not set
  advance(250);
  stepFrames(1);
  EXPECT_EQ(skin->changeGo(), 440);
}

TEST_F(LoadingFollowTest, LettingGoLeavesTheBarAndIgnoresTheOldSource) {
  auto l = MuroSkin::loading();
  auto skin = skinOf(l);
  auto item = std::make_shared<frame::Item>(frame::g::instance(), "config/config.xml");
  l->setLockLoader(item);
  report(*item, 220, 440);
  advance(250);
  stepFrames(1);
  EXPECT_EQ(skin->changeGo(), 220);
  EXPECT_EQ(l->config.loadedItem().toNumber(), 0);  // an item gives no must-load pair

  // Passing null ends the following and nothing more: the last numbers and the bar's width stay
  // instead of returning to zero.
  l->setLockLoader(nullptr);
  EXPECT_FALSE(l->following());
  EXPECT_EQ(skin->changeGo(), 220);
  EXPECT_EQ(l->config.loaded().toNumber(), 220);
  // Both the progress and the completion of the released item must go unheard; otherwise loaded
  // would become 400 and then 440.
  report(*item, 400, 440);
  item->setState(frame::ItemState::COMPLETE);
  EXPECT_EQ(l->config.loaded().toNumber(), 220);

  // A new source replaces the old one.
  auto first = team(), second = team();
  l->setLockLoader(first);
  l->setLockLoader(second);
  // Locking on to another source does not reset the numbers, so 220 from the item remains until
  // the second team reports.
  report(*first, 1, 2);
  EXPECT_EQ(l->config.loaded().toNumber(), 220);
  report(*second, 3, 4);
  EXPECT_EQ(l->config.loaded().toNumber(), 3);
}

TEST_F(LoadingFollowTest, DispatcherSourcesAndHeldValues) {
  // Both components go through the same steps as a ProgressBase, which is why loaded is read by
  // name from configVars() rather than from a typed config.
  for (bool small : {false, true}) {
    std::shared_ptr<ProgressBase> c;
    if (small) c = MuroSkin::minLoading();
    else c = MuroSkin::loading();
    auto d = rt::EventDispatcher::create();
    c->setLockLoader(rt::Value(d));
    EXPECT_TRUE(c->following());
    // The last two arguments are the bytes loaded and the total.
    d->dispatchEvent(rt::ProgressEvent::create(rt::ProgressEvent::PROGRESS, false, false, 30, 120));
    auto loaded = [&] { return c->configVars()->get("loaded").toNumber(); };
    EXPECT_EQ(loaded(), 30) << small;
    // A plain COMPLETE event carries no counts, so loaded can only be filled from the total
    // remembered from the last progress, 120.
    d->dispatchEvent(rt::Event::create(rt::Event::COMPLETE));
    EXPECT_EQ(loaded(), 120) << small;
    EXPECT_FALSE(c->following());
    // The listener itself must be gone, not merely ignored, since the dispatcher lives on after
    // the component has let go of it.
    EXPECT_FALSE(frame::g::event().hasListener(rt::Value(d), rt::Event::COMPLETE, rt::Function()));
    d->dispatchEvent(rt::ProgressEvent::create(rt::ProgressEvent::PROGRESS, false, false, 5, 120));
    EXPECT_EQ(loaded(), 120) << small;

    // Anything else is held and not followed.
    auto info = rt::Object::create();
    // A plain object offers no progress to follow, yet it must come back from lockedValue() as the
    // very same object, hence the comparison by address.
    c->setLockLoader(rt::Value(info));
    EXPECT_FALSE(c->following());
    EXPECT_EQ(c->lockedValue().asObject(), info.get());
  }
}

TEST_F(LoadingFollowTest, DestroyCompletesAndLetsGo) {
  auto l = MuroSkin::loading();
  auto t = team();
  l->setLockLoader(t);
  report(*t, 1000, 5000);
  l->destroy();
  EXPECT_EQ(l->config.loaded().toNumber(), 5000);
  EXPECT_FALSE(l->following());
  // After destroy() neither the old source nor a direct call may touch the config: loaded would
  // otherwise fall to 2000 and loadedItem become 1.
  report(*t, 2000, 5000);
  l->setLoadingItem(1, 2);
  EXPECT_EQ(l->config.loaded().toNumber(), 5000);
  EXPECT_EQ(l->config.loadedItem().toNumber(), 0);

  // Destroyed through the facade, it still lets its source go.
  auto m = MuroSkin::minLoading();
  auto t2 = team();
  m->setLockLoader(t2);
  // No progress was ever reported here, so there is no total to complete with and loaded is never
  // written, neither by the destroy nor by the late report.
  MuroSkin::destroyComponent(m);
  EXPECT_FALSE(m->following());
  report(*t2, 1, 2);
  EXPECT_FALSE(m->config.has("loaded"));
}

// ---- Pictures from the installed files

class TweenRecorder : public LiteTweenService {
 public:
  // One request as the skin made it. The target's key is stored in place of the target, and done
  // is kept unrun so that the test decides when the tween ends.
  struct Call {
    rt::TweenTargetKey key;
    double seconds;
    LiteInfo info;
    rt::InlineFunction<void()> done;
  };
  // Nothing is animated: the target keeps the values it had, so a test can compare its starting
  // state with the requested end values.
  void to(const rt::TweenTarget& target, double seconds, const LiteInfo& info, rt::InlineFunction<void()> done) override {
    calls.push_back({target.key(), seconds, info, std::move(done)});
  }
  // A kill is only logged; the recorded calls stay in their list.
  void killTweensOf(const rt::TweenTargetKey& target, bool) override { kills.push_back(target); }
  std::vector<Call> calls;
  std::vector<rt::TweenTargetKey> kills;
};

class LoadingPicturesTest : public LoadingTest {
 protected:
  // Members are constructed before this body runs and destroyed after the destructor's body, so
  // the service never points at a dead recorder.
  LoadingPicturesTest() { LiteTweenService::install(&tweens); }
  ~LoadingPicturesTest() override { LiteTweenService::install(nullptr); }
  // Call this before creating the component, whose fetches already exist when it is returned.
  void picture(const std::string& path, int w, int h) { pictures.write(path, w, h); }
  bool settle(const std::vector<std::shared_ptr<lib::HTTPMinBitmapData>>& fetches) {
    return testing::TestPictures::settle(loop(), fetches);
  }

  testing::TestPictures pictures{"loading_pictures"};
  TweenRecorder tweens;
};

TEST_F(LoadingPicturesTest, BackdropLogosAndStripArriveInTheirPlaces) {
  picture("assets/img/loading_bg.jpg", 64, 40);
  picture("assets/img/logo.png", 31, 10);
  picture("assets/img/loading_add_top.png", 20, 5);
  picture("assets/img/logo_top_right.png", 40, 20);
  auto l = MuroSkin::loading();
  auto skin = skinOf(l);
  // There is one fetch for each possible picture, whether or not its file exists: the backdrop,
  // the logo, the strip, the corner logo and the four animation frames.
  ASSERT_EQ(skin->fetches().size(), 8u);
  l->setLoading(1, 2);
  EXPECT_TRUE(skin->graphicsOrNull() == nullptr || skin->graphicsOrNull()->empty());  // no backdrop yet
  ASSERT_TRUE(settle(skin->fetches()));

  auto bg = skin->background();
  ASSERT_NE(bg, nullptr);
  EXPECT_EQ(bg->parent(), skin->mcInfo());
  // Half of the 64 pixel width, which centres the backdrop on the group's origin.
  EXPECT_EQ(bg->x(), -32);
  EXPECT_EQ(bg->y(), -523);
  EXPECT_TRUE(bg->smoothing());
  ASSERT_NE(skin->graphicsOrNull(), nullptr);
  EXPECT_FALSE(skin->graphicsOrNull()->empty());

  auto logo = skin->logo();
  ASSERT_NE(logo, nullptr);
  EXPECT_EQ(logo->x(), -15);  // cut toward zero
  EXPECT_EQ(logo->y(), 227);
  // Both went beneath the rest: the caption, the track and the bar lie above them.
  EXPECT_LT(skin->mcInfo()->getChildIndex(bg), 2);
  EXPECT_LT(skin->mcInfo()->getChildIndex(logo), 2);
  EXPECT_GT(skin->mcInfo()->getChildIndex(skin->bar()), 1);

  auto top = skin->topStrip();
  ASSERT_NE(top, nullptr);
  EXPECT_EQ(top->parent(), skin);
  // The 20 x 5 picture is widened to the 640 stage with its proportions kept: 640 / 20 = 32 and 5
  // * 32 = 160.
  EXPECT_DOUBLE_EQ(top->width(), 640);
  EXPECT_DOUBLE_EQ(top->height(), 160);
  EXPECT_GT(skin->getChildIndex(top), skin->getChildIndex(skin->mcInfo()));

  auto corner = skin->cornerLogo();
  ASSERT_NE(corner, nullptr);
  // At 0.7 the 40 pixel picture is 28 wide, and with a margin of 10 from the right edge its x is
  // 602.
  EXPECT_DOUBLE_EQ(corner->scaleX(), 0.7);
  EXPECT_DOUBLE_EQ(corner->x(), 640 - 10 - 28);
  EXPECT_EQ(corner->y(), 10);
  EXPECT_EQ(skin->getChildIndex(corner), skin->numChildren() - 1);

  // A narrower area moves the corner logo at the next layout; the strip keeps its arrival size.
  stage->setStageSize(320, 480);
  // The layout scale for 320 is 0.5, so 0.7 becomes 0.35, the width 14 and x 296.
  EXPECT_DOUBLE_EQ(corner->scaleX(), 0.35);
  EXPECT_DOUBLE_EQ(corner->x(), 320 - 10 - 14);
  EXPECT_DOUBLE_EQ(top->width(), 640);
  EXPECT_EQ(skin->movie(), nullptr);  // no frame pictures

  // The skin forgets its pictures and returns them to the pool, so their state is checked through
  // the pointers taken earlier.
  l->destroy();
  EXPECT_EQ(skin->background(), nullptr);
  EXPECT_EQ(bg->parent(), nullptr);
  EXPECT_TRUE(bg->inPool());
  EXPECT_TRUE(corner->inPool());
  EXPECT_TRUE(skin->fetches().empty());
}

TEST_F(LoadingPicturesTest, AnimationOnlyWithAllFourFrames) {
  for (int i = 0; i < 3; ++i) picture("assets/img/loading_p" + std::to_string(i) + ".png", 12, 8);
  auto three = MuroSkin::loading();
  auto s3 = skinOf(three);
  // All eight fetches have to settle, including those without a file, before three frames can be
  // shown to start neither a movie nor a tween.
  ASSERT_TRUE(settle(s3->fetches()));
  EXPECT_EQ(s3->framesArrived(), 3);
  EXPECT_EQ(s3->movie(), nullptr);
  EXPECT_TRUE(tweens.calls.empty());
  EXPECT_TRUE(s3->graphicsOrNull() == nullptr || s3->graphicsOrNull()->empty());  // no background file
  three->destroy();
  tweens.kills.clear();  // the bar's, from the destroy

  picture("assets/img/loading_p3.png", 12, 8);
  auto l = MuroSkin::loading();
  auto skin = skinOf(l);
  ASSERT_TRUE(settle(skin->fetches()));
  auto movie = skin->movie();
  ASSERT_NE(movie, nullptr);
  EXPECT_EQ(movie->parent(), skin->mcInfo());
  EXPECT_EQ(skin->mcInfo()->getChildIndex(movie), skin->mcInfo()->numChildren() - 1);
  EXPECT_EQ(movie->totalFrames(), 4);
  // Frames count from 1 but labels and data indexes from 0, so the first frame is labelled "0" and
  // data[3] is labelled "3".
  EXPECT_EQ(movie->currentFrame(), 1);
  EXPECT_EQ(movie->currentFrameLabel(), "0");
  EXPECT_EQ(movie->movieData()->data[3]->frameLabel, "3");
  EXPECT_EQ(movie->movieData()->data[2]->data->x, -174);
  EXPECT_EQ(movie->movieData()->data[2]->data->y, -347);
  EXPECT_TRUE(movie->isPlaying());
  EXPECT_EQ(movie->playLoop(), 0);
  EXPECT_EQ(movie->FPS(), 8);
  EXPECT_TRUE(movie->smoothing());
  // The movie waits transparent, small and high above its final place. The recorder moves nothing,
  // so these are the values from before the drop.
  EXPECT_EQ(movie->alpha(), 0);
  EXPECT_DOUBLE_EQ(movie->x(), 0);
  EXPECT_DOUBLE_EQ(movie->y(), -450);
  EXPECT_DOUBLE_EQ(movie->scaleX(), 0.12);
  EXPECT_DOUBLE_EQ(movie->rt::Bitmap::x(), -174 * 0.12);  // the picture hangs from the registration point

  ASSERT_EQ(tweens.calls.size(), 1u);
  EXPECT_TRUE(tweens.calls[0].key == rt::TweenTargetKey(movie));
  EXPECT_EQ(tweens.calls[0].seconds, 0.3);
  EXPECT_EQ(tweens.calls[0].info.get("y"), -130);
  EXPECT_EQ(tweens.calls[0].info.get("alpha"), 1);
  // The first leg asks for y and alpha only; growing to full size belongs to the second.
  EXPECT_FALSE(tweens.calls[0].info.get("scaleX"));
  // Imitates a fade that ended short of its goal: done must set alpha to 1 itself, then kill the
  // first tween and start the second leg.
  movie->setAlpha(0.9);
  tweens.calls[0].done();
  EXPECT_EQ(movie->alpha(), 1);
  ASSERT_EQ(tweens.kills.size(), 1u);
  EXPECT_TRUE(tweens.kills[0] == rt::TweenTargetKey(movie));
  ASSERT_EQ(tweens.calls.size(), 2u);
  EXPECT_EQ(tweens.calls[1].seconds, 3);
  EXPECT_EQ(tweens.calls[1].info.get("y"), -30);
  EXPECT_EQ(tweens.calls[1].info.get("scaleX"), 1);
  EXPECT_EQ(tweens.calls[1].info.get("scaleY"), 1);
  EXPECT_FALSE(tweens.calls[1].info.get("alpha"));

  l->destroy();
  // One kill came between the legs and one from destroy(), which has to stop the running tween
  // before the movie returns to its pool. Counting by key leaves out the kills made for other
  // targets.
  EXPECT_EQ(std::count(tweens.kills.begin(), tweens.kills.end(), rt::TweenTargetKey(movie)), 2);
  EXPECT_EQ(skin->movie(), nullptr);
  EXPECT_EQ(movie->parent(), nullptr);
  EXPECT_EQ(movie->movieData(), nullptr);  // back in its pool
  EXPECT_EQ(skin->changeGo(), 0);
  EXPECT_EQ(skin->filename()->text(), "");
}

TEST_F(LoadingPicturesTest, DropInRunsOnTheTweenService) {
  // Takes the recorder away before the component exists; with it installed the drop would be noted
  // but never run.
  LiteTweenService::install(nullptr);
  rt::TweenManager& manager = services().tweens();
  for (int i = 0; i < 4; ++i) picture("assets/img/loading_p" + std::to_string(i) + ".png", 12, 8);
  auto l = MuroSkin::loading();
  auto skin = skinOf(l);
  ASSERT_TRUE(settle(skin->fetches()));
  auto movie = skin->movie();
  ASSERT_NE(movie, nullptr);
  // The legs last 0.3 s and 3 s. At 0.4 s the fade is over and the second leg is only about 0.1 s
  // old, so y is still near -130 and the scale near 0.12.
  advanceWithFrames(400);
  EXPECT_DOUBLE_EQ(movie->alpha(), 1);
  EXPECT_LT(movie->y(), -125);
  EXPECT_LT(movie->scaleX(), 0.3);
  // 3.6 s have now passed, beyond the 3.3 s that both legs take.
  advanceWithFrames(3200);
  EXPECT_DOUBLE_EQ(movie->y(), -30);
  EXPECT_DOUBLE_EQ(movie->scaleX(), 1);
  EXPECT_DOUBLE_EQ(movie->scaleY(), 1);
  EXPECT_DOUBLE_EQ(movie->x(), 0);
  EXPECT_DOUBLE_EQ(movie->rt::Bitmap::y(), -30 - 347);  // the picture hangs from the registration point
  l->destroy();
  EXPECT_FALSE(manager.isTweening(movie));
}

TEST_F(LoadingPicturesTest, PicturesArrivingAfterDestroyAreDropped) {
  for (const char* p : {"assets/img/loading_bg.jpg", "assets/img/loading_p0.png", "assets/img/loading_p1.png",
                        "assets/img/loading_p2.png", "assets/img/loading_p3.png", "assets/img/loading_add_top.png",
                        "assets/img/logo.png", "assets/img/logo_top_right.png", "assets/img/cloud.png"})
    picture(p, 16, 16);
  auto l = MuroSkin::loading();
  auto skin = skinOf(l);
  // Copied because destroy() empties the skin's own list, while the test still has to wait for
  // these fetches.
  auto fetches = skin->fetches();
  auto m = MuroSkin::minLoading();
  auto ms = std::dynamic_pointer_cast<MinLoadingSkin>(m->skin());
  fetches.push_back(ms->cloudFetch());
  const int children = skin->mcInfo()->numChildren();
  l->destroy();
  m->destroy();
  ASSERT_TRUE(settle(fetches));
  EXPECT_EQ(skin->background(), nullptr);
  EXPECT_EQ(skin->logo(), nullptr);
  EXPECT_EQ(skin->topStrip(), nullptr);
  EXPECT_EQ(skin->cornerLogo(), nullptr);
  EXPECT_EQ(skin->movie(), nullptr);
  EXPECT_EQ(skin->framesArrived(), 0);
  EXPECT_LE(skin->mcInfo()->numChildren(), children);
  // The strip and the corner logo would be children of the skin itself, so a single child shows
  // that neither was added.
  EXPECT_EQ(skin->numChildren(), 1);
  EXPECT_EQ(ms->cloud(), nullptr);
  EXPECT_TRUE(tweens.calls.empty());
}

TEST_F(LoadingPicturesTest, MinLoadingCloudSpinnerFontAndDimming) {
  picture("assets/img/cloud.png", 51, 30);
  std::vector<std::string> fonts;
  auto keep = SkinVer::fontApplier();
  // The applier is a shared hook. This one notes the font id, and the former one is put back at
  // the end because the lambda refers to the local list.
  SkinVer::fontApplier() = [&](const std::shared_ptr<rt::TextField>&, const std::string& id) { fonts.push_back(id); };
  SkinVer::LanguageFontId() = "MSYH_Bold";
  auto m = MuroSkin::minLoading();
  auto skin = std::dynamic_pointer_cast<MinLoadingSkin>(m->skin());
  auto spinner = skin->spinner();
  ASSERT_NE(spinner, nullptr);
  EXPECT_GT(spinner->totalFrames(), 1);
  EXPECT_TRUE(spinner->isPlaying());
  EXPECT_EQ(spinner->FPS(), 0);  // no rate: it follows the display frames
  // Moves the spinner off its first frame, without which the restart at the next layout could not
  // be seen.
  stepFrames(3);
  EXPECT_NE(spinner->currentFrame(), 1);
  m->setLoading(1, 4);
  EXPECT_EQ(spinner->currentFrame(), 1);  // every layout starts it over
  EXPECT_FALSE(fonts.empty());
  EXPECT_EQ(fonts.back(), "MSYH_Bold");
  EXPECT_EQ(skin->txInfo()->text(), "25%");
  ASSERT_NE(skin->graphicsOrNull(), nullptr);
  EXPECT_FALSE(skin->graphicsOrNull()->empty());

  ASSERT_TRUE(settle({skin->cloudFetch()}));
  auto cloud = skin->cloud();
  ASSERT_NE(cloud, nullptr);
  EXPECT_EQ(skin->mcInfo()->getChildIndex(cloud), 0);
  // -51 / 2 is -25.5, cut toward zero.
  EXPECT_EQ(cloud->x(), -25);
  EXPECT_EQ(cloud->y(), -30);
  EXPECT_TRUE(cloud->smoothing());
  EXPECT_EQ(skin->mcInfo()->getChildIndex(spinner), skin->mcInfo()->numChildren() - 1);

  m->destroy();
  EXPECT_EQ(skin->spinner(), nullptr);
  EXPECT_FALSE(spinner->isPlaying());
  EXPECT_EQ(spinner->parent(), nullptr);
  EXPECT_TRUE(cloud->inPool());
  SkinVer::fontApplier() = keep;
}

}  // namespace
}  // namespace ui
