#pragma once
// HTTPBase: a request whose answer is text, by GET or POST of URL-encoded variables. Every request is
// registered from its start until it is released; with completeDestroy (the default) it is released
// after its completion callback, which then is the only place `data` can be read. An I/O error, a
// refused address or an HTTP status outside 200..299 calls the error callback (event.status holds the
// status) and releases the request. No time-out or retry of its own.
//
// EXAMPLE:
//   HTTPBase::create("config/config.xml", rt::makeFunction([](HTTPBase& r) { parse(r.data); }));
//
// Callbacks receive the request itself and run on the frame loop, never inside create() or reLoad().

#include <cstdint>
#include <memory>
#include <string>

#include "engine/base/Subscription.h"
#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "engine/value/Object.h"
#include "lib/http/HTTPEvent.h"

namespace rt {
struct HttpError;
struct HttpResponse;
}  // namespace rt

namespace lib {

namespace internal {
struct RequestLoad;
}

class HTTPBase : public rt::NativeObject {
  RT_CLASS(HTTPBase, rt::NativeObject, "cn.zuv.data.HTTPBase")

 public:
  // Routine log lines (errors are always logged).
  static bool config_isLog;

  static std::shared_ptr<HTTPBase> create(std::string url, rt::Function completeMethod, bool useCache = false,
                                          std::shared_ptr<rt::Object> variables = nullptr, bool isPost = true,
                                          bool completeDestroy = true, rt::Function errorMethod = {});
  HTTPBase() = default;

  // Starts a request on this object; a transfer in progress is cancelled and replaced.
  void reLoad(std::string url, rt::Function completeMethod, bool isCache = false,
              std::shared_ptr<rt::Object> variables = nullptr, bool isPost = true, bool completeDestroy = true,
              rt::Function errorMethod = {});

  // A registered request with that address, or null.
  static std::shared_ptr<HTTPBase> getHttp(std::string_view url);
  // Clears the request's fields, cancels its transfer and unregisters it; null does nothing.
  static void destroyHttp(const std::shared_ptr<HTTPBase>& request);
  static size_t registeredCount();

  std::string url;
  // As the caller passed them (null when none); a cache-busting variable is added to a given set.
  std::shared_ptr<rt::Object> variables;
  rt::Function completeMethod;
  rt::Function errorMethod;
  bool isComplete = false;
  std::string data;
  HTTPEvent event;
  bool completeDestroy = false;
  bool loading() const { return transfer_.active(); }

 private:
  friend struct internal::RequestLoad;
  void onProgress(uint64_t loaded, uint64_t total);
  void onComplete(const rt::HttpResponse& response);
  void onError(const rt::HttpError& error);
  void log(const std::string& text) const;

  rt::Subscription transfer_;
};

}  // namespace lib
