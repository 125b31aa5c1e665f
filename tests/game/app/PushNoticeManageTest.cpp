/*
 * Checks when push notices are planned and for how many seconds ahead. The fixture pins the time
 * zone and the clock, loads a small language pack and notice table, and records the four notice
 * bridges in calls. The planner is made after the first user values are set, and then answers
 * model changes by switching notices on, clearing them and planning the whole set again.
 */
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
    // Copied into a string at once, since the pointer from getenv may not survive the setenv
    // below. An empty saved_ means TZ was not set, and the destructor then removes it again.
    if (const char* tz = std::getenv("TZ")) saved_ = tz;
    setenv("TZ", "UTC", 1);
    // The C library takes over a changed TZ when tzset is called, so it follows both the change
    // and the restoring.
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

TEST(RefillDelay, CountsTheWholePointsAndTheNextOne) {
  // Five points are missing: the next one comes in 60 seconds and the other four take 300 each,
  // 1260 together. With no time left on the next point, all five count in full, 1500. At or above
  // the maximum the delay is 0.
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
    // At 12:31 both timed rows have just passed and move to the next day: 1230 gives 86400 - 60 =
    // 86340 seconds, 1229 gives 86400 - 120 = 86280.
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
        // Only the later call brings a text and a delay; the others keep the defaults.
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
    // The planner goes before the shared state is reset. Left to member destruction, it would
    // outlive that reset, because members are destroyed after this body.
    planner.reset();
    rt::resetClassWideState();
  }

  std::vector<std::string> keysSeen() const {
    std::vector<std::string> out;
    // A planned notice becomes text@seconds with the fraction cut off, such as "lunch@86340";
    // other calls appear as their bare key.
    for (const auto& c : calls) out.push_back(c.key == keys::kNoticeLater ? c.text + "@" + std::to_string(int64_t(c.seconds)) : c.key);
    return out;
  }

  // Declared first among the members, so UTC is in force before the others are built and until
  // they are gone.
  FixedZone zone_;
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
  // Reaching level 20 lets the guild war row in, and the change plans the earlier notices again as
  // well.
  user.setLevel(20);
  EXPECT_EQ(keysSeen(), (std::vector<std::string>{keys::kNoticeOn, keys::kNoticeClear, "Ayo, stamina is full@1260",
                                                  "lunch@86340", "guild war@86280"}));

  calls.clear();
  // Switching notices off sends the off key alone, with no clearing or planning after it.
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
  // Four of six points are missing at 600 seconds each, 2400. The delay is worked out even without
  // a role; only the notice is held back.
  EXPECT_EQ(planner->energyDelay(), 4 * 600);
  EXPECT_EQ(keysSeen(), (std::vector<std::string>{keys::kNoticeOn, keys::kNoticeClear, "lunch@86340"}))
      << "role id 0: the timed notices only";
}

}  // namespace
}  // namespace app
