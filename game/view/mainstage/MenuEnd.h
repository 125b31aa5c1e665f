#pragma once
// MenuEnd: the tab bar along the bottom of the main stage. Six tabs switch the centre module (home,
// campaign, arena, friends, shop, more), each behind a level gate of the client variables; the bar marks
// the tab of the module shown, shows hint effects over campaign and arena, registers the tutorial
// anchors of its tabs and starts the first tutorial flow.

#include <array>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "game/view/ViewObject.h"
#include "game/view/mainstage/ISpeed.h"
#include "game/view/mainstage/MenuEndButton.h"

namespace ui {
class BitmapMovie;
}

namespace view {

class MenuEnd : public rt::Sprite, public ISpeed, public ViewObject {
  RT_CLASS(MenuEnd, rt::Sprite, "view.mainstage.MenuEnd")

 public:
  static constexpr int kTabs = 6;
  static constexpr double kTabSpacing = 105;
  static constexpr double kTabY = -5;
  // Pointer rows that count as the tabs, in bar coordinates, both included.
  static constexpr double kHitTop = -5;
  static constexpr double kHitBottom = 139;

  static std::shared_ptr<MenuEnd> create();
  ~MenuEnd() override;

  void showDo() override;
  void hideDo() override {}

  // The tab under a point of the bar, or none.
  static std::optional<int> tabAt(double x, double y);
  // The tab a module item marks: the "tab" attribute of its asset item (0 to 5), or none.
  static std::optional<int> tabOfModule(const std::string& item);
  // The module a tab switches to.
  static std::string moduleOfTab(int index);

  const MenuEndButton& tab(int index) const { return *tabs_[index]; }
  std::optional<int> selected() const { return selected_; }
  bool roundHintShown() const { return roundHint_ != nullptr; }
  bool arenaHintShown() const { return arenaHint_ != nullptr; }

  // The pointer contract, in bar coordinates (the bar's listeners call these).
  void press(double x, double y);
  void move(double x, double y);
  void leave();
  void release(double x, double y);

  // Marks the tab of the module and updates the hints; the handler of "场景.切换模块".
  void mark(const std::string& item);
  void showGuide();

 protected:
  MenuEnd();

 private:
  void build();
  void select(std::optional<int> index);
  void runTab(int index);
  void giveBack(std::optional<int> previous, int index);
  // The bar's pointer listeners: the event's point in bar coordinates.
  void pressEvent(const rt::Value& event);
  void moveEvent(const rt::Value& event);
  void releaseEvent(const rt::Value& event);
  void registerAnchors();
  void updateHints();
  void showHint(std::shared_ptr<ui::BitmapMovie>& hint, double x, double y, bool show);
  void listenForMoves(bool on);
  void onGuideStart();

  std::shared_ptr<rt::Bitmap> background_;
  std::array<std::shared_ptr<MenuEndButton>, kTabs> tabs_;
  std::optional<int> selected_;
  std::optional<int> pressed_;
  bool anchorsRegistered_ = false;
  bool listeningForMoves_ = false;
  std::shared_ptr<ui::BitmapMovie> roundHint_;
  std::shared_ptr<ui::BitmapMovie> arenaHint_;
  rt::Function onDown_, onUp_, onMove_, onOut_;
  rt::Subscription guideStartBridge_;  // until the first guide start
};

}  // namespace view
