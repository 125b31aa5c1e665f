/*
 * Draws and drives the window in which one owned card inherits from another. The choice of cards
 * and the two toggles live in the shared player record, so they outlast the window while the
 * picker is open. Showing the window reads that record, fills the "before" column and the skill
 * strip, and computes a preview that supplies the "after" column and the price. The button passes
 * that preview to the rules, which end in nothing, a question or a request. A successful reply
 * first changes the player state through a static function, then redraws the window and plays a
 * three-step effect. The parts built once must exist before the window is shown, since later steps
 * use them unchecked.
 */
#include "game/view/chuancheng/ChuanchengPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/display/MouseEvent.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/app/IGameAlert.h"
#include "game/control/Scene.h"
#include "game/handle/EquipCount.h"
#include "game/handle/Request.h"
#include "game/handle/RoleCardCount.h"
#include "game/model/info_arena.h"
#include "game/model/rules/cards/EvolutionRules.h"
#include "game/net/card.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/chuancheng/ChuanchengKeys.h"
#include "game/view/components/IconTip.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/ArrowEff.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapText.h"
#include "ui/tween/TweenSubscription.h"
#include "ui/language/LanguageManage.h"

namespace view::chuancheng {

namespace {
// The slot's position is in window coordinates; the ring and the plus sign placed in it later use
// the slot's own.
constexpr double kBackX = 40, kBackY = 50, kTitleY = 30, kBigX = 100, kBigY = 110, kSlotX = 420, kSlotY = 170;
constexpr double kRowsTop = 395, kLabelX = 40, kBeforeX = 250, kAfterX = 500, kArrowX = 375, kChangeY = 350;
// Under the passive-skill line one row: the passive toggle, the skills' strip, the formation toggle; the button
// under that row, above the bottom bar's round buttons.
constexpr double kIconStep = 75, kIconsX = 170, kIconsBelow = 30, kIconSize = 80, kToggleX = 5, kFormationToggleX = 480;
constexpr double kToggleHeight = 60, kButtonHalfHeight = 30, kButtonGap = 5;
// Measured inside the slot: with the slot at 420, 170 the plus picture's corner falls at 450, 200
// on the window.
constexpr double kPlusX = 30, kPlusY = 30;
constexpr int32_t kFps = 12;
// The material slot's motions and the success effect, in seconds, degrees and design pixels.
constexpr double kPulseSeconds = 1, kPulseScale = 1.4, kRingSeconds = 20, kRingTurn = 359;
// The flight is level: x goes from 290 to 140, so 150 pixels in 0.2 seconds, while y stays at 231.
constexpr double kFireballX = 290, kFireballY = 231, kFireballToX = 140, kFireballSeconds = 0.2;
// This point lies inside the main card's picture, which spans x 100 to 300 and y 110 to 340.
constexpr double kBurstX = 185, kBurstY = 230;
constexpr uint32_t kGreyText = 0x999999, kChangedText = 0xA4BC39;

// Ids travel to the table lookups as doubles, which hold every 32-bit value exactly.
rt::Value id(uint32_t v) { return rt::Value(static_cast<double>(v)); }
// The model comes back by value but serves as a handle: the toggles write through a local copy,
// and the redraw that follows reads the change through a fresh call.
model::ChuanchengModel record() { return services().info().chuancheng(); }
// An id of zero or below means that no card is chosen and gives an empty result without a lookup.
// The test has to come before the cast, which would turn a negative id into a large positive one.
std::optional<model::InfoRoleCardModel> owned(int32_t serverId) {
  if (serverId <= 0) return std::nullopt;
  return services().info().roleCard().getItem("serverId", id(static_cast<uint32_t>(serverId)));
}
// Empty both when the tables are not available and when the plan has no row, so callers need one
// check for the two cases.
std::optional<model::RoleCardModel> typeOf(uint32_t planId) {
  auto read = services().read();
  return read ? read->cardRole().getItem("card_id", id(planId)) : std::nullopt;
}
// Puts the hand-over record back to its resting values: no cards, both toggles on. State 0 also
// keeps the slot from opening the picker, which wants 1 or 2.
void resetRecord() {
  auto r = record();
  r.setState(0);
  r.setMain_plan_id(0);
  r.setMain_server_id(0);
  r.setMaterial_plan_id(0);
  r.setMaterial_server_id(0);
  r.setShentong(true);
  r.setZhenfa(true);
}
std::shared_ptr<ui::BitmapText> coloured(rt::DisplayObjectContainer& parent, double x, double y, const std::string& text,
                                         uint32_t colour) {
  // A 20-pixel centred line in its colour.
  auto label = kit::label(parent, {.name = "skillLine", .x = x, .y = y, .text = keys::kTextSame, .values = {rt::Value(text)},
                                   .centred = true});
  if (label) {
    // Zero multipliers wipe out the glyphs' own colour and the offsets then supply the new one.
    // 0xA4BC39, for example, becomes red 164, green 188, blue 57. The alpha values are left alone,
    // so the glyph edges stay as they were.
    rt::ColorTransform tint;
    tint.redMultiplier = tint.greenMultiplier = tint.blueMultiplier = 0;
    tint.redOffset = (colour >> 16) & 0xFF;
    tint.greenOffset = (colour >> 8) & 0xFF;
    tint.blueOffset = colour & 0xFF;
    label->setColorTransform(tint);
  }
  return label;
}
}  // namespace

// Shares the height beyond 755 among four rows, in whole pixels and never below 20. A stage of 960
// gives 205 / 4 = 51.25, so 51; a stage of 800 gives 11, which is raised to 20.
double ChuanchengPanel::rowSpacing(double stageHeight) {
  return std::max(20.0, std::floor((stageHeight - 755) / 4));
}

ChuanchengPanel::ChuanchengPanel() {
  showTop = false;
  showCenter = false;
  showEnd = true;
}

// The "after" list may hold null entries, because the labels are stored without a check; those are
// not counted.
size_t ChuanchengPanel::afterTexts() const {
  return static_cast<size_t>(std::count_if(after_.begin(), after_.end(), [](const auto& t) { return t != nullptr; }));
}

// Builds the parts that stay for the window's whole life. What depends on the chosen cards is
// drawn in moduleAddStage and taken down in moduleDelStage.
void ChuanchengPanel::moduleInit() {
  // No top picture: the banner and its title stand at the top, above the main card, which stands where a touch
  // on it returns.
  setShowTopBg(false);
  setBannerType(PanelBanner::ONE);
  // The window stands at the stage's top: its title plate whole below the edge.
  if (const auto& banner = panelBanner()) banner->setY(PanelBanner::kPlateRise);
  // Moved to index 0 so that it lies behind the children already present, the banner included.
  if (auto bg = kit::picture(*this, {.name = "topBg", .art = keys::kPicTopBg, .scale = 2})) setChildIndex(bg, 0);
  kit::picture(*this, {.name = "mainMark", .x = kBigX, .y = kBigY - 30, .art = keys::kPicMainMark});
  kit::picture(*this, {.name = "materialMark", .x = kSlotX, .y = kSlotY - 30, .art = keys::kPicMaterialMark});
  slot_ = rt::Sprite::create();
  slot_->setName("slot");
  slot_->setX(kSlotX);
  slot_->setY(kSlotY);
  addChild(slot_);
  kit::picture(*slot_, {.name = "slotFrame", .art = keys::kPicSlot});
  // The ring turns and the plus sign pulses about their centres: each picture stands centred in a holder.
  auto centred = [this](std::string_view name, double x, double y, std::string_view art) {
    // The picture is shifted back by half its size and the holder forward by the same amount, so
    // the look stays put while the origin moves to the centre. A picture 100 wide at x 0 stands at
    // -50 in a holder at 50. The holder is made and added even when the picture fails to load, so
    // the tweens on the ring and the plus sign have a target.
    auto holder = rt::Sprite::create();
    holder->setName(std::string(name));
    if (auto picture = kit::picture(*holder, {.name = "picture", .art = art})) {
      picture->setX(-picture->width() / 2);
      picture->setY(-picture->height() / 2);
      holder->setX(x + picture->width() / 2);
      holder->setY(y + picture->height() / 2);
    }
    slot_->addChild(holder);
    return holder;
  };
  ring_ = centred("ring", 0, 0, keys::kPicRing);
  plus_ = centred("plus", kPlusX, kPlusY, keys::kPicPlus);
  slotArrow_ = kit::picture(*this, {.name = "slotArrow", .x = kSlotX - 90, .y = kSlotY + 40, .art = keys::kPicArrow});
  // Worked out once, here. The columns, the arrow and the skill strip read spacing_ and rowsY_
  // later, so both must be set before any of them is drawn.
  spacing_ = rowSpacing(services().settings().stageHeight());
  rowsY_ = kRowsTop;
  const std::string_view labelIds[] = {keys::kTextLevel, keys::kTextStage, keys::kTextSkill, keys::kTextFormation};
  for (int i = 0; i < 4; ++i)
    labels_.push_back(kit::label(*this, {.x = kLabelX, .y = rowsY_ + i * spacing_, .text = labelIds[i]}));
  // The y of the passive-skill line, on which the lower part hangs. With a spacing of 51 it is 395
  // - 10 + 204 + 25 = 614. beforeColumn and updateShentong repeat this sum, so a change here must
  // be made there too.
  const double passiveY = rowsY_ - 10 + 4 * spacing_ + 20 + 5;
  auto toggle = [&](double x, double y, std::string_view up, std::string_view on, std::string_view text, void (ChuanchengPanel::*flip)()) {
    auto t = components::TabBtnComponent::create();
    t->setName(std::string(text));
    t->setUpImg(std::string(up));
    t->setSelectImg(std::string(on));
    // The text in its own style in both states, set before the first drawing.
    t->setUplanguageID(std::string(text));
    t->setSelectlanguageID(std::string(text));
    t->setText(std::string(text));
    t->setX(x);
    t->setY(y);
    t->setOnMouseClick(tap(flip));
    addChild(t);
    return t;
  };
  // Centres the 60-pixel toggles on the 80-pixel icon strip: with the line at 614 the strip starts
  // at 644 and the toggles at 654.
  const double toggleY = passiveY + kIconsBelow + (kIconSize - kToggleHeight) / 2;
  passiveToggle_ = toggle(kToggleX, toggleY, keys::kPicPassiveUp, keys::kPicPassiveOn, keys::kTextPassiveToggle,
                          &ChuanchengPanel::togglePassive);
  formationToggle_ = toggle(kFormationToggleX, toggleY, keys::kPicFormationUp, keys::kPicFormationOn,
                            keys::kTextFormationToggle, &ChuanchengPanel::toggleFormation);
  inherit_ = components::DisplayIcoButton::create();
  inherit_->setName("inherit");
  inherit_->setText(std::string(keys::kTextInherit), kit::Skin::YELLOW_4);
  inherit_->setIco(std::string(keys::kPicSilver));
  inherit_->setNum(std::string(keys::kTextPrice), 0);
  inherit_->setX(320);
  // With the passive line at 614 this gives 614 + 30 + 80 + 5 + 30 = 759.
  inherit_->setY(passiveY + kIconsBelow + kIconSize + kButtonGap + kButtonHalfHeight);
  inherit_->mouseListener(tap(&ChuanchengPanel::pressInherit));
  addChild(inherit_);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&ChuanchengPanel::doReturn)});
}

// Runs on every showing and rebuilds the view from the record, which the picker may have changed
// since the last time.
void ChuanchengPanel::moduleAddStage() {
  listen(std::static_pointer_cast<rt::EventDispatcher>(shared_from_this()), rt::MouseEvent::CLICK, &ChuanchengPanel::onStageTap);
  // Price and preview are emptied first: computePreview leaves early when a card or its type is
  // unknown, and the button must not keep the figures of an earlier visit.
  inherit_->setNum(std::string(keys::kTextPrice), 0);
  preview_ = {};
  auto r = record();
  if (r.main_server_id() > 0) {
    beforeColumn();
    updateShentong();
  }
  if (r.material_server_id() > 0) computePreview();
  else if (materialIcon_) materialIcon_ = cards::disposeSmallRoleIcon(materialIcon_);
  // The toggles take their look from the record, so a choice made before a trip to the picker
  // shows again.
  passiveToggle_->setSelected(r.shentong());
  formationToggle_->setSelected(r.zhenfa());
  // Makes a movie only if none is held. When its data is missing the pointer stays null, and the
  // effect passes over that step.
  auto movie = [](std::shared_ptr<ui::BitmapMovie>& m, std::string_view path, std::string_view name) {
    if (m) return;
    if (auto data = services().bitmapMovie(path)) {
      m = ui::BitmapMovie::create(data, kFps);
      m->setName(std::string(name));
    }
  };
  movie(fireball_, keys::kMovieFireball, "fireball");
  movie(bubble_, keys::kMovieBubble, "bubble");
  movie(flame_, keys::kMovieFlame, "flame");
  startMotions();
  // Unlike the three effect movies, the arrow is kept between showings: leaving the stage stops it
  // and takes it off, and it is added again here.
  if (!arrow_) arrow_ = strengthen::ArrowEff::create();
  if (arrow_) {
    arrow_->setX(kArrowX);
    arrow_->setY(rowsY_ + spacing_ + 30);
    addChild(arrow_);
    arrow_->gotoPlay(rt::Value(1), 0);
  }
  title_ = kit::label(*this, {.name = "title", .x = 320, .y = kTitleY, .text = keys::kTextTitle, .centred = true});
  titleOnBanner(title_);
  // Added again at the end so that it stands above the big picture and the touch area, which
  // beforeColumn has just put on the window.
  if (back_) addChild(back_);
}

void ChuanchengPanel::moduleDelStage() {
  if (arrow_) {
    arrow_->stop();
    if (arrow_->parent()) removeChild(arrow_);
  }
  // The motions are let go before the scale is put back, so that no running tween writes over the
  // reset.
  pulseTween_ = {};
  ringTween_ = {};
  // The pulse may be cut at any size between 1 and 1.4; the next showing starts its growth from 1
  // again.
  plus_->setScaleX(1);
  plus_->setScaleY(1);
  // An effect cut short skips its remaining steps.
  takeOffEffect();
  // The running effect shares its movie with one of these three pointers, so it has to be taken
  // off the window before they are disposed. Resetting them also tells a late callback that the
  // window has gone.
  for (auto* m : {&fireball_, &bubble_, &flame_}) {
    if (*m) (*m)->dispose();
    m->reset();
  }
  before_.clear();
  clearAfter();
  for (auto& p : passives_)
    if (p && p->parent()) p->parent()->removeChild(p);
  passives_.clear();
  if (materialIcon_) materialIcon_ = cards::disposeSmallRoleIcon(materialIcon_);
  if (bigPicture_) bigPicture_ = cards::disposeBigRoleIcon(bigPicture_);
  if (title_ && title_->parent()) title_->parent()->removeChild(title_);
  title_.reset();
}

// Formation 0 and an id without a table row both give the "no formation" text. The flag matters in
// that case alone: it picks the changed style, for a formation that the inheritance would replace
// with none.
std::shared_ptr<ui::BitmapText> ChuanchengPanel::formationText(uint32_t formation, bool changedWhenNone, double x, double y) {
  auto read = services().read();
  const auto row = read && formation != 0 ? read->zhengfaxiaoguo().getItem("id", id(formation)) : std::nullopt;
  if (row)
    return kit::label(*this, {.name = "formationValue", .x = x, .y = y, .text = keys::kTextFormationValue,
                              .values = {rt::Value(lang(keys::kTextQuality) + std::to_string(row->quality())),
                                         rt::Value(lang(std::to_string(row->name())))}});
  return kit::label(*this, {.name = "formationValue", .x = x, .y = y, .text = changedWhenNone ? keys::kTextChanged : keys::kTextSame,
                            .values = {rt::Value(lang(keys::kTextNoFormation))}});
}

// Redraws the main card's side: picture, touch area, the two lines with its name and the "before"
// values. An unknown card or type returns before anything is dropped, so the old drawing then
// stays.
void ChuanchengPanel::beforeColumn() {
  const auto main = owned(record().main_server_id());
  if (!main) return;
  const auto type = typeOf(main->planId());
  if (!type) return;
  for (auto& t : before_) kit::drop(t);
  before_.clear();
  kit::drop(changeLine_);
  kit::drop(passiveLine_);
  // An existing picture is switched to the new plan instead of being built again; moduleDelStage
  // disposes it.
  if (!bigPicture_) bigPicture_ = cards::createBigRoleIcon({.planId = static_cast<int32_t>(main->planId())});
  else cards::changeBigRoleIcon(bigPicture_, {.planId = static_cast<int32_t>(main->planId())});
  if (bigPicture_) {
    bigPicture_->setName("bigPicture");
    // Drawn around its origin, the picture fills the area whose touch returns, below the stage's top.
    strengthen::fitBig(*bigPicture_, (kReturnLeft + kReturnRight) / 2, (kReturnTop + kReturnBottom) / 2,
                       kReturnRight - kReturnLeft, kReturnBottom - kReturnTop);
    addChild(bigPicture_);
  }
  // The picture's area takes the touch for the screen, which returns.
  if (!returnZone_) {
    returnZone_ = rt::Sprite::create();
    returnZone_->setName("returnZone");
    // Filled with alpha 0: the area is invisible but still has a shape that can take a touch. Its
    // bounds are the constants that onStageTap tests, so the two must stay equal.
    returnZone_->graphics().beginFill(0, 0);
    returnZone_->graphics().drawRect(kReturnLeft, kReturnTop, kReturnRight - kReturnLeft, kReturnBottom - kReturnTop);
    returnZone_->graphics().endFill();
  }
  // Added after the picture, and on each redraw, to keep it on top of the picture.
  addChild(returnZone_);
  // The type row holds a number for the name; written as text, it is the key of the language
  // table.
  const std::string name = lang(std::to_string(type->Cname()));
  shown(changeLine_, kit::label(*this, {.name = "changeLine", .x = kLabelX, .y = kChangeY,
                                        .text = keys::kTextChangeLine, .values = {rt::Value(name)}}));
  shown(passiveLine_, kit::label(*this, {.name = "passiveLine", .x = kLabelX, .y = rowsY_ - 10 + 4 * spacing_ + 25,
                                          .text = keys::kTextPassiveLine, .values = {rt::Value(name)}}));
  before_.push_back(shown(kit::label(*this, {.name = "levelBefore", .x = kBeforeX, .y = rowsY_, .text = keys::kTextSame,
                                             .values = {id(main->level())}})));
  // The stage comes from the card's type, whereas the level, the skill level and the formation
  // come from the owned card.
  before_.push_back(shown(kit::label(*this, {.name = "stageBefore", .x = kBeforeX, .y = rowsY_ + spacing_,
                                             .text = keys::kTextSame, .values = {id(type->CtupoLV())}})));
  auto read = services().read();
  // Without a row for the active skill this line is left out, so the list then holds three entries
  // instead of four.
  if (const auto skill = read ? read->skillActive().getItem("id", id(type->CHskill())) : std::nullopt)
    before_.push_back(shown(coloured(*this, kBeforeX + 40, rowsY_ + 2 * spacing_,
                                     lang(std::to_string(skill->Name())) + "LV" + std::to_string(main->activeSkillLv()),
                                     kGreyText)));
  before_.push_back(shown(formationText(main->zhenFaSkillsId(), false, kBeforeX, rowsY_ + 3 * spacing_)));
}

// The labels must be dropped before the list is cleared, as the list is what still refers to them.
void ChuanchengPanel::clearAfter() {
  for (auto& t : after_) kit::drop(t);
  after_.clear();
}

// Rebuilds the material's icon, the preview, the price and the "after" column. Both cards must be
// owned and both types known; otherwise it returns with everything as it was, which is why callers
// that need an empty preview clear it themselves.
void ChuanchengPanel::computePreview() {
  auto r = record();
  const auto main = owned(r.main_server_id());
  const auto material = owned(r.material_server_id());
  if (!main || !material) return;
  const auto mt = typeOf(main->planId());
  const auto tt = typeOf(material->planId());
  auto read = services().read();
  if (!mt || !tt || !read) return;
  if (materialIcon_) materialIcon_ = cards::disposeSmallRoleIcon(materialIcon_);
  // Added to the slot last, the icon covers the frame, the ring and the plus sign.
  materialIcon_ = cards::createSmallRoleIcon({.serverId = material->serverId(), .planId = static_cast<int32_t>(material->planId()),
                                                  .lv = material->level(), .showLv = true, .showTupo = true,
                                                  .showTopLock = material->protect()});
  if (materialIcon_) {
    materialIcon_->setName("materialIcon");
    slot_->addChild(materialIcon_);
  }
  const auto team = services().info().team();
  const uint32_t sid = main->serverId();
  // The main card counts as being in front when any of the five team places holds its server id;
  // the preview rule takes this as an input.
  const bool front = team.item1() == sid || team.item2() == sid || team.item3() == sid || team.item4() == sid || team.item5() == sid;
  const auto user = services().info().user();
  preview_ = model::rules::inheritPreview(
      *read, {.mainType = &*mt, .materialType = &*tt,
              .main = {.planId = main->planId(), .level = main->level(), .skillLevel = main->activeSkillLv(),
                       .formation = main->zhenFaSkillsId()},
              .material = {.planId = material->planId(), .level = material->level(), .skillLevel = material->activeSkillLv(),
                           .formation = material->zhenFaSkillsId()},
              .mainInFront = front, .consumption = static_cast<int64_t>(user.consumption()),
              .consumptionMax = static_cast<int64_t>(user.consumptionMax())});
  // price() gives 0 while the preview is not ruled, so the button then shows 0.
  inherit_->setNum(std::string(keys::kTextPrice), static_cast<int32_t>(price()));
  clearAfter();
  after_.push_back(kit::label(*this, {.name = "levelAfter", .x = kAfterX, .y = rowsY_,
                                      .text = preview_.levelChanged ? keys::kTextChanged : keys::kTextSame,
                                      .values = {id(preview_.level)}}));
  after_.push_back(kit::label(*this, {.name = "stageAfter", .x = kAfterX, .y = rowsY_ + spacing_,
                                      .text = preview_.stageShownChanged ? keys::kTextChanged : keys::kTextSame,
                                      .values = {rt::Value(static_cast<double>(preview_.stage))}}));
  // The level and stage rows are already drawn; with an unknown skill the skill and formation rows
  // stay blank.
  if (!preview_.skillKnown) return;
  const auto skill = read->skillActive().getItem("id", id(mt->CHskill()));
  after_.push_back(coloured(*this, kAfterX + 40, rowsY_ + 2 * spacing_,
                            lang(std::to_string(skill->Name())) + "LV" + std::to_string(preview_.skillLevel),
                            preview_.skillChanged ? kChangedText : kGreyText));
  // With the toggle on, the row shows the material's formation. If that is 0, the "no formation"
  // text appears in the changed style. With the toggle off, the main card's own formation is
  // repeated unchanged.
  after_.push_back(r.zhenfa() ? formationText(material->zhenFaSkillsId(), true, kAfterX, rowsY_ + 3 * spacing_)
                              : formationText(main->zhenFaSkillsId(), false, kAfterX, rowsY_ + 3 * spacing_));
}

// Draws the strip anew for the card whose passive skills would remain: the material's with the
// toggle on, the main card's with it off. With the toggle on and no material chosen the id is 0,
// no card is found and the strip stays empty.
void ChuanchengPanel::updateShentong() {
  for (auto& p : passives_)
    if (p && p->parent()) p->parent()->removeChild(p);
  passives_.clear();
  auto r = record();
  const int32_t shown = r.shentong() ? r.material_server_id() : r.main_server_id();
  const auto card = owned(shown);
  if (!card) return;
  const auto type = typeOf(card->planId());
  auto read = services().read();
  const auto list = card->skillIDList();
  const double y = rowsY_ - 10 + 4 * spacing_ + 25 + kIconsBelow;
  for (uint32_t i = 0; i < 4; ++i) {
    // A missing list, a list shorter than four and a stored 0 all lead to id 0, which is drawn as
    // an empty place.
    const uint32_t skillId = list && i < list->size() ? list->get(i).toUint32() : 0;
    const auto skill = read && skillId != 0 ? read->skillPassive().getItem("id", id(skillId)) : std::nullopt;
    std::shared_ptr<rt::DisplayObject> icon;
    if (skill) {
      auto picture = rt::Sprite::create();
      kit::picture(*picture, {.name = "skill", .art = std::string(keys::kPicSkillPrefix) + skill->Image() + ".png"});
      // The first icon takes the left tip position, the last one the right, and the two between
      // them the centre.
      const int32_t position = i == 0 ? components::IconTip::LEFT : i == 3 ? components::IconTip::RIGHT : components::IconTip::CENTER;
      icon = components::IconTip::create(picture, lang(std::to_string(skill->name())) + ":" + lang(std::to_string(skill->describe())),
                                         position);
    } else {
      auto holder = rt::Sprite::create();
      auto empty = kit::picture(*holder, {.name = "empty", .art = keys::kPicEmptySkill});
      // The type's CSskill is the number of open places. With 2, empty places 0 and 1 get the open
      // mark, and 2 and 3 get the lock.
      const bool open = type && i < type->CSskill();
      auto mark = kit::picture(*holder, {.name = open ? "open" : "locked", .art = open ? keys::kPicOpenSlot : keys::kPicLock});
      if (empty && mark) {
        // Centres the mark on the empty place: a mark 30 wide on a place 80 wide stands at x 25.
        mark->setX((empty->width() - mark->width()) / 2);
        mark->setY((empty->height() - mark->height()) / 2);
      }
      icon = holder;
    }
    icon->setName("passive" + std::to_string(i));
    // The four icons stand at x 170, 245, 320 and 395; at 80 wide the last ends at 475, just short
    // of the formation toggle at 480.
    icon->setX(kIconsX + i * kIconStep);
    icon->setY(y);
    addChild(icon);
    passives_.push_back(icon);
  }
}

// Receives the clicks on the window and sorts them by stage position. The bounds are strict, so a
// touch at x 100 exactly does not return. The picture's area is tested first and ends the
// handling, as the window is then closing.
void ChuanchengPanel::onStageTap(const rt::Value& value) {
  auto* e = value.asNative<rt::MouseEvent>();
  if (!e) return;
  const double x = e->stageX(), y = e->stageY();
  if (x > kReturnLeft && x < kReturnRight && y > kReturnTop && y < kReturnBottom) {
    doReturn();
    return;
  }
  if (slot_ && slot_->hitTestPoint(x, y, false)) openPicker();
}

// The passive toggle changes the strip alone. No preview is needed, because the "after" column has
// no row for passive skills.
void ChuanchengPanel::togglePassive() {
  auto r = record();
  r.setShentong(!r.shentong());
  passiveToggle_->setSelected(r.shentong());
  updateShentong();
}

void ChuanchengPanel::toggleFormation() {
  auto r = record();
  r.setZhenfa(!r.zhenfa());
  formationToggle_->setSelected(r.zhenfa());
  // The formation row belongs to the "after" column, so the preview is computed again. Without a
  // material this returns early, but the toggle and the record have already changed.
  computePreview();
}

// Puts the rules' question to the player. If the alert cannot be opened as the expected type,
// nothing is asked and nothing is sent.
void ChuanchengPanel::ask(std::string_view textId) {
  auto alert = scene::openWindowAs<app::IGameAlert>(keys::kGameAlert);
  if (!alert) return;
  alert->setTitle(lang(keys::kTextAlertTitle));
  alert->setContent(lang(textId));
  alert->setClickClose(false);
  // The buttons' handlers are kept by the alert itself; a strong pointer in them would make the
  // alert keep itself alive.
  std::weak_ptr<app::IGameAlert> box = alert;
  auto close = [box] {
    if (auto b = box.lock()) scene::closeWindow(std::dynamic_pointer_cast<rt::NativeObject>(b));
  };
  // This text is a notice, not a question: it gets a single button that closes the alert, with no
  // way on to sending.
  if (textId == "GGC10008") {
    alert->addButton(std::string(keys::kTextOk), rt::makeFunction(close));
    return;
  }
  // The alert is closed before the request goes out, so it is gone by the time the reply redraws
  // the window.
  alert->addButton(std::string(keys::kTextSend), rt::makeFunction([close, go = tap(&ChuanchengPanel::sendInherit)] {
                     close();
                     go();
                   }));
  alert->addButton(std::string(keys::kTextCancel), rt::makeFunction(close));
}

// Decides from the preview already computed, not a new one, so the rules judge the same price that
// the button shows. With no main card the press does nothing.
void ChuanchengPanel::pressInherit() {
  auto r = record();
  const auto main = owned(r.main_server_id());
  const auto material = owned(r.material_server_id());
  // With the slot still empty the button says what it waits for.
  if (main && !material) return services().tips(keys::kTextPickerTitle);
  if (!main || !material || !typeOf(main->planId()) || !typeOf(material->planId())) return;
  // The rules get the player's gold, whether either card has a formation and whether formations
  // are to pass, and answer with silence, sending at once or a question.
  const auto what = model::rules::inheritAsk(preview_, static_cast<int64_t>(services().info().user().gold()),
                                             main->zhenFaSkillsId() > 0, material->zhenFaSkillsId() > 0, r.zhenfa());
  if (what == model::rules::InheritAsk::Nothing) return;
  if (what == model::rules::InheritAsk::Send) {
    sendInherit();
    return;
  }
  ask(model::rules::inheritAskText(what));
}

void ChuanchengPanel::sendInherit() {
  auto r = record();
  const uint32_t mainId = static_cast<uint32_t>(r.main_server_id());
  const uint32_t materialId = static_cast<uint32_t>(r.material_server_id());
  // Both ids and the price are copied now, for the reply: by then the record or the preview may
  // have changed, and the amount taken off must be the one that applied when the request was sent.
  const uint32_t cost = price();
  game::net::CS_PACK_CARD_CULTURAL_RQ rq;
  rq.miCardId = mainId;
  rq.miMatCardId = materialId;
  // The two toggles are folded into the single number that the request carries.
  rq.miInheritanceType = static_cast<int8_t>(model::cards::inheritChoice(r.shentong(), r.zhenfa()));
  // onInherited reads this to find the card again, since it is handed no ids.
  sentMain_ = mainId;
  send(rq, {.changesState = true},
       {.apply =
            [mainId, materialId, cost](game::net::SC_PACK_CARD_CULTURAL_RS& rs) {
              log(frame::LogType::_SocketInfo, std::string(keys::kLogReply) + "0");
              ChuanchengPanel::applyResult(mainId, materialId, cost, rs);
            },
        .show = &ChuanchengPanel::onInherited,
        // The inheritance's own lines stand beside the default: the server's code, or the lost request.
        .fault =
            [](const handle::RequestFault& fault) {
              // A refusal logs the server's code and a lost request logs the failure text; the
              // shared fault handling below runs in either case.
              if (fault.refused())
                log(frame::LogType::_SocketInfo, std::string(keys::kLogReply) + std::to_string(fault.result));
              else if (fault.lost())
                log(frame::LogType::_ErrorLog, std::string(keys::kLogFailed));
              faults(keys::kLogWrongId)(fault);
            }});
  log(frame::LogType::_UserAction, std::string(keys::kLogSent) + std::string(keys::kLogMain) + std::to_string(mainId) +
                                         std::string(keys::kLogMaterial) + std::to_string(materialId) +
                                         std::string(keys::kLogKind) + std::to_string(rq.miInheritanceType));
}

// Both checks come before the first write, so a false result means that the player state is
// untouched. Otherwise the main card is updated first and the change event is sent last.
bool ChuanchengPanel::applyResult(uint32_t mainId, uint32_t materialId, uint32_t cost, game::net::SC_PACK_CARD_CULTURAL_RS& rs) {
  auto info = services().info();
  auto main = info.roleCard().getItem("serverId", id(mainId));
  if (!main || !typeOf(main->planId())) return false;
  handle::RoleCardCount::updateCard(*main, rs.miCardInfo.get());
  handle::RoleCardCount::reGetTeamInfo();
  // The server has consumed the material card: its equipment comes off, the silver goes and the record
  // resets even when the card is no longer in the list.
  if (auto material = info.roleCard().getItem("serverId", id(materialId))) {
    // The worn items are read from the material card, so they must come off before the card is
    // deleted. A missing list skips the loop, and an item no longer owned is passed over.
    const auto worn = material->equipIDList();
    for (size_t i = 0; worn && i < worn->size(); ++i)
      if (auto item = info.props().getItem("serverId", worn->get(i))) handle::EquipCount::takeOff(*item);
    info.roleCard().delItem("serverId", id(materialId));
  }
  auto user = info.user();
  user.setGold(user.gold() - cost);
  auto r = record();
  // The main card's id stays in the record, so the window goes on showing that card with its new
  // values. State 1 lets a touch on the slot open the picker for another material.
  r.setMaterial_server_id(0);
  r.setState(1);
  r.setShentong(true);
  r.setZhenfa(true);
  // Sent after the cards, the gold and the record are written, so that listeners read the finished
  // state.
  frame::g::event().runEventBridge(keys::kRoleCardChanged);
  return true;
}

void ChuanchengPanel::onInherited() {
  // The reply was applied only to a main card still owned and known.
  const auto main = owned(static_cast<int32_t>(sentMain_));
  if (!main || !typeOf(main->planId())) return;
  playEffect();
  inherit_->setNum(std::string(keys::kTextPrice), 0);
  // Clearing the preview brings price() back to 0. Another press finds the slot empty and shows
  // the hint instead of sending again.
  preview_ = {};
  clearAfter();
  if (materialIcon_) materialIcon_ = cards::disposeSmallRoleIcon(materialIcon_);
  // Reads the main card again, so the "before" column now shows the inherited values.
  beforeColumn();
  updateShentong();
  // Matches the record, in which applyResult has switched both toggles back on.
  passiveToggle_->setSelected(true);
  formationToggle_->setSelected(true);
}

void ChuanchengPanel::startMotions() {
  pulse(true);
  turnRing();
}

// Each run moves one way and asks for the opposite at its end: up to 1.4 in one second, back to 1
// in the next, so a full beat takes two seconds.
void ChuanchengPanel::pulse(bool grow) {
  rt::TweenVars vars;
  vars.set("scaleX", grow ? kPulseScale : 1).set("scaleY", grow ? kPulseScale : 1);
  vars.onComplete = rt::TweenCallback(tap(&ChuanchengPanel::pulseOn, !grow));
  pulseTween_ = ui::tweenSubscription(frame::g::tweens().to(plus_, kPulseSeconds, std::move(vars)));
}

void ChuanchengPanel::turnRing() {
  // A whole turn less one degree at an even speed, again and again.
  ring_->setRotation(0);
  rt::TweenVars vars;
  vars.set("rotation", kRingTurn);
  // An even speed hides the seam: 359 degrees in 20 seconds is about 18 a second, and the jump
  // from 359 to 0 is just one more degree of the same turn.
  vars.ease = rt::Ease::linear();
  vars.onComplete = rt::TweenCallback(tap(&ChuanchengPanel::ringOn));
  ringTween_ = ui::tweenSubscription(frame::g::tweens().to(ring_, kRingSeconds, std::move(vars)));
}

// The success effect: the fireball flies from the slot to the main card, a bubble bursts there, then a
// flame with the level-up sound. The player can go on at once: leaving the window skips the rest.
void ChuanchengPanel::playEffect() {
  if (!stage()) return;
  // Clears a still running effect first, so that two successes close together never show two
  // movies at once.
  takeOffEffect();
  // A missing movie does not end the chain: the next step starts at once, and the sound in the
  // last step is still reached.
  if (!fireball_) {
    bubbleStep();
    return;
  }
  effect_ = fireball_;
  effect_->setX(kFireballX);
  effect_->setY(kFireballY);
  addChild(effect_);
  effect_->gotoPlay(rt::Value(1), 0);
  rt::TweenVars move;
  move.set("x", kFireballToX);
  move.onComplete = rt::TweenCallback(tap(&ChuanchengPanel::fireballLanded));
  effectTween_ = ui::tweenSubscription(frame::g::tweens().to(effect_, kFireballSeconds, std::move(move)));
}

void ChuanchengPanel::bubbleStep() {
  takeOffEffect();
  if (!bubble_) {
    flameStep();
    return;
  }
  effect_ = bubble_;
  effect_->setX(kBurstX);
  effect_->setY(kBurstY);
  addChild(effect_);
  // Played with an end handler, so the movie's own length sets when the flame follows; the
  // fireball's step is timed by its tween instead.
  effect_->gotoPlay(rt::Value(1), 1, tap(&ChuanchengPanel::bubbleBurst));
}

void ChuanchengPanel::flameStep() {
  takeOffEffect();
  // Played before the check for the movie, so success is heard even when the flame cannot be
  // shown.
  services().playSound(keys::kSoundSuccess, keys::kSoundTeam);
  if (!flame_) return;
  effect_ = flame_;
  effect_->setX(kBurstX);
  effect_->setY(kBurstY);
  addChild(effect_);
  effect_->gotoPlay(rt::Value(1), 1, tap(&ChuanchengPanel::flameBurnt));
}

// The effect's steps go on only while their own movie still shows: a later step or a departure ends them.
void ChuanchengPanel::fireballLanded() {
  // Leaving the stage resets fireball_, so a landing reported after that starts nothing.
  if (fireball_) bubbleStep();
}

void ChuanchengPanel::bubbleBurst() {
  if (bubble_ && effect_ == bubble_) flameStep();
}

void ChuanchengPanel::flameBurnt() {
  if (flame_ && effect_ == flame_) takeOffEffect();
}

// The pulse and the ring turn again only while the screen stands on the stage.
void ChuanchengPanel::pulseOn(bool grow) {
  if (stage()) pulse(grow);
}

void ChuanchengPanel::ringOn() {
  if (stage()) turnRing();
}

// Ends the current step, whichever it is, and is harmless with none running. The movie itself
// survives in its own pointer and can be played again.
void ChuanchengPanel::takeOffEffect() {
  effectTween_ = {};
  if (!effect_) return;
  // effect_ is emptied before the movie is stopped: should stopping run the end handler, its
  // comparison with effect_ fails and no further step begins.
  auto movie = std::move(effect_);
  effect_.reset();
  movie->stop();
  if (movie->parent()) movie->parent()->removeChild(movie);
}

// Hands over to the picker through the record. The material is cleared, so coming back without a
// choice shows an empty slot, while the main card and the toggles stay as they are.
void ChuanchengPanel::openPicker() {
  auto r = record();
  if (r.state() != 1 && r.state() != 2) return;
  r.setMaterial_server_id(0);
  scene::closeWindow(shared_from_this());
  scene::openWindow(keys::kItemPicker);
}

// Leaves for good: unlike the way to the picker, this resets the whole record, so the next visit
// does not start with these cards.
void ChuanchengPanel::doReturn() {
  resetRecord();
  scene::closeWindow(shared_from_this());
}

}  // namespace view::chuancheng
