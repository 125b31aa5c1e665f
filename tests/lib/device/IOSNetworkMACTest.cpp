#include "lib/device/IOSNetworkMAC.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "tests/support/FrameTest.h"

namespace lib {
namespace {

class IOSNetworkMACTest : public frame::testing::FrameTest {
 protected:
  ~IOSNetworkMACTest() override { IOSNetworkMAC::resetForTesting(); }
};

TEST_F(IOSNetworkMACTest, ReadsTheExtensionsListAsReported) {
  IOSNetworkMAC::setExtensionForTesting([] {
    return std::vector<rt::NetworkInterface>{{"en0", "0x11:22:33:44:55:66", true}, {"lo0", "", true}};
  });
  EXPECT_EQ(IOSNetworkMAC::MACList(), std::vector<std::string>{"0x11:22:33:44:55:66"});
  EXPECT_TRUE(logged("IOS 走ANE读取列表 0x11:22:33:44:55:66")) << "addresses are taken as reported";
  EXPECT_EQ(IOSNetworkMAC::MACName("en0"), "0x11:22:33:44:55:66");
  EXPECT_EQ(IOSNetworkMAC::MinMacName("en0"), "0x112233445566");
  EXPECT_EQ(IOSNetworkMAC::MACName("wlan9"), "");
}

TEST_F(IOSNetworkMACTest, ExtensionFailuresAreLoggedAndGiveNothing) {
  expectErrorLine("IOS 走ANE读取列表 错误 : no ane");
  IOSNetworkMAC::setExtensionForTesting([]() -> std::vector<rt::NetworkInterface> { throw std::runtime_error("no ane"); });
  EXPECT_TRUE(IOSNetworkMAC::MACList().empty());
  EXPECT_TRUE(logged("IOS 走ANE读取列表 错误 : no ane"));
  EXPECT_EQ(IOSNetworkMAC::MAC(), "");
  EXPECT_EQ(IOSNetworkMAC::MACName("en0"), "");
}

}  // namespace
}  // namespace lib
