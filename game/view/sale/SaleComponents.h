#pragma once
// SaleComponents: a row of the sale list (610 x 115): an owned role card, equipment piece or material stack
// with its icon, name, value line, price and, at the right, its tick box, lock or mark. The row keeps the
// sale record it was given (item, type, state) and writes the tick into that record, which the list shares
// with every row object that shows it later.

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "engine/value/Object.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::sale {

// The sale record: a plain object the list replays on whichever row shows it.
struct SaleRecord {
  static std::shared_ptr<rt::Object> make(const std::shared_ptr<rt::Object>& item, uint32_t type, int32_t state);
  static int32_t state(const rt::Object& r) { return r.get("state").toInt32(); }
  static void setState(rt::Object& r, int32_t s) { r.set("state", rt::Value(static_cast<double>(s))); }
  static uint32_t type(const rt::Object& r) { return r.get("type").toUint32(); }
  static std::shared_ptr<rt::Object> item(const rt::Object& r) {
    const rt::Value v = r.get("item");
    return v.asObject() ? v.objectRef() : nullptr;
  }
  static uint32_t serverId(const rt::Object& r);
};

class SaleComponents : public components::ComponentBar {
  RT_CLASS(SaleComponents, components::ComponentBar, "view.sale.SaleComponents")

 public:
  static std::shared_ptr<SaleComponents> create() { return made(new SaleComponents()); }
  static void bindMembers(rt::ClassBuilder<SaleComponents>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  void setInfo(const rt::Value& record);
  // A row of the list: its record, shared with the window, which reads the selection from it.
  void fill(const std::shared_ptr<rt::Object>& record) { setInfo(rt::Value(record)); }
  bool selected() const { return selected_; }
  void setSelected(bool value);
  void getNowSelected();
  void reomoveIcon();

  std::shared_ptr<rt::Object> data;
  uint32_t type = 0;
  uint32_t cardPrice = 0;
  uint32_t zhanLi = 0;
  bool isCanClickSale = true;

  const std::shared_ptr<rt::Bitmap>& lock() const { return lock_; }

 protected:
  SaleComponents() = default;
  void onCreated() override;

 private:
  void clearFill();
  void drawBox();
  void fillRole(const rt::Object& item);
  void fillEquip(const rt::Object& item);
  void fillMaterial(const rt::Object& item);

  bool selected_ = false;
  std::shared_ptr<rt::Bitmap> strip_, coin_, box_, lock_, vocation_;
  std::shared_ptr<rt::DisplayObject> icon_, emblem_;
  std::shared_ptr<ui::BitmapText> name_, label_, value_, price_, mark_;
};

}  // namespace view::sale
