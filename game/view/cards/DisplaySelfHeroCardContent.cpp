/*
 * Draws the face of one card type: its picture, name, number, description and two skills over
 * three background pictures. setInfo makes the parts that are still missing, looks up the row and
 * fills them, so calling it again changes the card in place. dispose takes everything down and
 * leaves empty pointers, from which a later setInfo would build the parts anew. Child positions
 * matter: the grounds lie lowest, then the card's picture, then the texts.
 */
#include "game/view/cards/DisplaySelfHeroCardContent.h"

#include <algorithm>

#include "engine/display/DisplayObjectContainer.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/cards/CardKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/cards/CardWindow.h"
#include "ui/display/BitmapSprite.h"
#include "ui/language/LanguageManage.h"

namespace view::cards {

namespace {
constexpr double kNameX = 300, kNameY = 30, kNameWidth = 200, kNumberGap = 20;
// The field's margins around its text.
constexpr double kNameGutter = 4;
constexpr double kSkillTop1 = 460, kSkillTop2 = 560;
// The skill rows' grounds span the frame's view: its mask is 594 wide from the pop-up's x 22, and the face
// stands at x 10.
constexpr double kSkillGroundX = 12, kSkillGroundWidth = 594;
constexpr const char* kNoNormalSkill = "出错了：DisplayHeroCardInfo类名：skillCommonModel1未取到";
constexpr const char* kNoBigSkill = "出错了：DisplayHeroCardInfo类名：skillCommonModel2未取到";
}  // namespace

void DisplaySelfHeroCardContent::makeFields() {
  // The name field stands for all ten: they are made together here and dropped together in
  // dispose.
  if (txtName_) return;
  txtName_ = kit::field(*this, {.name = "txtName", .x = kNameX, .y = kNameY, .w = kNameWidth, .h = 40});
  // Starts at 300 + 200 + 20 = 520, the furthest right it can stand; setInfo moves it left after a
  // shorter name.
  NOTxt_ = kit::field(*this, {.name = "NOTxt", .x = kNameX + kNameWidth + kNumberGap, .y = kNameY, .w = 100, .h = 40});
  txtDesc_ = kit::field(*this, {.name = "txtDesc", .x = kNameX, .y = 80, .w = 320, .h = 300, .wrap = true});
  detailTxt_ = kit::field(*this, {.name = "detailTxt", .x = 20, .y = 410, .w = 600, .h = 40});
  txtnormalSkill_ =
      kit::field(*this, {.name = "txtnormalSkill", .x = 20, .y = kSkillTop1, .w = 42, .h = 79, .wrap = true});
  txtbigSkill_ = kit::field(*this, {.name = "txtbigSkill", .x = 20, .y = kSkillTop2, .w = 42, .h = 79, .wrap = true});
  txtSkillName1_ = kit::field(*this, {.name = "txtSkillName1", .x = 70, .y = kSkillTop1, .w = 540, .h = 30});
  txtSkillDesc1_ =
      kit::field(*this, {.name = "txtSkillDesc1", .x = 70, .y = kSkillTop1 + 35, .w = 540, .h = 60, .wrap = true});
  txtSkillName2_ = kit::field(*this, {.name = "txtSkillName2", .x = 70, .y = kSkillTop2, .w = 540, .h = 30});
  txtSkillDesc2_ =
      kit::field(*this, {.name = "txtSkillDesc2", .x = 70, .y = kSkillTop2 + 35, .w = 540, .h = 60, .wrap = true});
}

void DisplaySelfHeroCardContent::makeBackgrounds() {
  struct Place {
    std::string_view path;
    double x, y, scale;
  };
  // One place for each entry of backgrounds_, in the same order, since the loop below runs to the
  // size of backgrounds_. The skill grounds begin 5 above their rows, at 455 and 555.
  const Place places[] = {{keys::kArtCardInfoBg, 10, 10, 2}, {keys::kArtSkillBg, kSkillGroundX, kSkillTop1 - 5, 1},
                          {keys::kArtSkillBg, kSkillGroundX, kSkillTop2 - 5, 1}};
  for (size_t i = 0; i < backgrounds_.size(); ++i) {
    if (!backgrounds_[i]) {
      backgrounds_[i] = rt::Bitmap::create();
      backgrounds_[i]->setName(i == 0 ? "cardinfobg" : "skillbg");
      backgrounds_[i]->setX(places[i].x);
      backgrounds_[i]->setY(places[i].y);
      backgrounds_[i]->setScaleX(places[i].scale);
      backgrounds_[i]->setScaleY(places[i].scale);
    }
    // The fields are already children by now, so the grounds go in at indexes 0, 1 and 2 to lie
    // under them.
    addChildAt(backgrounds_[i], static_cast<int>(i));
    backgrounds_[i]->setBitmapData(services().picture(places[i].path));
    // Stretched only when a valid picture is in place, as an empty bitmap has no width to work
    // from.
    if (i > 0 && backgrounds_[i]->bitmapData() && backgrounds_[i]->bitmapData()->valid())
      backgrounds_[i]->setWidth(kSkillGroundWidth);
  }
}

// Returns false when the plan id has no row. The fields exist by then, but pictures and texts of
// an earlier card stay as they were.
bool DisplaySelfHeroCardContent::setInfo(int32_t planId, bool isSp) {
  makeFields();
  auto read = services().read();
  auto row = read ? read->cardRole().getItem("card_id", rt::Value(planId)) : std::nullopt;
  if (!row) return false;
  read_ = row;
  makeBackgrounds();
  if (!cardImgObj_) cardImgObj_ = cards::createBigRoleIcon();
  cards::changeBigRoleIcon(cardImgObj_, {.planId = static_cast<int32_t>(row->card_id()), .isSp = isSp});
  // The picture shown before comes off first, or it could stay on the face beside the new one.
  if (cardImg_ && cardImg_->parent()) cardImg_->parent()->removeChild(cardImg_);
  cardImg_ = cards::getBigRoleBitmap(cardImgObj_);
  if (cardImg_) {
    cardImg_->setName("cardImg");
    cardImg_->setScaleX(1);
    cardImg_->setScaleY(1);
    // Just above the grounds and below the texts.
    addChildAt(cardImg_, static_cast<int>(backgrounds_.size()));
    cardImg_->setX(kPictureX);
    cardImg_->setY(kPictureY);
  }
  // Bound before the number is placed, because the number's x follows the width of this text. A
  // name 96 wide gives 300 + 100 + 20 = 420; one 250 wide counts as the field's 200 and gives 520.
  bindText(txtName_, "GWD004000", {rt::Value(lang(row->Cname()))});
  // After the name as it reads: after the whole 200-wide name field the number ran past the face's edge,
  // which cut "NO.1" to "NC".
  NOTxt_->setX(txtName_->x() + std::min(txtName_->width(), txtName_->textWidth() + kNameGutter) + kNumberGap);
  // Without hideZeroNumber a number of 0 is shown like any other. The field is bound in both
  // cases, so the number of an earlier card doesn't stay.
  if (hideZeroNumber && row->Ctujianno() == 0) bindText(NOTxt_, "");
  else bindText(NOTxt_, "GVD004001", {rt::Value(row->Ctujianno())});
  bindText(txtDesc_, "GWD003999", {rt::Value(lang(row->Cdescribe()))});
  bindText(detailTxt_, "GLD004024", {rt::Value(lang(row->Cmenpai2()))});
  bindText(txtnormalSkill_, "GZH00030");
  bindText(txtbigSkill_, "GZH00031");
  // A skill without a row is logged and its two fields are left untouched; setInfo still returns
  // true, as the rest of the face can be shown.
  auto skillRow = [&](uint32_t id, const std::shared_ptr<rt::TextField>& name,
                      const std::shared_ptr<rt::TextField>& desc, const char* missing) {
    if (auto s = read->skillActive().getItem("id", rt::Value(id))) {
      bindText(name, "GZH00028", {rt::Value(lang(s->Name()))});
      bindText(desc, "GZH00029", {rt::Value(lang(s->describe()))});
    } else {
      log("", std::string(missing));
    }
  };
  skillRow(row->Cnskill(), txtSkillName1_, txtSkillDesc1_, kNoNormalSkill);
  skillRow(row->CHskill(), txtSkillName2_, txtSkillDesc2_, kNoBigSkill);
  return true;
}

// Finds a field by the name given in makeFields. Before the first setInfo and after dispose the
// pointers are null, so the result is null too.
std::shared_ptr<rt::TextField> DisplaySelfHeroCardContent::text(std::string_view name) const {
  for (const auto& f : {txtName_, NOTxt_, txtDesc_, detailTxt_, txtnormalSkill_, txtbigSkill_, txtSkillName1_,
                        txtSkillDesc1_, txtSkillName2_, txtSkillDesc2_})
    if (f && f->name() == name) return f;
  return nullptr;
}

void DisplaySelfHeroCardContent::dispose() {
  for (auto& b : backgrounds_) {
    if (!b) continue;
    if (b->parent()) removeChild(b);
    b->setBitmapData(nullptr);
    b.reset();
  }
  // The picture on the face was taken from this icon, so the two are let go together.
  if (cardImgObj_) cards::disposeBigRoleIcon(cardImgObj_);
  cardImgObj_.reset();
  if (cardImg_ && cardImg_->parent()) cardImg_->parent()->removeChild(cardImg_);
  cardImg_.reset();
  // Done while the fields are still children of the face; the loop below takes them off.
  ui::language().bitmapFieldClear(sharedAs(this));
  ui::language().containerClear(sharedAs(this));
  // Addresses of the members, so that reset() empties the members and makeFields will build the
  // fields again.
  for (auto* f : {&txtName_, &NOTxt_, &txtDesc_, &detailTxt_, &txtnormalSkill_, &txtbigSkill_, &txtSkillName1_,
                  &txtSkillDesc1_, &txtSkillName2_, &txtSkillDesc2_}) {
    if (*f && (*f)->parent()) (*f)->parent()->removeChild(*f);
    f->reset();
  }
  read_.reset();
  // Last, because the parent may hold one of the final references to this face.
  if (auto p = parent()) p->removeChild(sharedAs(this));
}

}  // namespace view::cards
