#pragma once
// AllianceRankBar: the guild row of the lobby lists ("allianceRankBar", 610 x 115): the leader's head, the
// guild's name and level, the leader, the members against the level's quota, the details end on the right
// and, by the list's flags, the rank badge and the applied badge. A list hands each row its guild with both
// flags (setRow), which draws.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "game/model/info_guild.h"
#include "game/view/components/ComponentBar.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::alliance {

class AllianceRankBar : public components::ComponentBar {
  RT_CLASS(AllianceRankBar, components::ComponentBar, "view.alliance.AllianceRankBar")

 public:
  static std::shared_ptr<AllianceRankBar> create() { return made(new AllianceRankBar()); }
  static void bindMembers(rt::ClassBuilder<AllianceRankBar>& b);
  static constexpr double kWidth = 610, kHeight = 115;
  // The details end across the row, and the name its tap area gives the list's tap.
  static constexpr double kDetailsLeft = 505, kDetailsRight = 595;
  static constexpr std::string_view kDetailsPart = "detailsArea";

  // A row of a list: the guild and the list's flags.
  struct Row {
    model::AllianceModel guild;
    bool showRank = false, showApply = false;
  };
  void setRow(const Row& row);
  // The guild record's row object, drawn with the flags as they stand.
  void setInfo(const rt::Value& guild);
  uint32_t getAllianceId() const { return id_; }
  void removeHandler();

 protected:
  AllianceRankBar();
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }

  bool showRank_ = false, showApply_ = false, applied_ = false;
  uint32_t id_ = 0;
  std::shared_ptr<rt::DisplayObject> head_;
  std::shared_ptr<rt::Bitmap> end_, divider_, rankArt_, appliedArt_;
  std::shared_ptr<ui::BitmapText> name_, level_, details_, leader_, members_, rank_;
  std::shared_ptr<rt::Shape> detailsArea_;
};

}  // namespace view::alliance
