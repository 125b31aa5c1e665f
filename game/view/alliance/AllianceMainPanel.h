#pragma once
// AllianceMainPanel: the guild hub of a player without a guild ("view_AllianceMainPanel"): four picture rows
// (found, join, ranking, one's applications) in a virtual list. It sends nothing when it opens: its openers
// fetched the standing. The join entry asks for a random batch each time; the ranking entry reuses the kept
// ranking while it holds a guild.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/components/DisplayButton.h"
#include "game/net/guild.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::alliance {

// One entry row: the entry's index and its picture, which carries the caption.
class AllianceItemBar : public components::ComponentBar {
  RT_CLASS(AllianceItemBar, components::ComponentBar, "view.alliance.AllianceItemBar")

 public:
  static std::shared_ptr<AllianceItemBar> create() { return made(new AllianceItemBar()); }
  static void bindMembers(rt::ClassBuilder<AllianceItemBar>& b);
  static constexpr double kWidth = 610, kHeight = 140;

  void setInfo(int32_t index);
  int32_t getIndex() const { return index_; }

 protected:
  AllianceItemBar();
  void onCreated() override;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  double rowX() const { return x(); }
  void setRowX(double v) { setX(v); }

  int32_t index_ = 0;
  std::shared_ptr<rt::Bitmap> picture_;
};

class AllianceMainPanel : public BgViewSprite {
  RT_CLASS(AllianceMainPanel, BgViewSprite, "view.alliance.AllianceMainPanel")

 public:
  static std::shared_ptr<AllianceMainPanel> create();
  static constexpr double kListX = 15, kListY = 50;


 protected:
  AllianceMainPanel();
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void onRow(const kit::RowTap& tapped);
  void doReturn();
  void openJoinList();
  void openRanking();

  std::shared_ptr<ui::ScrollPaneContent> list_;
};

// A first page of the ranking kept, the ranking opens (the own guild's hub opens it the same way).
void openFirstRankPage(game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs);

}  // namespace view::alliance
