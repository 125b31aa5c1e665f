#include "game/view/evolution/RoleCardEvolutionPanel.h"

#include <algorithm>
#include <cmath>

#include "engine/display/MouseEvent.h"
#include "engine/display/Sprite.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Array.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/handle/EquipCount.h"
#include "game/handle/Request.h"
#include "game/handle/RoleCardSort.h"
#include "game/model/rules/Strengthening.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/evolution/EvolutionKeys.h"
#include "game/view/strengthen/ArrowEff.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/display/BitmapText.h"
#include "ui/tween/TweenSubscription.h"

namespace view::evolution {

namespace {
constexpr double kBannerY = 75, kMiddleY = 110, kMiddleLess = 240;
constexpr double kBackX = 40, kBackY = 130, kJumpX = 590, kJumpY = 130, kTitleY = 88, kCentreX = 320;
constexpr double kTargetX = 400, kPictureY = 135, kBigArrowX = 270, kBigArrowY = 230;
constexpr double kHintY = 385, kRowsY = 420, kRowGap = 36, kLabelX = 60, kOldX = 200, kNewX = 420;
constexpr double kBoxOldX = 180, kBoxNewX = 400, kBoxW = 180, kConfirmBelow = 150, kCostAbove = 30;
constexpr double kCountBelow = 85, kCountCentre = 50, kCoverInset = 3;
constexpr double kCostLabelX = 200, kCostIconX = 300, kCostAmountX = 335;
constexpr double kGrowScale = 1.25, kGrowSeconds = 0.5, kShrinkScale = 0.5, kShrinkSeconds = 0.25;
constexpr double kGhostScale = 0.5, kGhostAlpha = 0.2, kGhostSeconds = 0.2, kFadeStep = 0.2;
constexpr int kGhosts = 5, kMovieFps = 30;
constexpr size_t kPositions = 5;

rt::Value key(uint32_t v) { return rt::Value(static_cast<double>(v)); }
rt::Value num(int64_t v) { return rt::Value(static_cast<double>(v)); }

std::vector<uint32_t> idsOf(const std::shared_ptr<rt::Array>& a) {
  std::vector<uint32_t> out;
  if (!a) return out;
  for (const auto& v : a->items()) out.push_back(v.toUint32());
  return out;
}
std::shared_ptr<rt::Array> arrayOf(const std::vector<uint32_t>& ids) {
  auto a = rt::Array::create();
  for (uint32_t id : ids) a->push(key(id));
  return a;
}
bool offNet() {
#ifndef NDEBUG
  auto sys = view::services().settings();
  return sys.Debug() && sys.DebugOffNet();
#else
  return false;
#endif
}

// The candidate orders of this window: role cards weakest first with the line-up last, equipment by the
// reverse of quality, slot and power.
std::pair<std::vector<uint32_t>, std::vector<uint32_t>> candidateOrders(const model::InfoModel& info) {
  std::vector<rt::Value> plain;
  for (const auto& card : info.roleCard().getAll()) plain.emplace_back(card.getObject());
  std::vector<uint32_t> cards;
  for (const auto& v : handle::RoleCardSort::sortQualityObjReverse(plain))
    cards.push_back(model::InfoRoleCardModel::fromRow(v.objectRef()).serverId());
  std::vector<model::PropsModel> items;
  for (const auto& item : info.props().getAll())
    if (item.type() == 2) items.push_back(item);
  handle::EquipCount::sortQTP(items);
  std::vector<uint32_t> equips;
  for (auto it = items.rbegin(); it != items.rend(); ++it) equips.push_back(it->serverId());
  return {cards, equips};
}
}  // namespace

double RoleCardEvolutionPanel::slotRowTop(double h) { return std::trunc(418 + (h - 523) * 0.775) - 85; }

RoleCardEvolutionPanel::RoleCardEvolutionPanel() {
  showTop = false;
  showCenter = false;
}

RoleCardEvolutionPanel::~RoleCardEvolutionPanel() = default;

void RoleCardEvolutionPanel::moduleInit() {
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
}

void RoleCardEvolutionPanel::text(std::shared_ptr<ui::BitmapText>& slot, std::string_view name, double x, double y,
                                  std::string_view id, std::vector<rt::Value> values, bool centred) {
  kit::drop(slot);
  if (id.empty()) return;
  slot = kit::label(*this, {.name = name, .x = x, .y = y, .text = id, .values = std::move(values), .centred = centred});
}

void RoleCardEvolutionPanel::moduleAddStage() {
  auto& s = services();
  clickable_ = true;
  playing_ = false;
  inMainLineUp_ = false;
  state_ = State::Editing;
  ghosts_ = 0;
  slotTop_ = slotRowTop(s.settings().stageHeight());
  if (auto banner = panelBanner()) banner->setY(kBannerY);
  redrawMidbg(s.settings().stageHeight() - kMiddleLess);
  if (auto mid = middleBg()) mid->setY(kMiddleY);
  std::weak_ptr<RoleCardEvolutionPanel> weak = std::static_pointer_cast<RoleCardEvolutionPanel>(shared_from_this());
  if (!boxOld_) {
    boxOld_ = kit::picture(*this, {.name = "boxOld", .x = kBoxOldX, .y = kRowsY, .art = keys::kPicGreyCover});
    boxNew_ = kit::picture(*this, {.name = "boxNew", .x = kBoxNewX, .y = kRowsY, .art = keys::kPicGreyCover});
    for (auto* b : {&boxOld_, &boxNew_})
      if (*b) {
        (*b)->setWidth(kBoxW);
        (*b)->setHeight(kRowGap * 6);
        (*b)->setAlpha(0.5);
      }
  }
  if (!bg_) {
    bg_ = kit::picture(*this, {.name = "evolutionBg", .x = 0, .y = kMiddleY, .art = keys::kPicWindowBg, .scale = 2});
    if (bg_) {
      bg_->setSmoothing(s.settings().stageScale() != 1);
      addChildAt(bg_, std::min(numChildren(), 2));
    }
  }
  if (labels_.empty()) {
    std::vector<std::string_view> ids = {keys::kTextLeadership, keys::kTextLevel};
    for (auto id : keys::kTextStatLabels) ids.push_back(id);
    for (size_t i = 0; i < ids.size(); ++i)
      labels_.push_back(kit::label(*this, {.x = kLabelX, .y = kRowsY + kRowGap * static_cast<double>(i), .text = ids[i]}));
  }
  if (!confirm_)
    confirm_ = kit::button(*this, {.name = "confirm", .x = kCentreX, .y = slotTop_ + kConfirmBelow, .text = keys::kTextConfirm,
                                   .skin = kit::Skin::YELLOW_2, .onTap = [weak] { if (auto p = weak.lock()) p->doOK(); }});
  if (!bigArrow_) bigArrow_ = kit::picture(*this, {.name = "bigArrow", .x = kBigArrowX, .y = kBigArrowY, .art = keys::kPicBlueArrow});
  if (!tail_) {
    if (auto data = s.bitmapMovie(keys::kMovieTail)) {
      tail_ = ui::BitmapMovie::create(data, kMovieFps);
      tail_->setName("tail");
      tail_->setX(kMainX + kMainW / 2);
      tail_->setY(kMainY + kMainH / 2);
    }
  }
  if (!shine_) {
    if (auto data = s.bitmapMovie(keys::kMovieShine)) {
      shine_ = ui::BitmapMovie::create(data, kMovieFps);
      shine_->setName("shine");
      shine_->setX(kTargetX + kMainW / 2);
      shine_->setY(kPictureY + kMainH / 2);
    }
  }
  if (!arrow_ && (arrow_ = strengthen::ArrowEff::create())) {
    arrow_->setX((kOldX + kNewX) / 2 + 40);
    arrow_->setY(kRowsY + kRowGap * 3);
    addChild(arrow_);
  }
  if (!title_) title_ = kit::label(*this, {.name = "title", .x = kCentreX, .y = kTitleY, .text = keys::kTextRoleTitle, .centred = true});
  if (!back_)
    back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                                .onTap = [weak] { if (auto p = weak.lock()) p->doReturn(); }});
  if (!jump_) {
    jump_ = kit::button(*this, {.name = "jump", .x = kJumpX, .y = kJumpY, .text = keys::kTextJump, .skin = kit::Skin::BTN_ROUND,
                                .onTap = [weak] { if (auto p = weak.lock()) p->doJump(); }});
    if (jump_) jump_->setTextPosition(-23, -17);
  }
  if (covers_ && covers_->parent()) covers_->parent()->removeChild(covers_);
  covers_ = rt::Sprite::create();
  covers_->setName("covers");
  addChild(covers_);
  listen(std::static_pointer_cast<rt::EventDispatcher>(shared_from_this()), rt::MouseEvent::MOUSE_DOWN,
         &RoleCardEvolutionPanel::onMouse);

  auto temp = s.settings().asTemp();
  if (serverId_ != temp.EvolveRoleCardId()) {
    temp.setEvolveRoleMaterialList(rt::Array::create());
    temp.setEvolveRoleMaterialIndex(0);
  }
  if (!setServerId(temp.EvolveRoleCardId())) return;
  consumption_.clear();
  setMaterial();
  setTempMainCard();
}

std::shared_ptr<rt::DisplayObject> RoleCardEvolutionPanel::bigPicture(std::shared_ptr<rt::DisplayObject>& slot,
                                                                      int32_t planId, double x) {
  auto& s = services();
  if (!slot) {
    slot = s.createBigRoleIcon({.planId = planId});
    if (!slot) return nullptr;
    slot->setName(x == kMainX ? "main" : "target");
    addChildAt(slot, std::min(numChildren(), bg_ ? 3 : 2));
  } else {
    s.changeBigRoleIcon(slot, {.planId = planId});
  }
  slot->setX(x);
  slot->setY(kPictureY);
  slot->setScaleX(1);
  slot->setScaleY(1);
  slot->setAlpha(1);
  return slot;
}

bool RoleCardEvolutionPanel::setServerId(uint32_t id) {
  serverId_ = id;
  auto& s = services();
  auto read = s.read();
  const auto team = s.info().team();
  for (uint32_t k : {team.item1(), team.item2(), team.item3(), team.item4(), team.item5()})
    if (k == id && id != 0) inMainLineUp_ = true;
  const auto card = s.info().roleCard().getItem("serverId", key(id));
  planId_ = card ? static_cast<int32_t>(card->planId()) : 0;
  const auto row = read ? read->cardRole().getItem("card_id", num(planId_)) : std::nullopt;
  const auto recipe = read ? read->cardRoleEvolution().getItem("card_ID", num(planId_)) : std::nullopt;
  targetType_ = recipe ? recipe->target_card_ID() : 0;
  const auto target = read && recipe ? read->cardRole().getItem("card_id", num(targetType_)) : std::nullopt;
  // Without the card, its row, its recipe or the target's row nothing can be shown: the window closes.
  if (!card || !row || !recipe || !target) {
    frame::g::mlog(std::string(keys::kLogMissingCardError) + std::to_string(planId_) + std::string(keys::kLogServerIdPart) +
                   std::to_string(id));
    playing_ = false;
    scene::closeWindow(shared_from_this());
    return false;
  }
  bigPicture(big_, planId_, kMainX);
  return true;
}

void RoleCardEvolutionPanel::clearMaterialIcons() {
  auto& s = services();
  for (auto& p : slotIcons_) {
    if (!p.icon) continue;
    if (p.kind == 1) s.disposeSmallRoleIcon(p.icon);
    else if (p.kind == 2) s.disposeSmallEquipIcon(p.icon);
    else s.disposeSmallMenpaipIcon(p.icon);
    if (p.icon->parent()) p.icon->parent()->removeChild(p.icon);
  }
  slotIcons_.clear();
  for (auto& t : countTexts_) kit::drop(t);
  countTexts_.clear();
  if (covers_)
    while (covers_->numChildren() > 0) covers_->removeChildAt(0);
}

void RoleCardEvolutionPanel::setMaterial() {
  clearMaterialIcons();
  auto& s = services();
  auto read = s.read();
  const auto recipe = read->cardRoleEvolution().getItem("card_ID", num(planId_));
  const auto orders = candidateOrders(s.info());
  const auto stock = model::rules::stockOf(s.info(), *read, orders.first, orders.second);
  auto temp = s.settings().asTemp();
  slots_ = model::rules::orderMInfo(model::cards::recipeSlots(*recipe));
  model::rules::restoreChosen(slots_, idsOf(temp.EvolveRoleMaterialList()), serverId_, stock);
  for (size_t i = 0; i < kPositions; ++i) {
    if (i < slots_.size()) drawMaterial(i, model::rules::drawMaterial(slots_, i, serverId_, stock, *read));
    else drawEmpty(i);
  }
  temp.setEvolveRoleMaterialList(arrayOf(model::rules::chosenList(slots_)));
  consumption_ = model::rules::consumptionList(slots_);
  // The count texts under the slots reach down to the button: it stays on top to take its presses.
  if (confirm_) {
    addChild(confirm_);
    confirm_->setEnabled(clickable_ && ready());
  }
}

void RoleCardEvolutionPanel::drawEmpty(size_t i) {
  auto icon = services().creatSmallEquipIcon({.serverType = 2, .showTopLock = true});
  if (!icon) return;
  icon->setName("slot" + std::to_string(i));
  icon->setX(kSlotX + kSlotDX * static_cast<double>(i));
  icon->setY(slotTop_);
  addChildAt(icon, std::max(0, getChildIndex(covers_)));
  slotIcons_.push_back({2, icon});
}

void RoleCardEvolutionPanel::drawMaterial(size_t i, const model::rules::SlotCount& count) {
  auto& s = services();
  auto read = s.read();
  const auto& slot = slots_[i];
  const double x = kSlotX + kSlotDX * static_cast<double>(i);
  const bool locked = slot.card.miProtect != 0;
  SlotPicture pic;
  bool cover = false, counts = false;
  switch (slot.type()) {
    case 1:
      if (slot.id() <= model::cards::kSectPlaceholder) {
        pic = {1, s.createSmallRoleIcon({.planId = slot.id(), .showTupo = true, .showTopLock = locked})};
        cover = !slot.ok;
      } else if (slot.card.miPropsID != 0) {
        pic = {1, s.createSmallRoleIcon({.planId = static_cast<int32_t>(slot.card.miPropsTypeID), .showTupo = true, .showTopLock = locked})};
      } else {
        pic = {3, s.createSmallMenpaiIcon({.menpai = static_cast<uint32_t>(slot.id() - model::cards::kSectPlaceholder),
                                           .quality = slot.num()})};
        countTexts_.push_back(kit::label(*this, {.name = "count" + std::to_string(i), .x = x + kCountCentre,
                                                 .y = slotTop_ + kCountBelow, .text = keys::kTextShort,
                                                 .values = {num(0), num(1)}, .centred = true}));
      }
      break;
    case 2:
      pic = {2, s.creatSmallEquipIcon({.serverType = 2, .planId = slot.id(), .showTopLock = locked})};
      cover = !slot.ok;
      break;
    case 3:
      pic = {2, s.creatSmallEquipIcon({.serverType = 3, .planId = slot.id(), .showTopLock = !slot.ok})};
      counts = true;
      break;
    case 7: {
      const auto row = read->fragmentCompose().getItem("Itemid", num(slot.id()));
      const int32_t kind = model::rules::fragmentKind(*read, slot.id());
      if (kind == 1)
        pic = {1, s.createSmallRoleIcon({.planId = static_cast<int32_t>(row->Cardid()), .showTupo = true, .isSp = true,
                                         .showTopLock = !slot.ok})};
      else if (kind == 2)
        pic = {2, s.creatSmallEquipIcon({.serverType = 2, .planId = static_cast<int32_t>(row->Cardid()), .isSp = true,
                                         .showTopLock = !slot.ok})};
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
    countTexts_.push_back(kit::label(*this, {.name = "count" + std::to_string(i), .x = x + kCountCentre,
                                             .y = slotTop_ + kCountBelow, .text = slot.ok ? keys::kTextEnough : keys::kTextShort,
                                             .values = {num(count.have), num(count.need)}, .centred = true}));
}

bool RoleCardEvolutionPanel::ready() const {
  auto& s = services();
  auto read = s.read();
  const auto recipe = read ? read->cardRoleEvolution().getItem("card_ID", num(planId_)) : std::nullopt;
  const auto card = s.info().roleCard().getItem("serverId", key(serverId_));
  if (!recipe || !card) return false;
  const auto user = s.info().user();
  return model::rules::allMOk(slots_) == -1 && static_cast<int64_t>(card->level()) >= recipe->card_lv() &&
         user.gold() >= static_cast<double>(recipe->tael()) && user.honor() >= recipe->honour() &&
         user.prestige() >= recipe->prestige();
}

void RoleCardEvolutionPanel::setTempMainCard() {
  auto& s = services();
  auto read = s.read();
  const auto card = s.info().roleCard().getItem("serverId", key(serverId_));
  const auto row = read->cardRole().getItem("card_id", num(planId_));
  const auto recipe = read->cardRoleEvolution().getItem("card_ID", num(planId_));
  const auto target = read->cardRole().getItem("card_id", num(targetType_));
  previewLevel_ = model::cards::evolvedCardLevel(*recipe, *row);
  bigPicture(target_, targetType_, kTargetX);
  const model::cards::CardCombat now{card->attack(), card->mAttack(), card->health(), card->speed()};
  next_ = model::cards::evolutionPreview(*row, *target, now, {card->str(), card->magic(), card->phy(), card->agi()},
                                         card->level(), previewLevel_);

  // The two value columns.
  for (auto& t : olds_) kit::drop(t);
  for (auto& t : news_) kit::drop(t);
  olds_.assign(6, nullptr);
  news_.assign(6, nullptr);
  auto y = [](size_t i) { return kRowsY + kRowGap * static_cast<double>(i); };
  text(olds_[0], "old0", kOldX, y(0), keys::kTextOld, {num(row->Cleadership())});
  text(news_[0], "new0", kNewX, y(0), keys::kTextNew, {num(target->Cleadership())});
  if (card->level() < row->Clvcap())
    text(olds_[1], "old1", kOldX, y(1), keys::kTextLevelBelowCap, {num(card->level()), num(row->Clvcap())});
  else
    text(olds_[1], "old1", kOldX, y(1), keys::kTextOld,
         {rt::Value(std::to_string(card->level()) + "/" + std::to_string(row->Clvcap()))});
  text(news_[1], "new1", kNewX, y(1), keys::kTextNew,
       {rt::Value(std::to_string(previewLevel_) + "/" + std::to_string(target->Clvcap()))});
  const int64_t olds[] = {now.health, now.attack, now.mAttack, now.speed};
  const int64_t news[] = {next_.health, next_.attack, next_.mAttack, next_.speed};
  for (size_t i = 0; i < 4; ++i) {
    text(olds_[i + 2], "old" + std::to_string(i + 2), kOldX, y(i + 2), keys::kTextOld, {num(olds[i])});
    text(news_[i + 2], "new" + std::to_string(i + 2), kNewX, y(i + 2), keys::kTextNew, {num(news[i])});
  }

  // The cost line, 30 above the confirm button.
  const auto user = s.info().user();
  const auto cost = model::rules::evolutionCost(recipe->tael(), recipe->honour(), recipe->prestige(),
                                                static_cast<int64_t>(user.gold()), user.honor(), user.prestige());
  const double costY = slotTop_ + kConfirmBelow - kCostAbove - 20;
  kit::drop(costLabel_);
  if (cost.label) text(costLabel_, "costLabel", kCostLabelX, costY, keys::kTextCostLabel, {});
  for (auto& icon : costIcons_) kit::drop(icon);
  costIcons_.clear();
  for (auto art : cost.icons)
    costIcons_.push_back(kit::picture(*this, {.name = "costIcon", .x = kCostIconX, .y = costY, .art = art}));
  kit::drop(cost_);
  if (!cost.amountText.empty()) text(cost_, "cost", kCostAmountX, costY, cost.amountText, {num(cost.amount)});

  // The hint under the pictures.
  const auto hint = model::rules::evolutionHint(*row, *target);
  text(hint_, "hint", kCentreX, kHintY, keys::kTextHint, {rt::Value(hint.empty() ? std::string() : strengthen::lang(hint))},
       true);
}

void RoleCardEvolutionPanel::blankCurrentValues() {
  for (size_t i = 0; i < olds_.size(); ++i)
    text(olds_[i], "old" + std::to_string(i), kOldX, kRowsY + kRowGap * static_cast<double>(i), keys::kTextOld,
         {rt::Value(std::string())});
}

void RoleCardEvolutionPanel::onMouse(const rt::Value& event) {
  if (playing_) return;
  auto* e = event.asNative<rt::MouseEvent>();
  if (!e) return;
  const auto at = globalToLocal({e->stageX(), e->stageY()});
  auto temp = services().settings().asTemp();
  const double index = std::trunc((at.x - kSlotX) / kSlotDX);
  temp.setEvolveRoleMaterialIndex(static_cast<uint32_t>(std::max(0.0, index)));
  if (at.x >= kMainX && at.x <= kMainX + kMainW && at.y >= kMainY && at.y <= kMainY + kMainH) {
    doReturn();
    return;
  }
  if (at.x < kSlotX || at.x >= kSlotX + kSlotW || at.y < slotTop_ || at.y >= slotTop_ + kSlotH) return;
  if (index < 0 || index >= static_cast<double>(slots_.size())) {
    temp.setEvolveRoleMaterialIndex(0);
    return;
  }
  const auto& slot = slots_[static_cast<size_t>(index)];
  if (ready() && slot.type() != 3 && slot.type() != 7) {
    scene::closeWindow(shared_from_this());
    scene::openWindow(keys::kItemRolePicker);
    return;
  }
  openTips(slot);
}

void RoleCardEvolutionPanel::openTips(const model::rules::MaterialInfo& slot) {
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
      const int32_t kind = read ? model::rules::fragmentKind(*read, slot.id()) : 0;
      if (kind == 1) {
        temp.setDisplayBigHeroCardId(static_cast<uint32_t>(slot.id()));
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

rt::Value RoleCardEvolutionPanel::prompt(std::string_view name, std::function<void()> ok, std::function<void()> cancel) {
  std::vector<rt::Value> args = {rt::Value(std::string(name)), rt::Value(rt::makeFunction([ok](rt::Args) { if (ok) ok(); }))};
  if (cancel) args.emplace_back(rt::makeFunction([cancel](rt::Args) { cancel(); }));
  for (const auto& r : frame::g::event().runEventBridge(keys::kBuyPrompt, rt::Args(args.data(), args.size())))
    if (!r.isNullish()) return r;
  return {};
}

void RoleCardEvolutionPanel::closePrompt(rt::Value& alert) {
  if (alert.isNullish()) return;
  rt::Value a = alert;
  alert = {};
  frame::g::event().runEventBridge(keys::kBuyPrompt, std::string(keys::kPromptCancel), a);
}

void RoleCardEvolutionPanel::doOK() {
  if (!clickable_ || !ready()) return;
  std::weak_ptr<RoleCardEvolutionPanel> weak = std::static_pointer_cast<RoleCardEvolutionPanel>(shared_from_this());
  const bool protectedMaterial =
      std::any_of(slots_.begin(), slots_.end(), [](const auto& slot) { return slot.card.miProtect != 0; });
  if (protectedMaterial) {
    protectAlert_ = prompt(keys::kPromptProtect, [weak] { if (auto p = weak.lock()) p->cancelOverLeadFun(); });
    return;
  }
  auto read = services().read();
  const auto row = read->cardRole().getItem("card_id", num(planId_));
  const auto target = read->cardRole().getItem("card_id", num(targetType_));
  const auto user = services().info().user();
  if (inMainLineUp_ && model::cards::evolutionOverLead(user.consumption(), user.consumptionMax(), *row, *target)) {
    leadAlert_ = prompt(keys::kPromptOverLead, [weak] { if (auto p = weak.lock()) p->okOverLeadFun(); },
                        [weak] { if (auto p = weak.lock()) p->cancelOverLeadFun(); });
    return;
  }
  evolveRequest();
}

void RoleCardEvolutionPanel::okOverLeadFun() {
  cancelOverLeadFun();
  evolveRequest();
}

void RoleCardEvolutionPanel::cancelOverLeadFun() {
  closePrompt(leadAlert_);
  closePrompt(protectAlert_);
}

void RoleCardEvolutionPanel::socketBug() {
  clickable_ = true;
  if (state_ == State::Requesting) state_ = State::Editing;
  if (confirm_) confirm_->setEnabled(true);
}

void RoleCardEvolutionPanel::evolveRequest() {
  if (!clickable_) return;
  clickable_ = false;
  state_ = State::Requesting;
  if (confirm_) confirm_->setEnabled(false);
  auto read = services().read();
  const auto recipe = read->cardRoleEvolution().getItem("card_ID", num(planId_));
  auto pending = std::make_shared<PendingEvolution>();
  pending->mainId = serverId_;
  pending->slots = slots_;
  pending->tael = recipe->tael();
  pending->honour = recipe->honour();
  pending->prestige = recipe->prestige();
  pending_ = pending;
  frame::g::mlog(std::string(keys::kLogRoleRequest));
  std::weak_ptr<RoleCardEvolutionPanel> weak = std::static_pointer_cast<RoleCardEvolutionPanel>(shared_from_this());
  if (offNet()) {
    const auto card = services().info().roleCard().getItem("serverId", key(serverId_));
    auto& r = pending->card;
    r.miCardTypeID = static_cast<uint32_t>(targetType_);
    r.miCardID = serverId_;
    r.miCardLv = static_cast<uint32_t>(std::max<int64_t>(0, previewLevel_));
    r.miCardExp = 0;
    r.miAdvSkillLv = 1;
    r.moCardProtect = card->protect() ? 1 : 0;
    r.moCardCambatBaseInfo->miStr = static_cast<int16_t>(card->Pstr());
    r.moCardCambatBaseInfo->miMagic = static_cast<int16_t>(card->Pmagic());
    r.moCardCambatBaseInfo->miPhy = static_cast<int16_t>(card->Pphy());
    r.moCardCambatBaseInfo->miAgi = static_cast<int16_t>(card->Pagi());
    r.moCardCambatBaseInfo->miPotential = static_cast<int16_t>(card->potential());
    EvolutionResults::charge(*pending);
    playEffect();
    return;
  }
  game::net::CS_PACK_PLAYER_EVOLVE_CARD_RQ rq;
  rq.miCardID = serverId_;
  rq.moConsumPropCount = static_cast<uint32_t>(consumption_.size());
  *rq.moConsumPropsIDList = consumption_;
  // No owner: a success reaches the player's state whether or not the window is still shown.
  handle::request(
      rq, {.changesState = true}, nullptr,
      [weak, pending](game::net::SC_PACK_PLAYER_EVOLVE_CARD_RS& rs) {
        frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestCondition);
        pending->card = *rs.moCard;
        if (auto main = services().info().roleCard().getItem("serverId", key(pending->mainId)))
          main->setPotential(static_cast<uint32_t>(std::max<int32_t>(0, rs.moCard->moCardCambatBaseInfo->miPotential)));
        EvolutionResults::takeOffConsumed(*pending);
        EvolutionResults::charge(*pending);
        auto self = weak.lock();
        if (self && self->stage() && self->pending_ == pending) self->playEffect();
        else EvolutionResults::applyRole(*pending);
      },
      [weak](const handle::RequestFault& fault) {
        auto self = weak.lock();
        if (fault.why == handle::RequestFailure::WrongId) {
          frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog,
                                  std::string(keys::kLogRoleWrongId) + fault.idText());
          services().socketIdError();
          return;  // the window stays locked
        }
        if (fault.refused()) services().socketError(fault.result);
        if (self) {
          self->pending_.reset();
          self->socketBug();
        }
      });
}

void RoleCardEvolutionPanel::playEffect() {
  playing_ = true;
  state_ = State::Evolving;
  ghosts_ = 0;
  if (!big_) {
    playNext(kGhosts);
    return;
  }
  std::weak_ptr<RoleCardEvolutionPanel> weak = std::static_pointer_cast<RoleCardEvolutionPanel>(shared_from_this());
  rt::TweenVars grow;
  grow.set("scaleX", kGrowScale).set("scaleY", kGrowScale);
  grow.onComplete = [weak] {
    auto self = weak.lock();
    if (!self || !self->playing_ || !self->big_) return;
    rt::TweenVars shrink;
    shrink.set("scaleX", kShrinkScale).set("scaleY", kShrinkScale);
    shrink.onComplete = [weak] { if (auto s = weak.lock(); s && s->playing_) s->playNext(0); };
    self->tween_ = ui::tweenSubscription(frame::g::tweens().to(self->big_, kShrinkSeconds, std::move(shrink)));
  };
  tween_ = ui::tweenSubscription(frame::g::tweens().to(big_, kGrowSeconds, std::move(grow)));
}

void RoleCardEvolutionPanel::playNext(int step) {
  if (!playing_) return;
  if (ghost_) {
    services().disposeBigRoleIcon(ghost_);
    if (ghost_->parent()) ghost_->parent()->removeChild(ghost_);
    ghost_.reset();
  }
  std::weak_ptr<RoleCardEvolutionPanel> weak = std::static_pointer_cast<RoleCardEvolutionPanel>(shared_from_this());
  if (step >= kGhosts) {
    if (!shine_) {
      after(0, [this] { updateMainCardInfo(); });
      return;
    }
    addChild(shine_);
    services().playSound(keys::kSoundStrengthen, keys::kSoundTeam);
    shine_->gotoPlay(rt::Value(1), 1, rt::makeFunction([weak](rt::Args) {
      auto self = weak.lock();
      if (!self) return;
      if (self->shine_ && self->shine_->parent()) self->shine_->parent()->removeChild(self->shine_);
      self->after(0, [raw = self.get()] { raw->updateMainCardInfo(); });
    }));
    return;
  }
  ++ghosts_;
  ghost_ = services().createBigRoleIcon({.planId = planId_});
  if (big_) big_->setAlpha(std::max(0.0, 1 - kFadeStep * ghosts_));
  if (tail_) {
    if (!tail_->parent()) addChild(tail_);
    std::weak_ptr<ui::BitmapMovie> movie = tail_;
    tail_->gotoPlay(rt::Value(1), 1, rt::makeFunction([movie](rt::Args) {
      if (auto m = movie.lock(); m && m->parent()) m->parent()->removeChild(m);
    }));
  }
  if (!ghost_) {
    playNext(step + 1);
    return;
  }
  ghost_->setName("ghost");
  ghost_->setX(kMainX);
  ghost_->setY(kPictureY);
  ghost_->setScaleX(kGhostScale);
  ghost_->setScaleY(kGhostScale);
  ghost_->setAlpha(kGhostAlpha);
  addChild(ghost_);
  rt::TweenVars move;
  move.set("x", kTargetX).set("y", kPictureY).set("scaleX", 1).set("scaleY", 1);
  move.onComplete = [weak, step] { if (auto s = weak.lock()) s->playNext(step + 1); };
  tween_ = ui::tweenSubscription(frame::g::tweens().to(ghost_, kGhostSeconds, std::move(move)));
}

void RoleCardEvolutionPanel::updateMainCardInfo() {
  if (!pending_ || !playing_) return;
  auto pending = pending_;
  pending_.reset();
  EvolutionResults::applyRole(*pending);
  clearMaterialIcons();
  slots_.clear();
  consumption_.clear();
  for (size_t i = 0; i < kPositions; ++i) drawEmpty(i);
  bigPicture(big_, 0, kMainX);
  addPlus();
  clickable_ = false;
  if (confirm_) confirm_->setEnabled(false);
  playing_ = false;
  state_ = State::Done;
  blankCurrentValues();
}

void RoleCardEvolutionPanel::updateMainCardData() {
  if (!playing_ || !pending_) return;
  auto pending = pending_;
  pending_.reset();
  tween_ = {};
  EvolutionResults::applyRole(*pending);
  clickable_ = false;
  playing_ = false;
  state_ = State::Done;
}

void RoleCardEvolutionPanel::addPlus() {
  removePlus();
  plus_ = Plus::create();
  plus_->setName("plusSign");
  plus_->setX(kMainX + kMainW / 2);
  plus_->setY(kPictureY + kMainH / 2 - 30);
  addChild(plus_);
  plus_->pulse(true);
}

void RoleCardEvolutionPanel::removePlus() {
  if (!plus_) return;
  plus_->pulse(false);
  if (plus_->parent()) plus_->parent()->removeChild(plus_);
  plus_.reset();
}

void RoleCardEvolutionPanel::doReturn() {
  if (playing_) return;
  scene::closeWindow(shared_from_this());
}

void RoleCardEvolutionPanel::doJump() {
  if (playing_) return;
  auto temp = services().settings().asTemp();
  scene::closeWindow(shared_from_this());
  temp.setStrengthenRoleCardId(serverId_);
  temp.setStrengthenRoleMaterialList(rt::Array::create());
  scene::openWindow(keys::kItemRoleWindow);
}

void RoleCardEvolutionPanel::releaseMovies() {
  for (auto* m : {&arrow_, &tail_, &shine_}) {
    if (!*m) continue;
    (*m)->stop();
    if (auto parent = (*m)->parent()) parent->removeChild(*m);
    m->reset();
  }
}

void RoleCardEvolutionPanel::moduleDelStage() {
  updateMainCardData();
  tween_ = {};
  playing_ = false;
  kit::drop(confirm_);
  kit::drop(back_);
  kit::drop(jump_);
  kit::drop(title_);
  kit::drop(bigArrow_);
  kit::drop(bg_);
  for (auto& icon : costIcons_) kit::drop(icon);
  costIcons_.clear();
  releaseMovies();
  auto& s = services();
  for (auto* pic : {&big_, &target_, &ghost_}) {
    if (!*pic) continue;
    (*pic)->setScaleX(1);
    (*pic)->setScaleY(1);
    (*pic)->setAlpha(1);
    s.disposeBigRoleIcon(*pic);
    if ((*pic)->parent()) (*pic)->parent()->removeChild(*pic);
    pic->reset();
  }
  removePlus();
  clearMaterialIcons();
  if (covers_ && covers_->parent()) covers_->parent()->removeChild(covers_);
  covers_.reset();
  for (auto& t : labels_) kit::drop(t);
  labels_.clear();
  for (auto& t : olds_) kit::drop(t);
  for (auto& t : news_) kit::drop(t);
  olds_.clear();
  news_.clear();
  kit::drop(costLabel_);
  kit::drop(cost_);
}

}  // namespace view::evolution
