#pragma once
// RollingNotice: the announcement strip in the top 40 pixels of the top bar. It scrolls one announcement
// at a time from right to left, with a pause between them. Repeating announcements cycle for as long as
// the program runs; timed ones are shown from their start time on, a limited number of times, and come
// before the repeating ones whenever one is due. The message poll feeds both lists through
// "getted_new_rollNotice".

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Object.h"
#include "game/view/ViewObject.h"

namespace view {

class RollingNotice : public rt::Sprite, public ViewObject {
  RT_CLASS(RollingNotice, rt::Sprite, "view.mainstage.RollingNotice")

 public:
  enum State : int32_t { kIdle = 0, kRepeating = 1, kPausing = 2, kTimed = 3 };
  static constexpr double kHeight = 40;
  static constexpr double kHornY = 8;
  static constexpr double kTextGap = 3;

  static std::shared_ptr<RollingNotice> create();
  ~RollingNotice() override;

  // Appends the entries (either list may be empty or absent) and runs.
  void pushNotice(const rt::Value& repeating, const rt::Value& timed);
  // Shows the next entry unless one is being shown.
  void run();
  // Off the display, idle, pause cancelled; the lists and the cursor stay.
  void stop();

  double speed = 30;      // design pixels per second of the visible width
  double delay = 60000;   // pause after an entry, ms
  double thisWidth() const { return thisWidth_; }
  void setThisWidth(double width);

  State state() const { return state_; }
  const std::shared_ptr<rt::TextField>& text() const { return text_; }

 protected:
  RollingNotice();

 private:
  void build();
  void drawBackground();
  void show(const std::shared_ptr<rt::Object>& entry, State state);
  void onShown();
  void cancelPause();
  void paused();
  // The index of the earliest-starting timed entry that is due, after dropping spent ones.
  std::optional<size_t> dueTimed(double nowSeconds);

  std::vector<std::shared_ptr<rt::Object>> repeating_;
  std::vector<std::shared_ptr<rt::Object>> timed_;
  size_t cursor_ = 0;
  State state_ = kIdle;
  double thisWidth_ = 0;
  double startX_ = 0;
  std::shared_ptr<rt::Shape> background_;
  std::shared_ptr<rt::Sprite> strip_;
  std::shared_ptr<rt::Bitmap> horn_;
  std::shared_ptr<rt::TextField> text_;
  std::shared_ptr<int> pauseKey_;  // identifies the pending pause for the tween service
};

}  // namespace view
