/*
 * Posts an invitation code to a web address and shows the verdict. moduleInit() builds the fixed
 * parts, and moduleAddStage() resets the input and the result line. From onOk() the code goes to
 * sendMessage(), which opens the waiting display and makes the request; the reply arrives at
 * onSent(), a failure at onSendFail(). A verdict or a failure ends in showResult(), which makes
 * the result line anew, so the window can take the next code.
 */
#include "game/view/user/SpreadPanel.h"

#include <string>

#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/view/Lang.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/user/InputField.h"
#include "game/view/user/UserKeys.h"
#include "game/model/rules/UserRules.h"
#include "lib/http/HTTPBase.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::user {

namespace rules = model::rules::user;
namespace {

constexpr double kTitleArtY = -20, kTitleY = 4, kDescriptionY = 45, kBoxX = 35, kBoxY = 90, kBoxW = 500, kBoxH = 50;
constexpr double kResultY = 160, kButtonsY = 250, kOkX = 170, kCancelX = 400, kCloseInset = 30;

// "scheme://host[:port]" of an address, or "".
std::string originOf(std::string_view url) {
  const size_t scheme = url.find("://");
  if (scheme == std::string_view::npos) return "";
  // The search starts after "://", or its own slashes would match: with the scheme mark at 4 it
  // starts at 7. Without a later slash, find() gives npos and substr() keeps the whole address.
  const size_t path = url.find('/', scheme + 3);
  return std::string(url.substr(0, path));
}

}  // namespace

std::shared_ptr<SpreadPanel> SpreadPanel::create() { return std::shared_ptr<SpreadPanel>(new SpreadPanel()); }

SpreadPanel::SpreadPanel() = default;

std::string SpreadPanel::address() {
  auto& s = view::services();
  // A variable that is set but empty counts as missing. When the notice address gives no origin
  // either, the result is empty and sendMessage() stops there.
  if (auto url = s.clientVarText(keys::kVarSpreadUrl); url && !url->empty()) return *url;
  const std::string origin = originOf(s.settings().webMessage().notice_url());
  return origin.empty() ? std::string() : origin + std::string(keys::kSpreadPath);
}

void SpreadPanel::moduleInit() {
  // Centres the window: a stage 640 wide gives (640 - 570) / 2 = 35.
  setX((services().settings().stageWidth() - kWidth) / 2);
  setY(kTop);
  components::registerNineRect(keys::kArtWindowBg, 30, 30, 30, 30);
  if (auto bg = components::nineRect(keys::kArtWindowBg, kWidth, kHeight)) {
    bg->setName("background");
    bg->setY(25);
    addChild(bg);
  }
  if (auto art = kit::picture(*this, {.name = "titleArt", .y = kTitleArtY, .art = keys::kArtWindowTitle}))
    art->setX((kWidth - art->width()) / 2);
  close_ = kit::button(*this, {.name = "close", .x = kWidth - kCloseInset, .y = kCloseInset + 25,
                               .skin = kit::Skin::BTN_CLOSE_RED, .onTap = tap(&SpreadPanel::close)});
  ok_ = kit::button(*this, {.name = "ok", .x = kOkX, .y = kButtonsY, .text = keys::kTextOk, .skin = kit::Skin::YELLOW_1,
                            .onTap = tap(&SpreadPanel::onOk)});
  cancel_ = kit::button(*this, {.name = "cancel", .x = kCancelX, .y = kButtonsY, .text = keys::kTextCancel,
                                .skin = kit::Skin::YELLOW_1, .onTap = tap(&SpreadPanel::close)});
  title_ = kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextSpreadTitle, .centred = true});
  description_ = kit::label(*this, {.name = "description", .x = kBoxX, .y = kDescriptionY, .text = keys::kTextSpreadDescription});
  input_ = makeHintedInput(*this, kBoxX, kBoxY, kBoxW, kBoxH, kMaxChars, "");
}

void SpreadPanel::moduleAddStage() {
  // Before any code is sent, the line already uses the format of an accepted one, with its own
  // text filled in.
  showResult(keys::kTextSpreadOk, lang(keys::kSpreadStill));
  if (input_) input_->setText("");
}

void SpreadPanel::close() { scene::closeWindow(shared_from_this()); }

void SpreadPanel::showResult(std::string_view format, const std::string& text) {
  resultFormat_ = std::string(format);
  resultText_ = text;
  shown(result_, kit::label(*this, {.name = "result", .x = kWidth / 2, .y = kResultY, .text = format,
                                    .values = {rt::Value(text)}, .centred = true}));
}

void SpreadPanel::onOk() {
  const std::string code = rules::stripSpaces(input_ ? input_->text() : "");
  // Checked after stripping, so input that strips down to nothing is not posted.
  if (code.empty()) return;
  sendMessage(code);
}

void SpreadPanel::sendMessage(const std::string& code) {
  const std::string url = address();
  auto sys = services().settings();
  auto accounts = sys.userAccountList().getAll();
  // Checked before anything is shown or cleared, so a refusal leaves the typed code in place. It
  // also makes accounts.front() below valid.
  if (accounts.empty() || url.empty()) {
    log(frame::LogType::_ErrorLog, std::string(keys::kLogSpreadNoAccount));
    return;
  }
  auto info = services().info();
  auto form = rt::Object::create();
  form->set("number", code);
  form->set("cardid", 1);
  form->set("userid", static_cast<double>(info.accountID()));
  form->set("roleid", static_cast<double>(info.user().id()));
  form->set("gid", static_cast<double>(accounts.front().zoneId()));
  // The IDFA is preferred; the MAC stands in when it is empty.
  form->set("mac", !sys.IDFA().empty() ? sys.IDFA() : sys.MAC());
  form->set("gameid", static_cast<double>(sys.webMessage().gameid()));
  form->set("memberid", sys.webMessage().pt());
  // The form already holds the code, so the input can be emptied for the next one.
  if (input_) input_->setText("");
  // Opened before the request exists, so the close in a reply handler can't come ahead of it.
  frame::g::event().runEventBridge(keys::kOpenWaiting, std::string(" "), 0, false);
  // The code and the player's ids stay out of the log.
  log(frame::LogType::_UserAction, "已经向" + url + "发送邀请码");
  lib::HTTPBase::create(url, tap(&SpreadPanel::onSent), false, form, true, true, tap(&SpreadPanel::onSendFail));
}

void SpreadPanel::onSent(const rt::Value& reply) {
  if (auto* r = reply.asNative<lib::HTTPBase>()) onSendComplete(r->data);
}

void SpreadPanel::onSendComplete(const std::string& body) {
  if (body.empty()) return;
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  const std::string text = lang(rules::invitationResultId(body));
  // The body is read twice: invitationResultId() picks the wording, invitationAccepted() the
  // format around it.
  showResult(rules::invitationAccepted(body) ? keys::kTextSpreadOk : keys::kTextSpreadNo, text);
}

void SpreadPanel::onSendFail() {
  frame::g::event().runEventBridge(keys::kCloseWaiting);
  log(frame::LogType::_ErrorLog, std::string(keys::kLogSpreadFailed));
  showResult(keys::kTextSpreadNo, lang(keys::kSpreadNetError));
}

}  // namespace view::user
