#include "game/view/bangzhan/JudianComponent.h"

#include "engine/display/Graphics.h"
#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/view/ScreenServices.h"
#include "game/view/bangzhan/BangZhanKeys.h"
#include "game/view/bangzhan/WarNames.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::bangzhan {

namespace rules = model::progression::guildwar;
namespace {

constexpr double kPictureX = 10, kPictureY = 14, kPictureScale = 0.5, kTextX = 130, kNameY = 18, kLineY = 70;
constexpr double kButtonX = 505, kButtonY = 64, kStampX = 480, kStampY = 24;

}  // namespace

JudianComponent::JudianComponent() { skinAlignCenter = false; }

void JudianComponent::onCreated() {
  ComponentBar::onCreated();
  auto& g = graphics();
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
  if (auto bg = kit::picture(*this, {.name = "rowBg", .y = 4, .art = keys::kArtRowBg, .scale = 2})) setChildIndex(bg, 0);
}

void JudianComponent::bindMembers(rt::ClassBuilder<JudianComponent>& b) {
  b.method("setInfo", &JudianComponent::setInfo);
  b.method("callback", &JudianComponent::callback);
  b.property("y", &JudianComponent::rowY, &JudianComponent::setRowY);
  b.method("removeHandler", &JudianComponent::removeHandler);
}

void JudianComponent::setRow(const Row& row) {
  handler_ = row.onPress;
  setInfo(row.record);
}

void JudianComponent::setInfo(const rt::Value& value) {
  removeHandler();
  const rt::Object* o = value.asObject();
  if (!o) return;
  jdid_ = o->get("jdid").toUint32();
  playerId_ = o->get("playerid").toUint32();
  playerName_ = o->get("playername").isNullish() ? "" : o->get("playername").toString();
  const bool mine = o->get("ismine").toUint32() == 1;
  std::optional<rules::Capture> capture;
  if (const rt::Object* c = o->get("attackplayer").asObject())
    capture = rules::Capture{c->get("miUserID").toUint32(), c->get("miPost").toUint32(),
                             c->get("miName").isNullish() ? "" : c->get("miName").toString()};
  // The own list passes no capture record: its rows always offer the change.
  if (!mine && !capture) capture = rules::Capture{};
  if (mine) capture.reset();
  status_ = rules::strongholdStatus(capture, playerName_, o->get("post").toUint32(), mine);
  std::string path, name;
  if (auto tables = services().read())
    if (auto row = tables->bangpaijudian().getItem("id", static_cast<int32_t>(jdid_))) {
      if (!row->icon().empty()) path = model::progression::strongholdPicture(*row);
      name = ui::language().getString(std::to_string(row->name()), {});
    }
  if (!path.empty()) {
    picture_ = kit::picture(*this, {.name = "picture", .x = kPictureX, .y = kPictureY, .art = path, .scale = kPictureScale});
  }
  name_ = kit::label(*this, {.name = "name", .x = kTextX, .y = kNameY, .text = keys::kTextStrongholdName, .values = {rt::Value(name)}});
  line_ = kit::label(*this, {.name = "status", .x = kTextX, .y = kLineY, .text = status_.outer, .values = {rt::Value(innerText())}});
  const std::function<void()> onTap = rt::bindWeak(sharedAs(this), &JudianComponent::pressed);
  switch (rules::strongholdButton(capture)) {
    case rules::RowButton::Attack:
      button_ = kit::button(*this, {.name = "attack", .x = kButtonX, .y = kButtonY, .skin = kit::Skin::BTN_GONGZHAN, .onTap = onTap});
      break;
    case rules::RowButton::Captured:
      stamp_ = kit::picture(*this, {.name = "stamp", .x = kStampX, .y = kStampY, .art = keys::kArtCapturedStamp});
      break;
    case rules::RowButton::Change:
      button_ = kit::button(*this, {.name = "change", .x = kButtonX, .y = kButtonY, .skin = kit::Skin::BTN_GENGHUAN, .onTap = onTap});
      break;
  }
}

std::string JudianComponent::innerText() const {
  std::vector<rt::Value> fill;
  if (status_.tagged) fill.emplace_back(postTag(status_.post) + status_.name);
  return ui::language().getString(status_.inner, fill);
}

std::string JudianComponent::statusText() const {
  return ui::language().getString(status_.outer, {rt::Value(innerText())});
}

void JudianComponent::callback(const rt::Value& handler) { handler_ = handler.asFunction() ? *handler.asFunction() : rt::Function(); }

void JudianComponent::pressed() {
  const rt::Function handler = handler_;
  if (handler) handler.call(static_cast<double>(jdid_), playerName_, static_cast<double>(playerId_));
}

void JudianComponent::removeHandler() {
  kit::drop(picture_);
  kit::drop(stamp_);
  kit::drop(name_);
  kit::drop(line_);
  kit::drop(button_);
  jdid_ = playerId_ = 0;
  playerName_.clear();
  status_ = {};
}

}  // namespace view::bangzhan
