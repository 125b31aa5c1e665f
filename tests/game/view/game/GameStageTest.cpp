// The battle stage: its layers, the background and its fallback, the slots from the war team and the battle
// data (assists, missing cards, empty opponents), the one place of the play speed, and the drop of a card
// between waves (69 and 70 pixels).

#include "tests/game/view/game/BattleFixture.h"

#include <cmath>
#include <functional>

#include "engine/display/Bitmap.h"
#include "engine/render/BitmapDrawing.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "tests/support/Widgets.h"

namespace view::testing {
namespace {

using game::GameStage;
using game::TeamSize;
using game::WarCard;

// Tests the stage without the screen around it: each test calls makeStage() and then fills the
// battle data or the tables itself.
class GameStageTest : public BattleFixture {
 protected:
  // The battle's background picture, as drawn under the display.
  std::shared_ptr<rt::Bitmap> background() { return view::testing::named<rt::Bitmap>(*battleStage->display(), "bg"); }
};

TEST_F(GameStageTest, LayersStandInOrderAtTheCentreBelowTheScreen) {
  // Added before the stage is made, so index 0 for the stage's display proves that it slips under
  // children already there.
  auto below = container->addChild(rt::Sprite::create());
  makeStage();
  const auto& display = battleStage->display();
  EXPECT_EQ(container->getChildIndex(display), 0);
  // 320 and 480 are half of the 640 x 960 screen; card and background positions count from this
  // centre.
  EXPECT_EQ(display->x(), 320);
  EXPECT_EQ(display->y(), 480);
  // Listed from back to front: a later layer covers an earlier one.
  const char* names[] = {"cardDisplay", "effect", "effectName", "attNumber", "other"};
  for (int i = 0; i < 5; ++i) EXPECT_EQ(display->getChildAt(i)->name(), names[i]);
  // Effects and numbers lie over the cards, so they must not catch the mouse meant for what is
  // below, while the top layer still takes it.
  EXPECT_FALSE(battleStage->effect()->mouseEnabled());
  EXPECT_FALSE(battleStage->attNumber()->mouseChildren());
  EXPECT_TRUE(battleStage->other()->mouseEnabled());
  EXPECT_EQ(battleStage->card(131)->name(), "card131");
  EXPECT_EQ(battleStage->card(131)->getSize(), 131u);
  // The own slots end at 5 and the enemies' start at 128; a number between them answers null, not
  // an empty card.
  EXPECT_EQ(battleStage->card(6), nullptr);
  EXPECT_EQ(frame::g::bridge().getObjByName("GameStage").nativeRef<GameStage>(), battleStage);
  EXPECT_EQ(game::PlayGame::getThis(), driver);
}

TEST_F(GameStageTest, BackgroundIsDoubledCentredAndFallsBackToOne) {
  art["assets/img/gameStage/3.jpg"] = {640, 480, 0xFF204060};
  art["assets/img/gameStage/1.jpg"] = {800, 600, 0xFF602040};
  // Picture 9 is made to fail so that the fallback to 1 has to step in.
  missing.insert("assets/img/gameStage/9.jpg");
  makeStage();
  battleStage->setBg(3);
  ASSERT_TRUE(background());
  // Doubled once, at its own size on the stage: the 1280 x 960 picture centred on the display, kept only
  // as far as the 640 x 960 stage and a shake's reach past it show.
  const auto bg = background();
  // The margin kept on either side, so that a shaken stage does not bare an edge.
  const double reach = GameStage::kBgShakeReach;
  EXPECT_EQ(bg->scaleX(), 1);
  EXPECT_FALSE(bg->smoothing());
  // The doubled picture would begin at -640. The visible part begins 320 further right, and the
  // margin takes some of that back.
  EXPECT_EQ(bg->x(), -640 + 320 - reach);
  EXPECT_EQ(bg->width(), 640 + 2 * reach);
  // Twice 480 is exactly the stage's 960, so nothing is cut off at the top or bottom.
  EXPECT_EQ(bg->y(), -480);
  EXPECT_EQ(bg->height(), 960);
  EXPECT_EQ(bg->bitmapData()->getPixel32(10, 10), 0xFF204060u);
  EXPECT_EQ(battleStage->display()->getChildIndex(bg), 0);
  EXPECT_NE(std::find(recorder->releasedPictures.begin(), recorder->releasedPictures.end(),
                      "assets/img/gameStage/3.jpg"),
            recorder->releasedPictures.end())
      << "the picture goes once doubled";
  battleStage->setBg(9);
  // bgId() names the picture that is shown, 1, and not the 9 that was asked for.
  EXPECT_EQ(battleStage->bgId(), 1);
  EXPECT_EQ(background()->width(), 800);
  EXPECT_EQ(background()->x(), -400);
  // -1 removes the background, and neither a child nor an old number stays behind.
  battleStage->setBg(-1);
  EXPECT_EQ(background(), nullptr);
  EXPECT_EQ(battleStage->bgId(), -1);
}

// The doubled background drawn once shows, pixel for pixel, what the picture drawn doubled and smoothed at
// every frame showed.
TEST_F(GameStageTest, TheBackgroundDoubledOnceShowsWhatTheSmoothedPictureShowed) {
  // Narrow stripes in both directions give many colour edges, where smoothing mixes neighbours. A
  // plain picture would pass with any kind of scaling.
  auto picture = rt::BitmapData::create(640, 480, false, 0xFF102030);
  for (int y = 0; y < 480; y += 6) picture->fillRect({0, double(y), 640, 3}, 0xFFC08040);
  for (int x = 0; x < 640; x += 10) picture->fillRect({double(x), 0, 4, 480}, 0xFF40A0E0);
  // The usual source is kept so that the hook can pass on each path other than this background.
  auto plain = recorder->pictures;
  recorder->pictures = [&](std::string_view path) {
    return path == "assets/img/gameStage/3.jpg" ? picture : plain(path);
  };
  makeStage();
  battleStage->setBg(3);
  const auto bg = background();
  ASSERT_TRUE(bg && bg->bitmapData());
  auto reference = rt::Bitmap::create();
  reference->setBitmapData(picture);
  reference->setSmoothing(true);
  const double atX = battleStage->display()->x(), atY = battleStage->display()->y();
  auto now = rt::BitmapData::create(640, 960, false, 0xFF000000);
  auto before = rt::BitmapData::create(640, 960, false, 0xFF000000);
  // Both matrices place the picture on the same screen. The stage's bitmap is already doubled and
  // is only moved; the reference is scaled by 2 from a corner 640 and 480 before the centre, which
  // is -320 and 0 on the stage.
  const rt::Matrix placed(1, 0, 0, 1, atX + bg->x(), atY + bg->y()), doubled(2, 0, 0, 2, atX - 640, atY - 480);
  rt::drawDisplayObject(*now, *bg, {.matrix = &placed});
  rt::drawDisplayObject(*before, *reference, {.matrix = &doubled});
  // Counting gives one failure with a number instead of one for each of the 614400 pixels.
  int differing = 0;
  for (int y = 0; y < 960; ++y)
    for (int x = 0; x < 640; ++x) differing += now->getPixel32(x, y) != before->getPixel32(x, y);
  EXPECT_EQ(differing, 0);
}

// A doubling made ahead (while the formation stands) is taken for its own picture in its own place alone:
// the picture is repainted after it, so the old colour shows that the stage took the copy made ahead.
TEST_F(GameStageTest, ABackgroundDoubledAheadIsTakenOnlyForItsOwnPictureAndPlace) {
  // The colour seen in the end tells the source: kAhead for the copy made ahead, kNow for a
  // picture doubled by setBg() itself, kOther for the other background.
  constexpr uint32_t kAhead = 0xFF204060, kNow = 0xFFC02020, kOther = 0xFF30A030;
  auto three = rt::BitmapData::create(640, 480, false, kAhead);
  auto four = rt::BitmapData::create(640, 480, false, kOther);
  auto plain = recorder->pictures;
  // The hook refers to the variable itself, so the last case can put a new picture behind the same
  // path.
  recorder->pictures = [&](std::string_view path) {
    if (path == "assets/img/gameStage/3.jpg") return three;
    if (path == "assets/img/gameStage/4.jpg") return four;
    return plain(path);
  };
  makeStage();
  const double restX = battleStage->display()->x();
  struct Case {
    const char* name;
    std::function<void()> between;  // after the doubling ahead, before the stage's own
    uint32_t shown;
  };
  // Only the first case may use the prepared copy. Each of the others changes one thing it depends
  // on: the background set in between, the copy itself, the place of the display or the picture
  // object.
  const Case cases[] = {
      {"the same picture in the same place", [] {}, kAhead},
      {"another background first", [&] { battleStage->setBg(4); battleStage->setBg(-1); }, kNow},
      {"no battle followed", [] { GameStage::forgetPreparedBg(); }, kNow},
      {"the stage shaken", [&] { battleStage->display()->setX(restX + 5); }, kNow},
      {"the picture decoded anew", [&] { three = rt::BitmapData::create(640, 480, false, kNow); }, kNow},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The previous pass left the picture in kNow, or replaced it, so it is painted back before the
    // copy is made.
    three->fillRect({0, 0, 640, 480}, kAhead);
    GameStage::prepareBg(3, three);
    three->fillRect({0, 0, 640, 480}, kNow);
    c.between();
    battleStage->setBg(3);
    ASSERT_TRUE(background() && background()->bitmapData());
    EXPECT_EQ(background()->bitmapData()->getPixel32(10, 10), c.shown);
    // A copy made ahead must be cut to the same width as one made on the spot.
    EXPECT_EQ(background()->width(), 640 + 2 * GameStage::kBgShakeReach);
    // The background and the display's place are put back, so that no case inherits the shake or
    // the picture of the one before.
    battleStage->setBg(-1);
    battleStage->display()->setX(restX);
  }
}

// The enemies' pictures are all asked for ahead, so they decode side by side, before the first card takes
// its own; a type the tables give no picture is not asked for.
TEST_F(GameStageTest, TheEnemiesPicturesAreReadAheadBeforeTheCardsTakeThem) {
  // Entries of 0 are empty and 9999 has no row, so three of the six opponents below have a
  // picture. 1001 has one too, which shows that the own card is not asked for ahead.
  table("cardRole", {row({{"card_id", 1001}, {"CImage", 1}}), row({{"card_id", 2001}, {"CImage", 21}}),
                     row({{"card_id", 2002}, {"CImage", 22}})});
  table("cardRoleSize", {row({{"id", 1}, {"name", "own"}}), row({{"id", 21}, {"name", "e21"}}),
                         row({{"id", 22}, {"name", "e22"}})});
  size_t readBeforeFirstTaken = 0;
  bool taken = false;
  // At the first card picture taken, whichever card takes it, the hook notes how many requests
  // were already out.
  recorder->pictures = [&](std::string_view path) {
    if (!taken && path.starts_with("assets/img/card/big/")) {
      taken = true;
      readBeforeFirstTaken = recorder->prefetchedPictures.size();
    }
    return rt::BitmapData::create(4, 4, true, 0xFF102030);
  };
  makeStage();
  GameStage::serverInfo = battle(1, {2001, 2002, 0, 9999, 0, 2001});
  TeamSize::getInfo(*GameStage::serverInfo);
  // Cleared after the setup, so requests made by earlier steps do not count.
  recorder->prefetchedPictures.clear();
  taken = false;
  battleStage->addCard();
  // The requests follow the order of the entries, and 2001 appears twice because it stands in two
  // of them.
  EXPECT_EQ(recorder->prefetchedPictures,
            (std::vector<std::string>{"assets/img/card/big/e21.png", "assets/img/card/big/e22.png",
                                      "assets/img/card/big/e21.png"}));
  EXPECT_TRUE(taken);
  // All three requests were out before any card took its picture; asking card by card would give a
  // smaller number here.
  EXPECT_EQ(readBeforeFirstTaken, 3u);
}

TEST_F(GameStageTest, AddCardFillsOwnSlotsFromTheWarTeamAndEnemiesFromTheBattle) {
  makeStage();
  // Entry i fills slot 128 + i: 2006 at entry 5 goes to slot 133, and the 0 at entry 4 leaves slot
  // 132 empty.
  GameStage::serverInfo = battle(1, {2001, 2002, 2003, 2004, 0, 2006});
  // This status makes entry 1 the boss in slot 129, with a maximum of its own.
  GameStage::serverInfo->opposites[1].miStatus = 1;
  GameStage::serverInfo->opposites[1].maxHP = 900;
  TeamSize::getInfo(*GameStage::serverInfo);
  battleStage->addCard();
  auto leader = battleStage->card(0);
  ASSERT_TRUE(leader->parent());
  EXPECT_EQ(leader->planId(), 1001u);
  EXPECT_EQ(leader->mcBlood->hp(), 500);
  EXPECT_EQ(leader->mcBlood->maxHp(), 500);
  EXPECT_EQ(leader->mcBlood->rage(), 30);
  EXPECT_EQ(battleStage->card(1)->planId(), 1002u);
  EXPECT_EQ(battleStage->card(1)->mcBlood->rage(), 40);
  EXPECT_EQ(battleStage->card(2)->parent(), nullptr);  // war team 0
  EXPECT_EQ(battleStage->card(3)->parent(), nullptr);  // the assist marker without an assist
  EXPECT_EQ(battleStage->card(132)->parent(), nullptr);  // look 0 at entry 4
  auto boss = battleStage->card(129);
  ASSERT_TRUE(boss->parent());
  // The boss has a bar 150 wide where a normal enemy's is 110, and its picture is drawn at 0.8.
  EXPECT_TRUE(boss->isBoss());
  EXPECT_EQ(boss->mcBlood->maxHp(), 900);
  EXPECT_EQ(boss->mcBlood->width(), 150u);
  EXPECT_EQ(boss->mcBlood->bitmap()->x(), -80);
  ASSERT_TRUE(boss->card());
  EXPECT_DOUBLE_EQ(boss->card()->scaleX(), 0.8);
  // Shown scaled once, where the source would draw, not scaled again at every frame.
  const auto& picture = boss->picture();
  ASSERT_TRUE(picture && picture->bitmapData());
  EXPECT_EQ(picture->parent().get(), boss.get());
  // The source stays off the display list; it serves only to draw the picture from.
  EXPECT_EQ(boss->card()->parent(), nullptr);
  EXPECT_EQ(picture->scaleX(), 1);
  const rt::DisplayObject& source = *boss->card();
  // The picture stands on whole pixels, so the fraction of the source's place is drawn into it. A
  // source at -60.4 and 80 wide would stand at -61, begin 0.6 inside and need ceil(80.6) = 81
  // pixels.
  EXPECT_EQ(picture->x(), std::floor(source.x()));
  EXPECT_EQ(picture->y(), std::floor(source.y()));
  EXPECT_EQ(picture->bitmapData()->width(),
            std::ceil(source.x() - std::floor(source.x()) + boss->card()->bitmapData()->width() * 0.8));
  EXPECT_EQ(battleStage->card(128)->mcBlood->width(), 110u);
  EXPECT_EQ(battleStage->card(133)->x(), 180);
  // initY keeps the resting height in the slot and has to match the place the card was given.
  EXPECT_EQ(battleStage->card(133)->initY, battleStage->card(133)->y());
  // Empty slots keep their bar as well, so code may reach it without asking whether a card stands
  // there.
  for (uint32_t slot : GameStage::kSlots) EXPECT_TRUE(view::testing::named(*battleStage->card(slot), "mcBlood")) << slot;
}

TEST_F(GameStageTest, AssistCardsComeFromTheFriendOrTheStranger) {
  makeStage();
  GameStage::serverInfo = battle(1, {});
  // The reply names type 1002 while the friend's own row says 1001, so the card shown tells which
  // of the two was used.
  GameStage::serverInfo->assitPlayerCardTypeID = 1002;
  GameStage::serverInfo->assitPlayerHP = 777;
  GameStage::serverInfo->assitPlayerRage = 12;
  auto friends = rt::Array::create();
  friends->push(rt::Value(row({{"id", 5}, {"captionCardTypeId", 1001}, {"captionCardLv", 3}})));
  info->set("friendList", rt::Value(friends));
  auto copy = services().info().copy();
  // Help type 1 looks for the id in the friend list, type 2 in the stranger list.
  copy.setHelpFriendType(1);
  copy.setHelpFriendId(5);
  battleStage->addSelfCard(3);
  auto assist = battleStage->card(3);
  ASSERT_TRUE(assist->parent());
  EXPECT_EQ(assist->planId(), 1002u);
  EXPECT_EQ(assist->mcBlood->hp(), 777);
  EXPECT_EQ(assist->mcBlood->rage(), 12);
  // The reply's type is also written into the friend's entry, so the list agrees with the field
  // afterwards.
  EXPECT_EQ(services().info().friendList().getItem("id", 5)->card().planId(), 1002u);

  auto strangers = rt::Array::create();
  strangers->push(rt::Value(row({{"id", 8}, {"captionCardTypeId", 1001}, {"captionCardLv", 3}})));
  info->set("strangerList", rt::Value(strangers));
  copy.setHelpFriendType(2);
  copy.setHelpFriendId(8);
  // The same slot is filled again without being emptied. The reply still says 1002, so 1001 proves
  // that a stranger's card comes from the row in the list.
  battleStage->addSelfCard(3);
  EXPECT_EQ(assist->planId(), 1001u);
  EXPECT_EQ(services().info().strangerList().getItem("id", 8)->card().level(), 3u);
  // No reply fills a stranger's card: its stand-in is the normal road, a warning and no error line.
  bool warned = false;
  for (const auto& e : frame::g::log().entries())
    warned = warned || (e->type == frame::LogType::_Warning && e->info.find("陌生人的卡牌信息") != std::string::npos);
  EXPECT_TRUE(warned);
}

TEST_F(GameStageTest, AnOwnCardThatIsNotOwnedLeavesItsSlotEmpty) {
  makeStage();
  // Number 99 belongs to no owned card. The second place of the team is slot 1, which must stay
  // empty and log the number.
  services().info().team().setItem2(99);
  expectErrorLine("serverId : 99");
  battleStage->addSelfCard(1);
  EXPECT_EQ(battleStage->card(1)->parent(), nullptr);
}

TEST_F(GameStageTest, PlaySpeedReachesTweensTimelinesAndFollowersFromOnePlace) {
  makeStage();
  std::vector<double> seen;
  // The returned handle keeps the subscription alive. Subscribing does not report the current
  // speed, so the list begins with the first change.
  auto follow = GameStage::followSpeed([&](double v) { seen.push_back(v); });
  GameStage::setPlaySpeed(2);
  EXPECT_EQ(ui::LiteManage::timeScale(), 2);
  EXPECT_EQ(lib::TimeLine::globalSpeed, 2);
  // Rates grow with the speed and are cut to whole numbers: 12.5 x 2 = 25, and 12.5 x 3 = 37.5
  // gives 37. Waiting times shrink instead: 300 / 2 = 150.
  EXPECT_EQ(GameStage::movieRate(12.5), 25);
  EXPECT_EQ(GameStage::delay(300), 150);
  GameStage::setPlaySpeed(3);
  EXPECT_EQ(GameStage::movieRate(12.5), 37);
  // Once the handle is gone, the change to 1 must not reach the follower.
  follow.reset();
  GameStage::setPlaySpeed(1);
  EXPECT_EQ(seen, (std::vector<double>{2, 3}));
  EXPECT_EQ(ui::LiteManage::timeScale(), 1);

  // A tween of the queue takes half its time at speed 2.
  GameStage::setPlaySpeed(2);
  auto card = battleStage->card(0);
  card->setX(0);
  auto step = ui::LiteInfo::create();
  step->set("x", 100);
  ui::LiteManage::append(card, 1, step);
  // One second at speed 2 is over after 500, so 520 is enough; at speed 1 the card would still be
  // on its way.
  advanceWithFrames(520);
  EXPECT_EQ(card->x(), 100);
  // Puts the tweens back to normal time but keeps the chosen play speed, so the choice outlives
  // the battle.
  GameStage::resetTimeBases();
  EXPECT_EQ(ui::LiteManage::timeScale(), 1);
  EXPECT_EQ(GameStage::playSpeed(), 2);
}

TEST_F(GameStageTest, DeathLaysAGreyCopyAndANewOccupantTakesItAway) {
  makeStage();
  GameStage::serverInfo = battle(1, {2001});
  battleStage->addCard();
  auto enemy = battleStage->card(128);
  // The bar is emptied first, so die() meets a card without life and answers true.
  enemy->mcBlood->setHp(0);
  EXPECT_TRUE(enemy->die());
  auto dead = view::testing::named(*enemy, "dead");  // the grey copy over the picture
  ASSERT_TRUE(dead);
  // The copy lies directly above the picture and at the same place, so it covers the picture and
  // nothing above it.
  EXPECT_EQ(enemy->getChildIndex(dead), enemy->getChildIndex(enemy->picture()) + 1);
  EXPECT_EQ(dead->x(), enemy->picture()->x());
  // Type 0 empties the slot: the grey copy, the picture and its source go, and the card leaves the
  // field. After that die() answers false.
  enemy->setInfo(128, 0, false, 0, 0);
  EXPECT_FALSE(enemy->die());
  EXPECT_EQ(view::testing::named(*enemy, "dead"), nullptr);
  EXPECT_EQ(enemy->parent(), nullptr);
  EXPECT_EQ(enemy->card(), nullptr);
  EXPECT_EQ(enemy->picture(), nullptr);
}

TEST_F(GameStageTest, BuffsShareAnIconPerDisplayAndStealthFadesTheCard) {
  // Buffs 1 and 2 lead to the same display row and so share the icon "buff500"; buff 3 has
  // "buff700". Buff 4 points to a row that is not there, and 9 is in no table.
  table("effectBuffInfo", {row({{"id", 1}, {"Effectid", 10}}), row({{"id", 2}, {"Effectid", 10}}),
                           row({{"id", 3}, {"Effectid", 30}}), row({{"id", 4}, {"Effectid", 99}})});
  table("effectBuffDisplay", {row({{"id", 10}, {"skillId", 500}, {"sort", 2}, {"ys", 0}}),
                              row({{"id", 30}, {"skillId", 700}, {"sort", 1}, {"ys", 1}})});
  makeStage();
  GameStage::serverInfo = battle(1, {2001});
  battleStage->addCard();
  auto card = battleStage->card(128);
  card->addBuff(1);
  card->addBuff(2);
  ASSERT_TRUE(card->getChildByName("buff500"));
  // The shared icon has to stay, as buff 2 still uses it.
  card->delBuff(1);
  EXPECT_TRUE(card->getChildByName("buff500"));
  // Added twice and removed once, buff 3 still counts one, so the card must stay half transparent.
  card->addBuff(3);
  card->addBuff(3);
  card->delBuff(3);
  EXPECT_EQ(card->picture()->alpha(), 0.5);
  // The larger sort stands on top.
  EXPECT_GT(card->getChildIndex(card->getChildByName("buff500")), card->getChildIndex(card->getChildByName("buff700")));
  // The last removal brings the count to zero, and only then do the full alpha and the loss of the
  // icon follow.
  card->delBuff(3);
  EXPECT_EQ(card->picture()->alpha(), 1);
  EXPECT_EQ(card->getChildByName("buff700"), nullptr);
  card->delBuff(2);
  EXPECT_EQ(card->getChildByName("buff500"), nullptr);
  card->delBuff(2);  // never counted now: nothing changes
  // Both lines are expected before the calls that log them; an unknown buff is reported and
  // changes nothing on the card.
  expectErrorLine("effectBuffDisplay 特效展示表缺乏 buff 的 ID : 4");
  expectErrorLine("effectBuffInfo 表中缺乏buff的ID : 9");
  card->addBuff(4);
  card->delBuff(9);
  EXPECT_EQ(card->getChildByName("buff500"), nullptr);
}

TEST_F(GameStageTest, LifeStealAmountsShowTwelveASecondInOrder) {
  makeStage();
  GameStage::serverInfo = battle(1, {});
  battleStage->addCard();
  auto card = battleStage->card(1);
  card->pushXiXie(5);
  card->pushXiXie(6);
  card->pushXiXie(7);
  // Twelve a second means one about every 83: after 90 only the first is out, and after 290 the
  // third is too, since 3 x 83 is about 250.
  advanceWithFrames(90);
  EXPECT_EQ(fake->heals.size(), 1u);
  advanceWithFrames(200);
  EXPECT_EQ(fake->heals, (std::vector<std::pair<uint32_t, uint32_t>>{{1, 5}, {1, 6}, {1, 7}}));
  advanceWithFrames(500);
  EXPECT_EQ(fake->heals.size(), 3u);  // each amount once
}

// A card dragged between waves and released at a distance from slot 4's point.
TEST_F(GameStageTest, ADropCloserThanSeventyPixelsSwapsTheSlots) {
  struct Case {
    const char* name;
    double distance;
    bool swaps;
  };
  // The limit itself does not count as close: 69 swaps, 70 sends the card back.
  const Case cases[] = {{"69 px", 69, true}, {"70 px", 70, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Slot 4 starts empty, so a swap moves number 1 there and leaves a 0 in slot 0.
    setWar({1, 2, 0, 9, 0, 0, 6, 7, 8});
    makeStage();
    GameStage::serverInfo = battle(1, {});
    battleStage->addCard();
    for (uint32_t slot = 0; slot < 6; ++slot) battleStage->card(slot)->canDrag(true);
    auto leader = battleStage->card(0);
    // The mouse works in screen coordinates while the slots are given inside the card layer, so
    // both points are converted. The offset is horizontal only, which makes it the exact distance.
    const rt::Point from = leader->localToGlobal(rt::Point(0, 0));
    const rt::Point to = battleStage->cardDisplay()->localToGlobal(rt::Point(TeamSize::p4.x + c.distance, TeamSize::p4.y));
    stage->injectMouseDown(from.x, from.y);
    EXPECT_TRUE(leader->dragging());
    stage->injectMouseMove(to.x, to.y);
    // The dragged card takes the mouse's place with the next frame, not within the move itself.
    stepFrames(1);
    EXPECT_EQ(leader->x(), TeamSize::p4.x + c.distance);
    stage->injectMouseUp(to.x, to.y);
    EXPECT_FALSE(leader->dragging());
    EXPECT_EQ(war(0), c.swaps ? 0u : 1u);
    EXPECT_EQ(war(4), c.swaps ? 1u : 0u);
    EXPECT_EQ(battleStage->card(4)->parent() != nullptr, c.swaps);
    // Each card object stays with its slot: after a swap slot 4's own card shows number 1 and the
    // dragged one leaves the field. Without a swap it returns to its starting point.
    if (c.swaps) EXPECT_EQ(leader->parent(), nullptr);
    else EXPECT_EQ(leader->x(), TeamSize::p0.x);
    // The replay driver is stopped before the next case makes a new stage.
    battleStage->playGame->stop();
  }
}

}  // namespace
}  // namespace view::testing
