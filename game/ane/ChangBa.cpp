/*
 * Reports two events, a registration and the reaching of one set level, to a partner's web address
 * as URL queries. init() ties them to a bridge key and to a watch on the user's level. The first
 * time the level matches, a registration report goes out; when it ends, in success or failure, the
 * level report follows if the level still matches. Without a valid address nothing is sent.
 */
#include "game/ane/ChangBa.h"

#include <algorithm>
#include <sstream>

#include "engine/http/HttpRequest.h"
#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "game/ane/AneKeys.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_root.h"
#include "lib/device/IOSNetworkMAC.h"
#include "lib/http/HTTPBase.h"

namespace ane {
namespace {

void sendByHttp(const std::string& url, std::function<void(const std::string&)> reply, std::function<void()> error) {
  lib::HTTPBase::create(
      url, rt::makeFunction([reply](lib::HTTPBase& r) { reply(r.data); }), false, nullptr, false, true,
      rt::makeFunction([error](lib::HTTPBase&) { error(); }));
}

}  // namespace

ChangBa::Settings ChangBa::settingsOf(const std::string& origin, const std::string& identifiers) {
  Settings s;
  s.origin = origin;
  std::stringstream list(identifiers);
  std::string item;
  while (std::getline(list, item, ',')) {
    // Blanks go first, so "account, macaddress" sets both flags; unknown names are ignored.
    item.erase(std::remove(item.begin(), item.end(), ' '), item.end());
    if (item == "account") s.sendAccount = true;
    if (item == "macaddress") s.sendMacList = true;
  }
  return s;
}

// Trailing slashes are dropped before the check, so they do no harm, but a slash left inside the
// host part, as in "host/x", gives "". So does a missing or upper-case scheme.
std::string ChangBa::endpointOf(const std::string& origin) {
  std::string base = origin;
  while (!base.empty() && base.back() == '/') base.pop_back();
  size_t hostAt = 0;
  if (base.rfind("https://", 0) == 0) hostAt = 8;
  else if (base.rfind("http://", 0) == 0) hostAt = 7;
  else return "";
  const std::string host = base.substr(hostAt);
  // A plain host (and port): no path, query, user part or blank can ride along.
  if (host.empty() || host.find_first_of("/?#@ \\\t\r\n") != std::string::npos) return "";
  return base + kPath;
}

// The address is computed from settings_, since the parameter has been moved from; settings_ must
// therefore be declared before changbaUrl_ in the class. An empty send or macs falls back to the
// real transport or device list.
ChangBa::ChangBa(Settings settings, Send send, MacList macs)
    : settings_(std::move(settings)),
      changbaUrl_(endpointOf(settings_.origin)),
      send_(send ? std::move(send) : Send(sendByHttp)),
      macs_(macs ? std::move(macs) : MacList(lib::IOSNetworkMAC::MinMacList)) {}

void ChangBa::init(Continuation) {
  // The object must already be held by a shared_ptr; otherwise this reference is empty and neither
  // handler would ever run.
  std::weak_ptr<ChangBa> weak = weak_from_this();
  bridges_.watch<ChangBa>(weak, "user.level", [](ChangBa& s) { s.levelUP(); });
  bridges_.on<ChangBa>(weak, keys::platformKey(keys::store::kChangBa, keys::verb::kRegistered),
                       [](ChangBa& s, rt::Args) { s.registerReport(); });
  if (changbaUrl_.empty()) log_.user("合作方地址未配置,不发送");
  log_.user("唱吧初始化完毕");
}

// Strips the separators and returns JSON text: AA-BB and CC:DD give ["AABB","CCDD"].
std::string ChangBa::macAddressValue() const {
  auto list = rt::Array::create();
  for (std::string mac : macs_()) {
    mac.erase(std::remove_if(mac.begin(), mac.end(), [](char c) { return c == '-' || c == ':'; }), mac.end());
    list->push(rt::Value(mac));
  }
  auto text = rt::jsonStringify(rt::Value(list));
  return text.ok() ? text.value() : "[]";
}

std::string ChangBa::query(const std::string& event) const {
  std::string url = changbaUrl_ + "?event=" + rt::percentEncode(event);
  if (settings_.sendAccount) url += "&account=" + rt::percentEncode(app::AllData::getInstance().sys().MAC());
  if (settings_.sendMacList) url += "&macaddress=" + rt::percentEncode(macAddressValue());
  return url;
}

void ChangBa::registerReport() {
  if (changbaUrl_.empty()) return;
  log_.user("register发送MAC地址 : " + (settings_.sendMacList ? macAddressValue() : std::string()));
  const uint64_t id = pending_ = ++issued_;
  std::weak_ptr<ChangBa> weak = weak_from_this();
  // Serves both outcomes; a null reply means failure.
  auto ended = [weak, id](const std::string* reply) {
    auto s = weak.lock();
    if (!s) return;
    if (reply) s->log_.user("注册返回 : " + *reply);
    else s->log_.user("注册返回失败");
    // A late ending must not clear a newer request's mark: if request 2 started meanwhile, the end
    // of request 1 leaves pending_ at 2.
    if (s->pending_ == id) s->pending_ = 0;
    if (s->isLvUP_) s->levelUP();
  };
  send_(query("register"), [ended](const std::string& reply) { ended(&reply); }, [ended] { ended(nullptr); });
}

void ChangBa::levelUP() {
  // Only the exact level passes; higher ones are ignored too.
  if (app::AllData::getInstance().info().user().level() != kChangbaLv) return;
  if (!isLvUP_) {
    // Set before the report goes out: if the reply came at once, a flag still false would make its
    // ending skip the level report.
    isLvUP_ = true;
    registerReport();
    return;
  }
  if (changbaUrl_.empty()) return;
  log_.user("等级达到传输");
  log_.user("levelreach发送MAC地址 : " + (settings_.sendMacList ? macAddressValue() : std::string()));
  const uint64_t id = pending_ = ++issued_;
  std::weak_ptr<ChangBa> weak = weak_from_this();
  // These endings do not call levelUP(), so the chain stops here.
  send_(
      query("levelreach"),
      [weak, id](const std::string& reply) {
        auto s = weak.lock();
        if (!s) return;
        s->log_.user("等级达到返回 : " + reply);
        if (s->pending_ == id) s->pending_ = 0;
      },
      [weak, id] {
        if (auto s = weak.lock(); s && s->pending_ == id) s->pending_ = 0;
      });
}

}  // namespace ane
