/*
 * Splits requests between the installation directory and the network client. load() queues a plain
 * local GET as an InstalledRead and returns a handle that can cancel it; readInstalled, run by the
 * loop's Completions phase, takes reads from the front and calls their handlers. Other requests go
 * to the client, which is created when first needed. Handlers may queue more reads, cancel their
 * own, or destroy the transport, so the walk checks for these after each call.
 */
#include "engine/app/FrameLoop.h"
#include "engine/fs/Files.h"
#include "engine/fs/SafePath.h"
#include "frame/g.h"
#include "frame/loader/DownloadTransport.h"

namespace frame {

struct HttpTransport::InstalledRead {
  std::string url;
  rt::SafePath file;
  rt::HttpHandlers handlers;
  bool cancelled = false;
};

HttpTransport::HttpTransport(std::filesystem::path installDirectory) : directory_(std::move(installDirectory)) {}
HttpTransport::~HttpTransport() = default;

rt::Subscription HttpTransport::load(rt::HttpRequest request, rt::HttpHandlers handlers) {
  const bool plainGet = request.method == rt::HttpMethod::Get && std::holds_alternative<std::monostate>(request.data);
  if (plainGet && !directory_.empty() && !isRemoteAddress(request.url)) {
    std::string_view relative = request.url;
    // For example, "app:img/a.png" becomes "img/a.png".
    if (relative.starts_with("app:")) relative.remove_prefix(4);
    // Addresses the confined path refuses ("..", queries, empty segments) take the client's road, which
    // resolves or refuses them itself.
    auto file = rt::SafePath::under(directory_, relative, rt::SafePath::Access::ReadOnly);
    if (file.ok() && relative.find_first_of("?#%") == std::string_view::npos) {
      auto read = std::make_shared<InstalledRead>(
          InstalledRead{request.url, std::move(file).value(), std::move(handlers), false});
      installed_.push_back(read);
      if (!poll_.active()) poll_ = g::loop().onPhase(rt::FramePhase::Completions, [this] { readInstalled(); });
      // Weak, so a handle kept after the read is done does not hold it in memory. While handlers
      // run, readInstalled still owns the read, so a cancel from inside one takes effect.
      std::weak_ptr<InstalledRead> weak = read;
      return rt::Subscription([weak] {
        if (auto r = weak.lock()) r->cancelled = true;
      });
    }
  }
  if (!client_) {
    client_ = std::make_unique<rt::HttpClient>(g::loop());
    if (!directory_.empty()) client_->setBaseDirectory(directory_);
  }
  return client_->load(std::move(request), std::move(handlers));
}

void HttpTransport::readInstalled() {
  std::weak_ptr<bool> alive = alive_;
  rt::FrameLoop& loop = g::loop();
  auto call = [&](const std::function<void()>& f) {
    loop.guard("installed file callback", f);
    // False once a callback has destroyed the transport; the caller must then return without
    // touching a member.
    return !alive.expired();
  };
  size_t bytes = 0;
  bool first = true;
  // Reads queued by the callbacks below join this walk while the turn's budget lasts.
  while (!installed_.empty() && (first || bytes < kInstalledBytesPerTurn)) {
    auto read = std::move(installed_.front());
    installed_.pop_front();
    if (read->cancelled) continue;
    first = false;
    // A copy: a handler may cancel its own read, which must not free the handler while it runs.
    const rt::HttpHandlers on = read->handlers;
    read->handlers = {};
    auto content = rt::readFile(read->file);
    if (!content.ok()) {
      rt::HttpError error{rt::HttpErrorKind::Io, 0, content.status().message(), read->url, {}};
      if (on.onError && !call([&] { on.onError(error); })) return;
      continue;
    }
    rt::HttpResponse response;
    response.url = read->url;
    response.body = std::move(content).value();
    bytes += response.body.size();
    const uint64_t size = response.body.size();
    const rt::HttpStatus status{0, {}, read->url};
    // Handlers run in the order status, progress, complete, and a cancel in one stops those after
    // it.
    if (on.onStatus && !call([&] { on.onStatus(status); })) return;
    if (!read->cancelled && on.onProgress && !call([&] { on.onProgress(size, size); })) return;
    if (!read->cancelled && on.onComplete && !call([&] { on.onComplete(response); })) return;
  }
}

bool isRemoteAddress(std::string_view url) {
  const auto colon = url.find("://");
  // Without "://" only the "file:" prefix counts as remote, so "img/a.png" and "app:img/a.png" are
  // both local.
  if (colon == std::string_view::npos) return url.rfind("file:", 0) == 0;
  return url.substr(0, colon) != "app";
}

}  // namespace frame
