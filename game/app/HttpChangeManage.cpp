#include "game/app/HttpChangeManage.h"

#include <algorithm>
#include <cctype>

#include "engine/http/HttpClient.h"
#include "engine/media/WebView.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/app/AppKeys.h"
#include "game/app/InstalledConfig.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/system/SavedAccounts.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_root.h"
#include "lib/device/ListMacDo.h"
#include "lib/util/BigInt.h"
#include "ui/language/LanguageManage.h"

namespace app {
namespace {

frame::LogSource logSource() { return frame::LogSource::ofClass("system.HttpChangeManage"); }

std::string lang(const char* id) { return ui::language().getString(id); }

PromptOptions alert(const char* title, const char* content) {
  PromptOptions o;
  o.title = lang(title);
  o.windowTitle = o.title;
  o.content = lang(content);
  o.canClose = true;
  return o;
}


}  // namespace

void HttpChangeManage::show(const PromptOptions& options) const {
  if (show_) show_(options);
  else showPrompt(options);
}

std::shared_ptr<HttpChangeManage> HttpChangeManage::create(PromptShow show) {
  std::shared_ptr<HttpChangeManage> self(new HttpChangeManage());
  self->show_ = std::move(show);
  self->bridgeOwner_ = rt::Object::create();
  std::weak_ptr<HttpChangeManage> weak = self;
  self->bridge_ = rt::makeFunction([weak](rt::Args) {
    if (auto s = weak.lock()) s->isDo();
    return rt::Value();
  });
  frame::g::event().addEventBridge(rt::Value(self->bridgeOwner_), keys::kAccountSwitch, self->bridge_).release();
  return self;
}

HttpChangeManage::~HttpChangeManage() { request_.reset(); }

std::string HttpChangeManage::getServerId(const std::string& address, int32_t loginMode, int32_t platformId) {
  std::string_view digits = address;
  if (digits.starts_with("0x") || digits.starts_with("0X")) digits.remove_prefix(2);
  size_t n = 0;
  while (n < digits.size() && std::isxdigit(static_cast<unsigned char>(digits[n]))) ++n;
  const std::string number = n == 0 ? "0" : lib::BigInt("0x" + std::string(digits.substr(0, n))).toString();
  return number + "#" + std::to_string(loginMode) + "#" + std::to_string(platformId) + "#login3";
}

void HttpChangeManage::isDo() {
  if (endpoint_.empty()) {
    if (auto var = clientVar(AllData::getInstance().read(), "useMacChangeUrl")) endpoint_ = *var;
  }
  if (endpoint_.empty()) return;
  if (!rt::WebView::isWebAddress(endpoint_)) {
    frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, "帐号切换地址不是网址");
    return;
  }
  auto platform = AllData::getInstance().sys().platform();
  if (!platform.platformEvent().empty() || platform.loginMode() != 9 || platform.platformID() >= 29) {
    PromptOptions o = alert("SWG00101", "SWG00102");
    o.exit = PromptButton{lang("SWG00103"), nullptr};
    return show(o);
  }
  if (!addressesRead_) {
    addressesRead_ = true;
    const auto results = frame::g::event().runEventBridge(keys::kShortMacList);
    if (!results.empty()) {
      if (const rt::Array* list = results.front().asArray()) {
        for (const rt::Value& v : list->items()) {
          const std::string address = lib::ListMacDo::isOkMac(v.toString());
          if (address.empty()) continue;
          clientMacs_.push_back(address);
          serverIds_.push_back(getServerId(address, platform.loginMode(), platform.platformID()));
        }
      }
    }
  }
  if (clientMacs_.size() < 2) {
    PromptOptions o = alert("SWG00104", "SWG00105");
    o.exit = PromptButton{lang("SWG00103"), nullptr};
    return show(o);
  }
  if (answer_) return changeMacGo();
  send();
}

void HttpChangeManage::send() {
  auto ids = rt::Array::create();
  for (const auto& id : serverIds_) ids->push(rt::Value(id));
  const std::string user = frame::g::jsonGetStr(rt::Value(ids));
  if (frame::g::log().isLog)
    frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, "客户端检查MAC : ", std::to_string(serverIds_.size()),
                            " 个");
  rt::UrlVariables form;
  form.add("action", "checkusername");
  form.add("user", user);
  rt::HttpRequest request;
  request.url = endpoint_;
  request.method = rt::HttpMethod::Post;
  request.data = std::move(form);
  std::weak_ptr<HttpChangeManage> weak = weak_from_this();
  rt::HttpHandlers on;
  on.onComplete = [weak](const rt::HttpResponse& r) {
    if (auto s = weak.lock()) s->answered(r.text());
  };
  on.onError = [weak](const rt::HttpError& e) {
    if (auto s = weak.lock()) s->failed(e);
  };
  request_ = frame::g::http().load(std::move(request), std::move(on));
}

void HttpChangeManage::answered(const std::string& text) {
  request_.release();
  if (frame::g::log().isLog)
    frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, "服务器返回信息 : ", text);
  answer_.reset();
  try {
    const rt::Value parsed = frame::g::jsonGetObj(text);
    if (const rt::Array* list = parsed.asArray()) {
      std::vector<std::string> ids;
      for (const rt::Value& v : list->items()) ids.push_back(v.toString());
      answer_ = std::move(ids);
    }
  } catch (const std::exception&) {
    // Not JSON: no answer, so a later run asks again.
  }
  changeMacGo();
}

void HttpChangeManage::failed(const rt::HttpError& error) {
  request_.release();
  if (frame::g::log().isLog) {
    const bool security = error.kind == rt::HttpErrorKind::Security;
    frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog,
                            std::string(security ? "框架 Error 沙箱错误 : " : "框架 Error IO错误 : ") + error.message);
  }
  PromptOptions o;
  o.title = "网络错误";
  o.windowTitle = o.title;
  o.content = "请检查网络, 同步数据, url : " + endpoint_;
  o.canClose = true;
  std::weak_ptr<HttpChangeManage> weak = weak_from_this();
  o.yes = PromptButton{lang("SWG00111"), [weak] {
                         if (auto s = weak.lock()) s->send();
                       }};
  o.exit = PromptButton{lang("SWG00112"), nullptr};
  show(o);
}

void HttpChangeManage::changeMacGo() {
  if (!answer_ || answer_->size() < 2) {
    PromptOptions o = alert("SWG00104", "SWG00105");
    o.exit = PromptButton{lang("SWG00103"), nullptr};
    return show(o);
  }
  auto platform = AllData::getInstance().sys().platform();
  thisClientMac_ = getServerId(AllData::getInstance().sys().MAC(), platform.loginMode(), platform.platformID());
  const auto& ids = *answer_;
  const auto at = std::find(ids.begin(), ids.end(), thisClientMac_);
  const size_t position = at == ids.end() ? 0 : static_cast<size_t>(at - ids.begin()) + 1;
  PromptOptions o;
  o.title = lang("SWG00106");
  o.windowTitle = o.title;
  o.content = ui::language().getString("SWG00107", static_cast<double>(ids.size()), static_cast<double>(position));
  o.canClose = true;
  std::weak_ptr<HttpChangeManage> weak = weak_from_this();
  std::optional<PromptButton>* slots[] = {&o.yes, &o.no, &o.exit};
  size_t next = 0;
  for (size_t i = 0; i < ids.size() && next < 3; ++i) {
    if (ids[i] == thisClientMac_) continue;
    *slots[next++] = PromptButton{ui::language().getString("SWG00110", static_cast<double>(i + 1)), [weak, i] {
                                    if (auto s = weak.lock()) s->saveUserId(i);
                                  }};
  }
  show(o);
}

void HttpChangeManage::saveUserId(size_t i) {
  if (!answer_ || i >= answer_->size()) return;
  const std::string& id = (*answer_)[i];
  const auto at = std::find(serverIds_.begin(), serverIds_.end(), id);
  if (at == serverIds_.end()) {
    frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, "不可能的错误, ", id, "本地没有找到!");
    return;
  }
  auto& all = AllData::getInstance();
  auto& sys = all.sys();
  sys.setMAC("0x" + clientMacs_[static_cast<size_t>(at - serverIds_.begin())]);
  model::dropSavedCredentials(sys);
  all.info().setAccountID(0);
  PromptOptions o = alert("SWG00108", "SWG00109");
  o.yes = PromptButton{lang("SWG00103"), [] { scene::openWindow(keys::kLoginView); }};
  show(o);
}

}  // namespace app
