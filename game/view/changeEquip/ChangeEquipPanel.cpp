#include "game/view/changeEquip/ChangeEquipPanel.h"

#include "engine/value/Bind.h"
#include "game/control/Scene.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/changeEquip/ChangeEquipKeys.h"
#include "game/view/changeEquip/ChangeEquipRoleCard.h"
#include "game/view/components/Kit.h"
#include "lib/tool/ClassParameter.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::changeEquip {

namespace {
constexpr double kBackX = 40, kBackY = 170, kJumpX = 590, kJumpY = 170, kTitleX = 320, kTitleY = 190;
}  // namespace

void ChangeEquipPanel::moduleInit() {
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
}

void ChangeEquipPanel::moduleAddStage() {
  std::weak_ptr<ChangeEquipPanel> weak = std::static_pointer_cast<ChangeEquipPanel>(shared_from_this());
  if (!back_)
    back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON, .onTap = [weak] {
                                  auto s = weak.lock();
                                  if (!s) return;
                                  scene::closeWindow(s);
                                  scene::switchModule(keys::kItemHome);
                                }});
  if (!jump_)
    jump_ = kit::button(*this, {.name = "jump", .x = kJumpX, .y = kJumpY, .text = keys::kTextJump, .skin = kit::Skin::BTN_ROUND,
                                .onTap = [weak] {
                                  auto s = weak.lock();
                                  if (!s) return;
                                  scene::closeWindow(s);
                                  scene::switchModule(keys::kItemLottery);
                                }});
  if (!title_) title_ = kit::label(*this, {.name = "title", .x = kTitleX, .y = kTitleY, .text = keys::kTextListTitle, .centred = true});
  if (!list_) {
    const double height = services().settings().stageHeight() - kListLess;
    list_ = kit::pane(*this, {.name = "list", .x = kListX, .y = kListY, .w = kListWidth, .h = height});
    list_->fastSetContent(ui::CellClass::of<ChangeEquipRoleCard>(), static_cast<uint32_t>(kListWidth),
                          static_cast<uint32_t>(kRowHeight), "removeHandler", true, true, true);
    list_->addEventListener(ui::ScrollPaneContentEvent::Click, rt::bindWeak(weak.lock(), &ChangeEquipPanel::contentClick));
  }
  setContent();
  onBridge(keys::kRoleCardChanged, &ChangeEquipPanel::setContent);
  onBridge(keys::kEquipCardChanged, &ChangeEquipPanel::setContent);
}

void ChangeEquipPanel::moduleDelStage() {
  kit::drop(back_);
  kit::drop(jump_);
  kit::drop(title_);
  kit::drop(list_);
}

void ChangeEquipPanel::setContent() {
  if (!list_) return;
  const auto ids = addpoint::trainingCards();
  list_->removeAllContent();
  std::vector<ui::ScrollPaneContent::Row> rows;
  rows.reserve(ids.size());
  for (size_t i = 0; i < ids.size(); ++i) {
    auto row = lib::ClassParameter::create();
    row->push("serverId", static_cast<double>(ids[i]));
    row->push("y", static_cast<double>(i) * kRowHeight);
    rows.push_back(std::move(row));
  }
  list_->fastAddListContent(rows);
  list_->reLoadConfig();
}

void ChangeEquipPanel::contentClick(const rt::Value& event) {
  auto* e = event.asNative<ui::ScrollPaneContentEvent>();
  if (!e || !e->parameter) return;
  const auto args = e->parameter->find("serverId");
  if (!args || args->size() == 0) return;
  const uint32_t id = args->get(0).toUint32();
  const double x = e->point ? e->point->x : -1;
  auto temp = services().settings().asTemp();
  if (x >= kIconFrom && x <= kIconTo) {
    temp.setDisplayBigHeroServerId(id);
    scene::openWindow(keys::kItemSelfCard);
    return;
  }
  temp.setChangeEquipRoleCardId(id);
  scene::openWindow(keys::kItemEquipSelectPanel);
}

}  // namespace view::changeEquip
