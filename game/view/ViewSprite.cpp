#include "game/view/ViewSprite.h"

#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"

namespace view {

// The listeners live on the screen's own dispatcher, so they cannot outlive it: capturing `this` is safe
// and lets the constructor listen before any shared pointer exists.
ViewSprite::ViewSprite()
    : firstAdded_(rt::makeFunction([this](rt::Args) { onFirstAdded(rt::Value()); })),
      press_(rt::makeFunction([this](rt::Args) { onPress(rt::Value()); })) {
  addEventListener(rt::Event::ADDED_TO_STAGE, firstAdded_);
  listeningForAdd_ = true;
}

ViewSprite::~ViewSprite() = default;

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
  moduleAddStage();
}

void ViewSprite::delStage() {
  listenForPress(false);
  isOperating = true;
  moduleDelStage();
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
