#pragma once
// RoleEvolutionSelectPanel: the pop-up "view_roleEvolutionSelectPanel" that chooses by hand the card or
// equipment of one material slot of a role card's evolution. It lists the fitting candidates (the slot's
// current choice first), lets the player swap the choice, and on OK hands the whole slot list back through
// the scratch record and reopens the evolution window; return hands back nothing. The equipment side's
// picker (EquipEvolutionSelectPanel) is the same class with its own policy.

#include <cstdint>
#include <memory>
#include <optional>
#include <string_view>
#include <vector>

#include "game/model/rules/Evolution.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RowTap.h"
#include "game/view/strengthen/MaterialCard.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::evolution {

class RoleEvolutionSelectPanel : public BgViewSprite {
  RT_CLASS(RoleEvolutionSelectPanel, BgViewSprite, "view.evolution.RoleEvolutionSelectPanel")

 public:
  static std::shared_ptr<RoleEvolutionSelectPanel> create() {
    return std::shared_ptr<RoleEvolutionSelectPanel>(new RoleEvolutionSelectPanel());
  }

  static constexpr double kListX = 15, kListY = 260, kListWidth = 610, kRowHeight = 115, kListLess = 395;
  static constexpr double kMainIconX = 80, kMainIconY = 10, kMainIconSize = 100;

  const std::vector<uint32_t>& working() const { return working_; }
  // The rows of the list, in list order.
  const std::vector<strengthen::MaterialCard::Row>& listed() const { return rows_; }

 protected:
  // What differs between the role and the equipment side.
  struct Policy {
    bool listProtected = true;  // protected candidates are listed (the role side)
    bool noTeamSort = false;    // cards by quality with no line-up key
    bool mainIsEquipment = false;
    std::string_view screen;    // the evolution window to go back to
  };
  explicit RoleEvolutionSelectPanel(Policy policy);
  RoleEvolutionSelectPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  std::optional<std::vector<model::cards::RecipeSlot>> recipe() const;
  model::rules::Stock stock() const;
  bool editsEquipment() const;
  void setContent();
  void reSetIcon();
  void rebuild();
  void onRow(const kit::RowTap& tapped);
  void onClick(const rt::Value& event);
  void doOK();
  void doReturn();
  void clearHeader();

  Policy policy_;
  uint32_t mainId_ = 0;
  size_t index_ = 0;
  std::vector<model::rules::MaterialInfo> slots_;
  std::vector<uint32_t> working_;
  std::vector<strengthen::MaterialCard::Row> rows_;
  std::shared_ptr<strengthen::MaterialCard::Choice> choice_ = std::make_shared<strengthen::MaterialCard::Choice>();
  std::shared_ptr<components::DisplayButton> ok_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::shared_ptr<ui::BitmapText> name_;
  struct Icon {
    int kind = 0;  // 1 card, 2 equipment
    std::shared_ptr<rt::DisplayObject> icon;
  };
  Icon mainIcon_;
  std::vector<Icon> slotIcons_;
};

}  // namespace view::evolution
