/*
 * Lays out the stage intro from top to bottom, each block placed under the measured bottom of the
 * one before, then draws the frame and arrow around the result. centerPoint must be called before
 * setInfo, because the panel's height is known only after layout and both its y and the arrow
 * depend on the stored point. The nine text slots pair a label in an odd slot with its value in
 * the next even one; slot 9 heads the drops.
 */
#include "game/view/copy/IntroductionPanel.h"

#include <cmath>

#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/view/Lang.h"
#include "game/view/copy/CopyDownItems.h"
#include "game/view/copy/CopyKeys.h"

namespace view::copy {

namespace {
constexpr double kLeft = 24, kTop = 20;
constexpr double kRuleGap = 8, kRuleLength = 410, kRuleWidth = 2;
constexpr double kCostGap = 25, kLineGap = 10, kGridRight = 35, kCostSpacing = 16;
constexpr double kCellX = 119, kCellY = 142;
constexpr double kDropsBottom = 40, kNoDropsBottom = 20;
// The arrow's base ends at x = -20 + 21 = 1, one unit inside the panel, so no gap shows between
// them.
constexpr double kCorner = 10, kInset = 4, kArrowW = 21, kArrowH = 40, kArrowX = -20;
constexpr uint32_t kOuter = 0xE0C080, kInner = 0x2A1A0A, kBand = 0x3A2A1A;

// An absent text measures as 0, so the layout goes on without it.
double bottom(const std::shared_ptr<ui::BitmapText>& t) { return t ? t->y() + t->height() : 0; }
double right(const std::shared_ptr<ui::BitmapText>& t) { return t ? t->x() + t->width() : 0; }
}  // namespace

std::shared_ptr<IntroductionPanel> IntroductionPanel::create() {
  return std::shared_ptr<IntroductionPanel>(new IntroductionPanel());
}

IntroductionPanel::IntroductionPanel() {
  setName(std::string(keys::kItemIntro));
  isAlert = true;
  showTop = true;
  showEnd = true;
}

void IntroductionPanel::moduleInit() {
  background_ = rt::Shape::create();
  background_->setName("background");
  // Index 0 keeps the background beneath the texts, the rule and the cells.
  addChildAt(background_, 0);
  rule_ = rt::Shape::create();
  rule_->setName("rule");
  addChild(rule_);
}

// Applies x at once but only stores the point for y, which setInfo works out when the height is
// known.
void IntroductionPanel::centerPoint(rt::Point point) {
  arrow_ = point;
  setX(point.x);
}

void IntroductionPanel::setInfo(const model::CopySmallModel& stage) {
  // The panel may be filled before it has been set up; the shapes drawn on below must exist.
  if (!background_) moduleInit();
  // Fixed labels for the odd slots. They are created at 0,0 and moved later, as a position depends
  // on the measured size of earlier texts.
  const std::string labels[] = {"GZA00088", "", "GZA00089", "", "GZA00090", "", "GZA00091", "", "GZA00092"};
  for (int n = 1; n <= 9; ++n)
    if (!labels[n - 1].empty()) shown(slot(n), slotLabel(*this, shown_, "txt" + std::to_string(n), 0, 0, {labels[n - 1], {}}));
  // Description, then the rule line under it.
  shown(slot(2), slotLabel(*this, shown_, "txt2", kLeft, kTop, {"GZA00158", {}}, lang(std::to_string(stage.content()))));
  if (slot(1)) slot(1)->setX(kLeft), slot(1)->setY(kTop);
  if (slot(2)) slot(2)->setX(right(slot(1)));
  // The taller of label and description decides. If the lower one ends at 60, descBottom is 78,
  // the rule lies at 86 and the costs start at 103.
  const double descBottom = std::max(bottom(slot(1)), bottom(slot(2))) + 18;
  // The panel can be filled again, so the former line has to go first.
  rule_->graphics().clear();
  rule_->graphics().lineStyle(kRuleWidth, kOuter);
  rule_->graphics().moveTo(kLeft, descBottom + kRuleGap);
  rule_->graphics().lineTo(kLeft + kRuleLength, descBottom + kRuleGap);
  // Costs.
  const double costY = descBottom + kCostGap;
  shown(slot(4), slotLabel(*this, shown_, "txt4", 0, costY, {"GZA00093", {stage.need_power()}}));
  shown(slot(6), slotLabel(*this, shown_, "txt6", 0, costY, {"GZA00093", {stage.need_tael()}}));
  // Texts follow one another by measured width. If slot 3 is 60 wide and slot 4 is 20, slot 4
  // starts at 84 and ends at 104, and slot 5 starts at 120 after the gap.
  double x = kLeft;
  for (int n : {3, 4, 5, 6})
    if (auto& t = slot(n)) {
      // The tael's label leads with spaces that a drawn text trims away: the gap stands here instead.
      if (n == 5) x += kCostSpacing;
      t->setX(x);
      t->setY(costY);
      x = right(t);
    }
  // Clears against the limit.
  int32_t times = 0;
  // A stage without a server record counts as cleared 0 times.
  if (auto p = services().info().copy().serverInfo().getItem("id", static_cast<uint32_t>(stage.gate_id())))
    times = static_cast<int32_t>(p->times());
  const double countY = std::max(bottom(slot(5)), bottom(slot(6))) + kLineGap;
  // A limit of 0 is not printed as a number: the label then gets the clears and a text instead of
  // two numbers.
  if (stage.number_of_times() == 0)
    shown(slot(8), slotLabel(*this, shown_, "txt8", 0, countY, {"GZA00094", {times}}, lang("GZA00157")));
  else
    shown(slot(8), slotLabel(*this, shown_, "txt8", 0, countY, {"GZA00094", {times, stage.number_of_times()}}));
  if (auto& t = slot(7)) t->setX(kLeft), t->setY(countY);
  if (auto& t = slot(8)) t->setX(right(slot(7))), t->setY(countY);
  const double dropsLabelY = std::max(bottom(slot(7)), bottom(slot(8))) + kLineGap;
  if (auto& t = slot(9)) t->setX(kLeft), t->setY(dropsLabelY);
  // Drops.
  for (auto& cell : cells_) {
    // Cells of the previous stage give up their icons before they leave the panel; otherwise they
    // would stay under the new ones.
    cell->reomoveIcon();
    if (cell->parent()) cell->parent()->removeChild(cell);
  }
  cells_.clear();
  std::vector<model::cards::DropEntry> drops;
  // Without the read tables the stage is laid out as one that has no drops.
  if (auto read = services().read()) drops = CopyDownItems(*read, stage.gate_id()).arr;
  const double gridX = kLeft + kGridRight, gridY = bottom(slot(9)) + kLineGap;
  dropsTop_ = gridY;
  for (size_t i = 0; i < drops.size(); ++i) {
    auto cell = AwardItem::create(drops[i].type, drops[i].id);
    // Three to a row: index 4 is column 1 of row 1, so x = 59 + 119 = 178 and y = gridY + 142.
    cell->setX(gridX + kCellX * static_cast<double>(i % 3));
    cell->setY(gridY + kCellY * std::floor(static_cast<double>(i) / 3));
    addChild(cell);
    cells_.push_back(cell);
  }
  hasDrops_ = !cells_.empty();
  // The last cell is always in the lowest row, so its y gives the grid's end.
  const double h = hasDrops_ ? cells_.back()->y() + AwardItem::kSize + kDropsBottom : bottom(slot(9)) + kNoDropsBottom;
  const double stageHeight = services().settings().stageHeight();
  // y must be set before setPanelHeight, which subtracts it to place the arrow.
  setY(model::cards::introY(arrow_.y, h, stageHeight));
  if (auto& t = slot(9)) t->setVisible(hasDrops_);
  // Without drops the heading is hidden and its height taken off: 320 with a heading of 24 is
  // drawn as 296.
  setPanelHeight(hasDrops_ ? h : h - (slot(9) ? slot(9)->height() : 0));
}

// Redraws everything from hasDrops_, dropsTop_, arrow_ and the current y, so all four must be up
// to date.
void IntroductionPanel::setPanelHeight(double h) {
  height_ = h;
  auto& g = background_->graphics();
  g.clear();
  g.beginFill(kOuter);
  g.drawRoundRect(0, 0, kWidth, h, kCorner);
  g.endFill();
  // With h = 400 and drops from 250, the inner fill covers 4 to 250 and the band 250 to 396,
  // leaving an edge of 4.
  const double innerBottom = hasDrops_ ? dropsTop_ : h - kInset;
  g.beginFill(kInner);
  g.drawRect(kInset, kInset, kWidth - 2 * kInset, innerBottom - kInset);
  g.endFill();
  if (hasDrops_) {
    g.beginFill(kBand);
    g.drawRect(kInset, dropsTop_, kWidth - 2 * kInset, h - kInset - dropsTop_);
    g.endFill();
  }
  // The arrow points left, its tip at the arrow point's height.
  const double tipY = std::floor(arrow_.y - y() - kArrowH / 2);
  g.beginFill(kOuter);
  g.moveTo(kArrowX, tipY + kArrowH / 2);
  g.lineTo(kArrowX + kArrowW, tipY);
  g.lineTo(kArrowX + kArrowW, tipY + kArrowH);
  g.endFill();
}

}  // namespace view::copy
