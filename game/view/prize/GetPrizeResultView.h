#pragma once
// GetPrizeResultView: the gain panel. A play shows a titled strip with one row per kind of gain (icon,
// label, amount) and the list of cards and goods received, grows its backdrop, holds two seconds (a tap
// cuts the hold short), then hides the texts and flies the icons one after another to a target point,
// fading them out. One panel serves every play; a new play first ends the one before (running its over
// callback once).
//
// EXAMPLE:
//   auto panel = GetPrizeResultView::create();
//   panel->playResult(gains, {.on = screen, .onOver = over, .targetX = 320, .targetY = 40});
//
// Its own tweens run on the tween service: the flight takes 1 + 0.1 × (icons − 1) seconds whatever other
// tweens are doing. As the flight starts it sets the speed factor of the queued display tweens
// (ui::LiteManage) to 10; the tween service's own speed is left alone.

#include <functional>
#include <memory>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/base/Subscription.h"
#include "engine/value/Function.h"
#include "engine/value/Value.h"
#include "game/control/ITips.h"
#include "game/view/ViewObject.h"

namespace view::prize {

class GetPrizeResultView : public rt::Sprite, public game::control::IGainPanel, public ViewObject {
  RT_CLASS(GetPrizeResultView, rt::Sprite, "view.prize.GetPrizeResultView")

 public:
  static std::shared_ptr<GetPrizeResultView> create();
  ~GetPrizeResultView() override;

  static constexpr double kTitleX = 231, kTitleY = 10;
  static constexpr double kIconX = kTitleX - 20, kLabelX = kTitleX + 30;
  static constexpr double kIconTop = 15, kLabelTop = 20, kRowStep = 35;
  static constexpr double kNumberGap = 5, kNumberDrop = 1, kNumberWidth = 150;
  static constexpr double kItemsWidth = 300, kItemsPadding = 10, kItemsLineSpacing = 5;
  static constexpr double kBackdropExtra = 30, kGrowSecondsPerIcon = 0.05;
  static constexpr double kHoldSeconds = 2.0, kFlightSeconds = 1.0, kFlightStagger = 0.1;
  static constexpr double kQueuedTweenScale = 10;

  enum class Phase { Idle, Growing, Holding, Flying };

  // Starts a play; nothing at all happens without a container or a gains record.
  void playResult(const rt::Value& gains, const game::control::GainsPanel& panel) override;
  bool isPlaying() const override { return isPlaying_; }
  Phase phase() const { return phase_; }

  // Where the panel is shown; held weakly, as the container holds the panel.
  std::weak_ptr<rt::DisplayObjectContainer> container;
  rt::Function enterFunction;
  rt::Function callback;
  double globalX = 0, globalY = 0;
  double offsetY = 0;

  // The play's parts, for tests: the icons in flight order, their labels (the items field last).
  const std::vector<std::shared_ptr<rt::Bitmap>>& icons() const { return icons_; }
  const std::vector<std::shared_ptr<rt::TextField>>& labels() const { return labels_; }
  const std::vector<std::shared_ptr<rt::TextField>>& numbers() const { return numbersInUse_; }
  const std::shared_ptr<rt::Bitmap>& title() const { return title_; }

 private:
  GetPrizeResultView();
  void makeParts();
  // The labels keep their language ids for the whole run; bound (and the fields sized by their text) at
  // the first play, so that making the panel lays out no text.
  void bindLabels();
  void cleanUp();
  void build(const rt::Value& gains);
  void hold();
  // The tap and the hold's end: the icons fly unless they fly already.
  void flyIfHolding();
  void fly();
  // A tween's end for the play running now: nothing once the panel has gone or another play has begun.
  std::function<void()> ofThisPlay(void (GetPrizeResultView::*step)());
  void stepOf(void (GetPrizeResultView::*step)(), unsigned play);
  void end();
  void listenForTap(bool on);
  void cancelHold();
  void runOver();
  void resetNumber(const std::shared_ptr<rt::TextField>& field);
  void resetItems();

  struct Row {
    std::shared_ptr<rt::Bitmap> icon;
    std::shared_ptr<rt::TextField> label;
    std::shared_ptr<rt::TextField> number;
  };
  std::vector<Row> kinds_;  // one per kind, in row order
  std::shared_ptr<rt::Bitmap> itemsIcon_, title_, backdrop_, topBar_, bottomBar_;
  std::shared_ptr<rt::TextField> itemsField_;

  std::vector<std::shared_ptr<rt::Bitmap>> icons_;
  std::vector<std::shared_ptr<rt::TextField>> labels_;
  std::vector<std::shared_ptr<rt::TextField>> numbersInUse_;
  rt::Subscription hold_;  // the pause before the icons fly
  rt::Function tap_;
  bool labelsBound_ = false;
  bool listening_ = false;
  bool isPlaying_ = false;
  Phase phase_ = Phase::Idle;
  // Bumped by every start, so tween callbacks of an earlier play do nothing.
  unsigned play_ = 0;
};

}  // namespace view::prize
