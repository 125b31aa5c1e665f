/*
 * Shows one of two pictures and one of two label formats by a single flag, selected_. A tap goes
 * through setSelected to the group, which answers with changeStatus on its members, and that is
 * where picture and label are redrawn for a new state. Without a group setSelected calls
 * changeStatus itself.
 */
#include "game/view/components/TabBtnComponent.h"

#include <cmath>

#include "engine/value/Bind.h"
#include "engine/display/MouseEvent.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "ui/language/LanguageManage.h"

namespace view::components {

// The tap listener lives on the tab's own dispatcher.
TabBtnComponent::TabBtnComponent() : tap_(rt::makeFunction([this](rt::Args) { onTap(); })) {}

void TabBtnComponent::build() {
  picture_ = frame::FBitmap::instance();
  picture_->setScaleX(2);
  picture_->setScaleY(2);
  picture_->setSmoothing(services().settings().stageScale() != 1);
  addChild(picture_);
  showPicture();
  addEventListener(rt::MouseEvent::CLICK, tap_);
}

void TabBtnComponent::onTap() {
  if (group())
    setSelected(true);
  else
    setSelected(!selected_);
  // The state is already changed here, so the handler reads the new selected(); it is called
  // through a copy, so it may replace onMouseClick_ while it runs.
  if (auto f = onMouseClick_) f();
  services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
}

void TabBtnComponent::setSelected(bool value) {
  auto g = group();
  // Only selecting goes through the group; unselecting stays with this tab, so a group can end up
  // with none selected.
  if (g && value)
    g->selectObj(std::dynamic_pointer_cast<ISelected>(sharedAs(this)));
  else
    changeStatus(value);
  selected_ = value;
}

void TabBtnComponent::changeStatus(bool value) {
  if (value == selected_) return;
  selected_ = value;
  showPicture();
  // The label's format depends on the state, so the label has to be made again.
  if (!text_.empty()) setText(text_);
}

void TabBtnComponent::showPicture() {
  if (!picture_) return;
  picture_->setBitmapData(services().picture(selected_ ? selectImg_ : upImg_));
}

void TabBtnComponent::setSelectImg(const std::string& path) {
  selectImg_ = path;
  if (selected_) showPicture();
}

void TabBtnComponent::setUpImg(const std::string& path) {
  upImg_ = path;
  if (!selected_) showPicture();
}

void TabBtnComponent::releaseLabel() {
  if (!label_) return;
  label_->dispose();
  label_.reset();
}

void TabBtnComponent::setText(const std::string& languageId) {
  text_ = languageId;
  releaseLabel();
  auto& pack = ui::language();
  label_ = pack.getBitmapField(labelFormat(), {rt::Value(lang(languageId))});
  if (!label_) return;
  // Without a picture the size counts as 0 and the label centres on the origin. A 160 by 60
  // picture and an 81 by 21 label give x = trunc(39.5) = 39 and y = 19 - 2 = 17.
  double pw = picture_ && picture_->bitmapData() ? picture_->width() : 0;
  double ph = picture_ && picture_->bitmapData() ? picture_->height() : 0;
  label_->setX(std::trunc((pw - label_->width()) / 2));
  label_->setY(std::trunc((ph - label_->height()) / 2) - 2);
  addChild(label_);
}

std::shared_ptr<rt::DisplayObjectContainer> TabBtnComponent::addLayer() {
  if (!addLayer_) {
    addLayer_ = frame::FSprite::instance();
    // Keeps the layer from taking taps meant for the tab.
    addLayer_->setMouseEnabled(false);
    addLayer_->setMouseChildren(false);
    addChild(addLayer_);
  }
  return addLayer_;
}

void TabBtnComponent::dispose() {
  if (picture_) {
    frame::FBitmap::recover(picture_);
    if (picture_->parent()) removeChild(picture_);
    picture_.reset();
  }
  releaseLabel();
}

}  // namespace view::components
