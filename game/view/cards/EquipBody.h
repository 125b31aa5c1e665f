#pragma once
// EquipBody: the body of one equipment type at a level, shared by the item card pop-up, the equipment
// reviewer's pages and the equipment detail panel: the big picture, the name with the album number, the
// description, the slot type, the level against the cap and up to three value rows on their plates.

#include <array>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/model/rules/cards/CardRules.h"
#include "game/view/cards/CardRules.h"

namespace view::cards {

struct BodyTexts {
  std::string name, number, description, typeLabel, typeValue, levelLabel, levelValue;
};
struct BodyLayout {
  double pictureX, pictureY, textX, nameY, descY, labelX, typeY, levelY;
  std::array<double, 3> rowY;
  double plateX;
  std::string plateArt;  // a data-pack picture, or an asset-list bitmap when it has no folder
  // Text sizes of the name, the album number and every other text; 0 keeps the field's own.
  double nameSize = 0, numberSize = 0, textSize = 0;
};

class EquipBody : public rt::Sprite {
  RT_CLASS(EquipBody, rt::Sprite, "view.cards.EquipBody")

 public:
  static std::shared_ptr<EquipBody> create(BodyTexts texts, BodyLayout layout);

  // Draws the equipment type at the level; false, and nothing changed, when it has no row.
  bool show(int32_t planId, uint32_t level, bool isSp);
  // Gives back the big picture and empties the texts.
  void release();

  const model::cards::ValueLines& lines() const { return lines_; }
  std::shared_ptr<rt::TextField> rowLabel(size_t i) const { return labels_[i]; }
  std::shared_ptr<rt::Bitmap> plate(size_t i) const { return plates_[i]; }
  std::shared_ptr<rt::TextField> text(std::string_view name) const;

 protected:
  EquipBody(BodyTexts texts, BodyLayout layout) : texts_(std::move(texts)), layout_(std::move(layout)) {}

 private:
  void build();

  BodyTexts texts_;
  BodyLayout layout_;
  model::cards::ValueLines lines_;
  std::shared_ptr<rt::DisplayObject> picture_;
  std::shared_ptr<rt::TextField> name_, number_, desc_, typeLabel_, typeValue_, levelLabel_, levelValue_;
  std::array<std::shared_ptr<rt::TextField>, 3> labels_, values_;
  std::array<std::shared_ptr<rt::Bitmap>, 5> plates_;  // rows 1 to 3, then type and level
};

}  // namespace view::cards
