/*
 * Runs the rename window from the typed text to the server's reply. moduleInit reads the price and
 * the hint and builds the controls around them. confirm gathers the facts, lets checkRename choose
 * the outcome and sends a request just for the Send verdict; the other verdicts end in a message.
 * On success applyRenamed changes the player state, and renamed then resets the input and closes
 * the window.
 */
#include "game/view/user/ChangeName.h"

#include <string>

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/ASLanguage.h"
#include "game/app/IGameAlert.h"
#include "game/control/Scene.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/net/login.h"
#include "game/view/Lang.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/user/InputField.h"
#include "game/view/user/UserKeys.h"
#include "game/view/user/UserReplies.h"
#include "game/model/rules/UserRules.h"
#include "lib/util/StringReplace.h"
#include "ui/display/BitmapText.h"

namespace vars = model::progression::vars;

namespace view::user {

namespace rules = model::rules::user;
namespace {

constexpr double kTitleArtY = -20, kTitleY = 4, kBoxX = 35, kBoxY = 100, kBoxW = 500, kBoxH = 55;
constexpr double kButtonsY = 250, kConfirmX = 170, kCancelX = 400, kCloseInset = 30;
constexpr int kMaxChars = 12;

}  // namespace

std::shared_ptr<ChangeName> ChangeName::create() { return std::shared_ptr<ChangeName>(new ChangeName()); }

ChangeName::ChangeName() = default;

void ChangeName::moduleInit() {
  // The price is read once and kept, so the figure on the button, the one checked against the
  // player's ingots and the one charged are the same. It and the hint come first because the
  // controls below are built from them.
  cost_ = services().clientVarInteger(vars::kRenameCost);
  hint_ = lang(keys::kTextRenameHint);
  // Centres the window across the stage: on a stage 640 wide, x is (640 - 570) / 2 = 35.
  setX((services().settings().stageWidth() - kWidth) / 2);
  setY(kTop);
  // The 30-pixel borders are registered before the background is built from the same art. If no
  // background comes back, the window goes on without one.
  components::registerNineRect(keys::kArtWindowBg, 30, 30, 30, 30);
  if (auto bg = components::nineRect(keys::kArtWindowBg, kWidth, kHeight)) {
    bg->setName("background");
    addChild(bg);
  }
  // The art's width is known just after it is loaded, so it is centred in a second step.
  if (auto art = kit::picture(*this, {.name = "titleArt", .y = kTitleArtY, .art = keys::kArtWindowTitle}))
    art->setX((kWidth - art->width()) / 2);
  close_ = kit::button(*this, {.name = "close", .x = kWidth - kCloseInset, .y = kCloseInset,
                               .skin = kit::Skin::BTN_CLOSE_RED, .onTap = tap(&ChangeName::close)});
  confirm_ = components::DisplayIcoButton::create();
  confirm_->setName("confirm");
  confirm_->setText(std::string(keys::kTextRenameConfirm), kit::Skin::YELLOW_4);
  confirm_->setSmallText(std::string(keys::kTextRenameCost), std::to_string(cost_));
  confirm_->setIco("art/icon_s_rmb.png");
  confirm_->setX(kConfirmX);
  confirm_->setY(kButtonsY);
  confirm_->mouseListener(tap(&ChangeName::confirm));
  addChild(confirm_);
  cancel_ = kit::button(*this, {.name = "cancel", .x = kCancelX, .y = kButtonsY, .text = keys::kTextCancel,
                                .skin = kit::Skin::YELLOW_1, .onTap = tap(&ChangeName::close)});
  input_ = makeHintedInput(*this, kBoxX, kBoxY, kBoxW, kBoxH, kMaxChars, hint_);
}

void ChangeName::moduleAddStage() {
  shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextRenameTitle,
                           .centred = true}));
  // This is the one place that enables the buttons, which is why a locked window works again when
  // it is next put on the stage.
  enableButtons(true);
}

void ChangeName::close() { scene::closeWindow(shared_from_this()); }

// The close button is left out on purpose of this switch: it keeps working while confirm and
// cancel are locked, so the player can leave during a request.
void ChangeName::enableButtons(bool on) {
  if (confirm_) confirm_->setEnabled(on);
  if (cancel_) cancel_->setEnabled(on);
}

void ChangeName::confirm() {
  auto user = services().info().user();
  // The hint is ordinary text in the input, so it is passed as the placeholder; otherwise the
  // check could not tell an untouched field from a typed name. Without an input the typed text is
  // empty.
  rules::RenameFacts facts{.typed = input_ ? input_->text() : "",
                    .placeholder = hint_,
                    .name = user.name(),
                    .nick = user.nick(),
                    .ingots = static_cast<int64_t>(user.rmb()),
                    .cost = cost_,
                    .language = app::ASLanguage::o().defaultName,
                    .banned = [](std::string_view name) { return lib::RegExpStr::PingBi(name); }};
  const rules::RenameVerdict verdict = rules::checkRename(facts);
  switch (verdict.kind) {
    case rules::RenameVerdict::Kind::SameOrEmpty: {
      // The game alert, which a tap beside it does not close.
      auto alert = scene::openWindowAs<app::IGameAlert>(game::control::keys::kGameAlert);
      if (!alert) return;
      alert->setTitle(lang(keys::kTextRenameAlertTitle));
      alert->setContent(lang(keys::kTextRenameSame));
      // The alert holds the button's handler. A shared pointer captured there would make the alert
      // own itself and keep it alive, so the handler takes a weak one and does nothing once the
      // alert is gone.
      std::weak_ptr<app::IGameAlert> shown = alert;
      alert->addButton(std::string(keys::kTextRenameAlertOk), rt::makeFunction([shown] {
                         if (auto a = shown.lock()) scene::closeWindow(std::dynamic_pointer_cast<rt::NativeObject>(a));
                       }));
      return;
    }
    case rules::RenameVerdict::Kind::IngotsShort: prompt(prompts::IngotsShort{}); return;
    case rules::RenameVerdict::Kind::Refused:
      alert({.title = lang(keys::kTextAlertTitle), .content = lang(verdict.textId), .canClose = true,
             .exit = app::PromptButton{lang(keys::kTextAlertExit), {}}});
      return;
    case rules::RenameVerdict::Kind::Send: break;
  }
  // Just the Send verdict gets here; the other cases have returned. The name sent is the one in
  // the verdict, not the raw input, and the apply step captures that same name and the price by
  // value, so it needs nothing from the window.
  auto rq = std::make_shared<game::net::CS_PACK_CHANGE_NAME_RQ>();
  rq->miStr = verdict.name;
  // Locked before the request goes out, so that a second tap cannot send a second rename.
  enableButtons(false);
  // Confirm and cancel stay locked after a failure until the window is opened again.
  send(rq, {.changesState = true},
       {.apply = [name = verdict.name, cost = cost_](game::net::SC_PACK_CHANGE_NAME_RS&) { applyRenamed(name, cost); },
        .show = &ChangeName::renamed,
        // A lost rename says that its outcome is unknown (the default reaction), and leaves its line.
        .fault = [](const handle::RequestFault& fault) {
          // The common reaction runs for every fault. The extra user-action line is written for
          // ShortBody and NoReply alone, the two cases with no complete reply to go by.
          faults(keys::kLogRenameFailed)(fault);
          if (fault.why != handle::RequestFailure::ShortBody && fault.why != handle::RequestFailure::NoReply) return;
          log(frame::LogType::_UserAction, std::string(keys::kLogRenameFailed));
        }});
}

void ChangeName::renamed() {
  // Puts the field back to its untouched look, in which the check takes the text for the
  // placeholder.
  if (input_) input_->setText(hint_);
  scene::closeWindow(shared_from_this());
  services().tips(keys::kTipRenamed);
}

}  // namespace view::user
