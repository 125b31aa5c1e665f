/*
 * Runs one download as a chain of callbacks: download stores the job and probes for the size,
 * consent asks the user, then requestRange and rangeReceived take turns until the side file holds
 * total_ bytes and finish moves it over the target. start_ is the shared cursor, both the next
 * byte to ask for and the length the side file must have before an append. failed repeats the step
 * it is handed, while fail ends the job; once finished_ is set, both of them and requestRange do
 * nothing. Handlers and timers hold the manager weakly, so whoever starts a download has to keep
 * it alive.
 */
#include "game/app/DownLoadGFileManager.h"

#include <charconv>
#include <fstream>
#include <system_error>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/crypto/Md5.h"
#include "engine/http/HttpClient.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/ASLanguage.h"
#include "lib/util/FileSize.h"

namespace app {
namespace {

namespace fs = std::filesystem;

frame::LogSource logSource() { return frame::LogSource::ofClass("DownLoadGFileManager"); }
void userLog(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, text); }
void errorLog(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, text); }

// Header names are compared without regard to case, as HTTP requires. The first match wins, and an
// absent header reads as empty text, which number and contentRangeStart turn into no value.
std::string headerOf(const rt::HttpStatus& status, std::string_view name) {
  for (const auto& h : status.headers) {
    if (h.name.size() != name.size()) continue;
    bool same = true;
    for (size_t i = 0; i < name.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(h.name[i])) == std::tolower(static_cast<unsigned char>(name[i]));
    if (same) return h.value;
  }
  return {};
}

// Digits are read up to the first other character. No digits, or a value beyond 64 bits, gives no
// value rather than 0.
std::optional<uint64_t> number(std::string_view text) {
  while (!text.empty() && text.front() == ' ') text.remove_prefix(1);
  uint64_t out = 0;
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  if (ec != std::errc() || end == text.data()) return std::nullopt;
  return out;
}

// "bytes 100-199/300": the first byte of the range.
std::optional<uint64_t> contentRangeStart(std::string_view value) {
  if (value.rfind("bytes ", 0) != 0) return std::nullopt;
  value.remove_prefix(6);
  const size_t dash = value.find('-');
  if (dash == std::string_view::npos) return std::nullopt;
  return number(value.substr(0, dash));
}

// The file holds a two-byte length, high byte first, then the text: "1.2.3" is stored as 0, 5 and
// five characters. A file shorter than its length says reads as empty.
std::string readVersion(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  unsigned char size[2];
  if (!in.read(reinterpret_cast<char*>(size), 2)) return {};
  std::string text((size[0] << 8) | size[1], '\0');
  if (!in.read(text.data(), static_cast<std::streamsize>(text.size()))) return {};
  return text;
}

bool writeVersion(const fs::path& path, const std::string& version) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  // The length field has two bytes, so longer text is cut at 65535.
  const size_t n = std::min<size_t>(version.size(), 0xFFFF);
  const char size[2] = {static_cast<char>(n >> 8), static_cast<char>(n & 0xFF)};
  out.write(size, 2).write(version.data(), static_cast<std::streamsize>(n));
  return static_cast<bool>(out);
}

// Reads the whole file into memory, so the cost grows with the body; finish calls it only after
// the size has matched.
std::string fileMd5(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  return rt::md5Hex(bytes);
}

}  // namespace

// The private constructor makes this the way to get an instance. Ownership by a shared_ptr is
// required: without it weak_from_this is empty and no callback would find the manager.
std::shared_ptr<DownLoadGFileManager> DownLoadGFileManager::create(rt::FrameLoop& loop) {
  return std::shared_ptr<DownLoadGFileManager>(new DownLoadGFileManager(loop));
}

DownLoadGFileManager::DownLoadGFileManager(rt::FrameLoop& loop) : loop_(loop) {}
DownLoadGFileManager::~DownLoadGFileManager() = default;

// The HTTP service of this download; one line to change when the facade offers it.
// The program's one HTTP client, owned by the shell.
rt::HttpClient& DownLoadGFileManager::http() { return frame::g::http(); }

fs::path DownLoadGFileManager::temp() const { return target_.string() + kTempSuffix; }
fs::path DownLoadGFileManager::verFile() const { return target_.string() + kVerSuffix; }

// A side file that is missing or cannot be measured counts as 0 bytes, which makes the download
// start from the beginning.
uint64_t DownLoadGFileManager::tempSize() const {
  std::error_code ec;
  const auto size = fs::file_size(temp(), ec);
  return ec ? 0 : size;
}

void DownLoadGFileManager::download(std::string url, fs::path target, std::string version,
                                    std::function<void()> onComplete, std::function<void()> onError,
                                    std::function<void(uint64_t, uint64_t)> onProgress, std::string md5) {
  url_ = std::move(url);
  target_ = std::move(target);
  version_ = std::move(version);
  md5_ = std::move(md5);
  onComplete_ = std::move(onComplete);
  onError_ = std::move(onError);
  onProgress_ = std::move(onProgress);
  // Cleared before the address check, because fail returns at once while finished_ is set and
  // on-error would not run. The callbacks are stored earlier for the same reason.
  finished_ = false;
  if (url_.rfind("http://", 0) != 0 && url_.rfind("https://", 0) != 0) return fail("地址必须是 http 或 https : " + url_);
  checkVersion();
  probe();
}

// Runs before the probe, since probeStatus takes the resume point from the side file. Writing the
// new version at once ties every later append to it.
void DownLoadGFileManager::checkVersion() {
  std::error_code ec;
  // An unreadable version file counts as another version: the partial body cannot be trusted.
  if (fs::exists(verFile(), ec) && readVersion(verFile()) != version_) fs::remove(temp(), ec);
  if (!writeVersion(verFile(), version_)) errorLog("版本文件写入失败 : " + verFile().string());
}

// Sends the address without a Range header and needs only the answer's headers; probeStatus drops
// the request once it knows the length.
void DownLoadGFileManager::probe() {
  rt::HttpRequest request;
  request.url = url_;
  rt::HttpHandlers on;
  std::weak_ptr<DownLoadGFileManager> weak = weak_from_this();
  on.onStatus = [weak](const rt::HttpStatus& status) {
    if (auto s = weak.lock()) s->probeStatus(status);
  };
  on.onError = [weak](const rt::HttpError& e) {
    if (auto s = weak.lock()) s->failed("探测失败 : " + e.message, &DownLoadGFileManager::probe);
  };
  on.onComplete = [weak](const rt::HttpResponse&) {
    if (auto s = weak.lock()) s->failed("探测没有得到大小", &DownLoadGFileManager::probe);
  };
  request_ = http().load(std::move(request), std::move(on));
}

void DownLoadGFileManager::probeStatus(const rt::HttpStatus& status) {
  // An error page's length is not the body's; its error follows.
  if (status.code < 200 || status.code > 299) return;
  const auto length = number(headerOf(status, "Content-Length"));
  if (!length || *length == 0) return failed("探测没有得到大小", &DownLoadGFileManager::probe);
  // The size is known, so the body of this answer is not wanted; the ranges fetch it.
  request_.reset();
  retries_ = 0;
  total_ = *length;
  start_ = tempSize();
  if (start_ > total_) {
    // Longer than the body can be: not a prefix of it.
    std::error_code ec;
    fs::remove(temp(), ec);
    start_ = 0;
  }
  consent();
}

// Nothing more is requested until the yes button runs requestRange. The size shown is what is
// left: with 300 bytes in all and 100 in the side file, it is that of 200.
void DownLoadGFileManager::consent() {
  PromptOptions dialog;
  dialog.title = ASLanguage::o().getStr("0029");
  dialog.content = ASLanguage::o().getStr("0035", lib::FileSize::getSize(static_cast<double>(total_ - start_)));
  std::weak_ptr<DownLoadGFileManager> weak = weak_from_this();
  dialog.yes = PromptButton{ASLanguage::o().getStr("0022"), [weak] {
                            if (auto s = weak.lock()) s->requestRange();
                          }};
  prompt(dialog);
}

void DownLoadGFileManager::requestRange() {
  if (finished_) return;
  if (start_ == 0) start_ = tempSize();
  // The side file may already be complete from an earlier run; it then goes straight to the checks
  // without a request.
  if (start_ >= total_) return finish();
  // The end is inclusive, so a full range brings rangeSize + 1 bytes. With rangeSize 100 and total
  // 250 the requests are 0-100, 101-201 and 202-250.
  end_ = start_ + rangeSize >= total_ ? total_ : start_ + rangeSize;
  rt::HttpRequest request;
  request.url = url_;
  request.headers.push_back({"Range", "bytes=" + std::to_string(start_) + "-" + std::to_string(end_)});
  rt::HttpHandlers on;
  std::weak_ptr<DownLoadGFileManager> weak = weak_from_this();
  // Progress is held back until rangeStatus has accepted the answer, so the bytes of an error page
  // are not reported as part of the body.
  rangeAccepted_ = false;
  on.onStatus = [weak](const rt::HttpStatus& status) {
    if (auto s = weak.lock()) s->rangeStatus(status);
  };
  on.onProgress = [weak](uint64_t loaded, uint64_t) {
    auto s = weak.lock();
    if (s && s->rangeAccepted_ && s->onProgress_) s->onProgress_(s->start_ + loaded, s->total_);
  };
  on.onComplete = [weak](const rt::HttpResponse& response) {
    if (auto s = weak.lock()) s->rangeReceived(response);
  };
  on.onError = [weak](const rt::HttpError& e) {
    if (auto s = weak.lock()) s->failed("下载失败 : " + e.message, &DownLoadGFileManager::requestRange);
  };
  request_ = http().load(std::move(request), std::move(on));
}

// Runs on the headers, before the body is used. A refused answer is dropped here, which spares
// loading a body that could not be appended.
void DownLoadGFileManager::rangeStatus(const rt::HttpStatus& status) {
  const auto from = contentRangeStart(headerOf(status, "Content-Range"));
  if (status.code != 206 || !from || *from != start_) {
    request_.reset();
    return failed("服务器没有按范围返回 : " + std::to_string(status.code), &DownLoadGFileManager::requestRange);
  }
  rangeAccepted_ = true;
}

void DownLoadGFileManager::rangeReceived(const rt::HttpResponse& response) {
  request_.release();
  // The last byte the server can send is total - 1, whatever the end named.
  const uint64_t want = std::min(end_, total_ - 1) - start_ + 1;
  if (response.body.size() != want)
    return failed("范围长度不对 : " + std::to_string(response.body.size()) + "!=" + std::to_string(want),
                  &DownLoadGFileManager::requestRange);
  // The stream below appends at the end of the file, so a side file of another length is first set
  // to start_; otherwise the range would land at the wrong offset.
  if (tempSize() != start_) {
    std::error_code ec;
    fs::resize_file(temp(), start_, ec);
  }
  {
    std::ofstream out(temp(), std::ios::binary | std::ios::app);
    out.write(reinterpret_cast<const char*>(response.body.data()), static_cast<std::streamsize>(response.body.size()));
    if (!out) return fail("写入失败 : " + temp().string());
  }
  // Only a stored range clears the count, so each range gets the full number of retries.
  retries_ = 0;
  start_ += response.body.size();
  if (onProgress_) onProgress_(start_, total_);
  if (start_ < total_) return requestRange();
  finish();
}

// The checks go from cheap to costly, size before digest. A body failing either is deleted,
// because resuming from it would only fail again.
void DownLoadGFileManager::finish() {
  if (tempSize() != total_) {
    std::error_code ec;
    fs::remove(temp(), ec);
    return fail("大小不对 : " + std::to_string(tempSize()) + "!=" + std::to_string(total_));
  }
  if (!md5_.empty() && fileMd5(temp()) != md5_) {
    std::error_code ec;
    fs::remove(temp(), ec);
    return fail("MD5不对 : " + target_.string());
  }
  std::error_code ec;
  // The side file lies in the target's folder, so this is a plain rename, and until it happens the
  // old target stays usable.
  fs::rename(temp(), target_, ec);
  if (ec) return fail("改名失败 : " + ec.message());
  // Removed last: if the rename fails, the version still matches the side file, and the next
  // attempt can use it.
  fs::remove(verFile(), ec);
  finished_ = true;
  userLog("下载完毕 : " + url_);
  if (auto done = std::exchange(onComplete_, nullptr)) done();
}

// With the defaults the waits are 1000, 2000 and 4000 ms, and a fourth failure in a row ends the
// download. `again` is the step to repeat, probe or requestRange.
void DownLoadGFileManager::failed(const std::string& why, void (DownLoadGFileManager::*again)()) {
  if (finished_) return;
  if (retries_ >= maxRetries) return fail(why);
  const double pause = retryPauseMs * static_cast<double>(1u << retries_);
  ++retries_;
  errorLog(why + " , " + std::to_string(retries_) + "次重试");
  std::weak_ptr<DownLoadGFileManager> weak = weak_from_this();
  pause_ = loop_.setTimeout(pause, [weak, again] {
    if (auto s = weak.lock()) ((*s).*again)();
  });
}

void DownLoadGFileManager::fail(const std::string& why) {
  if (finished_) return;
  // Set before on-error runs, so a further failure raised from inside the callback is ignored. The
  // callback is also moved out first and cannot run twice.
  finished_ = true;
  request_.reset();
  errorLog(why);
  if (auto error = std::exchange(onError_, nullptr)) error();
}

}  // namespace app
