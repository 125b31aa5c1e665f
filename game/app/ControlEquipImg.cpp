/*
 * Collects the distinct icon pictures of equipment and items from the tables and serves them by id
 * through the small-icon cache it extends. create() gathers the picture keys first and then starts
 * the cache, which asks for its sources by index; getImage() turns an id and a type into the same
 * kind of key.
 */
#include "game/app/ControlEquipImg.h"

#include <set>

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/app/ControllerTable.h"

namespace app {
namespace {

void errorLog(const std::string& text) {
  frame::g::log().pushLog(frame::LogSource::ofClass("ControlEquipImg"), frame::LogType::_ErrorLog, text);
}

}  // namespace

// The tables must be set, since they are read here without a check. The key list has to be
// complete before begin(), because sourceAt() indexes into it.
std::shared_ptr<ControlEquipImg> ControlEquipImg::create(OnceCallback<> complete, bool rebuild, bool inCacheDirectory,
                                                         model::SystemModel sys,
                                                         std::shared_ptr<model::ReadModel> read,
                                                         IconCacheHooks hooks) {
  Names names{"equipimghead.img", "equipimgbody.img", "开始抓取装备文件!", "装备文件抓取完毕", false};
  std::shared_ptr<ControlEquipImg> self(new ControlEquipImg(std::move(names), std::move(complete), rebuild,
                                                            inCacheDirectory, std::move(sys), std::move(read),
                                                            std::move(hooks)));
  std::set<std::string> seen;
  // Keeps the first occurrence of each key and drops "0". For example, the images "12", "0", "12",
  // "7" leave "12", "7".
  auto add = [&](const std::string& image) {
    if (image != "0" && seen.insert(image).second) self->images_.push_back(image);
  };
  for (const auto& row : self->read_->cardEquip().getAll()) add(row.Image());
  for (const auto& row : self->read_->itemData().getAll()) add(row.Image());
  self->begin();
  return self;
}

// The index must be below the size of images_, as it is not checked. The key "305" gives the path
// "assets/img/equip/big/305.png".
std::optional<SmallIconCache::Source> ControlEquipImg::sourceAt(size_t index) const {
  const std::string& key = images_[index];
  return Source{key, "assets/img/equip/big/" + key + ".png", std::nullopt};
}

// A side of zero or less is refused, and the stage scale is logged with it.
bool ControlEquipImg::sideUsable(int32_t side) const {
  if (side > 0) return true;
  errorLog("出错啦,可能是比例有问题!" + rt::Value(sys_.stageScale()).toString());
  return false;
}

// Equipment and items have separate tables and id columns, but both lead to the row's picture key,
// so rows with the same picture share one icon. An unknown id or type is logged and gives null.
std::shared_ptr<ui::BitmapSprite> ControlEquipImg::getImage(uint32_t id, int32_t type) {
  std::string key;
  if (type == kEquipment) {
    const auto row = read_->cardEquip().getItem("Id", rt::Value(id));
    if (!row) {
      errorLog("[通知:策划]在cardEquip表中未找到ID为" + std::to_string(id) + "信息");
      return nullptr;
    }
    key = row->Image();
  } else if (type == kItem) {
    const auto row = read_->itemData().getItem("Itemid", rt::Value(static_cast<int32_t>(id)));
    if (!row) {
      errorLog("[通知:策划]在itemData表中未找到ID为" + std::to_string(id) + "信息");
      return nullptr;
    }
    key = row->Image();
  } else {
    errorLog("[通知:前端]获取装备或材料地址type不对 : " + std::to_string(type));
    return nullptr;
  }
  return imageOf(key);
}

// The stage's callback goes into the cache itself, and start.changed becomes its rebuild flag. No
// Held wrapper is needed because the cache is itself a Controller.
std::shared_ptr<Controller> makeControlEquipImg(MainFrame&, ControllerStart& start) {
  auto& all = AllData::getInstance();
  return ControlEquipImg::create(std::move(start.done), start.changed, start.inCacheDirectory, all.sys(),
                                 all.readPointer());
}

}  // namespace app
