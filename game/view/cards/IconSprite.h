#pragma once
// IconSprite: the base of the card icons. It holds the icon's parts (pooled bitmaps, offset bitmaps and
// text bitmaps), each from the step that makes it until that step runs again or the icon is cleared;
// releasing a part gives it back to its pool.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/Value.h"

namespace view::cards {

class IconSprite : public rt::Sprite {
  RT_CLASS(IconSprite, rt::Sprite, "view.cards.IconSprite")

 public:
  using Part = std::shared_ptr<rt::Bitmap>;

 protected:
  IconSprite();

  // Off the display and back to its pool; the handle is emptied.
  static void release(Part& part);
  // A pooled bitmap of a data-pack picture (empty when the picture is missing), added on top.
  Part art(std::string_view path, double x, double y, bool smoothing, std::string_view name);
  // A pooled bitmap of an asset-list bitmap, added on top.
  Part assetImage(std::string_view item, std::string_view name);
  // A pooled bitmap showing a language-pack image, added on top.
  Part languageImage(const std::string& id, bool smoothing, std::string_view name);
  // A pooled text bitmap of a language id and its values, added on top.
  Part text(std::string_view id, const std::vector<rt::Value>& values, std::string_view name);
  // Places a part centred in the 99-pixel cell.
  static void centreInCell(const Part& part);
  // At the origin, scale 1, alpha 1, visible, mouse input off for the icon and its children.
  void resetDisplay();
  // Clears the language bindings made inside the icon.
  void clearBoundTexts();
};

}  // namespace view::cards
