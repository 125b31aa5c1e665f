/*
 * Builds a reply box once and reuses it for one receiver after another. updateView() stores the
 * receiver and puts the hint into the input; clickSend() weighs what was typed against that same
 * hint and calls onSend_ when the text passes. The receiver and the text stay in place during that
 * call, and the answer comes back through sent() or refused(), which both go through settle().
 */
#include "game/view/user/ReplyMessagePanel.h"

#include <string>
#include <utility>

#include "engine/value/Bind.h"
#include "game/control/Prompts.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/user/InputField.h"
#include "game/view/user/UserKeys.h"
#include "lib/util/StringReplace.h"
#include "ui/display/BitmapText.h"

namespace view::user {
namespace {

constexpr double kTitleArtY = -20, kTitleY = 4, kDescriptionY = 60;
constexpr double kBoxX = 35, kBoxY = 100, kBoxW = 500, kBoxH = 160;
constexpr double kCloseInset = 30, kSendFromBottom = 45;

}  // namespace

std::shared_ptr<ReplyMessagePanel> ReplyMessagePanel::create(std::function<void()> onSend) {
  // build() runs after the shared pointer owns the object, as shared ownership can't be taken from
  // inside a constructor.
  auto p = std::shared_ptr<ReplyMessagePanel>(new ReplyMessagePanel(std::move(onSend)));
  p->build();
  return p;
}

void ReplyMessagePanel::build() {
  setName("replyBox");
  hint_ = lang(keys::kTextReplyHint);
  components::registerNineRect(keys::kArtWindowBg, 30, 30, 30, 30);
  background_ = components::nineRect(keys::kArtWindowBg, kWidth, kHeight);
  if (background_) {
    background_->setName("background");
    addChild(background_);
  }
  titleArt_ = kit::picture(*this, {.name = "titleArt", .y = kTitleArtY, .art = keys::kArtWindowTitle});
  if (titleArt_) titleArt_->setX((kWidth - titleArt_->width()) / 2);
  close_ = kit::button(*this, {.name = "close", .x = kWidth - kCloseInset, .y = kCloseInset,
                               .skin = kit::Skin::BTN_CLOSE_RED,
                               .onTap = tap(&ReplyMessagePanel::dispose)});
  input_ = makeHintedInput(*this, kBoxX, kBoxY, kBoxW, kBoxH, kMaxChars, hint_, true);
  send_ = kit::button(*this, {.name = "send", .x = kWidth / 2, .y = kHeight - kSendFromBottom,
                              .text = keys::kTextReplySend, .skin = kit::Skin::YELLOW_2,
                              .onTap = tap(&ReplyMessagePanel::clickSend)});
}

void ReplyMessagePanel::updateView(const std::shared_ptr<rt::DisplayObjectContainer>& container, uint32_t receiver) {
  if (container) container->addChild(sharedAs(this));
  if (send_) send_->setButtonByType(kit::Skin::YELLOW_2, std::string(keys::kTextReplySend));
  // Shown until the box is put away.
  if (!title_) shown(title_, kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY,
                                                .text = keys::kTextReplyTitle, .centred = true}));
  // sent() takes the box down without emptying the bag, so both labels may still be there; the
  // checks keep them from being made twice.
  if (!description_) shown(description_, kit::label(*this, {.name = "description", .x = kBoxX, .y = kDescriptionY,
                                                            .text = keys::kTextReplyDescription}));
  // The hint is ordinary text in the input here, which is why clickSend() compares with hint_; it
  // also overwrites whatever an earlier reply left.
  if (input_) input_->setText(hint_);
  receiver_ = receiver;
}

void ReplyMessagePanel::dispose() {
  emptyBag();
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

void ReplyMessagePanel::closeWordPrompt() {
  // The member is emptied before closePrompt() runs, so a repeated call finds nothing to close.
  if (!prompt_.isNullish()) game::control::closePrompt(std::exchange(prompt_, rt::Value()));
}

void ReplyMessagePanel::clickSend() {
  // Receiver 0 means no one to answer: settle() sets it, and taps then do nothing until
  // updateView() names a new receiver.
  if (receiver_ == 0 || !input_) return;
  const std::string typed = input_->text();
  if (typed == hint_) return;
  if (lib::RegExpStr::PingBi(typed)) {
    game::control::prompts::BannedWord banned;
    banned.onOk = tap(&ReplyMessagePanel::closeWordPrompt);
    prompt_ = game::control::prompt(banned);
    return;
  }
  if (typed.empty() || services().settings().DebugOffNet()) return;
  if (onSend_) onSend_();
}

void ReplyMessagePanel::settle() {
  if (input_) input_->setText("");
  receiver_ = 0;
}

void ReplyMessagePanel::sent() {
  settle();
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

void ReplyMessagePanel::refused() { settle(); }

}  // namespace view::user
