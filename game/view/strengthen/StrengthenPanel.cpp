#include "game/view/strengthen/StrengthenPanel.h"

#include "engine/value/Bind.h"
#include "game/control/Scene.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/SimpleEquipCard.h"
#include "game/view/strengthen/SimpleRoleCard.h"
#include "game/model/system_temp.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "game/view/strengthen/StrengthenLists.h"
#include "lib/tool/ClassParameter.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::strengthen {

namespace {
constexpr double kBackX = 40, kBackY = 170, kJumpX = 590, kJumpY = 170, kTabY = 205, kRoleTabX = 150, kEquipTabX = 330;
}  // namespace

StrengthenPanel::StrengthenPanel() {
}

void StrengthenPanel::moduleInit() {
  // The backgrounds join the display: the screen is held by then.
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::TWO);
}

std::shared_ptr<components::TabBtnComponent> StrengthenPanel::makeTab(double x, std::string_view text,
                                                                      void (StrengthenPanel::*fill)()) {
  auto tab = components::TabBtnComponent::create();
  tab->setName(std::string(text));
  tab->setUpImg(std::string(keys::kPicTabUp));
  tab->setSelectImg(std::string(keys::kPicTabOn));
  tab->setText(std::string(text));
  tab->setSelectlanguageID(std::string(text));
  tab->setX(x);
  tab->setY(kTabY);
  tab->setGroup(group_);
  group_->addObj(tab);
  tab->setOnMouseClick(rt::bindWeak(std::static_pointer_cast<StrengthenPanel>(shared_from_this()), fill));
  addChild(tab);
  return tab;
}

void StrengthenPanel::moduleAddStage() {
  std::weak_ptr<StrengthenPanel> weak = std::static_pointer_cast<StrengthenPanel>(shared_from_this());
  if (!back_) {
    back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                                .onTap = [weak] { if (auto s = weak.lock()) s->doReturn(); }});
  }
  if (!jump_) {
    jump_ = kit::button(*this, {.name = "jump", .x = kJumpX, .y = kJumpY, .text = keys::kTextJump,
                                .skin = kit::Skin::BTN_ROUND, .onTap = [weak] { if (auto s = weak.lock()) s->doJump(); }});
  }
  if (!group_) group_ = components::SelectGroup::create();
  if (!roleTab_) roleTab_ = makeTab(kRoleTabX, keys::kTextTabRoles, &StrengthenPanel::setCardsContent);
  if (!equipTab_) equipTab_ = makeTab(kEquipTabX, keys::kTextTabEquips, &StrengthenPanel::setEquipsContent);
  if (!list_) {
    const double height = services().settings().stageHeight() - kListLess;
    list_ = kit::pane(*this, {.name = "list", .x = kListX, .y = kListY, .w = kListWidth, .h = height});
    list_->addEventListener(ui::ScrollPaneContentEvent::Click, rt::bindWeak(weak.lock(), &StrengthenPanel::contentClick));
  }
  group_->selectObj(roleTab_);
  setCardsContent();
  onBridge(keys::kRoleCardChanged, &StrengthenPanel::updateData);
  onBridge(keys::kEquipCardChanged, &StrengthenPanel::updateData);
}

void StrengthenPanel::moduleDelStage() {
  kit::drop(back_);
  kit::drop(jump_);
  for (auto* tab : {&roleTab_, &equipTab_}) {
    if (!*tab) continue;
    if (auto p = (*tab)->parent()) p->removeChild(*tab);
    tab->reset();
  }
  group_.reset();
  kit::drop(list_);
}

namespace {

template <typename Row>
void fill(ui::ScrollPaneContent& list, const std::vector<uint32_t>& ids) {
  list.removeAllContent();
  list.fastSetContent(ui::CellClass::of<Row>(), static_cast<uint32_t>(StrengthenPanel::kListWidth),
                      static_cast<uint32_t>(StrengthenPanel::kRowHeight), "removeHandler", true, true, true);
  std::vector<ui::ScrollPaneContent::Row> rows;
  rows.reserve(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    auto row = lib::ClassParameter::create();
    row->push("serverId", static_cast<double>(ids[i]));
    row->push("y", static_cast<double>(i) * StrengthenPanel::kRowHeight);
    rows.push_back(std::move(row));
  }
  list.fastAddListContent(rows);
  list.reLoadConfig();
}

}  // namespace

void StrengthenPanel::setCardsContent() {
  isRoleData_ = 1;
  auto read = services().read();
  if (!list_ || !read) return;
  fill<SimpleRoleCard>(*list_, StrengthenLists::roleOrder(services().info(), *read, services().settings().asTemp()));
}

void StrengthenPanel::setEquipsContent() {
  isRoleData_ = 2;
  auto read = services().read();
  if (!list_ || !read) return;
  fill<SimpleEquipCard>(*list_, StrengthenLists::equipOrder(services().info(), *read, services().settings().asTemp()));
}

void StrengthenPanel::updateData() {
  if (isRoleData_ == 1) setCardsContent();
  else setEquipsContent();
}

void StrengthenPanel::contentClick(const rt::Value& event) {
  auto* e = event.asNative<ui::ScrollPaneContentEvent>();
  if (!e || !e->parameter) return;
  const auto args = e->parameter->find("serverId");
  if (!args || args->size() == 0) return;
  const uint32_t id = args->get(0).toUint32();
  const double x = e->point ? e->point->x : -1;
  const bool portrait = x >= kPortraitFrom && x <= kPortraitTo;
  auto temp = services().settings().asTemp();
  if (isRoleData_ == 1) {
    if (portrait) {
      temp.setDisplayBigHeroServerId(id);
      scene::openWindow(keys::kItemSelfCard);
      return;
    }
    temp.setStrengthenRoleCardId(id);
    temp.setStrengthenRoleMaterialList(rt::Array::create());
    scene::openWindow(keys::kItemRoleWindow);
    return;
  }
  if (portrait) {
    temp.setDisplayBigEquipServerId(id);
    temp.setDisplayBigEquipPlanOrSvr(false);
    scene::openWindow(keys::kItemPropsCard);
    return;
  }
  temp.setStrengthenEquipCardId(id);
  temp.setStrengthenEquipMaterialList(rt::Array::create());
  scene::openWindow(keys::kItemEquipWindow);
}

void StrengthenPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemHome);
}

void StrengthenPanel::doJump() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemEvolutionHub);
}

}  // namespace view::strengthen
