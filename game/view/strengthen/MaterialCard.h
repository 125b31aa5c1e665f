#pragma once
// MaterialCard: a row of the material pickers (610 x 115): the material's icon and texts, drawn by the kinds
// (RoleMaterialCard, EquipMaterialCard and the evolution pickers' rows), and the right-hand square with the
// check box or, for a locked material, the lock. A locked or unselectable row is greyed and takes no taps.
// Rows are cells of a virtual list: each reads its check box from the picker's choice, which every row of
// the list shares, so a row made after a tap agrees with the rows shown.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::strengthen {

class MaterialCard : public components::ComponentBar {
  RT_CLASS(MaterialCard, components::ComponentBar, "view.strengthen.MaterialCard")

 public:
  static constexpr double kSquareX = 485, kSquareY = 8, kSquare = 100;

  // The picker's choice: the chosen ids and how many may be chosen at once.
  struct Choice {
    std::vector<uint32_t> chosen;  // zeros left out
    size_t room = 0;
    bool holds(uint32_t id) const;
  };
  // One row: the material, its lock, (role rows) whether its skill is of another family than the main card's,
  // and the choice it reads its check box from.
  struct Row {
    uint32_t serverId = 0;
    bool isLock = false, skillGray = false;
    std::shared_ptr<const Choice> choice;
  };
  void setRow(const Row& row);
  // The check box and the look again, after the choice changed.
  void follow();

  uint32_t serverId() const { return serverId_; }
  bool isSelect() const { return isSelect_; }
  bool canSelect() const { return canSelect_; }
  bool isLock() const { return isLock_; }
  void removeHandler();

  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }

 protected:
  MaterialCard() = default;
  void onCreated() override;
  // Draws the kind's icon and texts for serverId_.
  virtual void draw() = 0;
  virtual void clearDrawing();
  virtual void disposeIcon() = 0;
  void showState();

  uint32_t serverId_ = 0;
  bool isSelect_ = false, canSelect_ = true, isLock_ = false, skillGray_ = false;
  std::shared_ptr<const Choice> choice_;
  std::shared_ptr<rt::Shape> portrait_;  // the icon's tap area
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<rt::Bitmap> square_, strip_;
  std::shared_ptr<ui::BitmapText> name_, exp_;
};

}  // namespace view::strengthen
