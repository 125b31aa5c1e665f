/*
 * Keeps the tree of chapters and their gates, and which of them are open. getPlanInfo() builds it
 * from the configuration tables and must run first; getServerInfo() then applies the player's
 * progress and the activity times. The list getters turn that state into table rows for the
 * screens. info_ holds the chapters in table order by kind, while copyBig_ and copySmall_ index
 * the same shared objects by id, so a flag set through one is seen through the other. Progress
 * rows live in the shared copy record, separate from the open flags.
 */
#include "game/control/ControlCopy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/value/Object.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "game/model/info_copy.h"
#include "game/model/info_root.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"
#include "game/model/rules/cards/CampaignRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"

namespace game::control {
namespace {

model::CopyModel copyRecord() { return model::CopyModel(nullptr, "allInfo", "copy"); }

// The device clock in whole seconds.
double nowSeconds() { return std::floor(frame::g::time().getTime() / 1000); }

// Adds a row without looking for an existing one with the same id; a caller that may meet
// duplicates has to ask hasProgress() first.
void appendProgress(uint32_t id, uint32_t quality, uint32_t times) {
  auto record = model::CopyServerModel::fromRow(rt::Object::create());
  record.setId(id);
  record.setQuality(quality);
  record.setTimes(times);
  copyRecord().serverInfo().addItem(record);
}

// Tells whether a row exists, not whether the gate was completed: a row of quality 0 counts too.
bool hasProgress(uint32_t id) { return copyRecord().serverInfo().getItem("id", id).has_value(); }

}  // namespace

void ControlCopy::logError(const std::string& text) const {
  frame::g::log().pushLog(this, frame::LogType::_ErrorLog, text);
}

void ControlCopy::logUnknownKind(int32_t kind) const {
  logError("Fuck,什么都想查啊,毛的类型编号" + std::to_string(kind) + "数据!");
}

// Starts from nothing: the three containers share their objects and have to be cleared together,
// or an index would still lead to chapters of the old tree.
void ControlCopy::getPlanInfo() {
  info_.clear();
  copyBig_.clear();
  copySmall_.clear();
  // Must be set before the loop over the conditions below, since setGateOpen() refuses to work
  // while it is false.
  built_ = true;
  const model::ReadModel& read = read_();
  for (int32_t kind : {kMainLine, kDemonSealing}) {
    std::vector<ChapterRow> rows;
    for (const auto& row : read.copyBig().getList("play_id", kind)) rows.push_back({row.chapter_id(), row.getObject()});
    buildKind(kind, rows, read);
  }
  std::vector<ChapterRow> activities;
  for (const auto& row : read.activityMessage().getList("play_id", kActivity))
    activities.push_back({row.chapter_id(), row.getObject()});
  buildKind(kActivity, activities, read);

  for (const auto& condition : read.copyCondition().getAll()) {
    if (!model::cards::opensFromStart(condition)) continue;
    const int32_t id = condition.chapter_or_gate_id();
    setGateOpen(id, true);
    // Quality 0 marks a gate as available but not completed, which is how getGateComplete() reads
    // it.
    appendProgress(static_cast<uint32_t>(id), 0, 0);
  }
}

// Chapters of different kinds come from different tables, so the caller reduces them to an id and
// a raw row. The rest of the build is then the same for all kinds.
void ControlCopy::buildKind(int32_t kind, const std::vector<ChapterRow>& rows,
                            const model::ReadModel& read) {
  // Creates the entry even when there are no rows, so chaptersOf() returns an empty list for a
  // built kind and null for an unknown one.
  auto& list = info_[kind];
  const auto connections = read.copyConnection();
  const auto gates = read.copySmall();
  for (const auto& row : rows) {
    auto chapter = std::make_shared<Chapter>();
    chapter->kind = kind;
    chapter->id = row.id;
    chapter->item = row.row;
    for (int32_t gateId : model::cards::chapterGates(connections, chapter->id)) {
      auto gate = std::make_shared<Gate>();
      gate->id = gateId;
      // The chapter owns its gates through its list, and the gate points back weakly; two owning
      // pointers would keep both alive for ever.
      gate->parent = chapter;
      gate->item = gates.getItem("gate_id", gateId);
      // A gate without a table row is logged but stays in the tree with an empty item, so code
      // that reads item has to test it.
      if (!gate->item) logError("Fuck,估计是策划填错数据表了,没有编号为" + std::to_string(gateId) + "的关卡数据!");
      copySmall_[gateId] = gate;
      chapter->list.push_back(std::move(gate));
    }
    list.push_back(chapter);
    copyBig_[chapter->id] = chapter;
  }
}

// Opening a gate also opens its chapter, but closing one leaves the chapter as it is, since other
// gates in it may be open. Returns null before the build or for an unknown id.
std::shared_ptr<ControlCopy::Gate> ControlCopy::setGateOpen(int32_t gateId, bool open) {
  if (!built_) {
    logError("模块初始化已经失败!");
    return nullptr;
  }
  auto entry = gate(gateId);
  if (!entry) {
    logError("Fuck,什么都想查啊,毛的编号" + std::to_string(gateId) + "的关卡数据!");
    return nullptr;
  }
  entry->open = open;
  if (open)
    if (auto parent = entry->parent.lock()) parent->open = true;
  return entry;
}

bool ControlCopy::getGateOpen(int32_t gateId) const {
  if (!built_) return false;
  auto entry = gate(gateId);
  if (!entry) {
    logError("Fuck,什么都想查啊,毛的编号" + std::to_string(gateId) + "的关卡数据!");
    return false;
  }
  return entry->open;
}

// Reads the progress rows and not the open flag, so a gate can be open and still incomplete.
bool ControlCopy::getGateComplete(int32_t gateId) const {
  auto record = copyRecord().serverInfo().getItem("id", static_cast<uint32_t>(gateId));
  return record && record->quality() != 0;
}

// Resets the flags of the chapters and of their gates, because opening sets both. Progress rows
// are left alone.
void ControlCopy::closeAllType(int32_t kind) {
  const auto* chapters = chaptersOf(kind);
  if (!chapters) {
    logUnknownKind(kind);
    return;
  }
  for (const auto& chapter : *chapters) {
    chapter->open = false;
    for (const auto& entry : chapter->list) entry->open = false;
  }
}

// Replaces the progress rows and activity windows with the server's. Open flags are only ever set
// here, so a gate opened earlier stays open; closing is left to closeAllType().
void ControlCopy::getServerInfo(const game::net::SC_PACK_PLAYER_PROGRESS_DATA_RS1& reply) {
  auto copy = copyRecord();
  copy.serverInfo().delAll();
  model::AS3TempModel(nullptr, "allSys", "asTemp").setCopyAllStar(reply.miMainInstProgress);
  for (const auto& done : *reply.moCompletedInsts) {
    if (!done) continue;
    appendProgress(done->miID, done->miQuality, done->miCompletedTimes);
    setGateOpen(static_cast<int32_t>(done->miID), true);
  }
  // Fills in what the server did not list, up to its main progress mark. With a mark of 1005 and
  // only gate 1003 listed at quality 2, gate 1003 keeps its 2, gates 1004 and 1005 get quality 3
  // with 0 times, and gate 1006 is skipped. The listed gates must be added first for hasProgress()
  // to protect them.
  const int64_t mark = reply.miMainInstProgress;
  for (int32_t kind : {kMainLine, kDemonSealing}) {
    const auto* chapters = chaptersOf(kind);
    if (!chapters) continue;
    for (const auto& chapter : *chapters) {
      for (const auto& entry : chapter->list) {
        // Negative ids are dropped because the cast to unsigned below would turn them into huge
        // ones.
        if (!entry->item || entry->id > mark || entry->id < 0) continue;
        if (hasProgress(static_cast<uint32_t>(entry->id))) continue;
        appendProgress(static_cast<uint32_t>(entry->id), 3, 0);
        setGateOpen(entry->id, true);
      }
    }
  }
  copy.activityServerInfo().delAll();
  // The clock is read once, so the remaining times of all activities are converted against the
  // same moment.
  const double now = frame::g::time().getTime();
  for (const auto& activity : *reply.moActivityList) {
    if (!activity) continue;
    const auto w = model::cards::activityWindow(activity->miActivityID, activity->miRemainStartTime,
                                                activity->miRemainEndTime, now);
    auto window = model::ActivityServerModel::fromRow(rt::Object::create());
    window.setActivityID(w.id);
    window.setActivityStartTime(w.start);
    window.setActivityEndTime(w.end);
    copy.activityServerInfo().addItem(window);
  }
}

// Activity chapters carry rows of another table and cannot be wrapped as CopyBigModel, so that
// kind gives nullopt, while an unknown kind gives an empty list.
std::optional<std::vector<model::CopyBigModel>> ControlCopy::getTypeList(int32_t kind) const {
  if (kind == kActivity) {
    logError("BUG了,请使用 getTypeList3 方法调用活动副本内容");
    return std::nullopt;
  }
  std::vector<model::CopyBigModel> out;
  const auto* chapters = chaptersOf(kind);
  if (!chapters) {
    logUnknownKind(kind);
    return out;
  }
  std::vector<std::shared_ptr<Chapter>> open;
  for (const auto& chapter : *chapters)
    if (chapter->open) open.push_back(chapter);
  // Highest id first. The sort works on a copy of the pointers, so the table order in info_ is
  // kept.
  std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a->id > b->id; });
  for (const auto& chapter : open) out.emplace_back(chapter->item);
  return out;
}

// Ignores the open flag: an activity is listed by its time window alone, and one without a window
// is left out.
std::vector<model::ActivityMessageModel> ControlCopy::getTypeList3() const {
  std::vector<model::ActivityMessageModel> out;
  const auto* chapters = chaptersOf(kActivity);
  if (!chapters) {
    logUnknownKind(kActivity);
    return out;
  }
  const double now = nowSeconds();
  const auto windows = copyRecord().activityServerInfo();
  for (const auto& chapter : *chapters) {
    if (chapter->id < 0) continue;
    auto window = windows.getItem("activityID", static_cast<uint32_t>(chapter->id));
    // Both ends are exclusive: a window from 100 to 200 seconds lists the activity from 101 to
    // 199.
    if (window && window->activityStartTime() < now && now < window->activityEndTime()) out.emplace_back(chapter->item);
  }
  return out;
}

// Looks at the gates' own flags and does not ask whether the chapter is open. An unknown chapter
// id is logged and gives an empty list.
std::vector<model::CopySmallModel> ControlCopy::getBigList(int32_t chapterId) const {
  std::vector<model::CopySmallModel> out;
  auto entry = chapter(chapterId);
  if (!entry) {
    logUnknownKind(chapterId);
    return out;
  }
  std::vector<std::shared_ptr<Gate>> open;
  for (const auto& g : entry->list)
    if (g->open && g->item) open.push_back(g);
  std::stable_sort(open.begin(), open.end(), [](const auto& a, const auto& b) { return a->id > b->id; });
  for (const auto& g : open) out.push_back(*g->item);
  return out;
}

// The pointer leads into info_, so it must not be kept across a call of getPlanInfo(), which
// clears that map.
const std::vector<std::shared_ptr<ControlCopy::Chapter>>* ControlCopy::chaptersOf(int32_t kind) const {
  auto it = info_.find(kind);
  return it == info_.end() ? nullptr : &it->second;
}

std::shared_ptr<ControlCopy::Chapter> ControlCopy::chapter(int32_t chapterId) const {
  auto it = copyBig_.find(chapterId);
  return it == copyBig_.end() ? nullptr : it->second;
}

std::shared_ptr<ControlCopy::Gate> ControlCopy::gate(int32_t gateId) const {
  auto it = copySmall_.find(gateId);
  return it == copySmall_.end() ? nullptr : it->second;
}

}  // namespace game::control
