#include "lib/http/HTTPBase.h"

#include <algorithm>
#include <vector>

#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "lib/http/internal/HttpService.h"

namespace lib {
namespace {

std::vector<std::shared_ptr<HTTPBase>>& registry() {
  static std::vector<std::shared_ptr<HTTPBase>> requests;
  return requests;
}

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
  auto self = sharedAs(this);
  auto& requests = registry();
  if (std::find(requests.begin(), requests.end(), self) == requests.end()) requests.push_back(self);
  url = std::move(newUrl);
  variables = std::move(vars);
  completeMethod = std::move(complete);
  errorMethod = std::move(error);
  completeDestroy = destroyAfter;
  isComplete = false;
  transfer_.reset();

  rt::HttpHandlers on;
  std::weak_ptr<HTTPBase> weak = self;
  on.onStatus = [weak](const rt::HttpStatus& status) {
    if (auto s = weak.lock()) {
      HTTPEvent e{"httpStatus", status.code, {}, status.url};
      s->log("HTTPBase httpStatusHandler : " + e.toString());
    }
  };
  on.onProgress = [weak](uint64_t loaded, uint64_t total) {
    if (auto s = weak.lock())
      s->log("HTTPBase 下载中 : 总大小:" + std::to_string(total) + " 剩余大小:" + std::to_string(loaded));
  };
  on.onComplete = [weak](const rt::HttpResponse& response) {
    if (auto s = weak.lock()) s->onComplete(response.text(), response.status, response.url);
  };
  on.onError = [weak](const rt::HttpError& e) {
    if (auto s = weak.lock()) s->onError(static_cast<int>(e.kind), e.status, e.message);
  };
  rt::HttpRequest request = internal::buildRequest(url, variables, isCache, isPost);
  log("HTTPBase 打开连接 : " + url);
  transfer_ = frame::g::http().load(std::move(request), std::move(on));
}

void HTTPBase::onComplete(const std::string& text, int status, const std::string& answeredUrl) {
  auto keep = sharedAs(this);
  transfer_.release();
  isComplete = true;
  event = HTTPEvent{"complete", status, {}, answeredUrl};
  data = text;
  log("HTTPBase 完成 : " + event.toString());
  if (completeMethod) {
    // Cleared first, so that it runs once per load.
    const rt::Function f = std::move(completeMethod);
    completeMethod = rt::Function();
    f.call(keep);
  }
  if (completeDestroy && !transfer_.active()) destroyHttp(keep);
}

void HTTPBase::onError(int kind, int status, const std::string& message) {
  auto keep = sharedAs(this);
  transfer_.release();
  const bool security = kind == static_cast<int>(rt::HttpErrorKind::Security);
  event = HTTPEvent{security ? "securityError" : "ioError", status, message, url};
  frame::g::log().pushLog(this, frame::LogType::_ErrorLog,
                          (security ? "HTTPBase 沙箱错误 : " : "HTTPBase IO错误 : ") + url + " : " + event.toString());
  if (errorMethod) errorMethod.call(keep);
  if (!transfer_.active()) destroyHttp(keep);  // unless the callback started a new load on it
}

std::shared_ptr<HTTPBase> HTTPBase::getHttp(std::string_view url) {
  for (const auto& r : registry())
    if (r->url == url) return r;
  return nullptr;
}

void HTTPBase::destroyHttp(const std::shared_ptr<HTTPBase>& request) {
  if (!request) return;
  request->url.clear();
  request->variables.reset();
  request->completeMethod = rt::Function();
  request->errorMethod = rt::Function();
  request->transfer_.reset();
  request->isComplete = false;
  request->data.clear();
  std::erase(registry(), request);
}

size_t HTTPBase::registeredCount() { return registry().size(); }

}  // namespace lib
