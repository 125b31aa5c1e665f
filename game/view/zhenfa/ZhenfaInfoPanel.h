#pragma once
// ZhenfaInfoPanel: the formation skill detail (module "view_zhenfa_info") of the card in ZhenfaInfoID: its
// current skill beside the one it may learn. The offered skill is re-rolled (free twice a day, then for
// skill points, or premium currency when they are short) or learned; the reply carries both skills.

#include <cstdint>
#include <memory>
#include <optional>

#include "game/model/rules/Training.h"
#include "game/net/card.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/CheckBox.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/DisplayIcoButton.h"

namespace ui {
class BitmapText;
}

namespace view::zhenfa {

class ZhenfaInfoPanel : public BgViewSprite {
  RT_CLASS(ZhenfaInfoPanel, BgViewSprite, "view.zhenfa.ZhenfaInfoPanel")

 public:
  static std::shared_ptr<ZhenfaInfoPanel> create() { return std::shared_ptr<ZhenfaInfoPanel>(new ZhenfaInfoPanel()); }

  const model::rules::training::RerollPrices& prices() const { return prices_; }

 protected:
  ZhenfaInfoPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void onReroll();
  void onLearn();
  void drawSkill(bool current);
  void setRerollState();
  void rerollChecked();
  void sendSkill(uint8_t type);
  void onSkillChanged(game::net::SC_PACK_PLAYER_CARD_ARMY_SKILL_RS& rs);
  void onPayAsked();
  void onPayDeclined();
  void doReturn();
  void closeAlert();
  std::optional<model::ZhenfaModel> skillRow(uint32_t id) const;

  uint32_t serverId_ = 0;
  uint8_t sentType_ = 0;  // of the request under way: 0 reroll, 1 learn
  model::rules::training::RerollPrices prices_;
  std::shared_ptr<components::DisplayIcoButton> reroll_;
  std::shared_ptr<components::DisplayButton> learn_, back_;
  std::shared_ptr<ui::BitmapText> name_, level_, nowName_, nowText_, nextName_, nextText_;
  std::shared_ptr<rt::DisplayObject> big_, alert_;
  std::shared_ptr<components::CheckBox> box_;
};

}  // namespace view::zhenfa
