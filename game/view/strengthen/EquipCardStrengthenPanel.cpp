/*
 * Runs one strengthening window from opening to reply and effects. moduleAddStage builds the
 * controls, setServerId loads the piece, and the toggles choose a step from which setTempMainCard
 * computes the preview that the texts and doOK use. doOK locks the window through canClick_ and
 * sends; the reply changes the player's state in the apply step, while onStrengthened only starts
 * the effects. These go from flame to reload to pulse, and run_ turns callbacks of an ended run
 * into no-ops. playing_ holds back doReturn and doJump until the reload.
 */
#include "game/view/strengthen/EquipCardStrengthenPanel.h"

#include "engine/display/MouseEvent.h"
#include "engine/value/Array.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/Request.h"
#include "game/model/rules/cards/ScreenRules.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/ArrowEff.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "game/view/strengthen/StrengthenResults.h"
#include "ui/display/BitmapText.h"

namespace view::strengthen {

namespace {
constexpr double kBannerY = 75, kMiddleY = 110, kMiddleLess = 240, kCentreX = 320, kTitleY = 88;
constexpr double kBackX = 40, kBackY = 130, kJumpX = 590, kJumpY = 130;
// Rows are 40 apart: the level at y 483, the attributes at 523, 563 and 603, the cost at 643. The
// toggles follow at 693 and the button at 793.
constexpr double kBadgeX = 225, kBadgeY = 190, kRowsY = 483, kRowGap = 40, kLabelX = 70, kOldX = 200, kNewX = 420;
// The toggles stand by their top, 60 high; the button by its centre, clear below them.
constexpr double kCostY = kRowsY + 4 * kRowGap, kToggleY = kCostY + 50, kConfirmY = kToggleY + 100;
constexpr double kUp1X = 150, kUp10X = 380;
rt::Value idValue(uint32_t id) { return rt::Value(static_cast<double>(id)); }
std::string slash(int64_t a, int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }
}  // namespace

EquipCardStrengthenPanel::EquipCardStrengthenPanel() {
  showTop = false;
  showCenter = false;
}

void EquipCardStrengthenPanel::moduleInit() {
  // The backgrounds join the display: the screen is held by then.
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
}

EquipCardStrengthenPanel::~EquipCardStrengthenPanel() = default;

void EquipCardStrengthenPanel::text(std::shared_ptr<ui::BitmapText>& slot, std::string_view name, double x, double y,
                                    std::string_view id, std::vector<rt::Value> values) {
  // An empty id puts null in the slot, as for an attribute that has no label.
  shown(slot, id.empty() ? nullptr : kit::label(*this, {.name = name, .x = x, .y = y, .text = id, .values = std::move(values)}));
}

void EquipCardStrengthenPanel::moduleAddStage() {
  // Reset on each entry, since moduleDelStage leaves canClick_ alone: a window that left with a
  // request still out could otherwise come back locked.
  canClick_ = true;
  playing_ = false;
  if (auto banner = panelBanner()) banner->setY(kBannerY);
  redrawMidbg(services().settings().stageHeight() - kMiddleLess);
  if (auto mid = middleBg()) mid->setY(kMiddleY);
  shown(confirm_, kit::button(*this, {.name = "confirm", .x = kCentreX, .y = kConfirmY, .text = keys::kTextStrengthen,
                                      .onTap = tap(&EquipCardStrengthenPanel::doOK)}));
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = tap(&EquipCardStrengthenPanel::doReturn)}));
  shown(jump_, kit::button(*this, {.name = "jump", .x = kJumpX, .y = kJumpY, .text = keys::kTextJump,
                                   .skin = kit::Skin::BTN_ROUND, .onTap = tap(&EquipCardStrengthenPanel::doJump)}));
  auto toggle = [&](double x, std::string_view up, std::string_view on, std::string_view label, void (EquipCardStrengthenPanel::*f)()) {
    auto t = components::TabBtnComponent::create();
    t->setName(std::string(label));
    t->setUpImg(std::string(up));
    t->setSelectImg(std::string(on));
    // The text in its own style in both states, set before the first drawing.
    t->setUplanguageID(std::string(label));
    t->setSelectlanguageID(std::string(label));
    t->setText(std::string(label));
    t->setX(x);
    t->setY(kToggleY);
    t->setOnMouseClick(tap(f));
    addChild(t);
    return t;
  };
  shown(up1_, toggle(kUp1X, keys::kPicPlusOneUp, keys::kPicPlusOneOn, keys::kTextPlusOne, &EquipCardStrengthenPanel::up1Lv));
  shown(up10_, toggle(kUp10X, keys::kPicPlusTenUp, keys::kPicPlusTenOn, keys::kTextPlusTen, &EquipCardStrengthenPanel::up10Lv));
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = kCentreX, .y = kTitleY, .text = keys::kTextEquipTitle, .centred = true})));
  shown(kit::label(*this, {.name = "LvTxt", .x = kLabelX, .y = kRowsY, .text = keys::kTextRowLabels[0]}));
  shown(kit::label(*this, {.name = "needGold", .x = kLabelX, .y = kCostY, .text = keys::kTextCostLabel}));
  // Without its movie the slot stays null and the window works without an arrow. It stands at x
  // 330, between the columns at 200 and 420, on the first attribute row.
  if (!arrow_ && (arrow_ = ArrowEff::create())) {
    arrow_->setX(kOldX + 130);
    arrow_->setY(kRowsY + kRowGap);
    addChild(arrow_);
  }
  listen(std::static_pointer_cast<rt::EventDispatcher>(shared_from_this()), rt::MouseEvent::MOUSE_DOWN,
         &EquipCardStrengthenPanel::onMouse);

  // False means the window is already closing, so no step is chosen. Otherwise the toggle is
  // selected before up1Lv runs, because up1Lv reads that state to set the step.
  if (!setServerId(services().settings().asTemp().StrengthenEquipCardId())) return;
  up1_->setSelected(true);
  up1Lv();
}

bool EquipCardStrengthenPanel::setServerId(uint32_t id) {
  serverId_ = id;
  auto& s = services();
  auto read = s.read();
  const auto item = s.info().props().getItem("serverId", idValue(id));
  const auto row = item && read ? read->cardEquip().getItem("Id", idValue(item->planId())) : std::nullopt;
  // A missing piece and a missing table row end alike; the log shows plan id 0 when it is the
  // piece that is missing.
  if (!row) {
    preview_ = {};
    log(frame::LogType::_Ordinary, std::string(keys::kLogMissingCardError) + std::to_string(item ? item->planId() : 0) +
                                std::string(keys::kLogServerIdPart) + std::to_string(id));
    doReturn();
    return false;
  }
  // The icon is made once and then changed in place, so it keeps its position among the children
  // on later loads.
  if (!big_) {
    big_ = cards::creatBigEquipIcon({.serverId = 0, .serverType = 2, .planId = static_cast<int32_t>(item->planId())});
    if (big_) {
      big_->setName("big");
      // Inserted low in the child order, so that what stands from index 3 upwards is drawn over
      // it; min keeps the index valid when there are fewer children.
      addChildAt(big_, std::min(numChildren(), 3));
    }
  } else {
    cards::changeBigEquipIcon(big_, {.serverId = 0, .serverType = 2, .planId = static_cast<int32_t>(item->planId())});
  }
  // Drawn around its centre on the card's art; scaled down to the art's square when larger.
  if (big_) fitBig(*big_, kFlameX, kFlameY, kArtRight - kArtLeft, kArtBottom - kArtTop);
  // The jump opens the evolution window, so it is enabled only for a row whose jinhua is 1.
  if (jump_) jump_->setEnabled(row->jinhua() == 1);
  if (const auto mark = model::cards::levelCapMark(item->level(), row->Lvcap(), row->jinhua(), true); !mark.empty()) {
    // A badge on show keeps its picture.
    if (!badge_) shown(badge_, kit::picture(*this, {.name = "badge", .x = kBadgeX, .y = kBadgeY, .art = mark}));
  } else {
    shown(badge_, nullptr);
  }
  return true;
}

void EquipCardStrengthenPanel::up1Lv() {
  // The other toggle is switched off first, so at most one is selected. The step follows this
  // toggle's own state: selected gives 1, otherwise 0, which doOK does not send.
  if (up10_) up10_->setSelected(false);
  setUpLv(up1_ && up1_->selected() ? 1 : 0);
}

void EquipCardStrengthenPanel::up10Lv() {
  if (up1_) up1_->setSelected(false);
  setUpLv(up10_ && up10_->selected() ? 10 : 0);
}

void EquipCardStrengthenPanel::setUpLv(uint32_t step) {
  upLv_ = step;
  setTempMainCard();
}

void EquipCardStrengthenPanel::setTempMainCard() {
  auto read = services().read();
  if (!read) return;
  // Computed afresh from the player's data on each call, so running it again after a reply or a
  // failure shows the level and silver as they are then.
  preview_ = model::rules::previewEquipStrengthen(services().info(), *read, serverId_, upLv_);
  // With nothing found, the texts and the button stay as they were.
  if (!preview_.found) return;
  const auto& p = preview_;
  const auto cost = model::rules::shortAmount(p.needGold, 10000);
  const auto silver = model::rules::shortAmount(static_cast<int64_t>(services().info().user().gold()), 10000);
  text(cost_, "needGoldNum", kOldX, kCostY, p.affordable ? keys::kTextCostEnough : keys::kTextCostShort,
       {rt::Value(amountText(cost, keys::kTextTenThousand))});
  // Placed by the drawn width of the cost, so the cost must be set first: a cost 60 wide puts the
  // silver at 200 + 60 + 5 = 265.
  text(silver_, "userSilver", kOldX + (cost_ ? cost_->width() : 0) + 5, kCostY, keys::kTextCostEnough,
       {rt::Value("/" + amountText(silver, keys::kTextTenThousand))});
  text(oldLv_, "oldLvTxt", kOldX, kRowsY, keys::kTextOld, {rt::Value(slash(p.level, p.levelCap))});
  text(newLv_, "newLvTxt", kNewX, kRowsY, keys::kTextNew, {rt::Value(slash(p.target, p.levelCap))});
  // Goes through all three rows whatever the preview holds; rows beyond its attributes are
  // emptied, so nothing of an earlier preview remains. The second row, i = 1, lies at 483 + 40 * 2
  // = 563.
  for (size_t i = 0; i < 3; ++i) {
    const double y = kRowsY + kRowGap * static_cast<double>(i + 1);
    const std::string n = std::to_string(i + 1);
    if (i < p.attributes.size()) {
      const auto& a = p.attributes[i];
      text(labels_[i], "label" + n, kLabelX, y, a.label, {});
      text(olds_[i], "old" + n, kOldX, y, keys::kTextOld, {rt::Value(a.oldValue)});
      text(news_[i], "new" + n, kNewX, y, keys::kTextNew, {rt::Value(a.newValue)});
    } else {
      shown(labels_[i], nullptr);
      shown(olds_[i], nullptr);
      shown(news_[i], nullptr);
    }
  }
  if (pulse_) showOldValues(false);  // the reached values stand over them
  if (confirm_) confirm_->setEnabled(p.canConfirm);
}

void EquipCardStrengthenPanel::onMouse(const rt::Value& event) {
  auto* e = event.asNative<rt::MouseEvent>();
  if (!e) return;
  // The art's edges are in the window's own coordinates, so the stage position is converted first.
  // Left and top edges count as inside, right and bottom do not: x 220 returns, x 425 does not.
  const auto at = globalToLocal({e->stageX(), e->stageY()});
  if (at.x >= kArtLeft && at.x < kArtRight && at.y >= kArtTop && at.y < kArtBottom) doReturn();
}

void EquipCardStrengthenPanel::doOK() {
  // Checked here whatever the button shows: a toggle tapped while a request is out runs
  // setTempMainCard, which can enable the button again, and the silver may have changed since the
  // preview was made.
  if (!canClick_ || upLv_ == 0 || services().info().user().gold() < static_cast<double>(preview_.needGold)) return;
  canClick_ = false;
  if (confirm_) confirm_->setEnabled(false);
  // Copied for the apply step, so it works with the piece and cost as sent even if preview_ has
  // been recomputed by then.
  const uint32_t itemId = serverId_;
  const int64_t silver = preview_.needGold;
  // What the success is compared with when it comes: the piece's level now.
  sentPiece_ = itemId;
  sentLevel_ = preview_.level;
  game::net::CS_PACK_PLAYER_UPGRADE_EQUIP_EX_RQ rq;
  rq.miEquipID = itemId;
  rq.miUpgradeLv = upLv_;  // the step itself, not the levels left below the cap
  send(rq, {.changesState = true},
       {.apply =
            [itemId, silver](game::net::SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS& rs) {
              StrengthenResults::creditQuests();
              StrengthenResults::applyEquip(itemId, silver, *rs.miEquipInfo);
            },
        .show = &EquipCardStrengthenPanel::onStrengthened,
        .fault = faults(keys::kLogEquipWrongId),
        .failed = &EquipCardStrengthenPanel::sendFailed});
}

void EquipCardStrengthenPanel::sendFailed(const handle::RequestFault& fault) {
  // A reply of another id leaves the window locked under the login window.
  if (fault.refused() || fault.lost()) unlock();
}

// Recomputes the preview instead of simply enabling the button, so canConfirm decides whether
// another try is possible.
void EquipCardStrengthenPanel::unlock() {
  canClick_ = true;
  setTempMainCard();
}

// The level in the record is compared with the level sent: 12 sent and 12 returned plays the flame
// but no pulse afterwards.
void EquipCardStrengthenPanel::onStrengthened(game::net::SC_PACK_PLAYER_UPGRADE_EQUIP_EX_RS& rs) {
  // Played only by the window that sent it, still showing that piece.
  if (stage() && serverId_ == sentPiece_) succeeded(rs.miEquipInfo->miPropsLv != sentLevel_);
}

void EquipCardStrengthenPanel::succeeded(bool levelUp) {
  endEffects();  // what the last success still plays
  playing_ = true;
  levelUp_ = levelUp;
  const auto& p = preview_;
  // Saved now, because the reload recomputes preview_ from the new level: a piece raised from 12
  // to 13 has to pulse 13, not the next target, 14. The level text comes first, then at most two
  // values.
  reached_ = {slash(p.target, p.levelCap)};
  for (size_t i = 0; i < 2 && i < p.attributes.size(); ++i) reached_.push_back(p.attributes[i].newValue);
  // The callbacks below capture this number; once run_ moves on, current() is false for them.
  const uint64_t run = ++run_;
  services().playSound(keys::kSoundStrengthen, keys::kSoundTeam);
  // The record goes on screen on the turn after the flame's end.
  auto next = tap([this, run] {
    // The run is tested here and again in updateMainCardInfo, since the window may leave the stage
    // in the turn between.
    if (current(run)) after(0, [this, run] { updateMainCardInfo(run); });
  });
  flame_ = playOnce(*this, keys::kMovieFlame, kFlameFps, kFlameX, kFlameY, "flameEff", next);
  // Without the flame movie the next step is called directly, so the window still reloads and
  // unlocks.
  if (!flame_) next();
}

void EquipCardStrengthenPanel::updateMainCardInfo(uint64_t run) {
  if (!playing_ || !current(run)) return;
  flame_.reset();
  // The record went into the player's state when the reply came; the window now shows the piece as it
  // stands, the chosen step kept.
  canClick_ = true;
  playing_ = false;  // before the look-up: a piece gone since closes the window
  if (!setServerId(services().settings().asTemp().StrengthenEquipCardId())) return;
  setUpLv(upLv_);
  // Comes after setUpLv, because the pulse is placed by the first value label, which that call has
  // just redrawn.
  if (levelUp_) pulseValues();
}

void EquipCardStrengthenPanel::showOldValues(bool shown) {
  // These are the texts that reached_ has counterparts for; the third attribute stays visible
  // during the pulse.
  for (auto* t : {&oldLv_, &olds_[0], &olds_[1]})
    if (*t) (*t)->setVisible(shown);
}

void EquipCardStrengthenPanel::pulseValues() {
  // With no first value there is nothing to place the pulse by, so the current values just stay on
  // show.
  if (!olds_[0]) return;
  // The level above the first value, the second below: the first on the current first value.
  pulse_ = ValuePulse::create(reached_, 1, kRowGap);
  // Bounds in the window's coordinates give the label's centre: a label at x 200 and 40 wide puts
  // the pulse at 220.
  const rt::Rectangle at = olds_[0]->getBounds(this);
  pulse_->setX(at.x + at.width / 2);
  pulse_->setY(at.y + at.height / 2);
  addChild(pulse_);
  showOldValues(false);
  pulse_->play(tap(&EquipCardStrengthenPanel::pulseEnded));
}

void EquipCardStrengthenPanel::pulseEnded() {
  pulse_.reset();
  showOldValues(true);
}

void EquipCardStrengthenPanel::endEffects() {
  dropMovie(flame_);
  // The values hidden for the pulse are shown again here, without relying on stop() to call
  // pulseEnded.
  if (pulse_) {
    pulse_->stop();
    pulse_.reset();
    showOldValues(true);
  }
}

void EquipCardStrengthenPanel::doReturn() {
  if (playing_) return;
  services().settings().asTemp().setStrengthenEquipMaterialList(rt::Array::create());
  scene::closeWindow(shared_from_this());
}

void EquipCardStrengthenPanel::doJump() {
  if (playing_) return;
  auto temp = services().settings().asTemp();
  temp.setStrengthenEquipMaterialList(rt::Array::create());
  scene::closeWindow(shared_from_this());
  // Set before openWindow, so the piece's id is in place when the evolution window is made.
  temp.setEvolveRoleCardId(serverId_);
  scene::openWindow(keys::kItemEquipEvolution);
}

void EquipCardStrengthenPanel::moduleDelStage() {
  if (arrow_) {
    arrow_->stop();
    if (auto parent = arrow_->parent()) parent->removeChild(arrow_);
    arrow_.reset();
  }
  // The record was applied when the reply came; only the showing ends here.
  ++run_;
  // Follows the change of run_, so a flame callback arriving from here on finds its run no longer
  // current.
  endEffects();
  playing_ = false;
  if (big_) {
    cards::disposeBigEquipIcon(big_);
    if (big_->parent()) big_->parent()->removeChild(big_);
    // Null again, so the next setServerId makes a new icon instead of changing a disposed one.
    big_.reset();
  }
}

}  // namespace view::strengthen
