/*
 * Supplies the screen services that need the handlers, the language pack, the system browser or
 * the scratch store; the class's inline overrides pass the rest on to shell_. Armies come from
 * handle::PVPDataManager, friends from handle::GetFriendListCout, scratch pictures and the prize
 * flag from app::AllData. The object holds no state besides shell_, so an answer reflects those
 * owners at the moment of the call.
 */
#include "game/view/ProgramScreenServices.h"

#include <string>
#include <utility>

#include "engine/media/WebView.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/app/HeldController.h"
#include "game/app/MainFrame.h"
#include "game/view/Lang.h"
#include "lib/file/GFileBase.h"
#include "game/handle/AwardDataManager.h"
#include "game/handle/GetFriendListCout.h"
#include "game/handle/PVPDataManager.h"
#include "game/handle/RoleCardCount.h"
#include "ui/language/LanguageManage.h"

namespace view {

ProgramScreenServices::ProgramScreenServices(std::shared_ptr<app::SoundPort> sounds) : shell_(std::move(sounds)) {}

bool ProgramScreenServices::openAddress(const std::string& url) {
  const rt::Status opened = rt::WebView::openInSystemBrowser(frame::g::loop(), url);
  // A machine without a browser opens nothing: the log says why a link did not open.
  if (!opened.ok())
    log(frame::LogType::_Warning, "系统浏览器无法打开 " + url + " : " + opened.message(), frame::LogSource::ofClass("ProgramScreenServices"));
  return opened.ok();
}

// Walks from the global root to its main frame, to the controller registered as "roleCardCount",
// to the object that controller holds. A link missing on the way ends in a log line and 0, so only
// the log tells that case from a rage of 0.
uint32_t ProgramScreenServices::startRage(uint32_t serverId) {
  auto frame = app::AllData::exists() ? app::AllData::getInstance().mainFrame() : nullptr;
  auto held = frame ? frame->controllerAs<app::Held<handle::RoleCardCount>>("roleCardCount") : nullptr;
  if (!held || !held->held()) {
    frame::g::mlog("startRage 没有卡牌规则对象 : " + std::to_string(serverId));
    return 0;
  }
  return held->held()->getRage(serverId);
}

std::shared_ptr<rt::BitmapData> ProgramScreenServices::languageImage(std::string_view id) {
  return ui::language().getBitmapData(std::string(id));
}

std::shared_ptr<rt::BitmapData> ProgramScreenServices::scratchPicture(std::string_view address) {
  return app::AllData::getInstance().fileTemp_get_bitmap(std::string(address));
}

void ProgramScreenServices::storeScratchPicture(std::string_view address, const std::shared_ptr<rt::BitmapData>& picture) {
  app::AllData::getInstance().fileTemp_save_bitmap(std::string(address), picture);
}

std::vector<std::string> ProgramScreenServices::scratchAddresses(std::string_view prefix) {
  std::vector<std::string> out;
  // The result holds copies of the paths, so a caller may delete entries with deleteScratchPicture
  // while looping over it.
  for (const auto& entry : app::AllData::getInstance().fileTemp_PathFuzzy(std::string(prefix)))
    if (entry) out.push_back(entry->path);
  return out;
}

void ProgramScreenServices::deleteScratchPicture(std::string_view address) {
  app::AllData::getInstance().fileTemp_del(std::string(address));
}

std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> ProgramScreenServices::armyOf(uint32_t userId) {
  auto entry = handle::PVPDataManager::getArmyDataByID(userId);
  // An unknown player and an entry kept without an army both read as null.
  return entry ? entry->army : nullptr;
}

// Builds a fresh entry instead of editing the cached one. Only the id and the name are set on its
// arena model; its other fields keep the values of a new model.
void ProgramScreenServices::storeArmy(uint32_t userId, const std::string& name,
                                      std::shared_ptr<game::net::Stru_PLAYER_DETAIL_ARMY> army) {
  auto entry = std::make_shared<handle::ArmyData>();
  entry->userID = userId;
  model::InfoPlayerPVPModel arena;
  arena.setUserID(userId);
  arena.setStrName(name);
  entry->pvpdata = arena;
  entry->army = std::move(army);
  // The entry is complete before it is handed over; the local pointer is empty afterwards.
  handle::PVPDataManager::addArmyData(std::move(entry));
}

void ProgramScreenServices::playPrizeResult(const rt::Value& gains, const ::game::control::GainsPanel& panel) {
  handle::playPrizeResult(gains, panel);
}

bool ProgramScreenServices::getPrizePlaying() { return app::AllData::getInstance().getPrizePlaying(); }

void ProgramScreenServices::refreshFriends(std::function<void()> done, std::function<void()> failed) {
  handle::GetFriendListCout::friendList(std::move(done), std::move(failed));
}

}  // namespace view
