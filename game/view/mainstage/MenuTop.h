#pragma once
// MenuTop: the status bar across the top of the main stage: name, level orb with the experience bar,
// gold, ingots, power and energy, the task-reward button with its badge, the guild-chat button with a
// bouncing badge for new chat, and the rolling notice strip. It takes every press itself. Its content
// exists only while it is shown: the stage's fades drive it through the opacity, so the bar builds its
// content as soon as it starts to appear and releases it once it has faded out.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/tween/PropertyAccess.h"
#include "engine/value/Function.h"
#include "game/view/ViewObject.h"

namespace ui {
class BitmapText;
}

namespace view {

class Blood;
class RollingNotice;

class MenuTop : public rt::Sprite, public rt::PropertyAccess, public ViewObject {
  RT_CLASS(MenuTop, rt::Sprite, "view.mainstage.MenuTop")

 public:
  static constexpr double kHeight = 210;
  // Taps below this line outside both buttons open nothing.
  static constexpr double kInfoBottom = 135;

  static std::shared_ptr<MenuTop> create();
  ~MenuTop() override;

  // The text id and the value shown for an amount of gold or ingots.
  struct Currency {
    std::string textId;
    double value;
  };
  static Currency formatCurrency(double value, bool ingots);
  // The part of a bar picture shown for current / maximum: its left column and width, or none.
  struct BarCut {
    double left;
    double width;
  };
  static std::optional<BarCut> barCut(double current, double maximum, double pictureWidth, bool wholePixels);

  std::optional<double> tweenProperty(std::string_view name) const override;
  bool setTweenProperty(std::string_view name, double value) override;

  bool shown() const { return shown_; }
  // The text shown in a slot (0 name, 1 gold, 2 ingots, 3 power, 4 energy), or null while hidden.
  const std::shared_ptr<ui::BitmapText>& shownText(size_t slot) const { return texts_.at(slot); }

  // The handler of "chat_jump".
  void chatJump(bool show);

 protected:
  MenuTop();

 private:
  // Opacity through the tween service: 0 hides the bar, anything else shows it again.
  void setOpacity(double alpha);
  // Taps, in bar coordinates (the bar's listeners call these).
  void press(double x, double y);
  void click(double x, double y);
  void build();
  void show();
  void hide();
  void startWatches(bool on);
  void drawName();
  void drawGold();
  void drawRmb();
  void drawPower();
  void drawEnergy();
  void drawBar(std::shared_ptr<rt::Bitmap>& bar, const std::shared_ptr<rt::BitmapData>& picture, double current,
               double maximum, double x, double y);
  void setText(size_t slot, const std::string& id, const std::vector<rt::Value>& values);
  void lightButtons(std::optional<int> which);
  void startChatBadge();
  void stopChatBadge();
  void hop(int step);
  void hopDown(int step);
  void hopAgain();
  // The bar's pointer listeners: the event's point in bar coordinates.
  void pressEvent(const rt::Value& event);
  void clickEvent(const rt::Value& event);
  void unlight();
  std::shared_ptr<rt::Bitmap> takePicture(const char* path, double x, double y);

  bool shown_ = false;
  bool chatFlag_ = false;
  std::shared_ptr<Blood> orb_;
  std::shared_ptr<RollingNotice> notice_;
  std::shared_ptr<rt::BitmapData> powerPicture_;
  std::shared_ptr<rt::BitmapData> energyPicture_;
  std::vector<std::shared_ptr<rt::Bitmap>> pictures_;  // pooled, returned on hiding
  std::vector<rt::Subscription> pooled_;               // gives pictures_ back
  std::shared_ptr<rt::Bitmap> tasksButton_;
  std::shared_ptr<rt::Bitmap> chatButton_;
  std::shared_ptr<rt::Bitmap> powerBar_;
  std::shared_ptr<rt::Bitmap> energyBar_;
  std::shared_ptr<rt::DisplayObject> taskBadge_;
  std::shared_ptr<rt::Bitmap> chatBadge_;
  std::array<std::shared_ptr<ui::BitmapText>, 5> texts_;  // name, gold, ingots, power, energy
  rt::Function onDown_, onUp_, onClick_;
  std::vector<std::pair<std::string, rt::Function>> watches_;
  // While shown; last: they go first.
  std::vector<rt::Subscription> watching_;
  rt::Subscription chatJumpBridge_;
};

}  // namespace view
