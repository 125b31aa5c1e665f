#include "game/view/user/ReplyMessagePanel.h"

#include <string>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/handle/Request.h"
#include "game/net/friend.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/user/InputField.h"
#include "game/view/user/UserKeys.h"
#include "lib/util/StringReplace.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::user {
namespace {

constexpr double kTitleArtY = -20, kTitleY = 4, kDescriptionY = 60;
constexpr double kBoxX = 35, kBoxY = 100, kBoxW = 500, kBoxH = 160;
constexpr double kCloseInset = 30, kSendFromBottom = 45;

void userLog(std::string_view line) {
  frame::g::log().pushLog(frame::LogSource(), frame::LogType::_UserAction, std::string(line));
}

}  // namespace

std::shared_ptr<ReplyMessagePanel> ReplyMessagePanel::create() {
  auto p = std::shared_ptr<ReplyMessagePanel>(new ReplyMessagePanel());
  p->build();
  return p;
}

void ReplyMessagePanel::build() {
  setName("replyBox");
  hint_ = ui::language().getString(keys::kTextReplyHint, {});
  services().registerNineRect(keys::kArtWindowBg, 30, 30, 30, 30);
  background_ = services().nineRect(keys::kArtWindowBg, kWidth, kHeight);
  if (background_) {
    background_->setName("background");
    addChild(background_);
  }
  titleArt_ = kit::picture(*this, {.name = "titleArt", .y = kTitleArtY, .art = keys::kArtWindowTitle});
  if (titleArt_) titleArt_->setX((kWidth - titleArt_->width()) / 2);
  std::weak_ptr<ReplyMessagePanel> self = std::static_pointer_cast<ReplyMessagePanel>(shared_from_this());
  close_ = kit::button(*this, {.name = "close", .x = kWidth - kCloseInset, .y = kCloseInset,
                               .skin = kit::Skin::BTN_CLOSE_RED, .onTap = [self] {
                                 if (auto s = self.lock()) s->dispose();
                               }});
  input_ = makeHintedInput(*this, kBoxX, kBoxY, kBoxW, kBoxH, kMaxChars, hint_, true);
  send_ = kit::button(*this, {.name = "send", .x = kWidth / 2, .y = kHeight - kSendFromBottom,
                              .text = keys::kTextReplySend, .skin = kit::Skin::YELLOW_2, .onTap = [self] {
                                if (auto s = self.lock()) s->clickSend();
                              }});
}

void ReplyMessagePanel::updateView(const std::shared_ptr<rt::DisplayObjectContainer>& container, uint32_t receiver) {
  if (container) container->addChild(sharedAs(this));
  if (send_) send_->setButtonByType(kit::Skin::YELLOW_2, std::string(keys::kTextReplySend));
  if (!title_) title_ = kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY,
                                          .text = keys::kTextReplyTitle, .centred = true});
  if (!description_) description_ = kit::label(*this, {.name = "description", .x = kBoxX, .y = kDescriptionY,
                                                      .text = keys::kTextReplyDescription});
  if (input_) input_->setText(hint_);
  receiver_ = receiver;
}

void ReplyMessagePanel::dispose() {
  kit::drop(title_);
  kit::drop(description_);
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

void ReplyMessagePanel::clickSend() {
  if (receiver_ == 0 || !input_) return;
  const std::string text = input_->text();
  if (text == hint_) return;
  if (lib::RegExpStr::PingBi(text)) {
    std::weak_ptr<ReplyMessagePanel> self = std::static_pointer_cast<ReplyMessagePanel>(shared_from_this());
    auto results = frame::g::event().runEventBridge(
        std::string(keys::kBuyPrompt), std::string(keys::kPromptBannedWord), rt::makeFunction([self](rt::Args) {
          auto s = self.lock();
          if (!s || s->prompt_.isNullish()) return;
          frame::g::event().runEventBridge(std::string(keys::kBuyPrompt), std::string(keys::kPromptClose), s->prompt_);
        }));
    prompt_ = results.empty() ? rt::Value() : results.front();
    return;
  }
  if (text.empty() || services().settings().DebugOffNet()) return;
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RQ>();
  rq->miReceiverID = receiver_;
  rq->mstrMessage = text;
  std::weak_ptr<ReplyMessagePanel> self = std::static_pointer_cast<ReplyMessagePanel>(shared_from_this());
  auto settle = [self] {
    auto s = self.lock();
    if (!s) return;
    if (s->input_) s->input_->setText("");
    s->receiver_ = 0;
  };
  handle::request(rq, {.changesState = true, .alertOnFailure = true}, self,
                  [self, settle](game::net::SC_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RS&) {
                    auto s = self.lock();
                    if (!s) return;
                    settle();
                    services().tips(keys::kTipReplySent);
                    if (auto p = s->parent()) p->removeChild(s);
                    userLog(keys::kLogReplyDone);
                  },
                  [settle](const handle::RequestFault& fault) {
                    if (fault.why == handle::RequestFailure::WrongId) {
                      frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog,
                                              std::string(keys::kLogReplyWrongId) + fault.idText());
                      services().socketIdError();
                      return;
                    }
                    if (!fault.refused()) return;
                    settle();
                    services().socketError(fault.result);
                    userLog(keys::kLogReplyFailed);
                  });
}

}  // namespace view::user
