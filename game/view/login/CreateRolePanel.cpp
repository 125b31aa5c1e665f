/*
 * Fills the role-creation window at each opening and takes it apart on leaving. moduleAddStage
 * creates the RoleCreation first, then the children from back to front, since the order of adding
 * is the order of drawing. A click on a selector goes to mouseDo, which moves selection_,
 * portrait, voice and highlight together, and createClick hands the typed name and selection_ to
 * RoleCreation. Children passed through shown are left to emptyBag; the others are released in
 * moduleDelStage.
 */
#include "game/view/login/CreateRolePanel.h"

#include <cmath>

#include "engine/display/Graphics.h"
#include "engine/display/Matrix.h"
#include "engine/display/MouseEvent.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/model/system_root.h"
#include "game/view/ScreenServices.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/components/Kit.h"

namespace view::login {

std::shared_ptr<CreateRolePanel> CreateRolePanel::create() {
  return std::shared_ptr<CreateRolePanel>(new CreateRolePanel());
}

CreateRolePanel::CreateRolePanel() { showTop = showEnd = showCenter = false; }

// Roles count from 0 and clips from 1: role 0 plays "role_voice_1".
std::string CreateRolePanel::voiceOf(int role) { return "role_voice_" + std::to_string(role + 1); }

// The selectors stand 150 apart from x 95, so role 2 is at 95 + 150 * 2 = 395.
double CreateRolePanel::selectorX(int role) const { return kSelectorLeft + kSelectorStep * role; }

void CreateRolePanel::moduleAddStage() {
  selection_ = 0;
  showTop = showEnd = showCenter = false;
  setX(0);
  setY(0);
  RoleCreation::Hooks hooks;
  hooks.alert = [](const app::PromptOptions& dialog) { services().alert(dialog); };
  // The panel owns creation_, so a strong handle in this callback could keep both alive for good.
  // Once the panel is gone the callback yields an empty Value.
  std::weak_ptr<CreateRolePanel> self = sharedAs(this);
  creation_ = RoleCreation::create(
      [self] {
        auto s = self.lock();
        return s ? rt::Value(std::static_pointer_cast<rt::DisplayObject>(s)) : rt::Value();
      },
      std::move(hooks));
  auto sys = services().settings();
  const double width = sys.stageWidth();
  // the gradient over the visible stage, darker at both edges
  gradient_ = rt::Sprite::create();
  gradient_->setName("gradient");
  {
    const double x0 = sys.stageStartX(), y0 = sys.stageStartY();
    const double w = sys.stageEndX() - x0, h = sys.stageEndY() - y0;
    rt::Matrix m;
    m.createGradientBox(w, h, 0, x0, y0);
    auto& g = gradient_->graphics();
    g.beginGradientFill(rt::GradientType::Linear, {0x050308, 0x2A1E32, 0x050308}, {1, 1, 1}, {0, 127, 255}, m);
    g.drawRect(x0, y0, w, h);
    g.endFill();
  }
  addChild(gradient_);
  shown(background_, kit::picture(*this, {.art = keys::kPicCreateBg}));
  if (background_) {
    background_->setSmoothing(sys.stageScale() != 1);
    // Rounding down keeps the picture on a whole pixel: a stage 720 wide and a picture 641 wide
    // give 39.5, so x is 39. Each picture may be null and is tested before it is placed.
    background_->setX(std::floor((width - background_->width()) / 2));
  }
  shown(returnBtn_, kit::button(*this, {.x = 49, .y = 35, .skin = kit::Skin::RETURN_BUTTON,
                                   .onTap = tap(&CreateRolePanel::doretun)}));
  portrait_ = RolePicBig::create();
  portrait_->setX(kPortraitX);
  portrait_->setY(kPortraitY);
  portrait_->setPic(0);
  addChild(portrait_);
  shown(corner_, kit::picture(*this, {.art = keys::kPicCreateCorner}));
  if (corner_) corner_->setX(width - corner_->width());
  shown(marker_, kit::picture(*this, {.art = keys::kPicCreateMarker}));
  shown(row_, kit::picture(*this, {.art = keys::kPicCreateRow}));
  if (row_) {
    row_->setX(std::floor((width - row_->width()) / 2));
    row_->setY(kSelectorY - row_->height() / 2);
  }
  for (int i = 0; i < 4; ++i) {
    auto s = DisplaySeleteBt::create();
    s->setName("role" + std::to_string(i + 1));
    s->setButton(i);
    s->setX(selectorX(i));
    s->setY(kSelectorY);
    s->addEventListener(rt::MouseEvent::CLICK, tap(&CreateRolePanel::mouseDo, i));
    addChild(s);
    selectors_[static_cast<size_t>(i)] = s;
  }
  if (marker_) {
    marker_->setX(selectorX(0) - marker_->width() / 2);
    marker_->setY(kSelectorY - marker_->height() / 2);
  }
  // Added after the selectors, so the ring is drawn over them.
  highlight_ = ButtonEffectSprite::create();
  highlight_->setX(selectorX(0));
  highlight_->setY(kSelectorY);
  addChild(highlight_);
  // Needs creation_, which is why that is made before the children.
  name_ = NickNameText::create(creation_);
  name_->setY(kNameY);
  addChild(name_);
  shown(createBtn_, kit::button(*this, {.name = "create", .x = width / 2, .y = kCreateY, .text = keys::kBtnEnter,
                                   .skin = kit::Skin::YELLOW_CLOUD_2, .onTap = tap(&CreateRolePanel::createClick)}));
  services().playSound(voiceOf(0), keys::kSoundTeamEffects);
}

void CreateRolePanel::mouseDo(int role) {
  services().stopUrlSound();
  services().playSound(voiceOf(role), keys::kSoundTeamEffects);
  portrait_->setPic(role);
  selection_ = role;
  auto& tw = frame::g::tweens();
  // A ring still gliding to the previous role has to be stopped first, or two tweens would drive
  // its position at once. The marker below jumps straight to the new role.
  tw.killTweensOf(highlight_, rt::KillMode::Stop);
  rt::TweenVars vars;
  vars.set("x", selectorX(role)).set("y", kSelectorY);
  tw.to(highlight_, kHighlightSeconds, std::move(vars));
  if (marker_) marker_->setX(selectorX(role) - marker_->width() / 2);
}

void CreateRolePanel::createClick() {
  services().stopUrlSound();
  if (creation_) creation_->create(name_->userName->text(), static_cast<uint16_t>(selection_));
}

void CreateRolePanel::doretun() {
  scene::openWindow(keys::kLoginView);
  // The window stays open under the login window, bare, as on leaving.
  moduleDelStage();
  emptyBag();
}

// Each child is tested and then reset, so a second run, such as leaving after doretun, finds
// nothing left to take down. creation_ is kept until the next opening replaces it.
void CreateRolePanel::moduleDelStage() {
  services().stopUrlSound();
  if (gradient_) {
    gradient_->graphics().clear();
    if (gradient_->parent()) removeChild(gradient_);
    gradient_.reset();
  }
  services().releasePicture(keys::kPicCreateBg);
  for (auto& s : selectors_)
    if (s) {
      s->dispose();
      s.reset();
    }
  if (portrait_) {
    portrait_->dispose();
    portrait_.reset();
  }
  if (name_) {
    name_->dispose();
    name_.reset();
  }
  if (highlight_) {
    // The tween is stopped before the ring is let go, so it does not go on moving a ring that has
    // left the window.
    frame::g::tweens().killTweensOf(highlight_, rt::KillMode::Stop);
    if (highlight_->parent()) removeChild(highlight_);
    highlight_.reset();
  }
}

}  // namespace view::login
