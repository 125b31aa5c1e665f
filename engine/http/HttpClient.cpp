/*
 * Runs http and https loads on one libcurl multi handle and file loads on stream reads, and turns
 * both into the same handler calls. load() sets up a Transfer without calling a handler; poll()
 * then advances it and delivers its events, while a timer may fail it in between. curl's callbacks
 * only store what arrives in the Transfer. A handler may cancel loads, start others or destroy the
 * client, so code that runs after a delivery must first check the returned flag, then the
 * transfer's finished flag.
 */
#include "engine/http/HttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <optional>
#include <system_error>

#include "engine/app/FrameLoop.h"
#include "engine/app/NetworkWait.h"
#include "engine/base/RuntimeLog.h"
#include "engine/http/internal/Address.h"

namespace rt {
namespace {

// A file is read in slices of this size, one slice per load and frame, so progress shows and a large
// file does not stall the frame (a slice from the page cache takes well under a millisecond).
constexpr size_t kFileSliceBytes = 1024 * 1024;

// The link names the running program on Linux. If it can't be read, the working directory is used
// instead, and a failure there yields an empty path rather than an exception.
std::filesystem::path programDirectory() {
  std::error_code error;
  const auto program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (!error) return program.parent_path();
  return std::filesystem::current_path(error);
}

void ensureCurlInitialised() {
  // A function-local static runs the global set-up once, however many clients are made, and keeps
  // its result for the check in later calls.
  static const bool initialised = curl_global_init(CURL_GLOBAL_DEFAULT) == CURLE_OK;
  RT_CHECK(initialised, "libcurl failed to initialise");
}

bool equalsIgnoringCase(std::string_view a, std::string_view b) {
  // The parameters are unsigned char because std::tolower is undefined for negative values, which
  // a plain char above 0x7F can have.
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](unsigned char x, unsigned char y) {
           return std::tolower(x) == std::tolower(y);
         });
}

// A header that could smuggle another header or request line is refused.
bool headerIsSafe(const HttpHeader& header) {
  if (header.name.empty()) return false;
  for (const unsigned char c : header.name)
    if (c <= ' ' || c == ':' || c >= 0x7F) return false;
  // The explicit length 3 makes the NUL part of the searched set; without it the text would end
  // before the NUL.
  return header.value.find_first_of(std::string_view("\r\n\0", 3)) == std::string::npos;
}

// Header lines arrive with their line ending, so the back is also stripped of CR and LF: "
// text/xml\r\n" becomes "text/xml". Text of blanks alone becomes empty.
std::string_view trim(std::string_view text) {
  while (!text.empty() && (text.front() == ' ' || text.front() == '\t')) text.remove_prefix(1);
  while (!text.empty() && (text.back() == ' ' || text.back() == '\t' || text.back() == '\r' || text.back() == '\n'))
    text.remove_suffix(1);
  return text;
}

// Whatever is not listed, such as a failed name lookup or too many redirects, counts as Io.
HttpErrorKind errorKindOf(CURLcode code) {
  switch (code) {
    case CURLE_OPERATION_TIMEDOUT:
      return HttpErrorKind::Timeout;
    case CURLE_UNSUPPORTED_PROTOCOL:  // a redirect to a scheme we do not load
    case CURLE_SSL_CONNECT_ERROR:
    case CURLE_PEER_FAILED_VERIFICATION:
    case CURLE_SSL_CERTPROBLEM:
    case CURLE_SSL_CIPHER:
    case CURLE_SSL_CACERT_BADFILE:
    case CURLE_SSL_ISSUER_ERROR:
    case CURLE_SSL_PINNEDPUBKEYNOTMATCH:
    case CURLE_SSL_INVALIDCERTSTATUS:
    case CURLE_USE_SSL_FAILED:
      return HttpErrorKind::Security;
    default:
      return HttpErrorKind::Io;
  }
}

bool isSuccess(int status) { return status >= 200 && status <= 299; }

}  // namespace

std::string HttpResponse::text() const {
  std::string_view bytes(reinterpret_cast<const char*>(body.data()), body.size());
  // These three bytes are the UTF-8 byte-order mark. Only a leading one is dropped, and body
  // itself keeps it.
  if (bytes.starts_with("\xEF\xBB\xBF")) bytes.remove_prefix(3);
  return std::string(bytes);
}

std::string HttpResponse::header(std::string_view name) const {
  for (const auto& h : headers)
    if (equalsIgnoringCase(h.name, name)) return h.value;
  return {};
}

namespace {

// The state of one load. curl holds raw pointers to this object and to errorText, so it lives on
// the heap behind a shared_ptr and must not move while easy is set.
struct Transfer {
  uint64_t id = 0;
  HttpRequest request;
  HttpHandlers handlers;
  internal::ResolvedAddress address;
  std::optional<HttpError> startError;  // delivered on the first poll
  // Set once by release(). Snapshots and handlers still on the stack may hold the transfer after
  // that, so they test this flag before using it.
  bool finished = false;
  bool connected = false;
  bool statusSent = false;
  bool inFinalBody = false;  // the body callback ran: the headers seen last are the final response's
  CURL* easy = nullptr;
  curl_slist* headerList = nullptr;
  char errorText[CURL_ERROR_SIZE] = {};
  HttpBytes received;
  // How many bytes of received the progress handler has been told about; equal to received.size()
  // when there is nothing new.
  size_t reported = 0;
  std::vector<HttpHeader> headerBlock;
  std::ifstream file;
  uint64_t fileSize = 0;
  Subscription connectTimer;
  Subscription totalTimer;
};

size_t onBody(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  // When curl follows a redirect it does not pass that response's body here, so the first call
  // marks the final response.
  t->inFinalBody = true;
  t->received.insert(t->received.end(), data, data + size * count);
  // Any other count than the one offered makes curl abort the transfer with a write error.
  return size * count;
}

// curl calls this once per complete header line, including the status line and the blank line that
// ends the block. The blank line has no colon and is ignored.
size_t onHeaderLine(char* data, size_t size, size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::string_view line(data, size * count);
  if (line.starts_with("HTTP/")) {
    t->headerBlock.clear();  // a new response: a redirect's or an interim one's headers are dropped
  } else if (const size_t colon = line.find(':'); colon != std::string_view::npos) {
    t->headerBlock.push_back({std::string(trim(line.substr(0, colon))), std::string(trim(line.substr(colon + 1)))});
  }
  return size * count;
}

// curl calls this when the connection is ready, TLS included, and before it sends the request. The
// flag stays set across redirects, so the loop's connect timer covers only the first connection.
int onConnected(void* user, char*, char*, int, int) {
  static_cast<Transfer*>(user)->connected = true;
  return CURL_PREREQFUNC_OK;
}

}  // namespace

// Owns the curl multi handle and the list of live transfers. Its methods and handlers run on the
// frame loop without locks.
class HttpClient::Impl {
 public:
  explicit Impl(FrameLoop& loop) : loop_(loop), base_(programDirectory()), alive_(std::make_shared<bool>(true)) {
    ensureCurlInitialised();
    multi_ = curl_multi_init();
    RT_CHECK(multi_ != nullptr, "curl_multi_init failed");
    poll_ = loop_.onPhase(FramePhase::Completions, [this] { poll(); });
    // Between frames only the transfers move; what they brought is delivered by the next frame's poll.
    networkPoll_ = onNetworkPoll([this] {
      if (!transfers_.empty()) curl_multi_perform(multi_, &running_);
    });
    // Reports a wait only while curl is still moving something for an unfinished transfer. File
    // loads have no easy handle and do not count.
    networkWait_ = addNetworkWait([this] {
      return running_ > 0 && std::any_of(transfers_.begin(), transfers_.end(),
                                         [](const auto& t) { return t->easy && !t->finished; });
    });
  }

  ~Impl() {
    // Expires first, so that a load's Subscription outliving the client, or one destroyed while
    // the handlers are released, does not call back into this object. The easy handles must leave
    // the multi handle before it is cleaned up.
    alive_.reset();
    for (auto& t : transfers_) release(*t);
    transfers_.clear();
    curl_multi_cleanup(multi_);
  }

  Subscription load(HttpRequest request, HttpHandlers handlers) {
    auto t = std::make_shared<Transfer>();
    t->id = nextId_++;
    t->request = std::move(request);
    t->handlers = std::move(handlers);
    // Errors found here are stored in startError rather than delivered, since the caller does not
    // have its Subscription yet.
    start(*t);
    transfers_.push_back(t);
    std::weak_ptr<Transfer> weak = t;
    std::weak_ptr<bool> alive = alive_;
    // The handle holds weak references only: it neither keeps a finished transfer alive nor relies
    // on the client still existing. The alive test comes first because cancel() uses this.
    return Subscription([this, weak, alive] {
      if (alive.expired()) return;
      if (auto t = weak.lock()) cancel(t);
    });
  }

  size_t activeCount() const { return transfers_.size(); }
  void setBaseDirectory(std::filesystem::path directory) { base_ = std::move(directory); }
  const std::filesystem::path& baseDirectory() const { return base_; }

 private:
  // Validates the request and arms its timers. Each early return with startError leaves no timer
  // armed and no curl handle made, and the next poll reports the error.
  void start(Transfer& t) {
    auto resolved = internal::resolveAddress(t.request.url, base_);
    if (!resolved.ok()) {
      // The resolver's FailedPrecondition becomes a Security error; its other failures become Io.
      const bool refused = resolved.status().code() == StatusCode::FailedPrecondition;
      t.startError = HttpError{refused ? HttpErrorKind::Security : HttpErrorKind::Io, 0, resolved.status().message(),
                               t.request.url, {}};
      return;
    }
    t.address = std::move(resolved).value();
    for (const auto& header : t.request.headers) {
      if (!headerIsSafe(header)) {
        t.startError = HttpError{HttpErrorKind::Io, 0, "request header " + header.name + " is malformed",
                                 t.request.url, {}};
        return;
      }
    }
    // Only Get data is checked, because it becomes part of the address; a Post body may hold any
    // bytes. "q=a b" is refused for its space, "q=a%20b" passes.
    if (const auto* bytes = std::get_if<HttpBytes>(&t.request.data); bytes && t.request.method == HttpMethod::Get) {
      // Raw query text goes into the address as it is: it must already be encoded.
      if (std::any_of(bytes->begin(), bytes->end(), [](uint8_t b) { return b <= ' ' || b >= 0x7F; })) {
        t.startError = HttpError{HttpErrorKind::Io, 0, "query text for " + t.request.url + " is not encoded",
                                 t.request.url, {}};
        return;
      }
    }
    // Armed before the file case returns, so the total time-out covers file loads too. A time-out
    // of 0 or less means no timer.
    if (t.request.timeoutMs > 0) armTimer(t, t.totalTimer, t.request.timeoutMs, false);
    if (t.address.kind == internal::ResolvedAddress::Kind::File) return;  // opened on the first poll
    if (t.request.connectTimeoutMs > 0) armTimer(t, t.connectTimer, t.request.connectTimeoutMs, true);
    startCurl(t);
  }

  // The timer keeps the id instead of a pointer, so if it fires after the load has left the list,
  // find() returns null and nothing happens. With untilConnected it also does nothing once the
  // connection was made.
  void armTimer(Transfer& t, Subscription& slot, double ms, bool untilConnected) {
    const uint64_t id = t.id;
    slot = loop_.setTimeout(ms, [this, id, untilConnected, ms] {
      auto t = find(id);
      if (!t || t->finished || (untilConnected && t->connected)) return;
      fail(t, HttpError{HttpErrorKind::Timeout, 0,
                        fmt::format("{} time-out after {} ms: {}", untilConnected ? "connect" : "load", ms,
                                    t->request.url),
                        t->request.url, {}});
    });
  }

  // Turns the request into a curl easy handle and hands it to the multi handle. Nothing is sent
  // until the next curl_multi_perform.
  void startCurl(Transfer& t) {
    std::string url = t.address.url;
    const HttpRequest& r = t.request;
    std::string body;
    std::string contentType;
    if (const auto* variables = std::get_if<UrlVariables>(&r.data)) {
      if (r.method == HttpMethod::Get) {
        // Extends a query the address already has: "a?x=1" with the encoded text "y=2" becomes
        // "a?x=1&y=2", while "a" becomes "a?y=2".
        if (!variables->empty()) url += (url.find('?') == std::string::npos ? '?' : '&') + variables->encode();
      } else {
        body = variables->encode();
        contentType = "application/x-www-form-urlencoded";
      }
    } else if (const auto* bytes = std::get_if<HttpBytes>(&r.data)) {
      if (r.method == HttpMethod::Get) {
        if (!bytes->empty())
          url += (url.find('?') == std::string::npos ? '?' : '&') + std::string(bytes->begin(), bytes->end());
      } else {
        body.assign(bytes->begin(), bytes->end());
        contentType = r.contentType;
      }
    }

    t.easy = curl_easy_init();
    RT_CHECK(t.easy != nullptr, "curl_easy_init failed");
    CURL* e = t.easy;
    // curl copies string options, so the local url may go out of scope. The pointer options below
    // are not copied and refer to the Transfer.
    curl_easy_setopt(e, CURLOPT_URL, url.c_str());
    // poll() uses this pointer to match a completion message to its transfer.
    curl_easy_setopt(e, CURLOPT_PRIVATE, static_cast<void*>(&t));
    curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https");
    // A redirect to another scheme ends the transfer with CURLE_UNSUPPORTED_PROTOCOL, which
    // errorKindOf() reports as Security.
    curl_easy_setopt(e, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(e, CURLOPT_MAXREDIRS, static_cast<long>(kMaxRedirects));
    // Keeps curl from using signals for its time-outs, which would affect the whole process.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    // The loop's timer decides; this only bounds each redirect hop's connect by the same amount.
    if (r.connectTimeoutMs > 0)
      curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(std::max(1.0, r.connectTimeoutMs)));
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, onBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_HEADERFUNCTION, onHeaderLine);
    curl_easy_setopt(e, CURLOPT_HEADERDATA, &t);
    curl_easy_setopt(e, CURLOPT_PREREQFUNCTION, onConnected);
    curl_easy_setopt(e, CURLOPT_PREREQDATA, &t);
    if (r.method == HttpMethod::Post) {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      // The size must be set before COPYPOSTFIELDS: curl then copies exactly that many bytes, so a
      // body with NUL bytes stays whole. The copy is needed because body is a local.
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(body.size()));
      curl_easy_setopt(e, CURLOPT_COPYPOSTFIELDS, body.c_str());
    }
    // No "Expect: 100-continue" round trip before a POST body.
    t.headerList = curl_slist_append(t.headerList, "Expect:");
    bool typeGiven = false;
    for (const auto& header : r.headers) {
      typeGiven = typeGiven || equalsIgnoringCase(header.name, "Content-Type");
      // curl's own notation: "Name;" sends the header with an empty value, whereas "Name:" would
      // remove it.
      const std::string line = header.value.empty() ? header.name + ";" : header.name + ": " + header.value;
      t.headerList = curl_slist_append(t.headerList, line.c_str());
    }
    // A Content-Type among the request's own headers wins over the one derived from the data.
    if (r.method == HttpMethod::Post && !typeGiven && !contentType.empty())
      t.headerList = curl_slist_append(t.headerList, ("Content-Type: " + contentType).c_str());
    // curl does not copy this list, so it stays in the Transfer until release() has cleaned up the
    // easy handle.
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headerList);
    const CURLMcode added = curl_multi_add_handle(multi_, e);
    RT_CHECK(added == CURLM_OK, "curl_multi_add_handle failed");
    ++running_;  // until the next perform counts
  }

  std::shared_ptr<Transfer> find(uint64_t id) const {
    for (const auto& t : transfers_)
      if (t->id == id) return t;
    return nullptr;
  }

  // Frees what the transfer holds outside itself; no callback of it runs afterwards.
  void release(Transfer& t) {
    t.finished = true;
    t.connectTimer.reset();
    t.totalTimer.reset();
    if (t.easy) {
      // The handle must leave the multi handle before it is cleaned up. Null checks here and below
      // let transfers without curl state, such as files and early errors, pass through.
      curl_multi_remove_handle(multi_, t.easy);
      curl_easy_cleanup(t.easy);
      t.easy = nullptr;
    }
    if (t.headerList) {
      curl_slist_free_all(t.headerList);
      t.headerList = nullptr;
    }
    if (t.file.is_open()) t.file.close();
  }

  // The argument must refer to a shared_ptr held outside transfers_, as a snapshot or a local
  // does; the erase would otherwise destroy the very pointer it is comparing with.
  void finish(const std::shared_ptr<Transfer>& t) {
    release(*t);
    t->handlers = {};  // the running handler was copied by deliver(); captured objects go now
    std::erase(transfers_, t);
  }

  // Ends the load without calling a handler. On a finished transfer it does nothing, so dropping
  // the Subscription late is harmless.
  void cancel(const std::shared_ptr<Transfer>& t) {
    if (!t->finished) finish(t);
  }

  // Runs a copy of a handler so that it may cancel its own load. False when the client is gone.
  template <typename F>
  bool deliver(const F& call) {
    // Taken before the call because the handler may destroy the client. Afterwards only this local
    // may be used, and on false the callers return at once without touching members.
    std::weak_ptr<bool> alive = alive_;
    loop_.guard("http callback", call);
    return !alive.expired();
  }

  // As in the other delivering functions, true means that the client still exists, not that a
  // handler was called.
  bool sendStatus(const std::shared_ptr<Transfer>& t, int code) {
    if (t->statusSent || t->finished) return true;
    // Set before the handler runs and even when there is none, so the status is handed out at most
    // once.
    t->statusSent = true;
    HttpStatus status{code, t->headerBlock, effectiveUrl(*t)};
    auto callback = t->handlers.onStatus;
    if (!callback) return true;
    return deliver([&] { callback(status); });
  }

  bool sendProgress(const std::shared_ptr<Transfer>& t, uint64_t total) {
    // No new bytes means no event, so an empty body produces no progress call.
    if (t->finished || t->reported == t->received.size()) return true;
    t->reported = t->received.size();
    auto callback = t->handlers.onProgress;
    if (!callback) return true;
    const uint64_t loaded = t->reported;
    return deliver([&] { callback(loaded, total); });
  }

  bool fail(const std::shared_ptr<Transfer>& t, HttpError error) {
    if (t->finished) return true;
    auto callback = t->handlers.onError;
    // Finishing comes before the delivery: when the handler runs, the load no longer counts as
    // active and cancelling it does nothing. The callback was copied first because finish() clears
    // the handlers.
    finish(t);
    if (!callback) return true;
    return deliver([&] { callback(error); });
  }

  bool succeed(const std::shared_ptr<Transfer>& t, int status) {
    if (t->finished) return true;
    // Must be built before finish(), which frees the easy handle that effectiveUrl() asks for the
    // final address.
    HttpResponse response{status, std::move(t->headerBlock), effectiveUrl(*t), std::move(t->received)};
    auto callback = t->handlers.onComplete;
    finish(t);
    if (!callback) return true;
    return deliver([&] { callback(response); });
  }

  // After redirects this is the last address. The text belongs to the easy handle, hence the copy;
  // files and transfers without a handle give the requested address.
  std::string effectiveUrl(const Transfer& t) const {
    if (!t.easy) return t.request.url;
    char* url = nullptr;
    curl_easy_getinfo(t.easy, CURLINFO_EFFECTIVE_URL, &url);
    return url ? std::string(url) : t.request.url;
  }

  static int responseCode(const Transfer& t) {
    long code = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &code);
    return static_cast<int>(code);
  }

  // curl gives -1 when the length is unknown; that becomes 0, the value the progress handler knows
  // as unknown.
  static uint64_t contentLength(const Transfer& t) {
    curl_off_t length = -1;
    curl_easy_getinfo(t.easy, CURLINFO_CONTENT_LENGTH_DOWNLOAD_T, &length);
    return length > 0 ? static_cast<uint64_t>(length) : 0;
  }

  // Body bytes that arrived since the last poll: status first, then progress (only for a success status;
  // an error page is not progress of the load).
  bool reportCurlProgress(const std::shared_ptr<Transfer>& t) {
    // Waiting for the body keeps a redirect's status from being reported as the final one.
    if (!t->inFinalBody || t->received.size() == t->reported) return true;
    const int code = responseCode(*t);
    if (!sendStatus(t, code)) return false;
    if (!isSuccess(code)) return true;
    return sendProgress(t, contentLength(*t));
  }

  // For a 404 this sends the status, then an error of kind Status carrying the page received so
  // far as its body. For a 200 it sends status, any remaining progress, then completion.
  bool completeCurl(const std::shared_ptr<Transfer>& t, CURLcode result) {
    if (result != CURLE_OK) {
      const int code = responseCode(*t);
      // curl's detailed text is preferred; it may be empty, and then the general text for the code
      // is used.
      std::string detail = t->errorText[0] ? t->errorText : curl_easy_strerror(result);
      return fail(t, HttpError{errorKindOf(result), code, detail + " (" + t->request.url + ")", t->request.url, {}});
    }
    const int code = responseCode(*t);
    if (!sendStatus(t, code)) return false;
    // The status handler may have cancelled this load, and its easy handle is then gone.
    if (t->finished) return true;
    if (!isSuccess(code)) {
      HttpError error{HttpErrorKind::Status, code, fmt::format("status {} from {}", code, effectiveUrl(*t)),
                      effectiveUrl(*t), std::move(t->received)};
      return fail(t, std::move(error));
    }
    if (!sendProgress(t, contentLength(*t))) return false;
    return succeed(t, code);
  }

  // Opens the file on the first poll, then reads one slice per poll.
  bool pumpFile(const std::shared_ptr<Transfer>& t) {
    if (!t->file.is_open()) {
      std::error_code error;
      // For a missing file this sets error instead of throwing, so both that and a directory end
      // as an Io error.
      const auto size = std::filesystem::file_size(t->address.path, error);
      if (error || std::filesystem::is_directory(t->address.path, error)) {
        return fail(t, HttpError{HttpErrorKind::Io, 0, "cannot read " + t->address.path.string(), t->request.url, {}});
      }
      t->file.open(t->address.path, std::ios::binary);
      if (!t->file) {
        return fail(t, HttpError{HttpErrorKind::Io, 0, "cannot open " + t->address.path.string(), t->request.url, {}});
      }
      t->fileSize = size;
      t->received.reserve(size);
      // Status 0 stands for a file. It is sent only after the open succeeded, so a file that can't
      // be opened gives an error without a status.
      if (!sendStatus(t, 0)) return false;
      if (t->finished) return true;
    }
    const size_t old = t->received.size();
    // One byte past the expected end, so the last slice also finds the end of the file.
    const size_t remaining = t->fileSize > old ? static_cast<size_t>(t->fileSize - old) : 0;
    // A file of 2.5 MiB takes three polls: two full slices, then 0.5 MiB plus one byte, which hits
    // the end. A file of exactly 1 MiB takes two, the second reading nothing. An empty one ends on
    // its first poll.
    const size_t want = std::min(kFileSliceBytes, remaining + 1);
    t->received.resize(old + want);
    t->file.read(reinterpret_cast<char*>(t->received.data() + old), static_cast<std::streamsize>(want));
    // Cuts the buffer back to what was really read, since a short read at the end is normal.
    t->received.resize(old + static_cast<size_t>(t->file.gcount()));
    if (t->file.bad()) {
      return fail(t, HttpError{HttpErrorKind::Io, 0, "read error in " + t->address.path.string(), t->request.url, {}});
    }
    if (t->received.size() > old) {
      // If the file grew after its size was taken, the total rises with it, so loaded never
      // exceeds total.
      const uint64_t total = std::max<uint64_t>(t->fileSize, t->received.size());
      if (!sendProgress(t, total)) return false;
    }
    if (t->finished || !t->file.eof()) return true;
    return succeed(t, 0);
  }

  // One frame's work: move curl's transfers, report startup errors, file slices and new body
  // bytes, then handle the curl transfers that ended.
  void poll() {
    if (transfers_.empty()) return;
    curl_multi_perform(multi_, &running_);
    // Handlers may cancel or start loads: walk a snapshot and skip what finished meanwhile.
    const auto snapshot = transfers_;
    for (const auto& t : snapshot) {
      // An earlier handler in this loop may have finished this transfer; the snapshot still keeps
      // its memory valid.
      if (t->finished) continue;
      bool alive = true;
      if (t->startError) alive = fail(t, *t->startError);
      else if (t->address.kind == internal::ResolvedAddress::Kind::File) alive = pumpFile(t);
      else if (t->easy) alive = reportCurlProgress(t);
      // The client was destroyed by a handler, so no member may be read from here on.
      if (!alive) return;
    }
    // One message at a time: a handler that removes another handle also removes that handle's message.
    int queued = 0;
    while (CURLMsg* message = curl_multi_info_read(multi_, &queued)) {
      if (message->msg != CURLMSG_DONE) continue;
      char* raw = nullptr;
      curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &raw);
      const CURLcode result = message->data.result;
      std::shared_ptr<Transfer> t;
      // The raw pointer is only compared with live transfers, not dereferenced, and the match
      // becomes an owning pointer for the calls below.
      for (const auto& candidate : transfers_)
        if (reinterpret_cast<char*>(candidate.get()) == raw) t = candidate;
      if (!t || t->finished) continue;
      // A transfer that broke off still reports its status and last bytes here before
      // completeCurl() delivers the error.
      if (!reportCurlProgress(t)) return;
      if (!completeCurl(t, result)) return;
    }
  }

  FrameLoop& loop_;
  std::filesystem::path base_;
  CURLM* multi_ = nullptr;
  // Loads that have not ended, in the order they were started. Handlers can change this list, so
  // it must not be iterated while one is called.
  std::vector<std::shared_ptr<Transfer>> transfers_;
  uint64_t nextId_ = 1;
  // Carries no data: only its lifetime matters. Weak copies expire when the destructor resets it.
  std::shared_ptr<bool> alive_;
  int running_ = 0;  // transfers curl is still moving, as its last perform counted
  Subscription poll_;
  Subscription networkPoll_;
  Subscription networkWait_;
};

HttpClient::HttpClient(FrameLoop& loop) : impl_(std::make_unique<Impl>(loop)) {}
// Defined here because unique_ptr needs the complete Impl to delete it, and the header only
// declares that class.
HttpClient::~HttpClient() = default;

void HttpClient::setBaseDirectory(std::filesystem::path directory) { impl_->setBaseDirectory(std::move(directory)); }
const std::filesystem::path& HttpClient::baseDirectory() const { return impl_->baseDirectory(); }

Subscription HttpClient::load(HttpRequest request, HttpHandlers handlers) {
  return impl_->load(std::move(request), std::move(handlers));
}

size_t HttpClient::activeCount() const { return impl_->activeCount(); }

}  // namespace rt
