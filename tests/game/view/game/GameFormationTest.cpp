// The formation screen: placement with the assist, the drop rules under injected pointer input and as a
// table, the launch per fight type at its boundaries, the failure and leaving paths, the return routing, and
// a snapshot.

#include "tests/game/view/game/BattleFixture.h"

#include <algorithm>

#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "game/control/ControlKeys.h"
#include "game/model/system_temp.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/game/GameFormation.h"
#include "game/view/game/GameHome.h"
#include "game/view/game/GameKeys.h"
#include "game/view/game/GameStage.h"
#include "game/view/game/MoveCard.h"
#include "game/view/game/PlayGameStart.h"
#include "game/view/game/WarCard.h"
#include "lib/file/BitmapMovieData.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"
#include "ui/language/TextLib.h"
#include "tests/support/Widgets.h"

namespace view::testing {
namespace {

using game::GameFormation;
using game::GameStage;
using game::MoveCard;

class GameFormationTest : public BattleFixture {
 protected:
  GameFormationTest() {
    useTexts({{"GWF00001", "Start"}, {"GWF00002", "Lv.%s"}, {"GWF00003", "Formation"}, {"GWF00004", "Mine: %s"},
              {"GWF00005", "Helper: %s"}, {"GWF00006", "%s"}, {"GWF00007", "Helper: none"},
              {"GWF00008", "Mine: none"}, {"GGTIP0031", "Bench"}});
    expectErrorLine("[事件桥:弹出窗口]获取失败");
    owner = rt::Object::create();
    for (const char* key : {"Socket包.战斗数据", "Socket包.PK数据", "Socket包.帮战数据", "Socket包.世界BOSS数据"})
      bridges.push_back(frame::g::event().addEventBridge(rt::Value(owner), key, rt::makeFunction([this, key](rt::Args a) {
        launched.push_back(key);
        done = a.size() > 0 && a[0].asFunction() ? *a[0].asFunction() : rt::Function();
        failed = a.size() > 1 && a[1].asFunction() ? *a[1].asFunction() : rt::Function();
        return rt::Value();
      })));
    bridges.push_back(frame::g::event().addEventBridge(rt::Value(owner), "场景.购买提示", rt::makeFunction([this](rt::Args a) {
      prompts.push_back(a.size() ? a[0].toString() : "");
      promptConfirm = a.size() > 1 && a[1].asFunction() ? *a[1].asFunction() : rt::Function();
      return rt::Value();
    })));
    bridges.push_back(frame::g::event().addEventBridge(rt::Value(owner), "场景.切换模块", rt::makeFunction([this](rt::Args a) {
      switched.push_back(a.size() ? a[0].toString() : "");
      return rt::Value();
    })));
    table("copySmall", {row({{"gate_id", 101}, {"need_power", 5}, {"backgroud", 2}}),
                        row({{"gate_id", 7001}, {"need_power", 3}})});
    table("userExp", {row({{"lv", 10}, {"role_max", 3}})});
    auto user = services().info().user();
    user.setLevel(10);
    user.setPower(5);
    user.setConsumption(20);
    user.setConsumptionMax(20);
    user.setEnergy(2);
    services().info().copy().setSmall(101);
  }
  ~GameFormationTest() override {
    if (screen && screen->parent()) screen->parent()->removeChild(screen);
  }

  void open() {
    if (!screen) screen = GameFormation::create();
    stage->addChild(screen);
    if (screen->isInit) screen->addStage();
    stepFrames(1);
  }
  void friendAssist() {
    auto friends = rt::Array::create();
    friends->push(rt::Value(row({{"id", 5}, {"status", 1}, {"captionCardTypeId", 1002}, {"captionCardLv", 4}})));
    info->set("friendList", rt::Value(friends));
    services().info().copy().setHelpFriendType(1);
    services().info().copy().setHelpFriendId(5);
  }
  void tapStart() {
    auto start = view::testing::named<components::DisplayButton>(*screen, "start");
    ASSERT_TRUE(start) << "the start button";
    tapOn(*start);
  }
  // Drags the card at its anchor to a point of the screen.
  void drag(const MoveCard& card, double toX, double toY) {
    const rt::Point from = screen->localToGlobal(rt::Point(card.x() + 5, card.y() + 5));
    const rt::Point to = screen->localToGlobal(rt::Point(toX, toY));
    stage->injectMouseDown(from.x, from.y);
    EXPECT_TRUE(card.dragging());
    stage->injectMouseMove(to.x, to.y);
    stepFrames(1);
    stage->injectMouseUp(to.x, to.y);
  }

  std::shared_ptr<GameFormation> screen;
  std::shared_ptr<rt::Object> owner;
  std::vector<rt::Subscription> bridges;
  std::vector<std::string> launched, prompts, switched;
  rt::Function done, failed, promptConfirm;
};

TEST_F(GameFormationTest, TheAssistTakesTheFirstEmptyGridPositionWhenNoneHoldsIt) {
  friendAssist();
  setWar({1, 2, 0, 3, 0, 5, 6, 7, 8});
  expectErrorLine("位置错误啦!teamWar.size4:0");
  open();
  EXPECT_EQ(war(2), 9u);
  EXPECT_EQ(war(4), 0u);
  auto assist = screen->bigIcon(9);
  EXPECT_EQ(assist->sizeId(), 2u);
  EXPECT_EQ(assist->x(), 487);
  ASSERT_TRUE(assist->info());
  EXPECT_EQ(assist->info()->planId(), 1002u);
  EXPECT_EQ(assist->serverId, -1);
  EXPECT_FALSE(named(*screen, "bg2")->visible());
  EXPECT_FALSE(named(*screen, "bg0")->visible());
  EXPECT_TRUE(named(*screen, "bg3")->visible());  // entry 3 is empty
  EXPECT_EQ(screen->bigIcon(1)->parent(), screen);
}

TEST_F(GameFormationTest, WithoutAnAssistItsPositionShowsTheEmptyFrame) {
  open();
  EXPECT_TRUE(named(*screen, "bg3")->visible());
  EXPECT_FALSE(screen->bigIcon(9)->info());
  EXPECT_TRUE(named(*screen, "GWF00007"));
  EXPECT_TRUE(named(*screen, "GWF00008"));
}

TEST_F(GameFormationTest, ADropCloserThanSeventyPixelsToAnAnchorMovesTheCard) {
  struct Case {
    const char* name;
    double dx;
    bool moves;
  };
  const Case cases[] = {{"69.9 px", 69.9, true}, {"70 px", 70, false}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setWar({1, 2, 3, 9, 4, 5, 6, 7, 8});  // entries 3 to 5 are empty
    open();
    auto leader = screen->bigIcon(1);
    drag(*leader, MoveCard::kAnchors[2][0] - c.dx, MoveCard::kAnchors[2][1]);
    EXPECT_EQ(war(2), c.moves ? 1u : 3u);
    EXPECT_EQ(war(0), c.moves ? 3u : 1u);
    EXPECT_EQ(leader->sizeId(), c.moves ? 2u : 0u);
    EXPECT_EQ(leader->x(), MoveCard::kAnchors[c.moves ? 2 : 0][0]);
    EXPECT_EQ(named(*screen, "bg0")->visible(), c.moves);
    screen->delStage();
  }
}

TEST_F(GameFormationTest, DropRulesKeepTheBenchAndTheAssistApart) {
  struct Case {
    const char* name;
    uint32_t card;      // team number dragged
    uint32_t target;    // position dropped on
    int32_t scardMax;
    std::vector<uint32_t> want;
    bool toast;
  };
  const std::vector<uint32_t> start = {1, 2, 5, 9, 3, 4, 6, 7, 8};
  const Case cases[] = {
      {"grid onto grid", 2, 5, 3, {1, 4, 5, 9, 3, 2, 6, 7, 8}, false},
      {"onto its own place", 2, 1, 3, start, false},
      {"assist onto the grid", 9, 0, 3, {9, 2, 5, 1, 3, 4, 6, 7, 8}, false},
      {"assist onto the bench", 9, 6, 3, start, true},
      {"grid onto the bench", 1, 7, 3, start, true},
      {"bench onto the grid", 6, 0, 3, start, true},
      {"bench onto an empty bench entry", 6, 7, 3, start, false},
      {"bench onto a held bench entry", 6, 8, 3, {1, 2, 5, 9, 3, 4, 8, 7, 6}, false},
      {"bench past a capacity of one", 6, 7, 1, start, false},
      {"bench past a capacity of two", 6, 8, 2, start, false},
  };
  auto model = services().info();
  model.team().setItem3(11);
  model.team().setItem4(12);
  model.team().setItem6(11);
  model.team().setItem8(12);
  sys->set("hasTB", true);
  open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    setWar(start);
    model.user().setScard_max(c.scardMax);
    screen->userDataToCard();
    toasts.clear();
    screen->moveTo(*screen->bigIcon(c.card), c.target);
    std::vector<uint32_t> got;
    for (uint32_t p = 0; p < 9; ++p) got.push_back(war(p));
    EXPECT_EQ(got, c.want);
    EXPECT_EQ(toasts, c.toast ? std::vector<std::string>{"GGTIP0031"} : std::vector<std::string>{});
  }
}

// The bench reads its open level as the line-up editor and the home strip do: no row, no gate.
TEST_F(GameFormationTest, TheBenchOpensFromItsLevelAndWithoutItsRowAtAnyLevel) {
  sys->set("hasTB", true);
  open();
  EXPECT_TRUE(screen->hastb());
  vars["otherBtOpen3"] = "11";
  EXPECT_FALSE(screen->hastb());
  vars["otherBtOpen3"] = "10";
  EXPECT_TRUE(screen->hastb());
  sys->set("hasTB", false);
  EXPECT_FALSE(screen->hastb());
}

TEST_F(GameFormationTest, TheCampaignLaunchTestsPowerBagAndLeadershipAtTheirBoundaries) {
  open();
  tapStart();  // power 5 of 5, 2 cards of 3, leadership 20 of 20
  EXPECT_EQ(launched, (std::vector<std::string>{"Socket包.战斗数据"}));
  EXPECT_TRUE(services().info().game().inGame());
  EXPECT_EQ(services().info().game().field(), 0);

  failed.call();  // the fetch failed: nothing waits for a battle
  EXPECT_FALSE(services().info().game().inGame());

  services().info().user().setPower(4);
  tapStart();
  EXPECT_EQ(prompts, (std::vector<std::string>{"buyPowerAlert"}));
  services().info().user().setPower(5);
  table("userExp", {row({{"lv", 10}, {"role_max", 2}})});
  tapStart();
  EXPECT_EQ(launched.size(), 1u);  // the bag is full: its window opens instead
  table("userExp", {row({{"lv", 10}, {"role_max", 3}})});
  services().info().user().setConsumption(21);
  tapStart();
  ASSERT_EQ(recorder->alerts.size(), 1u);
  EXPECT_EQ(launched.size(), 1u);
}

TEST_F(GameFormationTest, TheOtherFightsTestEnergyAndTheCoolDown) {
  auto model = services().info();
  auto temp = services().settings().asTemp();
  open();
  model.setFightType(1);
  temp.setPvPCDLastTime(services().nowMs());
  tapStart();  // energy 2, cool-down ending now
  EXPECT_EQ(launched.back(), "Socket包.PK数据");
  EXPECT_EQ(temp.PvPUseGoldFight(), 0u);
  failed.call();
  temp.setPvPCDLastTime(services().nowMs() + 60000);
  tapStart();
  ASSERT_EQ(prompts, (std::vector<std::string>{"buyPKCDAlert"}));
  promptConfirm.call();
  EXPECT_EQ(temp.PvPUseGoldFight(), 1u);
  EXPECT_EQ(launched.size(), 2u);
  failed.call();

  model.user().setEnergy(1);
  model.setFightType(2);
  tapStart();
  EXPECT_EQ(prompts.back(), "buyEnergyAlert");
  model.user().setEnergy(2);
  tapStart();
  EXPECT_EQ(launched.back(), "Socket包.帮战数据");
  failed.call();

  model.setFightType(3);
  temp.setWorldBossID(7001);
  model.user().setPower(3);
  tapStart();
  EXPECT_EQ(launched.back(), "Socket包.世界BOSS数据");
  failed.call();

  model.setFightType(4);
  const size_t before = launched.size();
  tapStart();
  EXPECT_EQ(launched.size(), before);
}

TEST_F(GameFormationTest, ACompletedFetchOpensTheBattleAndLeavingWithoutOneClearsTheFlag) {
  open();
  tapStart();
  done.call();
  EXPECT_TRUE(logged("准备进入战斗view_game"));
  EXPECT_TRUE(services().info().game().inGame());
  screen->delStage();
  EXPECT_TRUE(services().info().game().inGame());

  open();
  tapStart();
  screen->delStage();  // closed while the fetch ran
  EXPECT_FALSE(services().info().game().inGame());
  done.call();  // a late completion opens nothing
  EXPECT_FALSE(services().info().game().inGame());
}

// The battle's screen opens over the formation, which closes after it: the bars and the screen beneath do
// not come back for the moment between, only to go again in the same frame.
TEST_F(GameFormationTest, TheBattleOpensOverTheFormationWhichThenCloses) {
  open();
  std::vector<std::string> windows;
  auto owner = rt::Object::create();
  auto opened = frame::g::event().addEventBridge(rt::Value(owner), ::game::control::keys::kPopWindow,
                                                 rt::makeFunction([&](rt::Args a) {
                                                   windows.push_back("open " + (a.size() ? a[0].toString() : ""));
                                                 }));
  auto closed = frame::g::event().addEventBridge(rt::Value(owner), ::game::control::keys::kCloseWindow,
                                                 rt::makeFunction([&](rt::Args a) {
                                                   const bool self = a.size() && a[0].nativeRef() == screen;
                                                   windows.push_back(self ? "close formation" : "close other");
                                                 }));
  tapStart();
  done.call();
  EXPECT_EQ(windows, (std::vector<std::string>{"open " + std::string(game::keys::kGameItem), "close formation"}));
}

// The battle's first frame would decode its background and read its sounds: the formation does it once it
// has stood a moment, keeps the picture for the battle it opens, and lets it go when the player leaves
// without one.
TEST_F(GameFormationTest, TheBattleBackgroundIsDecodedWhileTheFormationStands) {
  const std::string bg = "assets/img/gameStage/2.jpg";
  art[bg] = {64, 48, 0xFF204060};
  std::vector<std::string> asked;
  auto pictures = recorder->pictures;
  recorder->pictures = [&asked, pictures](std::string_view path) {
    asked.emplace_back(path);
    return pictures(path);
  };
  auto askedFor = [&asked, &bg] { return std::count(asked.begin(), asked.end(), bg); };
  auto released = [this, &bg] {
    return std::count(recorder->releasedPictures.begin(), recorder->releasedPictures.end(), bg);
  };

  open();
  EXPECT_EQ(askedFor(), 0) << "not in the formation's opening frame";
  stepFrames(8);
  EXPECT_EQ(askedFor(), 1);
  // The opening's music and the leader's rush are read next, a frame each.
  EXPECT_LT(recorder->prefetchedSounds.size(), 2u);
  stepFrames(4);
  EXPECT_EQ(recorder->prefetchedSounds, (std::vector<std::string>{"m_war", "fightrush.mp3"}));
  screen->delStage();
  EXPECT_EQ(released(), 1) << "no battle came";

  // Opened again (the fixture adds it to the stage a second time).
  asked.clear();
  open();
  stepFrames(8);
  EXPECT_GE(askedFor(), 1);
  tapStart();
  done.call();
  screen->delStage();
  // The formation leaves it to the battle's stage, which lets it go once it has doubled it.
  EXPECT_EQ(released(), 2) << "the formation released it again";

  asked.clear();
  recorder->prefetchedSounds.clear();
  open();
  screen->delStage();  // gone before its moment
  stepFrames(12);
  EXPECT_EQ(askedFor(), 0);
  EXPECT_TRUE(recorder->prefetchedSounds.empty());

  // Started before its moment: the fight's request makes it all at once, before the reply, and once.
  open();
  tapStart();
  EXPECT_EQ(askedFor(), 1);
  EXPECT_EQ(recorder->prefetchedSounds, (std::vector<std::string>{"m_war", "fightrush.mp3"}));
  stepFrames(12);
  EXPECT_EQ(askedFor(), 1);
  EXPECT_EQ(recorder->prefetchedSounds.size(), 2u);
  done.call();
  screen->delStage();
}

// The opening's light and the wave banner's movies are made while the formation stands too, and held past
// it for the battle's screen (the packs keep what they decode weakly): until that screen has left, or at
// once when no battle follows.
TEST_F(GameFormationTest, TheBannersMoviesAndTheLightAreHeldForTheBattle) {
  art["art/beginfightlight.png"] = {8, 8, 0xFF808080};
  std::vector<std::string> moviesAsked;
  std::vector<std::weak_ptr<lib::BitmapMovieData>> made;
  recorder->movies = [&](std::string_view path) {
    moviesAsked.emplace_back(path);
    auto movie = lib::BitmapMovieData::instance();
    made.push_back(movie);
    return movie;
  };
  auto held = [&made] {
    return std::count_if(made.begin(), made.end(), [](const auto& m) { return !m.expired(); });
  };
  const std::vector<std::string> banner = {battle::PlayGameStart::kSideMovie, battle::PlayGameStart::kBurstMovie};

  open();
  stepFrames(20);
  EXPECT_EQ(moviesAsked, banner);
  EXPECT_EQ(held(), 2);
  screen->delStage();
  EXPECT_EQ(held(), 0) << "no battle came";

  made.clear();
  moviesAsked.clear();
  open();
  tapStart();  // before its moment: made at once
  EXPECT_EQ(moviesAsked, banner);
  done.call();
  screen->delStage();
  EXPECT_EQ(held(), 2) << "the battle's screen takes them";
  GameStage::forgetPreparedBg();  // as that screen leaves
  EXPECT_EQ(held(), 0);
}

// The pictures the battle's screen is built of as it opens (the slot markers, the drop counters' icons) are
// decoded while the formation stands, a frame each, and held for that screen like the light.
TEST_F(GameFormationTest, TheBattleScreensOwnPicturesAreDecodedWhileTheFormationStands) {
  const std::vector<std::string> own = {"art/game_other_no4.png", "art/game_icon_card.png", "art/game_icon_box.png"};
  for (const auto& path : own) art[path] = {8, 8, 0xFF808080};
  std::vector<std::string> asked;
  auto pictures = recorder->pictures;
  recorder->pictures = [&asked, pictures](std::string_view path) {
    asked.emplace_back(path);
    return pictures(path);
  };
  auto askedOwn = [&] {
    std::vector<std::string> out;
    for (const auto& path : asked)
      if (std::find(own.begin(), own.end(), path) != own.end()) out.push_back(path);
    return out;
  };

  open();
  EXPECT_TRUE(askedOwn().empty()) << "not in the formation's opening frame";
  stepFrames(20);
  EXPECT_EQ(askedOwn(), own);
  screen->delStage();

  asked.clear();
  open();
  tapStart();  // before their moment: made at once, with the fight's request
  EXPECT_EQ(askedOwn(), own);
  done.call();
  screen->delStage();
  GameStage::forgetPreparedBg();
}

// The battle screen's counters as it opens them (no drops, the round as it stands) are drawn while the
// formation stands and held for that screen: the language's cache gives their drawings back to it.
TEST_F(GameFormationTest, TheBattleScreensCountersAreDrawnWhileTheFormationStands) {
  useTexts({{"GWG00001", "Items %s"}, {"GWG00002", "Cards %s"}, {"GWG00003", "Round"}, {"GWG00005", "%s"}});
  services().info().game().setRoundId(2);
  // Whether the text's drawing outlives the one shown: someone holds it.
  auto held = [](const char* id, std::vector<rt::Value> values) {
    auto text = ui::language().getBitmapField(id, values);
    if (!text) return false;
    std::weak_ptr<rt::BitmapData> drawing = text->bitmapData();
    ui::language().removeBitmapText(text);
    text.reset();
    return !drawing.expired();
  };
  open();
  stepFrames(20);
  EXPECT_TRUE(held("GWG00002", {rt::Value(0)}));
  EXPECT_TRUE(held("GWG00001", {rt::Value(0)}));
  EXPECT_TRUE(held("GWG00005", {rt::Value(3)}));
  EXPECT_TRUE(held("GWG00003", {}));
  EXPECT_FALSE(held("GWG00005", {rt::Value(4)})) << "another round's";
  screen->delStage();
  EXPECT_FALSE(held("GWG00002", {rt::Value(0)})) << "no battle came";
}

// The battle shows the cards the formation shows: the formation draws each card's picture at the battle
// card's size while it stands and, when the battle opens, gives the battle's cards its pictures (a drop in
// between changes none of them) instead of their drawing them again, the bench's for when it enters;
// leaving without a battle gives nothing.
TEST_F(GameFormationTest, TheCardsPicturesPassToTheBattlesCards) {
  art["art/nobody.png"] = {40, 60, 0xFF806040};
  auto cards = info->get("roleCard").asArray();
  cards->push(rt::Value(row({{"serverId", 13}, {"planId", 1003}, {"health", 300}, {"level", 2}})));
  services().info().team().setItem6(13);
  table("userExp", {row({{"lv", 10}, {"role_max", 5}})});  // room in the bag for the third card
  auto pixels = [](const std::shared_ptr<rt::Bitmap>& picture) {
    const auto data = picture ? picture->bitmapData() : nullptr;
    return data ? data->getPixels(data->rect()) : std::vector<uint8_t>();
  };
  open();
  stepFrames(40);
  drag(*screen->bigIcon(2), 487, 393);  // entry 2 from position 1 to 5
  stepFrames(2);
  ASSERT_EQ(screen->bigIcon(2)->sizeId(), 5u);
  const auto leader = screen->bigIcon(1)->card(), second = screen->bigIcon(2)->card(),
             bench = screen->bigIcon(6)->card();
  ASSERT_TRUE(leader && second && bench);
  tapStart();
  done.call();
  EXPECT_FALSE(screen->bigIcon(1)->card()) << "given, not kept";
  auto battle = frame::g::bridge().getObjByName(game::keys::kGameStageObject).nativeRef<GameStage>();
  ASSERT_TRUE(battle) << "the battle's screen opened";
  EXPECT_EQ(battle->card(0)->card(), leader) << "the leader, in the opening frame";
  stepFrames(10);
  EXPECT_EQ(battle->card(5)->card(), second);
  // As a card that draws its own.
  auto itself = game::WarCard::create();
  itself->setInfo(1, 1001, false, 500, 30, 500);
  EXPECT_FALSE(pixels(itself->picture()).empty());
  EXPECT_EQ(pixels(battle->card(0)->picture()), pixels(itself->picture()));
  // The bench card enters where the leader stood.
  battle->addSizeCard(0, 1003, false, 300, 0, 300);
  EXPECT_EQ(battle->card(0)->card(), bench);
  auto another = game::WarCard::create();
  another->setInfo(1, 1003, false, 300, 0, 300);
  EXPECT_NE(another->card().get(), bench.get()) << "taken once";
  screen->delStage();

  open();
  stepFrames(40);
  const auto shown = screen->bigIcon(1)->card();
  ASSERT_TRUE(shown && screen->bigIcon(1)->info());
  const uint32_t planId = screen->bigIcon(1)->info()->planId();
  screen->delStage();
  auto after = game::WarCard::create();
  after->setInfo(1, planId, false, 500, 30, 500);
  EXPECT_TRUE(after->card());
  EXPECT_NE(after->card().get(), shown.get()) << "no battle came: nothing is given";
}

// The floating numbers' glyphs are drawn while the formation stands, a few a frame once all that the
// battle's first frame takes is made; a fight asked for before then makes that at once and leaves the
// glyphs to the battle: any frame after the request may be the battle's first.
TEST_F(GameFormationTest, TheNumbersGlyphsAreDrawnWhileTheFormationStands) {
  auto& glyphs = ui::language().textLib();
  glyphs.delAllCacheData();
  open();
  stepFrames(60);
  EXPECT_EQ(glyphs.glyphCount(), game::GameHome::glyphCount());
  screen->delStage();

  glyphs.delAllCacheData();
  open();
  tapStart();
  EXPECT_EQ(glyphs.glyphCount(), game::GameHome::kGlyphFormats) << "the fonts' first glyphs only";
  stepFrames(60);
  EXPECT_EQ(glyphs.glyphCount(), game::GameHome::kGlyphFormats) << "left to the battle";
  done.call();
  screen->delStage();
  GameStage::forgetPreparedBg();
}

TEST_F(GameFormationTest, TheReturnGoesToTheFightsModule) {
  struct Case {
    const char* name;
    uint32_t fightType;
    double blessingFromNow;  // seconds; the friend's cool-down end
    bool strangers;
    const char* module;
  };
  const Case cases[] = {{"arena", 1, 0, false, "view_pvp_panel"},
                        {"guild war", 2, 0, false, "view_bangZhan"},
                        {"world boss", 3, 0, false, "view_worldboss"},
                        {"a free friend", 0, -1, false, "view_FightingFriends"},
                        {"a friend cooling this second", 0, 0, false, "view_LevelListSprite"},
                        {"strangers only", 0, 0, true, "view_FightingFriends"},
                        {"any other type", 6, 0, false, "view_LevelListSprite"}};
  open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    switched.clear();
    const double second = std::floor(services().nowMs() / 1000);
    auto friends = rt::Array::create();
    friends->push(rt::Value(row({{"id", 5}, {"status", 1}, {"friendBlessing", second + c.blessingFromNow}})));
    info->set("friendList", rt::Value(friends));
    auto strangers = rt::Array::create();
    if (c.strangers) strangers->push(rt::Value(row({{"id", 8}})));
    info->set("strangerList", rt::Value(strangers));
    services().info().setFightType(c.fightType);
    services().info().game().setInGame(true);
    EXPECT_EQ(screen->returnModule(), c.module);
  }
  expectErrorLine("没有取出来内容");  // the campaign's modules are not in this test's asset list
  expectErrorLine("ID   : 8888");
  tapOn(*screen->getChildByName("return"));
  EXPECT_EQ(switched, (std::vector<std::string>{"view_LevelListSprite"}));
  EXPECT_FALSE(services().info().game().inGame());
}

TEST_F(GameFormationTest, Snapshot) {
  art["art/game_formation_bg.png"] = {553, 520, 0xFF3A2414};
  art["art/game_formation_quan.png"] = {283, 283, 0xFF806020};
  friendAssist();
  setWar({1, 2, 3, 9, 4, 5, 6, 7, 8});
  open();
  auto& shot = snap("game_formation.png");
  // The leader's picture at position 0, the floor beside the grid, the empty frame of position 2.
  const rt::Point leader = screen->localToGlobal(rt::Point(157 + 30, 208 + 40));
  EXPECT_NE(shot.pixel(int(leader.x), int(leader.y)), shot.pixel(20, 20));
  EXPECT_TRUE(named(*screen, "bg2")->visible());
  EXPECT_FALSE(named(*screen, "bg3")->visible());
}

}  // namespace
}  // namespace view::testing
