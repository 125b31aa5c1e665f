/*
 * Draws the fixed frame of a pop-up and manages the layer that carries the content of one showing
 * above it. The caller owns the layer pointer; freshLayer drops the old layer through dropLayer
 * before it stores a new one, so the pointer and the display stay in step. The text limit works
 * through listeners placed on the field itself.
 */
#include "game/view/alliance/GuildPopup.h"

#include "engine/display/Graphics.h"
#include "engine/display/KeyboardEvent.h"
#include "engine/value/Function.h"
#include "game/model/rules/GuildLobby.h"
#include "game/model/system_root.h"
#include "game/view/ScreenServices.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "ui/language/LanguageManage.h"

namespace view::alliance {
namespace {

constexpr double kTitleArtY = -20, kTitleY = 4, kCloseInset = 30;
constexpr uint32_t kEnterKey = 13;

// Searches nested containers too, but doesn't descend into a button, which disposes of itself.
// Going from the last child down keeps the remaining indices valid if a button leaves its parent
// when disposed.
void disposeButtons(rt::DisplayObjectContainer& c) {
  for (int i = c.numChildren() - 1; i >= 0; --i) {
    auto child = c.getChildAt(i);
    if (auto button = std::dynamic_pointer_cast<components::DisplayButton>(child)) {
      button->dispose();
    } else if (auto inner = std::dynamic_pointer_cast<rt::DisplayObjectContainer>(child)) {
      disposeButtons(*inner);
    }
  }
}

}  // namespace

std::shared_ptr<components::DisplayButton> popupFrame(ViewSprite& pop, double w, double h, std::string_view title,
                                                      std::function<void()> onClose, double top) {
  auto sys = services().settings();
  // A panel 600 wide on a stage 640 wide lands at x = 20.
  pop.setX((static_cast<double>(sys.stageWidth()) - w) / 2);
  pop.setY(top);
  auto veil = rt::Sprite::create();
  veil->setName("veil");
  auto& g = veil->graphics();
  g.beginFill(0x000000, kPopupVeil);
  // The veil is a child of the pop-up, so stage positions are shifted back by the pop-up's own: at
  // y = 150 a stage starting at 0 is drawn from -150. The position must therefore be set before
  // this.
  g.drawRect(sys.stageStartX() - pop.x(), sys.stageStartY() - pop.y(), sys.stageEndX() - sys.stageStartX(),
             sys.stageEndY() - sys.stageStartY());
  g.endFill();
  pop.addChild(veil);
  components::registerDefaultRect();
  if (auto background = components::nineRect(keys::kArtWindow, w, h)) {
    background->setName("background");
    pop.addChild(background);
  }
  if (auto art = kit::picture(pop, {.name = "titleArt", .y = kTitleArtY, .art = keys::kArtWindowTitle}))
    art->setX((w - art->width()) / 2);
  kit::label(pop, {.name = "title", .x = w / 2, .y = kTitleY, .text = title, .centred = true});
  return kit::button(pop, {.name = "close", .x = w - kCloseInset, .y = kCloseInset, .skin = kit::Skin::BTN_CLOSE_RED,
                           .onTap = std::move(onClose)});
}

rt::Sprite& freshLayer(ViewSprite& pop, std::shared_ptr<rt::Sprite>& layer) {
  // Without this the old layer would stay on the pop-up with no pointer left to remove it by.
  dropLayer(pop, layer);
  layer = rt::Sprite::create();
  layer->setName("layer");
  pop.addChild(layer);
  return *layer;
}

void dropLayer(ViewSprite& pop, std::shared_ptr<rt::Sprite>& layer) {
  if (!layer) return;
  disposeButtons(*layer);
  pop.removeChild(layer);
  ui::language().bitmapFieldClear(layer);
  // Let go last, since the steps above still need the layer.
  layer.reset();
}

void limitGuildInput(const std::shared_ptr<rt::TextField>& field, size_t max) {
  field->addEventListener(rt::KeyboardEvent::KEY_DOWN, rt::makeFunction([](rt::Args a) {
    if (a.empty()) return;
    if (auto e = a[0].nativeRef<rt::KeyboardEvent>(); e && e->keyCode() == kEnterKey) e->preventDefault();
  }));
  // The field holds this listener, so a strong pointer here would make the field keep itself
  // alive.
  std::weak_ptr<rt::TextField> weak = field;
  field->addEventListener(rt::Event::CHANGE, rt::makeFunction([weak, max](rt::Args) {
    auto f = weak.lock();
    if (!f) return;
    const std::string text = f->text();
    // With a limit of 10, nine letters and one emoji are ten characters but 11 units, so the text
    // is cut. Text within the limit isn't set again, so a change event raised by the cut itself
    // would end here.
    if (model::rules::codeUnits(text) > max) f->setText(std::string(model::rules::cutToCodeUnits(text, max)));
  }));
}

}  // namespace view::alliance
