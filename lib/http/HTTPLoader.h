#pragma once
// HTTPLoader: loads a picture from an address by GET and decodes it, for one load. On completion
// `content` holds the decoded pixels and the completion callback runs; a failed fetch, a status outside
// 200..299 or bytes that are no picture call the error callback. Both callbacks are cleared afterwards.
//
// EXAMPLE:
//   auto load = HTTPLoader::create(url, rt::makeFunction([](HTTPLoader& l) { show(l.content); }));

#include <memory>
#include <string>

#include "engine/base/Subscription.h"
#include "engine/display/BitmapData.h"
#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "lib/http/HTTPEvent.h"

namespace lib {

class HTTPLoader : public rt::NativeObject {
  RT_CLASS(HTTPLoader, rt::NativeObject, "cn.zuv.data.HTTPLoader")

 public:
  static bool config_isLog;

  static std::shared_ptr<HTTPLoader> create(std::string url, rt::Function completeMethod,
                                            rt::Function errorMethod = {});
  HTTPLoader() = default;

  std::string url;
  rt::Function completeMethod;
  rt::Function errorMethod;
  HTTPEvent event;
  // The loaded picture, once complete.
  std::shared_ptr<rt::BitmapData> content;

  // Stops the load without a callback.
  void unload();

 private:
  void start();
  void fail(bool security, int status, const std::string& message);
  void log(const std::string& text) const;

  rt::Subscription transfer_;
  bool ended_ = false;
};

}  // namespace lib
