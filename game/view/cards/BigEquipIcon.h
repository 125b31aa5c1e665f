#pragma once
// BigEquipIcon: the full art of one equipment, material or equipment fragment (item "bigEquipIcon", an
// IBigEquipCardImage): the big picture on the background of its quality, with the fragment overlay,
// drawn around its origin.

#include <memory>
#include <optional>

#include "game/model/ConfigTables.h"
#include "game/model/info_user.h"
#include "game/view/cards/CardImages.h"
#include "game/view/cards/IconSprite.h"

namespace view::cards {

class BigEquipIcon : public IconSprite, public IBigEquipCardImage {
  RT_CLASS(BigEquipIcon, IconSprite, "view.cards.BigEquipIcon")

 public:
  static std::shared_ptr<BigEquipIcon> create() { return std::shared_ptr<BigEquipIcon>(new BigEquipIcon()); }
  void redraw() override;
  void clear() override;
  void reSet() override;

 protected:
  BigEquipIcon() = default;

 private:
  void releaseAll();
  // The big picture of an equipment or material row; logs when it is missing.
  void bigPicture(const std::string& image);

  std::optional<model::PropsModel> item_;
  Part bg_, picture_, sp_;
};

}  // namespace view::cards
