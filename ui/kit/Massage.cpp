#include "ui/kit/Massage.h"

#include <cmath>
#include <numbers>

#include "engine/app/FrameLoop.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Bind.h"
#include "lib/http/HTTPBitmapData.h"
#include "lib/time/TimeLine.h"
#include "ui/kit/MuroSkin.h"

namespace ui {

// ---- Component

std::shared_ptr<Massage> Massage::create() {
  auto m = std::shared_ptr<Massage>(new Massage());
  m->initialize();
  return m;
}

void Massage::show(std::string_view text) {
  config.text(rt::Value(text)).visible(true);
  if (auto s = skin()) s->reLoadConfig(config.vars());  // a hide may destroy the skin
}

void Massage::showDisplay(const std::shared_ptr<rt::DisplayObject>& display) {
  config.display(display ? std::optional<rt::Value>(rt::Value(display)) : std::nullopt).visible(true);
  if (auto s = skin()) s->reLoadConfig(config.vars());  // a hide may destroy the skin
}

void Massage::hide() {
  config.visible(false);
  if (auto s = skin()) s->reLoadConfig(config.vars());  // a hide may destroy the skin
}

}  // namespace ui
