#include "game/app/ControlHeadImg.h"

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/app/ControllerTable.h"
#include "game/model/rules/cards/CampaignRules.h"

namespace app {
namespace {

void errorLog(const std::string& text) {
  frame::g::log().pushLog(frame::LogSource::ofClass("ControlHeadImg"), frame::LogType::_ErrorLog, text);
}

}  // namespace

std::shared_ptr<ControlHeadImg> ControlHeadImg::create(OnceCallback<> complete, bool rebuild, bool inCacheDirectory,
                                                       model::SystemModel sys, std::shared_ptr<model::ReadModel> read,
                                                       IconCacheHooks hooks) {
  Names names{"headimghead.img", "headimgbody.img", "开始抓取头像文件!", "头像文件抓取完毕", true};
  std::shared_ptr<ControlHeadImg> self(new ControlHeadImg(std::move(names), std::move(complete), rebuild,
                                                          inCacheDirectory, std::move(sys), std::move(read),
                                                          std::move(hooks)));
  self->images_ = model::cards::headImageIds(self->read_->cardRole());
  self->begin();
  return self;
}

std::optional<SmallIconCache::Source> ControlHeadImg::sourceAt(size_t index) const {
  const uint32_t id = images_[index];
  const auto crop = model::cards::headCrop(read_->cardRoleSize(), id, sys_.stageScale());
  if (!crop) {
    errorLog("[通知:美术/策划]生成缩略图错误,在cardRoleSize表中没有找到ID为" + std::to_string(id) + "图片,跳过!");
    return std::nullopt;
  }
  // The square is cut into a bitmap of its own: a side the bitmaps cannot hold makes no icon.
  if (crop->length == 0 || crop->length > static_cast<uint32_t>(rt::BitmapData::kMaxSide)) {
    errorLog("[通知:美术/策划]生成缩略图错误,cardRoleSize表中ID为" + std::to_string(id) + "的length为" +
             std::to_string(crop->length) + ",跳过!");
    return std::nullopt;
  }
  const auto size = read_->cardRoleSize().getItem("id", rt::Value(id));
  return Source{size ? size->name() : std::string(), crop->picture,
                rt::Rectangle(crop->x, crop->y, static_cast<double>(crop->length), static_cast<double>(crop->length))};
}

std::shared_ptr<ui::BitmapSprite> ControlHeadImg::getImage(uint32_t id) {
  if (id == 0) return nullptr;
  const auto card = read_->cardRole().getItem("card_id", rt::Value(id));
  if (!card) {
    errorLog("[通知:策划]在cardRole表中未找到ID为" + std::to_string(id) + "信息");
    return nullptr;
  }
  const auto size = read_->cardRoleSize().getItem("id", rt::Value(card->CImage()));
  if (!size) {
    errorLog("[通知:美术/策划]在cardRoleSize表中未找到ID为" + std::to_string(card->CImage()) + "图片");
    return nullptr;
  }
  return imageOf(size->name());
}

std::shared_ptr<Controller> makeControlHeadImg(MainFrame&, ControllerStart& start) {
  auto& all = AllData::getInstance();
  return ControlHeadImg::create(std::move(start.done), start.changed, start.inCacheDirectory, all.sys(),
                                all.readPointer());
}

}  // namespace app
