#pragma once
// CopyComponent: one row of the chapter list, a main or fengyao chapter: its name, stars or lock, and a badge
// while its first stage is not cleared. The list reads `isOkFlag` to decide a tap.

#include <memory>
#include <optional>

#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/model/read_copy.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/copy/RowText.h"
#include "ui/display/BitmapText.h"

namespace view::copy {

class CopyComponent : public components::ComponentBar {
  RT_CLASS(CopyComponent, components::ComponentBar, "view.copy.CopyComponent")

 public:
  static std::shared_ptr<CopyComponent> create() { return made(new CopyComponent()); }
  static void bindMembers(rt::ClassBuilder<CopyComponent>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  // A copyBig row, as an object.
  void setInfo(const rt::Value& row);
  void reomoveIcon();

  bool isOkFlag = false;
  bool isNewOpen = false;
  std::optional<model::CopyBigModel> containerData;

 // The text a slot shows ("txt1" …), empty when hidden.
  std::string text(std::string_view slot) const {
    auto it = shown_.find(slot);
    return it == shown_.end() ? std::string() : it->second;
  }

 protected:
  CopyComponent() = default;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  ShownTexts shown_;
  std::shared_ptr<ui::BitmapText> txt1_, txt3_, txt4_, txt5_;
  std::shared_ptr<rt::Bitmap> star_, badge_;
  std::shared_ptr<rt::Shape> portrait_;  // the portrait band's tap area
};

}  // namespace view::copy
