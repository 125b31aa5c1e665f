/*
 * Checks how an XML asset list becomes loader items, and how the outcome of the list and its files
 * reaches the team that asked for it. The tests based on AssetListTest answer requests by hand
 * through a scripted transport, so results are there as soon as the answering call returns. Those
 * based on AssetListHttpTest use real files and a loopback server, so they have to run frames
 * until the work is done. Callbacks are attached to a team or item before the load is started or
 * answered, because completion may happen inside that call.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/app/FrameLoop.h"
#include "engine/value/Object.h"
#include "frame/loader/AssetClass.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Item.h"
#include "frame/loader/ItemState.h"
#include "frame/loader/LoadConfig.h"
#include "frame/loader/Team.h"
#include "engine/value/XmlNode.h"
#include "tests/engine/http/TestHttpServer.h"
#include "tests/engine/net/Loopback.h"
#include "tests/frame/loader/LoaderTest.h"

namespace frame::testing {
namespace {

// The list opens with a byte order mark, an XML declaration and a comment, which the parser has to
// get past. Its sizes cover the odd cases: 2048.9 is cut to 2048, and 3e9 ends up as 0. view_index
// and view_plain name the same class, so differences between their objects come from their flags
// and not from the class.
const char* kList = "\xEF\xBB\xBF<?xml version=\"1.0\"?><data><ver>0.0.1</ver><loader>"
                    "<!-- screens -->"
                    "<file url=\"Home.swf\" type=\"SWFClass\" ver=\"0.0.1\" cacheMemory=\"1\" cacheSO=\"0\" getToLoad=\"0\">"
                    "<item name=\"view_index\" isOnly=\"1\" isOnlyLink=\"1\" config_className=\"view.home.Index\"/>"
                    "<item name=\"view_plain\" isOnly=\"0\" config_className=\"view.home.Index\"/></file>"
                    "<file url=\"Login.swf\" type=\"SWFClass\" size=\"2048.9\">"
                    "<item name=\"view_loginview\" isOnly=\"1\" config_className=\"view.login.LoginView\"/></file>"
                    "<file url=\"Empty.swf\" type=\"SWFClass\" size=\"3e9\"/>"
                    "</loader></data>";

class AssetListTest : public LoaderTest {};

TEST_F(AssetListTest, ClassFilesCompleteAsSoonAsTheListIsRead) {
  // The lookup at the end of the test, made after view_index is deleted, is what writes this line.
  expectErrorLine("getAssetClassObj 并未获取到 : view_index");
  auto team = g::loader().addTeam("list");
  int completes = 0;
  team->onComplete([&] { ++completes; });
  g::loader().loadXMLConfig("list", "config/assets.xml");
  auto list = transport->open();
  ASSERT_TRUE(list);
  EXPECT_EQ(list->request.url, "config/assets.xml");
  EXPECT_TRUE(std::holds_alternative<std::monostate>(list->request.data));  // installed: read as it is
  FakeTransport::complete(list, kList);
  // The three class files need no transfer of their own: their classes are already registered in
  // the program, so answering the list alone completes the team, and the transport has seen one
  // load.
  EXPECT_EQ(completes, 1);
  EXPECT_EQ(transport->loads.size(), 1u);
  EXPECT_EQ(g::loader().getItem("config/assets.xml"), nullptr);

  auto& assets = g::loader().asset().asset();
  EXPECT_EQ(g::loader().getItem("Login.swf")->bytesTotal, 2048);
  EXPECT_EQ(g::loader().getItem("Empty.swf")->bytesTotal, 0);  // past the counter's range: not taken
  EXPECT_FALSE(g::loader().getItem("Login.swf")->cacheMemory());
  ASSERT_TRUE(assets.getAssetClass("view_index"));
  EXPECT_EQ(assets.getAssetClass("view_index")->className(), "view.home.Index");
  auto one = assets.getAssetClassObj("view_index");
  EXPECT_TRUE(one.asNative<ScreenA>());
  EXPECT_EQ(one, assets.getAssetClassObj("view_index"));
  // Without isOnly each lookup builds a new object, so two calls in one expression must differ,
  // while view_index keeps handing out its first object.
  EXPECT_NE(assets.getAssetClassObj("view_plain"), assets.getAssetClassObj("view_plain"));
  // Turning isOnlyLink off does not drop the shared object; isOnly alone is enough to get the same
  // one back.
  assets.getAssetItem("view_index")->isOnlyLink = false;
  EXPECT_EQ(one, assets.getAssetClassObj("view_index"));
  assets.delAssetItem("view_index");
  g::log().isLog = true;
  EXPECT_TRUE(assets.getAssetClassObj("view_index").isNull());
  EXPECT_TRUE(logged("getAssetClassObj 并未获取到 : view_index"));
}

TEST_F(AssetListTest, AnUnknownClassFailsItsItemAndTheTeam) {
  // view.Missing is not registered, so the item fails while the list is being processed and no
  // request for M.swf has to be answered.
  expectErrorLine("IOS Farmer抽取本文件错误 : view_missing className:view.Missing SMG : 类未注册");
  auto team = g::loader().addTeam("list");
  int errors = 0, completes = 0;
  team->onError([&] { ++errors; }).onComplete([&] { ++completes; });
  g::loader().loadXMLConfig("list", "assets.xml");
  FakeTransport::complete(transport->open(),
                          "<data><loader><file url=\"M.swf\" type=\"SWFClass\">"
                          "<item name=\"view_missing\" config_className=\"view.Missing\"/></file></loader></data>");
  EXPECT_EQ(errors, 1);
  EXPECT_EQ(completes, 0);
  EXPECT_EQ(g::loader().getItem("M.swf")->state(), ItemState::ERROR);
}

TEST_F(AssetListTest, AListThatCannotBeFetchedOrParsedFailsItsTeam) {
  expectErrorLine("IO错误 URL:assets.xml MSG : refused");
  expectErrorLine("asset list assets.xml could not be fetched");
  // The body sent in the second round is 14 characters long, so offset 13, counted from zero, is
  // its last character.
  expectErrorLine("InvalidArgument: XML parse error at offset 13: Start-end tags mismatch");
  for (const bool parseFailure : {false, true}) {
    SCOPED_TRACE(parseFailure ? "unparsable" : "unreachable");
    auto team = g::loader().addTeam("list");
    int errors = 0;
    team->onError([&] { ++errors; });
    g::loader().loadXMLConfig("list", "assets.xml");
    // An unparsable list fails at the first answer. An unreachable one is retried, and each
    // failure may open a new load, so the other branch keeps failing loads until none is open.
    if (parseFailure) {
      FakeTransport::complete(transport->open(), "<data><loader>");
    } else {
      while (auto open = transport->open()) FakeTransport::fail(open);
    }
    EXPECT_EQ(errors, 1);
    // The failed team must be gone from the loader, which also lets the second round add a fresh
    // team under the same name.
    EXPECT_EQ(g::loader().getTeam("list"), nullptr);
  }
}

TEST_F(AssetListTest, SameUrlTwiceIsOneDownloadWithTheLaterSettings) {
  g::loader().loadXMLConfig("list", "assets.xml");
  FakeTransport::complete(transport->open(),
                          "<data><loader>"
                          "<file url=\"a.json\" type=\"JSON\" getToLoad=\"1\" cacheMemory=\"1\"><item name=\"j\"/></file>"
                          "<file url=\"a.json\" type=\"JSON\" getToLoad=\"yes\" ver=\"1.0\"><item name=\"k\"/></file>"
                          "</loader></data>");
  // Both entries land in one item. The second entry's getToLoad is "yes", which does not count as
  // true, so it overrides the first entry's "1" and the item becomes a required one. The assets
  // add up instead of being replaced: j and k make two.
  auto item = g::loader().getItem("a.json");
  EXPECT_FALSE(item->isGetToLoad);
  EXPECT_EQ(item->fileVer(), "1.0");
  EXPECT_EQ(item->assetList().size(), 2u);
}

TEST_F(AssetListTest, RemoteRequestsCarryVersionAndCacheBuster) {
  // A full http address is needed here, since the relative address in the first test goes out with
  // no parameters at all.
  auto item = g::loader().addItem("http://127.0.0.1:1/a.xml");
  item->setFileType("XML");
  item->setFileVer("1.0");
  item->setAutoReChange(true);
  item->addAsset("remote");
  item->start();
  // The reference stays valid after the temporary pointer is gone, because the transport's loads
  // vector goes on owning the record.
  const auto& request = transport->open()->request;
  const auto* fields = std::get_if<rt::UrlVariables>(&request.data);
  ASSERT_TRUE(fields);
  ASSERT_EQ(fields->pairs().size(), 2u);
  EXPECT_EQ(fields->pairs()[0], (std::pair<std::string, std::string>{"ver", "1.0"}));
  // Only the name of the second field is checked, as its value is not predictable.
  EXPECT_EQ(fields->pairs()[1].first, "tempRandom");
}

TEST_F(AssetListTest, LoadXMLToArrayLogsUnknownTypesAndKeepsTheirRecords) {
  expectErrorLine("LoadConfig.LoadXMLToArray 中未找到配置的类型Font");
  g::log().isLog = true;
  auto root = rt::parseXml("<a><f><item name=\"x\" type=\"Font\" isOnlyLink=\"0\"/><item type=\"XML\"/></f></a>");
  ASSERT_TRUE(root.ok());
  auto records = LoadConfig::LoadXMLToArray(*root);
  ASSERT_EQ(records.size(), 2u);
  // An attribute given as "0" is stored as false, while one that was not given leaves no key.
  // Readers of a record can therefore tell "switched off" from "not stated", and a change that
  // fills in defaults here would lose that.
  EXPECT_FALSE(records[0].asObject()->get("isOnlyLink").toBoolean());
  EXPECT_FALSE(records[1].asObject()->has("isOnlyLink"));
  // The second search leaves out the function name and the leading word, so the message is also
  // found when the log entry splits or prefixes it differently.
  EXPECT_TRUE(logged("错误 LoadConfig.LoadXMLToArray 中未找到配置的类型Font") ||
              std::any_of(g::log().entries().begin(), g::log().entries().end(),
                          [](const auto& e) { return e->info.find("未找到配置的类型Font") != std::string::npos; }));
}

// The real transport: installed files from a directory, remote ones from a loopback peer.
class AssetListHttpTest : public FrameTest {
 protected:
  AssetListHttpTest() { g::loader().isLog = false; }
  // Installed files arrive a slice per frame, remote ones from a loopback server.
  void drainUntil(const std::function<bool()>& done) { rt::testing::pumpUntil(loop(), done); }
};

TEST_F(AssetListHttpTest, InstalledFilesAreReadFromTheInstallationDirectory) {
  // The process id in the name keeps test processes that run at the same time out of each other's
  // directory.
  const auto dir = std::filesystem::temp_directory_path() / ("loader_install_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "config");
  std::ofstream(dir / "config/assets.xml")
      << "<data><loader><file url=\"config/t.json\" type=\"JSON\"><item name=\"table\"/></file></loader></data>";
  std::ofstream(dir / "config/t.json") << "{\"a\":1}";
  // Relative addresses are looked up below this directory, for the list itself and for the files
  // it names, so it must be set before the load begins.
  g::loader().setInstallDirectory(dir);
  auto team = g::loader().addTeam("list");
  bool done = false;
  team->onComplete([&] { done = true; });
  g::loader().loadXMLConfig("list", "config/assets.xml");
  drainUntil([&] { return done; });
  ASSERT_TRUE(done);
  // The table can be read once the team has completed, so team completion covers the listed file
  // and not just the list.
  EXPECT_EQ(g::loader().asset().asset().getAssetJSON("table").asObject()->get("a").toInt32(), 1);
  std::filesystem::remove_all(dir);
}

TEST_F(AssetListHttpTest, InstalledFilesFollowOneAnotherInOneTurnInQueueOrder) {
  expectErrorLine("IO错误 URL:t/missing.json MSG : cannot read");
  const auto dir = std::filesystem::temp_directory_path() / ("loader_turn_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir / "t");
  g::loader().setInstallDirectory(dir);
  auto team = g::loader().addTeam("files");
  std::vector<std::string> order;
  for (int i = 0; i < 20; ++i) {
    const std::string url = "t/" + std::to_string(i) + ".json";
    std::ofstream(dir / url) << "{\"i\":" << i << "}";
    auto item = g::loader().addItem(url);
    item->setFileType("JSON");
    item->addAsset("t" + std::to_string(i));
    // The index is captured by value because the callback runs after the loop has moved on; order
    // is captured by reference and outlives the frame run below.
    item->onAllComplete([&order, i] { order.push_back(std::to_string(i)); });
    team->addItem(item);
  }
  // This item is not added to the team and is not started by itself. The running queue reaches it
  // after the 20 files, and its failure does not stop the team from completing.
  auto gone = g::loader().addItem("t/missing.json");
  gone->setFileType("JSON");
  gone->addAsset("gone");
  bool failed = false;
  gone->onError([&] { failed = true; });
  bool teamDone = false;
  team->onComplete([&] { teamDone = true; });
  team->start();
  EXPECT_TRUE(order.empty());  // nothing completes inside start()
  // Exactly one frame is run, so spreading the reads over several frames would break the
  // expectations that follow.
  loop().runFrame();
  // Every file and the missing file's twelve reads within one turn, in queue order.
  EXPECT_TRUE(teamDone);
  EXPECT_TRUE(failed);
  std::vector<std::string> want;
  for (int i = 0; i < 20; ++i) want.push_back(std::to_string(i));
  EXPECT_EQ(order, want);
  EXPECT_EQ(g::loader().asset().asset().getAssetJSON("t19").asObject()->get("i").toInt32(), 19);
  // numTries counts retries and not reads: one first read plus 11 retries makes twelve.
  EXPECT_EQ(gone->numTries, 11);
  std::filesystem::remove_all(dir);
}

TEST_F(AssetListHttpTest, ARemoteFileIsRetriedElevenTimesThenFails) {
  // Only the start of the line is given, because the address comes from the server, which does not
  // exist yet at this point.
  expectErrorLine("IO错误 URL:http://");
  std::atomic<int> requests = 0;
  rt::testing::TestHttpServer server([&](const auto&, auto& connection) {
    ++requests;
    // A 500 answer is treated as an IO failure and so is retried, which makes 1 + 11 = 12 requests
    // in total.
    connection.respond(500, "no");
  });
  auto item = g::loader().addItem(server.url("/a.xml"));
  item->setFileType("XML");
  item->addAsset("a");
  bool failed = false;
  item->onError([&] { failed = true; });
  item->start();
  drainUntil([&] { return failed; });
  EXPECT_TRUE(failed);
  EXPECT_EQ(requests.load(), 12);
}

}  // namespace
}  // namespace frame::testing
