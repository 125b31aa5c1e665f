// The top-up rules: the goods list, prices, pay-point modes, the path and hand-over tables, the order and
// receipt answers, the SMS codes, the receipt signature and the middleware token.

#include "game/model/system/ShopRules.h"

#include <gtest/gtest.h>

#include "engine/crypto/Md5.h"

namespace model::shop {
namespace {

TEST(ShopRulesTest, GoodsListPutsTheFirstMonthCardFirst) {
  const char* xml = R"(<list>
    <goods><goodsId>1</goodsId><goodsName>A</goodsName><gameMoney>60</gameMoney><money>4.99</money></goods>
    <goods><goodsId>7</goodsId><goodsType>30</goodsType><goodsName>M1</goodsName><money>25</money></goods>
    <goods><goodsId>2</goodsId><goodsName>B</goodsName><money>x</money><goodsDetail>d</goodsDetail></goods>
    <goods><goodsId>100</goodsId><goodsName>M2</goodsName><money>25</money></goods>
    <goods><goodsId>com.x.month</goodsId><goodsName>M3</goodsName></goods>
    <goods><goodsName>C</goodsName></goods>
  </list>)";
  // Six rows become four. M1 counts as a month card by its type 30, M2 by its id 100 and M3
  // because its id is in the third argument. Only the first of them, M1, is kept and moved to the
  // front; A, B and C follow in their order in the list.
  auto goods = parseGoodsList(xml, "dev_local", {"com.x.month"});
  ASSERT_TRUE(goods.ok());
  ASSERT_EQ(goods.value().size(), 4u);
  EXPECT_EQ(goods.value()[0].goodsName, "M1");
  EXPECT_TRUE(goods.value()[0].monthCard());
  EXPECT_EQ(goods.value()[1].goodsName, "A");
  EXPECT_EQ(goods.value()[1].moneyShow, "4.99");
  EXPECT_EQ(goods.value()[1].priceMinor, 499);  // paid exactly, not as 4
  EXPECT_EQ(goods.value()[1].money, 4);         // the picture's whole part
  EXPECT_EQ(goods.value()[1].gameMoney, 60);
  EXPECT_EQ(goods.value()[2].priceMinor, 0);  // not a number
  EXPECT_EQ(goods.value()[2].goodsDetail, "d");
  EXPECT_EQ(goods.value()[3].goodsName, "C");
  EXPECT_EQ(goods.value()[3].goodsType, "");
  EXPECT_EQ(goods.value()[3].platformType, "dev_local");
  // Text that is not XML is an error and not an empty list, so a caller can tell a broken answer
  // from a shop without goods.
  EXPECT_FALSE(parseGoodsList("not xml <", "e", {}).ok());
  // An id "100" alone is the month card.
  auto one = parseGoodsList("<r><goods><goodsId>100</goodsId></goods></r>", "e", {});
  ASSERT_EQ(one.value().size(), 1u);
  EXPECT_TRUE(one.value()[0].monthCard());
}

TEST(ShopRulesTest, PricesInMinorUnits) {
  struct Case {
    const char* text;
    std::optional<int64_t> minor;
  };
  // The third decimal rounds half up: 1.005 is 100.5 minor units and becomes 101, while 1.004
  // becomes 100. A plain double would miss this, as 1.005 * 100 comes out just below 100.5. Signs,
  // exponents, a trailing dot and empty text give no price, but spaces around the number are
  // accepted.
  for (const Case& c : {Case{"4.99", 499}, Case{"500", 50000}, Case{"0.5", 50}, Case{"1.005", 101},
                        Case{"1.004", 100}, Case{"-1", std::nullopt}, Case{"", std::nullopt}, Case{"1e3", std::nullopt},
                        Case{"3.", std::nullopt}, Case{" 7 ", 700}})
    EXPECT_EQ(priceMinorUnits(c.text), c.minor) << c.text;
}

TEST(ShopRulesTest, PicturesAndLabels) {
  // The values sit on both sides of each boundary: Small ends at 9, Medium covers 10 to 399, Large
  // begins at 400.
  EXPECT_EQ(priceSize(9), PriceSize::Small);
  EXPECT_EQ(priceSize(10), PriceSize::Medium);
  EXPECT_EQ(priceSize(399), PriceSize::Medium);
  EXPECT_EQ(priceSize(400), PriceSize::Large);
  EXPECT_EQ(currencyLabel("ios_91"), "GGB00006");
  EXPECT_EQ(currencyLabel("ios_pp"), "GGB00007");
  EXPECT_EQ(currencyLabel("ios_ko_kr_app"), "GGB00009");
  EXPECT_EQ(currencyLabel(""), "GGB00005");
  EXPECT_TRUE(priceAboveLabel("and_google", "ko_kr"));
  // Edition and language both count: with ko_kr the answer changes with the edition, and for
  // and_google it changes with the language.
  EXPECT_FALSE(priceAboveLabel("ios_ko_kr_app", "ko_kr"));
  EXPECT_FALSE(priceAboveLabel("and_google", "vi_vn"));
}

TEST(ShopRulesTest, PayPointModes) {
  struct Case {
    size_t points;
    PayPtSwitches s;
    PayPtMode mode;
  };
  // One pay point needs no choice. With several, the first and third switches must both be on for
  // a choice to be offered, and the second then turns a single choice into one per purchase. All
  // other rows here fall back to the first point.
  for (const Case& c : {Case{1, {}, PayPtMode::Single}, Case{2, {true, false, true}, PayPtMode::ChooseFirst},
                        Case{2, {true, true, true}, PayPtMode::ChoosePerPurchase},
                        Case{2, {true, true, false}, PayPtMode::FirstOnly},
                        Case{3, {false, false, true}, PayPtMode::FirstOnly}})
    EXPECT_EQ(payPtMode(c.points, c.s), c.mode) << c.points;
  EXPECT_TRUE(switchOn(std::nullopt));
  EXPECT_TRUE(switchOn("1"));
  EXPECT_FALSE(switchOn("0"));
  // A missing switch counts as on, but one that is present and empty counts as off, so the two
  // must not be merged while reading the settings.
  EXPECT_FALSE(switchOn(""));
  EXPECT_EQ(splitPayPoints("apple|mycard"), (std::vector<std::string>{"apple", "mycard"}));
  EXPECT_EQ(goodsListTag(PayPtMode::Single, "dev", "vi_vn", "dev"), "dev");
  // Once the player can choose, the tag is the language and the pay point joined by an underscore;
  // with a single pay point it stays bare.
  EXPECT_EQ(goodsListTag(PayPtMode::ChooseFirst, "dev", "vi_vn", "keplow_sms"), "vi_vn_keplow_sms");
  // A name ending in sms is not enough to require the confirmation.
  EXPECT_FALSE(needsSmsConfirm("keplow_sms"));
  EXPECT_TRUE(needsSmsConfirm("keplow_sms_gf"));
  EXPECT_TRUE(needsSmsConfirm("keplow_drask_sms"));
  EXPECT_TRUE(needsSmsConfirm("keplow_ostrel_sms"));
}

TEST(ShopRulesTest, PathByEditionThenPayPoint) {
  struct Case {
    const char* edition;
    const char* payPt;
    bool several;
    PayPath path;
    bool languageTag;
  };
  // In the ios_app rows the pay point decides between the store and a web order, while both
  // and_google rows stay with Google Play whatever the pay point. dev_local follows the pay point
  // too. The language tag is set only where several is true and the path is a web order: dev_local
  // with "dev" is a web order without it.
  for (const Case& c : {Case{"ios_app", "apple", true, PayPath::AppStore, false},
                        Case{"ios_app", "mycard", true, PayPath::WebOrder, true},
                        Case{"and_google", "mycard", false, PayPath::GooglePlay, false},
                        Case{"and_google", "google_gf", false, PayPath::GooglePlay, false},
                        Case{"dev_local", "apple", false, PayPath::AppStore, false},
                        Case{"dev_local", "dev", false, PayPath::WebOrder, false},
                        Case{"and_vi_vn_google", "keplow_sms", true, PayPath::WebOrder, true}}) {
    const PathChoice p = choosePath(c.edition, c.payPt, c.several);
    EXPECT_EQ(p.path, c.path) << c.edition << " " << c.payPt;
    EXPECT_EQ(p.languageTag, c.languageTag) << c.edition << " " << c.payPt;
  }
  // Three parts joined by dots. The last flag decides the third: true builds it from language and
  // pay point, giving zh_tw_mycard instead of apple; false uses the third argument unchanged.
  EXPECT_EQ(orderTag("mycard", "ios", "apple", "zh_tw", true), "mycard.ios.zh_tw_mycard");
  EXPECT_EQ(orderTag("dev", "linux", "dev", "zh_cn", false), "dev.linux.dev");
}

TEST(ShopRulesTest, OrderAnswers) {
  // An order id must be a whole decimal number from 1 to 4294967295 that fills the entire string.
  // 4294967296 is the first value past 32 bits, and the leading space is refused here although the
  // price parser accepts one.
  for (const char* bad : {"0", "", "abc", "0.5", "-1", "4294967296", "12345678901", " 12", "1e5"})
    EXPECT_FALSE(validOrder(bad)) << bad;
  EXPECT_EQ(validOrder("12345"), "12345");
  EXPECT_EQ(validOrder("4294967295"), "4294967295");
  EXPECT_EQ(bookAnswer("1"), BookAnswer::Booked);
  // A trailing newline in the server's answer does not change its meaning.
  EXPECT_EQ(bookAnswer("0\n"), BookAnswer::NotBooked);
  EXPECT_EQ(bookAnswer("2"), BookAnswer::BookedBefore);
  EXPECT_EQ(bookAnswer("4294967297"), BookAnswer::Other);  // not read modulo 2^32 into a 1
}

TEST(ShopRulesTest, SmsCodes) {
  // Amounts are in minor units, so 200000 stands for a price of 2000. The column matters as well
  // as the amount.
  EXPECT_EQ(smsCode(200000, SmsColumn::Second), "8201");
  EXPECT_EQ(smsCode(50000, SmsColumn::First), "8061");
  EXPECT_EQ(smsCode(1500000, SmsColumn::Third), "8775");
  EXPECT_FALSE(smsCode(70000, SmsColumn::First));  // no row: no SMS at the 500 code
}

// Builds goods whose amounts agree with each other: "4.99" gives priceMinor 499 and money 499 /
// 100 = 4. A price that does not parse becomes 0, so a typo in a test shows up as a free item and
// not as an error.
BuyRmbGoods goods(const char* id, const char* price) {
  BuyRmbGoods g;
  g.goodsId = id;
  g.goodsName = "Pack";
  g.moneyShow = price;
  g.priceMinor = priceMinorUnits(price).value_or(0);
  g.money = g.priceMinor / 100;
  g.gameMoney = 60;
  return g;
}

TEST(ShopRulesTest, HandOverTable) {
  OrderFacts f{.edition = "ios_app", .payPt = "mycard", .orderId = "777", .goods = goods("12", "4.99"), .roleId = 9,
               .roleName = "Ann", .roleLevel = 3, .gameId = 1, .cid = 2, .zone = 5, .channel = "ch"};
  auto h = handOver(f);
  EXPECT_EQ(h.key, "平台.andHvtane.支付");
  ASSERT_EQ(h.args.size(), 6u);
  EXPECT_EQ(h.args[2].toString(), "777");
  EXPECT_EQ(h.args[3].toNumber(), 499);  // exact, in minor units
  EXPECT_EQ(h.args[4].toNumber(), 12);

  struct Case {
    const char* edition;
    const char* key;
    size_t args;
  };
  // From here on the pay point has no entry of its own, so the edition picks the key. f is reused
  // throughout, and each step below changes only the fields it names and keeps the rest.
  f.payPt = "other";
  for (const Case& c : {Case{"ios_91", "平台.91.异步购买", 5}, Case{"ios_pp", "平台.pp.支付", 5},
                        Case{"and_miui", "平台.miui.支付", 3}, Case{"and_uc", "平台.uc.支付", 5},
                        Case{"and_360", "平台.hvt.支付", 4}, Case{"and_baidu", "平台.百度.支付", 3},
                        Case{"and_other", "平台.andHvtane.支付", 6}, Case{"dev_local", "平台.hvtane.支付", 4},
                        Case{"and_myapp_ane", "平台.QQPay.支付", 7}, Case{"and_ko_kr_tstore", "平台.TStore.支付", 3}}) {
    f.edition = c.edition;
    h = handOver(f);
    EXPECT_EQ(h.key, c.key) << c.edition;
    EXPECT_EQ(h.args.size(), c.args) << c.edition;
  }
  f.edition = "and_miui";
  // The second argument packs gameId 1, cid 2, zone 5 and goods id 12 into one string separated by
  // commas.
  EXPECT_EQ(handOver(f).args[1].toString(), "1,2,5,12");
  f.edition = "ios_pp";
  // This edition is handed the price in whole currency units, 4.99, while the andHvtane call above
  // gets 499. Mixing the two would be off by a factor of 100.
  EXPECT_DOUBLE_EQ(handOver(f).args[0].toNumber(), 4.99);

  f.edition = "and_x";
  f.payPt = "keplow_drask_sms";
  f.goods = goods("3", "2000");
  // The price 2000 becomes 200000 minor units, which has the code 8201 in the SMS table. The
  // message ends with the channel and the order id.
  h = handOver(f);
  EXPECT_EQ(h.kind, HandOver::Kind::Sms);
  EXPECT_EQ(h.smsCode, "8201");
  EXPECT_EQ(h.smsText, "FO ZQV AND QZB ch 777");
  f.goods = goods("3", "700");
  // 700 becomes 70000 minor units, for which there is no code. The purchase is refused and not
  // sent at the code of another price.
  EXPECT_EQ(handOver(f).kind, HandOver::Kind::Refused);
  f.payPt = "keplow_ppcard";
  // The goods still cost 700, but this pay point needs no SMS code, so the missing row has no
  // effect.
  EXPECT_EQ(handOver(f).kind, HandOver::Kind::PrepaidCard);
  f.payPt = "x";
  f.edition = "and_id_id_polvane";
  EXPECT_EQ(handOver(f).kind, HandOver::Kind::MiddlewarePage);
}

TEST(ShopRulesTest, SignatureTokenAndAddresses) {
  // An empty salt gives an empty signature and not the hash of the bare fields, so a missing salt
  // can be told apart from a signed receipt.
  EXPECT_EQ(googleSign({"1", "2"}, ""), "");
  // The fields are joined without a separator and the salt comes last, so their order is part of
  // the signature.
  EXPECT_EQ(googleSign({"1", "2", "r"}, "salt"), rt::md5Hex("12rsalt"));
  EXPECT_EQ(middlewareToken(R"({"token":"ab_C-9"})"), "ab_C-9");
  // The token must be a non-empty string under "token" in a JSON object. The slash shows that
  // characters are restricted, while the accepted example has letters, a digit, an underscore and
  // a hyphen.
  for (const char* bad : {R"({"token":"a/b"})", R"({"token":""})", "token:abc", R"(["x"])", "{}"})
    EXPECT_FALSE(middlewareToken(bad)) << bad;
  EXPECT_EQ(middlewareToken(R"({"t":")" + std::string(129, 'a') + "\"}"), std::nullopt);
  EXPECT_EQ(redact("1234567890ab"), "1234****90ab");
  // Five characters are too few to show both ends, so the whole text turns into stars; the longer
  // example keeps its first and last four.
  EXPECT_EQ(redact("short"), "*****");
  // The loopback address passes over plain http with an empty host list. Another host has to be in
  // the list, and file addresses and bare paths are refused.
  EXPECT_TRUE(allowedAddress("http://127.0.0.1:3080/x", {}));
  EXPECT_TRUE(allowedAddress("https://pay.example/x", {"pay.example"}));
  EXPECT_FALSE(allowedAddress("https://evil.example/x", {"pay.example"}));
  EXPECT_FALSE(allowedAddress("file:///etc/passwd", {}));
  EXPECT_FALSE(allowedAddress("/getGameGoodsList.php", {}));
}

}  // namespace
}  // namespace model::shop
