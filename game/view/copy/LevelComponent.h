#pragma once
// LevelComponent: one row of the stage list: the stage's icon, name, condition or costs, stars and daily
// count, with a "new" mark or a sweep button at its right end. It holds no listeners: it names the bands a
// touch tells apart (the icon's lead, the icon, its tail, the sweep button), and the list reports the band
// tapped with the row's three flags.

#include <array>
#include <memory>
#include <optional>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/value/ClassRegistry.h"
#include "game/model/read_copy.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"
#include "game/view/components/ComponentBar.h"
#include "game/view/copy/RowText.h"
#include "ui/display/BitmapText.h"

namespace view::copy {

class LevelComponent : public components::ComponentBar {
  RT_CLASS(LevelComponent, components::ComponentBar, "view.copy.LevelComponent")

 public:
  static std::shared_ptr<LevelComponent> create() { return made(new LevelComponent()); }
  static void bindMembers(rt::ClassBuilder<LevelComponent>& b);
  static constexpr double kRightX = 509, kRightY = 18;
  // The bands' parts; the icon's own is kit::kIconPart.
  static constexpr std::string_view kIconLeadPart = "iconLead", kIconTailPart = "iconTail", kSweepPart = "sweep";
  // The band a part of the row names; the row between its bands.
  static model::cards::StageBand band(std::string_view part);

  // The chapter kind (1 main, 2 fengyao, 3 activity), before setInfo.
  void setType(int32_t kind) { kind_ = kind; }
  // A copySmall row, as an object; called again on a shown row it refills it.
  void setInfo(const rt::Value& row);
  // A row of the stage list: the chapter kind and the stage.
  struct Row {
    int32_t kind = 1;
    rt::Value stage;
  };
  void setRow(const Row& row) {
    setType(row.kind);
    setInfo(row.stage);
  }
  void reomoveIcon();

  bool isOkFlag = false;
  bool isNewOpen = false;
  bool canFastFight = false;
  std::optional<model::CopySmallModel> containerData;
  const model::cards::StageRow& state() const { return state_; }
  std::string text(std::string_view slot) const {
    auto it = shown_.find(slot);
    return it == shown_.end() ? std::string() : it->second;
  }
  const std::shared_ptr<rt::DisplayObject>& icon() const { return icon_; }

 protected:
  LevelComponent() = default;

 private:
  double rowY() const { return y(); }
  void setRowY(double v) { setY(v); }
  void dropParts();
  void raiseBands();

  int32_t kind_ = 1;
  model::cards::StageRow state_;
  ShownTexts shown_;
  std::shared_ptr<ui::BitmapText> txt1_, txt2_, txt3_, txt4_, txt5_;
  std::array<std::shared_ptr<rt::Bitmap>, 3> stars_{};
  std::shared_ptr<rt::Bitmap> right_;
  std::shared_ptr<rt::DisplayObject> icon_;
  std::array<std::shared_ptr<rt::Shape>, 4> bands_{};  // the bands' tap areas, made once
};

}  // namespace view::copy
