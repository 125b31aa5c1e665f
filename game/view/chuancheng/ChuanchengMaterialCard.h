#pragma once
// ChuanchengMaterialCard: a row of the inheritance material picker (610 x 115): an owned card with its
// icon, badges, name, the experience it gives and its active skill, and at the right a check box or, for a
// locked card, the lock. Every property redraws in full, so a pooled row shows its next card right.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::chuancheng {

class ChuanchengMaterialCard : public components::ComponentBar {
  RT_CLASS(ChuanchengMaterialCard, components::ComponentBar, "view.chuancheng.ChuanchengMaterialCard")

 public:
  static std::shared_ptr<ChuanchengMaterialCard> create() { return made(new ChuanchengMaterialCard()); }
  static void bindMembers(rt::ClassBuilder<ChuanchengMaterialCard>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  // What one row of the picker shows: the card and whether it may be picked.
  struct Row {
    uint32_t serverId = 0;
    bool isLock = false, canSelect = true, isSelect = false;
  };
  void setRow(const Row& row);

  uint32_t serverId() const { return serverId_; }
  void setServerId(uint32_t id);
  bool isLock() const { return isLock_; }
  bool canSelect() const { return canSelect_; }
  void setCanSelect(bool value);
  bool isSelect() const { return isSelect_; }
  void setIsSelect(bool value);
  void removeHandler();

  const std::shared_ptr<rt::Bitmap>& lock() const { return lock_; }

 protected:
  ChuanchengMaterialCard() = default;
  void onCreated() override;

 private:
  void setIsLock(bool value);
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void drawRight();
  void drawLook();

  uint32_t serverId_ = 0;
  bool isLock_ = false, canSelect_ = true, isSelect_ = false;
  std::shared_ptr<rt::Bitmap> box_, lock_, bar_, vocation_, skillIcon_;
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<ui::BitmapText> name_, exp_, skill_;
};

}  // namespace view::chuancheng
