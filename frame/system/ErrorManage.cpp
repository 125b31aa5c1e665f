/*
 * Gathers errors from the loop's hook and from explicit calls into send(), which logs each report
 * and then posts it to the registered servers. A detail text moves from pending to posted when its
 * last request has ended and at least one succeeded; both lists serve to hold back repeats. The
 * endpoints of one report share a countdown and a success flag, and each request keeps a token in
 * the list of running requests until it finishes.
 */
#include "frame/system/ErrorManage.h"

#include <algorithm>
#include <cmath>

#include "engine/app/FrameLoop.h"
#include "engine/app/PlatformFacts.h"
#include "engine/http/HttpClient.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/MuroFrame.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/time/TimeObj.h"

namespace frame {
namespace {

// Built on the first call and reused, so the class name is converted once.
const LogSource& source() {
  static const LogSource s = LogSource::ofClass("cn.zuv.muroframe.client.system.ErrorManage");
  return s;
}

// Searching backwards from position 0 can match only at the very start, so the scheme has to be a
// prefix; the comparison is case-sensitive.
bool isWebAddress(const std::string& url) { return url.rfind("http://", 0) == 0 || url.rfind("https://", 0) == 0; }

double sinceStart() {
  const rt::FrameLoop* loop = g::loopOrNull();
  return loop ? std::floor(loop->now()) : 0;
}

}  // namespace

ErrorManage::ErrorManage(MuroFrame& frame) : frame_(frame) {}
// Defined here because the header only declares HttpClient, and the unique_ptr needs the complete
// type to destroy it.
ErrorManage::~ErrorManage() = default;

rt::HttpClient& ErrorManage::http() {
  // Created on first use, since the client needs the loop, which may not exist yet when the
  // manager is built.
  if (!http_) http_ = std::make_unique<rt::HttpClient>(g::loop());
  return *http_;
}

void ErrorManage::start() {
  if (!frame_.bridge().hasSwfRoot()) {
    if (frame_.log().isLog) frame_.log().pushLog(source(), LogType::_Frame, "开始错误监控出错, 必须先要设置 g.bridge.swfRoot");
    return;
  }
  rt::FrameLoop* loop = g::loopOrNull();
  if (!loop) {
    if (frame_.log().isLog) frame_.log().pushLog(source(), LogType::_Frame, "开始错误监控出错, 必须先等运行环境初始化完毕");
    return;
  }
  loop->setErrorHook([this](std::string_view where, std::string_view what) {
    // The place becomes part of the detail, and repeats are judged by the detail: the same message
    // from two places makes two reports.
    reportUncaught("", "Error", std::string(what), std::string(where) + ": " + std::string(what));
  });
  if (frame_.log().isLog) frame_.log().pushLog(source(), LogType::_Frame, "开始错误监控");
}

void ErrorManage::addPushServer(const std::string& url, const std::string& postName,
                                std::vector<rt::Function> addInfoMethod) {
  // Reports carry device facts: they go only to web addresses.
  if (!isWebAddress(url)) {
    frame_.log().pushLog(source(), LogType::_Warning, "错误报告地址必须是 http 或 https: " + url);
    return;
  }
  servers_.push_back({url, postName, std::move(addInfoMethod)});
}

// Calling this twice with the same text logs it twice, but by default the second call posts
// nothing while the first is pending or once it has been posted.
void ErrorManage::sendInfo(const std::string& info) { send("8888", "自定义", "自定义", info); }

void ErrorManage::reportUncaught(const std::string& id, const std::string& name, const std::string& message,
                                 const std::string& detail) {
  send(id, name, message, detail);
}

rt::Value ErrorManage::deviceRecord() const {
  const auto& facts = rt::platformFacts();
  const rt::FrameLoop* loop = g::loopOrNull();
  return rt::Object::create({{"frameID", frame_.frameId()},
                             {"stageWidth", facts.screenWidth},
                             {"stageHeight", facts.screenHeight},
                             {"frameRate", loop ? loop->frameRate() : 0.0},
                             {"OS", facts.os},
                             {"DPI", facts.dpi},
                             {"flashVer", facts.os},
                             {"debug", false}});
}

void ErrorManage::send(const std::string& id, const std::string& name, const std::string& message,
                       const std::string& detail) {
  // Both times are taken once, before any server is handled, so all endpoints receive the same
  // values for one report.
  const double time = sinceStart();
  const double clock = frame_.time().getTime();
  if (frame_.log().isLog) {
    frame_.log().pushLog(source(), LogType::_ErrorLog, "框架 Error 模块 详细 : \n" + detail);
    frame_.log().pushLog(source(), LogType::_ErrorLog,
                         "框架 Error 模块 ID   : " + id + " Name : " + name + " 信息 : " + message);
  }
  if (!config_httpPost) return;
  const auto known = [&](const std::vector<std::string>& list) {
    return std::find(list.begin(), list.end(), detail) != list.end();
  };
  // The pending list matters as much as the posted one: an error raised on every frame would
  // otherwise be posted again and again until the first answer arrives.
  if (!config_postRepeat && (known(posted_) || known(pending_))) return;
  // Must come before the detail is marked pending, because with no request to settle it the mark
  // would never be removed.
  if (servers_.empty()) return;
  pending_.push_back(detail);
  // Shared by the callbacks of all requests, which end after send() has returned. With 3 servers
  // the count goes 3, 2, 1, 0, and one success among them is enough to make the detail posted.
  auto remaining = std::make_shared<size_t>(servers_.size());
  auto succeeded = std::make_shared<bool>(false);
  // A report counts as posted once a post of it succeeded; until then the same text may be tried again.
  auto settle = [this, detail, remaining, succeeded] {
    if (--*remaining > 0) return;
    // Erases a single match, because with repeats allowed the same detail can be pending for
    // several reports at once.
    if (auto it = std::find(pending_.begin(), pending_.end(), detail); it != pending_.end()) pending_.erase(it);
    if (*succeeded) posted_.push_back(detail);
  };
  for (const auto& server : servers_) {
    // Collected anew for each server, as each has its own functions. One that throws a standard
    // exception is logged and adds no value, so later values move up and the report is still sent.
    auto add = rt::Array::create();
    for (const auto& f : server.add) {
      try {
        add->push(f());
      } catch (const std::exception& e) {
        if (frame_.log().isLog) frame_.log().pushLog(source(), LogType::_ErrorLog, std::string("框架 Error 抓取错误 : ") + e.what());
      }
    }
    const rt::Value record = rt::Object::create({{"time", time},
                                                 {"nt", clock},
                                                 {"id", id},
                                                 {"name", name},
                                                 {"msg", message},
                                                 {"info", detail},
                                                 {"dev", deviceRecord()},
                                                 {"add", add}});
    rt::UrlVariables vars;
    vars.add(server.postName, g::jsonGetStr(record));
    vars.add("exampleSessionId", rt::numberToString(clock));
    rt::HttpRequest request;
    request.url = server.url;
    request.method = rt::HttpMethod::Post;
    request.data = std::move(vars);
    // The token exists before the request so that the callbacks can capture it and later find
    // their own entry in the list of running requests.
    auto token = std::make_shared<rt::Subscription>();
    auto finish = [this, token, settle] {
      settle();
      std::erase(requests_, token);
    };
    rt::HttpHandlers handlers;
    handlers.onComplete = [finish, succeeded](const rt::HttpResponse&) {
      *succeeded = true;
      // Runs after the success flag is set, since settling the last request reads that flag.
      finish();
    };
    handlers.onError = [this, finish](const rt::HttpError& error) {
      if (frame_.log().isLog) {
        const bool security = error.kind == rt::HttpErrorKind::Security;
        frame_.log().pushLog(source(), LogType::_ErrorLog,
                             std::string(security ? "框架 Error 沙箱错误 : " : "框架 Error IO错误 : ") + error.message);
      }
      // A failed request must settle too, or the countdown would never reach 0 and the detail
      // would stay pending.
      finish();
    };
    *token = http().load(std::move(request), std::move(handlers));
    // Keeps the subscription held and counted by inFlight() until finish erases it.
    requests_.push_back(token);
  }
}

}  // namespace frame
