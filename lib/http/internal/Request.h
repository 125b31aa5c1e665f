#pragma once
// What the registered fetch helpers (HTTPBase, HTTPByte) share: the list of live requests of a class, and
// the start of a load whose handlers log its status and opening, and hand progress, the answer and a
// failure back to the request while it lives.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/http/HttpClient.h"
#include "frame/g.h"
#include "lib/http/HTTPEvent.h"

namespace lib::internal {

// The requests of class T from their start until they are released.
template <typename T>
class RequestRegistry {
 public:
  static void add(const std::shared_ptr<T>& request) {
    auto& all = list();
    if (std::find(all.begin(), all.end(), request) == all.end()) all.push_back(request);
  }
  static void remove(const std::shared_ptr<T>& request) { std::erase(list(), request); }
  static std::shared_ptr<T> find(std::string_view url) {
    for (const auto& r : list())
      if (r->url == url) return r;
    return nullptr;
  }
  static size_t size() { return list().size(); }
  // Releases every request (T::destroyHttp unlists it).
  static void releaseAll() {
    while (!list().empty()) T::destroyHttp(list().back());
  }

 private:
  static std::vector<std::shared_ptr<T>>& list() {
    static std::vector<std::shared_ptr<T>> requests;
    return requests;
  }
};

// The requests' classes name this a friend, so their hooks stay private.
struct RequestLoad {
  // Starts `request` on the framework's HTTP client for `owner`, which is held weakly and receives
  // onProgress(loaded, total), onComplete(response) and onError(error); `name` starts its log lines.
  template <typename T>
  static rt::Subscription start(const std::shared_ptr<T>& owner, std::string_view name, rt::HttpRequest request);
};

template <typename T>
rt::Subscription RequestLoad::start(const std::shared_ptr<T>& owner, std::string_view name, rt::HttpRequest request) {
  rt::HttpHandlers on;
  std::weak_ptr<T> weak = owner;
  const std::string prefix(name);
  on.onStatus = [weak, prefix](const rt::HttpStatus& status) {
    if (auto s = weak.lock())
      s->log(prefix + " httpStatusHandler : " + HTTPEvent{"httpStatus", status.code, {}, status.url}.toString());
  };
  on.onProgress = [weak](uint64_t loaded, uint64_t total) {
    if (auto s = weak.lock()) s->onProgress(loaded, total);
  };
  on.onComplete = [weak](const rt::HttpResponse& response) {
    if (auto s = weak.lock()) s->onComplete(response);
  };
  on.onError = [weak](const rt::HttpError& e) {
    if (auto s = weak.lock()) s->onError(e);
  };
  owner->log(prefix + " 打开连接 : " + request.url);
  return frame::g::http().load(std::move(request), std::move(on));
}

}  // namespace lib::internal
