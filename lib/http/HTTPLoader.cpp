/*
 * Fetches one picture and decodes it in two steps: first the HTTP answer, then the decoder's
 * result, each with its own way to fail. create() starts the load at once. Success, fail() and
 * unload() all set ended_, which nothing here sets back, so the first of them decides the outcome
 * and a loader serves one load.
 */
#include "lib/http/HTTPLoader.h"

#include "engine/base/ClassWideState.h"
#include "engine/render/ImageDecoder.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "lib/http/internal/HttpService.h"

namespace lib {

bool HTTPLoader::config_isLog = true;

std::shared_ptr<HTTPLoader> HTTPLoader::create(std::string url, rt::Function completeMethod,
                                               rt::Function errorMethod) {
  auto loader = std::make_shared<HTTPLoader>();
  loader->url = std::move(url);
  loader->completeMethod = std::move(completeMethod);
  loader->errorMethod = std::move(errorMethod);
  loader->start();
  return loader;
}

void HTTPLoader::log(const std::string& text) const {
  if (config_isLog) frame::g::log().pushLog(this, frame::LogType::_Record, text);
}

void HTTPLoader::start() {
  rt::HttpHandlers on;
  // The load keeps its loader alive until it ends, as the platform's loader does.
  auto self = sharedAs(this);
  on.onProgress = [this](uint64_t loaded, uint64_t total) {
    log("HTTPLoader 下载中 : 总大小:" + std::to_string(total) + " 剩余大小:" + std::to_string(loaded));
  };
  on.onComplete = [this, self](const rt::HttpResponse& response) {
    transfer_.release();
    // Copied out because the decoder's callback may run after response is gone.
    const int status = response.status;
    const std::string answered = response.url;
    rt::decodeBitmapData(response.body, [s = self, status, answered](rt::Result<std::shared_ptr<rt::BitmapData>> r) {
      // unload() may have come between the answer and the decoded picture; the result is then
      // dropped.
      if (s->ended_) return;
      if (!r.ok()) {
        // Bytes that are no picture become an ioError that still carries the server's status, for
        // example 200.
        s->fail(false, status, r.status().message());
        return;
      }
      s->ended_ = true;
      s->content = *r;
      s->event = HTTPEvent{"complete", status, {}, answered};
      s->log("HTTPLoader 完成 : " + s->event.toString());
      const rt::Function complete = std::move(s->completeMethod);
      // Both are cleared before the call, so neither can run again, and what they captured is let
      // go once the call returns, such as the request that HTTPBitmapData's callbacks hold.
      s->completeMethod = s->errorMethod = rt::Function();
      if (complete) complete.call(s);
    }, frame::g::loop());
  };
  on.onError = [this, self](const rt::HttpError& e) {
    transfer_.release();
    fail(e.kind == rt::HttpErrorKind::Security, e.status, e.message);
  };
  rt::HttpRequest request;
  request.url = url;
  transfer_ = frame::g::http().load(std::move(request), std::move(on));
}

void HTTPLoader::fail(bool security, int status, const std::string& message) {
  auto keep = sharedAs(this);
  if (ended_) return;
  ended_ = true;
  event = HTTPEvent{security ? "securityError" : "ioError", status, message, url};
  frame::g::log().pushLog(this, frame::LogType::_ErrorLog,
                          security ? "HTTPLoader 沙箱错误 : " + event.toString()
                                   : "HTTPLoader IO错误 : " + url + " 数据 " + event.toString());
  const rt::Function error = std::move(errorMethod);
  completeMethod = errorMethod = rt::Function();
  if (error) error.call(keep);
}

void HTTPLoader::unload() {
  // Covers a decode already under way, which cancelling the transfer does not stop.
  ended_ = true;
  transfer_.reset();
  completeMethod = errorMethod = rt::Function();
}

}  // namespace lib

RT_CLASS_WIDE_STATE([] { ::lib::HTTPLoader::config_isLog = true; });
