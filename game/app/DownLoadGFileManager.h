#pragma once
// DownLoadGFileManager: fetches one whole data-pack body over HTTP in ranges, appending each range to a
// side file (target + "_temp"), so that a download cut off goes on from where it stopped at the next
// start. The version being fetched sits in target + "_ver"; a download of another version starts over.
// The target is replaced only when the side file holds the whole body, of the probed size and (when one
// is given) of the published digest.
//
// A range counts only as a 206 answer whose Content-Range starts at the resume point; a server that
// ignores Range would otherwise have its whole body appended. Failed requests are retried a few times
// with a growing pause, then on-error runs and both side files stay for the next attempt.
//
// One instance serves one download; every callback runs on the frame loop, and exactly one of
// on-complete and on-error ends it.
//
// EXAMPLE:
//   auto d = DownLoadGFileManager::create(loop);
//   d->download(url, bodyPath, "1.2.3", [] { reopen(); }, [] { retryLater(); },
//               [](uint64_t got, uint64_t total) { bar(got, total); });

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/base/Subscription.h"
#include "game/app/Prompts.h"

namespace rt {
class FrameLoop;
class HttpClient;
struct HttpResponse;
struct HttpStatus;
}  // namespace rt

namespace app {

class DownLoadGFileManager : public std::enable_shared_from_this<DownLoadGFileManager> {
 public:
  static constexpr uint64_t kRangeSize = 10485760;
  static constexpr const char* kTempSuffix = "_temp";
  static constexpr const char* kVerSuffix = "_ver";

  static std::shared_ptr<DownLoadGFileManager> create(rt::FrameLoop& loop);
  ~DownLoadGFileManager();

  // Shown once before the first range; the default is the framework alert.
  std::function<void(const PromptOptions&)> prompt = [](const PromptOptions& dialog) { showPrompt(dialog); };
  // Bytes past the start asked for by one range request (the range end is inclusive).
  uint64_t rangeSize = kRangeSize;
  // Retries of one request before on-error, and the first pause (doubled at each retry), in ms.
  int maxRetries = 3;
  double retryPauseMs = 1000;

  // `md5` (32 lower-case hex characters, or "") is checked against the whole body before the rename.
  void download(std::string url, std::filesystem::path target, std::string version, std::function<void()> onComplete,
                std::function<void()> onError, std::function<void(uint64_t loaded, uint64_t total)> onProgress = {},
                std::string md5 = "");

  uint64_t total() const { return total_; }
  uint64_t start() const { return start_; }
  bool finished() const { return finished_; }

 private:
  explicit DownLoadGFileManager(rt::FrameLoop& loop);
  rt::HttpClient& http();
  std::filesystem::path temp() const;
  std::filesystem::path verFile() const;
  uint64_t tempSize() const;
  void checkVersion();
  void probe();
  void probeStatus(const rt::HttpStatus& status);
  void consent();
  void requestRange();
  void rangeStatus(const rt::HttpStatus& status);
  void rangeReceived(const rt::HttpResponse& response);
  void finish();
  // A failed request: retried after a pause, or the end of the download.
  void failed(const std::string& why, void (DownLoadGFileManager::*again)());
  void fail(const std::string& why);

  rt::FrameLoop& loop_;
  std::string url_;
  std::filesystem::path target_;
  std::string version_;
  std::string md5_;
  std::function<void()> onComplete_;
  std::function<void()> onError_;
  std::function<void(uint64_t, uint64_t)> onProgress_;
  uint64_t total_ = 0;
  uint64_t start_ = 0;
  uint64_t end_ = 0;
  int retries_ = 0;
  bool rangeAccepted_ = false;
  bool finished_ = false;
  rt::Subscription request_;
  rt::Subscription pause_;
};

}  // namespace app
