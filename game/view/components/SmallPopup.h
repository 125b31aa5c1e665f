#pragma once
// SmallPopup: the base of the small shared pop-ups: a framed box centred in the 640-wide design space, a
// cover over the whole stage that keeps touches from the screens below, text lines filled from the
// language pack, and buttons made at each showing and disposed at each closing.

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Value.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/GameAlertBg.h"

namespace view::components {

class SmallPopup : public ViewSprite {
  RT_CLASS(SmallPopup, ViewSprite, "view.components.SmallPopup")

 public:
  static constexpr double kWidth = 500, kHeight = 360;
  static constexpr double kTextTop = 40, kTextStep = 50, kTextWidth = 440;

  // Left and top of a pop-up of that size centred in the design space.
  static double left(double width) { return std::trunc((640 - width) / 2); }
  static double top(double stageHeight, double height) { return std::trunc((stageHeight - height) / 2); }
  // Button centres: two side by side, or two rows of two.
  static double sideX(int index) { return index % 2 == 0 ? 140 : 360; }

  const std::vector<std::shared_ptr<rt::TextField>>& texts() const { return texts_; }
  const std::vector<std::shared_ptr<DisplayButton>>& buttons() const { return buttons_; }

 protected:
  SmallPopup(double width = kWidth, double height = kHeight);

  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

  // Fills the text lines (once, on init, unless a pop-up refills them).
  virtual void fillTexts() {}
  // Makes the buttons of a showing.
  virtual void makeButtons() {}

  // A text line under the last one.
  void addText(const std::string& id, const std::vector<rt::Value>& values = {});
  void setText(size_t line, const std::string& id, const std::vector<rt::Value>& values = {});
  void addButton(const std::string& languageId, int32_t skinType, double x, double y, std::function<void()> onTap);
  void close();
  void openWindow(std::string_view item);

  double width_, height_;

 private:
  std::shared_ptr<GameAlertBg> box_;
  std::vector<std::shared_ptr<rt::TextField>> texts_;
  std::vector<std::shared_ptr<DisplayButton>> buttons_;
  std::vector<std::string> buttonIds_;
};

}  // namespace view::components
