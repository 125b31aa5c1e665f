// The whole start in one process, as the program wires it: the packed content, the phone build's root
// with the screen layer's makers, the development server on loopback, and the login road tapped through
// the stage. After the road the models the login builds stand (the quest list, the campaign tree and,
// from the guild level on, the guild), the server saw the requests it should, no error line was logged,
// and a second login as another account keeps nothing of the first.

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
#include "game/app/AllData.h"
#include "game/app/MainFrameMobile.h"
#include "game/app/StartupWiring.h"
#include "game/control/ControlCopy.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/view/Neighbours.h"
#include "game/view/ProgramScreenServices.h"
#include "game/view/ViewTypes.h"
#include "game/view/components/GameAlert.h"
#include "game/view/fragment/FragmentPanel.h"
#include "game/view/lineup/BarUserTeam.h"
#include "game/view/lineup/ChangeTeam.h"
#include "game/view/lineup/ChangeTeamInfo.h"
#include "game/model/rules/LineUp.h"
#include "game/view/sale/SaleComponents.h"
#include "game/view/sale/SaleRoleCard.h"
#include "ui/kit/ScrollPaneContent.h"
#include "tools/devserver/DevServer.h"


namespace {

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
};

std::string read(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

rt::Object& objectAt(const rt::Value& v, std::string_view key) { return *v.asObject()->get(key).asObject(); }

// The sample player of the content.
devserver::DevServer::Player sample() {
  auto player = devserver::DevServer::Player::fromJson(read(fs::path(CONTENT_SOURCE) / "player/player.json"));
  EXPECT_TRUE(player.ok()) << player.status().toString();
  return std::move(*player);
}

// Another account whose one role stands at level 20 (above the guild level) in a guild.
devserver::DevServer::Player guildPlayer() {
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

class LoginStartTest : public ::testing::Test {
 protected:
  LoginStartTest() : root_(fs::temp_directory_path() / ("login_start_" + std::to_string(::getpid()))) {
    fs::remove_all(root_);
    fs::create_directories(root_);
    // A program of its own: nothing an earlier test of this process left behind.
    rt::resetClassWideState();
    fs::copy(CONTENT_TREE, root_ / "install", fs::copy_options::recursive);
  }
  ~LoginStartTest() override {
    stopPump();
    if (mainFrame_ && mainFrame_->parent()) mainFrame_->parent()->removeChild(mainFrame_);
    mainFrame_.reset();
    bridgeOwner_.reset();
    if (shell_) {
      // The skin's holder keeps the display root; everything the start-up made goes before the framework.
      app::resetShellForTesting();
      frame::g::release();
      frame::g::attach(nullptr);
    }
    shell_.reset();
    rt::Directories::resetForTesting();
    fs::remove_all(root_);
  }

  // The server, the program and its start-up up to the login window.
  void start(devserver::DevServer::Player player) {
    server_ = std::make_unique<devserver::DevServer>(std::move(player), [this](const std::string& line) {
      std::lock_guard lock(mutex_);
      serverLines_.push_back(line);
    });
    const uint16_t port = server_->listen(0);
    ASSERT_NE(port, 0);
    std::string config = read(root_ / "install/config/config.xml");
    for (size_t at; (at = config.find(">3000<")) != std::string::npos;)
      config.replace(at, 6, ">" + std::to_string(port) + "<");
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
      clock_->advance(loop.frameIntervalMs());
      loop.runFrame();
      collectLog();
      // The server answers on its own thread; a frame leaves it a moment.
      std::this_thread::sleep_for(std::chrono::microseconds(300));
    }
  }
  void runUntil(const std::function<bool()>& done, int limit) {
    for (int i = 0; i < limit && !done(); ++i) frames(1);
  }

  // The error lines of the log since the last look (entries leave the ring oldest first, or all at once).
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
      while (pumping_) server_->pump(5);
    });
  }
  void stopPump() {
    pumping_ = false;
    if (pump_.joinable()) pump_.join();
  }

  static model::InfoModel& info() { return app::AllData::getInstance().info(); }
  std::shared_ptr<game::control::ControlCopy> campaign() const { return mainFrame_->neighbours().campaign; }

  fs::path root_;
  std::unique_ptr<devserver::DevServer> server_;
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

const std::vector<std::string> kRoad = {"230", "120", "1", "95", "112", "5", "7", "186", "93", "224"};
// The home screen's first build polls the mail, and a guild member at the guild level the guild news.
const std::string kMailPoll = "61", kNewsPoll = "180";

TEST_F(LoginStartTest, TheSamplePlayerEntersWithQuestsAndCampaignAndNoGuildRequest) {
  start(sample());
  loginRoad();
  untilRequested(kMailPoll);
  std::vector<std::string> road = kRoad;
  road.push_back(kMailPoll);
  EXPECT_EQ(requests(), road) << "below the guild level no guild standing is asked for";
  EXPECT_FALSE(info().allTaskList().getAll().empty()) << "the quest list is built at the clearing";
  ASSERT_NE(campaign(), nullptr);
  EXPECT_TRUE(campaign()->built()) << "the campaign tree is built at the clearing";
  EXPECT_TRUE(app::AllData::getInstance().copy_getTypeList(game::control::ControlCopy::kMainLine).has_value());
  EXPECT_EQ(info().user().name(), "云中剑");
  EXPECT_EQ(errors(), "");
  EXPECT_TRUE(logged("清理用户数据")) << "the day controller cleared the player";
  EXPECT_FALSE(logged("控制器未实现,跳过")) << "every controller of the start-up table is made";
  EXPECT_FALSE(logged("控制器未接入")) << "every slot of the shell is filled";
}

TEST_F(LoginStartTest, AGuildLevelPlayerFetchesHisGuildAndTheNextAccountKeepsNothingOfIt) {
  start(guildPlayer());
  loginRoad();
  untilRequested(kNewsPoll);
  std::vector<std::string> road = kRoad;
  road.push_back("134");
  road.push_back(kMailPoll);
  road.push_back(kNewsPoll);
  EXPECT_EQ(requests(), road);
  EXPECT_EQ(info().alliance().id(), kGuildId);
  EXPECT_EQ(info().alliance().name(), "青云");
  EXPECT_FALSE(info().allTaskList().getAll().empty());
  ASSERT_NE(campaign(), nullptr);
  EXPECT_TRUE(campaign()->built());
  EXPECT_EQ(info().user().name(), "风中客");
  EXPECT_EQ(errors(), "");

  secondLogin(sample());
  std::vector<std::string> again = kRoad;
  again.erase(again.begin());  // the client version was checked once, at the start
  // The home screen stays the module under the login window and is not activated again: no poll.
  EXPECT_EQ(requests(), again);
  EXPECT_EQ(info().user().name(), "云中剑");
  EXPECT_EQ(info().user().level(), 12);
  EXPECT_EQ(info().alliance().id(), 0u) << "the first account's guild is gone";
  EXPECT_FALSE(info().allTaskList().getAll().empty());
  EXPECT_TRUE(campaign()->built());
  EXPECT_EQ(errors(), "");
}

// The bag on the real program: a fragment stack helped by universal fragments composes a card, and a card
// sold credits its silver, both answered by the development server, which keeps them.
TEST_F(LoginStartTest, AFragmentStackComposesACardAndASaleCreditsSilver) {
  start(sample());
  loginRoad();
  untilRequested(kMailPoll);
  auto screen = [](std::string_view item) {
    return frame::g::loader().asset().asset().getAssetClassObj(std::string(item)).nativeRef<rt::DisplayObject>();
  };
  auto tapList = [](ui::ScrollPaneContent& list, double x, double y) {
    list.mouseDown({x, y});
    list.mouseUP(rt::Point{x, y});
    list.mouseClick(rt::Point{x, y});
  };
  auto pressAlertButton = [this](int index) {
    std::shared_ptr<view::components::GameAlert> found;
    std::function<void(const rt::DisplayObjectContainer&)> walk = [&](const rt::DisplayObjectContainer& c) {
      for (int i = 0; i < c.numChildren(); ++i) {
        auto child = c.getChildAt(i);
        if (auto a = std::dynamic_pointer_cast<view::components::GameAlert>(child)) found = a;
        if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) walk(*inner);
      }
    };
    walk(shell_->stage());
    ASSERT_TRUE(found) << "no alert";
    auto button = found->button(index);
    const rt::Rectangle box = button->getBounds(&shell_->stage());
    shell_->stage().injectMouseDown(box.x + box.width / 2, box.y + box.height / 2);
    shell_->stage().injectMouseUp(box.x + box.width / 2, box.y + box.height / 2);
    frames(5);
  };
  auto owned = [](uint32_t type) {
    size_t n = 0;
    for (const auto& c : info().roleCard().getAll()) n += c.planId() == type;
    return n;
  };

  frame::g::event().runEventBridge("场景.切换模块", "view_fragmentPanel");
  frames(20);
  auto fragments = std::dynamic_pointer_cast<view::fragment::FragmentPanel>(screen("view_fragmentPanel"));
  ASSERT_TRUE(fragments);
  // 16 of 20 with 5 universal fragments: composable, and the best quality first.
  ASSERT_FALSE(fragments->list()->fast_Lib.empty());
  const size_t before = owned(1023);
  tapList(*fragments->list(), 300, 40);
  frames(5);
  pressAlertButton(0);
  runUntil([&] { return owned(1023) > before; }, kRoadFrames);
  EXPECT_EQ(owned(1023), before + 1);
  EXPECT_FALSE(info().props().getItem("serverId", rt::Value(71002.0)));

  frame::g::event().runEventBridge("场景.弹出窗口", "view_saleRoleCard");
  frames(20);
  auto sale = std::dynamic_pointer_cast<view::sale::SaleRoleCard>(screen("view_saleRoleCard"));
  ASSERT_TRUE(sale);
  info().sessionVars().setCurrentSaleRoleCardArr(rt::Array::create({rt::Value(50009.0)}));
  const double gold = info().user().gold();
  frame::g::event().runEventBridge("ClickSaleBtn_event");
  runUntil([&] { return !info().roleCard().getItem("serverId", rt::Value(50009.0)); }, kRoadFrames);
  EXPECT_EQ(info().user().gold(), gold + 400 * (10 + 13));
  auto all = requests();
  EXPECT_NE(std::find(all.begin(), all.end(), "210"), all.end());
  EXPECT_NE(std::find(all.begin(), all.end(), "9"), all.end());
  EXPECT_EQ(errors(), "");
}

// The line-up on the real program: the home strip's second slot opens the editor, a member taken out is
// submitted to the development server, and the next login brings the changed line-up back.
TEST_F(LoginStartTest, ALineUpChangeReachesTheServerAndSurvivesANewLogin) {
  start(sample());
  loginRoad();
  untilRequested(kMailPoll);
  auto tapAt = [this](const rt::DisplayObject& target, double x, double y) {
    const rt::Point p = target.localToGlobal({x, y});
    shell_->stage().injectMouseDown(p.x, p.y);
    frames(2);  // a player's finger stays a moment
    shell_->stage().injectMouseUp(p.x, p.y);
    frames(5);
  };
  auto named = [this](std::string_view name) {
    std::shared_ptr<rt::DisplayObject> found;
    std::function<void(const rt::DisplayObjectContainer&)> walk = [&](const rt::DisplayObjectContainer& c) {
      for (int i = 0; i < c.numChildren() && !found; ++i) {
        auto child = c.getChildAt(i);
        if (child->name() == name) found = child;
        else if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) walk(*inner);
      }
    };
    walk(shell_->stage());
    return found;
  };
  auto slots = [] {
    std::vector<uint32_t> out;
    for (uint32_t k = 1; k <= 9; ++k) out.push_back(model::rules::slotCard(info().team(), k));
    return out;
  };
  const auto before = slots();
  ASSERT_NE(before[2], 0u) << "the sample's line-up has a third member";

  auto icon = named("team2");
  ASSERT_TRUE(icon) << "the home strip's second slot";
  // The home screen slides in before its strip can be tapped.
  runUntil([&] { return icon->localToGlobal({0, 0}).x >= 0; }, kRoadFrames);
  frames(10);
  tapAt(*icon, 40, 40);
  frames(30);
  std::shared_ptr<view::lineup::ChangeTeam> editor;
  std::function<void(const rt::DisplayObjectContainer&)> find = [&](const rt::DisplayObjectContainer& c) {
    for (int i = 0; i < c.numChildren() && !editor; ++i) {
      auto child = c.getChildAt(i);
      editor = std::dynamic_pointer_cast<view::lineup::ChangeTeam>(child);
      if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child); inner && !editor) find(*inner);
    }
  };
  find(shell_->stage());
  if (!editor) for (const auto& l : lines_) if (l.find("事件桥") != std::string::npos) ADD_FAILURE() << l;
  ASSERT_TRUE(editor) << "the line-up editor";
  std::shared_ptr<view::lineup::BarUserTeam> row;
  for (const auto& r : editor->rows())
    if (r->serverId() == before[2]) row = r;
  ASSERT_TRUE(row) << "the row of the third member";
  tapAt(*row, 300, view::lineup::BarUserTeam::kHeight / 2);
  const auto edited = slots();
  ASSERT_NE(edited, before) << "the member left the line-up";
  tapAt(*editor->panel()->submitButton(), 20, 10);
  runUntil([&] { return !editor->parent(); }, kRoadFrames);
  EXPECT_FALSE(editor->parent()) << "the accepted submission closes the editor";
  auto all = requests();
  EXPECT_EQ(std::count(all.begin(), all.end(), "19"), 1) << "sent once";
  EXPECT_EQ(slots(), edited);

  // The same account again: the server's line-up is the edited one.
  frame::g::event().runEventBridge("场景.弹出窗口", "view_loginview");
  loginRoad();
  EXPECT_EQ(slots(), edited);
  EXPECT_EQ(errors(), "");
}

}  // namespace
