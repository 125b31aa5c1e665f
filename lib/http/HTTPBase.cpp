/*
 * Fetches text over HTTP and hands the request object itself to a callback. create() makes an
 * object and passes its arguments to reLoad(), which lists it in the registry, fills its fields
 * and starts the transfer; the answer comes back through RequestLoad into onComplete() or
 * onError(). The load's handlers hold the request weakly, so the registry's entry is what keeps it
 * alive when the caller drops the pointer. destroyHttp() clears the fields and takes that entry
 * out.
 */
#include "lib/http/HTTPBase.h"

#include "engine/base/ClassWideState.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "lib/http/internal/HttpService.h"
#include "lib/http/internal/Request.h"

namespace lib {
namespace {

using Registry = internal::RequestRegistry<HTTPBase>;

}  // namespace

bool HTTPBase::config_isLog = true;

std::shared_ptr<HTTPBase> HTTPBase::create(std::string url, rt::Function completeMethod, bool useCache,
                                           std::shared_ptr<rt::Object> variables, bool isPost,
                                           bool completeDestroy, rt::Function errorMethod) {
  auto request = std::make_shared<HTTPBase>();
  request->reLoad(std::move(url), std::move(completeMethod), useCache, std::move(variables), isPost,
                  completeDestroy, std::move(errorMethod));
  return request;
}

void HTTPBase::log(const std::string& text) const {
  if (config_isLog) frame::g::log().pushLog(this, frame::LogType::_Record, text);
}

void HTTPBase::reLoad(std::string newUrl, rt::Function complete, bool isCache, std::shared_ptr<rt::Object> vars,
                      bool isPost, bool destroyAfter, rt::Function error) {
  // Needs an owning shared_ptr, so reLoad() is not for an object on the stack. add() skips a
  // request already listed, so a reload leaves one entry.
  auto self = sharedAs(this);
  Registry::add(self);
  url = std::move(newUrl);
  variables = std::move(vars);
  completeMethod = std::move(complete);
  errorMethod = std::move(error);
  completeDestroy = destroyAfter;
  isComplete = false;
  transfer_.reset();

  transfer_ = internal::RequestLoad::start(self, "HTTPBase", internal::buildRequest(url, variables, isCache, isPost));
}

void HTTPBase::onProgress(uint64_t loaded, uint64_t total) {
  log("HTTPBase 下载中 : 总大小:" + std::to_string(total) + " 剩余大小:" + std::to_string(loaded));
}

void HTTPBase::onComplete(const rt::HttpResponse& response) {
  auto keep = sharedAs(this);
  // Given up before the callback runs, so that active() afterwards tells of a load the callback
  // itself started.
  transfer_.release();
  isComplete = true;
  event = HTTPEvent{"complete", response.status, {}, response.url};
  data = response.text();
  log("HTTPBase 完成 : " + event.toString());
  if (completeMethod) {
    // Cleared first, so that it runs once per load.
    const rt::Function f = std::move(completeMethod);
    completeMethod = rt::Function();
    f.call(keep);
  }
  if (completeDestroy && !transfer_.active()) destroyHttp(keep);
}

// completeMethod does not run on failure, and completeDestroy is not looked at: a failed request
// is released even when it is false.
void HTTPBase::onError(const rt::HttpError& error) {
  auto keep = sharedAs(this);
  transfer_.release();
  event = HTTPEvent::fromError(error, url);
  frame::g::log().pushLog(this, frame::LogType::_ErrorLog,
                          (event.isSecurityError() ? "HTTPBase 沙箱错误 : " : "HTTPBase IO错误 : ") + url + " : " + event.toString());
  if (errorMethod) errorMethod.call(keep);
  if (!transfer_.active()) destroyHttp(keep);  // unless the callback started a new load on it
}

std::shared_ptr<HTTPBase> HTTPBase::getHttp(std::string_view url) { return Registry::find(url); }

// event is left alone, so a holder of the pointer can still read how the load ended, while data
// and isComplete go back to their empty state.
void HTTPBase::destroyHttp(const std::shared_ptr<HTTPBase>& request) {
  if (!request) return;
  request->url.clear();
  request->variables.reset();
  request->completeMethod = rt::Function();
  request->errorMethod = rt::Function();
  request->transfer_.reset();
  request->isComplete = false;
  request->data.clear();
  Registry::remove(request);
}

size_t HTTPBase::registeredCount() { return Registry::size(); }

}  // namespace lib

RT_CLASS_WIDE_STATE([] {
  lib::internal::RequestRegistry<lib::HTTPBase>::releaseAll();
  lib::HTTPBase::config_isLog = true;
});
