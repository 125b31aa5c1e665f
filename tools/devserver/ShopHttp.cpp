/*
 * Answers the web shop's two addresses from the sample. A closure registered on the notice server
 * hands each request to the dispatcher, which cuts the path out of the request line and either
 * lists the goods as XML or books an order. Booking changes the player and shop objects inside the
 * sample, so later requests build on earlier ones. An address of neither kind yields nullopt
 * rather than an error reply.
 */
#include "tools/devserver/ShopHttp.h"

#include "engine/base/Numbers.h"
#include "engine/value/Object.h"
#include "game/model/rules/GoodsKinds.h"
#include "tools/devserver/Features.h"
#include "tools/devserver/NoticeHttp.h"
#include "tools/devserver/Sample.h"

namespace devserver {
namespace {

// Content-Length counts bytes, not characters, which is what HTTP needs when the body holds
// multi-byte UTF-8.
std::string reply(std::string_view type, std::string_view body) {
  return "HTTP/1.1 200 OK\r\nContent-Type: " + std::string(type) + "\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + std::string(body);
}

// Works in one pass over the input, so the ampersands of the entities it writes are not escaped
// again. Quotes stay as they are, which suits element text but not attribute values.
std::string escape(const std::string& t) {
  std::string out;
  for (char c : t) {
    if (c == '<') out += "&lt;";
    else if (c == '>') out += "&gt;";
    else if (c == '&') out += "&amp;";
    else out += c;
  }
  return out;
}

// A field of a URL-encoded form, decoded.
std::string field(std::string_view form, std::string_view name) {
  size_t start = 0;
  // The bound includes the size itself so that an empty last pair is still looked at; after the
  // last pair start is size + 1 and the loop ends. The first pair of a repeated name wins.
  while (start <= form.size()) {
    size_t end = form.find('&', start);
    if (end == std::string_view::npos) end = form.size();
    const std::string_view pair = form.substr(start, end - start);
    const size_t eq = pair.find('=');
    if (pair.substr(0, eq) == name) {
      std::string out;
      const std::string_view v = eq == std::string_view::npos ? std::string_view() : pair.substr(eq + 1);
      for (size_t i = 0; i < v.size(); ++i) {
        // Plus signs and escapes are decoded in the same pass, so "a+b%2Bc" gives "a b+c". A
        // percent sign with fewer than two characters after it is copied unchanged.
        if (v[i] == '+') out += ' ';
        else if (v[i] == '%' && i + 2 < v.size()) {
          out += static_cast<char>(std::strtol(std::string(v.substr(i + 1, 2)).c_str(), nullptr, 16));
          i += 2;
        } else out += v[i];
      }
      return out;
    }
    start = end + 1;
  }
  return "";
}

rt::Value findGoods(const rt::Value& sample, std::string_view id) {
  const rt::Array& goods = arrayAt(at(sample, "shop"), "goods");
  for (size_t i = 0; i < goods.size(); ++i)
    if (at(goods.get(i), "goodsId").toString() == id) return goods.get(i);
  return rt::Value();
}

}  // namespace

bool bookTopUp(rt::Value& sample, std::string_view goodsId) {
  const rt::Value goods = findGoods(sample, goodsId);
  rt::Object* player = at(sample, "player").asObject();
  rt::Object* shop = at(sample, "shop").asObject();
  // Everything is checked before the first change, so a false return leaves the sample untouched.
  if (goods.isNullish() || !player || !shop) return false;
  const double ingots = at(goods, "gameMoney").toNumber() + at(goods, "extraGameMoney").toNumber();
  creditValue(sample, rt::Value(), model::rules::GoodsType::YUANBAO, rt::clampedWholeNumber<int64_t>(ingots));
  // The bonus counts as ingots but not towards the total: gameMoney 100 with extraGameMoney 20
  // credits 120 and raises miRechargeValue by 100.
  player->set("miRechargeValue", player->get("miRechargeValue").toNumber() + at(goods, "gameMoney").toNumber());
  if (at(goods, "goodsType").toString() == "30") shop->set("monthCardDays", 30);
  // This counter is the source of the order number, so it has to rise before the reply reads it.
  shop->set("orders", static_cast<double>(rt::wholeNumberOr<int64_t>(shop->get("orders").toNumber(), 0) + 1));
  return true;
}

std::optional<std::string> answerShopHttp(rt::Value& sample, std::string_view head, std::string_view body) {
  const size_t start = head.find(' ');
  // With no first space, end takes npos too, so a single test covers both missing spaces.
  const size_t end = start == std::string_view::npos ? start : head.find(' ', start + 1);
  if (end == std::string_view::npos) return std::nullopt;
  const std::string_view target = head.substr(start + 1, end - start - 1);
  const std::string_view path = target.substr(0, target.find('?'));
  if (path == "/getGameGoodsList.php") {
    std::string xml = "<goodsList>";
    const rt::Array& goods = arrayAt(at(sample, "shop"), "goods");
    for (size_t i = 0; i < goods.size(); ++i) {
      xml += "<goods>";
      for (const char* k : {"goodsId", "goodsType", "goodsName", "gameMoney", "extraGameMoney", "money", "createTime",
                            "goodsDetail"}) {
        const rt::Value v = at(goods.get(i), k);
        // A member the goods row lacks gets no element at all, rather than an empty one.
        if (v.isNullish()) continue;
        xml += std::string("<") + k + ">" + escape(v.toString()) + "</" + k + ">";
      }
      xml += "</goods>";
    }
    xml += "</goodsList>";
    return reply("text/xml; charset=utf-8", xml);
  }
  if (path == "/pay/makeorder.php") {
    rt::Object* shop = at(sample, "shop").asObject();
    const std::string goodsId = field(body, "goodsid");
    if (!shop || !bookTopUp(sample, goodsId)) return reply("text/plain", "0");
    // The count already includes this order: with 4 orders before it, the reply is 100005.
    return reply("text/plain", std::to_string(100000 + rt::wholeNumberOr<int64_t>(shop->get("orders").toNumber(), 0)));
  }
  return std::nullopt;
}

std::string formField(std::string_view form, std::string_view name) { return field(form, name); }

void addShopHttp(NoticeHttp& http, rt::Value sample) {
  // The closure must be mutable because the dispatcher takes its captured sample by non-const
  // reference.
  http.addAnswerer([sample](std::string_view head, std::string_view body) mutable {
    return answerShopHttp(sample, head, body);
  });
}

}  // namespace devserver
