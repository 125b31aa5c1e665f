/*
 * Builds the three buttons once and then adapts them to a lottery kind on each setTypeMode call.
 * The kind kept there decides which draws are offered, what a tap sends and where the return
 * leads. A tap disables both draw buttons; they come back on a refusal or with the next
 * setTypeMode.
 */
#include "game/view/getreward/MoreButtonGroup.h"

#include <string>

#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/model/system_root.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/getreward/DrawRoad.h"
#include "game/view/getreward/GetRewardKeys.h"
#include "ui/display/BitmapText.h"

namespace view::getreward {
namespace {
constexpr double kButtonsY = 50, kNoticeY = 0;
constexpr double kOnceX = 110, kTenX = 310, kBackX = 510, kMiddleX = 310;
}  // namespace

std::shared_ptr<MoreButtonGroup> MoreButtonGroup::create() {
  auto g = std::shared_ptr<MoreButtonGroup>(new MoreButtonGroup());
  g->setName("moreButtonGroup");
  g->build();
  return g;
}

void MoreButtonGroup::build() {
  notice_ = kit::label(*this, {.name = "notice", .x = kWidth / 2, .y = kNoticeY, .text = keys::kTextAgainNotice,
                               .centred = true});
  once_ = kit::button(*this, {.name = "onceMore", .x = kOnceX, .y = kButtonsY, .text = keys::kTextOnceMore,
                              .skin = kit::Skin::GREEN_2, .onTap = tap(&MoreButtonGroup::again, 1)});
  ten_ = kit::button(*this, {.name = "tenMore", .x = kTenX, .y = kButtonsY, .text = keys::kTextTenMore,
                             .skin = kit::Skin::GREEN_2, .onTap = tap(&MoreButtonGroup::again, 10)});
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kButtonsY, .text = keys::kTextReturn,
                              .skin = kit::Skin::GREEN_2, .onTap = tap(&MoreButtonGroup::goBack)});
}

// When kindById finds nothing, kind_ is empty: both draw buttons go and the return stands alone in
// the middle.
void MoreButtonGroup::setTypeMode(int32_t kindId) {
  kind_ = kindById(kindId);
  setDraws(true);
  const bool once = kind_ && offersOnceMore(*kind_);
  const bool ten = kind_ && offersTenMore(*kind_);
  for (const auto& [button, shown] : {std::pair{once_, once}, std::pair{ten_, ten}}) {
    if (!button) continue;
    // The bar is reused from one result to the next, so a button may already be in the wanted
    // state; the parent checks add or remove it only on a change.
    if (shown && !button->parent()) addChild(button);
    if (!shown && button->parent()) removeChild(button);
  }
  if (back_) back_->setX(once ? kBackX : kMiddleX);
  if (once && !ten && once_) once_->setX(kOnceX);
}

void MoreButtonGroup::setDraws(bool on) {
  if (once_) once_->setEnabled(on);
  if (ten_) ten_->setEnabled(on);
}

void MoreButtonGroup::again(int32_t times) {
  if (!kind_) return;
  // Disabled before anything is checked or sent, so that a second tap can't start another draw
  // while the first is under way.
  setDraws(false);
  if (services().settings().DebugOffNet()) {
    frame::g::mlog("抽奖！" + std::to_string(times) + "次,类型" + std::to_string(kind_->id));
    return;
  }
  // Holdings are read at the tap, since the previous draw has changed them.
  const Check check = checkAgainDraw(*kind_, times, holdings());
  if (check.refusal != Refusal::None) {
    setDraws(true);
    return showRefusal(check);
  }
  sendDraw(*kind_, times);
}

void MoreButtonGroup::goBack() {
  // Kinds of bigtype 4 return to the kItemBangPaiPanel screen, others and an empty kind_ to the
  // draw counter.
  scene::switchModule(kind_ && kind_->bigtype == 4 ? keys::kItemBangPaiPanel : keys::kItemGetRewardPanel);
}

}  // namespace view::getreward
