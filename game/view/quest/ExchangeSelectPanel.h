#pragma once
// ExchangeSelectPanel: the inheritance flow's card picker window ("view_exchangeSelectPanel"). Nothing opens
// it yet and it lists nothing: its return leaves the inheritance record without a material card (material 0,
// state 1) and reopens the inheritance window.

#include <cstdint>
#include <memory>

#include "game/model/ItemNames.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace view::quest {

class ExchangeSelectPanel : public BgViewSprite {
  RT_CLASS(ExchangeSelectPanel, BgViewSprite, "view.quest.ExchangeSelectPanel")

 public:
  static std::shared_ptr<ExchangeSelectPanel> create() { return std::shared_ptr<ExchangeSelectPanel>(new ExchangeSelectPanel()); }
  static constexpr std::string_view kItem = items::kExchangeSelectPanel;
  static constexpr std::string_view kItemInheritance = ::items::kChuanchengPanel;

  void doReturn();

 protected:
  ExchangeSelectPanel();
  void moduleInit() override;

 private:
  int32_t chosen_ = 0;
  std::shared_ptr<components::DisplayButton> back_;
};

}  // namespace view::quest
