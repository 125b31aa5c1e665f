#pragma once
// The top-up rules that are no drawing: the goods list read from the web server's XML, the month-card test,
// the price picture's size and the currency labels, the pay-point modes, the choice of payment path and the hand-over
// to the store adapters, the order and receipt answers, the premium-SMS short codes, the receipt forms'
// signature and the payment middleware's token. Every function is pure.
//
// Prices: `money` is the price as the web server wrote it ("4.99"); `priceMinor` keeps it exactly in minor
// units (499), which is what the adapters are paid with; the whole part (`money`) only picks the price
// picture's size.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"
#include "engine/value/Value.h"

namespace model::shop {

// One goods of the goods list.
struct BuyRmbGoods {
  std::string goodsId;
  std::string goodsType;  // "30" for the month card, else ""
  std::string goodsName;
  int64_t gameMoney = 0;
  int64_t extraGameMoney = 0;
  int64_t money = 0;       // whole part of the price: the price picture only
  int64_t priceMinor = 0;  // the exact price in minor units
  std::string moneyShow;   // the price as written
  std::string createTime;
  std::string platformType;
  std::string goodsDetail;

  bool monthCard() const { return goodsType == "30"; }
};

// A month card: type "30", id "100", or one of the edition's month-card store product ids.
bool isMonthCard(std::string_view goodsType, std::string_view goodsId, const std::vector<std::string>& productIds);

// The goods of the list: the first month card first (type "30"), then every other goods in document order
// (type ""); further month cards are dropped. Missing fields read as empty or 0.
rt::Result<std::vector<BuyRmbGoods>> parseGoodsList(std::string_view xml, std::string_view edition,
                                                    const std::vector<std::string>& monthCardIds);

// A decimal price ("4.99", "500") as exact minor units, rounded to the nearest; nothing for text that is no
// plain non-negative decimal.
std::optional<int64_t> priceMinorUnits(std::string_view price);
// A whole number of the list ("120", " 7 "); 0 for anything else.
int64_t wholeNumber(std::string_view text);

// The price picture the view shows for a whole price: small below 10, medium below 400, large from 400.
enum class PriceSize : uint8_t { Small, Medium, Large };
PriceSize priceSize(int64_t money);
// The currency label's text id by edition.
inline constexpr std::string_view kCurrency = "GGB00005";
inline constexpr std::string_view kCurrency91 = "GGB00006";
inline constexpr std::string_view kCurrencyPp = "GGB00007";
inline constexpr std::string_view kCurrencyKorea = "GGB00009";
std::string_view currencyLabel(std::string_view edition);
// Whether the price stands above the currency label (Korean texts of another edition), else below it.
bool priceAboveLabel(std::string_view edition, std::string_view language);

// --- Pay points ---
std::vector<std::string> splitPayPoints(std::string_view paypt);
// A switch is on when its client variable is missing or "1".
bool switchOn(const std::optional<std::string>& value);
struct PayPtSwitches {
  bool mulPayPt = true;
  bool oneGoodsList = true;
  bool specialPtMulPay = true;
};
enum class PayPtMode { Single, ChooseFirst, ChoosePerPurchase, FirstOnly };
PayPtMode payPtMode(size_t payPoints, const PayPtSwitches& s);
// The tag of the goods-list request.
std::string goodsListTag(PayPtMode mode, std::string_view editionPt, std::string_view language,
                         std::string_view payPt);
// The pay points whose purchase asks for a confirmation first.
bool needsSmsConfirm(std::string_view payPt);

// --- Paths ---
enum class PayPath { AppStore, GooglePlay, WebOrder };
struct PathChoice {
  PayPath path = PayPath::WebOrder;
  bool languageTag = false;  // the order tag ends with language "_" pay point
};
PathChoice choosePath(std::string_view edition, std::string_view payPt, bool severalPayPoints);
std::string orderTag(std::string_view payPt, std::string_view os, std::string_view editionPt, std::string_view language,
                     bool languageTag);

// The order number of an order answer: 1 to 10 digits with a value in 1..2^32-1; nothing otherwise.
std::optional<std::string> validOrder(std::string_view answer);

// Answers of the receipt and prepaid-card endpoints.
enum class BookAnswer { Booked, NotBooked, BookedBefore, Other };
BookAnswer bookAnswer(std::string_view answer);

// Premium SMS.
enum class SmsColumn { First, Second, Third };
// The short code of an exact price (minor units) in a column; nothing for a price without its row.
std::optional<std::string> smsCode(int64_t priceMinor, SmsColumn column);

// --- Hand-over of a made order ---
// The store key an edition without its own adapter hands its orders to.
inline constexpr std::string_view kHvtaneStore = "平台.hvtane.支付";
// The edition whose orders go through the payment middleware's page.
inline constexpr std::string_view kMiddlewareEdition = "and_id_id_polvane";
struct OrderFacts {
  std::string edition;
  std::string payPt;
  std::string orderId;
  BuyRmbGoods goods;
  uint32_t roleId = 0;
  std::string roleName;
  int32_t roleLevel = 0;
  int64_t gameId = 0, cid = 0, zone = 0;
  std::string channel;  // channelID of the settings
};
struct HandOver {
  enum class Kind { Bridge, Sms, PrepaidCard, MiddlewarePage, TStore, Refused };
  Kind kind = Kind::Bridge;
  std::string key;              // the adapter's bridge key (Bridge, TStore)
  std::vector<rt::Value> args;  // its arguments, in order
  std::string smsCode, smsText;  // Sms
};
HandOver handOver(const OrderFacts& f);

// --- Receipt forms ---
// MD5 of gameid, gid, userid, roleid, pt, goodsid, gold, price, receipt and the salt, joined; "" without a
// salt (the notice then goes unsigned and the result query decides).
std::string googleSign(const std::vector<std::string>& fields, std::string_view salt);

// The payment middleware's token: the first string member of the JSON answer, when it is 1..128 of
// [A-Za-z0-9_-]; nothing otherwise.
std::optional<std::string> middlewareToken(std::string_view answer);

// Text of a log line with every character but the first and last four replaced.
std::string redact(std::string_view secret);

// Whether an address is an HTTP(S) address on one of the hosts (any host when the list is empty).
bool allowedAddress(std::string_view url, const std::vector<std::string>& hosts);

}  // namespace model::shop
