#include "game/view/bangzhan/FangshouView.h"

#include <algorithm>

#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "game/control/Scene.h"
#include "game/handle/AllianceManager.h"
#include "game/handle/BangZhanManager.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/ScreenServices.h"
#include "game/view/bangzhan/BangZhanKeys.h"
#include "game/view/bangzhan/BangZhanRules.h"
#include "game/view/bangzhan/JudianComponent.h"
#include "game/view/bangzhan/WarAlerts.h"
#include "game/view/components/Kit.h"
#include "lib/tool/ClassParameter.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::bangzhan {

std::vector<uint32_t> workingDefenders() {
  std::vector<uint32_t> out;
  if (auto list = services().settings().asTemp().JuDianPlayerList())
    for (const auto& v : list->items()) out.push_back(v.toUint32());
  return out;
}

void setWorkingDefenders(const std::vector<uint32_t>& ids) {
  auto arr = rt::Array::create();
  for (uint32_t id : ids) arr->push(rt::Value(static_cast<double>(id)));
  services().settings().asTemp().setJuDianPlayerList(arr);
}

std::shared_ptr<FangshouView> FangshouView::create() {
  auto p = std::shared_ptr<FangshouView>(new FangshouView());
  p->setName("fangshou");
  p->list_ = kit::pane(*p, {.name = "ownStrongholds", .w = JudianComponent::kWidth, .h = kListH});
  p->list_->fastSetContent(ui::CellClass::of<JudianComponent>(), static_cast<uint32_t>(JudianComponent::kWidth),
                           static_cast<uint32_t>(JudianComponent::kHeight), "removeHandler", true, true, true);
  return p;
}

void FangshouView::setContent() {
  std::weak_ptr<FangshouView> weak = std::static_pointer_cast<FangshouView>(shared_from_this());
  auto members = services().info().alliance().members();
  if (members.getAll().empty()) {
    handle::AllianceManager::getAllianceMember([weak] {
      // A fetch that brings nobody stops here instead of asking again.
      if (auto s = weak.lock(); s && !services().info().alliance().members().getAll().empty()) s->setContent();
    });
    return;
  }
  if (!list_) return;
  list_->removeAllContent();
  list_->reLoadConfig();
  const rt::Value handler(rt::makeFunction([weak](rt::Args a) -> rt::Value {
    if (auto s = weak.lock(); s && a.size() >= 3) s->change(a[0].toUint32(), a[2].toUint32());
    return {};
  }));
  const auto ids = workingDefenders();
  std::vector<ui::ScrollPaneContent::Row> cells;
  for (size_t i = 0; i < ids.size(); ++i) {
    auto record = rt::Object::create({{"jdid", static_cast<double>(i + 1)}, {"playerid", 0}, {"playername", ""},
                                      {"post", 0}, {"zhanli", 0}, {"ismine", 1}});
    if (ids[i] != 0) {
      record->set("playerid", static_cast<double>(ids[i]));
      // A defender no longer among the members keeps the stronghold, shown without a name.
      if (auto m = members.getItem("id", static_cast<double>(ids[i]))) {
        record->set("playername", m->name());
        record->set("post", static_cast<double>(m->post()));
        record->set("zhanli", static_cast<double>(m->power()));
      }
    }
    auto cell = lib::ClassParameter::create();
    cell->push("callback", handler);
    cell->push("setInfo", rt::Value(record));
    cell->push("y", static_cast<double>(i) * JudianComponent::kHeight);
    cells.push_back(std::move(cell));
  }
  list_->fastAddListContent(cells);
  list_->reLoadConfig();
}

void FangshouView::change(uint32_t stronghold, uint32_t userId) {
  if (!rules::isLeader(services().info().alliance().me().post())) {
    warNotice(keys::kTextNotLeaderTitle, keys::kTextNotLeader);
    return;
  }
  auto temp = services().settings().asTemp();
  temp.setCurJuDianID(stronghold);
  temp.setCurJuDianPlayerID(userId);
  scene::openWindow(keys::kItemDefenderChoice);
}

void FangshouView::changeFangShouPosition() {
  const auto state = handle::BangZhanManager::bangzhanInfo();
  if (!state) return;
  std::vector<uint32_t> server;
  for (const auto& m : *state->miOneselfDefensiveList) server.push_back(m ? m->miUserID : 0);
  const auto working = workingDefenders();
  if (!rules::defendersDiffer(server, working)) return;
  std::weak_ptr<FangshouView> weak = std::static_pointer_cast<FangshouView>(shared_from_this());
  handle::BangZhanManager::changeDefensive(working, [weak] {
    if (auto s = weak.lock()) s->changeFangshouOK();
  });
}

void FangshouView::changeFangshouOK() { handle::BangZhanManager::getBangZhanInfo(); }

std::vector<std::shared_ptr<JudianComponent>> FangshouView::rows() const {
  std::vector<std::shared_ptr<JudianComponent>> out;
  if (!list_) return out;
  for (const auto& cell : list_->getAllContent())
    if (auto row = std::dynamic_pointer_cast<JudianComponent>(cell); row && row->parent()) out.push_back(row);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
  return out;
}

}  // namespace view::bangzhan
