/*
 * Draws one member row of the defender choice. setInfo wipes the row through removeHandler and
 * then rebuilds it from the member object, the working defender list and the chosen stronghold's
 * defender in the temp state. The row only reads that shared state; FangshouPlayerView handles the
 * tap and learns the member from memberId().
 */
#include "game/view/bangzhan/FangShouPlayerComponent.h"

#include "engine/display/Graphics.h"
#include "engine/value/Object.h"
#include "game/model/info_guild.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/bangzhan/BangZhanKeys.h"
#include "game/view/bangzhan/FangshouView.h"
#include "game/view/bangzhan/WarNames.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"

namespace view::bangzhan {
namespace {

constexpr double kIconX = 10, kIconY = 8, kTextX = 120, kTopY = 16, kBottomY = 64, kRightX = 330, kBoxX = 540, kBoxY = 40;
constexpr std::string_view kArtRowBlue = "art/barbg_blue.png";

}  // namespace

FangShouPlayerComponent::FangShouPlayerComponent() { skinAlignCenter = false; }

void FangShouPlayerComponent::onCreated() {
  ComponentBar::onCreated();
  setMouseChildren(false);  // the check box never changes: the row is the tap target
  // The invisible fill (alpha 0) spans the full 600 x 115, giving the row an area beyond its
  // pictures and texts.
  auto& g = graphics();
  g.beginFill(0, 0);
  g.drawRect(0, 0, kWidth, kHeight);
  g.endFill();
}

// The strings are the names used at run time, so they must stay as they are when a C++ method is
// renamed.
void FangShouPlayerComponent::bindMembers(rt::ClassBuilder<FangShouPlayerComponent>& b) {
  b.method("setInfo", &FangShouPlayerComponent::setInfo);
  b.property("y", &FangShouPlayerComponent::rowY, &FangShouPlayerComponent::setRowY);
  b.method("removeHandler", &FangShouPlayerComponent::removeHandler);
}

void FangShouPlayerComponent::setInfo(const rt::Value& value) {
  // Comes before the check so that a value without an object leaves a blank row with id 0, which
  // the tap handler ignores.
  removeHandler();
  if (!value.asObject()) return;
  data_ = value;
  const auto m = model::AllianceMemModel::fromRow(value.objectRef());
  id_ = m.id();
  const auto defenders = workingDefenders();
  // k ends as the defended stronghold's index, or stays at the list's size when there is none.
  // With defenders {0, 42, 7}, member 42 gets k = 1. Zeros mark strongholds without a defender,
  // hence the test of id_.
  size_t k = defenders.size();
  for (size_t i = 0; i < defenders.size(); ++i)
    if (defenders[i] == id_ && id_ != 0) {
      k = i;
      break;
    }
  const bool defends = k < defenders.size();
  // A free stronghold also has 0 as its current defender, so a member without an id must not match
  // it.
  current_ = id_ != 0 && id_ == services().settings().asTemp().curJuDianPlayerID();
  shown(bg_, kit::picture(*this, {.name = "rowBg", .y = 4, .art = defends ? kArtRowBlue : keys::kArtRowBg, .scale = 2}));
  // Puts the ground behind whatever children the row already has.
  if (bg_) setChildIndex(bg_, 0);
  icon_ = cards::createSmallRoleIcon({.planId = static_cast<int32_t>(m.headId())});
  if (icon_) {
    icon_->setX(kIconX);
    icon_->setY(kIconY);
    addChild(icon_);
  }
  shown(name_, kit::label(*this, {.name = "name", .x = kTextX, .y = kTopY, .text = keys::kTextMemberName,
                                  .values = {rt::Value(postName(m.post()) + " • " + m.name())}}));
  shown(level_, kit::label(*this, {.name = "level", .x = kRightX, .y = kTopY, .text = keys::kTextMemberLevel,
                                   .values = {rt::Value(static_cast<double>(m.lv()))}}));
  shown(power_, kit::label(*this, {.name = "power", .x = kTextX, .y = kBottomY, .text = keys::kTextMemberPower,
                                   .values = {rt::Value(static_cast<double>(m.power()))}}));
  std::string where;
  if (defends)
    if (auto tables = services().read())
      if (auto row = tables->bangpaijudian().getItem("id", static_cast<int32_t>(k + 1)))
        where = lang(std::to_string(row->name()));
  shown(place_, kit::label(*this, {.name = "place", .x = kRightX, .y = kBottomY, .text = defends ? keys::kTextDefends : keys::kTextFree,
                                   .values = {rt::Value(where)}}));
  // Label and check box share one spot, so just one of them is built.
  if (current_) {
    shown(currentLabel_, kit::label(*this, {.name = "current", .x = kBoxX, .y = kBoxY, .text = keys::kTextCurrentDefender, .centred = true}));
  } else {
    auto box = components::CheckBox::create();
    box->setName("box");
    box->setX(kBoxX);
    box->setY(kBoxY);
    box->setChecked(false);
    addChild(box);
    shown(box_, std::move(box));
  }
}

void FangShouPlayerComponent::removeHandler() {
  // The icon was added with addChild and not through shown(), so emptying the bag does not cover
  // it.
  if (icon_) icon_ = cards::disposeSmallRoleIcon(icon_);
  emptyBag();  // the texts, the ground and the check box
  id_ = 0;
  current_ = false;
  data_ = rt::Value();
}

}  // namespace view::bangzhan
