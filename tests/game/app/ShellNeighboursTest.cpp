// The shell as the place where the controllers and the data handlers meet: every typed slot is filled
// once the controllers stand, the controllers reach the login's handlers through them, and clearing the
// player drops the handlers before the next ones are made.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "frame/event/EventManage.h"
#include "game/control/ControlCopy.h"
#include "game/control/HandlerSlots.h"
#include "game/control/Request.h"
#include "game/model/info_user.h"
#include "game/net/card.h"
#include "game/net/combat.h"
#include "game/net/login.h"
#include "game/net/player.h"
#include "game/net/task.h"
#include "tests/game/app/AppFixture.h"

namespace app {
namespace {

using testing::AppTest;

class CountingHandlers : public game::control::LoginHandlers {
 public:
  void storeOpponentArmy(uint32_t, std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY>) override { ++armies; }
  void clearGuildWarInfo() override {}
  game::net::SC_PACK_GUILD_FIGHTING_INFO_RS* guildWarInfo() override { return nullptr; }
  void powerTimeOut() override { ++power; }
  void energyTimeOut() override { ++energy; }
  void applyAward(const rt::Value&, const std::shared_ptr<game::net::Stru_AWARD_INFO>&) override {}

  int armies = 0, power = 0, energy = 0;
};

class ShellNeighboursTest : public AppTest {
 protected:
  ShellNeighboursTest() {
    // The fixture's installation has no sounds, toast layer or main stage.
    expectErrorLine("GFile Error");
    expectErrorLine("getAssetClassObj 并未获取到");
    install().writeComplete();
  }

  // Starts with a maker that records what it was handed and what it made.
  void startCounting() {
    StartupOptions options;
    options.loginHandlers = [this](const game::control::HandlerNeeds& needs) {
      // The last login's handlers are gone before the next are made.
      for (const auto& earlier : made) EXPECT_TRUE(earlier.expired());
      given.push_back(needs);
      auto handlers = std::make_shared<CountingHandlers>();
      made.push_back(handlers);
      return handlers;
    };
    ASSERT_NE(start(std::move(options)), nullptr);
    settle();
    ASSERT_EQ(loginWindows_, 1);
  }
  static void playerRecordArrives() {
    game::net::Stru_PLAYER_DISPLAY_INFO record;
    frame::g::event().runEventBridge("Socket.处理特定块", record.getObj());
  }

  std::vector<game::control::HandlerNeeds> given;
  std::vector<std::weak_ptr<CountingHandlers>> made;
};

TEST_F(ShellNeighboursTest, EverySlotIsFilledOnceTheControllersStand) {
  startCounting();
  std::string missing;
  for (auto slot : mainFrame_->neighbours().missing()) missing += std::string(slot) + " ";
  EXPECT_EQ(missing, "");
  ASSERT_EQ(given.size(), 1u);
  EXPECT_NE(given[0].toasts.lock(), nullptr);
  EXPECT_NE(given[0].quests.lock(), nullptr);
  EXPECT_NE(given[0].campaign.lock(), nullptr);
  EXPECT_NE(given[0].dailyReset.lock(), nullptr);
  EXPECT_FALSE(loggedPrefix("控制器未接入"));

  // A controller made before the handlers reaches them when it runs.
  playerRecordArrives();
  auto handlers = made.front().lock();
  ASSERT_NE(handlers, nullptr);
  EXPECT_EQ(handlers->power, 1);
  EXPECT_EQ(handlers->energy, 1);
}

TEST_F(ShellNeighboursTest, ClearingThePlayerRunsTheDayControllerOverNewHandlers) {
  startCounting();
  EXPECT_TRUE(mainFrame_->clearUserInfo());
  EXPECT_TRUE(logged("清理用户数据"));
  ASSERT_EQ(made.size(), 2u);
  EXPECT_TRUE(made[0].expired());
  playerRecordArrives();
  EXPECT_EQ(made[1].lock()->power, 1);
}

// The login's chain answered with another id at the lottery cool-downs (186), the card list and the
// progress queued behind them: the login window that comes up clears the player, and with him his session.
// Neither queued request goes out with the cleared player's id, no handler of the session runs, and the
// next login's request goes out as usual.
TEST_F(ShellNeighboursTest, ClearingThePlayerEndsHisSessionsRequestsUnsent) {
  namespace net = game::net;
  startCounting();
  AllData::getInstance().info().user().setId(77);
  mainServer_.onRaw(net::CS_PACK_PLAYER_LOTTERY_DATA_RQ::ID,
                    [this](const auto&) { return mainServer_.frameOf(155, {0, 0, 0, 0}); });
  mainServer_.on<net::CS_PACK_PLAYER_CARD_LIST_RQ, net::SC_PACK_PLAYER_CARD_LIST_RS>([](const auto&, auto&) {});
  mainServer_.on<net::CS_PACK_ZONE_GROUP_LIST_RQ, net::SC_PACK_ZONE_GROUP_LIST_RS>([](const auto&, auto&) {});
  int wrongIds = 0, heard = 0, zonesHeard = 0;
  const game::control::RequestOptions chain{.repeat = 2, .keepConnection = true};
  game::control::request(
      std::make_shared<net::CS_PACK_PLAYER_LOTTERY_DATA_RQ>(), chain, nullptr,
      [&](net::SC_PACK_PLAYER_LOTTERY_DATA_RS&) { ++heard; },
      [&](const game::control::RequestFault& fault) {
        wrongIds += fault.why == game::control::RequestFailure::WrongId ? 1 : 0;
        mainFrame_->clearUserInfo();  // as the login window does when it comes up
      });
  game::control::request(
      std::make_shared<net::CS_PACK_PLAYER_CARD_LIST_RQ>(), chain, nullptr,
      [&](net::SC_PACK_PLAYER_CARD_LIST_RS&) { ++heard; }, [&](const game::control::RequestFault&) { ++heard; });
  game::control::request(
      std::make_shared<net::CS_PACK_PLAYER_PROGRESS_DATA_RQ1>(), chain, nullptr,
      [&](net::SC_PACK_PLAYER_PROGRESS_DATA_RS1&) { ++heard; }, [&](const game::control::RequestFault&) { ++heard; });
  const auto turns = [this](int n) {
    for (int i = 0; i < n; ++i) {
      stepFrames(1);
      mainServer_.pump(i < 20 ? 0 : 1);
    }
  };
  turns(200);
  advance(60000);
  turns(20);
  EXPECT_EQ(wrongIds, 1);
  EXPECT_EQ(heard, 0) << "no handler of the ended session runs";
  EXPECT_EQ(AllData::getInstance().info().user().id(), 0u);
  for (const auto& frame : mainServer_.received()) {
    EXPECT_NE(frame.id, net::CS_PACK_PLAYER_CARD_LIST_RQ::ID) << "sent with user id " << frame.userId;
    EXPECT_NE(frame.id, net::CS_PACK_PLAYER_PROGRESS_DATA_RQ1::ID) << "sent with user id " << frame.userId;
  }

  game::control::request(
      std::make_shared<net::CS_PACK_ZONE_GROUP_LIST_RQ>(), {}, nullptr,
      [&](net::SC_PACK_ZONE_GROUP_LIST_RS&) { ++zonesHeard; }, [&](const game::control::RequestFault&) {});
  turns(200);
  EXPECT_EQ(zonesHeard, 1);
}

TEST_F(ShellNeighboursTest, WithoutAMakerStandInsSayWhatTheySkip) {
  ASSERT_NE(start(), nullptr);
  settle();
  ASSERT_EQ(loginWindows_, 1);
  EXPECT_NE(mainFrame_->neighbours().handlers, nullptr);
  playerRecordArrives();
  EXPECT_TRUE(logged("数据处理未接入,跳过 : powerTimeOut"));
}

TEST_F(ShellNeighboursTest, TheGlobalRootForwardsToTheControllersOnceTheyStand) {
  ASSERT_NE(start(), nullptr);
  auto& all = AllData::getInstance();
  EXPECT_FALSE(all.getPrizePlaying());
  EXPECT_TRUE(logged("控制器未创建,跳过 : getPrizePlaying"));
  EXPECT_FALSE(all.copy_getTypeList(1).has_value());
  settle();
  ASSERT_EQ(loginWindows_, 1);
  const auto& campaign = mainFrame_->neighbours().campaign;
  ASSERT_NE(campaign, nullptr);
  // The fixture's tables hold no campaign: the progression says so for each question.
  expectErrorLine("Fuck,什么都想查啊");
  EXPECT_EQ(all.copy_getTypeList(1).has_value(), campaign->getTypeList(1).has_value());
  EXPECT_EQ(all.activity_getTypeList3().size(), campaign->getTypeList3().size());
  EXPECT_EQ(all.copy_getGateOpen(101), campaign->getGateOpen(101));
  EXPECT_FALSE(all.getPrizePlaying());
  EXPECT_EQ(countLogged("控制器未创建,跳过 : getPrizePlaying"), 1u);
}

}  // namespace
}  // namespace app
