#include "game/view/addpoint/AddPointCardListPanel.h"

#include "engine/value/Bind.h"
#include "game/control/Scene.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/addpoint/AddPointCardComponent.h"
#include "game/view/addpoint/AddPointKeys.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/components/Kit.h"
#include "lib/tool/ClassParameter.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::addpoint {

namespace {
constexpr double kBackX = 40, kBackY = 170, kTabY = 205, kAddTabX = 150, kWashTabX = 330;
}  // namespace

void AddPointCardListPanel::moduleInit() {
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::TWO);
  std::weak_ptr<AddPointCardListPanel> weak = std::static_pointer_cast<AddPointCardListPanel>(shared_from_this());
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = [weak] { if (auto s = weak.lock()) s->doReturn(); }});
  group_ = components::SelectGroup::create();
}

std::shared_ptr<components::TabBtnComponent> AddPointCardListPanel::makeTab(double x, std::string_view text, int tab) {
  auto t = components::TabBtnComponent::create();
  t->setName(std::string(text));
  t->setUpImg(std::string(keys::kPicTabUp));
  t->setSelectImg(std::string(keys::kPicTabOn));
  t->setText(std::string(text));
  t->setSelectlanguageID(std::string(text));
  t->setX(x);
  t->setY(kTabY);
  t->setGroup(group_);
  group_->addObj(t);
  std::weak_ptr<AddPointCardListPanel> weak = std::static_pointer_cast<AddPointCardListPanel>(shared_from_this());
  t->setOnMouseClick(rt::makeFunction([weak, tab](rt::Args) -> rt::Value {
    if (auto s = weak.lock()) {
      s->curTab_ = tab;
      s->setContent();
    }
    return {};
  }));
  addChild(t);
  return t;
}

void AddPointCardListPanel::moduleAddStage() {
  std::weak_ptr<AddPointCardListPanel> weak = std::static_pointer_cast<AddPointCardListPanel>(shared_from_this());
  onBridge(keys::kRoleCardChanged, &AddPointCardListPanel::setContent);
  if (!list_) {
    const double height = services().settings().stageHeight() - kListLess;
    list_ = kit::pane(*this, {.name = "list", .x = kListX, .y = kListY, .w = kListWidth, .h = height});
    list_->fastSetContent(ui::CellClass::of<AddPointCardComponent>(), static_cast<uint32_t>(kListWidth),
                          static_cast<uint32_t>(kRowHeight), "removeHandler", true, true, true);
    list_->addEventListener(ui::ScrollPaneContentEvent::Click, rt::bindWeak(weak.lock(), &AddPointCardListPanel::contentClick));
  }
  if (!group_) group_ = components::SelectGroup::create();
  if (!addTab_) addTab_ = makeTab(kAddTabX, keys::kTextTabAdd, 1);
  if (!washTab_) washTab_ = makeTab(kWashTabX, keys::kTextTabWash, 2);
  group_->selectObj(curTab_ == 2 ? washTab_ : addTab_);
  setContent();
}

void AddPointCardListPanel::moduleDelStage() {
  kit::drop(list_);
  if (group_) group_->clearAll();
  for (auto* tab : {&addTab_, &washTab_}) {
    if (!*tab) continue;
    (*tab)->dispose();
    if (auto p = (*tab)->parent()) p->removeChild(*tab);
    tab->reset();
  }
}

void AddPointCardListPanel::setContent() {
  if (!list_) return;
  const auto ids = trainingCards();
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

void AddPointCardListPanel::contentClick(const rt::Value& event) {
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
  temp.setAddPointServerID(id);
  if (curTab_ == 2) {
    scene::openWindow(keys::kItemWashPoint);
    return;
  }
  temp.setAddPointFriendID(0);
  scene::openWindow(keys::kItemAddPoint);
}

void AddPointCardListPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemHome);
}

}  // namespace view::addpoint
