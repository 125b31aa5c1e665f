#pragma once
// AllianceBuildingBar: a building row of the guild buildings ("allianceBuildingBar", 610 x 150): the framed
// row with the building's name on its banner, the guild level it opens at, two description lines, its
// picture on the left and its end picture doubled on the right. Pictures named by the table resolve only
// inside the data pack.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::alliance {

// A table's picture path as a data-pack path, or none when it could leave the pack (absolute, a parent step,
// a drive or a backslash) or is empty.
std::optional<std::string> packPicture(const std::string& path);

class AllianceBuildingBar : public components::ComponentBar {
  RT_CLASS(AllianceBuildingBar, components::ComponentBar, "view.alliance.AllianceBuildingBar")

 public:
  static std::shared_ptr<AllianceBuildingBar> create() { return made(new AllianceBuildingBar()); }
  static void bindMembers(rt::ClassBuilder<AllianceBuildingBar>& b);
  static constexpr double kWidth = 610, kHeight = 150;

  // The building's table row object.
  void setInfo(const rt::Value& row);
  void removeHandler();
  uint32_t id() const { return id_; }
  void setId(uint32_t id) { id_ = id; }

 protected:
  AllianceBuildingBar();
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  uint32_t id_ = 0;
  std::shared_ptr<rt::DisplayObject> frame_;
  std::shared_ptr<rt::Bitmap> banner_, picture_, end_;
  std::shared_ptr<ui::BitmapText> name_, level_, line1_, line2_;
};

}  // namespace view::alliance
