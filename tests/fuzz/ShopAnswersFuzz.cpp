// The web shop's answers (outside text from the edition's web servers): the goods list, the order, receipt
// and card answers, the middleware's token; and the development server's shop requests.
#include <cstdint>
#include <cstdlib>

#include "game/model/system/ShopRules.h"
#include "tests/fuzz/FuzzSupport.h"
#include "tools/devserver/ShopHttp.h"
#include <cctype>

#include "engine/value/Json.h"

// Feeds one input to each shop parser as if it were the whole answer, and aborts when an accepted
// result breaks a rule that callers may rely on; refused text is a normal outcome.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzz::quietRuntimeLog();
  const std::string text(fuzz::textOf(data, size));
  if (auto goods = model::shop::parseGoodsList(text, "dev_local", {"m"}); goods.ok()) {
    size_t months = 0;
    for (const auto& g : goods.value()) {
      months += g.monthCard();
      if (g.priceMinor < 0 || g.money != g.priceMinor / 100) std::abort();
    }
    // At most one month card may come out, and it must stand first: a list with its single card in
    // second place aborts.
    if (months > 1 || (months == 1 && !goods.value().front().monthCard())) std::abort();
  }
  if (auto order = model::shop::validOrder(text)) {
    // strtoull gives 0 for "000" and for text without leading digits, so neither may pass as an
    // order.
    if (order->empty() || order->size() > 10 || std::strtoull(order->c_str(), nullptr, 10) == 0) std::abort();
  }
  (void)model::shop::bookAnswer(text);
  (void)model::shop::priceMinorUnits(text);
  if (auto token = model::shop::middlewareToken(text)) {
    for (char c : *token)
      if (!(std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-')) std::abort();
  }
  rt::Value sample = rt::jsonParse(R"({"player": {"miMoney": 1}, "shop": {"goods": [{"goodsId": "1", "gameMoney": 5}]}})").value();
  const size_t cut = text.find("\r\n\r\n");
  const std::string head = cut == std::string::npos ? text : text.substr(0, cut + 4);
  // The blank line stays with the head: "A\r\n\r\nB" gives the body "B".
  const std::string body = cut == std::string::npos ? "" : text.substr(cut + 4);
  (void)devserver::answerShopHttp(sample, head, body);
  return 0;
}
