/*
 * Lets the player type a role name or have one rolled, and moves the entry out of the soft
 * keyboard's way on Android. build() lays out the parts and waits for the stage; onFirstAdded()
 * then makes the first roll and, on Android, starts listening to the keyboard. A rolled name comes
 * back through RoleCreation into showRolledName(), which overwrites the field. dispose() drops the
 * roll and keyboard listeners and takes the entry off its parent.
 */
#include "game/view/login/NickNameText.h"

#include "engine/app/PlatformFacts.h"
#include "engine/display/Event.h"
#include "engine/display/Graphics.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Shape.h"
#include "engine/display/SoftKeyboardEvent.h"
#include "engine/display/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/login/LoginKeys.h"
#include "ui/language/LanguageManage.h"

namespace view::login {

namespace {
void userLog(const std::string& line) {
  log(frame::LogType::_UserAction, line, frame::LogSource::ofClass("NickNameText"));
}
}  // namespace

std::shared_ptr<NickNameText> NickNameText::create(std::shared_ptr<RoleCreation> creation) {
  auto p = std::shared_ptr<NickNameText>(new NickNameText(std::move(creation)));
  p->build();
  return p;
}

void NickNameText::build() {
  constexpr double kFieldX = 150, kFieldWidth = 300, kFieldHeight = 44;
  auto input = kit::picture(*this, {.x = kFieldX - 20, .y = -6, .art = keys::kPicInput});
  // The hint stands over the landscape's light sky: a dark plate as the middle panels keeps it readable.
  auto plate = rt::Shape::create();
  plate->setName("tipPlate");
  plate->graphics().beginFill(0x180B04, 0.8);
  // The plate runs from y -44 to -8 and so encloses the hint, which starts at -40 and is 32 high.
  // Without the input picture its width falls back to 300 + 40 = 340.
  plate->graphics().drawRoundRect(kFieldX - 20, -44, input ? input->width() : kFieldWidth + 40, 36, 10);
  plate->graphics().endFill();
  addChild(plate);
  tipTxt = rt::TextField::create();
  tipTxt->setName("tipTxt");
  tipTxt->setX(kFieldX);
  tipTxt->setY(-40);
  tipTxt->setWidth(kFieldWidth);
  tipTxt->setHeight(32);
  tipTxt->setMouseEnabled(false);
  ui::language().setField(tipTxt, std::string(keys::kNameHint));
  addChild(tipTxt);
  userName = rt::TextField::create();
  userName->setName("userName");
  userName->setType("input");
  userName->setX(kFieldX);
  userName->setY(0);
  userName->setWidth(kFieldWidth);
  userName->setHeight(kFieldHeight);
  userName->setDefaultTextFormat(rt::TextFormat(std::nullopt, 28, 0xFFFFFF));
  addChild(userName);
  changName = rt::Sprite::create();
  changName->setName("changName");
  changName->setX(kFieldX + kFieldWidth + 20);
  changName->setButtonMode(true);
  kit::picture(*changName, {.art = keys::kPicRollName});
  addChild(changName);
  rollClick_ = tap(&NickNameText::changeTxt);
  changName->addEventListener(rt::MouseEvent::CLICK, rollClick_);
  added_ = tap(&NickNameText::onFirstAdded);
  addEventListener(rt::Event::ADDED_TO_STAGE, added_);
}

void NickNameText::onFirstAdded() {
  // Listening ends with the first arrival; otherwise putting the entry back on the stage would
  // roll again and overwrite a typed name.
  removeEventListener(rt::Event::ADDED_TO_STAGE, added_);
  changeTxt();
  const auto& facts = rt::platformFacts();
  // Elsewhere than on Android keyboardOpen_ stays empty, which is how dispose() knows there are no
  // keyboard listeners to remove.
  if (!facts.isAndroid()) {
    userLog("键盘监听未添加事件 : " + facts.os);
    return;
  }
  keyboardOpen_ = tap(&NickNameText::keyboardOpened);
  keyboardClose_ = tap(&NickNameText::keyboardClosed);
  userName->addEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, keyboardOpen_);
  addEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, keyboardClose_);  // from anywhere within
  userLog("键盘监听添加事件");
}

// The field changes when the reply arrives: text typed in the meantime is replaced, while a failed
// roll leaves the field as it is.
void NickNameText::changeTxt() {
  creation_->rollName(tap(&NickNameText::showRolledName));
}

void NickNameText::showRolledName(const std::string& name) { userName->setText(name); }

void NickNameText::keyboardOpened() {
  userLog("显示软键盘");
  // 0 stands for not recorded yet. With a rest at y 600 the first opening stores 600 and moves to
  // 230; an opening in the middle of a later move keeps 600, since restY_ is no longer 0.
  if (restY_ == 0) restY_ = y();
  if (y() != kKeyboardY) {
    auto& tw = frame::g::tweens();
    // A move still running has to stop first, or two tweens would set y against each other when
    // the keyboard opens and closes quickly.
    tw.killTweensOf(sharedAs(this), rt::KillMode::Stop);
    rt::TweenVars vars;
    vars.set("y", kKeyboardY);
    vars.ease = rt::Ease::circIn();
    tw.to(std::static_pointer_cast<rt::DisplayObject>(sharedAs(this)), kMoveSeconds, std::move(vars));
  }
}

void NickNameText::keyboardClosed() {
  userLog("隐藏软键盘");
  // A close with no opening before it records the present y, so the test below finds nothing to
  // move.
  if (restY_ == 0) restY_ = y();
  if (y() != restY_) {
    auto& tw = frame::g::tweens();
    tw.killTweensOf(sharedAs(this), rt::KillMode::Stop);
    rt::TweenVars vars;
    vars.set("y", restY_);
    vars.ease = rt::Ease::circOut();
    tw.to(std::static_pointer_cast<rt::DisplayObject>(sharedAs(this)), kMoveSeconds, std::move(vars));
  }
}

void NickNameText::dispose() {
  if (keyboardOpen_) {
    userName->removeEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_ACTIVATE, keyboardOpen_);
    removeEventListener(rt::SoftKeyboardEvent::SOFT_KEYBOARD_DEACTIVATE, keyboardClose_);
    keyboardOpen_ = keyboardClose_ = {};
  }
  // Stopped before the entry leaves its parent, so that no tween goes on moving it afterwards.
  frame::g::tweens().killTweensOf(sharedAs(this), rt::KillMode::Stop);
  changName->removeEventListener(rt::MouseEvent::CLICK, rollClick_);
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

}  // namespace view::login
