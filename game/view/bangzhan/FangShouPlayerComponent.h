#pragma once
// FangShouPlayerComponent: a member row of the defender choice (600 x 115): the member's card icon, post and
// name, level and power, the stronghold the member defends (or free), and a check box or, for the chosen
// stronghold's current defender, the "current" label. The whole row is one tap target.

#include <cstdint>
#include <memory>

#include "engine/value/ClassRegistry.h"
#include "game/view/components/CheckBox.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::bangzhan {

class FangShouPlayerComponent : public components::ComponentBar {
  RT_CLASS(FangShouPlayerComponent, components::ComponentBar, "view.bangzhan.FangShouPlayerComponent")

 public:
  static std::shared_ptr<FangShouPlayerComponent> create() { return made(new FangShouPlayerComponent()); }
  static void bindMembers(rt::ClassBuilder<FangShouPlayerComponent>& b);
  static constexpr double kWidth = 600, kHeight = 115;

  // The member's row object (AllianceMemModel).
  void setInfo(const rt::Value& member);
  void removeHandler();
  uint32_t memberId() const { return id_; }
  const rt::Value& data() const { return data_; }
  bool current() const { return current_; }

 protected:
  FangShouPlayerComponent();
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  uint32_t id_ = 0;
  bool current_ = false;
  rt::Value data_;
  std::shared_ptr<rt::DisplayObject> icon_;
  std::shared_ptr<rt::Bitmap> bg_;
  std::shared_ptr<ui::BitmapText> name_, level_, power_, place_, currentLabel_;
  std::shared_ptr<components::CheckBox> box_;
};

}  // namespace view::bangzhan
