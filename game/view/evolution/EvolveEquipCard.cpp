#include "game/view/evolution/EvolveEquipCard.h"

#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/model/rules/Strengthening.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"

namespace view::evolution {

namespace {
constexpr double kIconX = 20, kIconY = 8, kTextX = 135, kNameY = 12, kLine1Y = 45, kLine2Y = 78;
constexpr double kLowerX = 125, kLowerY = 72, kLowerWidth = 435, kWearerX = 380, kWearerY = 10, kWearerScale = 0.5;
}  // namespace

void EvolveEquipCard::onCreated() {
  ComponentBar::onCreated();
  setSkinbyPath(std::string(keys::kPicRowUp), std::string(keys::kPicRowUp), std::string(keys::kPicRowGrey));
  setRightImage(std::string(keys::kPicEndYellow), std::string(keys::kPicEndGrey));
}

void EvolveEquipCard::bindMembers(rt::ClassBuilder<EvolveEquipCard>& b) {
  b.property("serverId", &EvolveEquipCard::serverId, &EvolveEquipCard::setServerId);
  b.property("lv", &EvolveEquipCard::lv, &EvolveEquipCard::setLv);
  b.property("status", &EvolveEquipCard::status, &EvolveEquipCard::setStatus);
  b.method("removeHandler", &EvolveEquipCard::removeHandler);
  b.property("y", &EvolveEquipCard::rowY, &EvolveEquipCard::setRowY);
}

void EvolveEquipCard::setStatus(uint32_t v) {
  status_ = v;
  texts_.draw(*this, status_, lv_);
}

void EvolveEquipCard::setServerId(uint32_t id) {
  clear();
  serverId_ = id;
  auto& s = services();
  const auto item = s.info().props().getItem("serverId", rt::Value(static_cast<double>(id)));
  auto read = s.read();
  if (!item || !read) return;
  const auto row = read->cardEquip().getItem("Id", rt::Value(static_cast<double>(item->planId())));
  if (!row) return;
  lower_ = kit::picture(*this, {.name = "lower", .x = kLowerX, .y = kLowerY, .art = keys::kPicLowerBar});
  if (lower_) lower_->setWidth(kLowerWidth);
  const auto lines = model::rules::equipTwoLines(*row, item->level(), read->skillActive());
  if (lines.skillMissing && row->Type() == 2)
    frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog, std::string(keys::kLogMissingSkill));
  auto line = [&](const model::rules::AttributeLine& l, double y, std::string_view name) -> std::shared_ptr<ui::BitmapText> {
    if (l.label.empty()) return nullptr;
    const std::string value = l.valueIsTextId ? strengthen::lang(l.value) : l.value;
    return kit::label(*this, {.name = name, .x = kTextX, .y = y, .text = keys::kTextAttributeLine,
                              .values = {rt::Value(strengthen::lang(l.label)), rt::Value(value)}});
  };
  line1_ = line(lines.lines[0], kLine1Y, "line1");
  line2_ = line(lines.lines[1], kLine2Y, "line2");
  name_ = strengthen::nameLabel(*this, kTextX, kNameY, static_cast<int32_t>(row->quality()), row->Name());
  icon_ = s.creatSmallEquipIcon({.serverId = id, .serverType = 2, .planId = static_cast<int32_t>(item->planId()),
                                 .lv = item->level(), .showLv = true, .showTopLock = item->protect()});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  const auto owner = item->ownerId() ? s.info().roleCard().getItem("serverId", rt::Value(static_cast<double>(item->ownerId())))
                                     : std::nullopt;
  if (owner) {
    wearer_ = s.createSmallRoleIcon({.serverId = owner->serverId(), .planId = static_cast<int32_t>(owner->planId()),
                                     .showTupo = true});
    if (wearer_) {
      wearer_->setScaleX(kWearerScale);
      wearer_->setScaleY(kWearerScale);
      wearer_->setX(kWearerX);
      wearer_->setY(kWearerY);
      addChild(wearer_);
    }
  }
}

void EvolveEquipCard::clear() {
  if (icon_) icon_ = services().disposeSmallEquipIcon(icon_);
  if (wearer_) wearer_ = services().disposeSmallRoleIcon(wearer_);
  kit::drop(name_);
  kit::drop(line1_);
  kit::drop(line2_);
  kit::drop(lower_);
  texts_.drop();
}

void EvolveEquipCard::removeHandler() {
  clear();
  serverId_ = 0;
}

}  // namespace view::evolution
