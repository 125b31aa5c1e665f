#pragma once
// BuyResultWeb: the framed panel that shows a payment page in the in-game browser, with close and refresh
// buttons and a retry alert after a failed load. It swallows the touches under it while shown and, once
// closed (the close button is the only way out), calls its completion function exactly once.
// One panel per web order.
//
// EXAMPLE:
//   auto web = BuyResultWeb::create();
//   screen.addChild(web);
//   web->run(pageUrl, [] { frame::g::event().runEventBridge("交易.查询结果"); });

#include <functional>
#include <memory>
#include <string>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/Value.h"
#include "game/view/ViewObject.h"
#include "game/view/components/DisplayButton.h"

namespace view::shop {

class BuyResultWeb : public rt::Sprite, public ViewObject {
  RT_CLASS(BuyResultWeb, rt::Sprite, "view.shop.BuyResultWeb")

 public:
  static std::shared_ptr<BuyResultWeb> create() { return std::shared_ptr<BuyResultWeb>(new BuyResultWeb()); }
  ~BuyResultWeb() override;

  static constexpr double kContentHeight = 615, kFrameExtra = 190, kPageWidth = 500, kOpenSeconds = 0.5;
  static constexpr double kButtonInset = 40, kCloseY = 100, kRefreshY = 220, kDividerInset = 50, kDividerY = 53;

  enum class State { Closed, Opening, Open, Failed, Closing };

  // `logged` is the address as log lines show it (a token in it redacted); the address itself by default.
  void run(std::string url, std::function<void()> callback = {}, std::string logged = "");
  void close();

  State state() const { return state_; }
  const std::string& url() const { return url_; }
  const std::shared_ptr<components::DisplayButton>& closeButton() const { return close_; }

 private:
  BuyResultWeb() = default;
  void reload();
  void showContent();
  void loadFailed();
  void finished();
  void browser(const char* verb, rt::Value arg = rt::Value());
  void hideBrowser();
  void showBrowser();
  std::shared_ptr<BuyResultWeb> self() { return std::static_pointer_cast<BuyResultWeb>(shared_from_this()); }

  std::string url_, logged_;
  std::function<void()> callback_;
  State state_ = State::Closed;
  bool needWeb_ = false;
  double sx_ = 1, sy_ = 1;
  std::shared_ptr<rt::Bitmap> top_, middle_, bottom_, divider_;
  std::shared_ptr<components::DisplayButton> close_, refresh_;
  std::shared_ptr<int> timer_;
  rt::Subscription hide_, show_, failed_;
};

}  // namespace view::shop
