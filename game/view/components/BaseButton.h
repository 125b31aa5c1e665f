#pragma once
// BaseButton: a container with one background picture (drawn doubled, centred on the origin unless
// `skinAlignCenter` is false), the press tint, the tap sound and the enabled rule. Skins by id, labels and
// callbacks are DisplayButton's; list rows build on ComponentBar.

#include <memory>
#include <string>

#include "engine/display/Bitmap.h"
#include "engine/display/ColorTransform.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "frame/factory/PooledDisplay.h"
#include "game/view/components/IDisplayButton.h"

namespace view::components {

class BaseButton : public rt::Sprite, public virtual IDisplayButton {
  RT_CLASS(BaseButton, rt::Sprite, "view.components.BaseButton")

 public:
  static std::shared_ptr<BaseButton> create() { return made(new BaseButton()); }
  ~BaseButton() override;

  // Each channel c becomes 0.75 c + 63 while pressed.
  static rt::ColorTransform pressTint();

  void setButton(const std::string&, const std::string&, const std::string& = "") override {}
  void setButtonByType(int32_t skinType, const std::string&, const std::string& = "", const std::string& = "") override {
    setSkin(skinType);
  }
  void mouseListener(rt::Function = {}, rt::Function = {}, rt::Function = {}) override {}
  bool enabled() const override { return enabled_; }
  void setEnabled(bool value) override;
  void setSkin(int32_t) override {}
  void setSkinbyPath(const std::string& up, const std::string& down = "", const std::string& disabled = "") override;
  void dispose() override;
  void setTextPosition(int32_t, int32_t) override {}

  // Redraws the art of the current state.
  virtual void resetSkin();
  const std::shared_ptr<frame::FBitmap>& background() const { return bgBmp_; }

  bool skinAlignCenter = true;

 protected:
  BaseButton();
  // The steps of construction that need the shared pointer: each class adds its own after its base's.
  virtual void onCreated();
  template <typename T>
  static std::shared_ptr<T> made(T* raw) {
    std::shared_ptr<T> p(raw);
    static_cast<BaseButton*>(p.get())->onCreated();
    return p;
  }

  virtual void onClick();
  virtual void onDown() {}
  virtual void onUp() {}
  virtual void onRollout() {}
  // The tint or the neutral transform on the pictures of the button.
  virtual void tint(bool pressed);

  std::shared_ptr<frame::FBitmap> bgBmp_;
  std::string upSkin_ = "art/btn_b_1.png";
  std::string downSkin_ = "art/btn_b_on_1.png";
  std::string disableSkin_ = "art/btn_c_1.png";
  bool enabled_ = true;

 private:
  void listen(bool on);
  rt::Function click_, down_, up_, out_;
  bool listening_ = false;
};

}  // namespace view::components
