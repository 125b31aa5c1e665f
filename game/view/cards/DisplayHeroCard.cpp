/*
 * Opens a card face for the plan id in the scratch record and closes again when that id gives no
 * card. moduleInit builds the parts, moduleAddStage fills the face, and moduleDelStage throws the
 * face away and puts an empty one in its place, so an opening starts without the last card's
 * picture or texts. The other card pop-ups call resetCardFlags too when they close.
 */
#include "game/view/cards/DisplayHeroCard.h"

#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/components/Kit.h"

namespace view::cards {

namespace {
constexpr double kFaceY = 50;
constexpr double kCloseX = 320, kCloseY = 735;
}  // namespace

// Puts back the four flags and leaves the ids alone, so an opener that needs other values has to
// set them before its window opens.
void resetCardFlags() {
  auto temp = services().settings().asTemp();
  temp.setDisplayBigHeroIsMineOrFriend(true);
  temp.setDisplayBigCardIsSP(false);
  temp.setDisplayBigEquipIsSP(false);
  temp.setDisplayBigEquipPlanOrSvr(true);
}

void DisplayHeroCard::moduleInit() {
  buildWindow();
  face_ = DisplaySelfHeroCardContent::create();
  face_->hideZeroNumber = true;
  face_->setName("face");
  face_->setY(kFaceY);
  addChild(face_);
  txName_ = kit::field(*this, {.name = "txName", .x = 220, .y = 12, .w = 200, .h = 36});
  btClose_ = kit::button(
      *this, {.name = "close", .x = kCloseX, .y = kCloseY, .text = keys::kTextClose, .skin = kit::Skin::YELLOW_2,
              .onTap = tap(&DisplayHeroCard::tapClose)});
}

void DisplayHeroCard::moduleAddStage() {
  auto temp = services().settings().asTemp();
  const uint32_t id = temp.DisplayBigHeroCardId();
  if (id == 0) {
    temp.setDisplayBigCardIsSP(false);
    log(frame::LogType::_ErrorLog, "没有图鉴ID");
    closeSelf();
    return;
  }
  // A plan id without a row closes as one of 0 does.
  if (!face_->setInfo(static_cast<int32_t>(id), temp.DisplayBigCardIsSP())) {
    temp.setDisplayBigCardIsSP(false);
    log(frame::LogType::_ErrorLog, "没有图鉴ID : " + std::to_string(id));
    closeSelf();
    return;
  }
  bindText(txName_, "GZH00021");
}

void DisplayHeroCard::tapClose() {
  services().settings().asTemp().setDisplayBigCardIsSP(false);
  closeSelf();
}

void DisplayHeroCard::delInfo() {
  if (!face_) return;
  // The face keeps its fields; its picture goes until the next opening.
  face_->dispose();
  // dispose() also took the old face off this window, and moduleAddStage uses face_ without a null
  // check, so a new one is made here with the same settings as in moduleInit.
  face_ = DisplaySelfHeroCardContent::create();
  face_->hideZeroNumber = true;
  face_->setName("face");
  face_->setY(kFaceY);
  addChildAt(face_, 1);
}

void DisplayHeroCard::moduleDelStage() {
  delInfo();
  // Closed in any way, the next opener starts from the record's defaults.
  resetCardFlags();
}

}  // namespace view::cards
