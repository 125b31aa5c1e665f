#pragma once
// ChangeTeamInfo: the panel at the bottom of the line-up editor: the combat power of the line-up, the
// leadership that the edited group uses of its capacity, and the submit button that sends the edited
// line-up (members and bench together) when it differs from the line-up of the opening. It also sends the
// captain choice of the captain view. Both requests change the server's state and are never sent again on
// their own; their replies close the editor (edits kept), show the server's refusal (the editor stays) or
// treat a reply of another id as the connection's fault.

#include <cstdint>
#include <functional>
#include <memory>

#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapMovie;
class BitmapText;
}  // namespace ui

namespace view::lineup {

class ChangeTeamInfo : public rt::Sprite, public ViewObject {
  RT_CLASS(ChangeTeamInfo, rt::Sprite, "view.lineup.ChangeTeamInfo")

 public:
  // `onSubmit` is what the submit button asks of the editor.
  static std::shared_ptr<ChangeTeamInfo> create(std::function<void()> onSubmit);
  ~ChangeTeamInfo() override;

  static constexpr double kWidth = 640, kHeight = 110;

  // The submit button in the member and bench views; none in the captain view.
  void setThis();
  // Recomputes the line-up totals and shows them.
  void reGetInfo();
  void showHint();
  void hideHint();
  void dispose();

 private:
  explicit ChangeTeamInfo(std::function<void()> onSubmit) : onSubmit_(std::move(onSubmit)) {}
  void build();
  void setField(std::shared_ptr<ui::BitmapText>& field, std::string_view name, double x, double y,
                std::string_view text, std::vector<rt::Value> values);

  std::function<void()> onSubmit_;
  std::shared_ptr<components::DisplayButton> submit_;
  std::shared_ptr<ui::BitmapMovie> glow_;
  std::shared_ptr<ui::BitmapText> fixed_, leadLabel_, power_, lead_;
};

}  // namespace view::lineup
