#pragma once
// The program in one process, as it is wired: the packed content, the phone build's root with the screen
// layer's makers, the development server on loopback, and the login road tapped through the stage. Tests of
// screens on the running program start from here.

#include <gtest/gtest.h>
#include <unistd.h>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <mutex>
#include <sstream>
#include <string>
#include <thread>
#include <vector>
#include "engine/app/Clock.h"
#include "engine/app/NetworkWait.h"
#include "engine/base/ClassWideState.h"
#include "engine/fs/Directories.h"
#include "engine/shell/Shell.h"
#include "engine/value/Array.h"
#include "engine/value/Function.h"
#include "engine/value/Object.h"
#include "engine/display/DisplayObjectContainer.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "frame/log/Log.h"
#include "game/app/EditionSettings.h"
#include "game/app/AllData.h"
#include "game/app/MainFrameMobile.h"
#include "game/app/StartupWiring.h"
#include "game/control/ControlCopy.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "game/view/Neighbours.h"
#include "game/view/ProgramScreenServices.h"
#include "game/view/ViewTypes.h"
#include "game/view/components/GameAlert.h"
#include "game/view/copy/CopyComponent.h"
#include "game/view/copy/CopySpriteStart.h"
#include "game/view/copy/LevelComponent.h"
#include "game/view/copy/LevelListSprite.h"
#include "game/view/home/Index.h"
#include "game/view/mainstage/MenuEnd.h"
#include "game/view/worldboss/HurtPlayerComponent.h"
#include "game/view/worldboss/WorldBossPanel.h"
#include "game/view/fragment/FragmentPanel.h"
#include "game/view/lineup/BarUserTeam.h"
#include "game/view/lineup/ChangeTeam.h"
#include "game/view/lineup/ChangeTeamInfo.h"
#include "game/model/rules/LineUp.h"
#include "game/view/sale/SaleComponents.h"
#include "game/view/sale/SaleRoleCard.h"
#include "tests/support/ListCells.h"
#include "tests/support/Widgets.h"
#include "ui/kit/ScrollPaneContent.h"
#include "tools/devserver/DevServer.h"
#include "tools/devserver/NoticeHttp.h"
#include "tools/devserver/Promotion.h"
#include "tools/devserver/Resolver.h"
#include "tools/devserver/ShopHttp.h"
#include "tools/devserver/StoreReceipts.h"

namespace program_testing {
namespace fs = std::filesystem;

// The enter button of the login window, and how long the window stands before it is pressed.
constexpr double kEnterX = 182, kEnterY = 925;
constexpr int kPanelFrames = 40;
constexpr int kRoadFrames = 3000;
constexpr uint32_t kGuildId = 7001;

// Error lines of what this setup does not offer: no notice server runs beside the development server here.
// Any other error line fails the test.
constexpr std::string_view kKnownGaps[] = {
    "HTTPBase IO错误 : http://127.0.0.1:3080/notice/",
    "HTTP IO 错误 获取公告信息出错",
    // The content's web side at port 3080 (the log upload, the activities list) is the development
    // server's program, which these tests do not run.
    "[日志]发送失败 : 跳过重发",
    "HTTPBase IO错误 : http://127.0.0.1:3080/client/activity/",
};

inline std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Every `from` in `text` replaced by `to`.
inline std::string replaced(std::string text, std::string_view from, const std::string& to) {
  for (size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
  return text;
}

inline rt::Object& objectAt(const rt::Value& v, std::string_view key) { return *v.asObject()->get(key).asObject(); }

// The sample player of the content.
inline devserver::DevServer::Player sample() {
  auto player = devserver::DevServer::Player::fromJson(read(fs::path(CONTENT_SOURCE) / "player/player.json"));
  EXPECT_TRUE(player.ok()) << player.status().toString();
  return std::move(*player);
}

// Another account whose one role stands at level 20 (above the guild level) in a guild.
inline devserver::DevServer::Player guildPlayer() {
  auto player = sample();
  objectAt(player.data, "account").set("accountId", 10002);
  auto& role = *player.data.asObject()->get("roles").asArray()->get(0).asObject();
  role.set("miUserID", 20002);
  role.set("miUserLv", 20);
  role.set("mstrUserName", "风中客");
  objectAt(player.data, "player").set("miLv", 20);
  objectAt(player.data, "player").set("mstrPlayerName", "风中客");
  player.data.asObject()->set(
      "guild", rt::Value(rt::Object::create(
                   {{"guild", rt::Value(rt::Object::create({{"miGuildid", static_cast<double>(kGuildId)},
                                                             {"miGuildName", "青云"},
                                                             {"miGuildLv", 2},
                                                             {"miGuildMemberCount", 5}}))},
                    {"member", rt::Value(rt::Object::create({{"miUserID", 20002},
                                                              {"miUserName", "风中客"},
                                                              {"miUserLV", 20}}))}})));
  return player;
}

class ProgramTest : public ::testing::Test {
 protected:
  ProgramTest() : root_(fs::temp_directory_path() / ("login_start_" + std::to_string(::getpid()))) { freshInstall(); }
  ~ProgramTest() override { closeProgram(); }

  // A fresh installation: nothing an earlier program of this process left behind.
  void freshInstall() {
    fs::remove_all(root_);
    fs::create_directories(root_);
    rt::resetClassWideState();
    fs::copy(CONTENT_TREE, root_ / "install", fs::copy_options::recursive);
  }
  // The program, its server and its installation gone.
  void closeProgram() {
    stopPump();
    if (mainFrame_ && mainFrame_->parent()) mainFrame_->parent()->removeChild(mainFrame_);
    mainFrame_.reset();
    bridgeOwner_.reset();
    if (shell_) {
      // The skin's holder keeps the display root; everything the start-up made goes before the framework.
      rt::resetClassWideState();
      frame::g::release();
      frame::g::attach(nullptr);
    }
    shell_.reset();
    rt::Directories::resetForTesting();
    fs::remove_all(root_);
  }
  // The program started again from nothing, as a second run of the same test: start() follows.
  void restartProgram() {
    closeProgram();
    http_.reset();
    server_.reset();
    {
      std::lock_guard lock(mutex_);
      serverLines_.clear();
    }
    lines_.clear();
    errors_.clear();
    lastSeen_.reset();
    loginWindow_ = false;
    handOvers_ = 0;
    freshInstall();
  }

  // The server, the program and its start-up up to the login window.
  void start(devserver::DevServer::Player player) {
    server_ = std::make_unique<devserver::DevServer>(std::move(player), [this](const std::string& line) {
      std::lock_guard lock(mutex_);
      serverLines_.push_back(line);
    });
    // The answers computed from the content's tables use them, as the development server's program does.
    auto tables = devserver::readFightTables((fs::path(CONTENT_SOURCE) / "tables").string());
    ASSERT_TRUE(tables.ok()) << tables.status().toString();
    server_->setTables(std::move(tables).value());
    const uint16_t port = server_->listen(0);
    ASSERT_NE(port, 0);
    std::string config = replaced(read(root_ / "install/config/config.xml"), ">3000<", ">" + std::to_string(port) + "<");
    if (web_) {
      // Over the same player: what the web shop books, the game server reports.
      http_ = std::make_unique<devserver::NoticeHttp>(server_->sample());
      devserver::addShopHttp(*http_, server_->sample());
      devserver::addStoreReceiptHttp(*http_, server_->sample());
      // The activities panel's list and banners, as the development server's program serves them.
      devserver::addPromotionHttp(*http_, server_->sample());
      webAddress_ = "127.0.0.1:" + std::to_string(http_->listen(0));
      ASSERT_NE(webAddress_, "127.0.0.1:0");
    }
    if (!edition_.empty()) config = replaced(config, "<platform>dev_local<", "<platform>" + edition_ + "<");
    std::ofstream(root_ / "install/config/config.xml", std::ios::binary) << config;
    startPump();

    rt::Directories dirs = rt::Directories::fromEnvironment();
    dirs.application = root_ / "install";
    dirs.storage = root_ / "data/storage";
    dirs.cache = root_ / "data/cache";
    dirs.documents = root_ / "data/documents";
    for (const auto& d : {dirs.storage, dirs.cache, dirs.documents}) fs::create_directories(d);
    rt::Directories::set(dirs);

    rt::ShellOptions options;
    options.headless = true;
    options.clock = clock_ = std::make_shared<rt::ManualClock>();
    shell_ = rt::Shell::create(options);
    frame::g::attach(&shell_->services());
    // The built-in web endpoints (the goods list, the order) stand on the installation's web host: this run's
    // (the settings are read with the framework's reader).
    if (web_)
      app::EditionSettings::current().set(std::string(app::EditionSettings::kWebHost), rt::Value("http://" + webAddress_));
    frame::g::loader().setInstallDirectory(dirs.application);
    app::installLowerLayers();
    view::registerViewTypes();
    view::installServices(std::make_shared<view::ProgramScreenServices>());
    // Before the start-up's own handler of the hand-over, which stops the in-memory log.
    bridgeOwner_ = rt::Object::create();
    frame::g::event().addEventBridge(rt::Value(bridgeOwner_), "场景.角色数据获取完毕", rt::makeFunction([this](rt::Args) {
      collectLog();
      ++handOvers_;
      return rt::Value();
    })).release();

    app::StartupOptions startup;
    view::fillStartup(startup);
    startup.deviceMac = [] { return std::string("0x0000000000AB"); };
    startup.monitorAddresses = {};
    startup.onLoginWindow = [this] { loginWindow_ = true; };
    mainFrame_ = app::createMobileRoot(app::installedEditionKey(dirs.application), shell_->loop(),
                                       shell_->services().tweens(), shell_->stagePointer(), std::move(startup));
    ASSERT_NE(mainFrame_, nullptr);
    shell_->stage().addChild(mainFrame_);
    runUntil([this] { return loginWindow_; }, kRoadFrames);
    ASSERT_TRUE(loginWindow_) << "the start-up did not reach the login window";
    if (web_) pointAtWebSide();
  }

  // The tables' web addresses (read by the start-up, and the addresses it copied) name the test's web port.
  // The start-up's notice still finds none, so the login road stays the one without a notice window.
  void pointAtWebSide() {
    auto& all = app::AllData::getInstance();
    for (const auto& row : all.read().clientVarsConfig().getAll())
      if (row.vars().find(kWebAddress) != std::string::npos)
        row.getObject()->set("vars", replaced(row.vars(), kWebAddress, webAddress_));
    auto web = all.sys().webMessage();
    web.setWeb_url(replaced(web.web_url(), kWebAddress, webAddress_));
    web.setGuide_url(replaced(web.guide_url(), kWebAddress, webAddress_));
  }

  // From the login window standing to the hand-over: one press on the enter button.
  void loginRoad() {
    const int before = handOvers_;
    frames(kPanelFrames);
    shell_->stage().injectMouseDown(kEnterX, kEnterY);
    shell_->stage().injectMouseUp(kEnterX, kEnterY);
    runUntil([this, before] { return handOvers_ > before; }, kRoadFrames);
    ASSERT_GT(handOvers_, before) << "the login road did not reach the hand-over";
    frames(5);
  }
  // After the hand-over, until the server has seen `request` (a poll of the home screen).
  void untilRequested(const std::string& request) {
    auto seen = [this, &request] {
      auto all = requests();
      return std::find(all.begin(), all.end(), request) != all.end();
    };
    runUntil(seen, kRoadFrames);
  }

  // Another account logs in: the server plays it, and the login window comes up again.
  void secondLogin(devserver::DevServer::Player player) {
    stopPump();
    server_->setPlayer(std::move(player));
    {
      std::lock_guard lock(mutex_);
      serverLines_.clear();
    }
    startPump();
    frame::g::event().runEventBridge("场景.弹出窗口", "view_loginview");
    loginRoad();
  }

  void frames(int n) {
    auto& loop = shell_->loop();
    for (int i = 0; i < n; ++i) {
      // As the program's own manual clock does: while a request is out, up to a frame of wall time for the
      // server's answer, so that no reply times out sooner than on the wall clock, however busy the machine.
      rt::waitForNetwork(loop.frameIntervalMs());
      clock_->advance(loop.frameIntervalMs());
      loop.runFrame();
      keepLogging();
      collectLog();
      // The server answers on its own thread; a frame leaves it a moment.
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }
  void runUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) frames(1);
  }

  // The error lines of the log since the last look (entries leave the ring oldest first, or all at once).
  // With no debug monitor connected, the start-up switches the framework's log off after the hand-over;
  // the tests stand in for a monitor, so that an error line after the login is still seen.
  void keepLogging() {
    auto& log = frame::g::log();
    if (log.isLog || handOvers_ == 0) return;
    log.isLog = true;
    log.setMaxItem(3000);
  }
  void collectLog() {
    const auto& ring = frame::g::log().entries();
    auto from = ring.end();
    while (from != ring.begin() && *std::prev(from) != lastSeen_) --from;
    for (auto it = from; it != ring.end(); ++it) {
      lines_.push_back((*it)->info);
      if ((*it)->type != "错误") continue;
      bool known = false;
      for (auto gap : kKnownGaps) known = known || (*it)->info.rfind(gap, 0) == 0;
      if (!known) errors_.push_back((*it)->info);
    }
    if (from != ring.end()) lastSeen_ = ring.back();
  }

  std::vector<std::string> requests() {
    std::lock_guard lock(mutex_);
    std::vector<std::string> out;
    for (const auto& line : serverLines_)
      if (line.rfind("<- ", 0) == 0) out.push_back(line.substr(3, line.find(' ', 3) - 3));
    return out;
  }
  bool logged(std::string_view prefix) const {
    for (const auto& line : lines_)
      if (line.rfind(prefix, 0) == 0) return true;
    return false;
  }
  std::string errors() const {
    std::string out;
    for (const auto& e : errors_) out += e + "\n";
    return out;
  }

  void startPump() {
    pumping_ = true;
    pump_ = std::thread([this] {
      while (pumping_) {
        server_->pump(5);
        if (http_) http_->pump(1);
      }
    });
  }
  void stopPump() {
    pumping_ = false;
    if (pump_.joinable()) pump_.join();
  }

  static model::InfoModel& info() { return app::AllData::getInstance().info(); }

  // A player's tap at a point of `target`, the finger staying two frames.
  void tapAt(const rt::DisplayObject& target, double x, double y) {
    const rt::Point p = target.localToGlobal({x, y});
    shell_->stage().injectMouseDown(p.x, p.y);
    frames(2);
    shell_->stage().injectMouseUp(p.x, p.y);
    frames(5);
  }
  void tapMiddle(const rt::DisplayObject& target) {
    const rt::Rectangle box = target.getBounds(&target);
    tapAt(target, box.x + box.width / 2, box.y + box.height / 2);
  }
  // The first object on the stage (depth first) that is a T and passes `test`.
  template <typename T>
  std::shared_ptr<T> onStage(const std::function<bool(const T&)>& test = {}) {
    std::shared_ptr<T> found;
    std::function<void(const rt::DisplayObjectContainer&)> walk = [&](const rt::DisplayObjectContainer& c) {
      for (int i = 0; i < c.numChildren() && !found; ++i) {
        auto child = c.getChildAt(i);
        if (auto t = std::dynamic_pointer_cast<T>(child); t && (!test || test(*t))) found = t;
        else if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) walk(*inner);
      }
    };
    walk(shell_->stage());
    return found;
  }
  std::shared_ptr<rt::DisplayObject> named(std::string_view name) {
    return onStage<rt::DisplayObject>([name](const rt::DisplayObject& o) { return o.name() == name; });
  }
  // Until a screen that slides or grows in stands still on the stage, in view.
  void settled(const rt::DisplayObject& screen) {
    rt::Rectangle last{-1, -1, -1, -1};
    int still = 0;
    runUntil([&] {
      const rt::Rectangle now = screen.getBounds(&shell_->stage());
      // Modules wait off the stage's left edge until they slide in.
      const bool shown = screen.localToGlobal({0, 0}).x > -0.5;
      still = shown && now == last ? still + 1 : 0;
      last = now;
      return still >= 5;
    }, kRoadFrames);
  }
  // Logs in as the sample player and waits until the home screen stands, slid in.
  void homeStanding(devserver::DevServer::Player player = sample()) {
    start(std::move(player));
    loginRoad();
    untilRequested("61");  // the home screen's first mail poll
    auto strip = named("team1");
    runUntil([&] { return strip && strip->localToGlobal({0, 0}).x >= 0; }, kRoadFrames);
    frames(10);
  }
  std::shared_ptr<game::control::ControlCopy> campaign() const { return mainFrame_->neighbours().campaign; }
  // From the home screen standing: the bottom bar's campaign tab, then a tap on the first open chapter that
  // passes `pick` (any when empty); the stage list standing with its rows, or null.
  std::shared_ptr<view::copy::LevelListSprite> openStageList(
      const std::function<bool(const view::copy::CopyComponent&)>& pick = {}) {
    auto bar = onStage<view::MenuEnd>();
    EXPECT_TRUE(bar) << "the bottom bar";
    if (!bar) return nullptr;
    tapMiddle(bar->tab(1));
    std::shared_ptr<view::copy::CopySpriteStart> chapters;
    runUntil([&] {
      return (chapters = onStage<view::copy::CopySpriteStart>()) &&
             !view::testing::cells<view::copy::CopyComponent>(*chapters, "chapters").empty();
    }, kRoadFrames);
    EXPECT_TRUE(chapters) << "the chapter list";
    if (!chapters) return nullptr;
    settled(*chapters);
    std::shared_ptr<view::copy::CopyComponent> chapter;
    for (const auto& row : view::testing::cells<view::copy::CopyComponent>(*chapters, "chapters"))
      if (row->isOkFlag && (!pick || pick(*row)) && !chapter) chapter = row;
    EXPECT_TRUE(chapter) << "an open chapter";
    if (!chapter) return nullptr;
    tapAt(*chapter, 300, view::copy::CopyComponent::kHeight / 2);
    std::shared_ptr<view::copy::LevelListSprite> stages;
    runUntil([&] {
      return (stages = onStage<view::copy::LevelListSprite>()) &&
             !view::testing::cells<view::copy::LevelComponent>(*stages, "stages").empty();
    }, kRoadFrames);
    EXPECT_TRUE(stages) << "the stage list";
    if (stages) settled(*stages);
    return stages;
  }
  // From the home screen standing: its world boss entrance, then the boss screen standing with its ranking.
  std::shared_ptr<view::worldboss::WorldBossPanel> openWorldBoss() {
    std::shared_ptr<view::home::Index> home;
    std::shared_ptr<rt::DisplayObject> entrance;
    runUntil([&] { return (home = onStage<view::home::Index>()) && (entrance = view::testing::named(*home, "worldBoss")); }, kRoadFrames);
    EXPECT_TRUE(home && entrance) << "the world boss's entrance";
    if (!home || !entrance) return nullptr;
    settled(*home);
    tapMiddle(*entrance);
    std::shared_ptr<view::worldboss::WorldBossPanel> boss;
    runUntil([&] { return (boss = onStage<view::worldboss::WorldBossPanel>()) && !view::testing::cells<view::worldboss::HurtPlayerComponent>(*boss, "ranking").empty(); }, kRoadFrames);
    EXPECT_TRUE(boss && !view::testing::cells<view::worldboss::HurtPlayerComponent>(*boss, "ranking").empty()) << "the boss and its ranking";
    if (boss) settled(*boss);
    return boss;
  }

  // Set before start(): the edition key the installed configuration names (the development edition's when
  // empty), and whether the web side (web shop, store receipts) is answered too, on a port of its own.
  std::string edition_;
  bool web_ = false;
  static constexpr std::string_view kWebAddress = "127.0.0.1:3080";

  fs::path root_;
  std::unique_ptr<devserver::DevServer> server_;
  std::unique_ptr<devserver::NoticeHttp> http_;
  std::string webAddress_;
  std::mutex mutex_;
  std::vector<std::string> serverLines_;
  std::atomic<bool> pumping_ = false;
  std::thread pump_;
  std::shared_ptr<rt::ManualClock> clock_;
  std::unique_ptr<rt::Shell> shell_;
  std::shared_ptr<app::MainFrame> mainFrame_;
  std::shared_ptr<rt::Object> bridgeOwner_;
  std::shared_ptr<frame::LogEntry> lastSeen_;
  std::vector<std::string> errors_;
  std::vector<std::string> lines_;
  bool loginWindow_ = false;
  int handOvers_ = 0;
};

inline const std::vector<std::string> kRoad = {"230", "120", "1", "95", "112", "5", "7", "186", "93", "224"};
// The home screen's first build polls the mail, and a guild member at the guild level the guild news.
inline const std::string kMailPoll = "61", kNewsPoll = "180";

}  // namespace program_testing
