#pragma once
// AllianceInfoPop: the own guild's information ("view_allianceInfoPop"): name, id, level, the next level's
// cost, the funds, the members against the maximum and per post against the quotas, president and
// vice-president, the war tickets and the count-down of a running dismissal or of the fund distribution's
// cool-down. For a post with the right it leads to the upgrade and the distribution, and starts or cancels
// the dismissal; the guild's dismissal state changes when the server's reply comes.

#include <memory>

#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}  // namespace ui

namespace view::alliance {

class AllianceInfoPop : public ViewSprite {
  RT_CLASS(AllianceInfoPop, ViewSprite, "view.alliance.AllianceInfoPop")

 public:
  static std::shared_ptr<AllianceInfoPop> create();
  static constexpr double kWidth = 560, kHeight = 700;

  std::shared_ptr<components::DisplayButton> button(std::string_view name) const;

 protected:
  AllianceInfoPop();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void drawCountDown();
  void drawDismissButton();
  void doUpgrade();
  void doSendGold();
  void doDestroy();
  void dismissStarted();
  void dismissCancelled();
  void redrawDismissal();
  void closeAlert();
  void close();

  int64_t sendGoldCd_ = 0, dismissPeriod_ = 0;
  std::shared_ptr<rt::Sprite> layer_;
  std::shared_ptr<ui::BitmapText> countDown_;
  rt::Value alert_;
};

}  // namespace view::alliance
