/*
 * Supplies the campaign screens with open chapters and stages and with the player's progress. List
 * queries go to the source in use: a static adapter over AllData, unless another has been
 * installed. progress and mainProgress read the player's info and settings directly, so installing
 * a source does not change them. chapterFlags joins both sides, taking gate ids from the read
 * tables and asking the source in use whether they are open.
 */
#include "game/view/copy/CampaignSource.h"

#include "game/app/AllData.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/ScreenServices.h"

namespace view::copy {

namespace {

class ProgramCampaign : public CampaignSource {
 public:
  std::vector<model::CopyBigModel> chapters(int32_t kind) override {
    // An absent list becomes an empty one, so callers can loop without a check.
    return app::AllData::getInstance().copy_getTypeList(kind).value_or(std::vector<model::CopyBigModel>{});
  }
  std::vector<model::ActivityMessageModel> activities() override {
    return app::AllData::getInstance().activity_getTypeList3();
  }
  std::vector<model::CopySmallModel> stages(int32_t chapterId) override {
    return app::AllData::getInstance().copy_getBigList(chapterId);
  }
  bool gateOpen(int32_t gateId) override { return app::AllData::getInstance().copy_getGateOpen(gateId); }
};

// The holder is built on first use, so it exists however early install is called.
std::shared_ptr<CampaignSource>& installed() {
  static std::shared_ptr<CampaignSource> source;
  return source;
}

}  // namespace

CampaignSource& CampaignSource::current() {
  static ProgramCampaign program;
  auto& s = installed();
  return s ? *s : program;
}

// Null brings the program's source back. Do not keep a reference from current() across this call,
// since the replaced source may be destroyed here.
void CampaignSource::install(std::shared_ptr<CampaignSource> source) { installed() = std::move(source); }

model::cards::Progress CampaignSource::progress() {
  model::cards::Progress out;
  // If two rows share an id, the later one wins.
  for (const auto& row : services().info().copy().serverInfo().getAll())
    out[static_cast<int32_t>(row.id())] = {static_cast<int32_t>(row.quality()), static_cast<int32_t>(row.times())};
  return out;
}

int32_t CampaignSource::mainProgress() {
  return static_cast<int32_t>(services().settings().asTemp().copyAllStar());
}

model::cards::OpenFlags CampaignSource::chapterFlags(int32_t chapterId) {
  model::cards::OpenFlags flags;
  auto read = services().read();
  // Without the read tables no gate counts as open.
  if (!read) return flags;
  auto& source = current();
  for (int32_t gate : model::cards::chapterGates(read->copyConnection(), chapterId))
    if (source.gateOpen(gate)) flags.gates.insert(gate);
  // Only a stage condition (kind 72) names a stage; a level condition's values are levels.
  if (auto c = read->copyCondition().getItem("chapter_or_gate_id", chapterId))
    if (c->action_type() == 72 && source.gateOpen(c->condition_value_max())) flags.gates.insert(c->condition_value_max());
  return flags;
}

}  // namespace view::copy
