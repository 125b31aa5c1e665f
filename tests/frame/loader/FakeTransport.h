#pragma once
// A scripted transport for the loader's jobs: every load is recorded, and the test answers it (status,
// progress, completion or error) when it wants, on its own call stack.

#include <memory>
#include <string>
#include <vector>

#include "frame/loader/DownloadTransport.h"

namespace frame::testing {

class FakeTransport final : public DownloadTransport {
 public:
  struct Load {
    rt::HttpRequest request;
    rt::HttpHandlers on;
    bool cancelled = false;
  };

  rt::Subscription load(rt::HttpRequest request, rt::HttpHandlers handlers) override {
    auto entry = std::make_shared<Load>(Load{std::move(request), std::move(handlers)});
    loads.push_back(entry);
    return rt::Subscription([entry] { entry->cancelled = true; });
  }

  // The newest load that is still open.
  std::shared_ptr<Load> open() const {
    for (auto it = loads.rbegin(); it != loads.rend(); ++it)
      if (!(*it)->cancelled) return *it;
    return nullptr;
  }
  size_t openCount() const {
    size_t n = 0;
    for (const auto& l : loads) n += l->cancelled ? 0 : 1;
    return n;
  }
  static void complete(const std::shared_ptr<Load>& l, std::string body) {
    l->on.onStatus(rt::HttpStatus{200, {}, l->request.url});
    l->on.onProgress(body.size(), body.size());
    if (l->cancelled) return;
    rt::HttpResponse r;
    r.status = 200;
    r.body.assign(body.begin(), body.end());
    l->cancelled = true;
    l->on.onComplete(r);
  }
  static void fail(const std::shared_ptr<Load>& l, rt::HttpErrorKind kind = rt::HttpErrorKind::Io) {
    l->cancelled = true;
    l->on.onError(rt::HttpError{kind, 0, "refused", l->request.url, {}});
  }

  std::vector<std::shared_ptr<Load>> loads;
};

}  // namespace frame::testing
