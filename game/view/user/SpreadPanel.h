#pragma once
// SpreadPanel: the invitation window ("view_spreadPanel"), popped from the more menu: the player types the
// code of the promoter who invited them; it is posted, with the account, role, zone, device and edition, to
// the invitation address, and the endpoint's verdict shows in the result line. The window stays open for
// another code.

#include <memory>
#include <string>

#include "engine/display/text/TextField.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
}

namespace lib {
class HTTPBase;
}

namespace view::user {

class SpreadPanel : public ViewSprite {
  RT_CLASS(SpreadPanel, ViewSprite, "view.user.SpreadPanel")

 public:
  static std::shared_ptr<SpreadPanel> create();
  static constexpr double kWidth = 570, kHeight = 310, kTop = 200;
  static constexpr int kMaxChars = 33;

  // The invitation address: the client variable "spreadUrl", else the notice server's host with the
  // endpoint's path.
  static std::string address();
  void sendMessage(const std::string& code);

 protected:
  SpreadPanel();
  void moduleInit() override;
  void moduleAddStage() override;

 private:
  void onOk();
  void close();
  void onSent(const rt::Value& reply);
  void showResult(std::string_view format, const std::string& text);
  void onSendComplete(const std::string& body);
  void onSendFail();

  std::shared_ptr<rt::TextField> input_;
  std::shared_ptr<components::DisplayButton> ok_, cancel_, close_;
  std::shared_ptr<ui::BitmapText> title_, description_, result_;
  std::string resultText_, resultFormat_;
};

}  // namespace view::user
