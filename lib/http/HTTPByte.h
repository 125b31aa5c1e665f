#pragma once
// HTTPByte: a download whose answer is bytes, with progress. Like HTTPBase: registered from its start
// until released, released after completion when completeDestroy, and on every error (non-2xx statuses
// included). Progress reports set bytesLoaded, bytesTotal and bytesAdd (growth since the previous
// report) before the loading callback.
//
// EXAMPLE:
//   HTTPByte::create(url, rt::makeFunction([](HTTPByte& r) { store(r.data); }),
//                    rt::makeFunction([](HTTPByte& r) { bar(r.bytesLoaded, r.bytesTotal); }));

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/ByteArray.h"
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

class HTTPByte : public rt::NativeObject {
  RT_CLASS(HTTPByte, rt::NativeObject, "cn.zuv.data.HTTPByte")

 public:
  static bool config_isLog;

  static std::shared_ptr<HTTPByte> create(std::string url, rt::Function completeMethod,
                                          rt::Function loadingMethod = {}, bool autoReChange = false,
                                          std::shared_ptr<rt::Object> variables = nullptr, bool isPost = true,
                                          bool completeDestroy = true, rt::Function errorMethod = {});
  HTTPByte() = default;

  void reLoad(std::string url, rt::Function completeMethod, rt::Function loadingMethod = {}, bool isCache = false,
              std::shared_ptr<rt::Object> variables = nullptr, bool isPost = true, bool completeDestroy = true,
              rt::Function errorMethod = {});

  static std::shared_ptr<HTTPByte> getHttp(std::string_view url);
  static void destroyHttp(const std::shared_ptr<HTTPByte>& request);
  static size_t registeredCount();

  std::string url;
  std::shared_ptr<rt::Object> variables;
  rt::Function completeMethod;
  rt::Function loadingMethod;
  rt::Function errorMethod;
  bool isComplete = false;
  // The answer, positioned at 0.
  std::shared_ptr<rt::ByteArray> data;
  HTTPEvent event;
  bool completeDestroy = false;
  int32_t bytesAdd = 0;
  int32_t bytesLoaded = 0;
  int32_t bytesTotal = 0;

 private:
  friend struct internal::RequestLoad;
  void onProgress(uint64_t loaded, uint64_t total);
  void onComplete(const rt::HttpResponse& response);
  void onError(const rt::HttpError& error);
  void log(const std::string& text) const;

  int32_t previousLoaded_ = 0;
  rt::Subscription transfer_;
};

}  // namespace lib
