// The program's services to the screens, on a start-up that reached the login window: a toast goes through
// the tips controller to the default toast class of the asset list.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "game/app/ProgramServices.h"
#include "game/control/ITips.h"
#include "tests/game/app/AppFixture.h"


namespace app {
namespace {

// The toast class the asset list names: it keeps what it was made to show.
class HeardTip : public rt::Sprite, public game::control::ITips {
  RT_CLASS(HeardTip, rt::Sprite, "test.HeardTip")

 public:
  static std::shared_ptr<HeardTip> create() { return std::shared_ptr<HeardTip>(new HeardTip()); }
  void create(const std::vector<rt::Value>& args) override {
    std::string line;
    for (const auto& a : args) line += (line.empty() ? "" : " ") + a.toString();
    heard().push_back(line);
  }
  void exit() override {}
  static std::vector<std::string>& heard() {
    static std::vector<std::string> h;
    return h;
  }

 protected:
  HeardTip() = default;
};

class ProgramServicesTest : public testing::AppTest {
 protected:
  ProgramServicesTest() {
    HeardTip::heard().clear();
    rt::ClassRegistry::instance().add<HeardTip>();
  }
  ~ProgramServicesTest() override {
    HeardTip::heard().clear();
    rt::ClassRegistry::instance().resetForTesting();
  }
};

TEST_F(ProgramServicesTest, AToastReachesTheDefaultToastThroughTheTipsController) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  install().writeComplete();
  install().writeText("config/assets.xml",
                      "<data><loader><file url=\"module/Home.swf\" type=\"SWFClassLib\" ver=\"1.0.0\">"
                      "<item name=\"defaultTips\" isOnly=\"0\" config_className=\"test.HeardTip\"/>"
                      "</file></loader></data>");
  ASSERT_NE(start(), nullptr);
  settle();
  ASSERT_TRUE(mainFrame_->loginWindowReached());

  ProgramServices services;
  services.tips("GZE01004", {rt::Value(12)});
  EXPECT_EQ(HeardTip::heard(), (std::vector<std::string>{"GZE01004 12"}));
}

TEST_F(ProgramServicesTest, ACardBagPurchaseGoesThroughThePromptCataloguesPurchase) {
  expectErrorLine("GFile Error");
  expectErrorLine("getAssetClassObj 并未获取到");
  install().writeComplete();
  ASSERT_NE(start(), nullptr);
  settle();
  auto& all = AllData::getInstance();
  all.sys().setDebugOffNet(true);  // offline the purchase counts at once, with no request
  auto user = all.info().user();
  user.setRmb(80);
  ProgramServices services;
  services.buyCardBag(50);
  EXPECT_EQ(user.buyedRoleCardNum(), 1u);
  expectErrorLine("没有获取到 view_gameAlert");  // the top-up prompt has no alert window here
  services.buyCardBag(90);  // more than the player has: nothing is bought
  EXPECT_EQ(user.buyedRoleCardNum(), 1u);
}

TEST_F(ProgramServicesTest, BeforeTheControllersAToastIsLoggedAsSkipped) {
  ProgramServices services;
  services.tips("GZE01004", {});
  EXPECT_TRUE(logged("tips_run 没有提示控制器 : GZE01004"));
}

}  // namespace
}  // namespace app
