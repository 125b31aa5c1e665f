/*
 * Shows which half of the line-up is on and swaps the halves at a tap. The choice is not kept here
 * but in the settings' TeamChangeMode, true for the main team: mouseDo changes it and calls show,
 * which reads it back and sets the picture to match. show may be called repeatedly, and remove
 * undoes it.
 */
#include "game/view/home/ButtonZR.h"

#include <string>

#include "engine/display/MouseEvent.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "engine/value/Bind.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/home/HomeKeys.h"
#include "game/model/rules/HomeRules.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::home {

namespace rules = model::rules::home;

ButtonZR::ButtonZR() : onClick_(rt::makeFunction([this](rt::Args) { mouseDo(); })) { setName("tibu"); }

ButtonZR::~ButtonZR() = default;

std::shared_ptr<ButtonZR> ButtonZR::create() { return std::shared_ptr<ButtonZR>(new ButtonZR()); }

void ButtonZR::show() {
  auto sys = services().settings();
  if (!bg_) bg_ = frame::FBitmap::instance();
  bg_->setSmoothing(sys.stageScale() != 1);
  const bool main = sys.asTemp().TeamChangeMode();
  ui::language().setBitmap(bg_, std::string(main ? keys::kImageMainHalf : keys::kImageBenchHalf));
  // Without hasTB the picture is shown but takes no tap. The flag keeps a repeated show from
  // adding the listener twice.
  if (sys.hasTB() && !listening_) {
    addEventListener(rt::MouseEvent::CLICK, onClick_);
    listening_ = true;
  }
  addChild(bg_);
}

void ButtonZR::remove() {
  if (bg_) bg_->dispose();
  bg_.reset();
  // onClick_ is a member so that the same function object is given here as was added in show.
  if (listening_) removeEventListener(rt::MouseEvent::CLICK, onClick_);
  listening_ = false;
}

void ButtonZR::mouseDo() {
  auto temp = services().settings().asTemp();
  if (temp.TeamChangeMode()) {
    auto open = services().clientVarIfSet(vars::kOtherBtOpen3);
    // A missing row is only logged: the level then counts as 0.
    if (!open)
      log(frame::LogType::_Warning, std::string(keys::kLogNoBenchRow));
    const int64_t level = open.value_or(0);
    if (!rules::benchAllowed(services().info().user().level(), level)) {
      services().tips(keys::kTextTabLocked, {rt::Value(static_cast<double>(level))});
      // A refused tap leaves before the mode, the picture or the sound is touched.
      return;
    }
    temp.setTeamChangeMode(false);
    frame::g::event().runEventBridge(keys::kCloseGuide);
  } else {
    temp.setTeamChangeMode(true);
  }
  show();
  services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
}

}  // namespace view::home
