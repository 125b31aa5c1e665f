#pragma once
// MaterialCard: a row of the material pickers (610 x 115): the material's icon and texts, drawn by the two
// kinds (RoleMaterialCard, EquipMaterialCard), and the right-hand square with the check box or, for a
// locked material, the lock. A locked or unselectable row is greyed and takes no taps. Rows are cells of a
// virtual list: the settings arrive in any order and the square always shows the row's current state.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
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

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  bool isSelect() const { return isSelect_; }
  void setIsSelect(bool v);
  bool canSelect() const { return canSelect_; }
  void setCanSelect(bool v);
  bool isLock() const { return isLock_; }
  void setIsLock(bool v);
  void removeHandler();

  const std::shared_ptr<rt::Bitmap>& square() const { return square_; }
  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }

 protected:
  MaterialCard() = default;
  void onCreated() override;
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  // Draws the kind's icon and texts for serverId_.
  virtual void draw() = 0;
  virtual void clearDrawing();
  virtual void disposeIcon() = 0;
  void showState();

  uint32_t serverId_ = 0;
  bool isSelect_ = false, canSelect_ = true, isLock_ = false;
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<rt::Bitmap> square_, strip_;
  std::shared_ptr<ui::BitmapText> name_, exp_;
};

}  // namespace view::strengthen
