#include <gtest/gtest.h>

#include "engine/device/KeepAwake.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Sprite.h"
#include "frame/bridge/ObjBridge.h"
#include "lib/device/AirSystemIdle.h"
#include "lib/device/ListMacDo.h"
#include "lib/device/NetworkMAC.h"
#include "tests/support/FrameTest.h"

namespace lib {
namespace {

class DeviceTest : public frame::testing::FrameTest {
 protected:
  ~DeviceTest() override {
    NetworkMAC::resetForTesting();
    AirSystemIdle::resetForTesting();
  }
  // Moves the clock and runs one frame: the 10 s check follows the clock, not the frame count.
  void jump(double ms) {
    advance(ms);
    loop().runFrame();
  }
  std::vector<std::string> warnings() const {
    std::vector<std::string> out;
    for (const auto& e : frame::g::log().entries())
      if (e->type == "警告") out.push_back(e->info);
    return out;
  }
};

TEST_F(DeviceTest, ScoresAndFakeAddresses) {
  EXPECT_EQ(ListMacDo::score("00:00:00:00:00:00"), 1);
  EXPECT_EQ(ListMacDo::score("00-11-22-33-44-55"), 6);
  EXPECT_EQ(ListMacDo::isOkMac(""), "");
  EXPECT_TRUE(warnings().empty());
  EXPECT_EQ(ListMacDo::isOkMac("0x000000000000"), "");
  EXPECT_EQ(warnings(), std::vector<std::string>{"检测到假MAC : 0x000000000000"});
  EXPECT_EQ(ListMacDo::isOkMac("00-11-22-33-44-55"), "00-11-22-33-44-55");
}

TEST_F(DeviceTest, IosPrefersEnInterfacesOthersTheBestScore) {
  const MacNameTable table = {{"en0", "00:11:22:33:44:55"}, {"wlan0", "01:23:45:67:89:AB"}};
  EXPECT_EQ(ListMacDo::getHardwareMac("ios", table), "00:11:22:33:44:55");
  EXPECT_EQ(ListMacDo::getHardwareMac("android", table), "01:23:45:67:89:AB");
  const MacNameTable fakeEn0 = {{"en0", "00:00:00:00:00:00"}, {"en1", "00:11:22:33:44:55"}};
  EXPECT_EQ(ListMacDo::getHardwareMac("ios", fakeEn0), "00:11:22:33:44:55");
  EXPECT_EQ(warnings().size(), 1u);
  // Equal scores: a name of 3 or more characters beats a shorter one, then the shorter long name.
  const MacNameTable tie = {{"e0", "00:11:22:33:44:55"}, {"eth10", "55:44:33:22:11:00"}, {"eth1", "11:22:33:44:55:00"}};
  EXPECT_EQ(ListMacDo::getHardwareMac("android", tie), "11:22:33:44:55:00");
}

TEST_F(DeviceTest, NameTableListsAndForms) {
  NetworkMAC::setInterfacesForTesting(std::vector<rt::NetworkInterface>{
      {"lo", "", true},
      {"eth0", "00-1A-2B-3C-4D-5E", true},
      {"eth0", "0x11:22:33:44:55:66", true},
      {"wlan0", "00-1A-2B-3C-4D-5E", true}});
  EXPECT_EQ(NetworkMAC::MACList(), (std::vector<std::string>{"00-1A-2B-3C-4D-5E", "11:22:33:44:55:66"}));
  EXPECT_EQ(NetworkMAC::MinMacList(), (std::vector<std::string>{"001A2B3C4D5E", "112233445566"}));
  const MacNameTable want = {{"eth0.00-1A-2B-3C-4D-5E", "00-1A-2B-3C-4D-5E"},
                             {"eth0.11:22:33:44:55:66", "11:22:33:44:55:66"},
                             {"wlan0", "00-1A-2B-3C-4D-5E"}};
  EXPECT_EQ(NetworkMAC::MACNameList(), want);

  NetworkMAC::setInterfacesForTesting(std::vector<rt::NetworkInterface>{{"eth0", "00-1A-2B-3C-4D-5E", true}});
  EXPECT_EQ(NetworkMAC::ShortMAC(), "0x001A2B3C4D5E");
  NetworkMAC::setInterfacesForTesting(std::nullopt);
  EXPECT_EQ(NetworkMAC::MAC(), "");
  EXPECT_EQ(NetworkMAC::ShortMAC(), "");
  EXPECT_TRUE(NetworkMAC::MACList().empty());
}

TEST_F(DeviceTest, KeepAwakeLapsesAfterTheSpanAndPressesRenewIt) {
  auto root = rt::Sprite::create();
  frame::g::bridge().setSwfRoot(root);
  AirSystemIdle::StartAwakeTime(1'200'000);
  EXPECT_TRUE(rt::KeepAwake::enabled());
  jump(1'200'000);
  EXPECT_TRUE(AirSystemIdle::keepAwake());  // not yet more than the span
  jump(10'000);
  EXPECT_FALSE(AirSystemIdle::keepAwake());
  EXPECT_FALSE(rt::KeepAwake::enabled());

  root->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::MOUSE_DOWN));
  EXPECT_TRUE(AirSystemIdle::keepAwake());
  jump(600'000);
  AirSystemIdle::UserDo();
  jump(1'100'000);
  EXPECT_TRUE(AirSystemIdle::keepAwake());
  jump(200'000);
  EXPECT_FALSE(AirSystemIdle::keepAwake());

  AirSystemIdle::EndAwakeTime();
  root->dispatchEvent(rt::MouseEvent::create(rt::MouseEvent::MOUSE_DOWN));
  EXPECT_FALSE(AirSystemIdle::keepAwake());
}

}  // namespace
}  // namespace lib
