#pragma once
// Index (of view/home; not the start-up splash): the home screen, item "view_index", one cached instance for
// the program's run. From the top: the line-up strip, the four top buttons with their badges, the lucky
// wheel and the world-boss entrances, and the plaza with its light movies and nine level-gated buildings.
// It asks the poll controller for mail and guild news at its first build and then at most once per
// 300,000 ms of return visits (runtime clock), raises a bouncing badge for new mail (MailBell), writes the tutorial
// anchors of its elements and starts the tutorial of a new player. Buildings and buttons open their
// screens by item name; what an item lacks the stage logs.

#include <array>
#include <memory>
#include <optional>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Point.h"
#include "engine/value/Function.h"
#include "frame/factory/PooledDisplay.h"
#include "game/view/ViewSprite.h"
#include "game/view/home/HomeBgPoint.h"
#include "game/view/home/HomeBt.h"
#include "game/model/rules/HomeRules.h"
#include "game/view/home/HomeLayout.h"
#include "game/view/home/IndexTeam.h"
#include "game/view/home/MailBell.h"

namespace ui {
class BitmapMovie;
class BitmapText;
}  // namespace ui

namespace view::home {

namespace rules = model::rules::home;

class Index : public ViewSprite {
  RT_CLASS(Index, ViewSprite, "view.home.Index")

 public:
  static std::shared_ptr<Index> create();
  ~Index() override;

  static constexpr double kStripY = -60;

  void addZhuanpan();
  void removeZhuanpan();

  // State, for the debug monitor and tests.
  double lastTime() const { return lastTime_; }
  bool isAdded() const { return isAdded_; }
  int32_t sectLv() const { return sectLv_; }
  bool canShowZP() const { return canShowZP_; }
  const HomeBgPoint& point() const { return point_; }
  const std::shared_ptr<HomeBt>& building(int id) const { return bts_[static_cast<size_t>(id)]; }
  const std::shared_ptr<ui::BitmapMovie>& light(int i) const { return lights_[static_cast<size_t>(i)]; }
  const std::shared_ptr<frame::FBitmap>& topButton(int i) const { return topBt_[static_cast<size_t>(i - 1)]; }

 protected:
  Index();

  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void askPolls();
  void fitPlaza();
  void showBuildings();
  void writeAnchors();
  void startGuide();
  void refreshBadges();
  void showHops();
  void addWorldBoss();
  void removeWorldBoss();
  void worldBossTapped();

  void mouseDo(const rt::Value& event);
  void releaseAll();
  void buildingTapped(HomeBt& bt);
  void holdSecondTap();
  void openGuild();
  void topButtonTapped(int button);

  void stopNewIcon();
  void newMessage(const rt::Value& count);
  void turnWheel();

  // Settings read at construction.
  int32_t sectLv_ = 18;
  int32_t kejuLv_ = 25;
  bool canShowZP_ = false;
  // Refresh and badge state.
  double lastTime_ = 0;
  double delayTime_ = rules::kPollGapMs;
  bool isChat_ = false;
  bool isAdded_ = false;
  bool xinshouDataOK_ = false;
  bool worldbossClicked_ = false;

  HomeBgPoint point_;
  std::shared_ptr<IndexTeam> top_;
  std::array<std::shared_ptr<frame::FBitmap>, kTopButtons> topBt_{};
  std::shared_ptr<rt::DisplayObject> sectNum_, promotionNum_;
  std::shared_ptr<MailBell> bell_;
  std::shared_ptr<frame::FBitmap> bg_;
  std::array<std::shared_ptr<ui::BitmapMovie>, 3> lights_{};
  std::array<std::shared_ptr<HomeBt>, kBuildings> bts_{};
  std::shared_ptr<rt::Sprite> zhuanpan_;
  std::shared_ptr<frame::FBitmap> zhuanpanBg_, zhuanpanPoint_;
  rt::Subscription zhuanpanTurn_;
  std::shared_ptr<rt::Sprite> worldBoss_;
  std::shared_ptr<ui::BitmapMovie> effectWorldBoss_;
  std::shared_ptr<frame::FBitmap> bmpWorldBoss_;
  std::shared_ptr<ui::BitmapText> txtWorldbossTime_;
  rt::Function worldBossTap_;
  rt::Function onPointer_;
  bool listeningSelf_ = false;
  // A tap that opened a screen keeps its second half (a double tap) from that screen's widgets; the guard
  // outlives the home's own activation, since a module switch takes the home off meanwhile.
  std::optional<rt::Point> tapPoint_;
  std::vector<rt::Subscription> secondTap_;
  // The two bridges live as long as the instance; last, so they end first.
  std::vector<rt::Subscription> bridges_;
};

}  // namespace view::home
