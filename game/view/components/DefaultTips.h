#pragma once
// DefaultTips: the toast ("defaultTips"): one line of text in a black band across the middle of the screen
// that fades in over half a second and is taken away two seconds after it was placed, or at a tap. A
// request while one shows is ignored.

#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Function.h"
#include "game/control/ITips.h"
#include "game/view/ViewObject.h"

namespace view::components {

class DefaultTips : public rt::Sprite, public game::control::ITips, public ViewObject {
  RT_CLASS(DefaultTips, rt::Sprite, "view.components.DefaultTips")

 public:
  static std::shared_ptr<DefaultTips> create() { auto p = std::shared_ptr<DefaultTips>(new DefaultTips());
    p->build();
    return p; }
  ~DefaultTips() override;

  static constexpr double kBandHalfWidth = 274;
  static constexpr int32_t kPaddingTop = 15;
  static constexpr double kFadeSeconds = 0.5, kShowSeconds = 2;
  static constexpr uint32_t kLineColour = 0xFFE92B;
  // The notice's letters where its language id sets no style of its own: light on the black band, at the
  // size a phone reads.
  static constexpr double kTextSize = 24;
  static constexpr uint32_t kTextColour = 0xF5E6C4;

  // args: the language id, then at most one fill-in.
  void create(const std::vector<rt::Value>& args) override;
  // Places the toast, fades it in and starts its two seconds.
  void keeping();
  void exit() override;

  bool playing() const { return playing_; }

 protected:
  DefaultTips();

 private:
  void timeUp();
  void build();
  void drawBand();
  void listenPress(bool on);

  std::shared_ptr<rt::TextField> label_;
  std::shared_ptr<int> timer_;  // the key of the pending two-second call
  rt::Function press_;
  bool playing_ = false;
  bool listening_ = false;
};

}  // namespace view::components
