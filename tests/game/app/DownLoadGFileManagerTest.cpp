/*
 * Runs DownLoadGFileManager against a local HTTP server and inspects both the requests it received
 * and the files left on disk. A download probes the size, asks for consent through the prompt,
 * fetches the body range by range into a side file and replaces the target at the end. A second
 * side file holds the version, which decides whether a later start may resume. Most tests go
 * through run(), which answers the prompt and turns the loop until one of the callbacks has fired;
 * the others build the manager themselves to change one of these steps.
 */
#include "game/app/DownLoadGFileManager.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "engine/crypto/Md5.h"
#include "game/app/ASLanguage.h"
#include "tests/engine/net/Loopback.h"
#include "tests/support/FileHttpServer.h"
#include "tests/support/FrameTest.h"

namespace app {
namespace {

namespace fs = std::filesystem;

std::vector<uint8_t> bodyOf(size_t n) {
  std::vector<uint8_t> out(n);
  // The factor 7 is odd, so values repeat only after 256 bytes. In a 30-byte body every byte is
  // different, and a piece written at the wrong offset shows up in the comparison.
  for (size_t i = 0; i < n; ++i) out[i] = static_cast<uint8_t>(i * 7 + 1);
  return out;
}

std::vector<uint8_t> readAll(const fs::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void writeAll(const fs::path& p, const std::vector<uint8_t>& bytes) {
  std::ofstream(p, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void writeVer(const fs::path& p, const std::string& v) {
  // The version file is a two-byte length, high byte first, followed by the text: "1.0.9" becomes
  // 0, 5 and five characters. The high byte is fixed at 0, so this helper suits versions shorter
  // than 256 characters.
  std::vector<uint8_t> bytes = {0, static_cast<uint8_t>(v.size())};
  bytes.insert(bytes.end(), v.begin(), v.end());
  writeAll(p, bytes);
}

class DownLoadGFileManagerTest : public frame::testing::FrameTest {
 protected:
  // Process id and test name keep runs and tests apart. dir_ is declared before server_ and so is
  // built first, which the server's path depends on.
  DownLoadGFileManagerTest()
      : dir_(fs::temp_directory_path() / ("ranged_" + std::to_string(::getpid()) + "_" +
                                          ::testing::UnitTest::GetInstance()->current_test_info()->name())),
        server_(dir_ / "server") {
    fs::create_directories(dir_ / "local");
    target_ = dir_ / "local" / "ubody.gf";
  }
  ~DownLoadGFileManagerTest() override { fs::remove_all(dir_); }

  // Starts the download; the consent prompt is answered at once.
  std::shared_ptr<DownLoadGFileManager> run(const std::string& version, std::string md5 = "") {
    auto d = DownLoadGFileManager::create(loop());
    // Range ends are inclusive, so a size of 10 gives pieces of 11 bytes: 0-10, then 11-21.
    d->rangeSize = 10;
    d->retryPauseMs = 0;
    d->prompt = [this](const PromptOptions& dialog) {
      prompts_.push_back(dialog.content);
      dialog.yes->run();
    };
    d->download(server_.base() + "body_1_1_0.gf", target_, version, [this] { ++completes_; }, [this] { ++errors_; },
                [this](uint64_t loaded, uint64_t total) { progress_ = {loaded, total}; }, std::move(md5));
    // Waits for either outcome. The counters must be 0 on entry, otherwise this returns before the
    // new download has finished.
    rt::testing::pumpUntil(loop(), [&] { return completes_ + errors_ > 0; });
    return d;
  }
  std::vector<std::string> ranges() {
    std::vector<std::string> out;
    for (const auto& s : server_.seen())
      if (!s.range.empty()) out.push_back(s.range);
    return out;
  }
  fs::path temp() const { return target_.string() + "_temp"; }
  fs::path ver() const { return target_.string() + "_ver"; }

  fs::path dir_;
  rt::testing::FileHttpServer server_;
  fs::path target_;
  std::vector<std::string> prompts_;
  std::pair<uint64_t, uint64_t> progress_;
  int completes_ = 0;
  int errors_ = 0;
};

TEST_F(DownLoadGFileManagerTest, FetchesThreeInclusiveRangesAndReplacesTheTargetLast) {
  const auto body = bodyOf(30);  // between two and three ranges of 11 bytes
  server_.write("body_1_1_0.gf", body);
  writeAll(target_, {9, 9});
  run("1.1.0", rt::md5Hex(body));
  EXPECT_EQ(completes_, 1);
  EXPECT_EQ(errors_, 0);
  // Two pieces bring 22 bytes and the third the remaining 8. Its end is the total, 30, although
  // the last byte has index 29; HTTP allows an end beyond the body and returns what there is.
  EXPECT_EQ(ranges(), (std::vector<std::string>{"bytes=0-10", "bytes=11-21", "bytes=22-30"}));
  EXPECT_EQ(readAll(target_), body);
  EXPECT_FALSE(fs::exists(temp()));
  EXPECT_FALSE(fs::exists(ver()));
  EXPECT_EQ(progress_, (std::pair<uint64_t, uint64_t>{30, 30}));
  ASSERT_EQ(prompts_.size(), 1u);
  EXPECT_NE(prompts_[0].find("30 Bytes"), std::string::npos) << prompts_[0];
}

TEST_F(DownLoadGFileManagerTest, ResumesTheSameVersionAndRestartsAnother) {
  const auto body = bodyOf(30);
  server_.write("body_1_1_0.gf", body);
  struct Case {
    const char* name;
    std::string storedVersion;
    std::string firstRange;
  };
  const Case cases[] = {{"same version", "1.1.0", "bytes=11-21"}, {"other version", "1.0.9", "bytes=0-10"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    server_.clearSeen();
    // Both cases share the fixture, so the counters go back to 0 for the wait in run().
    completes_ = errors_ = 0;
    prompts_.clear();
    // Exactly one finished piece: with a matching version the next request starts at byte 11, with
    // another version these bytes are dropped and it starts at 0.
    writeAll(temp(), std::vector<uint8_t>(body.begin(), body.begin() + 11));
    writeVer(ver(), c.storedVersion);
    run("1.1.0");
    EXPECT_EQ(completes_, 1);
    ASSERT_FALSE(ranges().empty());
    EXPECT_EQ(ranges().front(), c.firstRange);
    EXPECT_EQ(readAll(target_), body);
  }
}

TEST_F(DownLoadGFileManagerTest, RefusesAServerThatIgnoresRangeAndKeepsTheSideFiles) {
  expectErrorLine("服务器没有按范围返回");
  server_.write("body_1_1_0.gf", bodyOf(30));
  server_.setIgnoreRange(true);
  writeAll(target_, {9, 9});
  auto d = run("1.1.0");
  EXPECT_EQ(errors_, 1);
  EXPECT_EQ(completes_, 0);
  EXPECT_EQ(readAll(target_), (std::vector<uint8_t>{9, 9}));
  // The side file may be absent or empty; either way nothing from the unranged reply was kept.
  EXPECT_EQ(fs::exists(temp()) ? fs::file_size(temp()) : 0u, 0u);
  EXPECT_TRUE(fs::exists(ver()));
  // The first try and three retries, each a range asked for from 0.
  EXPECT_EQ(ranges(), std::vector<std::string>(4, "bytes=0-10"));
}

TEST_F(DownLoadGFileManagerTest, AFailedRangeLeavesWhatArrivedForTheNextStart) {
  expectErrorLine("服务器没有按范围返回");
  server_.write("body_1_1_0.gf", bodyOf(30));
  auto d = DownLoadGFileManager::create(loop());
  d->rangeSize = 10;
  // With no retries, the first failed piece ends the download.
  d->maxRetries = 0;
  d->prompt = [](const PromptOptions& dialog) { dialog.yes->run(); };
  d->download(server_.base() + "body_1_1_0.gf", target_, "1.1.0", [this] { ++completes_; }, [this] { ++errors_; },
              [this](uint64_t loaded, uint64_t) {
                // Armed from the progress callback once the first piece is in, so the probe and
                // bytes 0-10 succeed and the failure hits the request after them.
                if (loaded == 11) server_.failNext("/body_1_1_0.gf", 10);
              });
  rt::testing::pumpUntil(loop(), [&] { return completes_ + errors_ > 0; });
  EXPECT_EQ(errors_, 1);
  // The piece that arrived and the version file both stay, which is what a later start needs to
  // resume at byte 11.
  EXPECT_EQ(fs::file_size(temp()), 11u);
  EXPECT_TRUE(fs::exists(ver()));
  EXPECT_FALSE(fs::exists(target_));
}

TEST_F(DownLoadGFileManagerTest, ADigestMismatchNeverReachesTheTarget) {
  expectErrorLine("MD5不对");
  server_.write("body_1_1_0.gf", bodyOf(30));
  run("1.1.0", std::string(32, '0'));
  EXPECT_EQ(errors_, 1);
  EXPECT_FALSE(fs::exists(target_));
  // Unlike after a failed range, the side file is removed: all its bytes are there but wrong, and
  // resuming from it could never give a good body.
  EXPECT_FALSE(fs::exists(temp()));
}

TEST_F(DownLoadGFileManagerTest, AProbeWithoutATotalFails) {
  expectErrorLine("探测没有得到大小");
  rt::testing::TestHttpServer raw([](const rt::testing::TestHttpServer::Request&,
                                     rt::testing::TestHttpServer::Connection& c) {
    // No Content-Length: the closed connection marks the end of the body, so the headers give no
    // total.
    c.send("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\nabc");
  });
  auto d = DownLoadGFileManager::create(loop());
  d->maxRetries = 0;
  d->download(raw.url("/body.gf"), target_, "1.1.0", [this] { ++completes_; }, [this] { ++errors_; });
  rt::testing::pumpUntil(loop(), [&] { return completes_ + errors_ > 0; });
  EXPECT_EQ(errors_, 1);
  EXPECT_EQ(completes_, 0);
}

TEST_F(DownLoadGFileManagerTest, AMissingBodyIsAnErrorNotASize) {
  expectErrorLine("探测失败");
  auto d = DownLoadGFileManager::create(loop());
  d->maxRetries = 0;
  // Records the prompt without answering it. The wait below also ends on a prompt, so a wrongly
  // accepted size fails the checks instead of waiting for a callback that would not come.
  d->prompt = [this](const PromptOptions& dialog) { prompts_.push_back(dialog.content); };
  d->download(server_.base() + "body_9_9_9.gf", target_, "9.9.9", [this] { ++completes_; }, [this] { ++errors_; });
  rt::testing::pumpUntil(loop(), [&] { return completes_ + errors_ > 0 || !prompts_.empty(); });
  EXPECT_EQ(errors_, 1);
  EXPECT_TRUE(prompts_.empty());
}

TEST_F(DownLoadGFileManagerTest, OnlyWebAddressesAreFetched) {
  expectErrorLine("地址必须是 http 或 https");
  auto d = DownLoadGFileManager::create(loop());
  d->download("file:///etc/passwd", target_, "1.1.0", [this] { ++completes_; }, [this] { ++errors_; });
  // The loop is not turned here: the refusal comes from within download() itself, before a version
  // file is written.
  EXPECT_EQ(errors_, 1);
  EXPECT_FALSE(fs::exists(ver()));
}

}  // namespace
}  // namespace app
