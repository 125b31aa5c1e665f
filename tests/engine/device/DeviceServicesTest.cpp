#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/app/PlatformFacts.h"
#include "engine/device/ApplicationExit.h"
#include "engine/device/BackKey.h"
#include "engine/device/DeviceInfo.h"
#include "engine/device/KeepAwake.h"
#include "engine/device/NetworkInterfaces.h"
#include "tests/support/LoopTest.h"

namespace rt {
namespace {

TEST(NetworkInterfaces, FormatsHardwareAddresses) {
  struct Case {
    const char* name;
    std::vector<uint8_t> bytes;
    const char* want;
  };
  const Case cases[] = {
      {"ethernet", {0x00, 0x1a, 0x2B, 0xc3, 0xd4, 0xFF}, "00:1A:2B:C3:D4:FF"},
      {"all zero", {0, 0, 0, 0, 0, 0}, ""},
      {"none", {}, ""},
      {"long", {1, 2, 3, 4, 5, 6, 7, 8}, "01:02:03:04:05:06:07:08"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(formatHardwareAddress(c.bytes), c.want);
  }
}

TEST(NetworkInterfaces, ListsEachInterfaceOnceWithLoopbackHavingNoAddress) {
  const auto list = networkInterfaces();
  std::set<std::string> names;
  for (const auto& i : list) {
    EXPECT_FALSE(i.name.empty());
    EXPECT_TRUE(names.insert(i.name).second) << i.name;
    if (!i.hardwareAddress.empty()) {
      EXPECT_EQ(i.hardwareAddress.size() % 3, 2u) << i.hardwareAddress;
    }
  }
  if (names.count("lo")) {
    const auto lo = std::find_if(list.begin(), list.end(), [](const NetworkInterface& i) { return i.name == "lo"; });
    EXPECT_EQ(lo->hardwareAddress, "");
  }
}

TEST(KeepAwake, HeadlessRecordsTheWish) {
  KeepAwake::resetForTesting();
  EXPECT_FALSE(KeepAwake::enabled());
  KeepAwake::setEnabled(true);
  EXPECT_TRUE(KeepAwake::enabled());
  KeepAwake::setEnabled(false);
  EXPECT_FALSE(KeepAwake::enabled());
}

class DeviceLoopTest : public testing::LoopTest {
 protected:
  DeviceLoopTest() {
    ApplicationExit::resetForTesting();
    BackKey::resetForTesting();
  }
  ~DeviceLoopTest() override {
    ApplicationExit::resetForTesting();
    BackKey::resetForTesting();
    resetPlatformFactsForTesting();
  }
};

TEST_F(DeviceLoopTest, ExitQuitsTheLoopAndKeepsTheCode) {
  EXPECT_FALSE(ApplicationExit::requestedCode());
  auto tick = loop().onPhase(FramePhase::EnterFrame, [this] { ApplicationExit::exit(loop(), 3); });
  stepFrames(1);
  EXPECT_TRUE(loop().quitRequested());
  EXPECT_EQ(ApplicationExit::requestedCode(), 3);
}

TEST_F(DeviceLoopTest, BackKeyReachesHandlersInOrderUntilRemoved) {
  EXPECT_FALSE(BackKey::raise(loop()));
  std::vector<std::string> calls;
  Subscription second;
  auto first = BackKey::addHandler([&] {
    calls.emplace_back("first");
    second.reset();  // removed during the press: does not run in it
  });
  second = BackKey::addHandler([&] { calls.emplace_back("second"); });
  auto throwing = BackKey::addHandler([] { throw std::runtime_error("handler failed"); });
  auto last = BackKey::addHandler([&] { calls.emplace_back("last"); });
  std::vector<std::string> errors;
  loop().setErrorHook([&](std::string_view, std::string_view what) { errors.emplace_back(what); });
  EXPECT_TRUE(BackKey::raise(loop()));
  EXPECT_EQ(calls, (std::vector<std::string>{"first", "last"}));
  EXPECT_EQ(errors, std::vector<std::string>{"handler failed"});
  first.reset();
  throwing.reset();
  last.reset();
  EXPECT_FALSE(BackKey::raise(loop()));
  EXPECT_EQ(BackKey::kKeyCode, 16777238u);
}

TEST_F(DeviceLoopTest, OsVersionAndModelFollowThePlatformFacts) {
  EXPECT_FALSE(DeviceInfo::osVersion().empty());
  EXPECT_FALSE(DeviceInfo::model().empty());
  platformFacts().os = "Android Linux 3.4.0";
  platformFacts().model = "GT-I9300";
  EXPECT_EQ(DeviceInfo::osVersion(), "Android Linux 3.4.0");
  EXPECT_EQ(DeviceInfo::model(), "GT-I9300");
  platformFacts().model.clear();
  EXPECT_FALSE(DeviceInfo::model().empty());  // the machine type
}

}  // namespace
}  // namespace rt
