/*
 * Decides at start-up whether the game may go on with the installed client. start() keeps the
 * callback and send() asks the server; the reply's address and versions are stored and compared.
 * An outdated client loses the callback and meets the update alert, while a current one reaches
 * proceed(), which runs it. A missing reply keeps the callback and offers a retry, whereas
 * refused, foreign or cut-short replies let the start-up continue.
 */
#include "game/control/ControlClientVersion.h"

#include "engine/media/WebView.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/control/ControlKeys.h"
#include "game/control/ControlSocket.h"
#include "game/model/system_edition.h"
#include "game/net/login.h"
#include "lib/util/Version.h"
#include "ui/kit/Alert.h"
#include "ui/kit/MuroSkin.h"

namespace game::control {

ControlClientVersion::ControlClientVersion(model::SystemModel sys, Hooks hooks)
    : sys_(std::move(sys)), hooks_(std::move(hooks)) {}

// Kept apart from send() so that the retry button can ask again without losing the stored
// callback.
void ControlClientVersion::start(std::function<void()> callback) {
  callback_ = std::move(callback);
  send();
}

void ControlClientVersion::send() {
  auto rq = std::make_shared<net::CS_PACK_CLIENT_UPDATE_CFG_RQ>();
  rq->miPlatformID = static_cast<uint32_t>(sys_.platform().platformID());
  rq->mstrVer = sys_.clientVer();
  std::weak_ptr<ControlClientVersion> weak = sharedAs(this);
  request(
      rq, {.repeat = 2, .alertOnFailure = true}, weak,
      [weak](net::SC_PACK_CLIENT_UPDATE_CFG_RS& rs) { weak.lock()->onVersion(rs); },
      [weak](const RequestFault& fault) { weak.lock()->onFault(fault); });
}

// Does not call proceed(): the start-up waits, with callback_ still in place, until a retry brings
// an answer.
void ControlClientVersion::onFailed() {
  if (!ui::MuroSkin::ready()) return;
  auto alert = ui::MuroSkin::alert("", text(keys::kVersionFailTitle), text(keys::kVersionFailContent),
                                   keys::kServerErrorWindow);
  if (!alert) return;
  std::weak_ptr<ControlClientVersion> weak = sharedAs(this);
  alert->config.canClose(true)
      .hasBtNo(false)
      .hasBtYes(true)
      .btYesText(rt::Value(text(keys::kVersionRetry)))
      .btYesMethod(rt::Value(rt::makeFunction([weak] {
        // The alert may outlive this check, so the button does nothing once the check is gone.
        if (auto self = weak.lock()) self->send();
      })));
  alert->reLoadConfig();
}

// A null body is read as an empty one, so readReply() judges it like other replies. Both results
// go to the same endings that send() uses.
void ControlClientVersion::onReply(uint32_t id, const std::shared_ptr<lib::CustomByteArray>& body) {
  auto bytes = body ? body : lib::CustomByteArray::create();
  net::SC_PACK_CLIENT_UPDATE_CFG_RS rs;
  if (auto fault = readReply(id, *bytes, rs)) {
    onFault(*fault);
  } else {
    onVersion(rs);
  }
}

// Only a missing reply stops here. The other faults are reported and then reach proceed(), leaving
// s_gv as it was, which is empty on a first check.
void ControlClientVersion::onFault(const RequestFault& fault) {
  if (fault.why == RequestFailure::NoReply) {
    onFailed();
    return;
  }
  if (fault.refused()) {
    if (hooks_.socketError) hooks_.socketError(fault.result);
  } else if (!reactToWrongId(fault, this, "获取版本号没有得到，包ID没有对应上", hooks_.socketIdError)) {
    // A truncated reply carries no version to trust; the start-up goes on without a data-pack version.
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog, "获取版本号的回复不完整");
  }
  proceed();
}

// The fields must be filled before compare(), because it may run the callback, which reads s_gv,
// or show the alert whose button uses the download address.
void ControlClientVersion::onVersion(const net::SC_PACK_CLIENT_UPDATE_CFG_RS& rs) {
  downloadUrl_ = rs.mstrUpdateUrl;
  s_gv = rs.mstrGfileVer;
  s_cv = rs.mstrNewVer;
  compare();
}

void ControlClientVersion::compare() {
  const std::string clientVer = sys_.clientVer();
  frame::g::log().pushLog(this, frame::LogType::_UserAction, "[客户端版本]Server:" + s_cv + " Client:" + clientVer);
  // True means the server's version is ahead of the installed one. Clearing the callback before
  // the alert means that no later proceed() can resume the start-up.
  if (lib::VersionCompare::compare(s_cv, clientVer)) {
    frame::g::log().pushLog(this, frame::LogType::_UserAction, "[客户端版本]需要升级");
    callback_ = {};  // the start-up ends here
    showUpdate();
    return;
  }
  frame::g::log().pushLog(this, frame::LogType::_UserAction, "[客户端版本]不需要升级");
  proceed();
}

void ControlClientVersion::showUpdate() {
  if (!ui::MuroSkin::ready()) return;
  auto alert = ui::MuroSkin::alert("", text(keys::kUpdateTitle), text(keys::kUpdateContent));
  if (!alert) return;
  std::weak_ptr<ControlClientVersion> weak = sharedAs(this);
  alert->config.canClose(false).hasBtYes(true).btYesText(rt::Value(text(keys::kUpdateButton)))
      .btYesMethod(rt::Value(rt::makeFunction([weak] {
        auto self = weak.lock();
        if (!self) return;
        // Pressing the button puts up a new alert before the browser opens, so the player can
        // press again if opening the address fails.
        self->showUpdate();  // the game stays stopped behind it
        self->openDownload();
      })));
  alert->reLoadConfig();
}

void ControlClientVersion::openDownload() {
  // The address comes from the server: only a web address is handed to the browser.
  if (!rt::WebView::isWebAddress(downloadUrl_)) {
    frame::g::log().pushLog(this, frame::LogType::_ErrorLog, "下载地址不是网址,不打开 : " + downloadUrl_);
    return;
  }
  // The hook takes the place of the runtime's opener when one is set. A failure to open is only
  // logged.
  const rt::Status opened =
      hooks_.openBrowser ? hooks_.openBrowser(downloadUrl_) : rt::WebView::openInSystemBrowser(frame::g::loop(), downloadUrl_);
  if (!opened.ok()) frame::g::log().pushLog(this, frame::LogType::_ErrorLog, opened.message());
}

// The member is emptied before the call, so the callback runs once and may itself call start()
// without its new callback being wiped afterwards. The explicit reset is needed because a
// moved-from std::function has an unspecified state.
void ControlClientVersion::proceed() {
  auto callback = std::move(callback_);
  callback_ = {};
  if (callback) callback();
}

// Without the hook the code itself is shown, so an alert still carries some text.
std::string ControlClientVersion::text(std::string_view code) const {
  return hooks_.startText ? hooks_.startText(code) : std::string(code);
}

std::shared_ptr<ControlClientVersion> createControlClientVersion(const std::shared_ptr<ControlSocket>&,
                                                                 ControlClientVersion::Hooks hooks) {
  auto sys = frame::g::bridge().getObjByName(keys::kAllSys).objectRef();
  return ControlClientVersion::create(model::SystemModel(sys, keys::kAllSys, ""), std::move(hooks));
}

}  // namespace game::control
