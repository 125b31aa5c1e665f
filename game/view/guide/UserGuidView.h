#pragma once
// UserGuidView: the tutorial overlay, the topmost layer of the main stage. It follows every module switch
// and pop-up: opening the screen the current flow waits for moves the flow one step on, opening any other
// ends it. A shown step boxes the anchor the screens published under its key, once that anchor has stood at
// the same place on four checks 100 ms apart, points a looping arrow movie at it and has the guide say the
// step's text. A drawing stands only for the step that is on and while its target is on the stage and shown.
//
// Its view-change handlers are registered after the stage's, so a change is judged once the new screen is
// active: a flow that the new screen's own activation sets and that waits for another screen ends at once.
//
// EXAMPLE:
//   g::event().runEventBridge("场景.设置引导流程", std::string("1_4"));
//   scene::openWindow("view_gameFormation");   // flow 1 moves to step 5 and boxes the start button

#include <array>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/model/system/GuideAnchors.h"
#include "game/view/ViewSprite.h"
#include "ui/display/BitmapMovie.h"

namespace view::guide {

class UserGuidView : public ViewSprite {
  RT_CLASS(UserGuidView, ViewSprite, "view.guide.UserGuidView")

 public:
  static std::shared_ptr<UserGuidView> create();
  ~UserGuidView() override;

  int32_t flow() const { return flow_; }
  int32_t step() const { return step_; }
  bool checking() const { return periodic_.active(); }
  // What is drawn now: the box's top-left corner in overlay coordinates.
  std::optional<rt::Point> boxCorner() const { return boxCorner_; }
  // One check of the current step, as the periodic check runs it.
  void check();

 protected:
  UserGuidView();
  void moduleInit() override;

 private:
  void registerBridges();
  void setFlow(const std::string& key, const std::string& view);
  void showGuide();
  void closeGuide();
  void viewChanged(const std::string& item);
  void checkLater(double ms);
  void draw(const model::GuideAnchor& anchor, rt::Point corner);
  // Moves the dialog above or below `box` when it would lie over it.
  void keepDialogOffBox(const rt::Rectangle& box);
  // The box and the arrow go; the remembered place stays.
  void clearDrawing();
  // The drawing goes and the target must stand still again before it is drawn.
  void forgetAnchor();
  // On the stage, and neither it nor a container of it hidden.
  static bool onShow(const rt::DisplayObject& target);
  void startBlink();
  void blinkStep(int phase);
  void buildDialog();
  std::shared_ptr<ui::BitmapMovie> arrow(int32_t dir);

  int32_t flow_ = 0;
  int32_t step_ = 0;
  std::string awaited_;
  std::optional<rt::Point> remembered_;
  int stillCount_ = 0;
  bool voicePlayed_ = false;
  std::optional<rt::Point> boxCorner_;
  std::optional<std::pair<int32_t, int32_t>> drawnStep_;  // the flow and step the drawing is for

  std::shared_ptr<rt::Shape> box_;
  std::shared_ptr<rt::Sprite> dialog_;
  std::shared_ptr<rt::Bitmap> eyes_;
  std::shared_ptr<rt::TextField> name_;
  std::shared_ptr<rt::TextField> say_;
  std::array<std::shared_ptr<ui::BitmapMovie>, 4> arrows_{};

  // Last: they end first, while what the handlers use still stands.
  rt::Subscription periodic_;
  std::vector<rt::Subscription> delayed_;
  rt::Subscription blinkStart_;
  rt::Subscription blinkNext_;
  std::vector<rt::Subscription> bridges_;
};

}  // namespace view::guide
