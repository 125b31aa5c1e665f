#pragma once
// AllData: the one global object of the client. Every module reaches through it the player state
// (`info`), the settings (`sys`), the configuration tables (`read`), the raw trees behind them, the data
// packs, and the result-code alerts of failed server requests.
//
// The start-up publishes the named objects "allInfo", "allRead", "allSys" and "mainFrame" before the
// first getInstance(), which wraps them; later calls return the same object.
//
// EXAMPLE:
//   auto& all = app::AllData::getInstance();
//   if (all.sys().music() == 0) ...
//   rt::Value pack = all.file_pathobj("config/plan/config.mbin");

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/BitmapData.h"
#include "engine/value/Function.h"
#include "engine/value/Object.h"
#include "engine/value/Value.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/read_copy.h"
#include "game/model/system_root.h"

namespace lib {
class GFile;
class GFileBase;
class BitmapMovieData;
}  // namespace lib

namespace ui {
class BitmapSprite;
}
namespace game::net {
class SC_PACK_PLAYER_PROGRESS_DATA_RS1;
}

namespace app {

class MainFrame;
class DataPackSets;

// What a server result code does besides (or instead of) its alert.
enum class ResultCodeAction : uint8_t {
  OpenCardBag,    ///< only the card-bag pop-up, no alert
  DebugMac,       ///< runs "Debug.发送MAC"
  LoginLost,      ///< login window, an uncloseable alert, the browser removed
  ReturnHome,     ///< back to the home module
  FriendList,     ///< the friend list is fetched again
};

struct ResultCodeRow {
  uint32_t code;
  ResultCodeAction action;
};

// The codes with an action of their own, in one table.
const std::vector<ResultCodeRow>& resultCodeTable();

class AllData {
 public:
  static AllData& getInstance();
  static bool exists();

  AllData(const AllData&) = delete;
  AllData& operator=(const AllData&) = delete;

  const std::shared_ptr<rt::Object>& allInfo() const { return allInfo_; }
  const std::shared_ptr<rt::Object>& allRead() const { return allRead_; }
  const std::shared_ptr<rt::Object>& allSys() const { return allSys_; }
  model::InfoModel& info() { return info_; }
  model::SystemModel& sys() { return sys_; }
  model::ReadModel& read() { return *read_; }
  const std::shared_ptr<model::ReadModel>& readPointer() const { return read_; }
  void setRead(std::shared_ptr<model::ReadModel> read);
  // The player-state rules' view of the current tables.

  // The start-up object, when it is still alive.
  std::shared_ptr<MainFrame> mainFrame() const { return mainFrame_.lock(); }

  // Data packs: the downloaded set first, then the shipped one.
  rt::Value file_pathobj(const std::string& path);
  std::shared_ptr<lib::GFileBase> file_path(const std::string& path);
  std::shared_ptr<rt::BitmapData> file_bitmapData(const std::string& path);
  // Reads the node at `path` without waiting for its picture, whose decoding starts; quiet when there is none.
  void file_prefetch(const std::string& path);
  std::shared_ptr<lib::BitmapMovieData> file_bitmapMovie(const std::string& path);
  void file_disposeObj(const std::string& path);
  void file_pathRecover(const std::string& prefix, bool isRecover);

  // Scratch set: pictures that screens keep for later starts.
  void fileTemp_save_bitmap(const std::string& path, const std::shared_ptr<rt::BitmapData>& bitmap);
  std::shared_ptr<rt::BitmapData> fileTemp_get_bitmap(const std::string& path);
  void fileTemp_del(const std::string& path);
  std::vector<std::shared_ptr<lib::GFileBase>> fileTemp_PathFuzzy(const std::string& prefix);
  // Icons from the icon caches, shown at 95 design pixels; null without the cache or the icon.
  std::shared_ptr<ui::BitmapSprite> getSmallHeadImg(uint32_t cardId);
  std::shared_ptr<ui::BitmapSprite> getSmallEquipImg(uint32_t typeId, int32_t kind = 2);

  // Forwards to the tips controller and the campaign progression of the start-up; until the controller is
  // made each writes a warning line and answers nothing (false, empty).
  void tips_run(uint32_t kind, const std::vector<rt::Value>& args);
  void tips_exit();
  void tips_clear();
  bool getPrizePlaying();
  // Whether the gate exists (and was set).
  bool copy_setGateOpen(int32_t gateId, bool open);
  bool copy_getGateOpen(int32_t gateId);
  bool copy_getGateComplete(int32_t gateId);
  void copy_closeAllType(int32_t kind);
  void copy_getServerInfo(const game::net::SC_PACK_PLAYER_PROGRESS_DATA_RS1& reply);
  std::optional<std::vector<model::CopyBigModel>> copy_getTypeList(int32_t kind);
  std::vector<model::CopySmallModel> copy_getBigList(int32_t chapterId);
  std::vector<model::ActivityMessageModel> activity_getTypeList3();

  // The alert or action for a failed request's result code.
  void socketError(uint32_t code);
  // The alert for a reply that does not belong to its request.
  void socketIdError();
  // The alert for a reply the client cannot read (cut off before its last field), in the connection's
  // words, for a request that asked for the connection's alert.
  void socketUnusable();
  // The one ending of a request that changes state whose answer was lost: it may have gone through, and the
  // next login shows what it did.
  void outcomeUnknown();
  // The ending of a request that changes state of which nothing was sent: the connection's failure, in
  // the words of its connect alert.
  void connectFailed();
  // Opens the story pop-up with its four arguments.
  void openStory(int32_t storyId, int32_t battle, const rt::Value& callback = rt::Value(),
                 const rt::Value& arguments = rt::Value());

 private:
  AllData();
  std::shared_ptr<DataPackSets> packs() const;
  // The set holding the path, downloaded first; null when neither does.
  std::shared_ptr<lib::GFile> holderOf(const std::string& path) const;

  std::shared_ptr<rt::Object> allInfo_;
  std::shared_ptr<rt::Object> allRead_;
  std::shared_ptr<rt::Object> allSys_;
  std::weak_ptr<MainFrame> mainFrame_;
  model::InfoModel info_;
  model::SystemModel sys_;
  std::shared_ptr<model::ReadModel> read_;
};

}  // namespace app
