#pragma once
// The rows of the member screen, 610 x 115 each with its action end on the right (list positions 505 to
// 595): AllianceMemberBar ("allianceMemberBar") shows a member's head, post and name, level, fighting power
// and contribution (in ten-thousands from 100000 on), "quit" on the player's own row; AllianceApplyBar
// ("allianceApplyBar") shows an applicant's head, name and the application's age in whole hours.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
}

namespace view::alliance {

class AllianceMemberBar : public components::ComponentBar {
  RT_CLASS(AllianceMemberBar, components::ComponentBar, "view.alliance.AllianceMemberBar")

 public:
  static std::shared_ptr<AllianceMemberBar> create() { return made(new AllianceMemberBar()); }
  static void bindMembers(rt::ClassBuilder<AllianceMemberBar>& b);
  static constexpr double kWidth = 610, kHeight = 115, kActionLeft = 505, kActionRight = 595;
  // The action end's tap area, as the list's tap names it (an application row has the same).
  static constexpr std::string_view kActionPart = "actionArea";

  // A member record's row object (`AllianceMemModel`).
  void setInfo(const rt::Value& member);
  uint32_t getId() const { return id_; }
  bool isMe() const { return isMe_; }
  void setIsMe(bool on) { isMe_ = on; }
  void removeHandler();

 protected:
  AllianceMemberBar();
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  uint32_t id_ = 0, lv_ = 0, headId_ = 0, post_ = 0, power_ = 0;
  std::string name_, contribution_;
  bool isMe_ = false;
  std::shared_ptr<rt::DisplayObject> head_;
  std::shared_ptr<ui::BitmapText> nameText_, levelText_, powerText_, contributionLabel_, action_;
  std::shared_ptr<rt::Shape> actionArea_;
};

class AllianceApplyBar : public components::ComponentBar {
  RT_CLASS(AllianceApplyBar, components::ComponentBar, "view.alliance.AllianceApplyBar")

 public:
  static std::shared_ptr<AllianceApplyBar> create() { return made(new AllianceApplyBar()); }
  static void bindMembers(rt::ClassBuilder<AllianceApplyBar>& b);
  static constexpr double kWidth = 610, kHeight = 115;

  // An application record's row object (`AllianceAppModel`).
  void setInfo(const rt::Value& application);
  uint32_t getId() const { return id_; }
  void removeHandler();

 protected:
  AllianceApplyBar();
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  uint32_t id_ = 0, headId_ = 0, time_ = 0;
  std::string name_;
  std::shared_ptr<rt::DisplayObject> head_;
  std::shared_ptr<ui::BitmapText> nameText_, age_, action_;
  std::shared_ptr<rt::Shape> actionArea_;
};

}  // namespace view::alliance
