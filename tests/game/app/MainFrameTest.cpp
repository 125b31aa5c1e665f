/*
 * Runs the client's start-up on an installation the fixture writes to disk, and judges it by a
 * string of stage letters, the log lines and the count of login windows. The usual path is to
 * write the installation, break or replace a part of it, call start and let settle drive the loop,
 * so files, makers and platform facts have to be in place before start. EntryTest goes on from the
 * login window: it runs the role-data bridge by hand and looks at the bridges, the log and the
 * store that the entry touches. Where one test makes several runs, restart divides them.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <set>
#include <string>

#include "engine/store/LocalStore.h"
#include "engine/value/Bind.h"
#include "engine/display/Event.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/AssetSoundManage.h"
#include "game/app/ControlSound.h"
#include "game/app/StartupControllers.h"
#include "game/model/info_copy.h"
#include "game/model/read_copy.h"
#include "tests/game/app/AppFixture.h"
#include "ui/kit/Alert.h"
#include "ui/language/LanguageManage.h"

// Fontconfig keeps its configuration until the process ends.
extern "C" const char* __lsan_default_suppressions() { return "leak:libfontconfig.so\n"; }

namespace app {
namespace {

using testing::AppTest;

class MainFrameTest : public AppTest {};

TEST_F(MainFrameTest, ReachesTheLoginWindowThroughEveryStageInOrder) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  install().writeComplete();
  ASSERT_NE(start(), nullptr);
  settle();
  // One letter is added per stage reached, so the string proves both the order and that no stage
  // ran twice. A start-up that stops early leaves a shorter string, such as "ABCD" when an
  // installed file is missing.
  EXPECT_EQ(stages(), "ABCDEFGHIJKLMN");
  EXPECT_EQ(loginWindows_, 1);
  EXPECT_TRUE(mainFrame_->loginWindowReached());
  EXPECT_EQ(mainFrame_->mainLoader(), nullptr);
  for (const char* line : {"连接监控软件", "Event.ADDED_TO_STAGE 完成", "检查文件!", "下载config/config.xml内容",
                           "平台 : and_test", "播放开场动画", "载入多语言", "载入Asset内容!", "Asset资源载入完毕!",
                           "装备图标准备完毕", "卡牌图标准备完毕"})
    EXPECT_TRUE(logged(line)) << line;
  auto& sys = AllData::getInstance().sys();
  EXPECT_EQ(sys.clientVer(), "1.2.36");
  // The ids are the files' whole texts, a trailing line break included.
  EXPECT_EQ(sys.channelID(), "channel-9\n");
  EXPECT_EQ(sys.packageID(), "package-3");
  // The fixture's configuration is offline (linkNet 0): the version is asked all the same.
  EXPECT_TRUE(sys.DebugOffNet());
  // This has to be an ASSERT, because front() on an empty list is undefined behaviour.
  ASSERT_FALSE(mainServer_.received().empty());
  EXPECT_EQ(mainServer_.received().front().id, 230);
  EXPECT_EQ(sys.webMessage().gameid(), 5);
  EXPECT_EQ(sys.platform().platformID(), 41);
  EXPECT_TRUE(sys.pushBug());
  // The fixture has no sounds, no toast layer, no main stage and no video: those are the only errors.
  const std::set<std::string> expected = {"GFile Error : assets/sound/s_sby01.mp3", "GFile Error : assets/sound/s_sby02.mp3",
                                          "GFile Error : assets/sound/m_bg.mp3", "getAssetClassObj 并未获取到 : view_mainStart",
                                          "getAssetClassObj 并未获取到 : tipsSprite",
                                          "视频文件读取错误:assets/language_movie/index_video.flv"};
  // The short texts given to expectErrorLine stand for whole families of errors. This loop
  // compares the full text, so a fourth missing sound would still fail here. ADD_FAILURE does not
  // end the loop, and the other unexpected lines are reported too.
  for (const auto& e : frame::g::log().entries())
    if (e->type == "错误" && !expected.count(e->info)) ADD_FAILURE() << e->info;
}

// Icon caches that report ready later, or inside their maker.
class FakeIconCache : public IconCache {
 public:
  // The counts stay at 1 of 2, so a start-up that goes on has done so because of the done callback
  // and not because the counts met.
  size_t entriesDone() const override { return 1; }
  size_t entriesTotal() const override { return 2; }
};

// Looks only at the direct children of root, from the lowest index up, and returns the first
// Alert. A null root gives nullptr, because the loop condition tests root before it asks for the
// number of children.
std::shared_ptr<ui::Alert> alertOn(const std::shared_ptr<rt::DisplayObjectContainer>& root) {
  for (int i = 0; root && i < root->numChildren(); ++i)
    if (auto a = std::dynamic_pointer_cast<ui::Alert>(root->getChildAt(i))) return a;
  return nullptr;
}

TEST_F(MainFrameTest, LayoutLanguageAndSoundFollowTheDevice) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  install().writeComplete();
  auto owner = rt::Object::create();
  std::vector<std::string> overlay;
  for (const char* key : {"场景.打开提示", "场景.关闭提示"})
    frame::g::event().addEventBridge(rt::Value(owner), key, rt::makeFunction([&overlay, key](rt::Args) {
      // The key is captured by value because it changes with the loop, while the list is shared by
      // reference and must outlive the bridges' last call in this test.
      overlay.push_back(key);
      return rt::Value();
    })).release();
  start();
  settle();
  auto& sys = AllData::getInstance().sys();
  EXPECT_EQ(sys.stageHeight(), 1136u);
  EXPECT_EQ(sys.stageEndY(), 1136);
  EXPECT_EQ(sys.stageQuality(), "best");
  EXPECT_EQ(stage_->quality(), "best");  // applied when the quality switch was made
  // The version check waits behind the overlay until its reply; the pack of the configured language is
  // loaded already: its overlay opens and closes at once.
  const std::string open = "场景.打开提示", close = "场景.关闭提示";
  // Checked with ASSERT because the next line steps back two places from end(). Six entries with
  // three of them openings leave three closings, since only these two keys are recorded.
  ASSERT_EQ(overlay.size(), 6u);
  EXPECT_EQ(std::vector<std::string>(overlay.end() - 2, overlay.end()), (std::vector<std::string>{open, close}));
  EXPECT_EQ(std::count(overlay.begin(), overlay.end(), open), 3);
  EXPECT_EQ(ui::language().defaultName(), std::optional<std::string>("zh_cn"));

  // Start-up may have logged this size already, so the count is compared with a baseline and not
  // with zero. Setting the size the stage already has must add no line.
  const size_t resizes = countLogged("Event.RESIZE : 640*1136");
  stage_->setStageSize(640, 1136);
  EXPECT_EQ(countLogged("Event.RESIZE : 640*1136"), resizes);
  stage_->setStageSize(1080, 1920);
  EXPECT_TRUE(logged("Event.RESIZE : 1080*1920"));
  // The width sets the scale: 1080 / 640 = 1.6875, which is less than 1920 / 1136 = 1.690. The
  // content is then 1136 * 1.6875 = 1917 pixels high, 3 are left over, and the half of that, 1.5,
  // appears as the whole offset y = 1.
  EXPECT_DOUBLE_EQ(sys.stageScale(), 1.6875);
  EXPECT_EQ(mainFrame_->allDisplay()->y(), 1);
  EXPECT_DOUBLE_EQ(mainFrame_->allDisplay()->scaleX(), 1.6875);
  EXPECT_EQ(sys.stageStartY(), -1);

  // Going to the background silences both groups; coming back restores the settings' volumes.
  auto& groups = frame::g::loader().asset().sound();
  stage_->dispatchEvent(rt::Event::create(rt::Event::DEACTIVATE));
  // The two groups are silenced with different values, 0 for music and -1 for effects, so code
  // that compares an effect volume with 0 would not see it as silenced.
  EXPECT_EQ(groups.getTeamVolume(kMusicGroup), 0);
  EXPECT_EQ(groups.getTeamVolume(kEffectGroup), -1);
  stage_->dispatchEvent(rt::Event::create(rt::Event::ACTIVATE));
  EXPECT_EQ(groups.getTeamVolume(kMusicGroup), 1);
  EXPECT_EQ(groups.getTeamVolume(kEffectGroup), 1);
}

TEST_F(MainFrameTest, AFontCheckThatDrawsNothingFallsBackToTheBoldFont) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  expectErrorLine("语言包中未获取到ID: no_font_check");
  install().writeComplete();
  auto entries = testing::InstallFixture::tables({});
  entries.push_back({"config/language/zh_cn.glan", testing::InstallFixture::languageNode({{"no_font_check", ""}})});
  // The pack is written after writeComplete so that the tables and language node of this test are
  // the ones start-up reads.
  install().writePack(entries);
  start();
  settle();
  // The fallback goes in two steps, FONT1 to FONT2 and then FONT2 to MSYH_Bold. The last font is
  // kept and start-up still reaches the login window.
  EXPECT_TRUE(logged("切换字体 FONT1 -> FONT2"));
  EXPECT_TRUE(logged("切换字体 FONT2 -> MSYH_Bold"));
  EXPECT_EQ(ui::SkinVer::LanguageFontId(), "MSYH_Bold");
  EXPECT_EQ(loginWindows_, 1);
}

TEST_F(MainFrameTest, SwitchingToALanguageOutsideTheListChangesNothing) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  install().writeComplete();
  auto owner = rt::Object::create();
  std::vector<std::string> shown;
  frame::g::event().addEventBridge(rt::Value(owner), "场景.打开提示", rt::makeFunction([&shown](rt::Args args) {
    shown.push_back(args[0].toString());
    return rt::Value();
  })).release();
  start();
  settle();
  // Start-up opens the overlay itself, so its entries are dropped first; the single entry checked
  // below then belongs to the language switch.
  shown.clear();
  AllData::getInstance().sys().setDefaultLanguage("xx_yy");
  ASSERT_EQ(shown.size(), 1u);
  // The overlay's text is looked up for the requested language, although that language is not
  // taken over: the default is still zh_cn afterwards.
  EXPECT_EQ(shown[0], ui::language().getString("SWC00001", "xx_yy"));
  EXPECT_TRUE(logged("设置语言 : xx_yy"));
  EXPECT_EQ(ui::language().defaultName(), std::optional<std::string>("zh_cn"));
}

TEST_F(MainFrameTest, ContinuationsThatComeLaterHoldTheSameOrder) {
  expectErrorLine("GFile Error");
  expectErrorLine("continuation ran again or was never set: controlClientVer");
  expectErrorLine("getAssetClassObj 并未获取到");
  install().writeComplete();
  std::vector<std::string> made;
  std::shared_ptr<OnceCallback<>> versionDone;
  setControllerMaker("controlClientVer", [&](MainFrame&, ControllerStart& start) -> std::shared_ptr<Controller> {
    made.push_back("controlClientVer");
    // The callback is moved out of start, which is only passed in by reference, so that the test
    // can run it long after the maker has returned. The shared pointer lives in the test body for
    // the same reason.
    versionDone = std::make_shared<OnceCallback<>>(std::move(start.done));
    return std::make_shared<Controller>();
  });
  setControllerMaker("controlGFile", [&](MainFrame&, ControllerStart& start) -> std::shared_ptr<Controller> {
    made.push_back("controlGFile");
    start.progress(10, 40);
    // The continuation runs before the maker has returned its controller, and here there is none
    // to return. Start-up must therefore not rely on the stored controller when it goes on.
    start.done();  // at once, inside the maker
    return nullptr;
  });
  for (const char* field : {"controlSocket", "controlMassage", "httpLogManage"})
    setControllerMaker(field, [&made, field](MainFrame&, ControllerStart&) -> std::shared_ptr<Controller> {
      made.push_back(field);
      return std::make_shared<Controller>();
    });
  start();
  settle(60);
  // Stage F is the last one reached while the version continuation is held back. The controllers
  // made before it, such as controlSocket, exist already.
  EXPECT_EQ(stages(), "ABCDEF");
  EXPECT_NE(mainFrame_->controller("controlSocket"), nullptr);
  // Tests the pointer first, then that the continuation has not run yet; without the ASSERT a
  // maker that was not called would lead to a null dereference below.
  ASSERT_TRUE(versionDone && versionDone->pending());
  (*versionDone)();
  (*versionDone)();  // a second call is only logged
  EXPECT_TRUE(loggedPrefix("continuation ran again"));
  settle();
  EXPECT_EQ(stages(), "ABCDEFGHIJKLMN");
  // The makers were registered in another order, starting with controlClientVer. The list shows
  // that start-up alone decides the order of creation, and that the second call of the
  // continuation made nothing twice.
  EXPECT_EQ(made, (std::vector<std::string>{"httpLogManage", "controlMassage", "controlSocket", "controlClientVer", "controlGFile"}));
  // A controller without a maker is skipped with a log line that names both its field and the
  // class name held in its slot, and start-up goes on.
  for (const char* skipped : {"controlRectUtils"})
    EXPECT_TRUE(logged(std::string("控制器未实现,跳过 : ") + skipped + " (" +
                       std::string(controllerSlot(skipped)->className) + ")")) << skipped;
}

TEST_F(MainFrameTest, IconCachesReadyInsideTheirMakersStillGetTheLaterSteps) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  expectErrorLine("缺少分区的账号");
  install().writeComplete();
  std::vector<std::string> order;
  for (const char* field : {"controlEquipImg", "controlHeadImg"})
    setControllerMaker(field, [&order, field](MainFrame&, ControllerStart& start) -> std::shared_ptr<Controller> {
      order.push_back(field);
      // done runs inside the maker, before the cache is returned and can be stored. The steps that
      // follow the icon caches must still happen, which the recorded order and the full stage
      // string show.
      start.done();
      return std::make_shared<FakeIconCache>();
    });
  setControllerMaker("httpChangeManage", [&](MainFrame& m, ControllerStart&) -> std::shared_ptr<Controller> {
    // Made after the login window already opened.
    order.push_back(m.loginWindowReached() ? "httpChangeManage after N" : "httpChangeManage before N");
    return std::make_shared<Controller>();
  });
  start();
  settle();
  EXPECT_EQ(stages(), "ABCDEFGHIJKLMN");
  EXPECT_EQ(order, (std::vector<std::string>{"controlEquipImg", "controlHeadImg", "httpChangeManage after N"}));
  // The role-data bridge is there before any login can finish; the per-frame step display is not.
  EXPECT_EQ(frame::g::event().runEventBridge("场景.角色数据获取完毕").size(), 1u);
  EXPECT_EQ(mainFrame_->mainLoader(), nullptr);
}

TEST_F(MainFrameTest, MissingInstalledFilesStopAtTheCheck) {
  struct Case {
    const char* name;
    std::vector<const char*> removed;
    const char* named;
  };
  // The last column is the file the log must name. With both configuration files gone only
  // config/config.xml is expected, so the first missing file in the order of checking is the one
  // reported.
  const Case cases[] = {
      {"head without body", {"assets/body.gf"}, "assets/body.gf"},
      {"both configuration files", {"config/config.xml", "config/config_platform.amf"}, "config/config.xml"},
      {"platform file", {"config/config_platform.amf"}, "config/config_platform.amf"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Written anew in each round, which puts back the files the round before removed.
    install().writeComplete();
    for (const char* file : c.removed) install().remove(file);
    start();
    settle(30);
    EXPECT_EQ(stages(), "ABCD");
    EXPECT_TRUE(logged(std::string("运行缺少文件 : ") + c.named));
    // The count is exactly 1 in every round, so this also relies on restart beginning with a fresh
    // log.
    EXPECT_EQ(countLogged("提示框 : 无法获取资源"), 1u);
    auto alert = alertOn(mainFrame_);
    ASSERT_NE(alert, nullptr);
    // The prompt leaves the player one way on: it cannot be closed, has neither a no nor an exit
    // button, and its yes button carries the clean-up label.
    EXPECT_FALSE(alert->config.canClose().toBoolean());
    EXPECT_TRUE(alert->config.hasBtYes().toBoolean());
    EXPECT_FALSE(alert->config.hasBtNo().toBoolean());
    EXPECT_FALSE(alert->config.hasBtExit().toBoolean());
    EXPECT_EQ(alert->config.btYesText().toString(), "清理");
    restart();
  }
}

TEST_F(MainFrameTest, AFailedAssetListStopsAtItsStageWithoutTheMissingFilePrompt) {
  expectErrorLine("Asset列表载入失败 : config/assets.xml");
  expectErrorLine("IO错误 URL:config/assets.xml");
  expectErrorLine("asset list config/assets.xml could not be fetched");
  expectErrorLine("GFile Error");
  install().writeComplete();
  // The asset list is not among the files checked at stage D. Its absence shows only when it is
  // fetched, so the run gets as far as K and ends without the prompt of the missing-file case.
  install().remove("config/assets.xml");
  start();
  settle(60);
  EXPECT_EQ(stages(), "ABCDEFGHIJK");
  EXPECT_TRUE(logged("Asset列表载入失败 : config/assets.xml"));
  EXPECT_EQ(countLogged("提示框 : 无法获取资源"), 0u);
  EXPECT_EQ(alertOn(mainFrame_), nullptr) << "nothing offers to clear the local packs";
  EXPECT_EQ(loginWindows_, 0);
}

TEST_F(MainFrameTest, ASecondMainFrameDoesNothing) {
  install().writeComplete();
  start();
  const size_t lines = frame::g::log().entries().size();
  // With one main frame in existence, create returns nullptr. The line count around the call shows
  // that the refusal leaves no trace in the log either.
  EXPECT_EQ(MainFrame::create(loop(), tweens_, stage_), nullptr);
  EXPECT_EQ(frame::g::log().entries().size(), lines);
}

TEST_F(MainFrameTest, AFailedSaveShowsTheStoragePromptOnceTheRootIsShown) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  expectErrorLine("本地存储写入失败");
  expectErrorLine("本地存储写入失败: FailedPrecondition: cannot rep");
  install().writeComplete();
  // A directory where the store's file goes: every write fails.
  std::filesystem::create_directories(root() / "storage/local-store/TESK.amf/blocked");
  // The blocking directory must be there before start, because the save that fails belongs to
  // start-up itself. The failure is kept until the root can show a prompt, and the alert is then
  // found among the root's children.
  start();
  settle();
  EXPECT_TRUE(logged("提示框 : 无法存储数据"));
  auto alert = alertOn(mainFrame_);
  ASSERT_NE(alert, nullptr);
  EXPECT_FALSE(alert->config.canClose().toBoolean());
  EXPECT_EQ(alert->config.btYesText().toString(), "确定");
  EXPECT_FALSE(alert->config.hasBtExit().toBoolean());
}

TEST_F(MainFrameTest, ALanguageOutsideTheListStops) {
  expectErrorLine("多语言出错");
  expectErrorLine("程序多语言缺少配置");
  install().writeComplete();
  // Replaces only the configuration, after writeComplete, and passes on the fixture's server port
  // so that the version stage still finds its server. The run then ends at J, the language stage.
  install().writeText("config/config.xml", testing::InstallFixture::configXml("th_th", "and_test", "0", install().serverPort));
  start();
  settle(60);
  EXPECT_EQ(stages(), "ABCDEFGHIJ");
  EXPECT_TRUE(logged("提示框 : 多语言出错"));
  // The hint band container is on top even though the start-up stopped.
  EXPECT_EQ(mainFrame_->getChildAt(mainFrame_->numChildren() - 2), mainFrame_->hintBand().hintSprite());
}

TEST_F(MainFrameTest, AMissingHintFileOnlyLogs) {
  expectErrorLine("3秒变化提示文件【hint.amf】，载入失败！");
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  install().writeComplete();
  // Unlike the files checked at stage D, the hint file and the channel file may be absent: the log
  // gets a line for each and the login window still opens.
  install().remove("assets/hint.amf");
  install().remove("assets/img/channel.txt");
  start();
  settle();
  EXPECT_TRUE(logged("3秒变化提示文件【hint.amf】，载入失败！"));
  EXPECT_TRUE(logged("没有文件 : assets/img/channel.txt"));
  EXPECT_EQ(loginWindows_, 1);
}

TEST_F(MainFrameTest, AndroidSkipsTheOpeningVideo) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  install().writeComplete();
  // The platform must be set before start, since start-up decides from it whether to make the
  // video controller.
  rt::platformFacts().os = "AND 11,1 Android Linux 3.4.0";
  // The maker is a trap: being called at all is the failure. It returns nullptr only to satisfy
  // the signature.
  setControllerMaker("indexVideo", [](MainFrame&, ControllerStart&) -> std::shared_ptr<Controller> {
    ADD_FAILURE() << "no opening video on Android";
    return nullptr;
  });
  start();
  settle();
  EXPECT_EQ(loginWindows_, 1);
  EXPECT_FALSE(logged("控制器未实现,跳过 : indexVideo (IndexVideo)"));
}

// Records the bridges the entry into the game runs, and answers the battle fetch.
class EntryTest : public AppTest {
 protected:
  EntryTest() : owner_(rt::Object::create()) {}
  // Records a run as the key followed by its arguments, for example "场景.切换模块 view_index".
  // Functions are written as <fn> because they have no text worth comparing. The optional callback
  // runs after the line is recorded, so whatever it sets off is listed behind it.
  void listen(const std::string& key, std::function<void(rt::Args)> also = nullptr) {
    frame::g::event().addEventBridge(rt::Value(owner_), key, rt::makeFunction([this, key, also](rt::Args args) {
      std::string line = key;
      for (const auto& a : args) line += " " + (a.isFunction() ? std::string("<fn>") : a.toString());
      runs_.push_back(line);
      if (also) also(args);
      return rt::Value(true);
    })).release();
  }
  // On the installation written before.
  void reachLogin(uint32_t zone) {
    start();
    settle();
    // A fatal failure in a helper ends only the helper, not the test that called it. The stage
    // string is printed to show where start-up stopped.
    ASSERT_EQ(loginWindows_, 1) << stages();
    auto& sys = AllData::getInstance().sys();
    auto row = rt::Object::create();
    row->set("userName", "player");
    row->set("zoneId", zone);
    // The account list is reduced to one row, so the entry can only use this zone. Zone 0 stands
    // for an account without a zone.
    sys.userAccountList().delAll();
    sys.userAccountList().addItem(model::UserAccount::fromRow(row));
    // Listening begins only now, so that bridges run during start-up do not end up in runs_.
    for (const char* key : {"场景.切换模块", "场景.弹出窗口", "数据.人物卡牌信息变化", "场景.关闭新手引导"}) listen(key);
  }
  // Reads the shared object's data and not the live settings, so a change shows up only after a
  // save. Without a stored sys object the result is an empty value.
  rt::Value stored(const char* field) const {
    const rt::Value sys = frame::g::bridge().sharedObject()->data()->get("sys");
    return sys.asObject() ? sys.asObject()->get(field) : rt::Value();
  }

  std::shared_ptr<rt::Object> owner_;
  std::vector<std::string> runs_;
};

TEST_F(EntryTest, AnAccountWithoutZoneBlocksTheEntry) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  expectErrorLine("缺少分区的账号");
  install().writeComplete();
  reachLogin(0);
  frame::g::event().runEventBridge("场景.角色数据获取完毕");
  EXPECT_TRUE(logged("缺少分区的账号"));
  EXPECT_TRUE(logged("提示框 : 提示"));
  // None of the four bridges listened to may run: the entry is refused before it changes a module
  // or opens a window.
  EXPECT_TRUE(runs_.empty());
  EXPECT_FALSE(lib::AirSystemIdle::keepAwake());
  EXPECT_TRUE(frame::g::log().isLog);  // logging is not switched off
}

TEST_F(EntryTest, HomeModuleThenLoggingStopsAndTheAutosaveRuns) {
  install().writeComplete();
  reachLogin(2);
  frame::g::event().runEventBridge("场景.角色数据获取完毕");
  EXPECT_EQ(runs_, (std::vector<std::string>{"数据.人物卡牌信息变化", "场景.切换模块 view_index"}));
  EXPECT_FALSE(frame::g::log().isLog);
  EXPECT_EQ(frame::g::log().maxItem(), 0);
  EXPECT_FALSE(lib::AirSystemIdle::keepAwake());
  EXPECT_TRUE(mainFrame_->serverInfoComplete());

  // A change nobody saves reaches the store with the 200-second autosave, and not before (the autosave's
  // first run is at the next frame).
  stepFrames(1);
  // Set after the autosave's first run. Set any earlier, that run would store 5 at once and the
  // check for 100 below would fail.
  AllData::getInstance().allSys()->set("music", 5);
  advance(199000);
  stepFrames(2);
  EXPECT_EQ(stored("music").toNumber(), 100);
  // 199000 + 1000 ms makes the full 200 seconds, and only now does the 5 arrive in the store.
  advance(1000);
  stepFrames(2);
  EXPECT_EQ(stored("music").toNumber(), 5);

  // A second login enters again and saves again; the autosave stays one.
  runs_.clear();
  AllData::getInstance().allSys()->set("music", 6);
  frame::g::event().runEventBridge("场景.角色数据获取完毕");
  EXPECT_EQ(runs_.size(), 2u);
  EXPECT_EQ(stored("music").toNumber(), 6);
  // The second login has just saved 6. A second autosave would have its first run at the next
  // frame and store the 7; the one autosave is only 100 of its 200 seconds on, so the 6 stays.
  AllData::getInstance().allSys()->set("music", 7);
  advance(100000);
  stepFrames(2);
  EXPECT_EQ(stored("music").toNumber(), 6);
}

// A reader of the log (the client's log file) keeps it on after the entry, as a monitor would.
TEST_F(EntryTest, AHeardLogStaysOnAfterTheEntry) {
  // What this bare install lacks stays in the kept log.
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  install().writeComplete();
  reachLogin(2);
  std::vector<std::string> heard;
  // The reader is attached before the entry, because the entry decides then whether the log is
  // switched off. The handle is kept in a local until the test ends.
  auto reader = frame::g::log().onEntry([&heard](const frame::LogEntry& e) { heard.push_back(e.info); });
  frame::g::event().runEventBridge("场景.角色数据获取完毕");
  EXPECT_TRUE(frame::g::log().isLog);
  frame::g::log().pushMinLog("after the entry");
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.back(), "after the entry");
}

TEST_F(EntryTest, AnUnfinishedBattleResumesFromItsChapter) {
  struct Case {
    const char* name;
    bool activityChapter;
    bool fetchFails;
    uint32_t seleteType;
  };
  const Case cases[] = {{"campaign chapter", false, false, 1}, {"activity chapter", true, false, 3}, {"fetch fails", false, true, 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    install().writeComplete();
    if (c.activityChapter) {
      // The chapter counts as an activity chapter because its id, 10300, is in the activityMessage
      // table. The pack must be written before reachLogin, which starts the client.
      auto entries = testing::InstallFixture::tables({{"activityMessage", {testing::InstallFixture::row({{"chapter_id", 10300}})}}});
      entries.push_back({"config/language/zh_cn.glan", testing::InstallFixture::languageNode({{"x", "y"}})});
      install().writePack(entries);
    }
    reachLogin(2);
    listen("Socket包.战斗数据", [&c](rt::Args args) {
      ASSERT_EQ(args.size(), 2u);
      // The battle fetch gets two functions, the first for success and the second for failure. The
      // ASSERT above guards both indexes.
      args[c.fetchFails ? 1 : 0].asFunction()->call();
    });
    // Gives 10305: small keeps the whole number, and big is the chapter without the last two
    // digits, 10300.
    AllData::getInstance().info().user().setCurFbID(103 * 100 + 5);
    frame::g::bridge().setObjByName("PlayGameInfo", rt::Value(rt::Object::create()));
    frame::g::event().runEventBridge("场景.角色数据获取完毕");
    auto copy = AllData::getInstance().info().copy();
    EXPECT_EQ(copy.big(), 10300u);
    EXPECT_EQ(copy.small(), 10305u);
    EXPECT_EQ(copy.seleteType(), c.seleteType);
    EXPECT_FALSE(frame::g::bridge().hasObjName("PlayGameInfo"));
    if (c.fetchFails) {
      // A failed fetch clears the unfinished battle and falls back to the home module, so the
      // player is not held at a battle that cannot be loaded.
      EXPECT_EQ(AllData::getInstance().info().user().curFbID(), 0);
      EXPECT_NE(std::find(runs_.begin(), runs_.end(), "场景.切换模块 view_index"), runs_.end());
    } else {
      EXPECT_NE(std::find(runs_.begin(), runs_.end(), "场景.弹出窗口 view_game"), runs_.end());
    }
    EXPECT_NE(std::find(runs_.begin(), runs_.end(), "场景.关闭新手引导"), runs_.end());
    runs_.clear();
    restart();
  }
}

TEST_F(MainFrameTest, AVersionChangeCleansUpEvenAfterAStopBeforeTheEditionWasKnown) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  const auto packFile = root() / "storage/assets/uhead.gf";
  auto touch = [&] {
    // An output file stream does not create missing directories, so they are made first.
    std::filesystem::create_directories(packFile.parent_path());
    std::ofstream(packFile) << "old";
  };
  touch();
  // First run after the update stops before Stage E.
  install().writeComplete();
  // Stops the first run at stage D. The old pack must survive that run, and the clean-up it missed
  // must be made up for by the next one.
  install().remove("config/config_platform.amf");
  start();
  settle(30);
  EXPECT_EQ(stages(), "ABCD");
  EXPECT_TRUE(std::filesystem::exists(packFile));
  restart();
  // The next run finds the version already saved and still cleans up; the run after that does not.
  install().writeComplete();
  start();
  settle();
  EXPECT_EQ(loginWindows_, 1) << stages();
  // The data-pack controller opens a new downloaded set after the clean-up: the old one is gone.
  std::ifstream left(packFile);
  // A missing file reads as an empty string, so the check below accepts both a removed pack and a
  // newly written one. The extra parentheses keep the line from being parsed as a function
  // declaration.
  const std::string content((std::istreambuf_iterator<char>(left)), std::istreambuf_iterator<char>());
  EXPECT_NE(content, "old");
  EXPECT_EQ(countLogged("清理本地的全部文件"), 1u);
  // The mark in the stored settings has to be gone once the clean-up is done, and the log shows
  // the clean-up a single time.
  EXPECT_FALSE(frame::g::bridge().sharedObject()->data()->get("sys").asObject()->has("gfileQLDo"));
}

}  // namespace
}  // namespace app
