#pragma once
// EnterGameView: the login window's resting panel once the zone groups have arrived: the account line, the
// zone line with its zone-choice text, the enter button and the optional account button. Every press goes
// to an operation the login window set; the panel decides nothing.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/handle/ZoneVO.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/login/LoginFlow.h"

namespace ui {
class BitmapText;
}

namespace view::login {

class EnterGameView : public rt::Sprite, public ViewObject {
  RT_CLASS(EnterGameView, rt::Sprite, "view.login.EnterGameView")

 public:
  static std::shared_ptr<EnterGameView> create();
  ~EnterGameView() override;

  static constexpr double kWidth = 576, kLineHeight = 80, kZoneTop = 100, kButtonsTop = 240;
  static constexpr double kLeftButtonX = 150, kRightButtonX = 440, kMiddleButtonX = 286;

  bool showAccount() const { return showAccount_; }
  virtual void setShowAccount(bool on);
  virtual void setAccount(const std::optional<PanelAccount>& account);
  // The enter button's label and operation; with the second pair the account button stands beside it.
  virtual void showButtons(const std::string& label, std::function<void()> onEnter, const std::string& secondLabel = "",
                           std::function<void()> onAccount = {});
  void setZone(const handle::ZoneVO& zone, std::function<void()> onChoice);
  void setCallBack(std::function<void()> onChoice) { xuanquCallBack_ = std::move(onChoice); }
  virtual void addOtherAccount(const std::vector<std::string>& keys) { (void)keys; }
  virtual void dispose();

  const std::shared_ptr<components::DisplayButton>& enterButton() const { return btnEnterGame_; }
  // The taps, as the buttons and the zone line make them.
  void tapEnter() { if (enterGameCallBack_) enterGameCallBack_(); }
  void tapAccount() { onAccountLoginClick(); }
  void tapZone() { if (xuanquCallBack_) xuanquCallBack_(); }

 protected:
  EnterGameView() = default;
  virtual void build();
  virtual void onAccountLoginClick() { if (accountLoginCallBack_) accountLoginCallBack_(); }
  void placeButton(const std::shared_ptr<components::DisplayButton>& b, double x, double y);

  bool showAccount_ = false;
  std::shared_ptr<rt::DisplayObject> accountBg_, zoneBg_;
  std::shared_ptr<rt::TextField> txtAccount_, txtXuanQu_;
  std::shared_ptr<rt::Sprite> zoneComtainer_;
  std::shared_ptr<ui::BitmapText> txtZone_;
  std::shared_ptr<components::DisplayButton> btnEnterGame_, btnAccountLogin_;
  std::function<void()> enterGameCallBack_, accountLoginCallBack_, xuanquCallBack_;
  std::optional<handle::ZoneVO> zone_;
};

}  // namespace view::login
