/*
 * Fetches pictures by address and remembers them in a class-wide list of weak pointers.
 * HTTPBitmapData::create() asks that list first and otherwise runs an HTTPLoader, whose completion
 * callback stores the picture, adds it to the list and calls the user. HTTPMinBitmapData goes
 * straight to the HTTP client and the decoder, with no list, no log and no error callback. In
 * both, the pending load holds the request, so the caller may drop the returned pointer.
 */
#include "lib/http/HTTPBitmapData.h"

#include <vector>

#include "engine/base/ClassWideState.h"
#include "engine/render/ImageDecoder.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "lib/http/HTTPLoader.h"
#include "lib/http/internal/HttpService.h"

namespace lib {
namespace {

struct Cached {
  std::weak_ptr<rt::BitmapData> picture;
  std::string url;
};

std::vector<Cached>& cache() {
  static std::vector<Cached> entries;
  return entries;
}

void prune() {
  std::erase_if(cache(), [](const Cached& c) { return c.picture.expired(); });
}

}  // namespace

bool HTTPBitmapData::config_isLog = true;

std::shared_ptr<HTTPBitmapData> HTTPBitmapData::create(std::string url, rt::Function completeMethod,
                                                       rt::Function errorMethod) {
  auto request = std::make_shared<HTTPBitmapData>();
  // A hit counts only with a completion callback; without one the picture is fetched again. On a
  // hit, event keeps its default value and errorMethod is not stored.
  if (auto cached = getHttp(url); cached && completeMethod) {
    request->url = url;
    request->bitmapData = cached;
    completeMethod.call(request);
    return request;
  }
  request->url = std::move(url);
  request->completeMethod_ = std::move(completeMethod);
  request->errorMethod = std::move(errorMethod);
  // The loader's callbacks keep the request alive until the load ends.
  request->loader_ = HTTPLoader::create(
      request->url, rt::makeFunction([request](HTTPLoader& loader) {
        request->bitmapData = loader.content;
        request->event = loader.event;
        prune();
        // Two overlapping fetches of one address leave two entries for it; getHttp() then returns
        // the first whose picture is still alive.
        if (request->bitmapData) cache().push_back({request->bitmapData, request->url});
        if (config_isLog)
          frame::g::log().pushLog(request.get(), frame::LogType::_Record, "HTTPLoader 完成 : " + loader.event.toString());
        const rt::Function complete = std::move(request->completeMethod_);
        request->completeMethod_ = rt::Function();
        // The loader's callbacks hold the request and the request holds the loader; letting go
        // here breaks that circle.
        request->loader_.reset();
        if (complete) complete.call(request);
      }),
      rt::makeFunction([request](HTTPLoader& loader) {
        request->event = loader.event;
        request->loader_.reset();
        if (request->errorMethod) request->errorMethod.call(request);
      }));
  return request;
}

std::shared_ptr<rt::BitmapData> HTTPBitmapData::getHttp(std::string_view url) {
  prune();
  for (const Cached& c : cache())
    if (c.url == url)
      if (auto p = c.picture.lock()) return p;
  return nullptr;
}

void HTTPBitmapData::destroyHttp(const std::shared_ptr<rt::BitmapData>& bitmapData) {
  if (!bitmapData) return;
  // Entries go before the pixels do, so getHttp() cannot find the disposed picture. The match is
  // by picture, so it is removed under whatever addresses it was listed.
  std::erase_if(cache(), [&](const Cached& c) { return c.picture.expired() || c.picture.lock() == bitmapData; });
  bitmapData->dispose();
}

void HTTPBitmapData::resetForTesting() { cache().clear(); }

std::shared_ptr<HTTPMinBitmapData> HTTPMinBitmapData::create(std::string url,
                                                             std::function<void(HTTPMinBitmapData&)> completeMethod) {
  auto request = std::make_shared<HTTPMinBitmapData>();
  request->completeMethod_ = std::move(completeMethod);
  rt::HttpHandlers on;
  // The load keeps its request alive until it ends; the caller need not hold it.
  on.onComplete = [s = request](const rt::HttpResponse& response) {
    s->transfer_.release();
    rt::decodeBitmapData(response.body, [s](rt::Result<std::shared_ptr<rt::BitmapData>> r) {
      auto complete = std::move(s->completeMethod_);
      // A moved-from std::function has an unspecified state, and loading() reads this one, so it
      // is emptied explicitly.
      s->completeMethod_ = nullptr;
      // A decoding failure ends like an I/O error: no callback, and loading() turns false.
      if (r.ok() && complete) {
        s->bitmapData = *r;
        complete(*s);
      }
      s->bitmapData.reset();
    }, frame::g::loop());
  };
  on.onError = [s = request](const rt::HttpError&) {
    s->transfer_.release();
    s->completeMethod_ = nullptr;
    s->bitmapData.reset();
  };
  rt::HttpRequest httpRequest;
  httpRequest.url = std::move(url);
  request->transfer_ = frame::g::http().load(std::move(httpRequest), std::move(on));
  return request;
}

}  // namespace lib

RT_CLASS_WIDE_STATE(::lib::HTTPBitmapData::resetForTesting);
RT_CLASS_WIDE_STATE([] { ::lib::HTTPBitmapData::config_isLog = true; });
