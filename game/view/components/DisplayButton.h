#pragma once
// DisplayButton: the standard button made by the item "displayButton": art by skin id (table A) or named
// kind (table B), a label drawn from the language pack, a tooltip while pressed and three callbacks.
// Every label reads at one size and stands centred on its button's art, whatever art the skin brings,
// until a screen moves it itself (setTextPosition).

#include <cmath>
#include <memory>
#include <string>

#include "engine/base/Subscription.h"
#include "engine/display/Stage.h"
#include "engine/display/text/TextField.h"
#include "game/view/components/BaseButton.h"
#include "game/view/components/ButtonSkins.h"
#include "ui/display/BitmapTextField.h"

namespace view::components {

class DisplayButton : public BaseButton {
  RT_CLASS(DisplayButton, BaseButton, "view.components.DisplayButton")

 public:
  static std::shared_ptr<DisplayButton> create() { return made(new DisplayButton()); }
  ~DisplayButton() override;

  static constexpr double kFieldWidth = 200, kFieldHeight = 35;
  // The size of every button label that the language pack gives no size of its own.
  static constexpr double kLabelSize = 24;

  void setButton(const std::string& kind, const std::string& languageId, const std::string& tipLanguageId = "") override;
  void setButtonByType(int32_t skinType, const std::string& languageId, const std::string& tipLanguageId = "",
                       const std::string& languageArg = "") override;
  void mouseListener(rt::Function click = {}, rt::Function down = {}, rt::Function up = {}) override;
  void setSkin(int32_t skinType) override;
  void dispose() override;
  void setTextPosition(int32_t x, int32_t y) override;
  void resetSkin() override;

  const std::shared_ptr<ui::BitmapTextField>& label() const { return label_; }
  const std::shared_ptr<rt::TextField>& labelField() const { return field_; }
  int32_t skinId() const { return skinId_; }
  // Whether a tap does anything: a click, press or release callback is set.
  bool answersTaps() const { return static_cast<bool>(click_) || static_cast<bool>(down_) || static_cast<bool>(up_); }
  std::string tipId;

 protected:
  DisplayButton();
  void onCreated() override;
  void onClick() override;
  void onDown() override;
  void onUp() override;

  // Draws the label of an id with its one fill-in; an empty id takes the label off.
  void drawLabel(const std::string& languageId, const std::string& arg);
  void hitRect(double x, double y, double width, double height);
  // The skin's own touch rectangle, when it has one (none for an unknown skin). Over it the button yields a
  // touch to a widget beneath that answers taps; its picture keeps every touch on it.
  void touchRect(const ButtonSkin* s);
  // Puts the drawn letters' middle on the art's middle; a label the screen placed itself stays. A button
  // with more on its face than its label lays the whole out here.
  virtual void centreLabel();

  std::shared_ptr<rt::TextField> field_;
  std::shared_ptr<ui::BitmapTextField> label_;
  rt::Function click_, down_, up_;
  int32_t skinId_ = 10;
  bool labelPlaced_ = false;  // moved by setTextPosition

 private:
  void hideTip();
  void listenStage(bool on);
  rt::Subscription stageUp_;  // a release anywhere on the stage while the tip shows
};

}  // namespace view::components
