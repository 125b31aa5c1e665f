#pragma once
// FightJudianListView: the war tab while the own guild is at war (the named object "JuDianView"): the
// enemy guild's name, the strongholds captured, the war's countdown and one row per enemy stronghold with
// its defender and its attack button. An attack sets the fight's scratch values and pops the formation;
// the president or vice-president may stop the war; the countdown's end drops the war state and, while
// shown, fetches the events for the result, which is held for the hub when the view has gone meanwhile.

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/display/text/TextField.h"
#include "game/model/info_guild.h"
#include "game/view/bangzhan/WarTabView.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::bangzhan {

class JudianComponent;

class FightJudianListView : public WarTabView {
  RT_CLASS(FightJudianListView, rt::Sprite, "view.bangzhan.FightJudianListView")

 public:
  static std::shared_ptr<FightJudianListView> create();
  static constexpr double kListY = 110, kListH = 520;

  void setContent() override;
  bool isCounting() const { return isCounting_; }
  // The header as drawn: the enemy's name, the strongholds captured and the capture list's length.
  const std::string& enemyName() const { return enemyName_; }
  std::pair<uint32_t, uint32_t> captured() const { return capturedShown_; }

 protected:
  FightJudianListView() = default;

 private:
  void build();
  void onRow(const kit::RowTap& tapped);
  void attack(uint32_t stronghold, const std::string& name, uint32_t userId);
  void stopPressed();
  void countdownEnded();
  void showParked(bool came);
  void showResult(std::optional<model::AllianceEvent> event);

  bool isCounting_ = false;
  std::string enemyName_;
  std::pair<uint32_t, uint32_t> capturedShown_{};
  std::shared_ptr<rt::TextField> countdown_;
  std::shared_ptr<ui::BitmapText> enemy_, captured_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::bangzhan
