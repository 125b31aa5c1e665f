/*
 * Shows the card-bag offer and handles the choice to buy or leave. The text lines are first laid
 * out with zeros, then the second and third are rewritten by index with the offer's numbers, so
 * the order of the addText calls matters.
 */
#include "game/view/components/BuyRoleCardBag.h"

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/enums/ButtonSkinType.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/ButtonSkins.h"
#include "game/view/components/ComponentKeys.h"

namespace view::components {

void BuyRoleCardBag::fillTexts() {
  addText("GZD00011");
  addText("GZD00012", {rt::Value(0)});
  addText("GZD00013", {rt::Value(0)});
}

void BuyRoleCardBag::makeButtons() {
  auto offer = services().cardBagOffer();
  price_ = offer ? std::optional<int32_t>(offer->price) : std::nullopt;
  setText(1, "GZD00012", {rt::Value(offer ? offer->slots : 0)});
  setText(2, "GZD00013", {rt::Value(offer ? offer->price : 0)});
  constexpr double kRow = 260;
  addButton("GZD00009", enums::ButtonSkinType::YELLOW_2, sideX(0), kRow, [this] {
    // Without an offer there is nothing to buy: the pop-up only closes.
    if (price_) {
      // A balance equal to the price is enough: 100 buys at 100, while 99 opens the shortage
      // window. The pop-up closes in both cases.
      if (services().info().user().rmb() >= *price_) {
        frame::g::mlog("向服务器端 发送消息");
        services().buyCardBag(*price_);
      } else {
        openWindow(keys::kItemGoldNotEnough);
      }
    }
    close();
  });
  addButton("GZD00007", enums::ButtonSkinType::YELLOW_2, sideX(1), kRow, [this] { close(); });
}

}  // namespace view::components
