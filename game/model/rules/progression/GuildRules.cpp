#include "game/model/rules/progression/GuildRules.h"

#include <cstdlib>

namespace model::progression {

bool postHasRight(const AlliancePositionModel_ArrayLib& posts, const rt::Value& postId, PostRight right) {
  auto row = posts.getItem("id", postId);
  if (!row) return false;
  switch (right) {
    case PostRight::Announcement: return row->gonggao() == 1;
    case PostRight::Applications: return row->jiaren() == 1;
    case PostRight::Expel: return row->tiren() == 1;
    case PostRight::ChangePosts: return row->cqita() == 1;
    case PostRight::Dismiss: return row->jiesan() == 1;
    case PostRight::ShareFunds: return row->fenpei() == 1;
    case PostRight::Upgrade: return row->shengji() == 1;
    case PostRight::BuyTasks: return row->mrenwu() != 0;
  }
  return false;
}

PostChange postChange(const AllianceLvModel_ArrayLib& levels, int32_t guildLevel, int32_t own, int32_t memberPost,
                      int32_t target, int32_t atTarget) {
  if (target == 7) return own == 7 ? PostChange::Abdicate : PostChange::NotAllowed;
  if (memberPost == target) return PostChange::Same;
  int32_t quota = 0;
  if (auto row = levels.getItem("lv", guildLevel)) {
    switch (target) {
      case 6: quota = row->fubangzhu(); break;
      case 5: quota = row->zongguan(); break;
      case 4: quota = row->tangzhu(); break;
      case 3: quota = row->jinyin(); break;
      case 2: quota = row->putong(); break;
      case 1: quota = row->jianxi(); break;
      default: break;
    }
  }
  if (static_cast<int64_t>(atTarget) + 1 > quota) return PostChange::Full;
  if (memberPost >= own) return PostChange::NotAllowed;
  return PostChange::Send;
}

std::optional<TaskBatches> taskBatches(const AllianceLvModel_ArrayLib& levels, int32_t guildLevel, int32_t allowance) {
  if (allowance == 0) return std::nullopt;
  for (const auto& row : levels.getAll()) {
    if (row.lv() < guildLevel || row.renwu_max() == 0 || allowance % row.renwu_max() != 0) continue;
    return TaskBatches{allowance / row.renwu_max() - 1, row.renwu_max(), row.mairenwu_max()};
  }
  return std::nullopt;
}

std::optional<BatchPrice> taskBatchPrice(const BangpaiRenwuJiageModel_ArrayLib& prices, int32_t n) {
  auto row = prices.getItem("num", n);
  if (!row) return std::nullopt;
  BatchPrice p;
  p.type = row->type();
  p.change = row->price1();
  p.amount = static_cast<int32_t>(std::llabs(static_cast<int64_t>(row->price1())));
  p.checked = p.type == 4 || p.type == 10;
  return p;
}

std::optional<int32_t> warTicketPrice(const AlliancePriceModel_ArrayLib& prices, int32_t n) {
  auto row = prices.getItem("num", n);
  if (!row) return std::nullopt;
  return static_cast<int32_t>(std::llabs(static_cast<int64_t>(row->price())));
}

std::vector<AllianceBuildingModel> listedBuildings(const AllianceBuildingModel_ArrayLib& buildings) {
  std::vector<AllianceBuildingModel> out;
  for (auto& b : buildings.getAll())
    if (b.display() == 1) out.push_back(b);
  return out;
}

std::string strongholdPicture(const JuDianModel& stronghold) { return "art/" + stronghold.icon() + ".jpg"; }

UpgradeOpen upgradeOpen(const AllianceLvModel_ArrayLib& levels, const AlliancePositionModel_ArrayLib& posts,
                        int32_t guildLevel, const rt::Value& ownPost) {
  if (!postHasRight(posts, ownPost, PostRight::Upgrade)) return UpgradeOpen::NoRight;
  if (!levels.getItem("lv", guildLevel + 1)) return UpgradeOpen::AtMaxLevel;
  return UpgradeOpen::Open;
}

UpgradeView upgradeView(const AllianceLvModel_ArrayLib& levels, int32_t guildLevel) {
  UpgradeView v;
  v.nextLevel = guildLevel + 1;
  auto cur = levels.getItem("lv", guildLevel);
  auto next = levels.getItem("lv", guildLevel + 1);
  auto line = [&](auto get) {
    return UpgradeLine{cur ? get(*cur) : 0, next ? get(*next) : 0};
  };
  v.members = line([](const AllianceLvModel& r) { return r.man_max(); });
  v.hallMasters = line([](const AllianceLvModel& r) { return r.tangzhu(); });
  v.elites = line([](const AllianceLvModel& r) { return r.jinyin(); });
  v.tasksPerBatch = line([](const AllianceLvModel& r) { return r.renwu_max(); });
  v.strongholds = line([](const AllianceLvModel& r) { return r.judian_max(); });
  if (cur && cur->lvup_cost() != -1) v.cost = cur->lvup_cost();
  v.lotteryLine = next && next->choujiang() != 0;
  return v;
}

UpgradeCheck upgradeCheck(const UpgradeView& view, int64_t funds) {
  // A negative cost other than -1 would raise the funds: treat it as a level that cannot be raised.
  if (!view.cost || *view.cost < 0) return UpgradeCheck::CannotRaise;
  return funds < *view.cost ? UpgradeCheck::FundsShort : UpgradeCheck::Send;
}

GuildAfterUpgrade afterUpgrade(const UpgradeView& view, int32_t level, int64_t funds) {
  if (!view.cost || *view.cost < 0) return {level, funds};
  return {level + 1, funds - *view.cost};
}

}  // namespace model::progression
