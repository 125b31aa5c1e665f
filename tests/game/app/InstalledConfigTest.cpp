/*
 * Checks how installed configuration ends up in the system settings: config.xml first, then the
 * platform table, the client variables and the hints. The inputs are built in memory with
 * InstallFixture's helpers, and each test applies them to sys_ and reads the settings back.
 * Settings outlast a single apply call, and several tests apply twice to show which values are
 * replaced and which stay.
 */
#include <gtest/gtest.h>

#include "engine/base/ClassWideState.h"
#include "engine/value/Array.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/system/ErrorManage.h"
#include "frame/system/Status.h"
#include "game/app/ASLanguage.h"
#include "game/app/InstalledConfig.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_edition.h"
#include "lib/data/XMLToObject.h"
#include "lib/util/StringReplace.h"
#include "tests/game/app/InstallFixture.h"
#include "tests/support/FrameTest.h"

namespace app {
namespace {

using testing::InstallFixture;

// sys_ is a view over tree_, and the same tree is registered on the bridge as "allSys", so code
// that goes through the bridge and code that is handed sys_ see the same settings.
class InstalledConfigTest : public frame::testing::FrameTest {
 protected:
  InstalledConfigTest() : tree_(rt::Object::create()), sys_(model::SystemModel::getThis(tree_, "allSys", "")) {
    frame::g::bridge().setObjByName("allSys", rt::Value(tree_), false, true);
    lib::RegExpStr::resetForTesting();
  }
  // RegExpStr is reset here as well as in the constructor, so a test neither inherits its state
  // nor leaves any behind.
  ~InstalledConfigTest() override {
    rt::resetClassWideState();
    lib::RegExpStr::resetForTesting();
  }
  // Makes a ReadModel with the clientVarsConfig table alone. A name left out of rows is a missing
  // variable, which differs from one given with an empty value.
  static std::shared_ptr<model::ReadModel> vars(std::vector<std::pair<std::string, std::string>> rows) {
    auto array = rt::Array::create();
    for (const auto& [name, value] : rows)
      array->push(rt::Value(InstallFixture::row({{"name", name}, {"vars", value}})));
    auto tree = rt::Object::create();
    tree->set("clientVarsConfig", rt::Value(array));
    return model::ReadModel::getThis(tree);
  }

  std::shared_ptr<rt::Object> tree_;
  model::SystemModel sys_;
};

TEST_F(InstalledConfigTest, ConfigXmlFillsTheSettings) {
  // Preset to values the XML does not mention, to show that applying it clears them and does not
  // merely leave them alone.
  sys_.setPartIp("10.0.0.1");
  sys_.setPartPort(9);
  ASSERT_TRUE(applyConfigXml(sys_, lib::XMLToObject::to(rt::Value(InstallFixture::configXml("ko_kr", "and_x", "1")))).ok());
  EXPECT_EQ(sys_.partIp(), "");
  EXPECT_EQ(sys_.partPort(), 0u);
  EXPECT_EQ(sys_.programName(), "card client");
  EXPECT_EQ(sys_.defaultLanguage(), "ko_kr");
  EXPECT_EQ(ASLanguage::o().defaultName, "ko_kr");
  ASSERT_EQ(sys_.languageList().getAll().size(), 3u);
  // The fixture lists zh_cn, zh_tw and ko_kr in that order, so index 2 is ko_kr.
  EXPECT_EQ(sys_.languageList().getAll()[2].url(), "config/language/ko_kr.glan");
  EXPECT_EQ(sys_.assetName(), "全部资源列表");
  EXPECT_EQ(sys_.assetURL(), "config/assets.xml");
  EXPECT_EQ(sys_.serverPort(), 3000u);
  EXPECT_EQ(sys_.serverIp2(), "127.0.0.2");
  EXPECT_EQ(sys_.serverPort2(), 3001u);
  EXPECT_EQ(sys_.platformType(), "and_x");
  EXPECT_EQ(sys_.webMessage().notice_url(), "http://127.0.0.1:1/notice");
  EXPECT_FALSE(sys_.DebugOffNet());

  // The "1" above left the offline switch off; "0" and an empty element both turn it on.
  for (const char* linkNet : {"0", ""}) {
    ASSERT_TRUE(applyConfigXml(sys_, lib::XMLToObject::to(rt::Value(InstallFixture::configXml("zh_cn", "k", linkNet)))).ok());
    EXPECT_TRUE(sys_.DebugOffNet()) << linkNet;
  }
  // A document whose root is not data is refused with a failed status.
  EXPECT_FALSE(applyConfigXml(sys_, lib::XMLToObject::to(rt::Value("<other/>"))).ok());
}

TEST_F(InstalledConfigTest, PlatformRowOfTheEditionOrPlatformIdNine) {
  // Nests the rows as data.webMessage.item, the path on which the platform table is looked up.
  auto config = [](std::vector<std::shared_ptr<rt::Object>> rows) {
    auto items = rt::Array::create();
    for (auto& r : rows) items->push(rt::Value(r));
    auto web = InstallFixture::row({{"item", rt::Value(items)}});
    return rt::Value(InstallFixture::row({{"data", rt::Value(InstallFixture::row({{"webMessage", rt::Value(web)}}))}}));
  };
  sys_.setPlatformType("and_test");
  applyPlatformConfig(sys_, config({InstallFixture::platformRow("and_test", 5), InstallFixture::platformRow("and_test", 6)}));
  EXPECT_EQ(sys_.webMessage().gameid(), 5);  // the first matching row
  EXPECT_EQ(sys_.webMessage().paypt(), "pay|test");
  // The row holds these as the strings "2" and "41"; they come out as numbers.
  EXPECT_EQ(sys_.platform().loginMode(), 2);
  EXPECT_EQ(sys_.platform().platformID(), 41);

  sys_.setPlatformType("and_unknown");
  // The gameid of 8 marks a row that must not be taken, since its name does not match.
  applyPlatformConfig(sys_, config({InstallFixture::platformRow("and_test", 8)}));
  EXPECT_EQ(sys_.platform().platformID(), 9);
  EXPECT_EQ(sys_.webMessage().gameid(), 5);  // the previous run's web settings stay
}

// A plain, case-sensitive search for the key within the text, with no regard for separators:
// "and_test" is found in "and_test_hd". An empty key is found in every list, even an empty one.
TEST_F(InstalledConfigTest, PushBugListNamesAKeyAnywhereInItsText) {
  struct Case {
    const char* list;
    const char* key;
    bool on;
  };
  const Case cases[] = {
      {"and_test|ios_test", "and_test", true}, {"and_test,ios_test", "ios_test", true},
      {"and_test_hd", "and_test", true},       {"and_test", "", true},
      {"", "", true},                          {"xand_testx", "and_test", true},
      {"and_tes", "and_test", false},          {"", "and_test", false},
      {"AND_TEST", "and_test", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.list) + " / " + c.key);
    EXPECT_EQ(pushBugListNames(c.list, c.key), c.on);
  }
}

TEST_F(InstalledConfigTest, ClientVarsSwitchReportsAndWebAddresses) {
  auto& errors = frame::g::status().error();
  sys_.setPlatformType("and_test");
  sys_.webMessage().setNotice_url("from-config");
  // Empty addresses are treated in two ways: an empty noticeUrl keeps the address already set,
  // while an empty goodsUrl gives way to the goods path on the web host.
  applyClientVars(sys_, *vars({{"pushBug", "1"}, {"pushBugList", "and_test"}, {"noticeUrl", ""}, {"goodsUrl", ""}}), errors,
                  rt::Function(), "http://127.0.0.1:3080");
  EXPECT_TRUE(sys_.pushBug());
  EXPECT_TRUE(errors.config_httpPost);
  EXPECT_EQ(sys_.webMessage().notice_url(), "from-config");
  EXPECT_EQ(sys_.webMessage().web_url(), "http://127.0.0.1:3080/getGameGoodsList.php") << "the built-in one";

  // pushBug is "1" again but pushBugList is missing, which turns off both the setting and the
  // error reports that follow it.
  applyClientVars(sys_, *vars({{"pushBug", "1"}, {"noticeUrl", "http://n/"}, {"guideUrl", "http://g/"}, {"goodsUrl", "http://s/"}}),
                  errors, rt::Function(), "http://127.0.0.1:3080");
  EXPECT_FALSE(sys_.pushBug());  // no list: off
  EXPECT_FALSE(errors.config_httpPost);
  EXPECT_EQ(sys_.webMessage().notice_url(), "http://n/");
  EXPECT_EQ(sys_.webMessage().guide_url(), "http://g/");
  EXPECT_EQ(sys_.webMessage().web_url(), "http://s/");
}

TEST(BuiltInEndpointTest, APathOnTheWebHostOrNoneWithoutAHost) {
  struct Case { const char* host; const char* url; };
  // A trailing slash on the host is not doubled. A host without http or https, or one that already
  // has a path or a query, gives an empty address.
  for (const Case& c : {Case{"http://127.0.0.1:3080", "http://127.0.0.1:3080/getGameGoodsList.php"},
                        Case{"https://web.example/", "https://web.example/getGameGoodsList.php"},
                        Case{"", ""}, Case{"127.0.0.1:3080", ""}, Case{"file:///etc", ""},
                        Case{"http://web.example/shop", ""}, Case{"http://web.example?x=1", ""}}) {
    EXPECT_EQ(builtInEndpoint(c.host, kGoodsPath), c.url) << c.host;
  }
}

TEST_F(InstalledConfigTest, HintsAndEditionKeys) {
  for (const char* good : {"and_google", "ios_91", "x"}) EXPECT_TRUE(validEditionKey(good)) << good;
  // These fail for being empty or for a slash, a capital, a space or a dot.
  for (const char* bad : {"", "../x", "and/uc", "And", "a b", "a.b"}) EXPECT_FALSE(validEditionKey(bad)) << bad;

  // The second hint is a number, to show that it is turned into the text "2" and not dropped.
  auto items = rt::Array::create({rt::Value(InstallFixture::row({{"str", "one"}})), rt::Value(InstallFixture::row({{"str", 2}}))});
  const auto hints = hintsFrom(rt::Value(InstallFixture::row({{"data", rt::Value(InstallFixture::row({{"item", rt::Value(items)}}))}})));
  EXPECT_EQ(hints, (std::vector<std::string>{"one", "2"}));
}

}  // namespace
}  // namespace app
