#pragma once
// AllianceMyApplication: the guilds the player has applied to ("view_AllianceMyApplication"), at most 5,
// with the count under the list. A tap on a row's details end opens that guild's details, which offer the
// withdrawal. Drawn from the model on every activation and whenever the applications change.

#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "game/view/BgViewSprite.h"
#include "game/view/alliance/AllianceRankBar.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::alliance {

class AllianceMyApplication : public BgViewSprite {
  RT_CLASS(AllianceMyApplication, BgViewSprite, "view.alliance.AllianceMyApplication")

 public:
  static std::shared_ptr<AllianceMyApplication> create();
  static constexpr double kListX = 15, kListY = 50;


 protected:
  AllianceMyApplication();
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void drawList();
  void onRow(const kit::RowTap& tapped);

  std::shared_ptr<ui::BitmapText> counter_;
  std::shared_ptr<rt::Bitmap> strip_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::vector<AllianceRankBar::Row> rows_;
};

}  // namespace view::alliance
