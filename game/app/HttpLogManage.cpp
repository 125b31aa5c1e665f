/*
 * Sends queued client events one at a time: the front type is turned into a form from the shared
 * game records, posted, and removed when an answer, an error or the timeout arrives. pushList
 * starts the front entry and finished takes it off, so the two drive each other until the queue is
 * empty or the front entry has no form. The form is built at sending time and so carries the ids
 * known then, not those at queueing.
 */
#include "game/app/HttpLogManage.h"

#include <string>

#include "engine/http/HttpClient.h"
#include "engine/media/WebView.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/app/AppKeys.h"
#include "game/app/EditionSettings.h"
#include "game/app/InstalledConfig.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"

namespace app {
namespace {

frame::LogSource logSource() { return frame::LogSource::ofClass("system.HttpLogManage"); }
void userLog(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, text); }
void errorLog(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, text); }

// The first saved account's zone, 0 when none is saved.
uint32_t lastZone(model::SystemModel& sys) {
  auto accounts = sys.userAccountList().getAll();
  return accounts.empty() ? 0 : accounts.front().zoneId();
}

}  // namespace

std::shared_ptr<HttpLogManage> HttpLogManage::create() {
  std::shared_ptr<HttpLogManage> self(new HttpLogManage());
  self->bridgeOwner_ = rt::Object::create();
  std::weak_ptr<HttpLogManage> weak = self;
  // The bridge function holds only a weak reference: it does not keep the object alive, and a call
  // after its destruction does nothing.
  self->bridge_ = rt::makeFunction([weak](rt::Args args) {
    if (auto s = weak.lock(); s && !args.empty()) s->pusLog(args[0].toInt32());
    return rt::Value();
  });
  frame::g::event().addEventBridge(rt::Value(self->bridgeOwner_), keys::kHttpLog, self->bridge_).release();
  return self;
}

HttpLogManage::~HttpLogManage() {
  request_.reset();
  // The timer is reached through frame::g, which may already be gone when the object is destroyed
  // at shutdown.
  if (frame::g::exists()) cancelTimeout();
}

std::string HttpLogManage::endpoint() {
  std::string url;
  // A variable that is present decides alone: if its text is not a web address the result is "",
  // without falling back to the edition settings.
  if (auto var = clientVar(AllData::getInstance().read(), "pushLogUrl")) {
    url = *var;
  } else {
    // The built-in endpoint: the edition's own for the language when it names one, else the web host's.
    const std::string& language = ASLanguage::o().defaultName;
    const auto& settings = EditionSettings::current();
    if (language == "ko_kr") url = settings.text("log.url.ko_kr");
    else if (language == "id_id") url = settings.text("log.url.id_id");
    else url = settings.text("log.url");
    if (url.empty()) url = builtInEndpoint(settings.text(EditionSettings::kWebHost), kClientLogPath);
  }
  return rt::WebView::isWebAddress(url) ? url : "";
}

std::optional<rt::UrlVariables> HttpLogManage::formOf(int32_t type) {
  auto& all = AllData::getInstance();
  auto& sys = all.sys();
  const uint32_t account = all.info().accountID();
  const uint32_t role = all.info().user().id();
  if (type < 1 || type > 3) {
    errorLog("传入的日志类型没找到");
    return std::nullopt;
  }
  // Type 1 needs no ids, so it can go out before a login; types 2 and 3 need both the account and
  // the role.
  if (type != 1 && account == 0) {
    errorLog("[日志]账户ID为0");
    return std::nullopt;
  }
  if (type != 1 && role == 0) {
    errorLog("[日志]角色ID为0");
    return std::nullopt;
  }
  auto web = sys.webMessage();
  rt::UrlVariables form;
  form.add("method", "post");
  form.add("gameid", std::to_string(web.gameid()));
  form.add("os", web.os());
  form.add("pt", web.pt());
  form.add("versions", sys.clientVer());
  form.add("imei", sys.IMEI());
  form.add("openudid", sys.OpenUDID());
  form.add("mac", sys.MAC());
  form.add("idfa", sys.IDFA());
  form.add("cid", std::to_string(web.cid()));
  form.add("gid", std::to_string(lastZone(sys)));
  form.add("action", type == 1 ? "open" : "logingame");
  form.add("info", type == 1 ? "open" : type == 2 ? "login" : "regist");
  if (type != 1) {
    form.add("userid", std::to_string(account));
    form.add("roleid", std::to_string(role));
  }
  return form;
}

// With 1 under way, queueing 2 gives {1, 2} and 2 waits; queueing 2 again changes nothing, while
// queueing 1 again restarts its request. Repeating the front type is also how an entry left
// without ids gets another try.
void HttpLogManage::pusLog(int32_t type) {
  const std::string t = std::to_string(type);
  if (queue_.empty()) {
    queue_.push_back(type);
    userLog("[日志]排入队列 : " + t);
    return pushList();
  }
  if (queue_.front() == type) {
    userLog("[日志]停掉并重发 : " + t);
    return pushList();
  }
  for (size_t i = 1; i < queue_.size(); ++i) {
    if (queue_[i] == type) return userLog("[日志]日志中已有 : " + t);
  }
  queue_.push_back(type);
  userLog("[日志]排入队列 : " + t);
  // While a request runs, finished will start the next one. With none running, the front entry was
  // left waiting for its ids, so it is tried again now, ahead of the new one.
  if (!inFlight()) pushList();
}

void HttpLogManage::cancelTimeout() { frame::g::time().delRunTimer(kLogTimeoutTimer); }

void HttpLogManage::pushList() {
  // Dropping the old timer and request first keeps at most one of each, so a restarted entry is
  // not ended by its earlier timeout.
  cancelTimeout();
  request_.reset();
  if (queue_.empty()) return;
  const int32_t type = queue_.front();
  auto form = formOf(type);
  if (!form) return;
  const std::string url = endpoint();
  userLog("[日志]url : " + url);
  if (url.empty()) {
    // No log server in this installation: the event is spent without a failure.
    queue_.pop_front();
    userLog("[日志]没有地址,跳过 : " + std::to_string(type));
    return pushList();
  }
  rt::HttpRequest request;
  request.url = url;
  request.method = rt::HttpMethod::Post;
  request.data = std::move(*form);
  std::weak_ptr<HttpLogManage> weak = weak_from_this();
  rt::HttpHandlers on;
  on.onComplete = [weak](const rt::HttpResponse&) {
    if (auto s = weak.lock()) s->finished(true);
  };
  on.onError = [weak](const rt::HttpError&) {
    if (auto s = weak.lock()) s->finished(false);
  };
  request_ = frame::g::http().load(std::move(request), std::move(on));
  auto timer = frame::g::time().addRunTimer(kLogTimeoutTimer);
  // setRunTime takes a point in time, not a duration: at clock 5,000 the timeout falls at 65,000.
  timer->setRunTime(frame::g::time().getTime() + kLogTimeoutMs, rt::makeFunction([weak] {
                      if (auto s = weak.lock()) s->finished(false);
                    }));
}

void HttpLogManage::finished(bool ok) {
  // The request is over (or abandoned); state first, so the next send finds the queue as it is.
  request_.release();
  cancelTimeout();
  if (queue_.empty()) return;
  const int32_t type = queue_.front();
  // Success and failure both remove the entry, so a failing server does not hold up those behind
  // it: {1, 2} becomes {2}, and 2 is sent.
  queue_.pop_front();
  if (ok) userLog("[日志]发送成功 : " + std::to_string(type));
  else if (frame::g::log().isLog) errorLog("[日志]发送失败 : 跳过重发");
  if (!queue_.empty()) pushList();
}

}  // namespace app
