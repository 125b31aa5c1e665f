/*
 * Runs one evolution from choosing materials to the played success, for a thing whose details come
 * through hooks such as load() and recipe(). moduleAddStage builds the showing, then setServerId,
 * setMaterial and setTempMainCard fill it in that order, because the later two read a recipe that
 * load() must first have found. A confirm press goes through doOK and its prompts to
 * evolveRequest; the reply comes back through played() or socketBug(). A success then runs as a
 * chain of tween and movie callbacks ending in updateMainCardInfo. clickable_, playing_ and
 * pending_ decide which presses and late callbacks still count, and moduleDelStage clears what
 * belongs to one showing.
 */
#include "game/view/evolution/CardEvolutionPanel.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "engine/display/MouseEvent.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Array.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/EquipCount.h"
#include "game/handle/RoleCardSort.h"
#include "game/model/rules/ItemRules.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/strengthen/ArrowEff.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"
#include "ui/tween/TweenSubscription.h"

namespace view::evolution {

namespace {
constexpr double kBannerY = 75, kMiddleY = 110, kMiddleLess = 240;
constexpr double kBackX = 40, kBackY = 130, kJumpX = 590, kJumpY = 130, kTitleY = 88;
constexpr double kTargetX = 400, kBigArrowX = 270, kBigArrowY = 230;
// Row i stands at 420 + 36 * i, so the six rows start at 420, 456, 492, 528, 564 and 600.
constexpr double kRowsY = 420, kRowGap = 36, kRows = 6;
constexpr double kShadeX = 40, kShadeW = 560, kShadeMargin = 8;
constexpr double kBoxOldX = 180, kBoxNewX = 400, kBoxW = 180, kConfirmBelow = 150;
constexpr double kCountBelow = 85, kCountCentre = 50, kCoverInset = 3;
// The cost line stands beside the confirm button: between the slots' count texts and the button there is no
// line's room.
constexpr double kCostX = 420, kCostGap = 4;
constexpr double kGrowSeconds = 0.5, kShrinkScale = 0.5, kShrinkSeconds = 0.25;
// Each ghost takes 0.2 off the main picture's alpha, so the five of kGhosts bring it to exactly 0;
// change the two together.
constexpr double kGhostScale = 0.5, kGhostAlpha = 0.2, kFadeStep = 0.2;
constexpr int kGhosts = 5, kMovieFps = 30;
constexpr size_t kPositions = 5;

// Values travel as doubles, which hold whole numbers exactly up to 2^53.
rt::Value num(int64_t v) { return rt::Value(static_cast<double>(v)); }

// The candidates of the slots: role cards weakest first (with or without the line-up key), equipment by the
// reverse of quality, slot and power.
model::rules::Stock stockOf(const model::InfoModel& info, const model::ReadModel& read, bool noTeamSort) {
  // The card sorters take plain row objects, so the cards are turned into values here and read
  // back afterwards just for their server ids.
  std::vector<rt::Value> plain;
  for (const auto& card : info.roleCard().getAll()) plain.emplace_back(card.getObject());
  std::vector<uint32_t> cards;
  for (const auto& v : noTeamSort ? handle::RoleCardSort::sortQualityObjReverseNoTeam(plain)
                                  : handle::RoleCardSort::sortQualityObjReverse(plain))
    cards.push_back(model::InfoRoleCardModel::fromRow(v.objectRef()).serverId());
  // Only items of type 2 are candidates. sortQTP orders them in place and the loop below walks
  // that result backwards, which gives the reversed order.
  std::vector<model::PropsModel> items;
  for (const auto& item : info.props().getAll())
    if (item.type() == 2) items.push_back(item);
  handle::EquipCount::sortQTP(items);
  std::vector<uint32_t> equips;
  for (auto it = items.rbegin(); it != items.rend(); ++it) equips.push_back(it->serverId());
  return model::rules::stockOf(info, read, cards, equips);
}
}  // namespace

// The row moves down by 0.775 of the height beyond 523 and is cut to a whole pixel before the 85
// comes off: height 523 gives 333, height 960 gives trunc(756.675) - 85 = 671.
double CardEvolutionPanel::slotRowTop(double h) { return std::trunc(418 + (h - 523) * 0.775) - 85; }
double CardEvolutionPanel::rowY(size_t i) { return kRowsY + kRowGap * static_cast<double>(i); }

CardEvolutionPanel::CardEvolutionPanel(Kind kind) : kind_(kind) {
  showTop = false;
  showCenter = false;
}

CardEvolutionPanel::~CardEvolutionPanel() = default;

void CardEvolutionPanel::moduleInit() {
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  // The two boxes behind the value columns stay with the window.
  for (auto [box, x, name] : {std::tuple{&boxOld_, kBoxOldX, "boxOld"}, std::tuple{&boxNew_, kBoxNewX, "boxNew"}}) {
    *box = kit::picture(*this, {.name = name, .x = x, .y = kRowsY, .art = keys::kPicGreyCover});
    // A box whose picture could not be made is skipped; the rows work without it.
    if (!*box) continue;
    (*box)->setWidth(kBoxW);
    (*box)->setHeight(kRowGap * kRows);
    (*box)->setAlpha(0.5);
  }
}

void CardEvolutionPanel::text(std::shared_ptr<ui::BitmapText>& slot, std::string_view name, double x, double y,
                              std::string_view id, std::vector<rt::Value> values, bool centred) {
  // Not shown into the slot: the value rows' slots live in vectors that grow.
  kit::drop(slot);
  // The old text is already gone at this point, so an empty id serves as the way to clear a slot.
  if (id.empty()) return;
  slot = shown(kit::label(*this, {.name = name, .x = x, .y = y, .text = id, .values = std::move(values), .centred = centred}));
}

void CardEvolutionPanel::valueRow(size_t i, std::string_view oldId, std::vector<rt::Value> oldValues,
                                  std::vector<rt::Value> newValues) {
  // Both columns grow before text() takes a reference into them, so rows may be filled in any
  // order. Filling row 3 first leaves rows 0 to 2 as null entries, which blankCurrentValues skips.
  if (olds_.size() <= i) olds_.resize(i + 1);
  if (news_.size() <= i) news_.resize(i + 1);
  text(olds_[i], "old" + std::to_string(i), kOldX, rowY(i), oldId, std::move(oldValues));
  text(news_[i], "new" + std::to_string(i), kNewX, rowY(i), keys::kTextNew, std::move(newValues));
}

void CardEvolutionPanel::rowLabel(size_t i, std::string_view name, std::string_view id) {
  // Labels are appended and never replaced, so the list has to be emptied before drawLabels runs
  // again.
  labels_.push_back(shown(kit::label(*this, {.name = name, .x = kLabelX, .y = rowY(i), .text = id})));
}

void CardEvolutionPanel::moduleAddStage() {
  auto& s = services();
  // The same object can be shown again, so whatever the last showing left in these flags is reset
  // before anything is drawn.
  clickable_ = true;
  playing_ = false;
  inMainLineUp_ = false;
  state_ = State::Editing;
  ghosts_ = 0;
  const double height = s.settings().stageHeight();
  slotTop_ = slotRowTop(height);
  if (auto banner = panelBanner()) banner->setY(kBannerY);
  redrawMidbg(height - kMiddleLess);
  if (auto mid = middleBg()) mid->setY(kMiddleY);
  if (auto bg = shown(kit::picture(*this, {.name = "evolutionBg", .x = 0, .y = kMiddleY, .art = keys::kPicWindowBg, .scale = 2}))) {
    bg->setSmoothing(s.settings().stageScale() != 1);
    // The background goes low in the child list, under what is added later; the cap keeps the
    // index from passing the end of the list. The shade then goes directly above it.
    addChildAt(bg, std::min(numChildren(), 2));
    // The landscape is light where the rows stand: a dark panel as the middle one keeps them readable.
    auto shade = shown(rt::Shape::create());
    shade->setName("rowsShade");
    auto& g = shade->graphics();
    g.beginFill(kPanelColour, kPanelAlpha);
    g.drawRoundRect(kShadeX, kRowsY - kShadeMargin, kShadeW, kRowGap * kRows + 2 * kShadeMargin, kPanelCorner);
    g.endFill();
    addChildAt(shade, getChildIndex(bg) + 1);
  }
  labels_.clear();
  drawLabels();
  shown(confirm_, kit::button(*this, {.name = "confirm", .x = kCentreX, .y = slotTop_ + kConfirmBelow, .text = keys::kTextConfirm,
                                      .skin = kit::Skin::YELLOW_2, .onTap = tap(&CardEvolutionPanel::doOK)}));
  shown(kit::picture(*this, {.name = "bigArrow", .x = kBigArrowX, .y = kBigArrowY, .art = keys::kPicBlueArrow}));
  // Makes a movie centred on the area whose top left corner is x, y, but does not put it on the
  // stage: playNext adds it when its turn comes. Without movie data the slot stays null and the
  // animation does without it.
  auto movie = [&](std::shared_ptr<ui::BitmapMovie>& slot, std::string_view path, std::string_view name, double x, double y) {
    if (slot) return;
    auto data = s.bitmapMovie(path);
    if (!data) return;
    slot = ui::BitmapMovie::create(data, kMovieFps);
    slot->setName(std::string(name));
    slot->setX(x + kMainW / 2);
    slot->setY(y + kMainH / 2);
  };
  movie(tail_, kind_.tailMovie, "tail", kMainX, kind_.mainY);
  movie(shine_, kind_.shineMovie, "shine", kTargetX, kind_.mainY);
  if (!arrow_ && (arrow_ = strengthen::ArrowEff::create())) {
    arrow_->setX((kOldX + kNewX) / 2 + 40);
    // Row 3 at y 528 is about the middle of the six rows, and x comes to (200 + 420) / 2 + 40 =
    // 350, between the two value columns.
    arrow_->setY(rowY(3));
    addChild(arrow_);
  }
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = kCentreX, .y = kTitleY, .text = kind_.title, .centred = true})));
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = tap(&CardEvolutionPanel::doReturn)}));
  shown(kit::button(*this, {.name = "jump", .x = kJumpX, .y = kJumpY, .text = keys::kTextJump, .skin = kit::Skin::BTN_ROUND,
                            .onTap = tap(&CardEvolutionPanel::doJump)}));
  // The covers have a layer of their own. Slot icons are inserted at this layer's index, which
  // pushes it up by one each time, so the grey covers stay above icons drawn after them.
  shown(covers_, rt::Sprite::create());
  covers_->setName("covers");
  addChild(covers_);
  listen(std::static_pointer_cast<rt::EventDispatcher>(shared_from_this()), rt::MouseEvent::MOUSE_DOWN,
         &CardEvolutionPanel::onMouse);

  auto temp = s.settings().asTemp();
  // serverId_ outlives a showing, as moduleDelStage leaves it alone. Coming back for the same
  // thing therefore keeps the chosen materials in the temp store, while another thing starts with
  // an empty list and position 0.
  if (serverId_ != temp.EvolveRoleCardId()) {
    temp.setEvolveRoleMaterialList(rt::Array::create());
    temp.setEvolveRoleMaterialIndex(0);
  }
  // When loading fails the window is already closing, and setMaterial and setTempMainCard would
  // dereference a recipe that may be absent.
  if (!setServerId(temp.EvolveRoleCardId())) return;
  consumption_.clear();
  setMaterial();
  setTempMainCard();
}

void CardEvolutionPanel::placeBig(std::shared_ptr<rt::DisplayObject>& slot, int32_t planId, double x) {
  // Only a picture made by this call needs a name and a place in the child list; a reused one
  // keeps both and is just fitted again.
  const bool fresh = !slot;
  bigIcon(slot, planId);
  if (!slot) return;
  if (fresh) {
    slot->setName(x == kMainX ? "main" : "target");
    addChildAt(slot, std::min(numChildren(), 3));
  }
  // The picture is drawn around its centre: it fills its area, its art scaled down to fit when larger.
  bigFit_ = strengthen::fitBig(*slot, x + kMainW / 2, kind_.mainY + kMainH / 2, kMainW, kMainH);
  // The ghosts fade the main picture out, so it has to be made opaque again before it can show the
  // done state.
  slot->setAlpha(1);
}

bool CardEvolutionPanel::setServerId(uint32_t id) {
  serverId_ = id;
  // Without the main thing, its row, its recipe or the target's row nothing can be shown: the window closes.
  if (!load(id)) {
    frame::g::mlog(std::string(keys::kLogMissingCardError) + std::to_string(planId_) + std::string(keys::kLogServerIdPart) +
                   std::to_string(id));
    playing_ = false;
    scene::closeWindow(shared_from_this());
    return false;
  }
  placeBig(big_, planId_, kMainX);
  return true;
}

void CardEvolutionPanel::clearMaterialIcons() {
  // The kind says which card factory function made the icon, not the slot's type: materials,
  // equipment fragments and blank frames all count as 2. Each icon must go back through the
  // dispose function that matches its maker.
  for (auto& p : slotIcons_) {
    if (!p.icon) continue;
    if (p.kind == 1) cards::disposeSmallRoleIcon(p.icon);
    else if (p.kind == 2) cards::disposeSmallEquipIcon(p.icon);
    else cards::disposeSmallMenpaipIcon(p.icon);
    if (p.icon->parent()) p.icon->parent()->removeChild(p.icon);
  }
  slotIcons_.clear();
  counts_.empty();
  if (covers_)
    while (covers_->numChildren() > 0) covers_->removeChildAt(0);
}

// Rebuilds the slots from the recipe, puts the remembered choice back into them, and derives the
// icons, the consumption list and the state of the confirm button from the result.
void CardEvolutionPanel::setMaterial() {
  clearMaterialIcons();
  auto& s = services();
  auto read = s.read();
  const auto r = recipe();
  const auto stock = stockOf(s.info(), *read, kind_.noTeamSort);
  auto temp = s.settings().asTemp();
  slots_ = model::rules::orderMInfo(r->slots);
  model::rules::restoreChosen(slots_, strengthen::idsOf(temp.EvolveRoleMaterialList()), serverId_, stock);
  // Five positions are drawn whatever the recipe asks for: with three slots, positions 3 and 4 get
  // empty frames.
  for (size_t i = 0; i < kPositions; ++i) {
    if (i < slots_.size()) drawMaterial(i, model::rules::drawMaterial(slots_, i, serverId_, stock, *read));
    else drawEmpty(i);
  }
  // The list restored from above is written back as it now stands, so the temp store agrees with
  // the slots on screen.
  temp.setEvolveRoleMaterialList(strengthen::arrayOf(model::rules::chosenList(slots_)));
  consumption_ = model::rules::consumptionList(slots_);
  // The count texts under the slots reach down to the button: it stays on top to take its presses.
  if (confirm_) {
    addChild(confirm_);
    // Fulfilled needs alone do not enable the button: it also stays grey while clickable_ is
    // false.
    confirm_->setEnabled(clickable_ && ready());
  }
}

void CardEvolutionPanel::drawEmpty(size_t i) {
  auto icon = cards::creatSmallEquipIcon({.serverType = 2, .showTopLock = true});
  if (!icon) return;
  icon->setName("slot" + std::to_string(i));
  icon->setX(kSlotX + kSlotDX * static_cast<double>(i));
  icon->setY(slotTop_);
  // Taking the index of the covers layer puts the frame directly beneath it; the max keeps the
  // index from going negative.
  addChildAt(icon, std::max(0, getChildIndex(covers_)));
  slotIcons_.push_back({2, icon});
}

void CardEvolutionPanel::drawMaterial(size_t i, const model::rules::SlotCount& count) {
  auto& s = services();
  auto read = s.read();
  const auto& slot = slots_[i];
  const double x = kSlotX + kSlotDX * static_cast<double>(i);
  const bool locked = slot.card.miProtect != 0;
  SlotPicture pic;
  bool cover = false, counts = false;
  // The slot's type chooses the icon, and with it how a lack is shown: a grey cover for a named
  // card or equipment, a have and need text for materials and fragments.
  switch (slot.type()) {
    case 1:
      // Ids up to kSectPlaceholder name a card. Above it the id means any card of a sect, the sect
      // being the difference: kSectPlaceholder + 3 is sect 3. Once a card fills such a slot,
      // miPropsID is set and that card is drawn; until then the sect icon stands with a count of 0
      // and 1.
      if (slot.id() <= model::cards::kSectPlaceholder) {
        pic = {1, cards::createSmallRoleIcon({.planId = slot.id(), .showTupo = true, .showTopLock = locked})};
        cover = !slot.ok;
      } else if (slot.card.miPropsID != 0) {
        pic = {1, cards::createSmallRoleIcon({.planId = static_cast<int32_t>(slot.card.miPropsTypeID), .showTupo = true, .showTopLock = locked})};
      } else {
        pic = {3, cards::createSmallMenpaiIcon({.menpai = static_cast<uint32_t>(slot.id() - model::cards::kSectPlaceholder),
                                           .quality = slot.num()})};
        shown(counts_, kit::label(*this, {.name = "count" + std::to_string(i), .x = x + kCountCentre,
                                                 .y = slotTop_ + kCountBelow, .text = keys::kTextShort,
                                                 .values = {num(0), num(1)}, .centred = true}));
      }
      break;
    case 2:
      pic = {2, cards::creatSmallEquipIcon({.serverType = 2, .planId = slot.id(), .showTopLock = locked})};
      cover = !slot.ok;
      break;
    case 3:
      // For materials the lock mark follows slot.ok, not the protection flag that cards and
      // equipment use.
      pic = {2, cards::creatSmallEquipIcon({.serverType = 3, .planId = slot.id(), .showTopLock = !slot.ok})};
      counts = true;
      break;
    case 7: {
      const auto row = read->fragmentCompose().getItem("Itemid", num(slot.id()));
      const int32_t kind = model::rules::fragmentKind(*read, slot.id());
      if (kind == 1)
        pic = {1, cards::createSmallRoleIcon({.planId = static_cast<int32_t>(row->Cardid()), .showTupo = true, .isSp = true,
                                         .showTopLock = !slot.ok})};
      else if (kind == 2)
        pic = {2, cards::creatSmallEquipIcon({.serverType = 2, .planId = static_cast<int32_t>(row->Cardid()), .isSp = true,
                                         .showTopLock = !slot.ok})};
      // A fragment that makes neither a card nor equipment gets no icon, so it gets no count
      // either.
      counts = kind != 0;
      break;
    }
    default: break;
  }
  if (pic.icon) {
    pic.icon->setName("slot" + std::to_string(i));
    pic.icon->setX(x);
    pic.icon->setY(slotTop_);
    addChildAt(pic.icon, std::max(0, getChildIndex(covers_)));
    slotIcons_.push_back(pic);
  }
  if (cover && covers_)
    if (auto grey = services().picture(keys::kPicGreyCover)) {
      auto b = rt::Bitmap::create(grey);
      b->setName("cover" + std::to_string(i));
      b->setX(x + kCoverInset);
      b->setY(slotTop_ + kCoverInset);
      covers_->addChild(b);
    }
  if (counts)
    shown(counts_, kit::label(*this, {.name = "count" + std::to_string(i), .x = x + kCountCentre,
                                             .y = slotTop_ + kCountBelow, .text = slot.ok ? keys::kTextEnough : keys::kTextShort,
                                             .values = {num(count.have), num(count.need)}, .centred = true}));
}

// True when the materials, the level and all three currencies suffice. allMOk gives -1 when no
// slot is lacking, and having exactly the amount asked is enough: 5000 gold meets a tael of 5000.
bool CardEvolutionPanel::ready() const {
  const auto r = recipe();
  if (!r) return false;
  const auto user = services().info().user();
  return model::rules::allMOk(slots_) == -1 && static_cast<int64_t>(mainLevel()) >= r->level &&
         user.gold() >= static_cast<double>(r->tael) && user.honor() >= r->honour && user.prestige() >= r->prestige;
}

void CardEvolutionPanel::setTempMainCard() {
  placeBig(target_, targetType_, kTargetX);
  drawPreview();

  // The cost line, 30 above the confirm button.
  const auto r = recipe();
  const auto user = services().info().user();
  const auto cost = model::rules::evolutionCost(r->tael, r->honour, r->prestige, static_cast<int64_t>(user.gold()),
                                                user.honor(), user.prestige());
  // This is the same y the confirm button was given. Each part of the line is first made here and
  // then moved up by half its own height, which is known only once it exists.
  const double middle = slotTop_ + kConfirmBelow;
  double x = kCostX;
  // x moves right past each part that was really drawn. With a label 60 wide and icons up to 20
  // wide, the icons start at 484 and the amount at 484 + 20 + 4 = 508. Without a label or icons
  // the amount moves left to fill the space.
  text(costLabel_, "costLabel", x, middle, cost.label ? keys::kTextCostLabel : std::string_view(), {});
  if (costLabel_) {
    costLabel_->setY(middle - costLabel_->height() / 2);
    x += costLabel_->width() + kCostGap;
  }
  costIcons_.empty();
  double iconWidth = 0;
  for (auto art : cost.icons)
    if (auto icon = shown(costIcons_, kit::picture(*this, {.name = "costIcon", .x = x, .y = middle, .art = art}))) {
      icon->setY(middle - icon->height() / 2);
      // All icons share one x, so the widest decides where the amount begins.
      iconWidth = std::max(iconWidth, icon->width());
    }
  if (iconWidth > 0) x += iconWidth + kCostGap;
  text(cost_, "cost", x, middle, cost.amountText, {num(cost.amount)});
  if (cost_) cost_->setY(middle - cost_->height() / 2);
}

void CardEvolutionPanel::blankCurrentValues() {
  // Existing texts are redrawn with an empty value, so the row keeps its wording without the
  // number.
  for (size_t i = 0; i < olds_.size(); ++i)
    if (olds_[i]) text(olds_[i], "old" + std::to_string(i), kOldX, rowY(i), keys::kTextOld, {rt::Value(std::string())});
}

void CardEvolutionPanel::onMouse(const rt::Value& event) {
  if (playing_) return;
  auto* e = event.asNative<rt::MouseEvent>();
  if (!e) return;
  // The event carries stage coordinates, while the press areas and the bounds asked for below are
  // in the window's own.
  const auto at = globalToLocal({e->stageX(), e->stageY()});
  // The greyed confirm button says what is missing.
  if (confirm_ && !confirm_->enabled() && clickable_ && confirm_->getBounds(this).contains(at.x, at.y)) {
    whyNotReady();
    return;
  }
  auto temp = services().settings().asTemp();
  // Positions are 105 apart from x 60, so a press at x 270 gives 210 / 105 = 2, and the gap to the
  // right of an icon belongs to that icon. Left of the row the result can be negative, which must
  // not reach the unsigned cast; hence the max.
  const double index = std::trunc((at.x - kSlotX) / kSlotDX);
  temp.setEvolveRoleMaterialIndex(static_cast<uint32_t>(std::max(0.0, index)));
  if (at.x >= kMainX && at.x <= kMainX + kMainW && at.y >= kind_.mainY && at.y <= kind_.mainY + kMainH) {
    doReturn();
    return;
  }
  if (at.x < kSlotX || at.x >= kSlotX + kSlotW || at.y < slotTop_ || at.y >= slotTop_ + kSlotH) return;
  // Presses on the empty frames end here, and so does every press on the row in the done state,
  // when slots_ is empty.
  if (index < 0 || index >= static_cast<double>(slots_.size())) {
    temp.setEvolveRoleMaterialIndex(0);
    return;
  }
  const auto& slot = slots_[static_cast<size_t>(index)];
  if (ready() && slot.type() != 3 && slot.type() != 7) {
    scene::closeWindow(shared_from_this());
    scene::openWindow(kind_.picker);
    return;
  }
  openTips(slot);
}

// The tip windows are told what to show through the temp store, so the values must be set before
// openWindow.
void CardEvolutionPanel::openTips(const model::rules::MaterialInfo& slot) {
  auto temp = services().settings().asTemp();
  auto read = services().read();
  switch (slot.type()) {
    case 1:
      if (slot.id() > model::cards::kSectPlaceholder) {
        temp.setDisplayBigMenpaiMenpaiId(static_cast<uint32_t>(slot.id() - model::cards::kSectPlaceholder));
        temp.setDisplayBigMenpaiQualityId(slot.num());
        scene::openWindow(keys::kItemMenpaiTip);
      } else {
        temp.setDisplayBigHeroCardId(static_cast<uint32_t>(slot.id()));
        scene::openWindow(keys::kItemHeroCard);
      }
      return;
    case 2:
      temp.setDisplayBigEquipServerId(static_cast<uint32_t>(slot.id()));
      temp.setDisplayBigEquipPlanOrSvr(true);
      scene::openWindow(keys::kItemPropsCard);
      return;
    case 3:
      temp.setMaterialTipID(static_cast<uint32_t>(slot.id()));
      scene::openWindow(keys::kItemMaterialTip);
      return;
    case 7: {
      // Kind 0, a fragment that makes nothing known here, opens no tip.
      const int32_t kind = read ? model::rules::fragmentKind(*read, slot.id()) : 0;
      if (kind == 1) {
        // The card view reads a card type: the card the fragment makes, as the slot's icon shows.
        temp.setDisplayBigHeroCardId(static_cast<uint32_t>(model::rules::roleFragmentCard(*read, slot.id())));
        temp.setDisplayBigCardIsSP(true);
        scene::openWindow(keys::kItemHeroCard);
      } else if (kind == 2) {
        temp.setDisplayBigEquipServerId(static_cast<uint32_t>(slot.id()));
        temp.setDisplayBigEquipPlanOrSvr(true);
        temp.setDisplayBigEquipIsSP(true);
        scene::openWindow(keys::kItemPropsCard);
      }
      return;
    }
    default: return;
  }
}

void CardEvolutionPanel::doOK() {
  if (!clickable_ || !ready()) return;
  // One protected material stops the evolution outright: the prompt's button just closes it, and
  // no path from there sends the request.
  const bool protectedMaterial =
      std::any_of(slots_.begin(), slots_.end(), [](const auto& slot) { return slot.card.miProtect != 0; });
  if (protectedMaterial) {
    protectAlert_ = prompt(prompts::EvolutionProtect{{.onOk = tap(&CardEvolutionPanel::cancelOverLeadFun)}});
    return;
  }
  // Asked last, because unlike the protection check this one can be accepted, and accepting sends
  // the request directly.
  if (overLead()) {
    leadAlert_ = prompt(prompts::EvolutionOverLead{{.onOk = tap(&CardEvolutionPanel::okOverLeadFun),
                                                    .onCancel = tap(&CardEvolutionPanel::cancelOverLeadFun)}});
    return;
  }
  evolveRequest();
}

// What keeps the evolution from the ready test: the materials and the level the recipe asks for in the words
// of the hub's rows, then the currency short.
void CardEvolutionPanel::whyNotReady() {
  const auto r = recipe();
  if (!r) return;
  const auto user = services().info().user();
  std::string reason;
  // The tests follow the order of ready() and report the first lack alone. Prestige is what
  // remains after the others, so the method counts on being called while something is really
  // missing.
  if (model::rules::allMOk(slots_) != -1) reason = lang(std::string(keys::kTextLacking));
  else if (static_cast<int64_t>(mainLevel()) < r->level)
    reason = lang(std::string(keys::kTextLevelShort), {num(r->level)});
  else if (user.gold() < static_cast<double>(r->tael)) {
    // Silver has a prompt of its own in place of the common alert, hence the early return.
    prompt(prompts::SilverShort{});
    return;
  } else if (user.honor() < r->honour) reason = lang(std::string(keys::kTextShortHonour));
  else reason = lang(std::string(keys::kTextPrestigeShort));
  alert({.title = lang(std::string(texts::kGGI70009)), .content = reason,
         .exit = app::PromptButton{lang(std::string(texts::kGZD00009)), {}}});
}

void CardEvolutionPanel::okOverLeadFun() {
  cancelOverLeadFun();
  evolveRequest();
}

void CardEvolutionPanel::cancelOverLeadFun() {
  // Both prompts share this close, so either may be empty when it runs; clearing the handle
  // afterwards forgets the closed one.
  for (auto* a : {&leadAlert_, &protectAlert_}) {
    closePrompt(*a);
    *a = {};
  }
}

void CardEvolutionPanel::socketBug(const handle::RequestFault& fault) {
  // A reply of another id leaves the window locked under the login window.
  if (!fault.refused() && !fault.lost()) return;
  clickable_ = true;
  if (state_ == State::Requesting) state_ = State::Editing;
  // With the pending evolution forgotten, played() no longer has anything to animate for the
  // failed request.
  pending_.reset();
  if (confirm_) confirm_->setEnabled(true);
}

void CardEvolutionPanel::evolveRequest() {
  // clickable_ falls before anything is sent, so a second confirm cannot send the same evolution
  // twice.
  if (!clickable_) return;
  clickable_ = false;
  state_ = State::Requesting;
  if (confirm_) confirm_->setEnabled(false);
  const auto r = recipe();
  // The slots and costs are copied as they stand at the press, so redrawing or closing the window
  // does not change what the request was made with. evolve() gets its own shared pointer, and
  // resetting pending_ here leaves that one valid.
  auto pending = std::make_shared<PendingEvolution>();
  pending->mainId = serverId_;
  pending->slots = slots_;
  pending->tael = r->tael;
  pending->honour = r->honour;
  pending->prestige = r->prestige;
  // Must precede evolve(), as played() ignores a result while pending_ is null.
  pending_ = pending;
  evolve(pending);
}

void CardEvolutionPanel::played() {
  // Only the evolution this window sent and still shows: a window reopened since starts afresh.
  if (!stage() || !pending_ || !pending_->applied) return;
  playEffect();
}

void CardEvolutionPanel::playEffect() {
  playing_ = true;
  state_ = State::Evolving;
  ghosts_ = 0;
  // Without a main picture there is nothing to swell or fade, so the sequence goes straight to its
  // closing step.
  if (!big_) {
    playNext(kGhosts);
    return;
  }
  rt::TweenVars grow;
  // Tween targets are absolute scales, so the swell is multiplied by the fit: a growScale of 1.2
  // on a picture fitted at 0.5 goes to 0.6.
  grow.set("scaleX", kind_.growScale * bigFit_).set("scaleY", kind_.growScale * bigFit_);
  grow.onComplete = tap(&CardEvolutionPanel::grown);
  tween_ = ui::tweenSubscription(frame::g::tweens().to(big_, kGrowSeconds, std::move(grow)));
}

void CardEvolutionPanel::grown() {
  // moduleDelStage lowers playing_ and drops big_, so a callback that arrives after the window has
  // left does nothing.
  if (!playing_ || !big_) return;
  rt::TweenVars shrink;
  shrink.set("scaleX", kShrinkScale * bigFit_).set("scaleY", kShrinkScale * bigFit_);
  shrink.onComplete = tap(&CardEvolutionPanel::playNext, 0);
  tween_ = ui::tweenSubscription(frame::g::tweens().to(big_, kShrinkSeconds, std::move(shrink)));
}

void CardEvolutionPanel::shineEnded() {
  if (shine_ && shine_->parent()) shine_->parent()->removeChild(shine_);
  after(0, [this] { updateMainCardInfo(); });
}

// One step of the ghost sequence: steps 0 to 4 each send a ghost from the main picture to the
// target and pass step + 1 to the tween's completion, and step 5 plays the shine.
void CardEvolutionPanel::playNext(int step) {
  if (!playing_) return;
  // The last ghost has landed. bigIcon makes a picture only for an empty slot, so the pointer must
  // be reset for the next ghost to be a new one.
  if (ghost_) {
    disposeBig(ghost_);
    if (ghost_->parent()) ghost_->parent()->removeChild(ghost_);
    ghost_.reset();
  }
  if (step >= kGhosts) {
    if (!shine_) {
      after(0, [this] { updateMainCardInfo(); });
      return;
    }
    addChild(shine_);
    services().playSound(keys::kSoundStrengthen, keys::kSoundTeam);
    shine_->gotoPlay(rt::Value(1), 1, tap(&CardEvolutionPanel::shineEnded));
    return;
  }
  ++ghosts_;
  bigIcon(ghost_, planId_);
  // The alpha goes 0.8, 0.6, 0.4, 0.2 and 0 over the five ghosts.
  if (big_) big_->setAlpha(std::max(0.0, 1 - kFadeStep * ghosts_));
  if (tail_) {
    if (!tail_->parent()) addChild(tail_);
    // The movie holds this callback, so capturing it strongly would make it keep itself alive; the
    // weak pointer also covers a movie released in the meantime.
    std::weak_ptr<ui::BitmapMovie> movie = tail_;
    tail_->gotoPlay(rt::Value(1), 1, rt::makeFunction([movie](rt::Args) {
      if (auto m = movie.lock(); m && m->parent()) m->parent()->removeChild(m);
    }));
  }
  // If no ghost can be made, the step is skipped at once; the step limit ends this recursion.
  if (!ghost_) {
    playNext(step + 1);
    return;
  }
  ghost_->setName("ghost");
  ghost_->setX(kMainX + kMainW / 2);
  ghost_->setY(kind_.mainY + kMainH / 2);
  ghost_->setScaleX(kGhostScale * bigFit_);
  ghost_->setScaleY(kGhostScale * bigFit_);
  ghost_->setAlpha(kGhostAlpha);
  addChild(ghost_);
  rt::TweenVars move;
  // The ghost flies from x 145 to 495, the centres of the two areas, and grows from half the
  // fitted size to the full one.
  move.set("x", kTargetX + kMainW / 2).set("y", kind_.mainY + kMainH / 2).set("scaleX", bigFit_).set("scaleY", bigFit_);
  move.onComplete = tap(&CardEvolutionPanel::playNext, step + 1);
  tween_ = ui::tweenSubscription(frame::g::tweens().to(ghost_, kind_.ghostSeconds, std::move(move)));
}

void CardEvolutionPanel::updateMainCardInfo() {
  // Lets the done state be set just once per evolution, and not at all when the window left before
  // the deferred call ran.
  if (!pending_ || !playing_) return;
  // The player's state took the evolution when the reply came; the window shows the done state.
  pending_.reset();
  clearMaterialIcons();
  slots_.clear();
  consumption_.clear();
  for (size_t i = 0; i < kPositions; ++i) drawEmpty(i);
  placeBig(big_, 0, kMainX);
  addPlus();
  // Stays false until the next showing, so neither the confirm button nor its explanation answers
  // in the done state.
  clickable_ = false;
  if (confirm_) confirm_->setEnabled(false);
  playing_ = false;
  state_ = State::Done;
  blankCurrentValues();
}

void CardEvolutionPanel::addPlus() {
  // Takes off a sign still standing, so there is never more than one.
  removePlus();
  plus_ = Plus::create();
  plus_->setName("plusSign");
  plus_->setX(kMainX + kMainW / 2);
  plus_->setY(kind_.mainY + kMainH / 2 - 30);
  addChild(plus_);
  plus_->pulse(true);
}

void CardEvolutionPanel::removePlus() {
  if (!plus_) return;
  // The pulse is stopped while the sign is still at hand, before the pointer is let go.
  plus_->pulse(false);
  if (plus_->parent()) plus_->parent()->removeChild(plus_);
  plus_.reset();
}

void CardEvolutionPanel::doReturn() {
  // The back button and a press on the main picture are ignored while the animation runs.
  if (playing_) return;
  scene::closeWindow(shared_from_this());
}

void CardEvolutionPanel::releaseMovies() {
  for (auto* m : {&arrow_, &tail_, &shine_}) {
    if (!*m) continue;
    (*m)->stop();
    if (auto parent = (*m)->parent()) parent->removeChild(*m);
    // An empty pointer is what makes moduleAddStage create the arrow and the movies afresh.
    m->reset();
  }
}

void CardEvolutionPanel::moduleDelStage() {
  // The bag gives the texts back to their pool, which hands them to the next showing's texts: a slot kept
  // would drop one of those at its next redraw.
  olds_.clear();
  news_.clear();
  labels_.clear();
  cost_.reset();
  costLabel_.reset();
  forgetTexts();
  // A success still playing was applied when its reply came: only the showing ends.
  pending_.reset();
  tween_ = {};
  // The callbacks of the animation test this flag, so any still on its way ends without effect.
  playing_ = false;
  releaseMovies();
  for (auto* pic : {&big_, &target_, &ghost_}) {
    if (!*pic) continue;
    (*pic)->setScaleX(1);
    (*pic)->setScaleY(1);
    (*pic)->setAlpha(1);
    // The animation may have stopped midway, so scale and alpha are set back to 1 before the
    // picture is handed over for disposal.
    disposeBig(*pic);
    if ((*pic)->parent()) (*pic)->parent()->removeChild(*pic);
    pic->reset();
  }
  removePlus();
  clearMaterialIcons();
}

}  // namespace view::evolution
