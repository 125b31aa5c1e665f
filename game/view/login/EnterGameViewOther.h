#pragma once
// EnterGameViewOther: the enter-game panel of editions with other logins: a strip of one icon per other-login
// key, a platform account shown with its platform icon and the player's name, and an account button that
// logs such an account out before the account form opens.

#include <memory>
#include <vector>

#include "game/view/login/EnterGameView.h"
#include "game/view/login/QudaoRender.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::login {

class EnterGameViewOther : public EnterGameView {
  RT_CLASS(EnterGameViewOther, EnterGameView, "view.login.EnterGameViewOther")

 public:
  static std::shared_ptr<EnterGameViewOther> create();
  static constexpr double kStripTop = 290, kStripWidth = 400, kCellStep = 140;

  void setShowAccount(bool on) override;
  void setAccount(const std::optional<PanelAccount>& account) override;
  void showButtons(const std::string& label, std::function<void()> onEnter, const std::string& secondLabel = "",
                   std::function<void()> onAccount = {}) override;
  void addOtherAccount(const std::vector<std::string>& keys) override;
  void dispose() override;

  const std::vector<std::shared_ptr<QudaoRender>>& cells() const { return cells_; }
  const std::shared_ptr<rt::TextField>& playerName() const { return nameTxt_; }

 protected:
  EnterGameViewOther() = default;
  void build() override;
  void onAccountLoginClick() override;

 private:
  bool platformShown() const { return account_ && !account_->userType.empty(); }
  void dropPlatform();

  std::shared_ptr<rt::Sprite> strip_;  // the cells, scrolled sideways by stripPane_
  std::shared_ptr<ui::ScrollPaneContent> stripPane_;
  std::vector<std::shared_ptr<QudaoRender>> cells_;
  std::shared_ptr<rt::Bitmap> ico_;
  std::shared_ptr<rt::TextField> nameTxt_;
  std::optional<PanelAccount> account_;
};

}  // namespace view::login
