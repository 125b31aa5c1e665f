/*
 * Builds a pop-up in two stages: moduleInit places the box, draws the cover and has the subclass
 * fill its text lines, while moduleAddStage has it make the buttons. moduleDelStage empties only
 * the button lists, so the text fields stay and setText can refill them by line number.
 */
#include "game/view/components/SmallPopup.h"

#include <cmath>

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/Kit.h"
#include "ui/language/LanguageManage.h"

namespace view::components {

SmallPopup::SmallPopup(double width, double height) : width_(width), height_(height) {
  box_ = GameAlertBg::create();
  box_->setName("box");
  box_->drawBox(width, height);
}

void SmallPopup::moduleInit() {
  // Index 0 keeps the box beneath the children already there.
  addChildAt(box_, 0);
  auto sys = services().settings();
  setX(left(width_));
  setY(top(sys.stageHeight(), height_));
  auto& g = graphics();
  g.clear();
  g.beginFill(0, 0);
  // Drawing is in the pop-up's own coordinates, so its position is taken off and must be set
  // first: a 500-wide box stands at x = 70, and a stage starting at 0 is reached at -70.
  g.drawRect(sys.stageStartX() - x(), sys.stageStartY() - y(), sys.stageEndX(), sys.stageEndY());
  g.endFill();
  fillTexts();
}

void SmallPopup::moduleAddStage() { makeButtons(); }

void SmallPopup::moduleDelStage() {
  buttons_.clear();
  buttonIds_.clear();
}

void SmallPopup::addText(const std::string& id, const std::vector<rt::Value>& values) {
  // The count of lines so far sets the place: in a 500-wide box the third line gets x = 30 and y =
  // 40 + 50 * 2 = 140.
  auto f = kit::field(*this, {.name = id,
                              .x = (width_ - kTextWidth) / 2,
                              .y = kTextTop + kTextStep * static_cast<double>(texts_.size()),
                              .w = kTextWidth,
                              .h = kTextStep - 10,
                              .wrap = true});
  texts_.push_back(f);
  ui::language().setField(f, id, values);
}

void SmallPopup::setText(size_t line, const std::string& id, const std::vector<rt::Value>& values) {
  if (line >= texts_.size()) return;
  texts_[line]->setName(id);
  ui::language().setField(texts_[line], id, values);
}

void SmallPopup::addButton(const std::string& languageId, int32_t skinType, double x, double y,
                           std::function<void()> onTap) {
  buttons_.push_back(
      shown(kit::button(*this, {.x = x, .y = y, .text = languageId, .skin = skinType, .onTap = std::move(onTap)})));
  buttonIds_.push_back(languageId);
}

void SmallPopup::close() { scene::closeWindow(sharedAs(this)); }

void SmallPopup::openWindow(std::string_view item) { scene::openWindow(item); }

}  // namespace view::components
