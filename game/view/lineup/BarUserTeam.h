#pragma once
// BarUserTeam: one row of the line-up editor's card list, one per owned role card: the portrait, sect
// emblem, class badge and name in its quality's colour, the info strip with combat power, leadership and
// formation skill, the line-up badge, the select mark and the message why a free card cannot join. The
// selection rules (LineUpRules) decide what the row shows; the row is a cell of the editor's virtual list,
// filled by its record's serverId and cleaned by removeHandler when it goes back to the pool.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/lineup/IBarUserTeam.h"
#include "game/model/rules/LineUpEditor.h"

namespace ui {
class BitmapText;
}

namespace view::lineup {

class BarUserTeam : public components::ComponentBar, public IBarUserTeam {
  RT_CLASS(BarUserTeam, components::ComponentBar, "view.lineup.BarUserTeam")

 public:
  static std::shared_ptr<BarUserTeam> create() { return made(new BarUserTeam()); }
  static void bindMembers(rt::ClassBuilder<BarUserTeam>& b);

  static constexpr double kWidth = 610, kHeight = 115;
  // The portrait's band: a tap there opens the card detail.

  void setServerId(uint32_t serverId) override;
  uint32_t serverId() const override { return serverId_; }
  void clickDo() override;
  void setPlanId(uint32_t planId) override;
  uint32_t planId() const override { return planId_; }
  bool canSelect() const override { return canSelect_; }
  void setCanSelect(bool value) override;
  bool isSelect() const override { return isSelect_; }
  void setIsSelect(bool value) override;
  void removeHandler();

  // What the row shows now.
  int lineUpRole() const { return role_; }
  std::string_view message() const { return message_; }
  std::string stripArt() const { return stripArt_; }

 protected:
  BarUserTeam();
  void onCreated() override;

 private:
  void applySkins();
  void showRole(int role);
  void showMessage(std::string_view id);
  void showTexts();
  void showPortrait();
  void showBadges(uint32_t profession, uint32_t sect);
  void dropTexts();
  // `name` stays the same when the art changes; empty names the picture after its first art.
  void setPicture(std::shared_ptr<rt::Bitmap>& slot, std::string_view art, double x, double y, double scale = 1,
                  std::string_view name = {});

  uint32_t serverId_ = 0, planId_ = 0;
  bool canSelect_ = false, isSelect_ = false;
  int role_ = 0;
  std::string_view message_;
  uint32_t profession_ = 0, sect_ = 0;
  std::string stripArt_;

  std::shared_ptr<rt::DisplayObject> portrait_;
  std::shared_ptr<rt::Shape> portraitArea_;  // the portrait's tap area
  std::shared_ptr<rt::Bitmap> strip_, select_, badge_, vocation_, iconPower_, iconLead_, iconSkill_;
  std::shared_ptr<rt::DisplayObject> emblem_;
  std::shared_ptr<ui::BitmapText> name_, messageText_, power_, lead_, skill_;
};

}  // namespace view::lineup
