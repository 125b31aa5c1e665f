#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <string>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "game/app/AllData.h"
#include "game/app/AppKeys.h"
#include "game/app/PushNoticeManage.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_root.h"
#include "tests/support/FrameTest.h"
#include "ui/language/LanguageManage.h"

namespace app {
namespace {

// Local time is UTC for the length of a test.
class FixedZone {
 public:
  FixedZone() {
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    setenv("TZ", "UTC", 1);
    tzset();
  }
  ~FixedZone() {
    if (saved_) setenv("TZ", saved_->c_str(), 1);
    else unsetenv("TZ");
    tzset();
  }

 private:
  std::optional<std::string> saved_;
};

TEST(TimedNoticeDelay, EachKindFromTheTableDigits) {
  FixedZone zone;
  struct Case {
    int kind;
    double digits;
    std::time_t now;
    std::optional<int64_t> want;
  };
  const std::time_t sun1231 = 1672576260, sun1229 = 1672576140, sun1230 = 1672576200, sun0900 = 1672563600,
                    sun1801 = 1672596060, mon0000 = 1672617600, may1 = 1682899200, jan1 = 1672531200,
                    sep30 = 1412078400;
  const Case cases[] = {
      {2, 1230, sun1231, 1439 * 60},
      {2, 1230, sun1229, 60},
      {2, 1230, sun1230, 1440 * 60},  // the current minute is a day ahead, not at once
      {2, 930, sun0900, 30 * 60},
      {3, 71800, sun1801, 10079 * 60},
      {3, 71800, mon0000, (6 * 1440 + 1080) * 60},
      {3, 71801, sun1801, 10080 * 60},
      {4, 4301200, may1, 1714478400 - may1},  // 30 April has passed: next year's
      {4, 1311200, jan1, 30 * 86400 + 12 * 3600},
      {4, 12251800, jan1, 358 * 86400 + 18 * 3600},
      {4, 2301200, jan1, std::nullopt},  // 30 February is no date
      {5, 1410011200, sep30, 86400},
      {5, 1410011200, 1412164800, std::nullopt},       // that very second: passed
      {5, 2205011200, 1651320000, 86400},              // past the 32-bit range of the packed digits
      {1, 1230, sun1231, std::nullopt},
      {9, 1230, sun1231, std::nullopt},
  };
  for (const auto& c : cases)
    EXPECT_EQ(timedNoticeDelay(c.kind, c.digits, c.now), c.want) << "kind " << c.kind << " digits " << c.digits;
}

TEST(RefillDelay, CountsTheWholePointsAndTheNextOne) {
  EXPECT_EQ(refillDelay(95, 100, 60, 300), 4 * 300 + 60);
  EXPECT_EQ(refillDelay(95, 100, 0, 300), 5 * 300);
  EXPECT_EQ(refillDelay(100, 100, 60, 300), 0);
  EXPECT_EQ(refillDelay(120, 100, 60, 300), 0);
}

class PushNoticeManageTest : public frame::testing::FrameTest {
 protected:
  struct Call {
    std::string key;
    std::string text;
    double seconds = 0;
  };

  PushNoticeManageTest() {
    ui::installLanguage();
    auto pack = std::make_shared<ui::LanguagePack>();
    pack->str["9001"] = "%name, stamina is full";
    pack->str["9002"] = "energy is full";
    pack->str["9010"] = "lunch";
    pack->str["9011"] = "guild war";
    ui::language().loadConfigPack("test", pack);
    runUntilIdle();
    loop().setWallClockMs(1672576260000.0);  // Sunday 2023-01-01 12:31 UTC
    auto tree = rt::Object::create();
    auto notices = rt::Array::create();
    auto row = [&](int id, int content, int lv, int type, double time) {
      notices->push(rt::Object::create(
          {{"notice_id", id}, {"content_id", content}, {"lv", lv}, {"notice_type", type}, {"notice_time", time}}));
    };
    row(1, 9001, 1, 1, 0);
    row(2, 9002, 1, 1, 0);
    row(10, 9010, 1, 2, 1230);
    row(11, 9011, 20, 2, 1229);
    tree->set("tongzhitishi", rt::Value(notices));
    auto vars = rt::Array::create();
    vars->push(rt::Object::create({{"name", "powerCD"}, {"vars", "300"}}));
    vars->push(rt::Object::create({{"name", "energyCD"}, {"vars", "600"}}));
    tree->set("clientVarsConfig", rt::Value(vars));
    AllData::getInstance().setRead(std::make_shared<model::ReadModel>(tree));
    for (const char* key : {keys::kNoticeLater, keys::kNoticeClear, keys::kNoticeOn, keys::kNoticeOff}) {
      const std::string k = key;
      auto f = rt::makeFunction([this, k](rt::Args args) {
        Call c;
        c.key = k;
        if (args.size() >= 2) {
          c.text = args[0].toString();
          c.seconds = args[1].toNumber();
        }
        calls.push_back(c);
        return rt::Value();
      });
      handlers_.push_back(f);
      frame::g::event().addEventBridge(rt::Value(owner_), key, f).release();
    }
  }
  ~PushNoticeManageTest() override {
    planner.reset();
    rt::resetClassWideState();
  }

  std::vector<std::string> keysSeen() const {
    std::vector<std::string> out;
    for (const auto& c : calls) out.push_back(c.key == keys::kNoticeLater ? c.text + "@" + std::to_string(int64_t(c.seconds)) : c.key);
    return out;
  }

  std::shared_ptr<PushNoticeManage> planner;
  std::vector<Call> calls;
  std::shared_ptr<rt::Object> owner_ = rt::Object::create();
  std::vector<rt::Function> handlers_;
};

TEST_F(PushNoticeManageTest, EveryChangeClearsAndPlansTheWholeSet) {
  auto user = AllData::getInstance().info().user();
  user.setName("Ayo");
  user.setLevel(1);
  user.setPowerMax(100);
  user.setPowerNextTime(60);
  planner = PushNoticeManage::create();
  EXPECT_TRUE(calls.empty()) << "nothing runs at creation";

  user.setId(5);
  EXPECT_EQ(keysSeen(), (std::vector<std::string>{keys::kNoticeOn, keys::kNoticeClear, "lunch@86340"}))
      << "no stamina notice while the delay is 0; the level-20 row waits";

  calls.clear();
  user.setPower(95);
  EXPECT_EQ(planner->powerDelay(), 1260);
  EXPECT_EQ(keysSeen(),
            (std::vector<std::string>{keys::kNoticeOn, keys::kNoticeClear, "Ayo, stamina is full@1260", "lunch@86340"}));

  calls.clear();
  user.setLevel(20);
  EXPECT_EQ(keysSeen(), (std::vector<std::string>{keys::kNoticeOn, keys::kNoticeClear, "Ayo, stamina is full@1260",
                                                  "lunch@86340", "guild war@86280"}));

  calls.clear();
  AllData::getInstance().sys().setPushNotify(false);
  EXPECT_EQ(keysSeen(), (std::vector<std::string>{keys::kNoticeOff}));
}

TEST_F(PushNoticeManageTest, NoRoleNoRefillNotices) {
  auto user = AllData::getInstance().info().user();
  user.setLevel(1);
  user.setEnergyMax(6);
  user.setEnergyNextTime(0);
  planner = PushNoticeManage::create();
  user.setEnergy(2);
  EXPECT_EQ(planner->energyDelay(), 4 * 600);
  EXPECT_EQ(keysSeen(), (std::vector<std::string>{keys::kNoticeOn, keys::kNoticeClear, "lunch@86340"}))
      << "role id 0: the timed notices only";
}

}  // namespace
}  // namespace app
