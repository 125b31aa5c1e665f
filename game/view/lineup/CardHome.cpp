/*
 * Shows the card types of one tab at a time in a shared grid. moduleInit builds the frame, the
 * return button and the tab group; moduleAddStage adds the tabs and the grid and opens the role
 * tab. showTab keeps the listed rows in rows_, and onGridTap uses that same list to turn a tapped
 * cell back into a card type, so grid and rows_ must always be filled together. moduleDelStage
 * drops the rows and tabs, which the next moduleAddStage builds again.
 */
#include "game/view/lineup/CardHome.h"

#include <cmath>
#include <string>

#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/lineup/CardHomeItem.h"
#include "game/view/lineup/LineUpKeys.h"

namespace view::lineup {

namespace {

constexpr double kDesignWidth = 640;
constexpr double kBannerY = 70, kMiddleY = 98, kMiddleHeightLess = 200;
constexpr double kTabY = 24, kRoleTabX = 170, kEquipTabX = 330;
constexpr double kReturnX = 580, kReturnY = 44;

// A shared control by its item name, or the class itself when the asset list lacks it.
template <typename T>
std::shared_ptr<T> makeControl(std::string_view item) {
  auto& assets = frame::g::loader().asset().asset();
  const std::string name(item);
  if (assets.getAssetItem(name))
    if (auto c = assets.getAssetClassObj(name).template nativeRef<T>()) return c;
  return T::create();
}

}  // namespace

std::shared_ptr<CardHome> CardHome::create() { return std::shared_ptr<CardHome>(new CardHome()); }

CardHome::CardHome() {
  showTop = false;
  showCenter = false;
}

CardHome::~CardHome() = default;

void CardHome::moduleInit() {
  const auto sys = services().settings();
  // Centres the design width on the stage: a width of 960 gives x = (960 - 640) / 2 = 160.
  // Rounding down keeps x whole for odd widths, so 961 also gives 160.
  setX(std::floor((static_cast<double>(sys.stageWidth()) - kDesignWidth) / 2));
  setBannerType(PanelBanner::TWO);
  if (panelBanner()) panelBanner()->setY(kBannerY);
  redrawMidbg(static_cast<double>(sys.stageHeight()) - kMiddleHeightLess);
  if (middleBg()) middleBg()->setY(kMiddleY);
  back_ = kit::button(*this, {.name = "return", .x = kReturnX, .y = kReturnY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap([this] { scene::closeWindow(sharedAs(this)); })});
  group_ = makeControl<components::SelectGroup>(components::keys::kItemSelectGroup);
}

// Needs group_, which moduleInit creates. The tab joins the group for its selected look and the
// display list to be seen, and its tap carries the tab value to showTab.
std::shared_ptr<components::TabBtnComponent> CardHome::makeTab(std::string_view label, double x, Tab tab) {
  auto t = makeControl<components::TabBtnComponent>(components::keys::kItemTabButton);
  t->setName(tab == Tab::Roles ? "roleTab" : "equipTab");
  t->setUpImg(std::string(keys::kArtTabUp));
  t->setSelectImg(std::string(keys::kArtTabOn));
  t->setText(std::string(label));
  t->setX(x);
  t->setY(kTabY);
  t->setOnMouseClick(tap(&CardHome::showTab, tab));
  group_->addObj(t);
  addChild(t);
  return t;
}

void CardHome::moduleAddStage() {
  if (!roleTab_) roleTab_ = makeTab(keys::kTabRoles, kRoleTabX, Tab::Roles);
  if (!equipTab_) equipTab_ = makeTab(keys::kTabEquips, kEquipTabX, Tab::Equips);
  // The grid takes the stage height less a fixed 235, so a stage 960 high leaves 725 for the
  // cells.
  const double height = static_cast<double>(services().settings().stageHeight()) - kGridHeightLess;
  shown(grid_, kit::list<CardHomeItem>(*this, {.name = "album", .rect = {kGridX, kGridY, kGridWidth, height},
                                               .rowHeight = CardHomeItem::kHeight, .cellWidth = CardHomeItem::kWidth,
                                               .release = "removeHandle", .recycle = false,
                                               .onRow = tap(&CardHome::onGridTap)}));
  // showTab ignores the tab already open, so it is set to None first; otherwise a grid just
  // created could stay empty.
  tab_ = Tab::None;
  showTab(Tab::Roles);
}

// Returns an empty list for Tab::None or when the tables are not available. The two tables mark
// their entries differently: roles need a Ctujian above 0, equipment a display of exactly 1.
std::vector<CardHomeItem::Row> CardHome::rows(Tab tab) {
  std::vector<CardHomeItem::Row> out;
  auto read = services().read();
  if (!read || tab == Tab::None) return out;
  if (tab == Tab::Roles) {
    for (const auto& row : read->cardRole().getAll())
      if (row.Ctujian() > 0) out.push_back({CardHomeItem::kRoleType, static_cast<int32_t>(row.card_id())});
  } else {
    for (const auto& row : read->cardEquip().getAll())
      if (row.display() == 1) out.push_back({CardHomeItem::kEquipType, static_cast<int32_t>(row.Id())});
  }
  return out;
}

void CardHome::showTab(Tab tab) {
  if (tab == tab_ || !grid_) return;
  tab_ = tab;
  ++rebuilds_;
  rows_ = rows(tab);
  kit::fill(grid_, rows_, &CardHomeItem::setRow, {.fromTop = true});
  group_->selectObj(tab == Tab::Roles ? roleTab_ : equipTab_);
}

// The type id is written to the shared temp settings before a window opens, because openWindow is
// given only the item name.
void CardHome::onGridTap(const kit::RowTap& tapped) {
  const CardHomeItem::Row* row = kit::clicked(rows_, tapped);
  if (!row) return;
  const auto planId = static_cast<uint32_t>(row->planId);
  auto temp = services().settings().asTemp();
  if (tab_ == Tab::Roles) {
    temp.setDisplayBigHeroCardId(planId);
    auto read = services().read();
    auto type = read ? read->cardRole().getItem("card_id", rt::Value(static_cast<double>(planId))) : std::nullopt;
    // The list takes any Ctujian above 0, but only 1 opens the reviewer: a role with 2 appears in
    // the grid, and a tap on it is just stored and logged.
    if (type && type->Ctujian() == 1) scene::openWindow(keys::kItemRoleReviewer);
    log(frame::LogType::_UserAction, std::string(keys::kLogAlbumTap) + std::to_string(planId));
  } else if (tab_ == Tab::Equips) {
    temp.setDisplayBigEquipServerId(planId);
    // The id stored above is a type id although the setter speaks of a server id; this flag is set
    // along with it.
    temp.setDisplayBigEquipPlanOrSvr(true);
    scene::openWindow(keys::kItemEquipReviewer);
  }
}

void CardHome::moduleDelStage() {
  rows_.clear();
  // The group lets go of its tabs before they are disposed. Resetting the pointers is what makes
  // the next moduleAddStage create new ones.
  if (group_) group_->clearAll();
  for (auto* t : {&roleTab_, &equipTab_}) {
    if (!*t) continue;
    (*t)->dispose();
    if ((*t)->parent()) removeChild(*t);
    t->reset();
  }
  tab_ = Tab::None;
}

}  // namespace view::lineup
