#include "game/view/evolution/EvolutionPanel.h"

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/handle/EquipCount.h"
#include "game/handle/RoleCardSort.h"
#include "game/model/info_arena.h"
#include "game/model/system_temp.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/evolution/ChuanchengRoleCard.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/evolution/EvolveEquipCard.h"
#include "game/view/evolution/EvolveRoleCard.h"
#include "lib/tool/ClassParameter.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentEvent.h"

namespace view::evolution {

namespace {
constexpr double kBackX = 40, kBackY = 170, kJumpX = 590, kJumpY = 170, kTabY = 205;
constexpr double kRoleTabX = 110, kEquipTabX = 270, kInheritTabX = 430;

rt::Value key(uint32_t v) { return rt::Value(static_cast<double>(v)); }

void errorLog(std::string text) { frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog, text); }

bool materialQuality(int32_t q) { return q == 13 || q == 14 || q == 15; }

std::vector<EvolutionRow> readyFirst(const std::vector<EvolutionRow>& rows) {
  std::vector<EvolutionRow> out;
  for (const auto& r : rows)
    if (r.status == 0) out.push_back(r);
  for (const auto& r : rows)
    if (r.status != 0) out.push_back(r);
  return out;
}

std::vector<uint32_t> sortedCards(const model::InfoModel& info) {
  std::vector<rt::Value> plain;
  for (const auto& card : info.roleCard().getAll()) plain.emplace_back(card.getObject());
  std::vector<uint32_t> out;
  for (const auto& v : handle::RoleCardSort::sortQualityObj(plain))
    out.push_back(model::InfoRoleCardModel::fromRow(v.objectRef()).serverId());
  return out;
}

}  // namespace

std::vector<EvolutionRow> EvolutionPanel::roleRows(const model::InfoModel& info, const model::ReadModel& read) {
  const auto tallies = model::rules::initInfoData(info, read);
  std::vector<EvolutionRow> rows;
  for (uint32_t id : sortedCards(info)) {
    const auto card = tallies.cardsById.find(id);
    if (card == tallies.cardsById.end()) continue;
    const uint32_t plan = card->second.planId;
    const auto row = read.cardRole().getItem("card_id", key(plan));
    if (!row) {
      errorLog(std::string(keys::kLogNoCard) + std::to_string(plan) + std::string(keys::kLogDataPart));
      continue;
    }
    if (materialQuality(row->Cquality()) || row->Cjinhua() == 0) continue;
    const auto recipe = read.cardRoleEvolution().getItem("card_ID", key(plan));
    if (!recipe) {
      errorLog(std::string(keys::kLogNoCard) + std::to_string(plan) + std::string(keys::kLogRecipePart));
      continue;
    }
    EvolutionRow r{id, static_cast<uint32_t>(recipe->card_lv()), 0};
    if (static_cast<int64_t>(card->second.level) < recipe->card_lv()) r.status = 2;
    else r.status = model::rules::MaterialsOK(tallies, model::cards::recipeSlots(*recipe), id, read) ? 0 : 1;
    rows.push_back(r);
  }
  return readyFirst(rows);
}

std::vector<EvolutionRow> EvolutionPanel::equipRows(const model::InfoModel& info, const model::ReadModel& read) {
  const auto tallies = model::rules::initInfoData(info, read);
  std::vector<model::PropsModel> items;
  for (const auto& item : info.props().getAll())
    if (item.type() == 2) items.push_back(item);
  handle::EquipCount::sortQTP(items);
  handle::EquipCount::sortTeam(items);
  std::vector<EvolutionRow> rows;
  for (const auto& item : items) {
    const auto row = read.cardEquip().getItem("Id", key(item.planId()));
    if (!row) {
      errorLog(std::string(keys::kLogNoEquip) + std::to_string(item.planId()) + std::string(keys::kLogDataPart));
      continue;
    }
    if (materialQuality(static_cast<int32_t>(row->quality()))) continue;
    const auto recipe = read.cardEquipEvolution().getItem("equip_ID", key(item.planId()));
    if (!recipe) {
      errorLog(std::string(keys::kLogNoEquip) + std::to_string(item.planId()) + std::string(keys::kLogRecipePart));
      continue;
    }
    // The hub does not compare the item's level with the recipe's.
    const bool ok = model::rules::MaterialsOK(tallies, model::cards::recipeSlots(*recipe), item.serverId(), read);
    rows.push_back({item.serverId(), static_cast<uint32_t>(recipe->equip_lv()), ok ? 0u : 1u});
  }
  return readyFirst(rows);
}

std::vector<uint32_t> EvolutionPanel::inheritanceRows(const model::InfoModel& info, const model::ReadModel& read) {
  std::vector<uint32_t> out;
  for (uint32_t id : sortedCards(info)) {
    const auto card = info.roleCard().getItem("serverId", key(id));
    const auto row = card ? read.cardRole().getItem("card_id", key(card->planId())) : std::nullopt;
    if (row && model::cards::inheritMainCandidate(*row)) out.push_back(id);
  }
  return out;
}

EvolutionPanel::EvolutionPanel() = default;

void EvolutionPanel::moduleInit() {
  setShowTopBg(true);
  setShowMiddleBg(true);
  setBannerType(PanelBanner::THREE);
}

std::shared_ptr<components::TabBtnComponent> EvolutionPanel::makeTab(double x, std::string_view text,
                                                                     void (EvolutionPanel::*tap)()) {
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
  tab->setOnMouseClick(rt::bindWeak(std::static_pointer_cast<EvolutionPanel>(shared_from_this()), tap));
  addChild(tab);
  return tab;
}

void EvolutionPanel::moduleAddStage() {
  std::weak_ptr<EvolutionPanel> weak = std::static_pointer_cast<EvolutionPanel>(shared_from_this());
  if (!back_)
    back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                                .onTap = [weak] { if (auto s = weak.lock()) s->doReturn(); }});
  if (!jump_)
    jump_ = kit::button(*this, {.name = "jump", .x = kJumpX, .y = kJumpY, .text = keys::kTextJump,
                                .skin = kit::Skin::BTN_ROUND, .onTap = [weak] { if (auto s = weak.lock()) s->doJump(); }});
  if (!group_) group_ = components::SelectGroup::create();
  if (!roleTab_) roleTab_ = makeTab(kRoleTabX, keys::kTextTabRoles, &EvolutionPanel::roleTabTapped);
  if (!equipTab_) equipTab_ = makeTab(kEquipTabX, keys::kTextTabEquips, &EvolutionPanel::equipTabTapped);
  if (!inheritTab_) inheritTab_ = makeTab(kInheritTabX, keys::kTextTabInherit, &EvolutionPanel::setChuanchengContent);
  if (!list_) {
    const double height = services().settings().stageHeight() - kListLess;
    list_ = kit::pane(*this, {.name = "list", .x = kListX, .y = kListY, .w = kListWidth, .h = height});
    list_->addEventListener(ui::ScrollPaneContentEvent::Click, rt::bindWeak(weak.lock(), &EvolutionPanel::contentClick));
  }
  setCardsContent();
  onBridge(keys::kRoleCardChanged, &EvolutionPanel::updateData);
  onBridge(keys::kEquipCardChanged, &EvolutionPanel::updateData);
}

void EvolutionPanel::moduleDelStage() {
  kit::drop(back_);
  kit::drop(jump_);
  for (auto* tab : {&roleTab_, &equipTab_, &inheritTab_}) {
    if (!*tab) continue;
    if (auto p = (*tab)->parent()) p->removeChild(*tab);
    tab->reset();
  }
  group_.reset();
  kit::drop(list_);
}

namespace {

template <typename Row>
void fillEvolution(ui::ScrollPaneContent& list, const std::vector<EvolutionRow>& rows) {
  list.removeAllContent();
  list.fastSetContent(ui::CellClass::of<Row>(), static_cast<uint32_t>(EvolutionPanel::kListWidth),
                      static_cast<uint32_t>(EvolutionPanel::kRowHeight), "removeHandler", true, true, true);
  std::vector<ui::ScrollPaneContent::Row> cells;
  cells.reserve(rows.size());
  for (size_t i = 0; i < rows.size(); ++i) {
    auto cell = lib::ClassParameter::create();
    const double y = static_cast<double>(i) * EvolutionPanel::kRowHeight;
    cell->push("serverId", static_cast<double>(rows[i].serverId));
    if (rows[i].status == 0) cell->push("y", y);
    cell->push("lv", static_cast<double>(rows[i].lv));
    cell->push("status", static_cast<double>(rows[i].status));
    if (rows[i].status != 0) cell->push("y", y);
    cells.push_back(std::move(cell));
  }
  list.fastAddListContent(cells);
  list.reLoadConfig();
}

}  // namespace

void EvolutionPanel::setCardsContent() {
  if (group_ && roleTab_) group_->selectObj(roleTab_);
  isRoleData_ = 1;
  auto read = services().read();
  if (!list_ || !read) return;
  fillEvolution<EvolveRoleCard>(*list_, roleRows(services().info(), *read));
}

void EvolutionPanel::setEquipsContent() {
  if (group_ && equipTab_) group_->selectObj(equipTab_);
  isRoleData_ = 2;
  auto read = services().read();
  if (!list_ || !read) return;
  fillEvolution<EvolveEquipCard>(*list_, equipRows(services().info(), *read));
}

void EvolutionPanel::setChuanchengContent() {
  isRoleData_ = 3;
  auto read = services().read();
  if (!list_ || !read) return;
  const auto ids = inheritanceRows(services().info(), *read);
  list_->removeAllContent();
  list_->fastSetContent(ui::CellClass::of<ChuanchengRoleCard>(), static_cast<uint32_t>(kListWidth),
                        static_cast<uint32_t>(kRowHeight), "removeHandler", true, true, true);
  std::vector<ui::ScrollPaneContent::Row> cells;
  for (size_t i = 0; i < ids.size(); ++i) {
    auto cell = lib::ClassParameter::create();
    cell->push("serverId", static_cast<double>(ids[i]));
    cell->push("y", static_cast<double>(i) * kRowHeight);
    cells.push_back(std::move(cell));
  }
  list_->fastAddListContent(cells);
  list_->reLoadConfig();
}

void EvolutionPanel::roleTabTapped() {
  frame::g::log().pushLog(frame::LogSource(), frame::LogType::_UserAction, std::string(keys::kLogListStart));
  setCardsContent();
  frame::g::log().pushLog(frame::LogSource(), frame::LogType::_UserAction, std::string(keys::kLogListEnd));
}

void EvolutionPanel::equipTabTapped() {
  frame::g::log().pushLog(frame::LogSource(), frame::LogType::_UserAction, std::string(keys::kLogListStart));
  setEquipsContent();
  frame::g::log().pushLog(frame::LogSource(), frame::LogType::_UserAction, std::string(keys::kLogListEnd));
}

void EvolutionPanel::updateData() {
  // The tallies are rebuilt with each list.
  if (isRoleData_ == 1) setCardsContent();
  else if (isRoleData_ == 2) setEquipsContent();
  else if (isRoleData_ == 3) setChuanchengContent();
}

void EvolutionPanel::contentClick(const rt::Value& event) {
  auto temp = services().settings().asTemp();
  temp.setEvolveRoleMaterialList(rt::Array::create());
  auto* e = event.asNative<ui::ScrollPaneContentEvent>();
  if (!e || !e->parameter) return;
  const auto args = e->parameter->find("serverId");
  if (!args || args->size() == 0) return;
  const uint32_t id = args->get(0).toUint32();
  const double x = e->point ? e->point->x : -1;
  const bool icon = x >= kIconFrom && x <= kIconTo;
  if (isRoleData_ == 2) {
    if (icon) {
      temp.setDisplayBigEquipServerId(id);
      temp.setDisplayBigEquipPlanOrSvr(false);
      scene::openWindow(keys::kItemPropsCard);
      return;
    }
    temp.setEvolveRoleCardId(id);
    scene::openWindow(keys::kItemEquipEvolution);
    return;
  }
  if (icon) {
    temp.setDisplayBigHeroServerId(id);
    scene::openWindow(keys::kItemSelfCard);
    return;
  }
  if (isRoleData_ == 3) {
    auto c = services().info().chuancheng();
    c.setMain_server_id(static_cast<int32_t>(id));
    c.setState(1);
    c.setMaterial_server_id(0);
    c.setMaterial_plan_id(0);
    c.setShentong(true);
    c.setZhenfa(true);
    scene::openWindow(keys::kItemInheritance);
    return;
  }
  temp.setEvolveRoleCardId(id);
  scene::openWindow(keys::kItemRoleEvolution);
}

void EvolutionPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemHome);
}

void EvolutionPanel::doJump() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemHub);
}

}  // namespace view::evolution
