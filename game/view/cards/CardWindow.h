#pragma once
// CardWindow: the base of the card pop-ups, windows of a fixed height at y = floor((stage height − height)
// ÷ 2) that dim the whole visible stage to black at 0.85 under their children, lay the shared frame at
// their bottom and close themselves through the stage.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Event.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Function.h"
#include "engine/value/Value.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/ComponentSprite.h"
#include "game/view/components/DisplayButton.h"

namespace view::cards {

class CardWindow : public ViewSprite {
  RT_CLASS(CardWindow, ViewSprite, "view.cards.CardWindow")

 public:
  static constexpr double kDim = 0.85;

 protected:
  // `height` centres the window; the frame takes `frameHeight`.
  CardWindow(double height, double frameHeight);

  // Places the window, draws the dim layer and puts the frame at the bottom.
  void buildWindow();
  void closeSelf();

  // Presses, releases and roll-outs anywhere on the stage, before any control sees them (capture phase).
  void listenPress(bool on);
  void listenRelease(bool on);
  // onFollow() on every frame.
  void follow(bool on);
  virtual void onPress(rt::Event&) {}
  virtual void onRelease(rt::Event&) {}
  virtual void onFollow() {}
  // The pointer's x on the unscaled stage.
  double pointerX() const;

  double height_, frameHeight_;
  std::shared_ptr<components::ComponentSprite> frame_;

 private:
  // Heard in the capture phase, and at the stage itself when nothing under the pointer takes the event.
  struct StageListening {
    rt::Subscription capture, atStage;
  };
  void attach(std::string_view type, StageListening& listening, bool on);
  // The handler of the event's type (press, release, roll-out).
  void heard(const rt::Value& event);
  void heardAtStage(const rt::Value& event);
  void closeOnceShown();
  // A roll-out counts only when the pointer leaves the stage itself, not one of its children.
  void onRollOut(rt::Event& e);
  StageListening press_, release_, rollOut_;
  rt::Subscription follow_;
};

// Bitmap text bound to a field, its values filling the "%s" places; an empty id empties the field.
void bindText(const std::shared_ptr<rt::TextField>& field, const std::string& id,
              const std::vector<rt::Value>& values = {});
// The shared frame, by its item name.
std::shared_ptr<components::ComponentSprite> makeFrame();

}  // namespace view::cards
