/*
 * Builds and frees the display pieces that login panels are made of. The add functions create an
 * object, place it, attach it to the given parent and return it for the caller to keep. The drop
 * functions take that pointer by reference, release the object and null the pointer, so dropping
 * twice does nothing. Frames and scroll panes have a plain fallback when the skinned form can't be
 * had, while pictures and texts come back null and callers have to check for that.
 */
#include "game/view/login/LoginParts.h"

#include <cmath>

#include "engine/display/BitmapData.h"
#include "engine/display/Graphics.h"
#include "engine/display/text/TextFormat.h"
#include "engine/value/Bind.h"
#include "frame/factory/PooledDisplay.h"
#include "game/app/ASLanguage.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/MakeControl.h"
#include "game/view/login/LoginKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentSkin.h"
#include "ui/kit/SkinType.h"
#include "ui/language/LanguageManage.h"

namespace view::login {

void registerFrameArt() { services().registerNineRect(keys::kPicFrame, 28, 44, 28, 44); }

std::shared_ptr<rt::Bitmap> addPicture(rt::DisplayObjectContainer& parent, std::string_view path, double x, double y,
                                       double scale) {
  auto data = services().picture(path);
  if (!data) return nullptr;
  // Smoothing is asked for only when the picture is scaled; at scale 1 the pixels are shown as
  // they are.
  auto picture = frame::FBitmap::instance(data, rt::PixelSnapping::Auto, scale != 1);
  picture->setName(std::string(path));
  picture->setScaleX(scale);
  picture->setScaleY(scale);
  picture->setX(x);
  picture->setY(y);
  parent.addChild(picture);
  return picture;
}

void dropPicture(std::shared_ptr<rt::Bitmap>& picture) {
  if (!picture) return;
  // Detached before it goes back to the pool, so a recycled picture is not still hanging in the
  // old panel. A bitmap that is not an FBitmap is just detached and let go.
  if (auto p = picture->parent()) p->removeChild(picture);
  if (auto pooled = std::dynamic_pointer_cast<frame::FBitmap>(picture)) frame::FBitmap::recover(pooled);
  picture.reset();
}

std::shared_ptr<rt::DisplayObject> addFrame(rt::DisplayObjectContainer& parent, double width, double height, double x,
                                            double y) {
  std::shared_ptr<rt::DisplayObject> frame = services().nineRect(keys::kPicFrame, width, height);
  // The fallback is drawn from (0, 0) at the same width and height, so the placement below fits
  // either kind of frame.
  if (!frame) {
    auto outline = rt::Sprite::create();
    auto& g = outline->graphics();
    g.lineStyle(2, 0xC89B4B);
    g.beginFill(0x1B1410, 0.85);
    g.drawRect(0, 0, width, height);
    g.endFill();
    frame = outline;
  }
  frame->setName("frame");
  frame->setX(x);
  frame->setY(y);
  // The mouse switch belongs to InteractiveObject, hence the cast. A frame left enabled could take
  // clicks meant for what lies under it.
  if (auto interactive = std::dynamic_pointer_cast<rt::InteractiveObject>(frame)) interactive->setMouseEnabled(false);
  parent.addChild(frame);
  return frame;
}

// The band fills y 0 to 61 and the line y 62 to 64, which leaves a one-unit gap between them.
// Nothing is cleared first: the drawing adds to what the panel's graphics already hold, and a
// second call would darken the band from 0.5 to 0.75 opacity.
void drawTopBand(rt::Sprite& panel, double width) {
  constexpr double kBandHeight = 61, kLineY = 62, kLineHeight = 2;
  auto& g = panel.graphics();
  g.beginFill(0x000000, 0.5);
  g.drawRect(0, 0, width, kBandHeight);
  g.endFill();
  g.beginFill(0x000000, 1);
  g.drawRect(0, kLineY, width, kLineHeight);
  g.endFill();
}

std::shared_ptr<ui::BitmapText> addText(rt::DisplayObjectContainer& parent, const std::string& id,
                                        const std::vector<rt::Value>& values, double x, double y) {
  auto text = ui::language().getBitmapField(id, values);
  if (!text) return nullptr;
  text->setName(id);
  text->setX(x);
  text->setY(y);

  parent.addChild(text);
  return text;
}

std::shared_ptr<ui::BitmapText> addTextCentred(rt::DisplayObjectContainer& parent, const std::string& id,
                                               const std::vector<rt::Value>& values, double centreX, double y) {
  auto text = addText(parent, id, values, centreX, y);
  // The width is known only once the text exists, so addText places it first and this line moves
  // it. Flooring keeps x on a whole unit: centre 200 with width 75 gives 162.5, set as 162.
  if (text) text->setX(std::floor(centreX - text->width() / 2));
  return text;
}

void dropText(std::shared_ptr<ui::BitmapText>& text) {
  if (!text) return;
  if (auto p = text->parent()) p->removeChild(text);
  // The language manager handed the text out in addText and is told here that it is done with;
  // this needs the pointer, so the reset comes last.
  ui::language().removeBitmapText(text);
  text.reset();
}

std::shared_ptr<components::DisplayButton> addButton(rt::DisplayObjectContainer& parent, int32_t skin,
                                                     const std::string& labelId, double x, double y,
                                                     std::function<void()> onTap) {
  auto b = components::makeDisplayButton();
  b->setButtonByType(skin, labelId);
  // A button without a label is named after its skin, such as "button17", so two unlabelled
  // buttons of one skin in the same parent share a name.
  b->setName(labelId.empty() ? "button" + std::to_string(skin) : labelId);
  b->setX(x);
  b->setY(y);
  // The listener owns the moved callback and ignores the click's arguments; an empty `onTap` makes
  // a button that does nothing when clicked.
  b->mouseListener(rt::makeFunction([onTap = std::move(onTap)](rt::Args) {
    if (onTap) onTap();
  }));
  parent.addChild(b);
  return b;
}

std::shared_ptr<rt::TextField> addInput(rt::DisplayObjectContainer& parent, double x, double y, bool masked) {
  constexpr double kWidth = 222, kHeight = 40, kBackgroundLift = 6, kBackgroundLeft = 20;
  // Added before the field so that it lies underneath. A field at (100, 50) gets its background at
  // (80, 44). The picture is not returned, so it stays with the parent when a caller removes only
  // the field.
  addPicture(parent, keys::kPicInput, x - kBackgroundLeft, y - kBackgroundLift);
  auto field = rt::TextField::create();
  field->setType("input");
  field->setX(x);
  field->setY(y);
  field->setWidth(kWidth);
  field->setHeight(kHeight);
  field->setBorder(true);
  field->setBorderColor(0xFFFFFF);
  field->setDisplayAsPassword(masked);
  // size 25, colour 0xFFC45D; the language's font where the pack names one
  std::optional<std::string> font;
  if (!ui::SkinVer::LanguageFontId().empty()) font = ui::SkinVer::LanguageFontId();
  else if (app::ASLanguage::o().defaultName != keys::kLanguageZh) font = "MSYH_Bold";
  else font = "_sans";
  // Set as the default format, so it also applies to whatever the player types later.
  field->setDefaultTextFormat(rt::TextFormat(font, 25, 0xFFC45D));
  parent.addChild(field);
  return field;
}

std::shared_ptr<ui::ScrollPaneContent> makePane(double width, double height, PaneAxis axis) {
  // The factory takes whole units, so a width of 300.7 becomes 300 here, while the fallback below
  // keeps the fraction. The fallback also covers a factory that returns null.
  auto pane = ui::MuroSkin::ready() ? ui::MuroSkin::scrollPaneContent("", int(width), int(height)) : nullptr;
  if (!pane) {
    // the kit's own skin class, so a list scrolls even when no skin library was set up
    pane = ui::ScrollPaneContent::create();
    pane->setSkin(ui::ScrollPaneContentSkin::create());
    pane->config.width(width).height(height);
  }
  // measured from the content's origin, so the margins the panels lay out stay in place
  const bool sideways = axis == PaneAxis::Sideways;
  // Exactly one of the two bars is enabled, chosen by the axis.
  pane->config.hasVertical(!sideways).hasLevel(sideways).autoHideVertical(true).autoHideLevel(true).contentStartX(0).contentStartY(
      0);
  // Runs after size, axis and origin are all set, for a factory pane and a fallback pane alike.
  pane->reLoadConfig();
  return pane;
}

std::shared_ptr<ui::ScrollPaneContent> addPane(rt::DisplayObjectContainer& parent,
                                               const std::shared_ptr<rt::DisplayObject>& content, double x, double y,
                                               double width, double height, PaneAxis axis) {
  auto pane = makePane(width, height, axis);
  pane->setX(x);
  pane->setY(y);
  pane->addContent(content);
  parent.addChild(pane);
  return pane;
}

void dropPane(std::shared_ptr<ui::ScrollPaneContent>& pane) {
  if (!pane) return;
  ui::MuroSkin::destroyComponent(pane);
  pane->destroy();  // a pane made without the kit's factory; once only either way
  pane.reset();
}

void refillPane(const std::shared_ptr<ui::ScrollPaneContent>& pane, const std::shared_ptr<rt::DisplayObject>& content) {
  if (!pane) return;
  // The old content is taken out before the new is added, so `content` may be the same object
  // after its children were rebuilt.
  pane->removeAllContent();
  pane->addContent(content);
}

}  // namespace view::login
