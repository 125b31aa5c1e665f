#pragma once
// PayByCard: the prepaid-card entry, one instance for the program's life. Each showing opens a new game
// alert and moves the same content into it: the card number, the masked PIN (never logged or kept past
// the confirm) and five card types, box 1 ("92") chosen. Confirm hands number, PIN, order number and type
// code to "平台.ppcard.支付"; the entries are judged by the publisher's card service.

#include <array>
#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/app/IGameAlert.h"
#include "game/view/components/CheckBox.h"

namespace view::shop {

class PayByCard {
 public:
  static PayByCard& o();
  static constexpr std::array<const char*, 5> kCodes = {"92", "107", "120", "121", "N/A"};

  void show(const std::string& orderId);
  void choose(size_t box);
  void confirm();
  void cancel();

  const std::shared_ptr<rt::Sprite>& content() const { return content_; }

 private:
  void build();

  std::shared_ptr<app::IGameAlert> alert_;
  std::shared_ptr<rt::Sprite> content_;
  std::shared_ptr<rt::TextField> number_, pin_;
  std::array<std::shared_ptr<components::CheckBox>, 5> boxes_;
  std::string selectType_ = "92";
  std::string orderId_;
};

}  // namespace view::shop
