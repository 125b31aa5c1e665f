#include "game/ane/sdk/StandInSocial.h"

#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "game/ane/sdk/StandInStores.h"

namespace ane::sdk {

StandInSocial::StandInSocial(Script script) : StandInStore("social", std::move(script)) {
  if (this->script().flag("authenticated", false)) {
    authenticated_ = true;
    uid_ = this->script().optionText("uid", "100004711");
    name_ = this->script().optionText("name", "Ann Lee");
    token_ = this->script().optionText("token", standInSession("facebook", "facebook_" + uid_));
  }
}

void StandInSocial::create() {
  throwIfScripted("create");
  record("create");
  startScriptedEvents();
}

void StandInSocial::startFacebook(const std::string& appId, const std::string&) { record("startFacebook " + appId); }
void StandInSocial::reportInstall() { record("reportInstall"); }

void StandInSocial::authenticate(const std::string& readPermission) {
  record("authenticate " + readPermission);
  answerLater("authenticate", [this](const Answer& a) {
    if (a.outcome == Outcome::Cancel) return reportSinkOrNothing({"loginCancelled", 0, "", {}});
    if (!a.ok()) return reportSinkOrNothing({"loginFailed", a.code, "", rt::Value(a.message)});
    authenticated_ = true;
    uid_ = a.fields->has("uid") ? a.text("uid") : "100004711";
    name_ = a.fields->has("name") ? a.text("name") : "Ann Lee";
    token_ = a.fields->has("token") ? a.text("token") : standInSession("facebook", "facebook_" + uid_);
    reportSinkOrNothing({"loggedIn", 0, "", {}});
  });
}

void StandInSocial::requestProfile() {
  record("requestProfile");
  answerLater("profile", [this](const Answer& a) {
    if (!a.ok()) return reportSinkOrNothing({"requestFailed", a.code, "me", rt::Value(a.message)});
    auto me = rt::Object::create();
    me->set("id", rt::Value(uid_));
    me->set("name", rt::Value(name_));
    me->set("gender", rt::Value(a.text("gender")));
    auto profiles = rt::Array::create();
    profiles->push(rt::Value(me));
    auto data = rt::Object::create();
    data->set("profiles", rt::Value(profiles));
    data->set("text", rt::Value(std::string("{}")));
    reportSinkOrNothing({"response", 0, "me", rt::Value(data)});
  });
}

void StandInSocial::logout() {
  record("logout");
  authenticated_ = false;
  token_.clear();
  reportLater({"loggedOut", 0, "", {}});
}

StandInShare::StandInShare(Script script) : StandInStore("share", std::move(script)) {}

void StandInShare::start(const std::string&, const std::string& targets) {
  throwIfScripted("start");
  record("start " + targets);
  startScriptedEvents();
}

bool StandInShare::share(std::string call) {
  record(std::move(call));
  if (script().flag("refuse", false)) return false;
  answerLater("share", [this](const Answer& a) {
    auto result = rt::Object::create();
    result->set("UMSResponseCode", rt::Value(a.ok() ? 200.0 : static_cast<double>(a.code)));
    auto text = rt::jsonStringify(rt::Value(result));
    reportSinkOrNothing({"status", 0, "UMSocialSDKdidFinishShareWithResult", rt::Value(text.ok() ? text.value() : "{}")});
  });
  return true;
}

bool StandInShare::shareText(const std::string&) { return share("shareText"); }
bool StandInShare::shareImageFile(const std::string&, const std::string& path) { return share("shareImageFile " + path); }
bool StandInShare::shareUrlResource(const std::string&, const std::string& url, int64_t kind) {
  return share("shareUrl " + url + " " + std::to_string(kind));
}

StandInOneKeyShare::StandInOneKeyShare(Script script) : StandInStore("oneKeyShare", std::move(script)) {}

void StandInOneKeyShare::start() {
  throwIfScripted("start");
  record("start");
}

void StandInOneKeyShare::share(const std::string&, const std::string& picture,
                               std::function<void(int64_t, const std::string&)> done) {
  record("share " + picture);
  answerLater("share", [done = std::move(done)](const Answer& a) {
    const int64_t status = a.ok() ? 100 : a.outcome == Outcome::Cancel ? 1 : a.code;
    if (done) done(status, a.text("platform"));
  });
}

}  // namespace ane::sdk
