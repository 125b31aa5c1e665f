#include "game/view/bangzhan/SudiView.h"

#include <algorithm>

#include "engine/value/Object.h"
#include "game/handle/BangZhanManager.h"
#include "game/model/info_root.h"
#include "game/view/ScreenServices.h"
#include "game/view/bangzhan/SudiComponent.h"
#include "game/view/components/Kit.h"
#include "lib/tool/ClassParameter.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::bangzhan {

rt::Value sudiRow(const model::AllianceModel& guild) {
  return rt::Value(rt::Object::create({{"bid", static_cast<double>(guild.id())},
                                       {"bname", guild.name()},
                                       {"lv", static_cast<double>(guild.level())},
                                       {"master", guild.leaderName()},
                                       {"member", static_cast<double>(guild.count())}}));
}

void fillGuildRows(ui::ScrollPaneContent& pane, const std::vector<model::AllianceModel>& guilds) {
  pane.removeAllContent();
  pane.reLoadConfig();
  std::vector<ui::ScrollPaneContent::Row> cells;
  for (size_t i = 0; i < guilds.size(); ++i) {
    auto cell = lib::ClassParameter::create();
    cell->push("setInfo", sudiRow(guilds[i]));
    cell->push("y", static_cast<double>(i) * SudiComponent::kHeight);
    cells.push_back(std::move(cell));
  }
  pane.fastAddListContent(cells);
  pane.reLoadConfig();
}

std::vector<std::shared_ptr<SudiComponent>> guildRows(const ui::ScrollPaneContent* pane) {
  std::vector<std::shared_ptr<SudiComponent>> out;
  if (!pane) return out;
  for (const auto& cell : pane->getAllContent())
    if (auto row = std::dynamic_pointer_cast<SudiComponent>(cell); row && row->parent()) out.push_back(row);
  std::sort(out.begin(), out.end(), [](const auto& a, const auto& b) { return a->y() < b->y(); });
  return out;
}

std::shared_ptr<SudiView> SudiView::create() {
  auto p = std::shared_ptr<SudiView>(new SudiView());
  p->setName("sudi");
  p->list_ = kit::pane(*p, {.name = "nemeses", .w = SudiComponent::kWidth, .h = kListH});
  p->list_->fastSetContent(ui::CellClass::of<SudiComponent>(), static_cast<uint32_t>(SudiComponent::kWidth),
                           static_cast<uint32_t>(SudiComponent::kHeight), "removeHandler", true, true, true);
  return p;
}

void SudiView::setContent() {
  if (!services().info().allianceEnemy().getAll().empty()) return show();
  std::weak_ptr<SudiView> weak = std::static_pointer_cast<SudiView>(shared_from_this());
  handle::BangZhanManager::getSudiList([weak] {
    if (auto s = weak.lock()) s->show();
  });
}

void SudiView::show() {
  if (list_) fillGuildRows(*list_, services().info().allianceEnemy().getAll());
}

std::vector<std::shared_ptr<SudiComponent>> SudiView::rows() const { return guildRows(list_.get()); }

}  // namespace view::bangzhan
