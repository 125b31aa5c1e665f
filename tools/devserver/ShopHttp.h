#pragma once
// The development server's web shop: the goods list and the order of the top-up screen, answered on the
// notice server's port. An order for a known goods is paid at once (the development edition's stand-in
// store): its ingots are added to the sample player, and the game server's top-up query reports them.
//
//   POST /getGameGoodsList.php?pt=...   the sample's "shop.goods" as the goods-list XML
//   POST /pay/makeorder.php             form goodsid=...: the order number, or 0 for an unknown goods

#include <optional>
#include <string>
#include <string_view>

#include "engine/value/Value.h"

namespace devserver {

class NoticeHttp;

// The reply to a request of the shop, or nothing for another address.
std::optional<std::string> answerShopHttp(rt::Value& sample, std::string_view head, std::string_view body);
// Books a paid goods on the sample player (ingots, total, month card); false for an unknown goods id.
bool bookTopUp(rt::Value& sample, std::string_view goodsId);
void addShopHttp(NoticeHttp& http, rt::Value sample);
// A field of a URL-encoded form, decoded ("" when missing).
std::string formField(std::string_view form, std::string_view name);

}  // namespace devserver
