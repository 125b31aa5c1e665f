#pragma once
// The HTTP client: loads http, https and file addresses without blocking the frame loop. Transfers run
// on libcurl's multi interface, polled once a frame in the Completions phase; files are read in slices
// on the same poll. Every callback is delivered on the loop, never from inside load().
//
// EXAMPLE:
//   rt::HttpClient http(loop);
//   rt::HttpHandlers on;
//   on.onProgress = [](uint64_t loaded, uint64_t total) { ... };   // total 0 when unknown
//   on.onComplete = [](const rt::HttpResponse& r) { use(r.text()); };
//   on.onError = [](const rt::HttpError& e) { ... };                 // a 404 arrives here
//   rt::Subscription load = http.load(request, std::move(on));       // destroying it cancels
//
// Order of events for one load: onStatus once (before any progress), onProgress zero or more times,
// then exactly one of onComplete or onError. A status outside 200..299 is an error (kind Status).
// Cancelling (resetting the returned Subscription) is allowed at any time, also from inside any of the
// load's callbacks or another load's; no callback of that load runs afterwards. Destroying the client
// cancels every load. File addresses report status 0 with no headers.
// Relative addresses ("config/a.xml", "app:/config/a.xml") name files below the base directory and may
// not leave it through "..".

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/http/HttpRequest.h"

namespace rt {

class FrameLoop;

enum class HttpErrorKind : uint8_t {
  Io,        ///< The load failed: refused, unreachable, reset, missing file, bad address.
  Security,  ///< Certificate or TLS failure, or an address scheme that may not be loaded.
  Timeout,   ///< The connect or total time-out ran out.
  Status,    ///< The server answered with a status outside 200..299.
};

struct HttpStatus {
  int code = 0;  ///< The final response's status after redirects; 0 for files.
  std::vector<HttpHeader> headers;  ///< The final response's headers in arrival order.
  std::string url;                  ///< The address that answered (after redirects).
};

struct HttpResponse {
  int status = 0;
  std::vector<HttpHeader> headers;
  std::string url;
  HttpBytes body;
  // The body as UTF-8 text, without a leading byte-order mark.
  std::string text() const;
  // The first header of that name (case-insensitive), or empty.
  std::string header(std::string_view name) const;
};

struct HttpError {
  HttpErrorKind kind = HttpErrorKind::Io;
  int status = 0;       ///< The HTTP status when the server answered, else 0.
  std::string message;  ///< For logs: what failed and where.
  std::string url;
  HttpBytes body;       ///< The server's error page, for Status errors.
};

struct HttpHandlers {
  std::function<void(uint64_t loaded, uint64_t total)> onProgress;
  std::function<void(const HttpStatus&)> onStatus;
  std::function<void(const HttpResponse&)> onComplete;
  std::function<void(const HttpError&)> onError;
};

class HttpClient {
 public:
  // Maximum number of redirects followed for one load.
  static constexpr int kMaxRedirects = 5;

  explicit HttpClient(FrameLoop& loop);
  ~HttpClient();
  HttpClient(const HttpClient&) = delete;
  HttpClient& operator=(const HttpClient&) = delete;

  // The directory relative addresses resolve against; by default the program's directory.
  void setBaseDirectory(std::filesystem::path directory);
  const std::filesystem::path& baseDirectory() const;

  // Starts a load. Destroying or resetting the returned handle cancels it; release() it to let the load
  // run to its end without keeping the handle.
  [[nodiscard]] Subscription load(HttpRequest request, HttpHandlers handlers);

  // Loads that have neither finished nor been cancelled.
  size_t activeCount() const;

 private:
  class Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace rt
