#pragma once
// ActivityComponent: one row of the chapter list's activity tab: the activity's name, whether it has
// started, runs or has ended, and the time to its start or end. It keeps the state found when it was filled.

#include <memory>
#include <optional>

#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/model/read_copy.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/copy/RowText.h"
#include "ui/display/BitmapText.h"

namespace view::copy {

class ActivityComponent : public components::ComponentBar {
  RT_CLASS(ActivityComponent, components::ComponentBar, "view.copy.ActivityComponent")

 public:
  static std::shared_ptr<ActivityComponent> create() { return made(new ActivityComponent()); }
  static void bindMembers(rt::ClassBuilder<ActivityComponent>& b);

  // An activityMessage row, as an object.
  void setInfo(const rt::Value& row);
  void dispose() override;

  bool isOkFlag = false;
  std::optional<model::ActivityMessageModel> containerData;

 // The text a slot shows ("txt1" …), empty when hidden.
  std::string text(std::string_view slot) const {
    auto it = shown_.find(slot);
    return it == shown_.end() ? std::string() : it->second;
  }

 protected:
  ActivityComponent() = default;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  ShownTexts shown_;
  std::shared_ptr<ui::BitmapText> txt1_, txt3_, txt4_;
  std::shared_ptr<rt::Shape> portrait_;  // the portrait band's tap area
};

}  // namespace view::copy
