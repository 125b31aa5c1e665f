#pragma once
// ChangeTeam: the line-up editor (item "view_changeTeam"), a pop-up opened by the home strip in the captain,
// member or bench view (the scratch record's ChangeTeamNum and TeamChangeMode). It lists every owned role
// card as a BarUserTeam row of a virtual list; a tap on a selectable row puts the card into the view's group
// or takes it out, written to the local line-up at once; the header shows the group, the bottom panel
// (ChangeTeamInfo) the totals and the submit button. The return button undoes the edits of this opening.
//
// The snapshot of the opening stays across view switches. When the window leaves without a successful
// submission (the return button, or the stage closing every window), the snapshot is written back, so the
// local line-up never drifts from the server's.

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "frame/factory/PooledDisplay.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/RowTap.h"
#include "game/view/components/DisplayButton.h"
#include "game/model/rules/LineUpEditor.h"
#include "ui/kit/ScrollPaneContent.h"

namespace ui {
class BitmapText;
}

namespace view::lineup {

namespace rules = model::rules::lineup;

class BarUserTeam;
class ChangeTeamInfo;

class ChangeTeam : public BgViewSprite {
  RT_CLASS(ChangeTeam, BgViewSprite, "view.lineup.ChangeTeam")

 public:
  static std::shared_ptr<ChangeTeam> create();
  ~ChangeTeam() override;

  // Layout fixed by the design.
  static constexpr double kListX = 15, kListY = 260, kListWidth = 610, kListHeightLess = 400;
  static constexpr double kPanelAbove = 110, kBandHeight = 115, kMiddleHeightLess = 370;

  // The return button's steps (and a tap on the captain in the captain view): the edits undone except in
  // the captain view, the totals recomputed, the guide and the window closed.
  void closingSteps();
  // Closes with the line-up as it stands (offline submit, nothing changed, an accepted submission).
  void closeKeepingEdits();
  // A request the server accepted: the line-up is the server's now.
  void markSubmitted() { keep_ = true; }
  // The submit button: the changed line-up sent (offline or unchanged: closed at once).
  void submit();
  // A tap on a card in the captain view: the choice sent (offline: swapped at once).
  void chooseCaptain(uint32_t cardId);

  rules::TeamView view() const;

 protected:
  ChangeTeam();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void accepted();
  void captainChosen();
  void opening(bool fresh);
  void makeChrome();
  void fillList();
  void showHeader();
  void refresh();
  void onRow(const kit::RowTap& tapped);
  void onSwitchTap();
  void dropChrome();
  void dropHeader();

  rules::Snapshot oldTeam_{};
  bool opened_ = false;  // between the opening and delStage
  bool keep_ = false;    // the line-up stays as it is when the window leaves
  bool showHint_ = false;

  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<rt::Sprite> switchHolder_;
  std::shared_ptr<frame::FBitmap> switchImage_;
  std::shared_ptr<rt::Shape> band_;
  std::shared_ptr<ChangeTeamInfo> panel_;
  std::shared_ptr<ui::BitmapText> title_;
  std::array<std::shared_ptr<rt::DisplayObject>, 5> header_{};
  std::shared_ptr<ui::ScrollPaneContent> list_;
  rt::Function switchTap_;
};

}  // namespace view::lineup
