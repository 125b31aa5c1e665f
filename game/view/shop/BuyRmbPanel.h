#pragma once
// BuyRmbPanel: the top-up screen (module "view_buyRmbPanel"). On each activation it reads the edition's
// parameters, settles the pay point (one, chosen first, chosen per purchase, or the first alone) and asks
// the web server for the goods list by HTTP POST; a tap on a row checks the month card and the
// confirmations and starts the purchase: the App Store or Google Play through the store adapters' bridges,
// or a web order whose number is handed to the edition's adapter. The ingots are credited by the game
// server; the screen runs the top-up result query once a payment is known to have gone through.
//
// Store receipts are kept per transaction id (form, re-send count and timer): an answer finishes only the
// transaction it belongs to, and the store's record is finished only once the game server has credited the
// top-up (the result query's credit), not on the web server's answer alone.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/value/Function.h"
#include "engine/value/Object.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/model/system/ShopRules.h"
#include "game/view/components/RowTap.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::shop {

namespace rules = ::model::shop;

class BuyRmbPanel : public BgViewSprite {
  RT_CLASS(BuyRmbPanel, BgViewSprite, "view.shop.BuyRmbPanel")

 public:
  static std::shared_ptr<BuyRmbPanel> create() { return std::shared_ptr<BuyRmbPanel>(new BuyRmbPanel()); }

  static constexpr double kListX = 15, kListY = 160, kListWidth = 610, kRowHeight = 115;
  static constexpr int kMaxResends = 3;
  static constexpr double kResendMs = 10000;

  void getGoodsList(const std::string& tag);
  void buyRmb();

  const std::string& payPtStr() const { return payPt_; }
  void setPayPtStr(std::string v) { payPt_ = std::move(v); }
  rules::PayPtMode mode() const { return mode_; }
  const std::vector<rules::BuyRmbGoods>& goods() const { return goods_; }
  const std::optional<rules::BuyRmbGoods>& current() const { return current_; }
  // Receipts waiting for the web server, by transaction id.
  size_t pendingReceipts() const { return receipts_.size(); }

  // The store adapters' receipt hand-overs (published as the named objects).
  void appReceipt(const std::string& transactionId, const std::string& base64Receipt);
  void googleRecord(const rt::Value& record);
  void googleReceipt(const std::string& transactionId);

 protected:
  BuyRmbPanel();
  void moduleInit() override;
  void moduleAddStage() override;

 private:
  struct Edition {
    std::string goodsUrl, edition, editionPt, os, language;
    std::vector<std::string> payPts;
    int64_t gameId = 0, cid = 0, zone = 0;
    uint32_t accountId = 0, roleId = 0;
  };
  struct Receipt {
    bool google = false;
    std::string url;
    std::shared_ptr<rt::Object> form;
    int sends = 0;
  };

  void rowClicked(const kit::RowTap& tapped);
  void afterChecks();
  void askPayPoint(bool buyAfter);
  void pickPayPoint(const std::string& pt, bool buyAfter);
  void confirm(std::string_view text, bool textIsId);
  void doReturn();
  void showGoods(const std::string& xml);
  void orderAnswered(const std::string& answer);
  void handOrder(const std::string& order);
  void postReceipt(const std::string& id);
  void receiptAnswered(const std::string& id, rules::BookAnswer answer);
  void credited();
  void postOrder(std::shared_ptr<rt::Object> form);
  void cardPay(const std::string& number, const std::string& pin, const std::string& order, const std::string& code);
  void tstoreVerify(const std::string& txid, const std::string& appid, const std::string& signdata);
  void openPaymentPage();
  void pageClosed();
  std::shared_ptr<rt::Object> baseForm() const;
  bool allowed(const std::string& url) const;
  std::shared_ptr<BuyRmbPanel> self() { return std::static_pointer_cast<BuyRmbPanel>(shared_from_this()); }
  // A web answer for `take` (with `values` after the answer), taken only while the screen lives: the web
  // request itself holds no screen.
  template <typename... P, typename... A>
  std::function<void(const std::string&)> answerTo(void (BuyRmbPanel::*take)(const std::string&, P...), A... values) {
    return tap([this, take, values...](const std::string& answer) { (this->*take)(answer, values...); });
  }
  void tokenAnswered(const std::string& answer, const std::shared_ptr<rt::Object>& form);
  void receiptText(const std::string& answer, const std::string& id);

  rules::PayPtSwitches switches_;
  rules::PayPtMode mode_ = rules::PayPtMode::Single;
  Edition ed_;
  std::string payPt_, goodsUrl_, orderUrl_;
  std::vector<rules::BuyRmbGoods> goods_;
  bool listArrived_ = false;
  std::vector<std::string> unlisted_;  // Google Play purchases waiting for goods of their product
  std::optional<rules::BuyRmbGoods> current_;
  // The last item tapped, and when (the loop's clock).
  struct Tapped {
    std::string goodsId;
    double at = 0;
  };
  std::optional<Tapped> lastTap_;
  std::map<std::string, Receipt> receipts_;
  std::map<std::string, bool> awaitingCredit_;  // booked, by transaction id: whether Google Play
  rt::Value ptAlert_;
  std::shared_ptr<components::DisplayButton> back_;
  std::shared_ptr<ui::BitmapText> title_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  rt::Function appHandler_, googleHandler_;
  rt::Subscription standIn_, credited_, card_, tstore_;
  std::string token_;
  std::shared_ptr<rt::NativeObject> web_;
};

}  // namespace view::shop
