#include "game/app/HttpJFQManage.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/crypto/Md5.h"
#include "engine/device/DeviceInfo.h"
#include "engine/http/HttpClient.h"
#include "engine/media/WebView.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "frame/system/Status.h"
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
#include "lib/device/NetworkMAC.h"
#include "lib/time/TimePointRun.h"

namespace app {
namespace {

frame::LogSource logSource() { return frame::LogSource::ofClass("system.HttpJFQManage"); }
void userLog(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, text); }

lib::MacNameTable macTable() {
  if (frame::g::status().osType() != "IOS") return lib::NetworkMAC::MinMacNameList();
  lib::MacNameTable table;
  const auto results = frame::g::event().runEventBridge(keys::kMacList);
  if (results.empty()) return table;
  if (const rt::Object* map = results.front().asObject())
    for (const auto& [name, value] : map->entries()) table.emplace_back(name, value.toString());
  return table;
}

}  // namespace

std::shared_ptr<HttpJFQManage> HttpJFQManage::create() {
  std::shared_ptr<HttpJFQManage> self(new HttpJFQManage());
  userLog("[积分墙]启动");
  std::weak_ptr<HttpJFQManage> weak = self;
  auto on = [weak](void (HttpJFQManage::*step)()) {
    return rt::makeFunction([weak, step](rt::Args) {
      if (auto s = weak.lock()) ((*s).*step)();
      return rt::Value();
    });
  };
  self->accountWatch_ = on(&HttpJFQManage::accountStep);
  self->roleWatch_ = on(&HttpJFQManage::roleStep);
  self->decideWatch_ = on(&HttpJFQManage::sendInfo);
  const rt::Value info(AllData::getInstance().allInfo());
  auto& events = frame::g::event();
  events.addEventData(info, "accountID", self->accountWatch_).release();
  events.addEventData(info, "user.id", self->roleWatch_).release();
  events.addEventData(info, "user.level", self->decideWatch_).release();
  events.addEventData(info, "user.exp", self->decideWatch_).release();
  self->watching_ = true;
  return self;
}

HttpJFQManage::~HttpJFQManage() {
  request_.reset();
  if (frame::g::exists()) unwatch();
}

void HttpJFQManage::unwatch() {
  if (!watching_ || !AllData::exists()) return;
  watching_ = false;
  const rt::Value info(AllData::getInstance().allInfo());
  for (const auto* f : {&accountWatch_, &roleWatch_, &decideWatch_}) frame::g::event().removeEventData(info, "", *f);
}

void HttpJFQManage::accountStep() {
  if (isPost_) return;
  const uint32_t account = AllData::getInstance().info().accountID();
  if (account == 0) return;
  accountId_ = std::to_string(account);
  sendInfo();
}

void HttpJFQManage::roleStep() {
  if (isPost_) return;
  const uint32_t role = AllData::getInstance().info().user().id();
  if (role == 0) return;
  id_ = std::to_string(role);
  sendInfo();
}

void HttpJFQManage::sendInfo() {
  if (isPost_ || accountId_.empty() || id_.empty()) return userLog("[积分墙]条件不足");
  auto user = AllData::getInstance().info().user();
  const auto level = user.level();
  const auto exp = user.exp();
  if (ASLanguage::o().defaultName == "ko_kr") {
    if (isStart_ && level == 3) return pushMac(accountId_, id_);
    if (level < 3) {
      userLog("[积分墙]等级<3,启动");
      isStart_ = true;
      return;
    }
    if (!isStart_ && level > 2) return del();
    return;
  }
  if (level > 1 && exp > 1) return del();
  if (exp == 0) return pushMac(accountId_, id_);
  userLog("[积分墙]经验!=0");
}

std::string HttpJFQManage::macJson(const lib::MacNameTable& table) {
  auto object = rt::Object::create();
  std::vector<std::string> seen;
  for (const auto& [name, address] : table) {
    if (address == "020000000000" || std::find(seen.begin(), seen.end(), address) != seen.end()) continue;
    object->set(std::to_string(seen.size()), address);
    seen.push_back(address);
  }
  return frame::g::jsonGetStr(rt::Value(object));
}

std::string HttpJFQManage::sign(const std::string& gameid, const std::string& mac, const std::string& idfa,
                                const std::string& openUdid, const std::string& salt) {
  return rt::md5Hex(gameid + mac + idfa + openUdid + salt);
}

void HttpJFQManage::pushMac(const std::string& accountId, const std::string& roleId) {
  isPost_ = true;
  request_.reset();
  auto& sys = AllData::getInstance().sys();
  std::string url;
  if (auto var = clientVar(AllData::getInstance().read(), "pushJfqUrl")) url = *var;
  else url = EditionSettings::current().text("jfq.url");
  if (url.empty()) url = builtInEndpoint(EditionSettings::current().text(EditionSettings::kWebHost), kOfferWallPath);
  const std::string salt = EditionSettings::current().text("jfq.salt");
  if (!rt::WebView::isWebAddress(url) || salt.empty()) {
    userLog("[积分墙]没有地址或签名密钥,放弃推送");
    return del();
  }
  const lib::MacNameTable table = macTable();
  const std::string mac = table.empty() ? "" : macJson(table);
  auto accounts = sys.userAccountList().getAll();
  if (accounts.empty()) {
    userLog("[积分墙]推送积分墙信息,缺少分区ID,放弃推送");
    return del();
  }
  auto web = sys.webMessage();
  const std::string gameid = std::to_string(web.gameid());
  auto data = rt::Object::create();
  data->set("userId", accountId);
  data->set("playId", roleId);
  data->set("os", rt::DeviceInfo::osVersion());
  data->set("gid", accounts.front().zoneId());
  data->set("pt", web.pt());
  rt::UrlVariables form;
  form.add("gameid", gameid);
  form.add("mac", mac);
  form.add("idfa", sys.IDFA());
  form.add("openudid", sys.OpenUDID());
  form.add("imei", sys.IMEI());
  form.add("os", web.os());
  form.add("data", frame::g::jsonGetStr(rt::Value(data)));
  form.add("sign", sign(gameid, mac, sys.IDFA(), sys.OpenUDID(), salt));
  userLog("[积分墙]推送 url : " + url);
  rt::HttpRequest request;
  request.url = url;
  request.method = rt::HttpMethod::Post;
  request.data = std::move(form);
  std::weak_ptr<HttpJFQManage> weak = weak_from_this();
  rt::HttpHandlers on;
  on.onComplete = [weak](const rt::HttpResponse&) {
    auto s = weak.lock();
    if (!s) return;
    s->request_.release();
    s->del();
    userLog("[积分墙]积分墙发送成功");
  };
  on.onError = [weak, accountId, roleId](const rt::HttpError& e) {
    auto s = weak.lock();
    if (!s) return;
    s->request_.release();
    if (frame::g::log().isLog)
      frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, "[积分墙]发送失败 : ", e.message);
    lib::TimePointRun::addOffset(kJfqRetryMs, rt::makeFunction([weak, accountId, roleId] {
                                   if (auto again = weak.lock()) again->pushMac(accountId, roleId);
                                 }));
  };
  request_ = frame::g::http().load(std::move(request), std::move(on));
}

void HttpJFQManage::del() {
  request_.reset();
  isPost_ = true;
  unwatch();
  userLog("[积分墙]卸载");
}

}  // namespace app
