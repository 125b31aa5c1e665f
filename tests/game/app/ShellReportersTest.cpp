// The shell's side services that talk to web servers or trackers: the install tracker's milestones, the
// client log, the offer-wall report and the device-account switch.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <mutex>
#include <string>
#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/crypto/Md5.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/time/TimeObj.h"
#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/app/AppKeys.h"
#include "game/app/ControlPartyTrack.h"
#include "game/app/EditionSettings.h"
#include "game/app/HttpChangeManage.h"
#include "game/app/HttpJFQManage.h"
#include "game/app/HttpLogManage.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "lib/device/NetworkMAC.h"
#include "lib/time/TimePointRun.h"
#include "tests/engine/http/TestHttpServer.h"
#include "tests/engine/net/Loopback.h"
#include "tests/support/FrameTest.h"
#include "ui/language/LanguageManage.h"

namespace app {
namespace {

// The URL-encoded form of a POST body, decoded.
std::map<std::string, std::string> formOf(const std::string& body) {
  auto decode = [](const std::string& s) {
    std::string out;
    for (size_t i = 0; i < s.size(); ++i) {
      if (s[i] == '%' && i + 2 < s.size()) {
        out.push_back(static_cast<char>(std::stoi(s.substr(i + 1, 2), nullptr, 16)));
        i += 2;
      } else {
        out.push_back(s[i] == '+' ? ' ' : s[i]);
      }
    }
    return out;
  };
  std::map<std::string, std::string> out;
  size_t at = 0;
  while (at <= body.size()) {
    const size_t end = std::min(body.find('&', at), body.size());
    const std::string pair = body.substr(at, end - at);
    const size_t eq = pair.find('=');
    if (eq != std::string::npos) out[decode(pair.substr(0, eq))] = decode(pair.substr(eq + 1));
    at = end + 1;
  }
  return out;
}

class ReportersTest : public frame::testing::FrameTest {
 protected:
  ReportersTest()
      : server_([this](const rt::testing::TestHttpServer::Request& r, rt::testing::TestHttpServer::Connection& c) {
          {
            std::lock_guard lock(mutex_);
            bodies_.push_back(r.body);
            targets_.push_back(r.target);
          }
          if (hold_) c.wait("answer");
          if (redirectOut_) c.respond(302, "", "Location: file:///etc/hostname\r\n");
          else if (fail_) c.respond(500, "no");
          else c.respond(200, reply_);
        }) {
    lib::TimePointRun::resetForTesting();
    ASLanguage::o().defaultName = "zh_cn";
    ui::installLanguage();
    auto pack = std::make_shared<ui::LanguagePack>();
    for (const char* id : {"SWG00101", "SWG00102", "SWG00103", "SWG00104", "SWG00105", "SWG00106", "SWG00108",
                           "SWG00109", "SWG00111", "SWG00112"})
      pack->str[id] = id;
    pack->str["SWG00107"] = "%s accounts, this is %s";
    pack->str["SWG00110"] = "account %s";
    ui::language().loadConfigPack("test", pack);
    runUntilIdle();
  }
  ~ReportersTest() override {
    server_.open("answer");
    lib::TimePointRun::resetForTesting();
    rt::resetClassWideState();
    lib::NetworkMAC::resetForTesting();
    ASLanguage::o().defaultName = "zh_cn";
  }

  void vars(std::initializer_list<std::pair<std::string, std::string>> list) {
    auto tree = rt::Object::create();
    auto rows = rt::Array::create();
    for (const auto& [name, value] : list) rows->push(rt::Object::create({{"name", name}, {"vars", value}}));
    tree->set("clientVarsConfig", rt::Value(rows));
    AllData::getInstance().setRead(std::make_shared<model::ReadModel>(tree));
  }
  std::vector<std::string> bodies() {
    std::lock_guard lock(mutex_);
    return bodies_;
  }
  size_t posted() { return bodies().size(); }
  std::vector<std::string> targets() {
    std::lock_guard lock(mutex_);
    return targets_;
  }
  void saveAccount(uint32_t zone) {
    model::UserAccount account;
    account.setZoneId(zone);
    account.setUserName("somebody");
    account.setPassword("secret");
    AllData::getInstance().sys().userAccountList().addItem(account);
  }

  std::mutex mutex_;
  std::vector<std::string> bodies_;
  std::vector<std::string> targets_;
  std::atomic<bool> hold_ = false;
  std::atomic<bool> fail_ = false;
  std::atomic<bool> redirectOut_ = false;  // a redirect to an address that may not be loaded
  std::string reply_ = "ok";
  rt::testing::TestHttpServer server_;
};

// --- install tracker ---

TEST_F(ReportersTest, MilestonesSendTheirRunsIdsAndEveryOnePassed) {
  std::vector<int64_t> sent;
  auto owner = rt::Object::create();
  auto record = rt::makeFunction([&sent](rt::Args a) {
    sent.push_back(static_cast<int64_t>(a[0].toNumber()));
    return rt::Value();
  });
  frame::g::event().addEventBridge(rt::Value(owner), keys::kPartyTrackEvent, record).release();
  auto track = ControlPartyTrack::create(5000, 7000);
  auto user = AllData::getInstance().info().user();
  user.setLevel(5);
  EXPECT_TRUE(sent.empty()) << "no player seen yet";
  user.setId(7);
  user.setLevel(4);
  user.setLevel(5);
  EXPECT_EQ(sent, (std::vector<int64_t>{7001}));
  user.setLevel(15);
  user.setLevel(31);
  EXPECT_EQ(sent, (std::vector<int64_t>{7001, 7002, 7003, 7004})) << "the jump reports 20 and 30";
  user.setLevel(201);
  EXPECT_EQ(sent.back(), 7021) << "200 is passed, nothing above it";
  sent.clear();
  AllData::getInstance().sys().setPlatformType("and_ko_kr_tstore");
  user.setId(8);  // another player, first seen at 10: only the milestone it stands on
  user.setLevel(10);
  EXPECT_EQ(sent, (std::vector<int64_t>{5002}));
}

// --- client log ---

TEST_F(ReportersTest, ClientLogSendsInOrderOnceEachAndKeepsAnEventWithoutIds) {
  vars({{"pushLogUrl", server_.url("/api/clientdata.php")}});
  auto& sys = AllData::getInstance().sys();
  sys.setClientVer("1.2.36");
  sys.setIMEI("861234567890123");
  expectErrorLine("[日志]账户ID为0");
  hold_ = true;
  auto log = HttpLogManage::create();
  frame::g::event().runEventBridge(keys::kHttpLog, 1);
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return posted() == 1; }));
  log->pusLog(2);
  log->pusLog(2);
  EXPECT_EQ(log->queue(), (std::deque<int32_t>{1, 2})) << "a type stands in the queue once";
  server_.open("answer");
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return log->queue().size() == 1 && !log->inFlight(); }));
  EXPECT_EQ(log->queue().front(), 2) << "no account id yet: the event stays first, unsent";
  EXPECT_EQ(posted(), 1u);
  const auto open = formOf(bodies()[0]);
  EXPECT_EQ(open.at("action"), "open");
  EXPECT_EQ(open.at("gid"), "0");
  EXPECT_EQ(open.at("versions"), "1.2.36");
  EXPECT_EQ(open.at("imei"), "861234567890123");

  AllData::getInstance().info().setAccountID(41);
  AllData::getInstance().info().user().setId(9);
  saveAccount(3);
  log->pusLog(3);  // nothing in flight: the first event is built again, now with its ids
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return log->queue().empty(); }));
  ASSERT_EQ(posted(), 3u);
  const auto login = formOf(bodies()[1]);
  EXPECT_EQ(login.at("info"), "login");
  EXPECT_EQ(login.at("userid"), "41");
  EXPECT_EQ(login.at("roleid"), "9");
  EXPECT_EQ(login.at("gid"), "3");
  EXPECT_EQ(formOf(bodies()[2]).at("info"), "regist");
}

TEST_F(ReportersTest, ClientLogGivesUpAnUnansweredEventAfterAMinute) {
  vars({{"pushLogUrl", server_.url("/log")}});
  expectErrorLine("[日志]发送失败");
  hold_ = true;
  auto log = HttpLogManage::create();
  log->pusLog(1);
  AllData::getInstance().info().setAccountID(1);
  AllData::getInstance().info().user().setId(1);
  log->pusLog(2);
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return posted() == 1; }));
  advanceWithFrames(kLogTimeoutMs - 100);
  EXPECT_EQ(log->queue().size(), 2u);
  advanceWithFrames(200);
  EXPECT_EQ(log->queue(), (std::deque<int32_t>{2})) << "the first event is dropped, the next sent at once";
  EXPECT_TRUE(log->inFlight());
}

TEST_F(ReportersTest, ClientLogPostsNowhereButHttp) {
  vars({{"pushLogUrl", "file:///etc/passwd"}});
  EXPECT_EQ(HttpLogManage::endpoint(), "");
  vars({});
  EditionSettings::current().set("log.url.ko_kr", rt::Value(server_.url("/kr")));
  EXPECT_EQ(HttpLogManage::endpoint(), "") << "the default of the language in force";
  ASLanguage::o().defaultName = "ko_kr";
  EXPECT_EQ(HttpLogManage::endpoint(), server_.url("/kr"));
}

// Without their rows the client log and the offer wall post to their built-in paths on the installation's web
// host; without a host they post nowhere.
TEST_F(ReportersTest, WithoutTheirRowsTheLogAndTheOfferWallPostToTheWebHost) {
  vars({});
  EXPECT_EQ(HttpLogManage::endpoint(), "");
  EditionSettings::current().set(std::string(EditionSettings::kWebHost), rt::Value(server_.url("")));
  EXPECT_EQ(HttpLogManage::endpoint(), server_.url("/api/clientdata.php"));
  ASLanguage::o().defaultName = "id_id";
  EXPECT_EQ(HttpLogManage::endpoint(), server_.url("/api/clientdata.php"));
  ASLanguage::o().defaultName = "zh_cn";

  EditionSettings::current().set("jfq.salt", rt::Value("ab"));
  saveAccount(1);
  auto jfq = HttpJFQManage::create();
  auto user = AllData::getInstance().info().user();
  user.setLevel(2);
  user.setExp(0);
  AllData::getInstance().info().setAccountID(5);
  user.setId(6);
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return posted() == 1 && !jfq->inFlight(); }));
  EXPECT_EQ(targets(), std::vector<std::string>{"/api/datarepos/receive.php"});
}

// --- offer wall ---

TEST_F(ReportersTest, OfferWallReportsANewPlayerOnceSignedAndRetries) {
  vars({{"pushJfqUrl", server_.url("/api/datarepos/receive.php")}});
  const std::string salt = "0123456789abcdef0123456789abcdef";
  EditionSettings::current().set("jfq.salt", rt::Value(salt));
  lib::NetworkMAC::setInterfacesForTesting(std::vector<rt::NetworkInterface>{
      {"eth0", "00:11:22:33:44:55", true}, {"wlan0", "02:00:00:00:00:00", true}, {"eth1", "00:11:22:33:44:55", true}});
  auto& sys = AllData::getInstance().sys();
  sys.setIDFA("IDFA-1");
  sys.setOpenUDID("udid");
  auto web = sys.webMessage();
  web.setGameid(12);
  saveAccount(4);
  fail_ = true;
  expectErrorLine("[积分墙]发送失败");
  auto jfq = HttpJFQManage::create();
  auto user = AllData::getInstance().info().user();
  user.setLevel(1);
  user.setExp(0);
  AllData::getInstance().info().setAccountID(41);
  EXPECT_EQ(posted(), 0u) << "the role is not known yet";
  user.setId(9);
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return posted() == 1 && !jfq->inFlight(); }));
  const auto form = formOf(bodies()[0]);
  EXPECT_EQ(form.at("mac"), R"({"0":"001122334455"})") << "no 020000000000, no repeat";
  EXPECT_EQ(form.at("sign"), rt::md5Hex("12" + form.at("mac") + "IDFA-1" + "udid" + salt));
  EXPECT_NE(form.at("data").find(R"("userId":"41")"), std::string::npos);
  EXPECT_NE(form.at("data").find(R"("gid":4)"), std::string::npos);

  fail_ = false;
  AllData::getInstance().info().user().setId(10);  // ignored: the ids of the first attempt go again
  advanceWithFrames(kJfqRetryMs + 100);
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return posted() == 2 && !jfq->inFlight(); }));
  EXPECT_NE(formOf(bodies()[1]).at("data").find(R"("playId":"9")"), std::string::npos);
  user.setExp(0);
  user.setLevel(1);
  advanceWithFrames(kJfqRetryMs + 100);
  EXPECT_EQ(posted(), 2u) << "one report a run";
}

TEST_F(ReportersTest, OfferWallDecidesByLevelAndExperience) {
  vars({{"pushJfqUrl", server_.url("/jfq")}});
  EditionSettings::current().set("jfq.salt", rt::Value("ab"));
  saveAccount(1);
  struct Case {
    const char* language;
    std::vector<std::pair<int, int>> levelsAndExp;  // in the order the player shows them
    bool reported;
  };
  const Case cases[] = {
      {"zh_cn", {{2, 0}}, true},
      {"zh_cn", {{1, 5}}, false},  // waits
      {"zh_cn", {{2, 2}}, false},  // finished without a report
      {"ko_kr", {{2, 0}, {3, 9}}, true},
      {"ko_kr", {{3, 0}}, false},
      {"ko_kr", {{1, 0}, {4, 0}}, false},
  };
  for (const auto& c : cases) {
    ASLanguage::o().defaultName = c.language;
    AllData::getInstance().info().setDefault();
    vars({{"pushJfqUrl", server_.url("/jfq")}});
    saveAccount(1);
    const size_t before = posted();
    auto jfq = HttpJFQManage::create();
    auto user = AllData::getInstance().info().user();
    user.setLevel(c.levelsAndExp.front().first);
    user.setExp(c.levelsAndExp.front().second);
    AllData::getInstance().info().setAccountID(5);
    user.setId(6);
    for (size_t i = 1; i < c.levelsAndExp.size(); ++i) {
      user.setExp(c.levelsAndExp[i].second);
      user.setLevel(c.levelsAndExp[i].first);
    }
    rt::testing::pumpUntil(loop(), [&] { return !jfq->inFlight(); }, 2000);
    EXPECT_EQ(posted() > before, c.reported) << c.language << " first level " << c.levelsAndExp.front().first;
  }
}

TEST_F(ReportersTest, OfferWallWithoutSaltOrAccountIsGivenUp) {
  vars({{"pushJfqUrl", server_.url("/jfq")}});
  auto jfq = HttpJFQManage::create();
  saveAccount(1);
  auto user = AllData::getInstance().info().user();
  user.setLevel(1);
  user.setExp(0);
  AllData::getInstance().info().setAccountID(5);
  user.setId(6);
  EXPECT_TRUE(jfq->isPost()) << "no salt: no report";
  runUntilIdle();
  EXPECT_EQ(posted(), 0u);
}

// --- account switch ---

class AccountSwitchTest : public ReportersTest {
 protected:
  AccountSwitchTest() {
    auto platform = AllData::getInstance().sys().platform();
    platform.setLoginMode(9);
    platform.setPlatformID(9);
    macs_ = rt::Array::create();
    owner_ = rt::Object::create();
    macBridge_ = rt::makeFunction([this](rt::Args) { return rt::Value(macs_); });
    frame::g::event().addEventBridge(rt::Value(owner_), keys::kShortMacList, macBridge_).release();
  }
  std::shared_ptr<HttpChangeManage> make() {
    return HttpChangeManage::create([this](const PromptOptions& o) { prompts.push_back(o); });
  }
  static std::string id(const std::string& mac) { return HttpChangeManage::getServerId(mac, 9, 9); }

  std::vector<PromptOptions> prompts;
  std::shared_ptr<rt::Array> macs_;
  std::shared_ptr<rt::Object> owner_;
  rt::Function macBridge_;
};

TEST_F(AccountSwitchTest, ServerIdIsTheAddressInDecimal) {
  EXPECT_EQ(id("001122334455"), "73588229205#9#9#login3");
  EXPECT_EQ(id("0x001122334455"), "73588229205#9#9#login3");
  EXPECT_EQ(id("00112g"), "274#9#9#login3") << "reading stops at the first non-digit";
  EXPECT_EQ(HttpChangeManage::getServerId("ff", 3, 40), "255#3#40#login3");
}

TEST_F(AccountSwitchTest, ChoiceOffersTheOtherAccountsAndSwitches) {
  vars({{"useMacChangeUrl", server_.url("/check")}});
  for (const char* mac : {"A1B2C3D4E5F6", "B1B2C3D4E5F6", "C1B2C3D4E5F6", "000000000000"}) macs_->push(rt::Value(mac));
  reply_ = "[\"" + id("A1B2C3D4E5F6") + "\",\"" + id("B1B2C3D4E5F6") + "\",\"" + id("C1B2C3D4E5F6") + "\"]";
  auto& sys = AllData::getInstance().sys();
  sys.setMAC("0xB1B2C3D4E5F6");
  saveAccount(2);
  AllData::getInstance().info().setAccountID(77);
  auto change = make();
  frame::g::event().runEventBridge(keys::kAccountSwitch);
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return !prompts.empty(); }));
  EXPECT_EQ(change->clientMacs().size(), 3u) << "the fake address is left out";
  const auto form = formOf(bodies().at(0));
  EXPECT_EQ(form.at("action"), "checkusername");
  EXPECT_EQ(form.at("user").front(), '[');
  const PromptOptions choice = prompts.back();
  EXPECT_EQ(choice.content, "3 accounts, this is 2");
  ASSERT_TRUE(choice.yes && choice.no);
  EXPECT_FALSE(choice.exit);
  EXPECT_EQ(choice.yes->text, "account 1");
  EXPECT_EQ(choice.no->text, "account 3");

  choice.no->run();
  EXPECT_EQ(sys.MAC(), "0xC1B2C3D4E5F6");
  EXPECT_EQ(sys.userAccountList().getAll().front().userName(), "");
  EXPECT_EQ(sys.userAccountList().getAll().front().password(), "");
  EXPECT_EQ(AllData::getInstance().info().accountID(), 0u);
  EXPECT_EQ(prompts.back().title, "SWG00108");

  prompts.clear();
  change->isDo();
  EXPECT_EQ(prompts.size(), 1u) << "the answer is kept: no second request";
  EXPECT_EQ(posted(), 1u);
  EXPECT_EQ(prompts.back().content, "3 accounts, this is 3");
}

TEST_F(AccountSwitchTest, RefusalsAndTheNetworkAlert) {
  auto change = make();
  change->isDo();
  EXPECT_TRUE(prompts.empty()) << "no address configured: off";
  vars({{"useMacChangeUrl", server_.url("/check")}});
  AllData::getInstance().sys().platform().setLoginMode(3);
  change->isDo();
  ASSERT_EQ(prompts.size(), 1u);
  EXPECT_EQ(prompts.back().title, "SWG00101");
  AllData::getInstance().sys().platform().setLoginMode(9);
  macs_->push(rt::Value("202020202020"));
  macs_->push(rt::Value("A1B2C3D4E5F6"));
  change->isDo();
  EXPECT_EQ(prompts.back().title, "SWG00104") << "one good address only";

  auto second = make();
  macs_->push(rt::Value("B1B2C3D4E5F6"));
  fail_ = true;
  expectErrorLine("框架 Error IO错误");
  second->isDo();
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return prompts.back().title == "网络错误"; }));
  ASSERT_TRUE(prompts.back().yes);
  fail_ = false;
  reply_ = "not json";
  prompts.back().yes->run();
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return prompts.back().title == "SWG00104"; }));
  EXPECT_FALSE(second->answer()) << "no array: no answer kept";
  const auto ioLines = logInfos();
  EXPECT_TRUE(std::any_of(ioLines.begin(), ioLines.end(),
                          [](const std::string& l) { return l.starts_with("框架 Error IO错误 : "); }));

  // A security failure (a redirect to a file address) writes its own line, then the same alert.
  redirectOut_ = true;
  auto third = make();
  expectErrorLine("框架 Error 沙箱错误 : ");
  third->isDo();
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return prompts.back().title == "网络错误"; }));
  const auto lines = logInfos();
  EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                          [](const std::string& l) { return l.starts_with("框架 Error 沙箱错误 : "); }),
            1);
}

}  // namespace
}  // namespace app
