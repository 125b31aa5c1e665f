#pragma once
// PvpPanel: the arena screen ("view_pvp_panel", tab 2 of the bottom bar): a full screen with the title
// banner and the middle background, one tab and the arena view. It builds both once and refreshes the view
// on each activation; leaving tears nothing down (the cool-down count-down goes on in the text timer).

#include <memory>

#include "game/view/BgViewSprite.h"

namespace ui {
class BitmapText;
}

namespace view::pvp {

class WuShenTan;

class PvpPanel : public BgViewSprite {
  RT_CLASS(PvpPanel, BgViewSprite, "view.pvp.PvpPanel")

 public:
  static std::shared_ptr<PvpPanel> create();
  static constexpr double kTabX = 20, kTabY = 40;


 protected:
  PvpPanel() = default;
  void moduleInit() override;
  void moduleAddStage() override;

 private:
  void fetch();
  void onList();
  void claim();
  void onClaimed();
  void onClaimFailed();

  std::shared_ptr<WuShenTan> arena_;
  std::shared_ptr<rt::Bitmap> tab_;
  std::shared_ptr<ui::BitmapText> tabLabel_;
};

}  // namespace view::pvp
