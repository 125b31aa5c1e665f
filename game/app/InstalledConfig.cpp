/*
 * Turns parsed configuration documents and client variables into the settings held by the system
 * model, the language holder and the error reporter. applyConfigXml has to come first, since the
 * platform type it stores selects the row in applyPlatformConfig and is looked up again by
 * applyClientVars. Calling applyClientVars after startErrorReports lets a configured report
 * address replace the built-in one. Absent elements mostly become empty text or 0; only a missing
 * root is an error.
 */
#include "game/app/InstalledConfig.h"

#include <cctype>

#include "engine/media/WebView.h"
#include "engine/value/Array.h"
#include "frame/system/ErrorManage.h"
#include "game/app/ASLanguage.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/system_edition.h"

namespace app {
namespace {

// Gives an empty value for anything that is not an object, so nested calls can walk a path with
// absent steps without checking each one.
rt::Value member(const rt::Value& v, std::string_view name) {
  const rt::Object* o = v.asObject();
  return o ? o->get(name) : rt::Value();
}

std::string text(const rt::Value& v) { return v.isNullish() ? std::string() : v.toString(); }

// A name met once reads as one value, met again as a list: both as a list.
std::vector<rt::Value> asList(const rt::Value& v) {
  if (const rt::Array* a = v.asArray()) return a->items();
  if (v.isNullish()) return {};
  return {v};
}

uint32_t port(const rt::Value& v) { return v.isNullish() ? 0 : v.toUint32(); }

// stol reads the leading digits and throws when there are none or the number does not fit a long:
// "12px" gives 12, while "" and "px" give 0.
int32_t integer(const rt::Value& v) {
  const std::string t = text(v);
  try {
    size_t used = 0;
    const long n = std::stol(t, &used, 10);
    return static_cast<int32_t>(n);
  } catch (...) {
    return 0;
  }
}

}  // namespace

rt::Status applyConfigXml(model::SystemModel& sys, const rt::Value& document) {
  const rt::Value data = member(document, "data");
  // Refused before anything is written, so sys keeps its former settings.
  if (!data.isObject()) return rt::invalidArgument("config/config.xml has no root element data");
  sys.setPartIp("");
  sys.setPartPort(0);
  sys.setProgramName(text(member(data, "programName")));
  const std::string language = text(member(member(data, "language"), "def"));
  sys.setDefaultLanguage(language);
  // The language is kept in two places: HttpLogManage::endpoint reads this one, not the model's
  // copy, so both must be set together.
  ASLanguage::o().defaultName = language;
  auto list = rt::Array::create();
  for (const rt::Value& item : asList(member(member(data, "languageList"), "item"))) {
    auto row = rt::Object::create();
    row->set("name", text(member(item, "name")));
    row->set("url", text(member(item, "url")));
    row->set("ver", text(member(item, "ver")));
    list->push(rt::Value(row));
  }
  // Written straight into the tree: nobody watches the list.
  sys.getObject()->set("languageList", rt::Value(list));
  const rt::Value asset = member(data, "asset");
  sys.setAssetName(text(member(asset, "name")));
  sys.setAssetURL(text(member(asset, "url")));
  sys.setAssetVer(text(member(asset, "ver")));
  sys.setServerIp(text(member(data, "ip")));
  sys.setServerPort(port(member(data, "port")));
  sys.setServerIp2(text(member(data, "ip2")));
  sys.setServerPort2(port(member(data, "port2")));
  sys.setUpdataURL(text(member(data, "updataURL")));
  sys.setUpdataURL2(text(member(data, "updataURL2")));
  sys.setPlatformType(text(member(data, "platform")));
  sys.webMessage().setNotice_url(text(member(data, "notice")));
  // Only the exact text "1" gives false; a missing linkNet gives true.
  sys.setDebugOffNet(text(member(data, "linkNet")) != "1");
  return rt::Status();
}

void applyPlatformConfig(model::SystemModel& sys, const rt::Value& config) {
  auto platform = sys.platform();
  // This id stands only when no row's name equals the platform type. The first match overwrites
  // it, with 0 if its value is absent or not a number.
  platform.setPlatformID(9);
  const std::string key = sys.platformType();
  for (const rt::Value& row : asList(member(member(member(config, "data"), "webMessage"), "item"))) {
    if (text(member(row, "name")) != key) continue;
    auto web = sys.webMessage();
    web.setGameid(member(row, "gameid").toInt32());
    web.setCid(member(row, "cid").toInt32());
    web.setPt(text(member(row, "pt")));
    web.setPaypt(text(member(row, "paypt")));
    web.setOs(text(member(row, "os")));
    platform.setLoginMode(integer(member(row, "loginMode")));
    platform.setPlatformID(integer(member(row, "value")));
    platform.setPlatformEvent(text(member(row, "event")));
    return;
  }
}

bool validEditionKey(std::string_view key) {
  if (key.empty()) return false;
  for (char c : key)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_')) return false;
  return true;
}

std::vector<std::string> hintsFrom(const rt::Value& config) {
  std::vector<std::string> out;
  // A row without str still adds an empty string, so the positions of the hints follow the rows.
  for (const rt::Value& row : asList(member(member(config, "data"), "item"))) out.push_back(text(member(row, "str")));
  return out;
}

bool pushBugListNames(std::string_view list, std::string_view key) { return list.find(key) != std::string_view::npos; }

std::shared_ptr<rt::Object> clientInfo(const model::InfoModel& info, const model::SystemModel& sys) {
  auto o = rt::Object::create();
  o->set("platform", sys.platformType());
  o->set("userID", info.user().id());
  o->set("accountID", info.accountID());
  o->set("level", info.user().level());
  return o;
}

std::string builtInEndpoint(std::string_view webHost, std::string_view path) {
  while (!webHost.empty() && webHost.back() == '/') webHost.remove_suffix(1);
  const std::string host(webHost);
  // The search begins after the "//" of the scheme, so only a path, query or fragment behind the
  // host leads to "". Trailing slashes are already removed, so a host ending in "/" passes.
  if (!rt::WebView::isWebAddress(host) || host.find_first_of("/?#", host.find("//") + 2) != std::string::npos) return "";
  return host + std::string(path);
}

void startErrorReports(frame::ErrorManage& errors, const model::SystemModel& sys, const rt::Function& info,
                       std::string_view webHost) {
  // Clearing first keeps a repeated call from adding the server twice; an unusable host then
  // leaves none.
  errors.clearServer();
  if (const std::string url = builtInEndpoint(webHost, kReportPath); !url.empty())
    errors.addPushServer(url, std::string(kReportField), {info});
  errors.config_httpPost = sys.pushBug();
}

std::optional<std::string> clientVar(const model::ReadModel& read, std::string_view name) {
  return model::progression::ClientVars(read.clientVarsConfig()).text(name);
}

void applyClientVars(model::SystemModel& sys, const model::ReadModel& read, frame::ErrorManage& errors,
                     const rt::Function& info, std::string_view webHost) {
  const auto pushBug = clientVar(read, "pushBug");
  const auto list = clientVar(read, "pushBugList");
  // Reports are on only if pushBug is "1" and pushBugList is present and contains the platform
  // type; a missing variable turns them off.
  sys.setPushBug(pushBug && *pushBug == "1" && list && pushBugListNames(*list, sys.platformType()));
  // Without this variable the server added by startErrorReports stays in use.
  if (auto url = clientVar(read, "pushBugUrl")) {
    errors.clearServer();
    errors.addPushServer(*url, std::string(kReportField), {info});
  }
  errors.config_httpPost = sys.pushBug();
  auto web = sys.webMessage();
  // An empty notice is skipped and leaves the address from applyConfigXml, whereas an empty guide
  // is written as it is.
  if (auto notice = clientVar(read, "noticeUrl"); notice && !notice->empty()) web.setNotice_url(*notice);
  if (auto guide = clientVar(read, "guideUrl")) web.setGuide_url(*guide);
  if (auto goods = clientVar(read, "goodsUrl")) web.setWeb_url(*goods);
  // Covers an absent and an empty goodsUrl alike, but an address the model already holds is kept
  // when the variable is absent.
  if (web.web_url().empty()) web.setWeb_url(builtInEndpoint(webHost, kGoodsPath));
}

}  // namespace app
