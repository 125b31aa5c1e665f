// The store receipt endpoints of the development server: a stand-in App Store receipt or Google Play
// purchase books its product once, a repeat answers "booked before", and what is unreadable, unknown or not
// signed as the stand-in store signs books nothing.

#include <gtest/gtest.h>

#include <cctype>
#include <string>

#include "engine/crypto/Base64.h"
#include "engine/value/Array.h"
#include "tests/tools/devserver/ServerFixture.h"
#include "tools/devserver/Sample.h"
#include "tools/devserver/StoreReceipts.h"

namespace devserver {
namespace {

// The 4 steps over the blank line's CR LF CR LF, so an answer such as "1" is compared without the
// status line and headers.
std::string body(const std::string& reply) { return reply.substr(reply.find("\r\n\r\n") + 4); }

// Escapes a form value, since a raw + would read as a space and a raw & or = would split the
// field. Base64 can hold + and =, JSON its quotes and braces.
std::string percent(const std::string& text) {
  static const char* hex = "0123456789ABCDEF";
  std::string out;
  // Unsigned, so that bytes above 127 are valid for isalnum and give indexes 0 to 15 below: + is
  // 0x2B, so hex[2] and hex[11] make %2B.
  for (unsigned char c : text) {
    if (std::isalnum(c) || c == '-' || c == '.' || c == '_') out += static_cast<char>(c);
    else out += std::string("%") + hex[c >> 4] + hex[c & 15];
  }
  return out;
}

std::string appForm(const std::string& receiptJson) {
  return "gameid=1&receipt=" + percent(rt::base64Encode(std::string_view(receiptJson)));
}
// The order and product go into the JSON unescaped, and the order into the receipt field as it is,
// so both must be plain text without quotes or &.
std::string googleForm(const std::string& order, const std::string& product, const std::string& signature) {
  return "goodsid=2&original=" + percent("{\"orderId\":\"" + order + "\",\"productId\":\"" + product + "\"}") +
         "&signature=" + percent(signature) + "&receipt=purchase-token-" + order;
}

TEST(StoreReceiptsTest, EachNoticeIsAnsweredByWhatItBooks) {
  // One state serves all the cases, so their order matters: a repeat is answered "2" only because
  // an earlier case booked the same transaction or order.
  rt::Value s = testing::samplePlayer().data;
  const double start = at(at(s, "player"), "miMoney").toNumber();
  struct Case {
    const char* what;
    const char* path;
    std::string form;
    const char* answer;
    double ingots;  // added by this notice
  };
  const Case cases[] = {
      {"an App Store receipt", "/pay/appstore.php", appForm(R"({"transaction_id":"T1","product_id":"1"})"), "1", 60},
      {"the same transaction again", "/pay/appstore.php", appForm(R"({"transaction_id":"T1","product_id":"1"})"), "2",
       0},
      {"another transaction of the product", "/pay/appstore.php",
       appForm(R"({"transaction_id":"T2","product_id":"1"})"), "1", 60},
      {"no Base64", "/pay/appstore.php", "receipt=%25%25%25", "0", 0},
      {"no JSON", "/pay/appstore.php", appForm("not json"), "0", 0},
      {"no transaction", "/pay/appstore.php", appForm(R"({"product_id":"1"})"), "0", 0},
      {"an unknown product", "/pay/appstore.php", appForm(R"({"transaction_id":"T3","product_id":"99"})"), "0", 0},
      {"a Google Play purchase", "/pay/googleplay.php", googleForm("GPA.1", "2", "signature-of-GPA.1"), "1", 330},
      {"the same purchase again", "/pay/googleplay.php", googleForm("GPA.1", "2", "signature-of-GPA.1"), "2", 0},
      {"another purchase's signature", "/pay/googleplay.php", googleForm("GPA.2", "2", "signature-of-GPA.1"), "0", 0},
      {"no signature", "/pay/googleplay.php", googleForm("GPA.3", "2", ""), "0", 0},
      {"no original", "/pay/googleplay.php", "goodsid=2&signature=signature-of-GPA.4", "0", 0},
      // The store signed it: the form's product stands in for one the signed purchase does not name.
      {"the form's goods", "/pay/googleplay.php",
       "goodsid=1&original=" + percent(R"({"orderId":"GPA.5"})") + "&signature=signature-of-GPA.5", "1", 60},
  };
  // A running total, checked after each case, so a refusal that books shows under its own name: 60
  // and 60 make 120, the purchase 450, the last case 510 above the start.
  double expected = start;
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto reply = answerStoreReceipts(s, std::string("POST ") + c.path + " HTTP/1.1\r\n\r\n", c.form);
    ASSERT_TRUE(reply);
    EXPECT_EQ(body(*reply), c.answer);
    expected += c.ingots;
    EXPECT_EQ(at(at(s, "player"), "miMoney").toNumber(), expected);
  }
  // T1, T2, GPA.1 and GPA.5; repeats and refusals leave no entry.
  EXPECT_EQ(at(at(s, "shop"), "storeBooked").asArray()->size(), 4u);
  EXPECT_FALSE(answerStoreReceipts(s, "POST /pay/makeorder.php HTTP/1.1\r\n\r\n", "goodsid=1"))
      << "another address is not theirs";
}

}  // namespace
}  // namespace devserver
