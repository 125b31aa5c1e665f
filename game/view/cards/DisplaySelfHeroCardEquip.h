#pragma once
// DisplaySelfHeroCardEquip: the panel of one equipment item that the card pop-up lays over its detail page
// while a finger holds a filled slot: the big picture, the name and album number, the description, the
// type, the level against its cap and the value lines. It takes no touches.

#include <memory>
#include <optional>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/model/info_user.h"
#include "game/view/cards/EquipBody.h"

namespace view::cards {

class ISelfHeroCardEquip {
 public:
  virtual ~ISelfHeroCardEquip() = default;
  // The item of that server id: from the list when one is given (another player's), else the player's.
  virtual void setInfo(uint32_t serverId, const std::optional<std::vector<model::PropsModel>>& items) = 0;
};

class DisplaySelfHeroCardEquip : public rt::Sprite, public ISelfHeroCardEquip {
  RT_CLASS(DisplaySelfHeroCardEquip, rt::Sprite, "view.cards.DisplaySelfHeroCardEquip")

 public:
  static std::shared_ptr<DisplaySelfHeroCardEquip> create();
  static constexpr double kWidth = 550, kHeight = 500;

  void setInfo(uint32_t serverId, const std::optional<std::vector<model::PropsModel>>& items) override;
  const std::shared_ptr<EquipBody>& body() const { return body_; }

 protected:
  DisplaySelfHeroCardEquip() = default;

 private:
  std::shared_ptr<EquipBody> body_;
};

}  // namespace view::cards
