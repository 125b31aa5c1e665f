#include "game/view/zhenfa/ZhenfaListPanel.h"

#include "engine/value/Bind.h"
#include "game/control/Scene.h"
#include "game/handle/RoleCardCount.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/components/Kit.h"
#include "game/view/zhenfa/ZhenfaKeys.h"
#include "game/view/zhenfa/ZhenfaRoleComponent.h"
#include "lib/tool/ClassParameter.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::zhenfa {

namespace {
constexpr double kBackX = 40, kBackY = 170, kTitleX = 320, kTitleY = 140;
}  // namespace

void ZhenfaListPanel::moduleInit() {
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  std::weak_ptr<ZhenfaListPanel> weak = std::static_pointer_cast<ZhenfaListPanel>(shared_from_this());
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON, .onTap = [weak] {
                                auto s = weak.lock();
                                if (!s) return;
                                scene::closeWindow(s);
                                scene::switchModule(keys::kItemHome);
                              }});
  kit::label(*this, {.name = "title", .x = kTitleX, .y = kTitleY, .text = keys::kTextListTitle, .centred = true});
}

void ZhenfaListPanel::moduleAddStage() {
  std::weak_ptr<ZhenfaListPanel> weak = std::static_pointer_cast<ZhenfaListPanel>(shared_from_this());
  onBridge(keys::kRoleCardChanged, &ZhenfaListPanel::setContent);
  if (!list_) {
    const double height = services().settings().stageHeight() - kListLess;
    list_ = kit::pane(*this, {.name = "list", .x = kListX, .y = kListY, .w = kListWidth, .h = height});
    list_->fastSetContent(ui::CellClass::of<ZhenfaRoleComponent>(), static_cast<uint32_t>(kListWidth),
                          static_cast<uint32_t>(kRowHeight), "removeHandler", true, true, true);
    list_->addEventListener(ui::ScrollPaneContentEvent::Click, rt::bindWeak(weak.lock(), &ZhenfaListPanel::contentClick));
  }
  setContent();
}

void ZhenfaListPanel::moduleDelStage() { kit::drop(list_); }

void ZhenfaListPanel::setContent() {
  if (!list_) return;
  handle::RoleCardCount::reSetCunique();
  const auto ids = addpoint::trainingCards();
  list_->removeAllContent();
  std::vector<ui::ScrollPaneContent::Row> rows;
  for (size_t i = 0; i < ids.size(); ++i) {
    auto row = lib::ClassParameter::create();
    row->push("serverId", static_cast<double>(ids[i]));
    row->push("y", static_cast<double>(i) * kRowHeight);
    rows.push_back(std::move(row));
  }
  list_->fastAddListContent(rows);
  list_->reLoadConfig();
}

void ZhenfaListPanel::contentClick(const rt::Value& event) {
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
  temp.setZhenfaInfoID(id);
  scene::switchModule(keys::kItemInfo);
}

}  // namespace view::zhenfa
