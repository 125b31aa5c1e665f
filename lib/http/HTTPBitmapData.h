#pragma once
// HTTPBitmapData: a picture by address, with a class-wide cache of pictures already fetched. The cache
// holds its pictures weakly: one that nobody else holds leaves it. A cached address answers at once,
// before create() returns, without fetching; a second request for an address whose first fetch has not
// ended fetches again.
//
// EXAMPLE:
//   HTTPBitmapData::create(iconUrl, rt::makeFunction([](HTTPBitmapData& r) { icon->setBitmapData(r.bitmapData); }));

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Subscription.h"

#include "engine/display/BitmapData.h"
#include "engine/value/Function.h"
#include "engine/value/NativeObject.h"
#include "lib/http/HTTPEvent.h"

namespace lib {

class HTTPLoader;

class HTTPBitmapData : public rt::NativeObject {
  RT_CLASS(HTTPBitmapData, rt::NativeObject, "cn.zuv.data.HTTPBitmapData")

 public:
  static bool config_isLog;

  static std::shared_ptr<HTTPBitmapData> create(std::string url, rt::Function completeMethod,
                                                rt::Function errorMethod = {});
  HTTPBitmapData() = default;

  // A live cached picture of that address, or null.
  static std::shared_ptr<rt::BitmapData> getHttp(std::string_view url);
  // Removes the picture from the cache and frees its pixels; null does nothing.
  static void destroyHttp(const std::shared_ptr<rt::BitmapData>& bitmapData);
  static void resetForTesting();

  std::string url;
  rt::Function errorMethod;
  std::shared_ptr<rt::BitmapData> bitmapData;
  HTTPEvent event;

 private:
  rt::Function completeMethod_;
  std::shared_ptr<HTTPLoader> loader_;
};

// A picture fetch for the loading screens that uses no framework service: the picture is available only
// during the callback, which must keep it; an I/O error ends silently.
class HTTPMinBitmapData : public rt::NativeObject {
  RT_CLASS(HTTPMinBitmapData, rt::NativeObject, "cn.zuv.data.HTTPMinBitmapData")

 public:
  static std::shared_ptr<HTTPMinBitmapData> create(std::string url, std::function<void(HTTPMinBitmapData&)> completeMethod);
  HTTPMinBitmapData() = default;

  std::shared_ptr<rt::BitmapData> bitmapData;
  bool loading() const { return static_cast<bool>(completeMethod_); }

 private:
  std::function<void(HTTPMinBitmapData&)> completeMethod_;
  rt::Subscription transfer_;
};

}  // namespace lib
