#pragma once
// ControlCopy: which campaign chapters and gates the player may enter, which are completed, and which
// activity chapters run now. getPlanInfo builds a tree of chapters (kinds 1 main line, 2 demon sealing,
// 3 activities) and their gates from the campaign tables and opens the gates that are open from the
// start; the progress reply and the battle-start replies then open more. Open flags only accumulate until
// the next build, which clearing the player's data runs at every showing of the login screen.
//
// Chapters and gates are found by id through two maps. A gate listed under two chapters has one entry in
// each chapter's list; the map holds the entry built last, so opening the gate by id opens that entry and
// its chapter only.
//
// EXAMPLE:
//   copy->getPlanInfo();
//   copy->getServerInfo(progressReply);
//   for (const auto& chapter : copy->getTypeList(1).value_or({})) show(chapter.chapter_id());

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <unordered_map>
#include <vector>

#include "engine/value/NativeObject.h"
#include "game/control/HandlerSlots.h"
#include "game/control/TableSource.h"
#include "game/model/read_copy.h"
#include "game/net/combat.h"

namespace game::control {

class ControlCopy : public rt::NativeObject, public CampaignProgress {
  RT_CLASS(ControlCopy, rt::NativeObject, "system.ControlCopy")

 public:
  struct Chapter;
  struct Gate {
    int32_t id = 0;
    std::weak_ptr<Chapter> parent;
    bool open = false;
    std::optional<::model::CopySmallModel> item;  // none when the gate table has no row for the id
  };
  struct Chapter {
    int32_t id = 0;
    int32_t kind = 0;
    bool open = false;
    std::shared_ptr<rt::Object> item;  // the copyBig row (kinds 1, 2) or the activityMessage row (kind 3)
    std::vector<std::shared_ptr<Gate>> list;
  };

  static constexpr int32_t kMainLine = 1;
  static constexpr int32_t kDemonSealing = 2;
  static constexpr int32_t kActivity = 3;

  static std::shared_ptr<ControlCopy> create(TableSource read) { return std::make_shared<ControlCopy>(std::move(read)); }
  explicit ControlCopy(TableSource read) : read_(std::move(read)) {}

  // Rebuilds the tree from the tables and opens the default gates, each with a progress record.
  void getPlanInfo();
  // The gate entry, or null (logged) when nothing was built or the gate is unknown. Opening opens its
  // chapter; closing leaves the chapter as it is.
  std::shared_ptr<Gate> setGateOpen(int32_t gateId, bool open);
  bool getGateOpen(int32_t gateId) const;
  // A progress record of the gate exists and holds stars.
  bool getGateComplete(int32_t gateId) const;
  void closeAllType(int32_t kind);
  // Replaces the progress records, the progress mark and the activity windows with the reply's.
  void getServerInfo(const game::net::SC_PACK_PLAYER_PROGRESS_DATA_RS1& reply) override;
  // The open chapters of kind 1 or 2, highest chapter id first; none for kind 3 (see getTypeList3).
  std::optional<std::vector<::model::CopyBigModel>> getTypeList(int32_t kind) const;
  // The activity chapters whose window runs now (start < now < end, in whole seconds), in table order.
  std::vector<::model::ActivityMessageModel> getTypeList3() const;
  // The open gates of a chapter that have a row, highest gate id first.
  std::vector<::model::CopySmallModel> getBigList(int32_t chapterId) const;

  bool built() const { return built_; }
  const std::vector<std::shared_ptr<Chapter>>* chaptersOf(int32_t kind) const;
  std::shared_ptr<Chapter> chapter(int32_t chapterId) const;
  std::shared_ptr<Gate> gate(int32_t gateId) const;

 private:
  struct ChapterRow {
    int32_t id;
    std::shared_ptr<rt::Object> row;
  };
  void buildKind(int32_t kind, const std::vector<ChapterRow>& rows, const ::model::ReadModel& read);
  void logError(const std::string& text) const;
  void logUnknownKind(int32_t kind) const;

  TableSource read_;
  bool built_ = false;
  std::map<int32_t, std::vector<std::shared_ptr<Chapter>>> info_;
  std::unordered_map<int32_t, std::shared_ptr<Chapter>> copyBig_;
  std::unordered_map<int32_t, std::shared_ptr<Gate>> copySmall_;
};

}  // namespace game::control
