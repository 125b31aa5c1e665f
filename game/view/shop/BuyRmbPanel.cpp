/*
 * Loads the goods list for a pay point, takes a tapped row through the checks to a purchase, and
 * follows store receipts until they are credited. moduleAddStage gathers the ids in ed_ that later
 * addresses and forms reuse, then asks for a pay point or fetches the list. buyRmb either hands
 * the goods to a store adapter, which answers with a receipt, or posts an order whose number
 * handOrder passes on. Receipts live in receipts_ by transaction id while they are being sent, and
 * move to awaitingCredit_ once newly booked.
 */
#include "game/view/shop/BuyRmbPanel.h"

#include <algorithm>
#include <string>

#include "engine/app/FrameLoop.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "game/app/ASLanguage.h"
#include "game/app/EditionSettings.h"
#include "game/app/InstalledConfig.h"
#include "game/control/Scene.h"
#include "game/handle/AlertManager.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/model/system/SavedAccounts.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/model/system_purchase.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/shop/BuyRmbBar.h"
#include "game/view/shop/ShopKeys.h"
#include "engine/http/HttpRequest.h"
#include "game/view/shop/BuyResultWeb.h"
#include "game/view/shop/PayByCard.h"
#include "lib/http/HTTPBase.h"
#include "lib/tool/ClassParameter.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::shop {

namespace {

// The title sits on the banner's plate; the list ends above the bottom bar.
constexpr double kBackX = 40, kBackY = 105, kTitleY = 5, kListBelow = 12;
using frame::LogType;

void waiting() { frame::g::event().runEventBridge(keys::kOpenWaiting, rt::Value(" "), rt::Value(0), rt::Value(false)); }
void doneWaiting() { frame::g::event().runEventBridge(keys::kCloseWaiting); }

// The development store's purchase sheet stands this long over the game while it pays, as a real store's
// sheet stands until the player has confirmed: its taps are the sheet's.
constexpr double kStandInSheetMs = 1000;

// Splits at commas and drops empty items, so "a,,b," gives "a" and "b"; spaces are kept. A missing
// value gives an empty list.
std::vector<std::string> commaList(const std::optional<std::string>& v) {
  std::vector<std::string> out;
  if (!v) return out;
  size_t start = 0;
  // start may equal the size after a trailing comma; substr accepts that position and returns an
  // empty item, which is dropped.
  while (start <= v->size()) {
    const size_t comma = v->find(',', start);
    std::string item = v->substr(start, comma == std::string::npos ? std::string::npos : comma - start);
    if (!item.empty()) out.push_back(item);
    if (comma == std::string::npos) break;
    start = comma + 1;
  }
  return out;
}

// Posts a form; `done` gets the answer text, `failed` runs on a transport failure. Exactly one runs.
void post(const std::string& url, std::shared_ptr<rt::Object> form, std::function<void(const std::string&)> done,
          std::function<void()> failed) {
  // The form is shared, not consumed: a caller that keeps its own pointer, as receipts_ does, can
  // post the same form again.
  lib::HTTPBase::create(
      url, rt::makeFunction([done](lib::HTTPBase& r) { done(r.data); }), false, std::move(form), true, true,
      rt::makeFunction([failed](rt::Args) { failed(); }));
}

}  // namespace

BuyRmbPanel::BuyRmbPanel() {
  auto& s = services();
  // The switches are read once per panel object, so a client variable that changes later does not
  // alter the mode of a panel already made.
  switches_.mulPayPt = rules::switchOn(s.clientVarText(keys::kVarMulPayPt));
  switches_.oneGoodsList = rules::switchOn(s.clientVarText(keys::kVarOneGoodsList));
  const std::string tag = s.settings().webMessage().pt();
  switches_.specialPtMulPay = rules::switchOn(s.clientVarText(std::string(keys::kVarSpecialPrefix) + tag));
}

void BuyRmbPanel::moduleInit() {
  setBannerType(PanelBanner::ONE);
  setShowMiddleBg(true);
  // The store adapters hand purchases to these, also from a later screen object: the first stays.
  appHandler_ = tap(&BuyRmbPanel::appReceipt);
  googleHandler_ = tap(&BuyRmbPanel::googleRecord);
  auto& bridge = frame::g::bridge();
  if (bridge.getObjByName(keys::kAppReceiptHandler, false).isNullish())
    bridge.setObjByName(keys::kAppReceiptHandler, rt::Value(appHandler_));
  if (bridge.getObjByName(keys::kGoogleReceiptHandler, false).isNullish())
    bridge.setObjByName(keys::kGoogleReceiptHandler, rt::Value(googleHandler_));
  // A booked receipt is finished in its store once the game server reports the credit.
  credited_ = frame::g::event().addEventBridge(rt::Value(self()), keys::kTopUpCredited,
                                               tap(&BuyRmbPanel::credited));
  // The development edition's store: its order server books the top-up when the order is made, so the
  // stand-in only reports the payment and lets the result query fetch the credit.
  if (services().settings().webMessage().pt() == keys::kDevPayPt) {
    // The listener captures nothing of the panel, and the timer inside holds the order number by
    // value, so the report does not depend on the screen still being there. An event without
    // arguments yields an empty order number.
    standIn_ = frame::g::event().addEventBridge(rt::Value(self()), keys::kDevStore, rt::makeFunction([](rt::Args a) {
      const std::string order = a.empty() ? std::string() : a[0].toString();
      waiting();
      // The store's own: the payment is reported whatever the screen does meanwhile.
      frame::g::loop().setTimeout(kStandInSheetMs, [order] {
        doneWaiting();
        log(LogType::_UserAction, "stand-in store paid order " + order);
        frame::g::event().runEventBridge(keys::kTopUpQueryTimer);
      }).release();
    }));
  }
}

void BuyRmbPanel::moduleAddStage() {
  auto& s = services();
  auto sys = s.settings();
  // The list and the back button are made only when absent, so a repeated call does not stack a
  // second copy over the first.
  if (!list_) {
    // The centre area less the list's top and a margin: the list leaves the bottom bar its taps (the
    // centre's height less 105 would run 55 units over it).
    const double height = std::max(0.0, static_cast<double>(sys.heightCenter()) - kListY - kListBelow);
    shown(list_, kit::list<BuyRmbBar>(*this, {.rect = {kListX, kListY, kListWidth, height}, .rowHeight = kRowHeight,
                                              .onRow = tap(&BuyRmbPanel::rowClicked)}));
  }
  // Clear of the list and over it: its taps are its own, never a row's.
  if (!back_)
    shown(back_, kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                                     .onTap = tap(&BuyRmbPanel::doReturn)}));
  // Both are reset together: until the new list is in, googleReceipt finds no goods and parks its
  // purchase in unlisted_ without logging it as unsold.
  goods_.clear();
  listArrived_ = false;
  auto web = sys.webMessage();
  ed_ = {};
  ed_.goodsUrl = web.web_url();
  ed_.gameId = web.gameid();
  ed_.cid = web.cid();
  ed_.edition = sys.platformType();
  ed_.editionPt = web.pt();
  ed_.os = web.os();
  ed_.payPts = rules::splitPayPoints(web.paypt());
  ed_.language = app::ASLanguage::o().defaultName;
  // The zone goes into the list address and every form, so without a saved one nothing is
  // requested and the list stays empty.
  const auto zone = model::PlatformAccounts::savedZone(sys);
  if (!zone) {
    log(LogType::_ErrorLog, model::kNoZoneLog);
    return;
  }
  ed_.zone = *zone;
  auto info = s.info();
  ed_.accountId = info.accountID();
  ed_.roleId = info.user().id();
  mode_ = rules::payPtMode(ed_.payPts.size(), switches_);
  payPt_ = ed_.payPts.front();
  // In ChooseFirst the list depends on the answer, so pickPayPoint fetches it. The other modes
  // load the first point's list at once, and ChoosePerPurchase asks later, in afterChecks.
  if (mode_ == rules::PayPtMode::ChooseFirst) askPayPoint(false);
  else getGoodsList(rules::goodsListTag(mode_, ed_.editionPt, ed_.language, payPt_));
  if (!title_)
    shown(title_, kit::label(*this, {.name = "title", .x = 320, .y = kTitleY, .text = keys::kTextTitle, .centred = true}));
  titleOnBanner(title_);
}

bool BuyRmbPanel::allowed(const std::string& url) const {
  // The host list comes from a client variable and is read again at each check. A refusal is
  // logged here, so callers only have to stop and, where the player is waiting for an order, show
  // a tip.
  if (rules::allowedAddress(url, commaList(services().clientVarText(keys::kVarPayHosts)))) return true;
  log(LogType::_ErrorLog, std::string(keys::kLogRefusedAddress) + url);
  return false;
}

// Also settles orderUrl_, which postOrder needs: no order can go out before this has run once. The
// tag selects which list the server returns.
void BuyRmbPanel::getGoodsList(const std::string& tag) {
  // The edition's built-in address, on the installation's web host, where the client variables have none.
  orderUrl_ = services().clientVarText(keys::kVarMakeOrder)
                  .value_or(app::builtInEndpoint(app::EditionSettings::current().text(app::EditionSettings::kWebHost),
                                                 model::progression::kMakeOrderPath));
  // The ids travel in the query and the posted form is empty. With game 7, cid 3 and zone 12 the
  // address ends in "&gameid=7&cid=3&gid=12" followed by the role and account ids.
  goodsUrl_ = ed_.goodsUrl + "?pt=" + tag + "&gameid=" + std::to_string(ed_.gameId) + "&cid=" +
              std::to_string(ed_.cid) + "&gid=" + std::to_string(ed_.zone) + "&roleid=" + std::to_string(ed_.roleId) +
              "&userid=" + std::to_string(ed_.accountId);
  log(LogType::_UserAction, goodsUrl_);
  if (!allowed(goodsUrl_)) return;
  waiting();
  // The waiting overlay is closed by the plain lambdas and not by showGoods, so it goes away
  // whether or not the panel can still take the answer.
  post(goodsUrl_, rt::Object::create(),
       [take = answerTo(&BuyRmbPanel::showGoods)](const std::string& text) {
         doneWaiting();
         take(text);
       },
       [] {
         doneWaiting();
         log(LogType::_ErrorLog, keys::kLogListFailed);
       });
}

void BuyRmbPanel::showGoods(const std::string& xml) {
  if (!list_ || xml.empty()) return;  // the screen has left meanwhile, or the answer holds nothing
  auto parsed = rules::parseGoodsList(xml, ed_.edition, commaList(services().clientVarText(keys::kVarMonthCardIds)));
  // A bad answer leaves goods_ and listArrived_ untouched, so parked purchases keep waiting for a
  // good list. Only the first 200 characters are logged.
  if (!parsed.ok()) {
    log(LogType::_ErrorLog, std::string(keys::kLogListBad) + xml.substr(0, 200) + " message : " + parsed.status().message());
    return;
  }
  goods_ = std::move(parsed).value();
  kit::fill(list_, goods_, &BuyRmbBar::updateView);
  // Measured again: a list filled after it was made takes taps only once its skin knows the rows.
  listArrived_ = true;
  // From here on the name means this vector and not the helper that opens the overlay. The ids are
  // swapped out first because googleReceipt appends to unlisted_ again when the new list lacks the
  // goods, which would disturb a loop over the member itself.
  std::vector<std::string> waiting;
  waiting.swap(unlisted_);
  for (const auto& id : waiting) googleReceipt(id);
}

void BuyRmbPanel::rowClicked(const kit::RowTap& tapped) {
  const rules::BuyRmbGoods* goods = kit::clicked(goods_, tapped);
  if (!goods) {
    log(LogType::_ErrorLog, keys::kLogRowEmpty);
    return;
  }
  // A second tap on the same item within a double tap is the first's purchase, whether or not the store
  // has answered it yet.
  const double now = frame::g::loop().now();
  // A swallowed tap does not renew lastTap_, so the window counts from the last accepted tap. A
  // tap on other goods always passes and starts a new window.
  if (lastTap_ && lastTap_->goodsId == goods->goodsId && now - lastTap_->at <= kSecondTapMs) return;
  lastTap_ = Tapped{goods->goodsId, now};
  // Kept as a copy, so the purchase does not depend on goods_, which a new list replaces.
  current_ = *goods;
  // Days left block the purchase outright. With none left but an order already made, the player
  // must confirm first, and the confirmation goes straight to buyRmb.
  if (current_->monthCard()) {
    auto card = services().info().monthCard();
    if (card.monthCardDays() > 0) {
      log(LogType::_UserAction, std::to_string(card.monthCardDays()));
      services().tips(keys::kTipMonthCardRunning);
      return;
    }
    if (card.isBuying()) {
      confirm(keys::kAlertMonthOpen, true);
      return;
    }
  }
  afterChecks();
}

void BuyRmbPanel::afterChecks() {
  // Tested first, so in this mode the SMS question is not asked: the pick itself leads to buyRmb.
  if (mode_ == rules::PayPtMode::ChoosePerPurchase) askPayPoint(true);
  else if (rules::needsSmsConfirm(payPt_)) confirm(keys::kSmsConfirm, false);
  else buyRmb();
}

// The month card question passes a language id to be looked up, while the SMS question passes its
// finished text; textIsId tells them apart.
void BuyRmbPanel::confirm(std::string_view text, bool textIsId) {
  alert({.title = lang(keys::kAlertTitle), .content = textIsId ? lang(text) : std::string(text),
                    .yes = app::PromptButton{lang(keys::kAlertBuy), tap(&BuyRmbPanel::buyRmb)},
                    .exit = app::PromptButton{lang(keys::kAlertClose), {}}});
}

void BuyRmbPanel::askPayPoint(bool buyAfter) {
  prompts::PayPoints ask{.points = ed_.payPts};
  // The handlers are added in the order of the points, so the answer at an index belongs to the
  // point at that index. Each binds its own point and whether a purchase follows.
  for (const std::string& pt : ed_.payPts) ask.onPick.push_back(tap(&BuyRmbPanel::pickPayPoint, pt, buyAfter));
  ptAlert_ = prompt(ask);
}

void BuyRmbPanel::pickPayPoint(const std::string& pt, bool buyAfter) {
  payPt_ = pt;
  // Before a purchase the row has already been chosen from the present list, so it is not fetched
  // again. Otherwise the tag joins language and point, for instance "en" and "abc" to "en_abc".
  if (!buyAfter && !switches_.oneGoodsList) getGoodsList(ed_.language + "_" + pt);
  // The member is emptied before the prompt is closed, so anything that runs during the closing
  // finds no prompt recorded.
  const rt::Value shown = std::exchange(ptAlert_, rt::Value());
  closePrompt(shown);
  log(LogType::_Ordinary, "payPtStr : " + pt);
  // Last on purpose: buyRmb picks its path from payPt_, and the prompt should be gone before a
  // store or an order takes over.
  if (buyAfter) buyRmb();
}

void BuyRmbPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemShop);
}

// The fields shared by orders and receipts, all sent as text. Most ids come from ed_, so
// moduleAddStage must have filled it; the account id is read afresh from the player state.
std::shared_ptr<rt::Object> BuyRmbPanel::baseForm() const {
  auto sys = services().settings();
  auto form = rt::Object::create();
  form->set("gameid", std::to_string(ed_.gameId));
  form->set("cid", std::to_string(ed_.cid));
  form->set("gid", std::to_string(ed_.zone));
  form->set("roleid", std::to_string(ed_.roleId));
  form->set("userid", std::to_string(services().info().accountID()));
  form->set("mac", sys.MAC());
  form->set("idfa", sys.IDFA());
  return form;
}

void BuyRmbPanel::buyRmb() {
  if (!current_) {
    log(LogType::_ErrorLog, keys::kLogNoGoods);
    return;
  }
  const rules::PathChoice path = rules::choosePath(ed_.edition, payPt_, ed_.payPts.size() > 1);
  // Store purchases make no order here. The adapter gets the goods id and the handler to call, and
  // the purchase comes back through appReceipt or googleRecord.
  if (path.path == rules::PayPath::AppStore) {
    log(LogType::_UserAction, std::string(keys::kAppBuy) + " " + current_->goodsId);
    frame::g::event().runEventBridge(keys::kAppBuy, rt::Value(current_->goodsId), rt::Value(appHandler_));
    return;
  }
  if (path.path == rules::PayPath::GooglePlay) {
    log(LogType::_UserAction, std::string(keys::kGoogleBuy) + " " + current_->goodsId);
    frame::g::event().runEventBridge(keys::kGoogleBuy, rt::Value(current_->goodsId), rt::Value(googleHandler_));
    return;
  }
  auto form = baseForm();
  // The tag tells the order server which pay point, system and edition the order belongs to; the
  // path decides whether the language is part of it.
  form->set("pt", rules::orderTag(payPt_, ed_.os, ed_.editionPt, ed_.language, path.languageTag));
  form->set("goodsid", current_->goodsId);
  // This edition needs two requests in a row. The order form is complete but for the token, and it
  // is bound to the answer so that tokenAnswered adds the token to the same form and posts it.
  if (ed_.edition == keys::kMiddlewareEdition) {
    // The middleware's session token first; the order carries it.
    const std::string base = services().clientVarText(keys::kVarMiddlewareUrl).value_or("");
    const std::string url = base + std::string(keys::kMiddlewareSession);
    if (!allowed(url)) return;
    auto tokenForm = rt::Object::create();
    tokenForm->set("product_id", current_->goodsName);
    tokenForm->set("game_id", services().clientVarText(keys::kVarMiddlewareGame).value_or(""));
    tokenForm->set("currency", "IDR");
    tokenForm->set("total", current_->moneyShow);
    tokenForm->set("email", services().clientVarText(keys::kVarMiddlewareEmail).value_or(""));
    tokenForm->set("user_id", std::to_string(ed_.roleId));
    waiting();
    post(url, tokenForm,
         [take = answerTo(&BuyRmbPanel::tokenAnswered, form)](const std::string& answer) {
           doneWaiting();
           take(answer);
         },
         [] {
           doneWaiting();
           log(LogType::_UserAction, keys::kLogNoToken);
         });
    return;
  }
  postOrder(form);
}

void BuyRmbPanel::tokenAnswered(const std::string& answer, const std::shared_ptr<rt::Object>& form) {
  const auto token = rules::middlewareToken(answer);
  if (!token) {
    services().tips(keys::kTipOrderFailed);
    log(LogType::_UserAction, keys::kLogNoToken);
    return;
  }
  // Kept beyond the order because openPaymentPage builds the page address from it once the order
  // number has come back.
  token_ = *token;
  form->set("token", *token);
  postOrder(form);
}

void BuyRmbPanel::postOrder(std::shared_ptr<rt::Object> form) {
  // The goods are checked too, since the log line below reads them. Both failures look the same to
  // the player: a tip and no request.
  if (!allowed(orderUrl_) || !current_) {
    services().tips(keys::kTipOrderFailed);
    return;
  }
  waiting();
  log(LogType::_UserAction, current_->goodsName + " " + orderUrl_);
  post(orderUrl_, form,
       [take = answerTo(&BuyRmbPanel::orderAnswered)](const std::string& answer) {
         doneWaiting();
         take(answer);
       },
       [] {
         doneWaiting();
         services().tips(keys::kTipOrderFailed);
         log(LogType::_ErrorLog, keys::kLogNoOrder);
       });
}

void BuyRmbPanel::orderAnswered(const std::string& answer) {
  const auto order = rules::validOrder(answer);
  // Checked again after the wait, because handOrder reads current_ without a test of its own. The
  // log takes only the first 40 characters of the answer.
  if (!order || !current_) {
    services().tips(keys::kTipOrderFailed);
    log(LogType::_UserAction, std::string(keys::kLogNoOrder) + " " + answer.substr(0, 40));
    return;
  }
  // Set when the order exists, not when it is paid; from then on rowClicked asks before a second
  // month card is ordered.
  if (current_->monthCard()) services().info().monthCard().setIsBuying(true);
  handOrder(*order);
}

void BuyRmbPanel::handOrder(const std::string& order) {
  auto user = services().info().user();
  rules::OrderFacts facts{.edition = ed_.edition, .payPt = payPt_, .orderId = order, .goods = *current_,
                   .roleId = ed_.roleId, .roleName = user.name(), .roleLevel = user.level(), .gameId = ed_.gameId,
                   .cid = ed_.cid, .zone = ed_.zone, .channel = services().settings().channelID()};
  // Decides from the facts alone how the order leaves the game; the switch below only carries the
  // decision out.
  const rules::HandOver h = rules::handOver(facts);
  // The T store adapter answers through this once the store purchase succeeded.
  if (h.kind == rules::HandOver::Kind::TStore && !tstore_.active())
    tstore_ = frame::g::event().addEventBridge(rt::Value(self()), keys::kTStoreVerify,
                                               tap(&BuyRmbPanel::tstoreVerify));
  // Bridge, Sms and TStore differ only in the event key and arguments already prepared in h, so
  // they share one call.
  switch (h.kind) {
    case rules::HandOver::Kind::Bridge:
    case rules::HandOver::Kind::Sms:
    case rules::HandOver::Kind::TStore:
      frame::g::event().runEventBridge(h.key, rt::Args(h.args.data(), h.args.size()));
      break;
    // Returns instead of breaking, so the closing log line is written only for orders that were
    // handed on.
    case rules::HandOver::Kind::Refused:
      services().tips(keys::kTipNoSmsCode);
      log(LogType::_ErrorLog, std::string(keys::kLogNoSmsCode) + current_->moneyShow);
      return;
    // The listener is added before the dialog opens, and only once: a second active one would post
    // the same card twice.
    case rules::HandOver::Kind::PrepaidCard:
      if (!card_.active())
        card_ = frame::g::event().addEventBridge(rt::Value(self()), keys::kCardPay,
                                                 tap(&BuyRmbPanel::cardPay));
      PayByCard::o().show(order);
      break;
    case rules::HandOver::Kind::MiddlewarePage:
      openPaymentPage();
      break;
  }
  log(LogType::_UserAction, ed_.edition + " " + order);
}

// --- Store receipts ---------------------------------------------------------------------------------------

void BuyRmbPanel::appReceipt(const std::string& transactionId, const std::string& base64Receipt) {
  // google keeps its default here, which selects the app store's timer prefix and clean-up events
  // later on.
  Receipt r;
  r.url = services().clientVarText(keys::kVarAppCallback).value_or("");
  r.form = baseForm();
  r.form->set("receipt", base64Receipt);
  // Without a callback address the receipt is only logged and not kept, so no overlay opens and no
  // resend is scheduled.
  if (r.url.empty()) {
    log(LogType::_ErrorLog, keys::kLogNoAppCallback);
    return;
  }
  // A re-submission starts over: the kept form, its count and its timer are replaced.
  frame::g::time().delIntervalTimer(std::string(r.google ? keys::kGoogleTimer : keys::kAppTimer) + "." + transactionId);
  receipts_[transactionId] = std::move(r);
  waiting();
  postReceipt(transactionId);
}

// The billing adapter hands over its purchase record; its transaction id finds the kept copy.
void BuyRmbPanel::googleRecord(const rt::Value& record) {
  // Accepts a record object or a bare transaction id; a null record becomes an empty id.
  const rt::Object* o = record.asObject();
  googleReceipt(o ? o->get("transactionId").toString() : record.isNullish() ? std::string() : record.toString());
}

void BuyRmbPanel::googleReceipt(const std::string& transactionId) {
  // Built from the pending purchase the adapter kept and the goods of its product id.
  auto pendings = services().settings().GoogleTransaction().getAll();
  // Points into pendings, so that vector must stay alive as long as found is used. If an id
  // occurred twice, the later entry would win.
  const model::GoogleTransactionInfo* found = nullptr;
  for (const auto& p : pendings)
    if (p.transactionId() == transactionId) found = &p;
  if (!found) return;
  // The ingots come from the goods list: a purchase handed over before the list has arrived, or one that the
  // list does not sell, waits for the next list and stays pending with the adapter meanwhile.
  const rules::BuyRmbGoods* listed = nullptr;
  for (const auto& g : goods_)
    if (g.goodsId == found->productId()) listed = &g;
  if (!listed) {
    // An id is parked once, however often the adapter hands it over. It is logged only after a
    // list has arrived, when the goods are really absent and not merely not loaded yet.
    if (std::find(unlisted_.begin(), unlisted_.end(), transactionId) == unlisted_.end()) unlisted_.push_back(transactionId);
    if (listArrived_) log(LogType::_UserAction, std::string(keys::kLogGoodsUnlisted) + found->productId());
    return;
  }
  // A copy, so the rest of the method no longer depends on the pointer into goods_.
  const rules::BuyRmbGoods goods = *listed;
  Receipt r;
  r.google = true;
  r.url = services().clientVarText(keys::kVarGoogleCallback).value_or("");
  r.form = baseForm();
  const std::string pt = payPt_ + "." + ed_.os + "." + ed_.editionPt;
  const std::string gold = std::to_string(goods.gameMoney);
  // The price the store charged, in minor units; the price from the goods list stands in when that
  // text cannot be read.
  const std::string price =
      std::to_string(rules::priceMinorUnits(std::to_string(found->price())).value_or(goods.priceMinor));
  r.form->set("goodsid", found->productId());
  r.form->set("gold", gold);
  r.form->set("price", price);
  r.form->set("pt", pt);
  r.form->set("signature", found->signature());
  r.form->set("original", found->originalMessage());
  r.form->set("receipt", found->transactionReceipt());
  // Read back from the form so that the signed text is exactly what is sent. The order of the
  // fields is part of the signature: moving one changes the result.
  const std::vector<std::string> signed_{r.form->get("gameid").toString(), r.form->get("gid").toString(),
                                       r.form->get("userid").toString(), r.form->get("roleid").toString(), pt,
                                       found->productId(), gold, price, found->transactionReceipt()};
  const std::string sign = rules::googleSign(signed_, services().clientVarText(keys::kVarReceiptSalt).value_or(""));
  // An empty signature is left out of the form instead of being sent as an empty field.
  if (!sign.empty()) r.form->set("sign", sign);
  if (r.url.empty()) {
    log(LogType::_ErrorLog, keys::kLogNoGoogleCallback);
    return;
  }
  // A re-submission starts over: the kept form, its count and its timer are replaced.
  frame::g::time().delIntervalTimer(std::string(r.google ? keys::kGoogleTimer : keys::kAppTimer) + "." + transactionId);
  // Stored before postReceipt, which looks the form up by id and sends nothing when there is no
  // entry.
  receipts_[transactionId] = std::move(r);
  waiting();
  postReceipt(transactionId);
}

void BuyRmbPanel::openPaymentPage() {
  auto web = BuyResultWeb::create();
  web_ = web;
  // Added before run, because the panel creates its page area only if it is on a stage when the
  // frame has opened.
  addChild(web);
  const std::string base = services().clientVarText(keys::kVarMiddlewareUrl).value_or("");
  const std::string page = base + std::string(keys::kMiddlewarePage);
  // The result query runs once the page closes, whatever became of the screen.
  auto closed = tap(&BuyRmbPanel::pageClosed);
  // The token is percent-encoded so that a slash or question mark in it cannot split the path. The
  // third argument is the same address with the token redacted, which the panel uses for its log
  // line.
  web->run(
      page + rt::percentEncode(token_) + "/",
      [closed] {
        frame::g::event().runEventBridge(keys::kTopUpQueryTimer);
        closed();
      },
      page + rules::redact(token_) + "/");
}

void BuyRmbPanel::pageClosed() { web_.reset(); }

void BuyRmbPanel::cardPay(const std::string& number, const std::string& pin, const std::string& order,
                          const std::string& code) {
  const std::string url = services().clientVarText(keys::kVarCardUrl).value_or("");
  if (!allowed(url)) return;
  auto form = rt::Object::create();
  form->set("cardnum", number);
  form->set("cardpwd", pin);
  form->set("orderid", order);
  form->set("code", code);
  const std::string channel = services().settings().channelID();
  // The field is sent in every case, with "0" standing for an unknown channel.
  form->set("channelid", channel.empty() ? std::string("0") : channel);
  post(url, form,
       [](const std::string& answer) {
         const rules::BookAnswer a = rules::bookAnswer(answer);
         if (a == rules::BookAnswer::Booked) frame::g::event().runEventBridge(keys::kTopUpQueryTimer);
         if (a == rules::BookAnswer::NotBooked) {
           // The refusal is written into the alert that is open at that moment; if the player has
           // closed it, nothing is shown.
           if (auto alert = handle::AlertManager::getAlert()) {
             alert->setTitle(std::string(keys::kCardTitle));
             alert->setContent(std::string(keys::kCardRefused));
           }
         }
         if (a == rules::BookAnswer::BookedBefore) log(LogType::_UserAction, "card booked before");
       },
       [] { log(LogType::_UserAction, keys::kLogCardFailed); });
  // The result query starts right away, without waiting for the answer above; a Booked answer runs
  // it once more.
  frame::g::event().runEventBridge(keys::kTopUpQueryTimer);
}

void BuyRmbPanel::tstoreVerify(const std::string& txid, const std::string& appid, const std::string& signdata) {
  const std::string url = services().clientVarText(keys::kVarTStoreUrl).value_or("");
  if (!allowed(url)) return;
  auto form = rt::Object::create();
  form->set("txid", txid);
  form->set("appid", appid);
  form->set("signdata", signdata);
  post(url, form,
       [](const std::string& answer) {
         std::vector<std::string> fields;
         size_t start = 0;
         // Splits at underscores and keeps empty fields, so the first field exists even for an
         // empty answer. "1_item_2_9" gives four fields, "1" first.
         while (true) {
           const size_t bar = answer.find('_', start);
           fields.push_back(answer.substr(start, bar == std::string::npos ? std::string::npos : bar - start));
           if (bar == std::string::npos) break;
           start = bar + 1;
         }
         if (fields[0] != "1") {
           log(LogType::_UserAction, "T store: " + answer.substr(0, 40));
           return;
         }
         frame::g::event().runEventBridge(keys::kTopUpQueryTimer);
         // A short answer still counts as paid; only the tracker event needs all four fields. The
         // last is divided by 100 to undo the minor units, so 1250 is reported as 12.5, and an
         // unreadable price as 0.
         if (fields.size() >= 4)
           frame::g::event().runEventBridge(
               keys::kTrackerPayment, rt::Value(fields[1]), rt::Value(static_cast<double>(rules::wholeNumber(fields[2]))),
               rt::Value("KRW"), rt::Value(static_cast<double>(rules::priceMinorUnits(fields[3]).value_or(0)) / 100));
       },
       [] { log(LogType::_UserAction, keys::kLogTStoreFailed); });
}

void BuyRmbPanel::credited() {
  std::map<std::string, bool> done;
  // Swapped out before the events run, so an id added meanwhile waits for the next credit. The
  // event names no receipt, so one credit finishes all that were waiting.
  done.swap(awaitingCredit_);
  for (const auto& [id, google] : done)
    frame::g::event().runEventBridge(google ? keys::kGoogleClean : keys::kAppFinished, rt::Value(id));
}

void BuyRmbPanel::postReceipt(const std::string& id) {
  auto it = receipts_.find(id);
  // A resend that fires after its receipt was booked or given up finds no entry and stops.
  if (it == receipts_.end()) return;
  ++it->second.sends;
  // A transport failure is reported as NotBooked and so takes the same resend path as a refusal by
  // the server.
  post(it->second.url, it->second.form, answerTo(&BuyRmbPanel::receiptText, id),
       tap(&BuyRmbPanel::receiptAnswered, id, rules::BookAnswer::NotBooked));
}

void BuyRmbPanel::receiptText(const std::string& answer, const std::string& id) {
  receiptAnswered(id, rules::bookAnswer(answer));
}

void BuyRmbPanel::receiptAnswered(const std::string& id, rules::BookAnswer answer) {
  auto it = receipts_.find(id);
  // An answer may arrive after an earlier send has already settled the receipt; it is then
  // ignored.
  if (it == receipts_.end()) return;
  // Copied out now, because the entry is erased below and the flag is still needed for the events
  // after that.
  const bool google = it->second.google;
  const std::string timer = std::string(google ? keys::kGoogleTimer : keys::kAppTimer) + "." + id;
  auto& events = frame::g::event();
  switch (answer) {
    case rules::BookAnswer::Booked:
    case rules::BookAnswer::BookedBefore: {
      receipts_.erase(it);
      frame::g::time().delIntervalTimer(timer);
      doneWaiting();
      if (answer == rules::BookAnswer::Booked) events.runEventBridge(keys::kTopUpQueryTimer);
      if (google && answer == rules::BookAnswer::Booked) {
        // The purchase is still among the pending ones here, since its clean event is sent only
        // after the credit; the tracker's figures come from that record.
        for (const auto& p : services().settings().GoogleTransaction().getAll())
          if (p.transactionId() == id)
            events.runEventBridge(keys::kTrackerPayment, rt::Value(p.productId()), rt::Value(p.quantity()),
                                  rt::Value("KRW"), rt::Value(p.price()));
      }
      // A receipt booked earlier has no new credit to wait for, so the store's record is cleaned
      // at once and awaitingCredit_ is skipped.
      if (answer == rules::BookAnswer::BookedBefore) {
        events.runEventBridge(google ? keys::kGoogleClean : keys::kAppClean, rt::Value(id));
        return;
      }
      // The store's record stays until the game server has credited the top-up.
      awaitingCredit_[id] = google;
      services().tips(keys::kTipReceiptBooked);
      return;
    }
    case rules::BookAnswer::NotBooked:
      // sends already counts the first attempt, so a limit of 3 would allow four posts: after the
      // fourth, 4 <= 3 fails. The overlay stays open between attempts and closes only on a booking
      // or when the resends run out.
      if (it->second.sends <= kMaxResends) {
        // The timer's name is fixed by store and id, so the previous one is removed before another
        // is added under the same name.
        frame::g::time().delIntervalTimer(timer);
        frame::g::time().addIntervalTimer(timer)->setIntervalTime(
            tap(&BuyRmbPanel::postReceipt, id), kResendMs, 1, true, true);
      } else {
        // Kept for the adapter's later re-submission; the form goes with the screen's count.
        receipts_.erase(it);
        frame::g::time().delIntervalTimer(timer);
        doneWaiting();
      }
      return;
    case rules::BookAnswer::Other:
      return;
  }
}

}  // namespace view::shop
