#pragma once
// SmallEquipIcon: the 99-pixel cell of one equipment, material or equipment fragment (item
// "smallEquipIcon"): the thumbnail on the background of the item's quality, and on request the level or a
// level-cap mark, the album number, the fragment overlay, the name, a count, the lock and the add sign of
// an empty slot. Screens hold it as an IEquipCardImage.

#include <memory>
#include <optional>

#include "game/model/ConfigTables.h"
#include "game/model/info_user.h"
#include "game/view/cards/CardImages.h"
#include "game/view/cards/IconSprite.h"

namespace view::cards {

class SmallEquipIcon : public IconSprite, public IEquipCardImage {
  RT_CLASS(SmallEquipIcon, IconSprite, "view.cards.SmallEquipIcon")

 public:
  static std::shared_ptr<SmallEquipIcon> create() { return std::shared_ptr<SmallEquipIcon>(new SmallEquipIcon()); }

  void redraw() override;
  void clear() override;
  void reSet() override;

 protected:
  SmallEquipIcon() = default;

 private:
  void releaseAll();
  // False when the kind stops the drawing.
  bool resolve();
  void drawCell();
  void drawLevelSlot();
  void placeThumb(int32_t id, int32_t kind);
  void placeLevelText(uint32_t lv);

  std::optional<model::PropsModel> item_;
  std::optional<model::EquipCardModel> equip_;
  std::optional<model::ItemDataModel> material_;
  std::optional<model::FragmentComposeModel> fragment_;
  Part bg_, picture_, lvText_, maxMark_, evolveMark_, add_, topLock_, sp_, name_, num_;
};

// The warning and error lines of the equipment pictures, at their kinds.
void logEquipWarning(std::string_view line, int32_t planId);
void logEquipError(std::string_view line, int32_t planId);
// An error line written only while logging is on.
void logCardError(const std::string& line);

}  // namespace view::cards
