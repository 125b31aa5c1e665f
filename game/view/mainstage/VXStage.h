#pragma once
// VXStage: the main stage, the root of everything the player sees after start-up. It alone adds screens to
// the display and takes them off: the centre module by "场景.切换模块", windows by "场景.弹出窗口",
// "场景.关闭弹窗" and "场景.关闭全部弹窗". Whoever decides (the module, or the first window while windows are
// open) says through its flags whether the top bar, the bottom bar and the centre layer stay shown.
//
// Layers, bottom to top: background, centre layer, top bar, bottom bar, window layer, tutorial layer.
//
// Callers reach these bridges through the typed calls of game/control/Scene.h.
//
// EXAMPLE:
//   scene::switchModule("view_index");
//   auto alert = scene::openWindowAs<app::IGameAlert>("view_gameAlert");

#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "game/view/ViewObject.h"

namespace rt {
class TweenManager;
}

namespace view {

class MenuEnd;
class MenuTop;
class ViewSprite;

class VXStage : public rt::Sprite, public ViewObject {
  RT_CLASS(VXStage, rt::Sprite, "view.mainstage.VXStage")

 public:
  static std::shared_ptr<VXStage> create();
  ~VXStage() override;

  // Fixed heights of the bars, published in the settings as heightTop and heightEnd.
  static constexpr double kTopHeight = 210;
  static constexpr double kEndHeight = 95;
  // Length of every slide and fade of the bars and the centre layer, in seconds.
  static constexpr double kSlideSeconds = 0.2;
  // Frames between a module swap and the old module's delStage().
  static constexpr int kCleanUpFrames = 5;

  // The bridge handlers.
  void modleChooes(const std::string& item, bool topMask);
  std::shared_ptr<rt::DisplayObject> modleWindow(const std::string& item);
  void clearWin(const std::shared_ptr<rt::DisplayObject>& window);
  // Takes `window` off the windows opening now; false when it closed itself meanwhile.
  bool stillOpening(const std::shared_ptr<rt::DisplayObject>& window);
  void clearAllWin();
  // The centre's slide out ahead of a switch that waits for the server, and its return when none comes.
  void slideAway();
  void slideBack();

  // Layers, for tests and the tutorial.
  const std::shared_ptr<rt::Sprite>& centreLayer() const { return child_; }
  const std::shared_ptr<rt::Sprite>& windowLayer() const { return win_; }
  // The module of the centre layer (its last child), or null.
  std::shared_ptr<rt::DisplayObject> module() const;
  bool cleanUpPending() const { return cleanUpLeft_ > 0; }

 protected:
  VXStage();

 private:
  void onAddedToStage();
  void onRemovedFromStage();
  void build();

  double stageWidth() const;
  double stageHeight() const;
  double endRestY() const { return stageHeight() - kEndHeight; }

  // Applies the screen's bar flags; nothing for an object that is not a display object.
  void speedSet(const std::shared_ptr<rt::DisplayObject>& screen);
  void setBars(const std::shared_ptr<rt::DisplayObject>& screen);
  void endBarTouchable(bool on);
  void stackLayers(const std::shared_ptr<rt::DisplayObject>& screen, bool centre);
  // The switch the slide away waited for: the module comes in once the old one is out.
  void arriveAfterAway(const std::shared_ptr<rt::DisplayObject>& screen, bool topMask);
  void awayOut();
  void showBar(const std::shared_ptr<rt::DisplayObject>& bar, double restY, double hiddenY, bool show);
  void takeOffBar(const std::shared_ptr<rt::DisplayObject>& bar);
  void finishCentreSlide();
  void slideCentre(double toX, double toAlpha, bool takeOffAfter, rt::Function then);
  void centreSlid(bool takeOffAfter, const rt::Function& then);
  void swap();
  void scheduleCleanUp();
  void cleanUpFrame();
  void forgetPending(const std::shared_ptr<rt::DisplayObject>& screen);
  void activate(const std::shared_ptr<rt::DisplayObject>& screen);
  void arrive(const std::shared_ptr<rt::DisplayObject>& screen);

  rt::TweenManager& tweens() const;

  std::shared_ptr<rt::Bitmap> background_;
  std::shared_ptr<rt::Sprite> child_;
  std::shared_ptr<rt::Sprite> win_;
  std::shared_ptr<rt::Sprite> guideLayer_;
  std::shared_ptr<MenuTop> top_;
  std::shared_ptr<MenuEnd> end_;

  std::shared_ptr<rt::DisplayObject> arriving_;                // the module the next swap shows
  std::vector<std::shared_ptr<rt::DisplayObject>> opening_;    // windows whose addStage() runs now
  std::vector<std::shared_ptr<rt::DisplayObject>> clearList_;  // outgoing modules awaiting delStage()
  int cleanUpLeft_ = 0;
  // A slide away: under way or done (`awayOut_`), and whether its end swaps in the module that came meanwhile.
  bool away_ = false, awayOut_ = false, swapWhenOut_ = false;
  bool built_ = false;
  rt::Function onAdded_;
  rt::Function onRemoved_;
  rt::Function cleanUpTick_;
  rt::Subscription cleanUp_;               // the frame callback, while a clean-up is pending
};

// The screen contract of a display object created by item name, or null when it is a plain display object.
ViewSprite* asView(const std::shared_ptr<rt::DisplayObject>& object);

}  // namespace view
