#pragma once
// The component fixture with small real tables, owned cards and items, cached icons as solid blocks and
// the card pop-ups as items of the asset list.

#include <memory>
#include <string>

#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/ShellCalls.h"
#include "game/view/cards/CardIcons.h"
#include "lib/tool/AdvancedFactory.h"
#include "tests/game/model/read/ConfigRows.h"
#include "tests/game/view/components/ComponentFixture.h"

namespace view::cards::testing {

class CardFixture : public view::testing::ComponentFixture {
 protected:
  CardFixture() {
    lib::AdvancedFactory::resetForTesting();
    // The shared frame as wide as the pop-ups, so its mask covers their content.
    art["art/TopComponent.png"] = {628, 60, 0xFF5A3A1E};
    art["art/CenterComponent.png"] = {628, 40, 0xFF6E4A28};
    art["art/EndComponent.png"] = {628, 60, 0xFF5A3A1E};
    model::InfoModel::getThis(info).setDefault();
    model::SystemModel::getThis(sys).setDefault();
    auto& h = shell::testHooks();
    h.read = [this] { return std::shared_ptr<model::ReadModel>(std::shared_ptr<void>(), const_cast<model::ReadModel*>(&rows.read())); };
    h.icon = [this](int32_t kind, uint32_t id) -> std::shared_ptr<rt::BitmapData> {
      iconAsks.push_back(std::to_string(kind) + ":" + std::to_string(id));
      return rt::BitmapData::create(95, 95, true, kind == 1 ? 0xFF22AA22 : 0xFF2222AA);
    };
    item("view_displayHeroCard", "view.cards.DisplayHeroCard", true);
    item("PropsCards", "view.cards.DisplayPropsCard", true);
    item("displayMenpaiTip", "view.cards.MenpaiTip", true);
    item("displaySelfHeroCard", "view.cards.DisplaySelfHeroCard", true);
    item("view_roleCardReviewer", "view.cards.RoleCardReviewer", true);
    item("view_equipCardReviewer", "view.cards.EquipCardReviewer", true);
  }
  ~CardFixture() override { lib::AdvancedFactory::resetForTesting(); }

  std::shared_ptr<rt::Object> cardType(uint32_t id, std::initializer_list<rt::Object::Entry> columns = {}) {
    return rows.upsert("cardRole", "card_id", rt::Value(id), columns);
  }
  std::shared_ptr<rt::Object> equipType(uint32_t id, std::initializer_list<rt::Object::Entry> columns = {}) {
    return rows.upsert("cardEquip", "Id", rt::Value(id), columns);
  }
  model::InfoRoleCardModel ownCard(uint32_t serverId, uint32_t planId, uint32_t level) {
    model::InfoRoleCardModel card;
    card.setServerId(serverId);
    card.setPlanId(planId);
    card.setLevel(level);
    shell::info().roleCard().addItem(card);
    return card;
  }
  model::PropsModel ownItem(uint32_t serverId, uint32_t planId, uint32_t level, uint32_t kind = 2) {
    model::PropsModel p;
    p.setServerId(serverId);
    p.setPlanId(planId);
    p.setLevel(level);
    p.setType(kind);
    shell::info().props().addItem(p);
    return p;
  }
  model::AS3TempModel temp() { return shell::settings().asTemp(); }

  // The names of a container's children, bottom first.
  static std::vector<std::string> names(const rt::DisplayObjectContainer& c) {
    std::vector<std::string> out;
    for (int i = 0; i < c.numChildren(); ++i) out.push_back(c.getChildAt(i)->name());
    return out;
  }
  static std::shared_ptr<rt::DisplayObject> child(const rt::DisplayObjectContainer& c, std::string_view name) {
    for (int i = 0; i < c.numChildren(); ++i)
      if (c.getChildAt(i)->name() == name) return c.getChildAt(i);
    return nullptr;
  }
  bool asked(std::string_view path) const {
    return std::find(requested.begin(), requested.end(), path) != requested.end();
  }

  model::test::ConfigRows rows;
  std::vector<std::string> iconAsks;
};

}  // namespace view::cards::testing
