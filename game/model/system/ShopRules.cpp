/*
 * Holds the shop's purchase rules as functions without shared state: reading the goods list,
 * choosing pay points and payment paths, checking replies and building the platform call.
 * parseGoodsList turns each price text into whole hundredths, and handOver and smsCode work from
 * that integer, so prices can be compared exactly. payPtMode picks the mode that goodsListTag
 * needs, and choosePath yields the language flag that orderTag takes. Bad input shows up as an
 * empty optional, a zero or an error status, depending on the function.
 */
#include "game/model/system/ShopRules.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <limits>

#include "engine/crypto/Md5.h"
#include "engine/value/Array.h"
#include "engine/value/Json.h"
#include "engine/value/Object.h"
#include "engine/value/XmlNode.h"

namespace model::shop {

namespace {

bool oneOf(std::string_view v, std::initializer_list<std::string_view> list) {
  return std::find(list.begin(), list.end(), v) != list.end();
}

// Returns a view into the same text, so that text must outlive the result. The casts are needed
// because isspace is undefined for negative char values, which UTF-8 bytes can have.
std::string_view trim(std::string_view t) {
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.front()))) t.remove_prefix(1);
  while (!t.empty() && std::isspace(static_cast<unsigned char>(t.back()))) t.remove_suffix(1);
  return t;
}

// A missing element and an empty one both read as "".
std::string childText(const rt::XmlNode& node, std::string_view name) {
  const rt::XmlNode* c = node.child(name);
  return c ? std::string(trim(c->text())) : std::string();
}

// With several pay points on offer, choosePath sends these to a web order with a language tag.
constexpr std::string_view kLanguageTagged[] = {"mycard",          "keplow_sms",          "keplow_sms_gf",
                                                "keplow_ppcard",   "keplow_ppcard_gf",    "keplow_drask_sms",
                                                "keplow_drask_ppcard", "keplow_ostrel_sms", "keplow_ostrel_ppcard"};

bool languageTagged(std::string_view payPt) {
  return std::find(std::begin(kLanguageTagged), std::end(kLanguageTagged), payPt) != std::end(kLanguageTagged);
}

}  // namespace

// Any one sign is enough: the type, the fixed id or an entry in the list. An empty goodsId is not
// looked up, so a blank entry in productIds cannot match goods without an id.
bool isMonthCard(std::string_view goodsType, std::string_view goodsId, const std::vector<std::string>& productIds) {
  if (goodsType == "30" || goodsId == "100") return true;
  return !goodsId.empty() && std::find(productIds.begin(), productIds.end(), goodsId) != productIds.end();
}

// Turns a price text into whole hundredths, rounding on the third decimal alone. "12.345" gives 12
// and 34, the 5 rounds up to 35, and the result is 1235. Signs, thousands separators and currency
// marks give no value.
std::optional<int64_t> priceMinorUnits(std::string_view price) {
  price = trim(price);
  if (price.empty()) return std::nullopt;
  int64_t whole = 0;
  size_t i = 0;
  for (; i < price.size() && std::isdigit(static_cast<unsigned char>(price[i])); ++i) {
    // Tested before the multiplication, so whole stays near 10^13 at most and the final times 100
    // still fits in int64_t.
    if (whole > 1'000'000'000'000) return std::nullopt;
    whole = whole * 10 + (price[i] - '0');
  }
  if (i == 0) return std::nullopt;
  int64_t fraction = 0;  // in thousandths, for the rounding
  if (i < price.size()) {
    // Refuses any character other than a point after the whole part, and a point with nothing
    // behind it, such as "5.".
    if (price[i] != '.' || i + 1 == price.size()) return std::nullopt;
    int digits = 0;
    bool roundUp = false;
    for (size_t j = i + 1; j < price.size(); ++j) {
      // Digits after the third no longer affect the value but must still be digits, so "1.234x" is
      // refused.
      if (!std::isdigit(static_cast<unsigned char>(price[j]))) return std::nullopt;
      if (digits < 2) fraction = fraction * 10 + (price[j] - '0');
      else if (digits == 2) roundUp = price[j] >= '5';
      ++digits;
    }
    // A single decimal stands for tenths: "3.5" reads 5 and becomes 50, giving 350.
    if (digits == 1) fraction *= 10;
    // The fraction may reach 100 and then carries in the sum: "9.995" gives 900 + 100 = 1000.
    if (roundUp) ++fraction;
  }
  return whole * 100 + fraction;
}

// Returns 0 for empty, signed, non-numeric or overlong text, so callers cannot tell that from a
// real 0. The limit of 15 digits prevents overflow and keeps the value exact when handOver turns
// it into a double.
int64_t wholeNumber(std::string_view text) {
  text = trim(text);
  if (text.empty() || text.size() > 15) return 0;
  int64_t v = 0;
  for (char c : text) {
    if (!std::isdigit(static_cast<unsigned char>(c))) return 0;
    v = v * 10 + (c - '0');
  }
  return v;
}

rt::Result<std::vector<BuyRmbGoods>> parseGoodsList(std::string_view xml, std::string_view edition,
                                                    const std::vector<std::string>& monthCardIds) {
  auto root = rt::parseXml(xml);
  if (!root.ok()) return root.status();
  auto make = [&](const rt::XmlNode& node, bool month) {
    BuyRmbGoods g;
    g.goodsId = childText(node, "goodsId");
    // The type is set from the isMonthCard result, not copied from the XML, so a card recognised
    // by its id alone also gets "30".
    g.goodsType = month ? "30" : "";
    g.goodsName = childText(node, "goodsName");
    g.gameMoney = wholeNumber(childText(node, "gameMoney"));
    g.extraGameMoney = wholeNumber(childText(node, "extraGameMoney"));
    g.moneyShow = childText(node, "money");
    // An unreadable price becomes 0 while moneyShow keeps the text as sent. money drops the
    // hundredths: 1299 gives 12.
    g.priceMinor = priceMinorUnits(g.moneyShow).value_or(0);
    g.money = g.priceMinor / 100;
    g.createTime = childText(node, "createTime");
    g.platformType = std::string(edition);
    g.goodsDetail = childText(node, "goodsDetail");
    return g;
  };
  std::vector<BuyRmbGoods> out;
  // Two passes put the first month card in front and drop further ones, while other goods keep
  // their order. The list A, card 1, B, card 2 becomes card 1, A, B.
  const auto goods = root.value().childrenNamed("goods");
  for (const rt::XmlNode* node : goods) {
    if (isMonthCard(childText(*node, "goodsType"), childText(*node, "goodsId"), monthCardIds)) {
      out.push_back(make(*node, true));
      break;
    }
  }
  for (const rt::XmlNode* node : goods) {
    if (!isMonthCard(childText(*node, "goodsType"), childText(*node, "goodsId"), monthCardIds))
      out.push_back(make(*node, false));
  }
  return out;
}

// Lower bounds belong to the larger size: 9 is Small, 10 and 399 are Medium, 400 is Large.
PriceSize priceSize(int64_t money) {
  if (money < 10) return PriceSize::Small;
  if (money < 400) return PriceSize::Medium;
  return PriceSize::Large;
}

std::string_view currencyLabel(std::string_view edition) {
  if (edition == "ios_91") return kCurrency91;
  if (edition == "ios_pp") return kCurrencyPp;
  if (edition == "ios_ko_kr_app") return kCurrencyKorea;
  return kCurrency;
}

bool priceAboveLabel(std::string_view edition, std::string_view language) {
  return edition != "ios_ko_kr_app" && language == "ko_kr";
}

// Returns at least one element: "" gives one empty string, "a|b" gives two and "a|" gives "a" and
// "". Empty parts are kept and so add to the count.
std::vector<std::string> splitPayPoints(std::string_view paypt) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t bar = paypt.find('|', start);
    out.emplace_back(paypt.substr(start, bar == std::string_view::npos ? std::string_view::npos : bar - start));
    if (bar == std::string_view::npos) break;
    start = bar + 1;
  }
  return out;
}

// A missing switch counts as on; a value that is present must be exactly "1".
bool switchOn(const std::optional<std::string>& value) { return !value || *value == "1"; }

// With at most one pay point the switches do not matter. With more, specialPtMulPay and mulPayPt
// must both be on for a choice, and oneGoodsList then decides when it is made.
PayPtMode payPtMode(size_t payPoints, const PayPtSwitches& s) {
  if (payPoints <= 1) return PayPtMode::Single;
  if (s.specialPtMulPay && s.mulPayPt && !s.oneGoodsList) return PayPtMode::ChooseFirst;
  if (s.specialPtMulPay && s.mulPayPt && s.oneGoodsList) return PayPtMode::ChoosePerPurchase;
  return PayPtMode::FirstOnly;
}

// In Single mode payPt and language are ignored. In the other modes "ko_kr" and "mycard" give
// "ko_kr_mycard".
std::string goodsListTag(PayPtMode mode, std::string_view editionPt, std::string_view language, std::string_view payPt) {
  if (mode == PayPtMode::Single) return std::string(editionPt);
  return std::string(language) + "_" + std::string(payPt);
}

bool needsSmsConfirm(std::string_view payPt) {
  return oneOf(payPt, {"keplow_sms_gf", "keplow_ostrel_sms", "keplow_drask_sms"});
}

// The edition sets a first path and the pay point may replace it. Edition "and_google" with
// "mycard" gives GooglePlay when it is the only pay point, but WebOrder with the language tag when
// there are several. "apple" and "google" win over any edition.
PathChoice choosePath(std::string_view edition, std::string_view payPt, bool severalPayPoints) {
  PathChoice c;
  if (oneOf(edition, {"ios_app", "ios_app1", "ios_zh_tw_app", "ios_zh_tw_app_cn", "ios_id_id_app", "ios_vi_vn_app",
                      "ios_ko_kr_app"}))
    c.path = PayPath::AppStore;
  else if (oneOf(edition, {"and_google", "and_ko_kr_google", "and_zh_tw_google", "and_vi_vn_google",
                           "and_th_th_google", "and_id_id_google"}))
    c.path = PayPath::GooglePlay;
  if (languageTagged(payPt)) {
    if (severalPayPoints) {
      c.path = PayPath::WebOrder;
      c.languageTag = true;
    }
  } else if (payPt == "apple") {
    c.path = PayPath::AppStore;
  } else if (payPt == "google" || payPt == "google_gf") {
    c.path = PayPath::GooglePlay;
  }
  return c;
}

// For "mycard" on os "and" with language "ko_kr" the flag gives "mycard.and.ko_kr_mycard"; without
// it the tag ends in editionPt.
std::string orderTag(std::string_view payPt, std::string_view os, std::string_view editionPt, std::string_view language,
                     bool languageTag) {
  std::string tag = std::string(payPt) + "." + std::string(os) + ".";
  if (languageTag) tag += std::string(language) + "_" + std::string(payPt);
  else tag += editionPt;
  return tag;
}

// Accepts a decimal order number from 1 to 4294967295 and returns the text unchanged, so leading
// zeros stay. White space is not trimmed, and an answer with a line break is refused.
std::optional<std::string> validOrder(std::string_view answer) {
  // Ten digits are enough for the largest uint32_t and cannot overflow the 64-bit sum.
  if (answer.empty() || answer.size() > 10) return std::nullopt;
  uint64_t v = 0;
  for (char c : answer) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<uint64_t>(c - '0');
  }
  if (v == 0 || v > std::numeric_limits<uint32_t>::max()) return std::nullopt;
  return std::string(answer);
}

BookAnswer bookAnswer(std::string_view answer) {
  answer = trim(answer);
  if (answer == "1") return BookAnswer::Booked;
  if (answer == "0") return BookAnswer::NotBooked;
  if (answer == "2") return BookAnswer::BookedBefore;
  return BookAnswer::Other;
}

// The column is used as an index into codes, so the SmsColumn values must stay within 0 to 2 and
// match the order of the codes.
std::optional<std::string> smsCode(int64_t priceMinor, SmsColumn column) {
  struct Row {
    int64_t price;
    const char* codes[3];
  };
  static constexpr Row kRows[] = {
      {500, {"8061", "8001", "8075"}},    {1000, {"8161", "8101", "8175"}},  {2000, {"8261", "8201", "8275"}},
      {3000, {"8361", "8301", "8375"}},   {4000, {"8461", "8401", "8475"}},  {5000, {"8561", "8501", "8575"}},
      {10000, {"8661", "8601", "8675"}},  {15000, {"8761", "8701", "8775"}},
  };
  // The table holds whole units and priceMinor hundredths, so 50000 matches the 500 row. A price
  // between rows has no code, and handOver then refuses the order.
  for (const Row& r : kRows)
    if (r.price * 100 == priceMinor) return std::string(r.codes[static_cast<int>(column)]);
  return std::nullopt;
}

// Builds the platform call for one order. Pay points are tested first and return at once, so the
// edition counts only when the pay point has no rule of its own. The order and type of the
// arguments belong to each call, and since rt::Value holds either type, the compiler does not
// notice two swapped ones.
HandOver handOver(const OrderFacts& f) {
  const BuyRmbGoods& g = f.goods;
  const double priceMinor = static_cast<double>(g.priceMinor);
  // Some calls take hundredths and others whole units: priceMinor 1250 is 12.5 here. Mixing them
  // up changes the amount a hundredfold.
  const double priceExact = priceMinor / 100;
  // An id that is not a plain number becomes 0 here; calls that pass g.goodsId hand over the text
  // itself.
  const double goodsIdNumber = static_cast<double>(wholeNumber(g.goodsId));
  const double role = static_cast<double>(f.roleId);
  const std::string roleText = std::to_string(f.roleId);
  auto bridge = [](std::string key, std::vector<rt::Value> args) {
    HandOver h;
    h.key = std::move(key);
    h.args = std::move(args);
    return h;
  };
  // The prefix must bring its own trailing space: "QZB ZQV " with channel "7" and order "123"
  // gives "QZB ZQV 7 123". When the price has no code the result is Refused, with smsText set but
  // no arguments.
  auto sms = [&](SmsColumn column, std::string_view prefix) {
    HandOver h;
    h.key = "平台.KeplowSMS.支付";
    h.smsText = std::string(prefix) + f.channel + " " + f.orderId;
    if (auto code = smsCode(g.priceMinor, column)) {
      h.kind = HandOver::Kind::Sms;
      h.smsCode = *code;
      h.args = {rt::Value(*code), rt::Value(h.smsText)};
    } else {
      h.kind = HandOver::Kind::Refused;
    }
    return h;
  };
  auto card = [] {
    HandOver h;
    h.kind = HandOver::Kind::PrepaidCard;
    return h;
  };
  const std::string_view p = f.payPt;
  if (p == "mycard")
    return bridge("平台.andHvtane.支付", {role, f.roleName, f.orderId, priceMinor, goodsIdNumber, g.goodsName});
  if (p == "keplow_sms" || p == "keplow_sms_gf") return sms(SmsColumn::First, "QZB ZQV ");
  if (p == "keplow_drask_sms") return sms(SmsColumn::Second, "FO ZQV AND QZB ");
  if (p == "keplow_ostrel_sms") return sms(SmsColumn::Third, "VMGZQV QZB ");
  if (oneOf(p, {"keplow_ppcard", "keplow_ppcard_gf", "keplow_drask_ppcard", "keplow_ostrel_ppcard"})) return card();

  const std::string_view e = f.edition;
  if (e == "ios_91" || e == "and_91")
    return bridge("平台.91.异步购买", {goodsIdNumber, g.goodsName, priceExact, 1.0, f.orderId});
  if (e == "ios_pp") return bridge("平台.pp.支付", {priceExact, f.orderId, g.goodsName, roleText, 0.0});
  if (e == "ios_tbt") return bridge("平台.tbt.支付", {f.orderId, priceMinor, g.goodsId});
  // The second argument packs four ids in a fixed order: gameId 3, cid 1, zone 25 and goods "101"
  // give "3,1,25,101".
  if (e == "and_miui")
    return bridge("平台.miui.支付", {f.orderId,
                                    std::to_string(f.gameId) + "," + std::to_string(f.cid) + "," + std::to_string(f.zone) +
                                        "," + g.goodsId,
                                    priceExact});
  if (e == "ios_uc" || e == "and_uc")
    return bridge("平台.uc.支付", {priceExact, roleText, f.roleName, std::to_string(f.roleLevel), f.orderId});
  if (e == "ios_ky") return bridge("平台.ky.支付", {priceExact, f.orderId, g.goodsId, roleText});
  if (e == "and_djoy")
    return bridge("平台.djoy.支付", {f.orderId, g.moneyShow, g.goodsName, f.roleName, f.orderId + "," + g.goodsId});
  if (e == "and_lanbo") return bridge("平台.lanbo.支付", {priceMinor, 0.0, f.orderId, g.goodsName, "gy"});
  if (e == "and_changwan" || e == "and_ewan_changwan") return bridge("平台.畅玩.支付", {f.orderId, g.moneyShow});
  if (e == "and_myapp_ane")
    return bridge("平台.QQPay.支付", {role, f.roleName, f.orderId, priceMinor, goodsIdNumber, g.goodsName,
                                   static_cast<double>(g.gameMoney)});
  if (e == "and_ko_kr_tstore") {
    HandOver h = bridge("平台.TStore.支付", {f.orderId, g.goodsId, g.goodsName});
    // Keeps the key and arguments from bridge and changes only the kind.
    h.kind = HandOver::Kind::TStore;
    return h;
  }
  if (e == "and_ko_kr_naver") return bridge("平台.Naver.支付", {g.goodsId, priceMinor, roleText});
  if (e == "and_ewan_wandj") return bridge("平台.益玩.支付", {priceMinor, g.goodsId, f.orderId});
  if (e == "ios_vi_vn_ppcard") return card();
  // Must stay ahead of the "and" prefix test below, which would otherwise catch nearly all of
  // these and pass the role arguments as well.
  if (oneOf(e, {"and_360",   "and_anzhi",  "and_sohu",   "and_gfan",   "and_oupeng", "and_wandj",  "and_yywan",
                "and_oppo",  "and_91md",   "and_huawei", "and_yiwa",   "and_yyh",    "and_mumayi", "and_sogo",
                "and_lenovo", "and_sikai", "and_kuwo",   "and_kugou",  "and_snail",  "and_snail2", "and_pingan",
                "and_samsung_ane", "and_gome", "and_unicom", "daz_eridave"}))
    return bridge("平台.hvt.支付", {f.orderId, priceMinor, goodsIdNumber, g.goodsName});
  if (e == "and_baidu") return bridge("平台.百度.支付", {f.orderId, g.goodsName, priceMinor});
  if (e == kMiddlewareEdition) {
    HandOver h;
    h.kind = HandOver::Kind::MiddlewarePage;
    return h;
  }
  // Takes the editions starting with "and" that no test above has matched, with the same call as
  // the "mycard" pay point.
  if (e.rfind("and", 0) == 0)
    return bridge("平台.andHvtane.支付", {role, f.roleName, f.orderId, priceMinor, goodsIdNumber, g.goodsName});
  // Last resort for the remaining editions. Here the goods id comes before the price, the reverse
  // of the hvt call above.
  return bridge(std::string(kHvtaneStore), {f.orderId, goodsIdNumber, priceMinor, g.goodsName});
}

// The fields are joined in the given order without separators, with the salt last, so a changed
// order or number format changes the sign. Without a salt the result is empty, not a hash of the
// bare fields.
std::string googleSign(const std::vector<std::string>& fields, std::string_view salt) {
  if (salt.empty()) return "";
  std::string joined;
  for (const auto& f : fields) joined += f;
  joined += salt;
  return rt::md5Hex(joined);
}

// Takes the first string value in the answer whatever its key: {"code":0,"t":"Ab_9"} gives "Ab_9".
// If that string is empty, too long or has other characters, the answer is refused and later
// entries are not tried.
std::optional<std::string> middlewareToken(std::string_view answer) {
  auto parsed = rt::jsonParse(answer);
  if (!parsed.ok()) return std::nullopt;
  const rt::Object* o = parsed.value().asObject();
  if (!o) return std::nullopt;
  for (const auto& [key, v] : o->entries()) {
    if (!v.isString()) continue;
    const std::string t = v.toString();
    if (t.empty() || t.size() > 128) return std::nullopt;
    for (char c : t)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) return std::nullopt;
    return t;
  }
  return std::nullopt;
}

std::string redact(std::string_view secret) {
  // Up to 8 characters the two visible ends would show the whole secret, so all of it is starred.
  // "abcd1234wxyz" becomes "abcd****wxyz"; the length stays visible.
  if (secret.size() <= 8) return std::string(secret.size(), '*');
  return std::string(secret.substr(0, 4)) + std::string(secret.size() - 8, '*') + std::string(secret.substr(secret.size() - 4));
}

bool allowedAddress(std::string_view url, const std::vector<std::string>& hosts) {
  size_t start;
  if (url.rfind("https://", 0) == 0) start = 8;
  else if (url.rfind("http://", 0) == 0) start = 7;
  else return false;
  const size_t end = url.find_first_of(":/?#", start);
  const std::string_view host = url.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
  if (host.empty()) return false;
  return hosts.empty() || std::find(hosts.begin(), hosts.end(), host) != hosts.end();
}

}  // namespace model::shop
