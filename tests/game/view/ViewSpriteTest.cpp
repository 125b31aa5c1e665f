#include <gtest/gtest.h>

#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Sprite.h"
#include "engine/display/Stage.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/factory/PooledDisplay.h"
#include "frame/g.h"
#include "game/model/system_root.h"
#include "game/net/card.h"
#include "game/net/mirror/MessageMirror.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/Kit.h"
#include "lib/data/CustomByteArray.h"
#include "tests/game/view/StageFixture.h"

namespace view::testing {
namespace {

// What the bag's handlers heard, kept outside the screen so it can be read after the screen has gone.
struct Heard {
  int watched = 0, bridged = 0, listened = 0, timed = 0;
};

// A screen that registers one of each kind through its bag on every activation.
class BagScreen : public ViewSprite {
  RT_CLASS(BagScreen, ViewSprite, "test.BagScreen")

 public:
  static std::shared_ptr<BagScreen> create() { return std::shared_ptr<BagScreen>(new BagScreen()); }

  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  std::shared_ptr<rt::Object> data = rt::Object::create();
  std::shared_ptr<rt::Sprite> other = rt::Sprite::create();
  std::shared_ptr<frame::FBitmap> picture;

 protected:
  BagScreen() { data->set("gold", rt::Value(0)); }
  void moduleAddStage() override {
    watch(rt::Value(data), "gold", &BagScreen::onGold);
    onBridge("数据.测试", [h = heard] { ++h->bridged; });
    listen(other, "ping", &BagScreen::onPing);
    after(500, [h = heard] { ++h->timed; });
    picture = frame::FBitmap::instance();
    keep(frame::pooled(picture));
  }

 private:
  void onGold() { ++heard->watched; }
  void onPing() { ++heard->listened; }
};

class ViewSpriteTest : public StageFixture {
 protected:
  void press(const std::shared_ptr<rt::DisplayObject>& target) {
    target->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::MOUSE_DOWN, true));
  }
  // Gives each registration of the screen its chance to run (the timed call's 500 ms included).
  void fire(BagScreen& s) {
    s.data->set("gold", rt::Value(++gold_));
    frame::g::event().runEventData(rt::Value(s.data), "gold");
    (void)frame::g::event().runEventBridge("数据.测试");
    s.other->dispatchEvent(rt::Event::create("ping"));
    advanceWithFrames(600);
  }
  static void expectHeard(const Heard& h, int times) {
    EXPECT_EQ(h.watched, times);
    EXPECT_EQ(h.bridged, times);
    EXPECT_EQ(h.listened, times);
    EXPECT_EQ(h.timed, times);
  }

 private:
  int gold_ = 0;
};

TEST_F(ViewSpriteTest, TheBagEndsEveryRegistrationAtDeparture) {
  auto s = BagScreen::create();
  stage->addChild(s);  // init and the first activation
  EXPECT_EQ(s->bagSize(), 5u);
  fire(*s);
  expectHeard(*s->heard, 1);
  EXPECT_FALSE(s->picture->inPool());

  s->delStage();
  EXPECT_EQ(s->bagSize(), 0u);
  EXPECT_TRUE(s->picture->inPool()) << "the pooled picture went back";
  EXPECT_FALSE(s->other->hasEventListener("ping"));
  fire(*s);
  expectHeard(*s->heard, 1);
}

TEST_F(ViewSpriteTest, AReactivatedScreenRegistersAgainOnce) {
  auto s = BagScreen::create();
  stage->addChild(s);
  s->delStage();
  s->addStage();  // after a departure
  fire(*s);
  expectHeard(*s->heard, 1);

  press(s);
  s->addStage();  // again without a departure: the first activation's registrations end first
  EXPECT_EQ(s->bagSize(), 5u);
  fire(*s);
  expectHeard(*s->heard, 2);
}

TEST_F(ViewSpriteTest, ATimedCallEndsWhenTheScreenLeavesFirst) {
  auto s = BagScreen::create();
  stage->addChild(s);
  advanceWithFrames(200);
  s->delStage();
  advanceWithFrames(1000);
  EXPECT_EQ(s->heard->timed, 0);
}

TEST_F(ViewSpriteTest, AScreenThatWentIsNotCalledAndLeavesNothingBehind) {
  auto s = BagScreen::create();
  stage->addChild(s);
  auto heard = s->heard;
  auto data = s->data;
  auto other = s->other;
  std::weak_ptr<BagScreen> watched = s;
  stage->removeChild(s);
  s.reset();
  ASSERT_TRUE(watched.expired()) << "the bag keeps its screen alive";
  data->set("gold", rt::Value(7));
  frame::g::event().runEventData(rt::Value(data), "gold");
  EXPECT_TRUE(frame::g::event().runEventBridge("数据.测试").empty());
  other->dispatchEvent(rt::Event::create("ping"));
  advanceWithFrames(1000);
  expectHeard(*heard, 0);
  EXPECT_FALSE(other->hasEventListener("ping"));
}

TEST_F(ViewSpriteTest, InitRunsOnceOnTheFirstAdditionAndActivates) {
  auto s = CountingScreen::create();
  EXPECT_FALSE(s->isInit);
  stage->addChild(s);
  EXPECT_TRUE(s->isInit);
  EXPECT_EQ(s->inits, 1);
  EXPECT_EQ(s->activations, 1);
  EXPECT_FALSE(s->isOperating);
  stage->removeChild(s);
  stage->addChild(s);
  EXPECT_EQ(s->inits, 1);
  EXPECT_EQ(s->activations, 1);
}

TEST_F(ViewSpriteTest, ActivationNeedsATouchOrADeparture) {
  auto s = CountingScreen::create();
  stage->addChild(s);
  s->addStage();
  EXPECT_EQ(s->activations, 1);
  auto child = rt::Sprite::create();
  s->addChild(child);
  press(child);  // a press anywhere on the screen counts
  EXPECT_TRUE(s->isOperating);
  s->addStage();
  EXPECT_EQ(s->activations, 2);
  s->delStage();
  EXPECT_TRUE(s->isOperating);
  EXPECT_EQ(s->departures, 1);
  s->addStage();
  EXPECT_EQ(s->activations, 3);
}

TEST_F(ViewSpriteTest, MiddlePanelFollowsTheTopPictureAtTheMomentItIsDrawn) {
  auto settings = model::SystemModel::getThis(sys);  // the stage published a centre height of 655
  auto s = BgViewSprite::create();
  s->setShowMiddleBg(true);
  s->setShowTopBg(true);
  ASSERT_TRUE(s->middleBg());
  EXPECT_EQ(s->middleBg()->y(), 35);
  EXPECT_EQ(s->middleBg()->height(), settings.heightCenter() - 65);
  EXPECT_EQ(s->middleBg()->x(), 12);
  s->setShowMiddleBg(false);
  EXPECT_FALSE(s->middleBg());
  s->setShowMiddleBg(true);
  EXPECT_EQ(s->middleBg()->y(), 245);
  EXPECT_EQ(s->middleBg()->height(), 960 - 365);
  EXPECT_EQ(s->getChildIndex(s->middleBg()), 0);
  s->redrawMidbg(100);
  EXPECT_EQ(s->middleBg()->height(), 100);
}

TEST_F(ViewSpriteTest, BannerIsReplacedNotStacked) {
  auto s = BgViewSprite::create();
  s->setBannerType(PanelBanner::TWO);
  auto first = s->panelBanner();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->y(), 0);
  s->setShowTopBg(true);
  s->setBannerType(PanelBanner::ONE);
  EXPECT_NE(s->panelBanner(), first);
  EXPECT_EQ(first->parent(), nullptr);
  EXPECT_EQ(s->panelBanner()->y(), 207);
  EXPECT_EQ(s->getChildIndex(s->panelBanner()), s->numChildren() - 1);
  s->setBannerType(0);
  EXPECT_FALSE(s->panelBanner());
  s->setShowTopBg(false);
  s->setShowTopBg(false);  // nothing to remove: no change
  s->setShowMiddleBg(false);
  EXPECT_EQ(s->numChildren(), 0);
}


// A screen that sends a wash and counts what of its endings reached it.
class SendingScreen : public ViewSprite {
  RT_CLASS(SendingScreen, ViewSprite, "test.SendingScreen")

 public:
  static std::shared_ptr<SendingScreen> create() { return std::shared_ptr<SendingScreen>(new SendingScreen()); }
  std::shared_ptr<Heard> heard = std::make_shared<Heard>();
  int shownCount = 0, failedCount = 0, taps = 0;
  std::shared_ptr<rt::TextField> caption;

  void wash(handle::FaultHandler fault = {}, uint32_t card = 0) {
    game::net::CS_PACK_PLAYER_WASH_POINT_RQ rq;
    rq.miCardId = card;
    send(rq, {.changesState = true},
         {.apply = [h = heard](game::net::SC_PACK_PLAYER_WASH_POINT_RS&) { ++h->watched; },
          .show = &SendingScreen::onWashed,
          .fault = std::move(fault),
          .failed = &SendingScreen::onFailed});
  }
  std::function<void()> tapper() { return tap(&SendingScreen::onTap); }
  void showCaption() { shown(caption, kit::field(*this, {.name = "caption", .w = 100, .h = 20})); }

 private:
  void onWashed() { ++shownCount; }
  void onFailed() { ++failedCount; }
  void onTap() { ++taps; }
};

class SendTest : public StageFixture {
 protected:
  // The waiting wash answered under `id` with that result.
  void answer(uint32_t id, uint32_t result = 0) {
    game::net::SC_PACK_PLAYER_WASH_POINT_RS rs;
    rs.miResult = result;
    StageFixture::answer(rs, id);
  }
  void lose() { giveUp<game::net::CS_PACK_PLAYER_WASH_POINT_RQ>(); }
  // Past a double tap's time, so the same wash is a new one.
  void later() { advanceWithFrames(kSecondTapMs + 100); }
  size_t washes() const { return sentCount<game::net::CS_PACK_PLAYER_WASH_POINT_RQ>(); }
};

TEST_F(SendTest, TheModelPartRunsWithoutTheScreenAndTheScreenPartOnlyWithIt) {
  auto s = SendingScreen::create();
  stage->addChild(s);
  auto heard = s->heard;
  s->wash();
  answer(game::net::SC_PACK_PLAYER_WASH_POINT_RS::ID);
  EXPECT_EQ(heard->watched, 1);
  EXPECT_EQ(s->shownCount, 1);

  later();
  s->wash();
  stage->removeChild(s);
  s.reset();
  answer(game::net::SC_PACK_PLAYER_WASH_POINT_RS::ID);
  EXPECT_EQ(heard->watched, 2) << "the reply is applied after the screen has gone";
}

TEST_F(SendTest, TheDefaultReactionAndTheScreensUndoing) {
  auto s = SendingScreen::create();
  stage->addChild(s);
  const uint32_t id = game::net::SC_PACK_PLAYER_WASH_POINT_RS::ID;
  s->wash();
  answer(id, 7);  // refused: the server's text
  EXPECT_EQ(recorder->socketErrors, (std::vector<uint32_t>{7}));
  later();
  s->wash();
  expectErrorLine(std::to_string(id + 1) + "!=" + std::to_string(id));  // both ids in the line
  answer(id + 1);  // another id: the login window
  EXPECT_EQ(recorder->socketIdErrors, 1);
  later();
  s->wash();
  lose();  // no reply to a state change: its outcome is unknown
  EXPECT_EQ(recorder->socketErrors.size(), 1u);
  EXPECT_EQ(recorder->socketIdErrors, 1);
  EXPECT_EQ(recorder->outcomesUnknown, 1);
  EXPECT_EQ(s->failedCount, 3);
  EXPECT_EQ(s->shownCount, 0);
  // A lost request logs its own line when the screen names one.
  later();
  s->wash(ViewSprite::faults({}, "wash lost"));
  expectErrorLine("wash lost");
  lose();
  EXPECT_EQ(s->failedCount, 4);

  // A reaction of the screen's own replaces the default; the undoing stays with the screen.
  int own = 0;
  later();
  s->wash([&own](const handle::RequestFault&) { ++own; });
  answer(id, 7);
  EXPECT_EQ(own, 1);
  EXPECT_EQ(recorder->socketErrors.size(), 1u);
  auto heard = s->heard;
  later();
  s->wash([&own](const handle::RequestFault&) { ++own; });
  stage->removeChild(s);
  s.reset();
  lose();
  EXPECT_EQ(own, 2) << "the reaction runs after the screen has gone";
}

TEST_F(SendTest, TapsAndPerShowingWidgetsGoWithTheScreen) {
  auto s = SendingScreen::create();
  stage->addChild(s);
  auto press = s->tapper();
  press();
  EXPECT_EQ(s->taps, 1);
  s->showCaption();
  const size_t bag = s->bagSize();
  s->showCaption();  // redrawn while the screen stands
  s->showCaption();
  EXPECT_EQ(s->bagSize(), bag);
  ASSERT_TRUE(s->caption);
  EXPECT_EQ(s->caption->parent().get(), s.get());
  int captions = 0;
  for (int i = 0; i < s->numChildren(); ++i) captions += s->getChildAt(i)->name() == "caption";
  EXPECT_EQ(captions, 1);
  s->delStage();
  EXPECT_FALSE(s->caption) << "dropped and emptied when the screen left";
  stage->removeChild(s);
  s.reset();
  press();  // the screen has gone: nothing
}

TEST_F(SendTest, ADoubleTapSendsAStateChangeOnceAndEndsAsTheFirstDid) {
  auto s = SendingScreen::create();
  stage->addChild(s);
  const uint32_t id = game::net::SC_PACK_PLAYER_WASH_POINT_RS::ID;
  // A tap on the screen: its press, on the wash button of the card, then the wash it asks for.
  auto tapWash = [&](uint32_t card = 0) {
    auto press = rt::MouseEvent::create(rt::MouseEvent::MOUSE_DOWN, true);
    press->setStagePoint(100, 200 + 120.0 * card);
    s->dispatchEvent(press);
    s->wash({}, card);
  };
  tapWash();
  tapWash();  // while the first is in flight: its ending redraws for both
  EXPECT_EQ(washes(), 1u);
  answer(id);
  EXPECT_EQ(s->heard->watched, 1);
  EXPECT_EQ(s->shownCount, 1);
  advanceWithFrames(100);
  tapWash();  // the second half of a double tap after a quick answer: the redraw again, nothing sent
  EXPECT_EQ(washes(), 1u);
  EXPECT_EQ(s->heard->watched, 1);
  EXPECT_EQ(s->shownCount, 2);
  tapWash(7);  // another body, by another button, is another request
  EXPECT_EQ(washes(), 2u);
  answer(id);
  tapWash();  // and after another one, the first's body is a new intention
  EXPECT_EQ(washes(), 3u);
  answer(id);
  later();
  tapWash();  // so is a press past the double tap's time
  EXPECT_EQ(washes(), 4u);
  answer(id);
  s->wash();  // and the same asked again by the program, with no press between (a flow's next step)
  EXPECT_EQ(washes(), 5u);
  answer(id);
  EXPECT_EQ(s->heard->watched, 5);

  // A lost one: the second tap undoes what it locked, and tells nothing twice.
  later();
  tapWash();
  lose();
  tapWash();
  EXPECT_EQ(washes(), 6u);
  EXPECT_EQ(s->failedCount, 2);
  EXPECT_EQ(recorder->outcomesUnknown, 1);
  // A refused one changed nothing: the same press is the player's retry.
  later();
  tapWash();
  answer(id, 7);
  tapWash();
  EXPECT_EQ(washes(), 8u);
  answer(id);

  // The second tap of a double tap on the button that sent the first asks for what the first left (a claim
  // of all that finds the next quest finished): the same intention, not sent, in flight or answered.
  later();
  auto press = [&](double x) {
    auto e = rt::MouseEvent::create(rt::MouseEvent::MOUSE_DOWN, true);
    e->setStagePoint(x, 200);
    s->dispatchEvent(e);
  };
  press(100);
  s->wash({}, 3);
  advanceWithFrames(50);
  press(100 + kSecondTapReach / 2);
  s->wash({}, 4);
  EXPECT_EQ(washes(), 9u);
  answer(id);
  advanceWithFrames(50);
  press(100);
  s->wash({}, 5);
  EXPECT_EQ(washes(), 9u) << "the second tap, after a quick answer";
  // Beyond the reach of the first press, or past a double tap's time, it is a new one.
  advanceWithFrames(50);
  press(100 + kSecondTapReach * 2);
  s->wash({}, 6);
  EXPECT_EQ(washes(), 10u);
  answer(id);
  later();
  press(100 + kSecondTapReach * 2);
  s->wash({}, 7);
  EXPECT_EQ(washes(), 11u);
  answer(id);
}
}  // namespace
}  // namespace view::testing
