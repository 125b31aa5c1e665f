/*
 * Holds the program-wide table of controller slots and builds controllers from it. A stage's slots
 * come from controllersOf(), and ControllerSet::make() turns a slot into a controller, preferring
 * a maker given to that set over the slot's own, and keeps the result by field for find(). Makers
 * can thus be replaced at two levels: setControllerMaker() changes the shared table, while the
 * makers passed to a ControllerSet affect that set alone.
 */
#include "game/app/ControllerTable.h"

#include "engine/base/ClassWideState.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/BattleControllers.h"
#include "game/app/BuyAlertController.h"
#include "game/app/ConnectionControllers.h"
#include "game/app/ControlEquipImg.h"
#include "game/app/ControlGFile.h"
#include "game/app/ControlHeadImg.h"
#include "game/app/ControlLanguage.h"
#include "game/app/ControlQuality.h"
#include "game/app/ControlSound.h"
#include "game/app/ASLanguage.h"
#include "game/app/HttpChangeManage.h"
#include "game/app/IndexVideo.h"
#include "game/app/HttpJFQManage.h"
#include "game/app/HttpLogManage.h"
#include "game/app/MainFrame.h"
#include "game/app/PushNoticeManage.h"
#include "game/app/TaskController.h"
#include "game/app/PlayerStateControllers.h"

namespace app {
namespace {

// Row order is creation order within a stage, so moving a row changes which controllers exist when
// the next one is made. A nullptr maker keeps the row listed while ControllerSet::make() logs a
// skip. The fields must stay distinct, since controllerSlot() stops at the first match and made
// controllers are stored by field.
std::vector<ControllerSlot> builtIn() {
  return {
      {"httpJFQManage", "HttpJFQManage", StartStage::A,
       [](MainFrame&, ControllerStart&) -> std::shared_ptr<Controller> { return HttpJFQManage::create(); }},
      {"httpLogManage", "HttpLogManage", StartStage::F,
       [](MainFrame&, ControllerStart&) -> std::shared_ptr<Controller> {
         auto log = HttpLogManage::create();
         log->pusLog(1);
         return log;
       }},
      {"controlMassage", "ControlMassage", StartStage::F, makeControlMassage},
      {"controlSocket", "ControlSocket", StartStage::F, makeControlSocket},
      {"controlClientVer", "ControlClientVersion", StartStage::F, makeControlClientVersion},
      {"controlGFile", "ControlGFile", StartStage::G, makeControlGFile},
      {"indexVideo", "IndexVideo", StartStage::H,
       [](MainFrame& m, ControllerStart& start) -> std::shared_ptr<Controller> {
         // Moves the continuation out of start, so this row needs a caller that has filled
         // start.done; makeStage() passes a default one.
         return IndexVideo::create(m.displayStage(), ASLanguage::o().defaultGfile + "/language_movie/index_video.flv",
                                   std::move(start.done));
       }},
      {"controlSound", "ControlSound", StartStage::J,
       [](MainFrame& m, ControllerStart&) -> std::shared_ptr<Controller> {
         // The lambda holds the frame by reference, so the frame must outlive the controller.
         // ControlSound::create() already calls it while this maker is running.
         return ControlSound::create(m.loop(), [&m] { m.sysSave(); });
       }},
      {"controlTips", "ControlTips", StartStage::L, makeControlTips},
      {"copyCount", "ControlCopy", StartStage::L, makeControlCopy},
      {"roleCardCount", "RoleCardCount", StartStage::L, nullptr},
      {"controlTask", "ControlTask", StartStage::L, makeControlTask},
      {"controlQuality", "ControlQuality", StartStage::L,
       [](MainFrame& m, ControllerStart&) -> std::shared_ptr<Controller> {
         return ControlQuality::create(m.displayStage());
       }},
      {"controlLanguage", "ControlLanguage", StartStage::L,
       [](MainFrame&, ControllerStart&) -> std::shared_ptr<Controller> { return ControlLanguage::create(); }},
      {"controlSocketStru", "ControlSocketStru", StartStage::L, makeControlSocketStru},
      {"controlRound", "ControlRound", StartStage::L, makeControlRound},
      {"controlPK", "ControlPK", StartStage::L, makeControlPK},
      {"controlBangZhan", "ControlBangZhan", StartStage::L, makeControlBangZhan},
      {"controlWorldBoss", "ControlWorldBoss", StartStage::L, makeControlWorldBoss},
      {"controlUserInfo", "ControlUserInfo", StartStage::L, makeControlUserInfo},
      {"controlBuyAlert", "ControlBuyAlert", StartStage::L, makeControlBuyAlert},
      {"controlRepeatTimer", "ControlRepeatTimer", StartStage::L, makeControlRepeatTimer},
      {"controlRectUtils", "ControlRectUtils", StartStage::L, nullptr},
      {"controlUserLoad", "ControlUserLoad", StartStage::L, makeControlUserLoad},
      {"webView", "WebView", StartStage::L, makeWebView},
      // Made only when its client variable allows (MainFrame decides).
      {"pushNoticeManage", "PushNoticeManage", StartStage::L,
       [](MainFrame&, ControllerStart&) -> std::shared_ptr<Controller> { return PushNoticeManage::create(); }},
      // The equipment cache first, then the card-head cache; both report readiness (the start-up waits).
      {"controlEquipImg", "ControlEquipImg", StartStage::L, makeControlEquipImg},
      {"controlHeadImg", "ControlHeadImg", StartStage::L, makeControlHeadImg},
      {"httpChangeManage", "HttpChangeManage", StartStage::L,
       [](MainFrame&, ControllerStart&) -> std::shared_ptr<Controller> { return HttpChangeManage::create(); }},
  };
}

// Built on the first call, so it can be used during static initialisation whatever the order of
// the source files.
std::vector<ControllerSlot>& table() {
  static std::vector<ControllerSlot> t = builtIn();
  return t;
}

}  // namespace

// Every slot back to its built-in maker.
RT_CLASS_WIDE_STATE([] { table() = builtIn(); });

const std::vector<ControllerSlot>& controllerTable() { return table(); }

// The pointers lead into the table itself: they show a maker replaced later, but must not be kept
// across a reset of the whole table.
std::vector<const ControllerSlot*> controllersOf(StartStage stage) {
  std::vector<const ControllerSlot*> out;
  for (const auto& slot : table())
    if (slot.stage == stage) out.push_back(&slot);
  return out;
}

const ControllerSlot* controllerSlot(std::string_view field) {
  for (const auto& slot : table())
    if (slot.field == field) return &slot;
  return nullptr;
}

// An unknown field changes nothing. The maker is moved into the matching slot and the loop runs
// on, which relies on the fields being distinct: a second match would receive a moved-from maker.
void setControllerMaker(std::string_view field, ControllerMaker make) {
  for (auto& slot : table())
    if (slot.field == field) slot.make = std::move(make);
}

std::shared_ptr<Controller> ControllerSet::make(const ControllerSlot& slot, MainFrame& frame, ControllerStart& start) {
  const auto given = makers_.find(std::string(slot.field));
  // An entry in makers_ wins even when it is empty, so giving an empty maker for a field switches
  // that controller off, with the skip logged.
  const ControllerMaker& maker = given != makers_.end() ? given->second : slot.make;
  if (!maker) {
    frame::g::log().pushLog(frame::LogSource::ofClass("MainFrame"), frame::LogType::_UserAction,
                            "控制器未实现,跳过 : " + std::string(slot.field) + " (" + std::string(slot.className) + ")");
    return nullptr;
  }
  auto made = maker(frame, start);
  // Stored after the maker returns, so a start.done that runs inside the maker cannot reach the
  // new controller through find() yet. A null result leaves an earlier entry for the field in
  // place.
  if (made) made_[std::string(slot.field)] = made;
  return made;
}

void ControllerSet::makeStage(StartStage stage, MainFrame& frame) {
  for (const ControllerSlot* slot : controllersOf(stage)) {
    // Fresh for each slot, so nothing a maker moves out or changes carries over to the next one.
    ControllerStart start;
    make(*slot, frame, start);
  }
}

void ControllerSet::keep(std::string field, std::shared_ptr<Controller> controller) {
  // Replaces the entry already under the field, if there is one, and gives up this set's share of
  // the old controller.
  made_[std::move(field)] = std::move(controller);
}

std::shared_ptr<Controller> ControllerSet::find(std::string_view field) const {
  // The map is keyed by std::string with the default hash, so the view has to be copied into a key
  // for the lookup.
  auto it = made_.find(std::string(field));
  return it == made_.end() ? nullptr : it->second;
}

}  // namespace app
