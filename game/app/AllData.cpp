/*
 * Gives the program one access point to the player's data, the data packs, the image caches and
 * the controllers behind the main frame. The single instance is made on first use, builds its
 * models on object trees shared by name through the bridge, and holds the main frame weakly. Each
 * call therefore locks the frame again and falls back to null, false or an empty list when it is
 * gone. File reads try the downloaded set before the shipped one, saved pictures live in a
 * separate scratch set, and server result codes end in alerts and follow-up actions.
 */
#include "game/app/AllData.h"

#include <algorithm>

#include "engine/base/ClassWideState.h"
#include "engine/value/ClassRegistry.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Load.h"
#include "frame/log/LogType.h"
#include "game/app/ASLanguage.h"
#include "game/app/ControlEquipImg.h"
#include "game/app/ControlHeadImg.h"
#include "game/app/DataPackSets.h"
#include "game/app/IGameAlert.h"
#include "game/app/MainFrame.h"
#include "game/control/Scene.h"
#include "game/model/ItemNames.h"
#include "game/model/system_temp.h"
#include "game/app/Prompts.h"
#include "game/control/ControlCopy.h"
#include "game/control/ControlKeys.h"
#include "game/control/ControlTips.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "lib/file/BitmapMovieData.h"
#include "lib/file/GBitmapData.h"
#include "lib/file/GFile.h"
#include "engine/crypto/Md5.h"
#include "ui/language/LanguageManage.h"

namespace app {
namespace {

frame::LogSource logSource() { return frame::LogSource::ofClass("AllData"); }
void errorLine(const std::string& text) { frame::g::log().pushLog(logSource(), frame::LogType::_ErrorLog, text); }

std::unique_ptr<AllData>& slot() {
  static std::unique_ptr<AllData> instance;
  return instance;
}

// A new program starts without the player's data; made again on first use.
void forgetInstance() { slot().reset(); }

std::shared_ptr<rt::Object> namedTree(std::string_view name) {
  rt::Value v = frame::g::bridge().getObjByName(name, false);
  if (auto o = v.objectRef()) return o;
  // Without the start-up (tests of a module alone): an empty tree published under the name.
  auto tree = rt::Object::create();
  // Publishing the new tree means a later look-up of the same name finds this one, so models and
  // other readers share their data.
  frame::g::bridge().setObjByName(name, rt::Value(tree), false, true);
  return tree;
}

constexpr uint32_t kCardBagFull = 2147543663u;

std::string lang(const std::string& id) { return ui::language().getString(id); }

// The login-lost prompt shared by two result codes and the reply-id alert.
void loginLost(const std::string& content) {
  scene::openWindow(items::kLoginview);
  PromptOptions dialog;
  dialog.title = lang("GLEW0002");
  dialog.content = lang(content);
  // The exit button is the one button set, and canClose is left at its default, unlike in
  // plainPrompt.
  dialog.exit = PromptButton{lang("GLEW0003"), nullptr};
  showPrompt(dialog);
}

// A prompt of language texts whose one button only closes it.
void plainPrompt(const std::string& title, const std::string& content, const std::string& button) {
  PromptOptions dialog;
  dialog.title = lang(title);
  dialog.content = lang(content);
  dialog.canClose = true;
  dialog.yes = PromptButton{lang(button), nullptr};
  showPrompt(dialog);
}

}  // namespace

RT_CLASS_WIDE_STATE(forgetInstance);

// Links result codes to what socketError does beyond showing the alert. A code without a row gets
// the alert alone; OpenCardBag replaces the alert.
const std::vector<ResultCodeRow>& resultCodeTable() {
  static const std::vector<ResultCodeRow> table = {
      {kCardBagFull, ResultCodeAction::OpenCardBag}, {2147493651u, ResultCodeAction::DebugMac},
      {2147503650u, ResultCodeAction::LoginLost},    {2147503661u, ResultCodeAction::LoginLost},
      {2147503703u, ResultCodeAction::ReturnHome},   {2147543661u, ResultCodeAction::FriendList},
  };
  return table;
}

// The models are built on the three trees, so the trees must be initialised first. C++ follows the
// order of the member declarations in the class, not the order of this list; keep the two in step.
AllData::AllData()
    : allInfo_(namedTree("allInfo")),
      allRead_(namedTree("allRead")),
      allSys_(namedTree("allSys")),
      info_(model::InfoModel::getThis(allInfo_, "allInfo", "")),
      sys_(model::SystemModel::getThis(allSys_, "allSys", "")),
      read_(model::ReadModel::getThis(allRead_)) {
  // Looked up while the instance is being made. If no main frame is published by then, mainFrame_
  // starts empty and the pack, image and controller calls below take their fallback paths.
  if (auto* frameObject = frame::g::bridge().getObjByName("mainFrame", false).asNative<MainFrame>())
    mainFrame_ = std::static_pointer_cast<MainFrame>(frameObject->shared_from_this());
  info_.setDefault();
}

// The reference is valid until forgetInstance resets the slot; code that may outlive that should
// call this again.
AllData& AllData::getInstance() {
  auto& s = slot();
  if (!s) s.reset(new AllData());
  return *s;
}

// Tests the slot alone. Calling getInstance for this would create the instance and publish its
// trees.
bool AllData::exists() { return slot() != nullptr; }

void AllData::setRead(std::shared_ptr<model::ReadModel> read) {
  // A null model is ignored, so the current one stays in use.
  if (!read) return;
  read_ = std::move(read);
}

std::shared_ptr<DataPackSets> AllData::packs() const {
  auto frameObject = mainFrame_.lock();
  return frameObject ? frameObject->dataPacks() : nullptr;
}

std::shared_ptr<lib::GFile> AllData::holderOf(const std::string& path) const {
  auto sets = packs();
  if (!sets) return nullptr;
  // Order decides: with the same path in both sets, the downloaded entry hides the shipped one.
  // Presence is all that is tested, not whether the entry can be read. Either set may be null.
  for (const auto& set : {sets->gfile(), sets->gBase()})
    if (set && set->getPath(path)) return set;
  return nullptr;
}

rt::Value AllData::file_pathobj(const std::string& path) {
  auto holder = holderOf(path);
  if (!holder) {
    errorLine("GFile 资源获取失败 : " + path);
    return rt::Value::null();
  }
  return holder->getPathObj(path);
}

std::shared_ptr<lib::GFileBase> AllData::file_path(const std::string& path) {
  auto holder = holderOf(path);
  if (!holder) {
    errorLine("GFile Error : " + path);
    return nullptr;
  }
  return holder->getPath(path);
}

std::shared_ptr<rt::BitmapData> AllData::file_bitmapData(const std::string& path) {
  // Logs a path that neither set has; the second holderOf below then finds nothing and adds no
  // further line.
  const rt::Value v = file_pathobj(path);
  // The caller may read the pixels at once: a picture still waiting for its decoding is decoded now.
  if (auto holder = holderOf(path))
    if (auto* picture = dynamic_cast<lib::GBitmapData*>(holder->getPath(path).get())) picture->decodeNow();
  // shared_from_this gives the caller a share in the bitmap itself, so it outlives the local
  // value. An entry that is no bitmap gives null.
  if (auto* bitmap = v.asNative<rt::BitmapData>()) return std::static_pointer_cast<rt::BitmapData>(bitmap->shared_from_this());
  return nullptr;
}

void AllData::file_prefetch(const std::string& path) {
  // Runs the same read as file_pathobj and drops the result. A missing path passes without an
  // error line, since nobody is waiting for the object.
  if (auto holder = holderOf(path)) holder->getPathObj(path);
}

void AllData::file_disposeObj(const std::string& path) {
  auto holder = holderOf(path);
  if (!holder) {
    errorLine("GFile 资源获取失败 : " + path);
    return;
  }
  if (auto node = holder->getPath(path)) {
    // Marked recoverable before the disposal, which undoes an earlier file_pathRecover(prefix,
    // false) for this node. Only the set that holderOf picks is touched, so a shipped entry hidden
    // by a downloaded one stays as it is.
    node->setIsRecover(true);
    node->disposeObj();
  }
}

void AllData::file_pathRecover(const std::string& prefix, bool isRecover) {
  auto sets = packs();
  if (!sets) return;
  // Unlike holderOf, this works on both sets, so hidden shipped entries with the prefix are marked
  // too.
  for (const auto& set : {sets->gfile(), sets->gBase()}) {
    if (!set) continue;
    for (const auto& node : set->getPathFuzzy(prefix)) node->setIsRecover(isRecover);
  }
}

std::shared_ptr<lib::BitmapMovieData> AllData::file_bitmapMovie(const std::string& path) {
  // With movies switched off, an effect path gets a movie of one frame with a fresh data item
  // instead of null. The caller still has something to play, and no pack is read.
  if (!sys_.playMovie() && path.find("view.game.effect.No") != std::string::npos) {
    auto movie = lib::BitmapMovieData::instance();
    auto frameItem = lib::BitmapMovieDataFrameItem::instance();
    frameItem->data = lib::BitmapDataItem::instance();
    movie->data.push_back(frameItem);
    return movie;
  }
  // The entry's name is the last path segment without its final nine characters:
  // "fx/walk.12345678" gives "walk.12345678" (13 characters) and then "walk". A segment of nine
  // characters or fewer gives an empty name.
  std::string name = path.substr(path.find_last_of('/') == std::string::npos ? 0 : path.find_last_of('/') + 1);
  name = name.size() > 9 ? name.substr(0, name.size() - 9) : std::string();
  // A downloaded movie that cannot be read falls back to the shipped one, as a picture does.
  auto sets = packs();
  // A set that yields no movie doesn't end the search; the loop moves on to the next one. This is
  // why holderOf, which stops at the first set with the path, isn't used here.
  for (const auto& holder : {sets ? sets->gfile() : nullptr, sets ? sets->gBase() : nullptr}) {
    if (!holder || !holder->getPath(path)) continue;
    // The entry is a package of entries; the movie is the one named after the file.
    const rt::Value pack = holder->getPathObj(path);
    if (auto* list = pack.asNative<lib::GListBase>()) {
      for (const auto& child : list->list()) {
        if (child->name != name) continue;
        const rt::Value movie = list->getPathObjRun(child);
        // Name and type must both fit; a child with the right name but other content is passed
        // over.
        if (auto* m = movie.asNative<lib::BitmapMovieData>())
          return std::static_pointer_cast<lib::BitmapMovieData>(m->shared_from_this());
      }
    }
  }
  // Also reached when the path exists but its package holds no matching movie.
  errorLine("GFile Error : " + path);
  return nullptr;
}

void AllData::fileTemp_save_bitmap(const std::string& path, const std::shared_ptr<rt::BitmapData>& bitmap) {
  auto sets = packs();
  auto scratch = sets ? sets->sfile() : nullptr;
  // Without a scratch set or a bitmap nothing happens, and an earlier picture under the path is
  // kept.
  if (!scratch || !bitmap) return;
  // The earlier picture goes first, so the path isn't held by two nodes. From here on the old
  // picture is lost even if the push below is refused.
  fileTemp_del(path);
  auto node = lib::GBitmapData::create();
  node->path = path;
  node->name = path;
  node->width = static_cast<uint32_t>(bitmap->width());
  node->height = static_cast<uint32_t>(bitmap->height());
  node->isBuilder = true;
  node->setIsRecover(false);
  node->setObj(rt::Value(bitmap));
  // The encoded body is made before the push because the checksum is taken from its bytes.
  auto body = node->getBodyByte();
  node->md5 = rt::md5Hex(body->data());
  if (!scratch->push(node)) return;
  node->isBuilder = true;
  node->holdStrongly();
  scratch->useBlank = true;
  // The node gets its place in the file before the blank and head data are written, so the head
  // can describe the finished layout.
  scratch->getWritePosition(node);
  scratch->writeBlank();
  scratch->writeHeadFile();
  node->isBuilder = false;
  // The source bytes are released once the writing is done; the node was given the bitmap itself
  // through setObj.
  node->sourceByte.reset();
}

std::shared_ptr<rt::BitmapData> AllData::fileTemp_get_bitmap(const std::string& path) {
  auto sets = packs();
  auto scratch = sets ? sets->sfile() : nullptr;
  // A picture that was never saved is an ordinary answer here: null, with no error line.
  if (!scratch || !scratch->getPath(path)) return nullptr;
  return scratch->getPathObj(path).nativeRef<rt::BitmapData>();
}

void AllData::fileTemp_del(const std::string& path) {
  auto sets = packs();
  auto scratch = sets ? sets->sfile() : nullptr;
  auto node = scratch ? scratch->getPath(path) : nullptr;
  // An unknown path returns before any write, which lets fileTemp_save_bitmap call this without
  // checking first.
  if (!node) return;
  scratch->clear(node);
  // Clearing the node isn't enough: the blank and head data are written again so that the file on
  // disk matches the set.
  scratch->writeBlank();
  scratch->writeHeadFile();
}

std::vector<std::shared_ptr<lib::GFileBase>> AllData::fileTemp_PathFuzzy(const std::string& prefix) {
  auto sets = packs();
  auto scratch = sets ? sets->sfile() : nullptr;
  return scratch ? scratch->getPathFuzzy(prefix) : std::vector<std::shared_ptr<lib::GFileBase>>{};
}

std::shared_ptr<ui::BitmapSprite> AllData::getSmallHeadImg(uint32_t cardId) {
  auto frameObject = mainFrame_.lock();
  // Null covers three cases alike: no main frame, no such controller, or no image from the cache.
  auto cache = frameObject ? frameObject->controllerAs<ControlHeadImg>("controlHeadImg") : nullptr;
  return cache ? cache->getImage(cardId) : nullptr;
}

std::shared_ptr<ui::BitmapSprite> AllData::getSmallEquipImg(uint32_t typeId, int32_t kind) {
  auto frameObject = mainFrame_.lock();
  auto cache = frameObject ? frameObject->controllerAs<ControlEquipImg>("controlEquipImg") : nullptr;
  return cache ? cache->getImage(typeId, kind) : nullptr;
}

namespace {

// The controller a forward goes to, or null with a warning line.
template <typename T>
std::shared_ptr<T> forwardTo(const std::weak_ptr<MainFrame>& owner, std::shared_ptr<T> ShellNeighbours::*slot,
                             const char* operation) {
  // The parameter is a pointer to a member of ShellNeighbours, so one helper serves every
  // controller type; it hides the slot() function above. The returned shared_ptr keeps the
  // controller alive for the length of the forwarded call.
  auto root = owner.lock();
  auto target = root ? root->neighbours().*slot : nullptr;
  if (!target)
    frame::g::log().pushLog(frame::LogSource::ofClass("AllData"), frame::LogType::_Warning,
                            std::string("控制器未创建,跳过 : ") + operation);
  return target;
}

}  // namespace

void AllData::tips_run(uint32_t kind, const std::vector<rt::Value>& args) {
  if (auto tips = forwardTo(mainFrame_, &ShellNeighbours::tips, "tips_run")) tips->run(kind, args);
}

void AllData::tips_exit() {
  if (auto tips = forwardTo(mainFrame_, &ShellNeighbours::tips, "tips_exit")) tips->exit();
}

void AllData::tips_clear() {
  if (auto tips = forwardTo(mainFrame_, &ShellNeighbours::tips, "tips_clear")) tips->clear();
}

bool AllData::getPrizePlaying() {
  auto tips = forwardTo(mainFrame_, &ShellNeighbours::tips, "getPrizePlaying");
  // Without the controller the answer is false, the same as when no prize is playing.
  return tips && tips->getPrizePlaying();
}

bool AllData::copy_setGateOpen(int32_t gateId, bool open) {
  auto copy = forwardTo(mainFrame_, &ShellNeighbours::campaign, "copy_setGateOpen");
  // The controller answers with a pointer; null becomes false, as a missing controller does.
  return copy && copy->setGateOpen(gateId, open) != nullptr;
}

bool AllData::copy_getGateOpen(int32_t gateId) {
  auto copy = forwardTo(mainFrame_, &ShellNeighbours::campaign, "copy_getGateOpen");
  return copy && copy->getGateOpen(gateId);
}

bool AllData::copy_getGateComplete(int32_t gateId) {
  auto copy = forwardTo(mainFrame_, &ShellNeighbours::campaign, "copy_getGateComplete");
  return copy && copy->getGateComplete(gateId);
}

void AllData::copy_closeAllType(int32_t kind) {
  if (auto copy = forwardTo(mainFrame_, &ShellNeighbours::campaign, "copy_closeAllType")) copy->closeAllType(kind);
}

void AllData::copy_getServerInfo(const game::net::SC_PACK_PLAYER_PROGRESS_DATA_RS1& reply) {
  if (auto copy = forwardTo(mainFrame_, &ShellNeighbours::campaign, "copy_getServerInfo")) copy->getServerInfo(reply);
}

std::optional<std::vector<model::CopyBigModel>> AllData::copy_getTypeList(int32_t kind) {
  auto copy = forwardTo(mainFrame_, &ShellNeighbours::campaign, "copy_getTypeList");
  // A missing controller gives nullopt, which the caller can't tell from a nullopt of the
  // controller itself; the warning line of forwardTo marks the difference.
  return copy ? copy->getTypeList(kind) : std::nullopt;
}

std::vector<model::CopySmallModel> AllData::copy_getBigList(int32_t chapterId) {
  auto copy = forwardTo(mainFrame_, &ShellNeighbours::campaign, "copy_getBigList");
  // Here a missing controller looks like a chapter without entries: an empty list.
  return copy ? copy->getBigList(chapterId) : std::vector<model::CopySmallModel>{};
}

std::vector<model::ActivityMessageModel> AllData::activity_getTypeList3() {
  auto copy = forwardTo(mainFrame_, &ShellNeighbours::campaign, "activity_getTypeList3");
  return copy ? copy->getTypeList3() : std::vector<model::ActivityMessageModel>{};
}

void AllData::socketError(uint32_t code) {
  const auto& table = resultCodeTable();
  const auto found = std::find_if(table.begin(), table.end(), [code](const ResultCodeRow& r) { return r.code == code; });
  const ResultCodeRow* row = found == table.end() ? nullptr : &*found;  // null: the code asks no action
  // Handled ahead of the alert because its window takes the alert's place.
  if (row && row->action == ResultCodeAction::OpenCardBag) {
    scene::openWindow(items::kRoleCardNumOutPanel);
    return;
  }
  // The code in decimal is itself the id of its language text.
  const std::string decimal = std::to_string(code);
  const std::string text = lang(decimal);
  auto alert = scene::openWindowAs<IGameAlert>(items::kGameAlert);
  // Without the alert window, a plain prompt with fixed English words shows the number, so it
  // doesn't depend on a language text. The method ends here, and the row's action isn't run.
  if (!alert) {
    PromptOptions dialog;
    dialog.title = "Server Error";
    dialog.content = "ID : " + decimal;
    dialog.windowTitle = "Server Error";
    dialog.canClose = true;
    dialog.yes = PromptButton{"OK", nullptr};
    showPrompt(dialog);
    errorLine("socketError : 没有获取到 view_gameAlert");
    return;
  }
  alert->setTitle(lang("2000000000"));
  // A code without a text of its own gets the general one with the number filled in: for code 5,
  // lang("5") is empty, so "2000000001" is used with "5".
  alert->setContent(text.empty() ? ui::language().getString("2000000001", decimal) : text);
  alert->setAutoClose(5000);
  alert->setClickClose(true);
  if (!row) return;
  switch (row->action) {
    // Not reached, since this action returned before the alert was opened.
    case ResultCodeAction::OpenCardBag:
      break;
    case ResultCodeAction::DebugMac:
      frame::g::event().runEventBridge("Debug.发送MAC");
      break;
    case ResultCodeAction::LoginLost:
      // The login window and its prompt come up before the browser is told to go. socketIdError
      // shows the same prompt with another text.
      loginLost("GWE00005");
      frame::g::event().runEventBridge("场景.浏览器", "remove");
      break;
    case ResultCodeAction::ReturnHome:
      scene::switchModule(items::kIndex);
      break;
    case ResultCodeAction::FriendList:
      // The time is set back to 0 before the event runs, so a handler that reads it finds no
      // earlier fetch.
      sys_.asTemp().set("getFriendListLastTime", 0);
      frame::g::event().runEventBridge("Socket.好友列表");
      break;
  }
}

void AllData::socketIdError() { loginLost("GLEW0006"); }

void AllData::socketUnusable() {
  PromptOptions dialog;
  // Takes its texts from ASLanguage, not from lang(), so the prompt can be shown before the
  // language pack is loaded. For that reason plainPrompt, which looks up its ids through lang(),
  // can't stand in for it.
  dialog.title = ASLanguage::o().getStr(game::control::keys::kSendFailTitle);
  dialog.content = ASLanguage::o().getStr(game::control::keys::kSendFailContent);
  dialog.canClose = true;
  dialog.yes = PromptButton{ASLanguage::o().getStr(game::control::keys::kSendFailExit), nullptr};
  showPrompt(dialog);
}

void AllData::outcomeUnknown() {
  namespace keys = game::control::keys;
  // Unlike socketUnusable, this prompt and the one in connectFailed go through lang() and so need
  // the loaded language texts.
  plainPrompt(keys::kOutcomeUnknownTitle, keys::kOutcomeUnknownContent, keys::kOutcomeUnknownOk);
}

void AllData::connectFailed() {
  namespace keys = game::control::keys;
  plainPrompt(keys::kConnectFailTitle, keys::kConnectFailContent, keys::kConnectFailExit);
}

void AllData::openStory(int32_t storyId, int32_t battle, const rt::Value& callback, const rt::Value& arguments) {
  // The window is opened first, because the panel object is looked up right after and must exist
  // by then.
  scene::openWindow(items::kStoryPanel);
  const rt::Value panel = frame::g::loader().asset().asset().getAssetClassObj(std::string(items::kStoryPanel));
  if (auto* object = panel.asNative()) {
    // setInfo is called by name, so the compiler doesn't check these values against it. Their
    // order (story, battle, callback, arguments) and the count 4 must be kept in step with the
    // method by hand.
    const rt::Value values[] = {rt::Value(storyId), rt::Value(battle), callback, arguments};
    rt::ClassRegistry::instance().call(*object, "setInfo", rt::Args(values, 4));
  } else {
    errorLine("openStory : 没有获取到 view_storyPanel");
  }
}

}  // namespace app
