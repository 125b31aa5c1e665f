/*
 * Runs the update controller against two local HTTP servers and real store files in a temporary
 * folder, then checks which files it asked for, what it prompted and what it left on disk. A test
 * writes a shipped set, a downloaded set or neither, puts a head with its entry files on the
 * primary server, and calls run. Prompts are collected instead of answered, so an update that
 * stops at one goes on when the test runs a callback of that prompt. The stored outcome is read by
 * opening the downloaded set anew from its files.
 */
#include "game/app/ControlGFile.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/crypto/Md5.h"
#include "engine/fs/Directories.h"
#include "engine/render/ImageDecoder.h"
#include "frame/event/EventManage.h"
#include "game/app/ASLanguage.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GFile.h"
#include "lib/file/GFileBase.h"
#include "lib/file/internal/NodeFactory.h"
#include "tests/engine/net/Loopback.h"
#include "tests/support/FileHttpServer.h"
#include "tests/support/FrameTest.h"
#include "tests/support/TempDirectories.h"

namespace app {
namespace {

namespace fs = std::filesystem;

// One file of a set, used to build stores as well as server heads. The type comes last with a
// default, so three values are enough for a plain byte entry.
struct Entry {
  std::string path;
  std::string ver;
  std::vector<uint8_t> bytes;
  int32_t type = lib::GFileType::byte;
};

std::vector<uint8_t> bytesOf(const std::string& text) { return {text.begin(), text.end()}; }

// A real encoded image: an image entry whose bytes do not decode is refused, as the "no image"
// case below shows.
std::vector<uint8_t> png() {
  auto bitmap = rt::BitmapData::create(4, 4, true, 0xFF00FF00);
  return rt::encodePng(*bitmap).value();
}

// The md5 and the length come from the entry's own bytes, so a head built from these nodes always
// describes `bytes`. A test that wants a mismatch has to serve something else under the same name.
std::shared_ptr<lib::GFileBase> nodeOf(const Entry& e) {
  auto node = lib::internal::makeListChild(e.type);
  node->path = e.path;
  node->name = e.path;
  node->ver = e.ver;
  node->md5 = rt::md5Hex(e.bytes);
  node->sourceLength = static_cast<uint32_t>(e.bytes.size());
  node->compress = 1;
  // The cast gives null for the other node types, so just image nodes get this field.
  if (auto bitmap = std::dynamic_pointer_cast<lib::GBitmapData>(node)) bitmap->imageCompress = 3;
  return node;
}

// A store at native paths holding the entries (their bytes as body), recorded at `ver`.
void writeStore(const fs::path& head, const fs::path& body, const std::vector<Entry>& entries, const std::string& ver) {
  fs::create_directories(head.parent_path());
  // Tests call this repeatedly on the same folder; without the removal, entries of the earlier
  // round would still be in the store. Removing a file that does not exist is no error.
  for (const auto& old : {head, body, fs::path(head.parent_path() / "ublank.gf")}) fs::remove(old);
  auto store = lib::GFile::create(head.string(), body.string(), true, "", 0);
  for (const auto& e : entries) {
    auto node = nodeOf(e);
    node->sourceByte = rt::ByteArray::create(e.bytes);
    store->push(node);
    node->isBuilder = true;
    store->getWritePosition(node);
  }
  // Set before the head is written, so the file records this version whatever versions its entries
  // carry.
  store->ver = ver;
  store->writeHeadFile();
  store->dispose();
}

// The head alone, in memory, as the server hands it out: the nodes carry no bodies. The order of
// the entries matters to the tests, because an update fetches from the last entry to the first.
std::vector<uint8_t> headOf(const std::vector<Entry>& entries, const std::string& ver) {
  auto list = lib::GListBase::create();
  for (const auto& e : entries) list->push(nodeOf(e));
  list->ver = ver;
  auto bytes = list->getHeadByte();
  return {bytes->data().begin(), bytes->data().end()};
}

class ControlGFileTest : public frame::testing::FrameTest {
 protected:
  ControlGFileTest()
      : root_(dirs_.root()),
        primary_(root_ / "primary"),
        secondary_(root_ / "secondary"),
        sys_(rt::Object::create()) {
    sys_.setUpdataURL(primary_.base());
    sys_.setUpdataURL2(secondary_.base());
  }
  // The callbacks given to the controller use members of this fixture, and some of those are
  // declared after update_ and would be destroyed before it. Releasing it here keeps them alive
  // for as long as it is.
  ~ControlGFileTest() override { update_.reset(); }

  void ship(const std::vector<Entry>& entries, const std::string& ver = "1.0.0") {
    writeStore(root_ / "install/assets/head.gf", root_ / "install/assets/body.gf", entries, ver);
  }
  // Writes where reopened() reads, so it both sets the starting point of an update and replaces
  // what an earlier round left.
  void downloaded(const std::vector<Entry>& entries, const std::string& ver) {
    writeStore(root_ / "storage/assets/uhead.gf", root_ / "storage/assets/ubody.gf", entries, ver);
  }
  // The server's pack of `ver` and its entry files.
  void serve(const std::vector<Entry>& entries, const std::string& ver) {
    // Version "1.1.0" becomes "1_1_0", giving head_1_1_0.gf. The fixed positions 1 and 3 fit
    // versions whose first two parts have a single digit.
    primary_.write("head_" + std::string(ver).replace(1, 1, "_").replace(3, 1, "_") + ".gf", headOf(entries, ver));
    for (const auto& e : entries) {
      // "config/b.bin" at 2.0.0 is split after the slash and becomes updata/config/v2.0.0_b.bin:
      // the version goes before the file name, not before the folder.
      const size_t slash = e.path.find_last_of('/');
      primary_.write("updata/" + e.path.substr(0, slash + 1) + "v" + e.ver + "_" + e.path.substr(slash + 1), e.bytes);
    }
  }
  // Makes and starts the controller; prompts are kept, not answered.
  void run(const std::string& serverVersion) {
    // Only the count starts anew. Prompts of an earlier run stay in the list, so a test that did
    // not take them clears them itself, or pumpUntilDone returns at once.
    completes_ = 0;
    update_ = ControlGFile::create(loop(), OnceCallback<>("done", [this] { ++completes_; }),
                                   [this](double loaded, double total) { progress_ = {loaded, total}; }, serverVersion,
                                   sys_);
    // Both are set between create and start, because start can prompt or complete before it
    // returns.
    update_->prompt = [this](const PromptOptions& dialog) { prompts_.push_back(dialog); };
    update_->commitEntries = commitEntries_;
    update_->start();
  }
  // A prompt counts as an end too: nobody answers it here, so waiting for completion alone would
  // not finish.
  bool pumpUntilDone() {
    return rt::testing::pumpUntil(loop(), [&] { return completes_ > 0 || !prompts_.empty(); });
  }
  PromptOptions takePrompt() {
    EXPECT_FALSE(prompts_.empty());
    if (prompts_.empty()) return {};
    PromptOptions p = prompts_.front();
    prompts_.erase(prompts_.begin());
    return p;
  }
  // The downloaded set as the next start opens it.
  std::shared_ptr<lib::GFile> reopened() {
    // Reads the files rather than the controller's memory, so it shows what has really been
    // recorded. With nothing recorded yet the version is empty.
    return lib::GFile::create("assets/uhead.gf", "assets/ubody.gf", false, "assets/ublank.gf", 1);
  }
  // Leaves out the requests for heads and keeps the order of arrival, which the tests compare
  // exactly.
  std::vector<std::string> entryRequests() {
    std::vector<std::string> out;
    for (const auto& p : primary_.paths())
      if (p.rfind("/updata/", 0) == 0) out.push_back(p);
    return out;
  }

  // Declared first: root_ and the servers' folders are derived from it, and it is destroyed after
  // them.
  rt::testing::TempDirectories dirs_;
  fs::path root_;
  rt::testing::FileHttpServer primary_;
  rt::testing::FileHttpServer secondary_;
  model::SystemModel sys_;
  std::shared_ptr<ControlGFile> update_;
  std::vector<PromptOptions> prompts_;
  std::pair<double, double> progress_;
  // A count and not a flag, so that a second completion would be noticed.
  int completes_ = 0;
  // Far more than the entries served by any test here, so a batch fills only where a test lowers
  // it.
  uint32_t commitEntries_ = 256;
};

TEST_F(ControlGFileTest, WithoutAddressesTheFreshStoreTakesTheShippedVersionAndCompletesInsideStart) {
  ship({{"config/a.bin", "1.0.0", bytesOf("a")}}, "1.0.3");
  sys_.setUpdataURL("");
  sys_.setUpdataURL2("");
  run("9.9.9");
  // Checked without pumping the loop: the completion has to come from within start.
  EXPECT_EQ(completes_, 1);
  EXPECT_TRUE(update_->headimgChange());
  EXPECT_TRUE(update_->equipimgChange());
  EXPECT_EQ(update_->gfile()->ver, "1.0.3");
  EXPECT_EQ(reopened()->ver, "1.0.3");
  EXPECT_TRUE(update_->gBase()->getPath("config/a.bin"));
  EXPECT_TRUE(update_->sfile());
  const auto answers = frame::g::event().runEventBridge("系统.GFile版本");
  ASSERT_EQ(answers.size(), 1u);
  EXPECT_EQ(answers[0].toString(), "1.0.3");
  EXPECT_TRUE(primary_.seen().empty());
}

TEST_F(ControlGFileTest, WithoutAShippedSetTheVersionBridgeLogsBothMisses) {
  expectErrorLine("GFile 打开文件");
  expectErrorLine("系统.GFile gBase 版本 失败 , 获取到的是空!");
  expectErrorLine("系统.GFile gfile 版本 失败 , 获取到的是空!");
  sys_.setUpdataURL("");
  sys_.setUpdataURL2("");
  run("");
  EXPECT_EQ(update_->dataVersion(), "");
  EXPECT_TRUE(logged("系统.GFile gfile 版本 失败 , 获取到的是空!"));
  EXPECT_TRUE(logged("系统.GFile gBase 版本 失败 , 获取到的是空!"));
}

TEST_F(ControlGFileTest, AnOlderOrEqualServerVersionAsksForNothing) {
  ship({}, "1.0.0");
  downloaded({{"config/a.bin", "1.2.0", bytesOf("a")}}, "1.2.0");
  for (const char* server : {"", "1.2.0", "1.1.9", "1.2.0.7"}) {
    SCOPED_TRACE(server);
    run(server);
    EXPECT_EQ(completes_, 1);
    EXPECT_FALSE(update_->headimgChange());
  }
  EXPECT_TRUE(primary_.seen().empty());
}

TEST_F(ControlGFileTest, AnUpdateFetchesChangedEntriesInReverseOrderAndRecordsTheServerVersionLast) {
  ship({{"config/shipped.bin", "1.0.0", bytesOf("s")}});
  downloaded({{"config/keep.bin", "1.0.2", bytesOf("k")},
              {"config/gone.bin", "1.0.0", bytesOf("g")},
              {"config/old.bin", "1.0.0", bytesOf("o1")}},
             "1.0.0");
  // shipped.bin is already in the shipped set at this version, and keep.bin is newer locally
  // (1.0.2 against 1.0.1), so neither is fetched. old.bin is outdated and the last three are new,
  // which makes four downloads. gone.bin is not listed and drops out of the store.
  const std::vector<Entry> server = {
      {"config/shipped.bin", "1.0.0", bytesOf("s")},
      {"config/keep.bin", "1.0.1", bytesOf("k-older")},
      {"config/old.bin", "1.0.1", bytesOf("o2")},
      {"config/b.xml", "1.0.1", bytesOf("<data><x>1</x></data>"), lib::GFileType::AMF},
      {"assets/img/card/big/c.png", "1.0.1", png(), lib::GFileType::bitmapData},
      {"config/d.json", "1.0.1", bytesOf("{\"y\":2}"), lib::GFileType::AMF},
  };
  serve(server, "1.1.0");
  run("1.1.0");
  ASSERT_TRUE(pumpUntilDone());
  EXPECT_EQ(completes_, 1);
  EXPECT_TRUE(prompts_.empty());
  EXPECT_EQ(primary_.paths().front(), "/head_1_1_0.gf");
  EXPECT_EQ(entryRequests(), (std::vector<std::string>{"/updata/config/v1.0.1_d.json",
                                                       "/updata/assets/img/card/big/v1.0.1_c.png",
                                                       "/updata/config/v1.0.1_b.xml", "/updata/config/v1.0.1_old.bin"}));
  EXPECT_EQ(update_->updataLength, 4u);
  EXPECT_TRUE(update_->headimgChange());
  EXPECT_FALSE(update_->equipimgChange());
  // The lengths of the four fetched entries: "o2" has 2 bytes, the XML text 21, the image its
  // encoded size and the JSON text 7. Skipped entries do not count.
  EXPECT_EQ(update_->bytesTotal, static_cast<int32_t>(2 + 21 + png().size() + 7));
  EXPECT_EQ(update_->bytesloaded, update_->bytesTotal);

  update_.reset();
  auto store = reopened();
  EXPECT_EQ(store->ver, "1.1.0");
  EXPECT_FALSE(store->getPath("config/gone.bin"));
  EXPECT_FALSE(store->getPath("config/shipped.bin"));  // read from the shipped set
  EXPECT_EQ(store->getPath("config/keep.bin")->ver, "1.0.2");
  EXPECT_EQ(store->getPathObj("config/old.bin").byteArrayRef()->bytes(), bytesOf("o2"));
  // Both were served as text but come back as objects, so the stored form is the parsed one. The
  // XML value reads as the text "1", the JSON value as the number 2.
  const rt::Value xml = store->getPathObj("config/b.xml"), json = store->getPathObj("config/d.json");
  ASSERT_TRUE(xml.asObject() && xml.asObject()->get("data").asObject() && json.asObject());
  EXPECT_EQ(xml.asObject()->get("data").asObject()->get("x").toString(), "1");
  EXPECT_EQ(json.asObject()->get("y").toInt32(), 2);
  EXPECT_TRUE(store->getPath("assets/img/card/big/c.png"));
}

// The version becomes part of the requested path, so slashes in it would name another file: this
// one would give updata/config/v1/../../../../x_a.bin. The entry is skipped and logged, and the
// rest of the update still completes.
TEST_F(ControlGFileTest, AnEntryWhoseVersionIsNoVersionIsNeverAskedFor) {
  expectErrorLine("[GFile]路径不合法,跳过 : config/a.bin ver:1/../../../../x");
  ship({});
  const std::vector<Entry> server = {{"config/a.bin", "1/../../../../x", bytesOf("a")},
                                     {"config/b.bin", "2.0.0", bytesOf("b")}};
  // Written by hand because serve would also write an entry file under the name with the ".."
  // parts.
  primary_.write("head_2_0_0.gf", headOf(server, "2.0.0"));
  primary_.write("updata/config/v2.0.0_b.bin", bytesOf("b"));
  run("2.0.0");
  ASSERT_TRUE(pumpUntilDone());
  EXPECT_EQ(completes_, 1);
  EXPECT_EQ(entryRequests(), (std::vector<std::string>{"/updata/config/v2.0.0_b.bin"}));
  // Looks for the tail of the name, which remains even if the ".." parts are resolved before the
  // request is seen.
  for (const auto& p : primary_.paths()) EXPECT_EQ(p.find("x_a.bin"), std::string::npos) << p;
}

TEST_F(ControlGFileTest, AnUpdateCutShortKeepsItsOldVersionAndResumesWithTheRest) {
  expectErrorLine("[GFile]文件下载失败");
  expectErrorLine("没有获取文件");
  ship({});
  downloaded({{"config/a.bin", "1.0.0", bytesOf("a")}}, "1.0.0");
  const std::vector<Entry> server = {{"config/a.bin", "2.0.0", bytesOf("a2")},
                                     {"config/b.bin", "2.0.0", bytesOf("b2")},
                                     {"config/c.bin", "2.0.0", bytesOf("c2")}};
  serve(server, "2.0.0");
  // Fetching runs c, b, a. The three failures bring up the alert and are used up by then, so the
  // same file arrives in the second run.
  primary_.failNext("/updata/config/v2.0.0_b.bin", 3);  // the second entry fetched
  run("2.0.0");
  ASSERT_TRUE(pumpUntilDone());
  const PromptOptions alert = takePrompt();
  EXPECT_EQ(alert.title, ASLanguage::o().getStr("0041"));
  EXPECT_NE(alert.content.find("updata/config/v2.0.0_b.bin"), std::string::npos);
  // Leaving through the alert still reports completion, so the caller goes on with what is stored.
  alert.exit->run();
  EXPECT_EQ(completes_, 1);
  update_.reset();
  {
    auto store = reopened();
    EXPECT_EQ(store->ver, "1.0.0");  // neither the server's nor a sum of the entries'
    // The finished entry is kept although the set stays at its old version; this is what lets the
    // next run skip it.
    EXPECT_EQ(store->getPath("config/c.bin")->ver, "2.0.0");
    EXPECT_EQ(store->getPath("config/a.bin")->ver, "1.0.0");
  }
  primary_.clearSeen();
  run("2.0.0");
  ASSERT_TRUE(pumpUntilDone());
  EXPECT_EQ(completes_, 1);
  EXPECT_EQ(entryRequests(), (std::vector<std::string>{"/updata/config/v2.0.0_b.bin", "/updata/config/v2.0.0_a.bin"}));
  update_.reset();
  EXPECT_EQ(reopened()->ver, "2.0.0");
}

TEST_F(ControlGFileTest, EntriesAreCommittedInBatchesAndAnUpdateKilledMidwayFetchesOnlyTheUncommittedAgain) {
  expectErrorLine("[GFile]文件下载失败");
  expectErrorLine("没有获取文件");
  ship({});
  downloaded({}, "1.0.0");
  std::vector<Entry> server;
  for (const char* name : {"a", "b", "c", "d", "e"})
    server.push_back({std::string("config/") + name + ".bin", "2.0.0", bytesOf(std::string(name) + "2")});
  serve(server, "2.0.0");
  commitEntries_ = 2;
  // Fetched e, d, c, b, a: e and d make a committed batch, c is written but not committed when b fails.
  primary_.failNext("/updata/config/v2.0.0_b.bin", 3);
  run("2.0.0");
  ASSERT_TRUE(pumpUntilDone());
  // The prompt is left unanswered on purpose: its exit would end the update in an orderly way, and
  // this test needs one that never ended.
  ASSERT_EQ(prompts_.size(), 1u);
  {
    // What a crash at this point leaves.
    auto store = reopened();
    EXPECT_EQ(store->ver, "1.0.0");
    EXPECT_EQ(store->getPathObj("config/e.bin").byteArrayRef()->bytes(), bytesOf("e2"));
    EXPECT_EQ(store->getPathObj("config/d.bin").byteArrayRef()->bytes(), bytesOf("d2"));
    // The recorded head does not list c yet, so its written bytes do not count and it is asked for
    // again below.
    EXPECT_FALSE(store->getPath("config/c.bin"));
  }
  // Killed: the controller goes without ending the update.
  update_.reset();
  prompts_.clear();
  primary_.clearSeen();
  run("2.0.0");
  ASSERT_TRUE(pumpUntilDone());
  EXPECT_EQ(completes_, 1);
  EXPECT_EQ(entryRequests(), (std::vector<std::string>{"/updata/config/v2.0.0_c.bin", "/updata/config/v2.0.0_b.bin",
                                                       "/updata/config/v2.0.0_a.bin"}));
  update_.reset();
  auto store = reopened();
  EXPECT_EQ(store->ver, "2.0.0");
  for (const auto& e : server) EXPECT_EQ(store->getPathObj(e.path).byteArrayRef()->bytes(), e.bytes) << e.path;
}

TEST_F(ControlGFileTest, AnEntryThatIsNotWhatTheHeadSaysIsNeverStored) {
  expectErrorLine("[GFile]文件下载失败");
  expectErrorLine("没有获取文件");
  struct Case {
    const char* name;
    Entry declared;
    std::vector<uint8_t> served;
  };
  const std::vector<uint8_t> notAnImage = bytesOf("not a png at all");
  // One thing is wrong in each case. "good" and "evil" have the same length, so the md5 has to
  // tell them apart. The other two match their md5 and length, and are refused because the content
  // does not suit the declared type.
  const Case cases[] = {
      {"other bytes", {"config/a.bin", "2.0.0", bytesOf("good")}, bytesOf("evil")},
      {"no image", {"assets/img/a.png", "2.0.0", notAnImage, lib::GFileType::bitmapData}, notAnImage},
      {"text in a byte entry", {"config/a.xml", "2.0.0", bytesOf("<a/>")}, bytesOf("<a/>")},
  };
  ship({});
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    downloaded({}, "1.0.0");
    serve({c.declared}, "2.0.0");
    const size_t slash = c.declared.path.find_last_of('/');
    // Replaces the file that serve has just written, while the head keeps describing the declared
    // bytes.
    primary_.write("updata/" + c.declared.path.substr(0, slash + 1) + "v2.0.0_" + c.declared.path.substr(slash + 1),
                   c.served);
    prompts_.clear();
    run("2.0.0");
    ASSERT_TRUE(pumpUntilDone());
    const PromptOptions alert = takePrompt();
    EXPECT_EQ(alert.title, ASLanguage::o().getStr("0041"));
    EXPECT_FALSE(update_->gfile()->getPath(c.declared.path));
    alert.exit->run();
    EXPECT_EQ(completes_, 1);
    alert.exit->run();  // a later path to the end runs nothing again
    EXPECT_EQ(completes_, 1);
    update_.reset();
    EXPECT_EQ(reopened()->ver, "1.0.0");
  }
}

TEST_F(ControlGFileTest, TheSizePromptComesFrom200000Bytes) {
  struct Case {
    size_t size;
    bool asks;
  };
  ship({});
  // The two sizes sit on either side of the limit: 199999 bytes download without a question,
  // exactly 200000 already ask.
  for (const Case c : {Case{199999, false}, Case{200000, true}}) {
    SCOPED_TRACE(c.size);
    downloaded({}, "1.0.0");
    primary_.clearSeen();
    prompts_.clear();
    serve({{"config/big.bin", "2.0.0", std::vector<uint8_t>(c.size, 7)}}, "2.0.0");
    run("2.0.0");
    ASSERT_TRUE(pumpUntilDone());
    if (c.asks) {
      // The question comes before the first entry is requested, so nothing has been downloaded
      // without consent.
      EXPECT_TRUE(entryRequests().empty());
      const PromptOptions prompt = takePrompt();
      EXPECT_EQ(prompt.title, ASLanguage::o().getStr("0034"));
      // Yes is the sole answer offered: the prompt has no other callback and cannot be closed.
      EXPECT_FALSE(prompt.exit || prompt.no || prompt.canClose);
      prompt.yes->run();
      ASSERT_TRUE(pumpUntilDone());
    }
    EXPECT_EQ(completes_, 1);
    EXPECT_EQ(entryRequests().size(), 1u);
    update_.reset();
  }
}

TEST_F(ControlGFileTest, HeadFailuresRetryTheCurrentAddressAndAlertEveryThird) {
  expectErrorLine("没有获取到版本脑袋");
  ship({});
  downloaded({}, "1.0.0");
  run("2.0.0");
  ASSERT_TRUE(pumpUntilDone());
  // Nothing is served, so every request fails. The versioned name is tried once, then the plain
  // head.gf twice, and the third failure raises the alert.
  ASSERT_EQ(primary_.paths(), (std::vector<std::string>{"/head_2_0_0.gf", "/head.gf", "/head.gf"}));
  // The retry carries a query, which paths() leaves out; the full target shows it.
  EXPECT_NE(primary_.seen()[1].target.find("?exampleSessionId="), std::string::npos);
  PromptOptions alert = takePrompt();
  EXPECT_EQ(alert.title, ASLanguage::o().getStr("0037"));
  EXPECT_EQ(alert.content, ASLanguage::o().getStr("0038") + primary_.base() + "head.gf");
  alert.yes->run();
  ASSERT_TRUE(pumpUntilDone());
  // Yes starts another round of three on the same address, 3 + 3 = 6, before the next alert.
  EXPECT_EQ(primary_.paths().size(), 6u);
  alert = takePrompt();
  alert.exit->run();
  EXPECT_EQ(completes_, 1);
  // A new round from the opening asks the versioned head of the primary, then retries the other address.
  primary_.clearSeen();
  update_->start();
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] { return !prompts_.empty(); }));
  EXPECT_EQ(primary_.paths(), (std::vector<std::string>{"/head_2_0_0.gf"}));
  EXPECT_EQ(secondary_.paths(), (std::vector<std::string>{"/head.gf", "/head.gf"}));
  // Still the one from the exit above: the new round waits at its own alert.
  EXPECT_EQ(completes_, 1);
}

TEST_F(ControlGFileTest, OnlyWebUpdateAddressesAreAskedFor) {
  expectErrorLine("没有获取到版本脑袋");
  ship({});
  downloaded({}, "1.0.0");
  sys_.setUpdataURL("file://" + (root_ / "primary/").string());
  sys_.setUpdataURL2("");
  run("2.0.0");
  // No pumping here: with no address it may ask, the controller raises the head alert within
  // start.
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_EQ(prompts_[0].title, ASLanguage::o().getStr("0037"));
  EXPECT_TRUE(primary_.seen().empty());
  prompts_[0].exit->run();
  EXPECT_EQ(completes_, 1);
}

TEST_F(ControlGFileTest, WithoutAShippedSetTheWholeBodyArrivesBeforeItsHead) {
  expectErrorLine("GFile 打开文件");
  const std::vector<Entry> entries = {{"config/a.bin", "1.0.0", bytesOf("alpha")},
                                      {"config/b.bin", "1.0.0", bytesOf("beta")}};
  // A complete head and body pair goes straight into the server's folder, since without a shipped
  // set the body is fetched as one file, not entry by entry.
  writeStore(root_ / "primary/head_1_1_0.gf", root_ / "primary/body_1_1_0.gf", entries, "1.1.0");
  run("1.1.0");
  ASSERT_TRUE(pumpUntilDone());
  // The consent of the ranged download: the head is not written yet.
  const PromptOptions consent = takePrompt();
  EXPECT_EQ(consent.title, ASLanguage::o().getStr("0029"));
  // A head recorded before its body would describe entries whose bytes are not there if the
  // download were cut off, so the version must still be empty.
  EXPECT_EQ(reopened()->ver, "");
  consent.yes->run();
  ASSERT_TRUE(pumpUntilDone());
  EXPECT_EQ(completes_, 1);
  EXPECT_EQ(update_->gfile()->ver, "1.1.0");
  EXPECT_EQ(update_->gfile()->getPathObj("config/b.bin").byteArrayRef()->bytes(), bytesOf("beta"));
}

TEST_F(ControlGFileTest, AFailingWholeBodyEndsTheUpdateAfterThreeRounds) {
  expectErrorLine("GFile 打开文件");
  expectErrorLine("探测失败");
  // The body lies under a name that is not asked for, so the head arrives and the body fails.
  writeStore(root_ / "primary/head_1_1_0.gf", root_ / "primary/body_unused.gf", {{"config/a.bin", "1.0.0", bytesOf("a")}},
             "1.1.0");
  run("1.1.0");
  // Waits for completion alone and moves the clock on at each check, as the retries would
  // otherwise stay in their pauses.
  ASSERT_TRUE(rt::testing::pumpUntil(loop(), [&] {
    advance(10000);  // the ranged download's pauses between retries
    return completes_ > 0;
  }, 20000)) << [&] { std::string all; for (auto& l : logInfos()) all += l + "\n"; return all; }();
  EXPECT_EQ(completes_, 1);
  // Without the body the head is not taken over either, so the set stays without a version.
  EXPECT_EQ(update_->gfile()->ver, "");
}

}  // namespace
}  // namespace app
