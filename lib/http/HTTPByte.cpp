/*
 * Downloads bytes over HTTP and reports growth on the way. reLoad() lists the request in its class
 * registry, which keeps it alive, then starts a load whose events arrive in onProgress(),
 * onComplete() and onError(). Progress turns running totals into 32-bit counts and a difference
 * for the loading callback; completion puts the body in a byte array for the completion callback.
 * Unless a callback has started another load, a failure then releases the request, and a success
 * does so when completeDestroy is set.
 */
#include "lib/http/HTTPByte.h"

#include <algorithm>
#include "engine/base/ClassWideState.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "lib/http/internal/HttpService.h"
#include "lib/http/internal/Request.h"

namespace lib {
namespace {

using Registry = internal::RequestRegistry<HTTPByte>;

// Larger totals stop at 2147483647 instead of wrapping negative: 3000000000 bytes are reported as
// 2147483647.
int32_t clampCount(uint64_t n) { return static_cast<int32_t>(std::min<uint64_t>(n, INT32_MAX)); }

}  // namespace

bool HTTPByte::config_isLog = true;

std::shared_ptr<HTTPByte> HTTPByte::create(std::string url, rt::Function completeMethod, rt::Function loadingMethod,
                                           bool autoReChange, std::shared_ptr<rt::Object> variables, bool isPost,
                                           bool completeDestroy, rt::Function errorMethod) {
  auto request = std::make_shared<HTTPByte>();
  // autoReChange is handed on as isCache, so true adds the time variable that buildRequest() sets.
  request->reLoad(std::move(url), std::move(completeMethod), std::move(loadingMethod), autoReChange,
                  std::move(variables), isPost, completeDestroy, std::move(errorMethod));
  return request;
}

void HTTPByte::log(const std::string& text) const {
  if (config_isLog) frame::g::log().pushLog(this, frame::LogType::_Record, text);
}

void HTTPByte::reLoad(std::string newUrl, rt::Function complete, rt::Function loading, bool isCache,
                      std::shared_ptr<rt::Object> vars, bool isPost, bool destroyAfter, rt::Function error) {
  auto self = sharedAs(this);
  Registry::add(self);
  url = std::move(newUrl);
  variables = std::move(vars);
  completeMethod = std::move(complete);
  loadingMethod = std::move(loading);
  errorMethod = std::move(error);
  completeDestroy = destroyAfter;
  isComplete = false;
  // Without this the first report of a reload would be measured against the old load: 1000 bytes
  // after an earlier 5000 would give a bytesAdd of -4000.
  previousLoaded_ = 0;
  transfer_.reset();

  rt::HttpRequest request = internal::buildRequest(url, variables, isCache, isPost);
  request.contentType = "application/octet-stream";
  transfer_ = internal::RequestLoad::start(self, "HTTPByte", std::move(request));
}

void HTTPByte::onProgress(uint64_t loaded, uint64_t total) {
  bytesLoaded = clampCount(loaded);
  // Reports of 1000 and then 2500 loaded bytes give 1000 and then 1500. Once the count is capped,
  // further reports give 0.
  bytesAdd = bytesLoaded - previousLoaded_;
  previousLoaded_ = bytesLoaded;
  bytesTotal = clampCount(total);
  log("HTTPByte 下载中 : 总大小:" + std::to_string(bytesTotal) + " 剩余大小:" + std::to_string(bytesLoaded));
  if (loadingMethod) loadingMethod.call(sharedAs(this));
}

void HTTPByte::onComplete(const rt::HttpResponse& response) {
  auto keep = sharedAs(this);
  transfer_.release();
  event = HTTPEvent{"complete", response.status, {}, response.url};
  isComplete = true;
  data = rt::ByteArray::create(response.body);
  data->setPosition(0);
  log("HTTPByte 完成 : " + event.toString());
  if (completeMethod) completeMethod.call(keep);
  if (completeDestroy && !transfer_.active()) destroyHttp(keep);
}

void HTTPByte::onError(const rt::HttpError& error) {
  auto keep = sharedAs(this);
  transfer_.release();
  event = HTTPEvent::fromError(error, url);
  frame::g::log().pushLog(this, frame::LogType::_ErrorLog,
                          "HTTPByte url : " + url + (event.isSecurityError() ? " 沙箱错误 : " : " IO错误 : ") + event.toString());
  if (errorMethod) errorMethod.call(keep);
  if (!transfer_.active()) destroyHttp(keep);
}

std::shared_ptr<HTTPByte> HTTPByte::getHttp(std::string_view url) { return Registry::find(url); }

void HTTPByte::destroyHttp(const std::shared_ptr<HTTPByte>& request) {
  if (!request) return;
  request->url.clear();
  request->variables.reset();
  request->completeMethod = rt::Function();
  request->loadingMethod = rt::Function();
  request->errorMethod = rt::Function();
  request->transfer_.reset();
  request->isComplete = false;
  // Drops this request's hold on the bytes without emptying them, so a callback that copied the
  // pointer keeps the answer.
  request->data.reset();
  Registry::remove(request);
}

size_t HTTPByte::registeredCount() { return Registry::size(); }

}  // namespace lib

// releaseAll() cancels pending loads through destroyHttp(), which drops the callbacks without
// calling them.
RT_CLASS_WIDE_STATE([] {
  lib::internal::RequestRegistry<lib::HTTPByte>::releaseAll();
  lib::HTTPByte::config_isLog = true;
});
