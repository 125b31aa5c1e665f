#include "game/view/ViewSprite.h"

#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/app/FrameLoop.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"

namespace view {

// The listeners live on the screen's own dispatcher, so they cannot outlive it: capturing `this` is safe
// and lets the constructor listen before any shared pointer exists.
ViewSprite::ViewSprite()
    : firstAdded_(rt::makeFunction([this](rt::Args) { onFirstAdded(rt::Value()); })),
      press_(rt::makeFunction([this](rt::Args) { onPress(rt::Value()); })) {
  addEventListener(rt::Event::ADDED_TO_STAGE, firstAdded_);
  listeningForAdd_ = true;
}

// The bag ends first, while what its handlers use still stands.
ViewSprite::~ViewSprite() { emptyBag(); }

std::shared_ptr<ViewSprite> ViewSprite::create() { return std::shared_ptr<ViewSprite>(new ViewSprite()); }

void ViewSprite::onFirstAdded(const rt::Value&) {
  if (!listeningForAdd_) return;
  listeningForAdd_ = false;
  removeEventListener(rt::Event::ADDED_TO_STAGE, firstAdded_);
  init();
}

void ViewSprite::init() {
  if (isInit) return;
  isInit = true;
  moduleInit();
  addStage();
}

void ViewSprite::addStage() {
  if (!isInit || !isOperating) return;
  isOperating = false;
  listenForPress(true);
  // A re-activation registers afresh, so each registration stands once.
  endAll(activation_);
  struct Activating {
    bool& on;
    explicit Activating(bool& flag) : on(flag) { on = true; }
    ~Activating() { on = false; }
  } activating(activating_);
  moduleAddStage();
}

void ViewSprite::delStage() {
  listenForPress(false);
  isOperating = true;
  moduleDelStage();
  emptyBag();
}

void ViewSprite::emptyBag() {
  endAll(activation_);
  ViewObject::emptyBag();
}

handle::FaultHandler ViewSprite::faults(std::string_view logText, std::string_view lostLine) {
  return [text = std::string(logText), lost = std::string(lostLine)](const handle::RequestFault& fault) {
    handle::showFault(fault,
                      {.refused = [](uint32_t result) { services().socketError(result); },
                       .wrongId = [] { services().socketIdError(); },
                       .unusable = [] { services().socketUnusable(); },
                       .outcomeUnknown = [] { services().outcomeUnknown(); },
                       .connectFailed = [] { services().connectFailed(); }},
                      {.wrongId = text, .lost = lost});
  };
}

void ViewSprite::alertOk(std::string_view titleId, std::string_view textId, std::string_view buttonId) {
  services().alert({.title = lang(std::string(titleId)),
                    .content = lang(std::string(textId)),
                    .exit = app::PromptButton{lang(std::string(buttonId)), {}}});
}

void ViewSprite::onPress(const rt::Value&) {
  listenForPress(false);
  isOperating = true;
}

void ViewSprite::listenForPress(bool on) {
  if (on == listeningForPress_) return;
  listeningForPress_ = on;
  // Both phases: the capture listener hears presses on children even when they stop the event, the other
  // one presses on the screen itself.
  for (bool capture : {true, false}) {
    if (on)
      addEventListener(rt::MouseEvent::MOUSE_DOWN, press_, capture);
    else
      removeEventListener(rt::MouseEvent::MOUSE_DOWN, press_, capture);
  }
}

}  // namespace view
