#pragma once
// SetBar: one row of the settings: the name, and either an on/off switch (music, sound, battle effects,
// local push notices) or an information line (the program's and the data pack's versions). Drawing reads
// the setting and writes nothing; only a tap writes it.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::user {

class SetBar : public components::ComponentBar {
  RT_CLASS(SetBar, components::ComponentBar, "view.user.SetBar")

 public:
  static std::shared_ptr<SetBar> create() { return made(new SetBar()); }
  static void bindMembers(rt::ClassBuilder<SetBar>& b);
  static constexpr double kWidth = 570, kHeight = 100;

  void setData(uint32_t row);
  // Flips a switch row and writes its setting; nothing on an information row.
  void onChange();

  uint32_t row() const { return row_; }
  bool isSwitch() const { return row_ == 1 || row_ == 2 || row_ == 9 || row_ == 10; }
  // "1" on, "0" off, for a switch.
  const std::string& value() const { return value_; }
  const std::shared_ptr<ui::BitmapText>& info() const { return info_; }

 protected:
  SetBar();
  void onCreated() override;

 private:
  void draw();
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  uint32_t row_ = 0;
  std::string value_;
  std::shared_ptr<ui::BitmapText> name_, info_;
  std::shared_ptr<rt::Bitmap> switch_, separator_;
};

}  // namespace view::user
