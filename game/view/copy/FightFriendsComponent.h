#pragma once
// FightFriendsComponent: one row of the assist choice: the candidate's captain card, name and badge, and
// for a friend the friendship points it brings or, on cool-down, the hours left and the price of a clear;
// with the card type's row its profession and sect emblems and the formation skill.

#include <memory>

#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/copy/RowText.h"

namespace view::copy {

class FightFriendsComponent : public components::ComponentBar {
  RT_CLASS(FightFriendsComponent, components::ComponentBar, "view.copy.FightFriendsComponent")

 public:
  static std::shared_ptr<FightFriendsComponent> create() { return made(new FightFriendsComponent()); }
  static void bindMembers(rt::ClassBuilder<FightFriendsComponent>& b);

  // The row record of a candidate, as the list hands it over.
  static rt::Value record(const model::cards::AssistRow& row);
  void setInfo(const rt::Value& record);
  void reomoveIcon();

  model::cards::AssistRow containerData;
  uint32_t friendId = 0;
  std::string text(std::string_view slot) const {
    auto it = shown_.find(slot);
    return it == shown_.end() ? std::string() : it->second;
  }

 protected:
  FightFriendsComponent() = default;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void drawEmblems();

  ShownTexts shown_;
  std::shared_ptr<ui::BitmapText> name_, points_, hours_, price_, skill_;
  std::shared_ptr<rt::Bitmap> badge_, coin_, end_, bar_, vocation_, sect_, skillMark_;
  std::shared_ptr<rt::Shape> portrait_;  // the icon's tap area
  std::shared_ptr<rt::DisplayObject> icon_;
};

}  // namespace view::copy
