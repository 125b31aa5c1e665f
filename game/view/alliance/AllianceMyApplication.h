#pragma once
// AllianceMyApplication: the guilds the player has applied to ("view_AllianceMyApplication"), at most 5,
// with the count under the list. A tap on a row's details end opens that guild's details, which offer the
// withdrawal. Drawn from the model on every activation and whenever the applications change.

#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::alliance {

class AllianceRankBar;

class AllianceMyApplication : public BgViewSprite {
  RT_CLASS(AllianceMyApplication, BgViewSprite, "view.alliance.AllianceMyApplication")

 public:
  static std::shared_ptr<AllianceMyApplication> create();
  static constexpr double kListX = 15, kListY = 50;

  std::vector<std::shared_ptr<AllianceRankBar>> rows() const;
  const std::shared_ptr<ui::BitmapText>& counter() const { return counter_; }
  const std::shared_ptr<components::DisplayButton>& backButton() const { return back_; }

 protected:
  AllianceMyApplication();
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void drawList();
  void onRow(const rt::Value& event);

  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<ui::BitmapText> title_, counter_;
  std::shared_ptr<rt::Bitmap> strip_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::alliance
