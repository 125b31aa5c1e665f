/*
 * Drives the role-card strengthening window: choosing materials, previewing the result, sending
 * the request and playing the success. materials_ and serverId_ are the input; setServerId turns
 * them into preview_, and redraw shows that preview, so a change of materials goes through
 * setMaterial, which does both. A success runs as a chain of callbacks, from the sliding materials
 * over the flame to the new values and their pulses. canClick_ blocks a second request while one
 * is under way, playing_ blocks leaving during the animation, and run_ numbers each success so
 * that late callbacks of an ended one do nothing.
 */
#include "game/view/strengthen/RoleCardStrengthenPanel.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/MouseEvent.h"
#include "engine/display/Sprite.h"
#include "engine/tween/TweenManager.h"
#include "engine/value/Array.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/handle/Request.h"
#include "game/net/card.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/ArrowEff.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "game/view/strengthen/StrengthenResults.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "game/model/system_temp.h"
#include "ui/display/BitmapText.h"
#include "ui/tween/TweenSubscription.h"

namespace view::strengthen {

namespace {
constexpr double kBannerY = 75, kMiddleY = 110, kMiddleLess = 240;
constexpr double kBackX = 40, kBackY = 130, kJumpX = 590, kJumpY = 130, kTitleY = 88, kCentreX = 320;
constexpr double kLabelX = 60, kOldX = 190, kNewX = 400, kRowsY = 440, kRowGap = 34, kCapMarkDX = 90;
// The lower rows continue the value grid: 440 + 5 * 34 = 610 for the skill, 644 for the experience
// and 678 for the cost, which puts the main button at 738. Moving kRowsY moves them all.
constexpr double kSkillY = kRowsY + 5 * kRowGap, kExpY = kSkillY + kRowGap, kCostY = kExpY + kRowGap;
constexpr double kBarX = 82, kBarY = 400, kBarWidth = 475, kMainButtonY = kCostY + 60;
constexpr double kSlotScale = 1, kSlotCentre = 50, kSkillGap = 10;

std::string slash(int64_t a, int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }
}  // namespace

RoleCardStrengthenPanel::RoleCardStrengthenPanel() {
  showTop = false;
  showCenter = false;
}

// Builds what stays the same for any card: backgrounds, buttons, row labels and bar. What depends
// on the card is left to redraw.
void RoleCardStrengthenPanel::moduleInit() {
  // The backgrounds join the display: the screen is held by then.
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&RoleCardStrengthenPanel::doReturn)});
  jump_ = kit::button(*this, {.name = "jump", .x = kJumpX, .y = kJumpY, .text = keys::kTextJump, .skin = kit::Skin::BTN_ROUND,
                              .onTap = tap(&RoleCardStrengthenPanel::doJump)});
  main_ = kit::button(*this, {.name = "main", .x = kCentreX, .y = kMainButtonY, .text = keys::kTextAutoChoose,
                              .onTap = tap(&RoleCardStrengthenPanel::onMainButton)});
  titleOnBanner(kit::label(*this, {.name = "title", .x = kCentreX, .y = kTitleY, .text = keys::kTextRoleTitle, .centred = true}));
  // Label i stands at 440 + 34 * i, the same grid on which redraw places the values.
  for (size_t i = 0; i < std::size(keys::kTextRowLabels); ++i)
    kit::label(*this, {.x = kLabelX, .y = kRowsY + kRowGap * static_cast<double>(i), .text = keys::kTextRowLabels[i]});
  bar_ = components::PreviewGreenBar::create();
  bar_->setName("bar");
  bar_->setBarWidth(kBarWidth);
  bar_->setX(kBarX);
  bar_->setY(kBarY);
  addChild(bar_);
}

RoleCardStrengthenPanel::~RoleCardStrengthenPanel() = default;

// Replaces the text held in slot. An empty id makes no label and passes null to shown(); without a
// parent the label is made in the window itself.
void RoleCardStrengthenPanel::text(std::shared_ptr<ui::BitmapText>& slot, std::string_view name, double x, double y,
                                   std::string_view id, std::vector<rt::Value> values,
                                   rt::DisplayObjectContainer* parent) {
  shown(slot, id.empty() ? nullptr
                         : kit::label(parent ? *parent : *this, {.name = name, .x = x, .y = y, .text = id,
                                                                 .values = std::move(values)}));
}

// Runs at each showing, so it resets both flags, takes the card and the materials from the scratch
// record and draws them. A card without a preview is logged and the window closes again.
void RoleCardStrengthenPanel::moduleAddStage() {
  canClick_ = true;
  playing_ = false;
  if (auto banner = panelBanner()) banner->setY(kBannerY);
  redrawMidbg(services().settings().stageHeight() - kMiddleLess);
  if (auto mid = middleBg()) mid->setY(kMiddleY);
  // moduleDelStage drops the arrow, so a new one is made at the next showing.
  if (!arrow_ && (arrow_ = ArrowEff::create())) {
    arrow_->setX(kOldX + 120);
    arrow_->setY(kRowsY + kRowGap * 2);
    addChild(arrow_);
  }
  listen(std::static_pointer_cast<rt::EventDispatcher>(shared_from_this()), rt::MouseEvent::MOUSE_DOWN,
         &RoleCardStrengthenPanel::onMouse);

  auto temp = services().settings().asTemp();
  const uint32_t id = temp.StrengthenRoleCardId();
  // A card locked or placed since it was chosen must not be consumed.
  materials_ = model::rules::usableMaterials(services().info(), id, idsOf(temp.StrengthenRoleMaterialList()));
  temp.setStrengthenRoleMaterialList(arrayOf(materials_));
  // Comes after the materials are filtered, because the preview is calculated from materials_.
  setServerId(id);
  // doReturn does nothing while playing_ is set, so this way out depends on the reset above.
  if (!preview_.found) {
    const auto card = services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(id)));
    frame::g::mlog(std::string(keys::kLogMissingCardError) + std::to_string(card ? card->planId() : 0) +
                   std::string(keys::kLogServerIdPart) + std::to_string(id));
    doReturn();
    return;
  }
  setMaterial();
  setTempMainCard();
}

// Recalculates the preview without drawing. Without the configuration a blank preview replaces the
// old one, so figures of another card do not linger.
void RoleCardStrengthenPanel::setServerId(uint32_t id) {
  serverId_ = id;
  auto read = services().read();
  preview_ = read ? model::rules::previewRoleStrengthen(services().info(), *read, id, materials_)
                  : model::rules::RoleStrengthenPreview{};
}

void RoleCardStrengthenPanel::setMaterial() {
  setServerId(serverId_);
  redraw();
}

// This can only switch the button off, so it has to come after redraw, which may just have
// switched it on.
void RoleCardStrengthenPanel::setTempMainCard() {
  if (preview_.gainsNothing && main_) main_->setEnabled(false);
}

void RoleCardStrengthenPanel::clearSlots() {
  for (auto& icon : slotIcons_) {
    if (!icon) continue;
    // A slide of the success leaves it moved and faded; the pool hands it out as it gets it.
    icon->setAlpha(1);
    icon = cards::disposeSmallRoleIcon(icon);
  }
  for (auto& p : plus_) {
    if (!p) continue;
    // The pulse is ended before the sign is dropped, so that no tween keeps working on it.
    p->pulse(false);
    kit::drop(p);
  }
}

// Rebuilds what depends on the card from preview_ and materials_. The two must belong together, so
// after a change of materials_ setServerId has to run first; setMaterial keeps that order.
void RoleCardStrengthenPanel::redraw() {
  if (!preview_.found) return;
  auto& s = services();
  auto read = s.read();
  const auto card = s.info().roleCard().getItem("serverId", rt::Value(static_cast<double>(serverId_)));
  const auto row = read->cardRole().getItem("card_id", rt::Value(static_cast<double>(card->planId())));
  const auto& p = preview_;

  // The main card and the badge at its cap.
  if (!big_) {
    // The big card is made once per showing and later only changed, so it keeps its depth below
    // the buttons.
    big_ = cards::createBigRoleIcon({.planId = static_cast<int32_t>(card->planId())});
    if (big_) {
      big_->setName("big");
      // Under the buttons: the card's area reaches the return button.
      addChildAt(big_, back_ ? getChildIndex(back_) : std::min(numChildren(), 3));
    }
  } else {
    cards::changeBigRoleIcon(big_, {.planId = static_cast<int32_t>(card->planId())});
  }
  // Drawn around its centre, the card's point; its art scaled down to the card's area when larger.
  if (big_) fitBig(*big_, kCardX, kCardY, kMainW, kMainH);
  const auto mark = model::cards::levelCapMark(p.level, p.levelCap, row->Cjinhua(), true);
  // An empty mark means no badge, and the null takes an earlier one away.
  shown(badge_, mark.empty() ? nullptr : kit::picture(*this, {.name = "badge", .x = kMainX + 40, .y = kMainY + 90, .art = mark}));

  // Six slots: the materials' icons, else the add sign.
  clearSlots();
  // Three columns by two rows: slot 4 is in column 4 % 3 = 1 and row 4 / 3 = 1.
  for (size_t i = 0; i < model::rules::kMaterialSlots; ++i) {
    const double x = kSlotX + kSlotDX * static_cast<double>(i % 3), y = kSlotY + kSlotDY * static_cast<double>(i / 3);
    const uint32_t m = i < materials_.size() ? materials_[i] : 0;
    // A material that is no longer among the player's cards is treated like an unused slot and
    // gets the add sign.
    const auto mc = m ? s.info().roleCard().getItem("serverId", rt::Value(static_cast<double>(m))) : std::nullopt;
    if (mc) {
      slotIcons_[i] = cards::createSmallRoleIcon({.serverId = m, .planId = static_cast<int32_t>(mc->planId()), .lv = mc->level(),
                                             .showLv = true, .showTupo = true, .showTopLock = mc->protect()});
      if (slotIcons_[i]) {
        slotIcons_[i]->setName("slot" + std::to_string(i));
        slotIcons_[i]->setX(x);
        slotIcons_[i]->setY(y);
        slotIcons_[i]->setScaleX(kSlotScale);
        slotIcons_[i]->setScaleY(kSlotScale);
        slotIcons_[i]->setAlpha(1);
        addChild(slotIcons_[i]);
      }
    } else {
      plus_[i] = Plus::create();
      plus_[i]->setName("plus" + std::to_string(i));
      // An icon is placed by its corner but the sign by its centre, hence the extra 50 each way.
      plus_[i]->setX(x + kSlotCentre);
      plus_[i]->setY(y + kSlotCentre);
      addChild(plus_[i]);
      plus_[i]->pulse(true);
    }
  }

  // The value rows.
  const double row0 = kRowsY;
  text(oldLv_, "oldLv", kOldX, row0, keys::kTextOld, {rt::Value(slash(p.level, p.levelCap))});
  text(newLv_, "newLv", kNewX, row0, keys::kTextNew, {rt::Value(slash(p.previewLevel, p.levelCap))});
  shown(capMark_, p.capMark ? kit::picture(*this, {.name = "capMark", .x = kNewX + kCapMarkDX, .y = row0,
                                                   .art = model::cards::kFullMarkSmall})
                            : nullptr);
  const int64_t olds[] = {p.now.health, p.now.attack, p.now.mAttack, p.now.speed};
  const int64_t news[] = {p.next.health, p.next.attack, p.next.mAttack, p.next.speed};
  // The four arrays are read by the same index, so health, attack, magic attack and speed must
  // keep this order in each. The pointers let the loop replace the member texts themselves.
  std::shared_ptr<ui::BitmapText>* oldSlots[] = {&oldHp_, &oldAtt_, &oldMAtt_, &oldSpeed_};
  std::shared_ptr<ui::BitmapText>* newSlots[] = {&newHp_, &newAtt_, &newMAtt_, &newSpeed_};
  const char* names[] = {"Hp", "PAtt", "MAtt", "Speed"};
  for (size_t i = 0; i < 4; ++i) {
    // The level takes row 0, so the first of these values starts one row lower, at 440 + 34 = 474.
    const double y = row0 + kRowGap * static_cast<double>(i + 1);
    text(*oldSlots[i], std::string("old") + names[i], kOldX, y, keys::kTextOld, {rt::Value(static_cast<double>(olds[i]))});
    text(*newSlots[i], std::string("new") + names[i], kNewX, y, keys::kTextNew, {rt::Value(static_cast<double>(news[i]))});
  }
  if (pulse_) showOldValues(false);  // the reached values stand over them

  // The skill line.
  const auto skill = read->skillActive().getItem("id", rt::Value(static_cast<double>(row->CHskill())));
  if (skill) {
    text(skill_, "skill", kLabelX, kSkillY, keys::kTextSkillLabel, {rt::Value(lang(std::to_string(skill->Name())))});
    if (!lvText_) {
      lvText_ = rt::Sprite::create();
      lvText_->setName("lvText");
      addChild(lvText_);
    }
    text(oldSkill_, "oldSkill", 0, 0, keys::kTextSkillLevel,
         {rt::Value(static_cast<double>(p.skillLevel)), rt::Value(static_cast<double>(p.skillMax))}, lvText_.get());
    if (oldSkill_) {
      // The clip's origin is the text's centre, so that it grows in place; a long skill name pushes it right.
      const double w = oldSkill_->width(), h = oldSkill_->height();
      // The level starts at 190 unless the name reaches further: a name 150 wide from 60 ends at
      // 210, so the level starts at 220. A level text 40 wide then puts the clip's origin at 240.
      const double left = std::max(kOldX, skill_ ? skill_->x() + skill_->width() + kSkillGap : kOldX);
      oldSkill_->setX(-w / 2);
      oldSkill_->setY(-h / 2);
      lvText_->setX(left + w / 2);
      lvText_->setY(kSkillY + h / 2);
    }
    // Three cases: a skill at its maximum has its own text, a skill with a chance to rise shows
    // the word for it, and otherwise the last text is removed.
    if (p.skill.atMax) text(newSkill_, "newSkill", kNewX, kSkillY, keys::kTextSkillAtMax, {});
    else if (p.skill.shown) text(newSkill_, "newSkill", kNewX, kSkillY, keys::kTextNew, {rt::Value(lang(p.skill.word))});
    else shown(newSkill_, nullptr);
  } else {
    shown(skill_, nullptr);
    shown(oldSkill_, nullptr);
    shown(newSkill_, nullptr);
  }

  // Experience, cost and the player's silver.
  const auto need = model::rules::shortAmount(p.needExp, 100001);
  const auto offered = model::rules::shortAmount(p.expAdd, 10000);
  text(needExp_, "needExp", kLabelX, kExpY, keys::kTextNeedExp, {rt::Value(amountText(need, keys::kTextHundredThousand))});
  text(offerExp_, "offerExp", kNewX, kExpY, keys::kTextOfferedExp, {rt::Value(amountText(offered, keys::kTextTenThousand))});
  const double gold = s.info().user().gold();
  // An exact amount is enough: 500 silver pays a cost of 500.
  const bool affordable = gold >= p.needGold;
  text(costLabel_, "needGold", kLabelX, kCostY, keys::kTextCostLabel, {});
  text(cost_, "needGoldNum", kOldX, kCostY, affordable ? keys::kTextCostEnough : keys::kTextCostShort,
       {rt::Value(static_cast<double>(p.needGold))});
  const auto silver = model::rules::shortAmount(static_cast<int64_t>(gold), 10001);
  text(silver_, "userSilver", kNewX, kCostY, keys::kTextSilver, {rt::Value(amountText(silver, keys::kTextTenThousand))});

  if (bar_) {
    bar_->setMax(static_cast<double>(p.barMax));
    bar_->setVars(static_cast<double>(p.barValue));
    bar_->setPrevars(static_cast<double>(p.barPreview));
  }
  if (jump_) jump_->setEnabled(row->Cjinhua() == 1);
  // One button does two jobs. Without materials it chooses them and costs nothing, so it is
  // enabled whatever the silver; with materials it strengthens and needs both the silver and no
  // request under way. onMainButton branches on the same test, so text and action agree.
  if (main_) {
    if (materials_.empty()) {
      main_->setButtonByType(kit::Skin::YELLOW_2, std::string(keys::kTextAutoChoose));
      main_->setEnabled(true);
    } else {
      main_->setButtonByType(kit::Skin::YELLOW_2, std::string(keys::kTextStrengthen));
      main_->setEnabled(canClick_ && affordable);
    }
  }
  setTempMainCard();
}

// Two areas of the window act as buttons: the material area opens the picker and the main card
// goes back.
void RoleCardStrengthenPanel::onMouse(const rt::Value& event) {
  auto* e = event.asNative<rt::MouseEvent>();
  if (!e) return;
  const auto at = globalToLocal({e->stageX(), e->stageY()});
  if (at.x >= kMaterialX && at.x < kMaterialX + kMaterialW && at.y >= kMaterialY && at.y < kMaterialY + kMaterialH) {
    // The tap is used up even when it is blocked, so it does not go on to the test for the main
    // card.
    if (!canClick_ || playing_) return;
    if (preview_.gainsNothing) {
      if (main_) main_->setEnabled(false);
      return;
    }
    openPicker();
    return;
  }
  if (at.x >= kMainX && at.x < kMainX + kMainW && at.y >= kMainY && at.y < kMainY + kMainH) doReturn();
}

// The first tap fills the slots and the next one strengthens. Before sending, the checks run from
// silver to skill chance to special cards, and the first that applies ends the tap.
void RoleCardStrengthenPanel::onMainButton() {
  auto read = services().read();
  if (!read || !preview_.found) return;
  if (materials_.empty()) {
    // The player's level and the client settings decide whether selectMaterial is told to spare
    // cards.
    const bool spare = model::rules::isProtectLv(static_cast<int32_t>(services().info().user().level()),
                                                 model::progression::ClientVars(read->clientVarsConfig()));
    materials_ = model::rules::selectMaterial(services().info(), *read, serverId_, spare);
    if (materials_.empty()) {
      noMaterialAlert_ = prompt(prompts::StrengthenNoMaterial{{.onOk = tap(&RoleCardStrengthenPanel::noMaterialConfirmed)}});
      return;
    }
    // The record is kept equal to materials_, so that the picker and a later showing of this
    // window start from the same choice.
    services().settings().asTemp().setStrengthenRoleMaterialList(arrayOf(materials_));
    setMaterial();
    return;
  }
  // Checked here as well as in redraw, because unlock enables the button without comparing the
  // silver.
  if (!canClick_ || services().info().user().gold() < preview_.needGold) return;
  // Confirming this prompt only closes it; no request goes out on this path.
  if (preview_.noSkillChance) {
    skillAlert_ = prompt(prompts::StrengthenNoSkill{{.onOk = tap(&RoleCardStrengthenPanel::closePrompts)}});
    return;
  }
  // Here the request waits for the player's consent, and cancelling leaves the materials chosen.
  if (preview_.hasSuperCards) {
    alert_ = prompt(prompts::StrengthenHasSuperCards{{.onOk = tap(&RoleCardStrengthenPanel::superCardsConfirmed),
                                                      .onCancel = tap(&RoleCardStrengthenPanel::closePrompts)}});
    return;
  }
  sendStrengthen();
}

void RoleCardStrengthenPanel::superCardsConfirmed() {
  closePrompts();
  sendStrengthen();
}

// Clears the handles as well as closing the prompts, so a second call does not close the same
// prompt twice.
void RoleCardStrengthenPanel::closePrompts() {
  for (auto* a : {&alert_, &skillAlert_, &noMaterialAlert_, &forbidAlert_}) {
    closePrompt(*a);
    *a = {};
  }
}

// The prompt may be answered after the window's state has changed, so the flags are tested again.
// A card that gains nothing gets the refusal in place of the picker.
void RoleCardStrengthenPanel::noMaterialConfirmed() {
  if (!canClick_ || playing_) return;
  closePrompts();
  if (preview_.gainsNothing) {
    forbidAlert_ = prompt(prompts::StrengthenForbid{{.onOk = tap(&RoleCardStrengthenPanel::closePrompts)}});
    return;
  }
  openPicker();
}

void RoleCardStrengthenPanel::openPicker() {
  // Written before the picker opens, because the picker fills its slots from this list.
  services().settings().asTemp().setStrengthenRoleMaterialList(arrayOf(materials_));
  scene::closeWindow(shared_from_this());
  scene::openWindow(keys::kItemRolePicker);
}

void RoleCardStrengthenPanel::sendStrengthen() {
  if (!canClick_ || materials_.empty()) return;
  // Locked before anything is sent, so a second tap cannot send the same materials again. A
  // success unlocks it in updateMainCardInfo, and a refused or lost request in sendFailed.
  canClick_ = false;
  if (main_) main_->setEnabled(false);
  // Copies, because the reply comes later, when the window's members may hold another choice or
  // the window may be closed.
  const std::vector<uint32_t> sent = materials_;
  const uint32_t mainId = serverId_;
  const int64_t silver = preview_.needGold;
  frame::g::mlog(std::string(keys::kLogRoleRequest));
  // Without a server the reply is made up here from the preview, with the skill one level higher,
  // and then takes the same path through applyRole and succeeded.
  if (offNet()) {
    const auto card = services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(mainId)));
    game::net::Stru_CARD_DISPLAY_INFO record;
    record.miCardTypeID = card->planId();
    record.miCardID = mainId;
    record.miCardLv = preview_.previewLevel;
    record.moCardProtect = card->protect() ? 1 : 0;
    record.miAdvSkillLv = card->activeSkillLv() + 1;
    // Worked out before applyRole, since it compares the record with the card as it stood before
    // the change.
    Outcome outcome = outcomeOf(record);
    StrengthenResults::applyRole(mainId, sent, silver, record);
    succeeded(std::move(outcome));
    return;
  }
  // What the success is compared with when it comes: the card as it stands now.
  const auto card = services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(mainId)));
  sentCard_ = mainId;
  sentLevel_ = card ? card->level() : 0;
  sentSkill_ = card ? card->activeSkillLv() : 0;
  game::net::CS_PACK_PLAYER_UPGRADE_CARD_RQ rq;
  rq.miCardID = mainId;
  rq.miConsumCardCount = static_cast<uint32_t>(sent.size());
  *rq.miConsumCards = sent;
  // The apply step captures only values and not the window, so the player's state is updated from
  // the reply without it. The show step is a method of the window and tests whether it is still
  // showing the card.
  send(rq, {.changesState = true},
       {.apply =
            [sent, mainId, silver](game::net::SC_PACK_PLAYER_UPGRADE_CARD_RS& rs) {
              StrengthenResults::creditQuests();
              StrengthenResults::applyRole(mainId, sent, silver, *rs.moCard);
            },
        .show = &RoleCardStrengthenPanel::onStrengthened,
        // A refusal also names the materials it was sent with, beside the server's text.
        .fault =
            [sent](const handle::RequestFault& fault) {
              // A refusal logs the ids by index before the common fault handling gets it.
              if (fault.refused())
                for (size_t i = 0; i < sent.size(); ++i)
                  frame::g::mlog(std::string(keys::kLogMaterial) + std::to_string(i) + "] serverId=" + std::to_string(sent[i]));
              faults(keys::kLogRoleWrongId)(fault);
            },
        .failed = &RoleCardStrengthenPanel::sendFailed});
}

void RoleCardStrengthenPanel::sendFailed(const handle::RequestFault& fault) {
  // A reply of another id leaves the window locked under the login window.
  if (fault.refused() || fault.lost()) unlock();
}

void RoleCardStrengthenPanel::unlock() {
  canClick_ = true;
  if (main_) main_->setEnabled(true);
}

void RoleCardStrengthenPanel::onStrengthened(game::net::SC_PACK_PLAYER_UPGRADE_CARD_RS& rs) {
  // Played only by the window that sent it, still showing that card.
  if (!stage() || serverId_ != sentCard_) return;
  Outcome o;
  // Compared with the level stored at sending, because apply may already have put the new level
  // into the player's card. From 12 to 12 there is no level pulse, from 12 to 15 there is.
  o.levelUp = rs.moCard->miCardLv != sentLevel_;
  o.skillUp = rs.moCard->miAdvSkillLv > sentSkill_;
  const auto& p = preview_;
  // Listed from top to bottom as the rows stand, which pulseValues relies on when it names row 2,
  // the attack, as the centre.
  o.reached = {slash(p.previewLevel, p.levelCap), std::to_string(p.next.health), std::to_string(p.next.attack),
               std::to_string(p.next.mAttack), std::to_string(p.next.speed)};
  succeeded(std::move(o));
}

// The counterpart for play without a server, where the player's card still holds the old values.
// When the card is not found, both flags stay as a fresh Outcome has them and no values are
// listed.
RoleCardStrengthenPanel::Outcome RoleCardStrengthenPanel::outcomeOf(const game::net::Stru_CARD_DISPLAY_INFO& record) const {
  Outcome o;
  const auto card = services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(serverId_)));
  if (!card) return o;
  o.levelUp = record.miCardLv != card->level();
  o.skillUp = record.miAdvSkillLv > card->activeSkillLv();
  const auto& p = preview_;
  o.reached = {slash(p.previewLevel, p.levelCap), std::to_string(p.next.health), std::to_string(p.next.attack),
               std::to_string(p.next.mAttack), std::to_string(p.next.speed)};
  return o;
}

// Ends the last show before starting the next. The raised run number goes with each step, and a
// step whose number is no longer current returns without acting.
void RoleCardStrengthenPanel::succeeded(Outcome outcome) {
  endEffects();  // what the last success still plays
  playing_ = true;
  outcome_ = std::move(outcome);
  playMaterial(++run_, 0);
}

// Plays one material and hands over to the next index when its icon has slid in, so they follow
// one another. Slots without an icon are skipped, and after the last material the flame starts.
void RoleCardStrengthenPanel::playMaterial(uint64_t run, size_t index) {
  if (!playing_ || !current(run)) return;
  while (index < materials_.size() && index < slotIcons_.size() && !slotIcons_[index]) ++index;
  if (index >= materials_.size() || index >= slotIcons_.size()) {
    playFlame(run);
    return;
  }
  const auto icon = slotIcons_[index];
  // Measured in the window's coordinates, since the card's point and the fireball are placed in
  // them too.
  const rt::Rectangle box = icon->getBounds(this);
  const double cx = box.x + box.width / 2, cy = box.y + box.height / 2;
  const double dx = cx - kCardX, dy = cy - kCardY, length = std::hypot(dx, dy);

  // The fireball, turned along its way, starts one fireball width short of the icon's centre.
  auto holder = rt::Sprite::create();
  holder->setName("fireball");
  holder->setMouseEnabled(false);
  std::weak_ptr<rt::Sprite> weakHolder = holder;
  if (auto fire = playOnce(*holder, keys::kMovieFireball, kEffectFps, 0, 0, "fireballEff",
                           [weakHolder, bubble = tap(&RoleCardStrengthenPanel::playBubble, run)] {
                             if (auto h = weakHolder.lock(); h && h->parent()) h->parent()->removeChild(h);
                             bubble();
                           })) {
    const double w = fire->width();
    holder->setRotation(dx != 0 ? std::atan(dy / dx) * 180 / std::numbers::pi : 0);
    // Moves the start from the icon's centre towards the card by the fireball's width: with dx
    // 300, dy 400 and a width of 100 the distance is 500, so it starts 60 across and 80 down or up
    // nearer to the card. At distance 0 there is no direction, and the division is avoided.
    holder->setX(length > 0 ? cx - dx / length * w : cx);
    holder->setY(length > 0 ? cy - dy / length * w : cy);
    addChild(holder);
    // Holder, movie and tween are kept so that endEffects can stop a fireball halfway.
    fireballs_.push_back(holder);
    movies_.push_back(fire);
    rt::TweenVars fly;
    fly.set("x", kCardX).set("y", kCardY);
    motions_.push_back(ui::tweenSubscription(
        frame::g::tweens().to(std::static_pointer_cast<rt::DisplayObject>(holder), kFireballSeconds, std::move(fly))));
  }

  // The icon slides its centre onto the main card's point, fading out; then the next material.
  rt::TweenVars slide;
  // The tween moves the icon's own position, so the offset of its centre is taken off: an icon at
  // 100 with its centre at 150 and a card point at 320 goes to 270.
  slide.set("x", icon->x() + kCardX - cx).set("y", icon->y() + kCardY - cy).set("alpha", 0);
  slide.onComplete = tap(&RoleCardStrengthenPanel::playMaterial, run, index + 1);
  motions_.push_back(ui::tweenSubscription(frame::g::tweens().to(icon, kSlideSeconds, std::move(slide))));
}

// Runs at the end of a fireball's movie, beside the chain of slides, so a missing bubble holds
// nothing up.
void RoleCardStrengthenPanel::playBubble(uint64_t run) {
  if (!current(run)) return;
  if (auto bubble = playOnce(*this, keys::kMovieBubble, kEffectFps, kCardX, kCardY, "bubbleEff")) movies_.push_back(bubble);
}

void RoleCardStrengthenPanel::playFlame(uint64_t run) {
  services().playSound(keys::kSoundStrengthen, keys::kSoundTeam);
  // The record goes on screen on the turn after the flame's end.
  auto next = tap([this, run] {
    if (current(run)) after(0, [this, run] { updateMainCardInfo(run); });
  });
  // When the movie is missing its callback never comes, so the next step is called directly;
  // otherwise the window would stay in playing_ and could not be left.
  if (auto flame = playOnce(*this, keys::kMovieFlame, kEffectFps, kCardX, kCardY, "flameEff", next)) movies_.push_back(flame);
  else next();
}

// Turns the window from the show back to normal use. The choice is emptied and the lock lifted
// before setMaterial, so that the redraw already shows an unlocked window with free slots.
void RoleCardStrengthenPanel::updateMainCardInfo(uint64_t run) {
  if (!playing_ || !current(run)) return;
  if (bar_) {
    const rt::Rectangle bar = bar_->getBounds(this);
    if (auto shine = playOnce(*this, keys::kMovieBarShine, kEffectFps, bar.x + bar.width / 2, bar.y + bar.height / 2,
                              "shineEff"))
      movies_.push_back(shine);
  }
  // The record and the consumed cards went into the player's state when the reply came; the window now
  // shows the card as it stands, with an empty choice.
  materials_.clear();
  canClick_ = true;
  setServerId(services().settings().asTemp().StrengthenRoleCardId());
  setMaterial();
  // The pulses come after the redraw, because they are placed over the texts it has just made.
  if (outcome_.levelUp) pulseValues();
  if (outcome_.skillUp) pulseSkill(run);
  // Cleared once the new values stand; from here the player may leave while the pulses still run.
  playing_ = false;
}

void RoleCardStrengthenPanel::showOldValues(bool shown) {
  for (auto* t : {&oldLv_, &oldHp_, &oldAtt_, &oldMAtt_, &oldSpeed_})
    if (*t) (*t)->setVisible(shown);
}

// Lays the reached values over the old-value column, which is hidden meanwhile so that the two do
// not overlap. The attack text gives the position, so without it there is no pulse.
void RoleCardStrengthenPanel::pulseValues() {
  if (!oldAtt_) return;
  // Level above health above attack, magic attack and speed below: the attack row on the current attack.
  pulse_ = ValuePulse::create(outcome_.reached, 2, kRowGap);
  const rt::Rectangle at = oldAtt_->getBounds(this);
  pulse_->setX(at.x + at.width / 2);
  pulse_->setY(at.y + at.height / 2);
  addChild(pulse_);
  showOldValues(false);
  pulse_->play(tap(&RoleCardStrengthenPanel::pulseEnded));
}

void RoleCardStrengthenPanel::pulseEnded() {
  pulse_.reset();
  showOldValues(true);
}

// First of three chained steps: the skill level grows, dips in skillGrown and returns to normal
// size in skillDipped. Each replaces skillTween_, so releasing that one member stops the sequence
// at whatever step it has reached.
void RoleCardStrengthenPanel::pulseSkill(uint64_t run) {
  if (!lvText_) return;
  rt::TweenVars grow;
  grow.set("scaleX", kSkillGrow).set("scaleY", kSkillGrow);
  grow.onComplete = tap(&RoleCardStrengthenPanel::skillGrown, run);
  skillTween_ = ui::tweenSubscription(
      frame::g::tweens().to(std::static_pointer_cast<rt::DisplayObject>(lvText_), kSkillGrowSeconds, std::move(grow)));
}

// Grown: the level-up burst over it while it dips.
void RoleCardStrengthenPanel::skillGrown(uint64_t run) {
  if (!current(run) || !lvText_) return;
  levelUp_ = playOnce(*this, keys::kMovieLevelUp, kLevelUpFps, lvText_->x(), lvText_->y(), "lvEff");
  rt::TweenVars dip;
  dip.set("scaleX", kSkillDip).set("scaleY", kSkillDip);
  dip.onComplete = tap(&RoleCardStrengthenPanel::skillDipped, run);
  skillTween_ = ui::tweenSubscription(
      frame::g::tweens().to(std::static_pointer_cast<rt::DisplayObject>(lvText_), kSkillDipSeconds, std::move(dip)));
}

void RoleCardStrengthenPanel::skillDipped(uint64_t run) {
  if (!current(run) || !lvText_) return;
  // The burst lasts no longer than the dip, even if its movie has frames left; dropMovie accepts
  // null when there was none.
  dropMovie(levelUp_);
  rt::TweenVars back;
  back.set("scaleX", 1).set("scaleY", 1);
  skillTween_ = ui::tweenSubscription(
      frame::g::tweens().to(std::static_pointer_cast<rt::DisplayObject>(lvText_), kSkillBackSeconds, std::move(back)));
}

void RoleCardStrengthenPanel::endEffects() {
  // The tweens go first, because the end of a slide would start the next material while the rest
  // is being cleared.
  motions_.clear();
  skillTween_ = {};
  for (auto& m : movies_) dropMovie(m);
  movies_.clear();
  dropMovie(levelUp_);
  for (auto& f : fireballs_)
    if (f->parent()) f->parent()->removeChild(f);
  fireballs_.clear();
  if (pulse_) {
    pulse_->stop();
    pulse_.reset();
    // stop() does not run the pulse's callback, so pulseEnded is not called and the hidden values
    // have to be shown again here.
    showOldValues(true);
  }
  if (lvText_) {
    // The skill tween may have been cut at any size, and lvText_ is used again by the next redraw.
    lvText_->setScaleX(1);
    lvText_->setScaleY(1);
  }
}

// Blocked during the show, which still works on the window's icons. The emptied list keeps the
// choice from coming back at the next opening.
void RoleCardStrengthenPanel::doReturn() {
  if (playing_) return;
  services().settings().asTemp().setStrengthenRoleMaterialList(rt::Array::create());
  scene::closeWindow(shared_from_this());
}

void RoleCardStrengthenPanel::doJump() {
  if (playing_) return;
  auto temp = services().settings().asTemp();
  temp.setStrengthenRoleMaterialList(rt::Array::create());
  scene::closeWindow(shared_from_this());
  // Set before the evolution window opens, so that it can find the card in the record.
  temp.setEvolveRoleCardId(serverId_);
  scene::openWindow(keys::kItemRoleEvolution);
}

void RoleCardStrengthenPanel::moduleDelStage() {
  if (arrow_) {
    arrow_->stop();
    if (auto parent = arrow_->parent()) parent->removeChild(arrow_);
    arrow_.reset();
  }
  // The state was applied when the reply came; only the showing ends here.
  ++run_;
  // Follows the raised run number, so a callback that still arrives finds its run ended and starts
  // nothing new.
  endEffects();
  playing_ = false;
  // Only after endEffects, because the slides work on these icons and must have let go of them
  // before they return to the pool.
  clearSlots();
  if (big_) big_ = cards::disposeBigRoleIcon(big_);
  // dispose hands back a pointer that may still be set and on the display, so it is taken off
  // before it is cleared.
  if (big_ && big_->parent()) big_->parent()->removeChild(big_);
  big_.reset();
}

}  // namespace view::strengthen
