/*
 * Shows the learned and the offered formation skill of one card, and asks the server either to
 * re-roll the offer (type 0) or to learn it (type 1). moduleInit builds the fixed parts and reads
 * the prices; moduleAddStage then picks the card id that the later steps work from. A tap may pass
 * a payment question and a quality question before sendSkill sends the request. The reply changes
 * the card and user models, and onSkillChanged redraws from those models, not from the reply
 * itself.
 */
#include "game/view/zhenfa/ZhenfaInfoPanel.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/ControlKeys.h"
#include "game/control/Scene.h"
#include "game/handle/AlertManager.h"
#include "game/handle/QColorManager.h"
#include "game/handle/Request.h"
#include "game/model/info_root.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/addpoint/TrainingParts.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/zhenfa/ZhenfaKeys.h"
#include "ui/display/BitmapText.h"

namespace view::zhenfa {

namespace rules = model::rules::training;

namespace {
constexpr double kBackX = 40, kBackY = 170, kTitleX = 320, kTitleY = 140, kBigX = 240, kBigY = 260, kBigScale = 0.8;
// The panels span x 20 to 280 and 360 to 620, so their centres, 150 and 490, lie evenly about
// kNameX = 320. Moving one panel alone breaks that symmetry.
constexpr double kNameX = 320, kNameY = 220, kLevelY = 620, kNowX = 20, kNextX = 360, kPanelY = 300, kPanelW = 260;
constexpr double kButtonsY = 700, kRerollX = 200, kLearnX = 440, kNoteY = 760;
constexpr double kBackdropY = 260, kBackdropScaleY = 0.6, kBackdropAlpha = 0.5;

}  // namespace

ZhenfaInfoPanel::ZhenfaInfoPanel() = default;

void ZhenfaInfoPanel::moduleInit() {
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  // The faded plaza behind the card and its skills, just above the dark panel.
  if (auto backdrop = kit::picture(*this, {.name = "backdrop", .y = kBackdropY, .art = keys::kPicBackdrop})) {
    backdrop->setScaleY(kBackdropScaleY);
    backdrop->setAlpha(kBackdropAlpha);
    addChildAt(backdrop, middleBg() ? getChildIndex(middleBg()) + 1 : 0);
  }
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&ZhenfaInfoPanel::doReturn)});
  titleOnBanner(kit::label(*this, {.name = "title", .x = kTitleX, .y = kTitleY, .text = keys::kTextInfoTitle, .centred = true}));
  kit::picture(*this, {.name = "nowBg", .x = kNowX, .y = kPanelY, .art = keys::kPicNowBg});
  kit::picture(*this, {.name = "nextBg", .x = kNextX, .y = kPanelY, .art = keys::kPicNextBg});
  kit::picture(*this, {.name = "now", .x = kNowX + 70, .y = kPanelY - 20, .art = keys::kPicNow});
  kit::picture(*this, {.name = "next", .x = kNextX + 70, .y = kPanelY - 20, .art = keys::kPicNext});
  reroll_ = components::DisplayIcoButton::create();
  reroll_->setName("reroll");
  reroll_->setX(kRerollX);
  reroll_->setY(kButtonsY);
  reroll_->mouseListener(tap(&ZhenfaInfoPanel::onReroll));
  addChild(reroll_);
  learn_ = kit::button(*this, {.name = "learn", .x = kLearnX, .y = kButtonsY, .text = keys::kTextLearn, .skin = kit::Skin::GREEN_1,
                               .onTap = tap(&ZhenfaInfoPanel::onLearn)});
  kit::label(*this, {.name = "freeNote", .x = kTitleX, .y = kNoteY, .text = keys::kTextFreeNote,
                     .values = {rt::Value(std::to_string(rules::kFreeRerolls))}, .centred = true});
  // A price that is not set stays empty and is logged, and the screen still opens. Code that
  // dereferences a price relies on rerollCharge having named that currency as the charge.
  prices_.points = services().clientVarIfSet(keys::kVarPointUse);
  prices_.money = services().clientVarIfSet(keys::kVarMoneyUse);
  if (!prices_.points || !prices_.money) frame::g::mlog(std::string(keys::kLogNoPrice));
}

// Id 0 stands for "no skill" and gives an empty result without a lookup, as does missing
// configuration data. Callers therefore test the row, not the id, before they read a name or
// quality.
std::optional<model::ZhenfaModel> ZhenfaInfoPanel::skillRow(uint32_t id) const {
  auto read = services().read();
  if (!read || id == 0) return std::nullopt;
  return read->zhengfaxiaoguo().getItem("id", rt::Value(static_cast<double>(id)));
}

void ZhenfaInfoPanel::moduleAddStage() {
  reroll_->setText(std::string(keys::kTextReroll), kit::Skin::GREEN_4);
  reroll_->setIco(std::string(keys::kPicTaiji));
  serverId_ = services().settings().asTemp().ZhenfaInfoID();
  const auto card = addpoint::ownedCard(serverId_);
  // Dropped before the card check, so that a card that is gone does not leave the name and level
  // of the one shown before.
  kit::drop(name_);
  kit::drop(level_);
  if (!card) return;
  const cards::BigRoleValues big{.planId = static_cast<int32_t>(card->planId())};
  // Between the two panels, under them: their headings, the skills and the buttons stand over the card.
  auto underPanels = [this] {
    // Looked up at each use, because child indexes shift as children come and go. Without the
    // panel the card goes on top.
    const auto panel = getChildByName("nowBg");
    return panel ? getChildIndex(panel) : numChildren();
  };
  if (!big_) {
    // A failed creation leaves big_ empty; the labels and skills below are still drawn.
    if ((big_ = cards::createBigRoleIcon(big))) {
      big_->setName("big");
      big_->setX(kBigX);
      big_->setY(kBigY);
      big_->setScaleX(kBigScale);
      big_->setScaleY(kBigScale);
      addChildAt(big_, underPanels());
    }
  } else {
    cards::changeBigRoleIcon(big_, big);
    if (!big_->parent()) addChildAt(big_, underPanels());
  }
  if (const auto row = addpoint::cardRow(card->planId())) name_ = strengthen::nameLabel(*this, kNameX, kNameY, row->Cquality(), row->Cname());
  level_ = kit::label(*this, {.name = "level", .x = kNameX, .y = kLevelY, .text = keys::kTextLevel,
                              .values = {rt::Value(static_cast<double>(card->level()))}, .centred = true});
  drawSkill(true);
  drawSkill(false);
  setRerollState();
}

// The picture is taken off its parent before it is disposed of, and the pointer is cleared so that
// the next moduleAddStage creates a new one instead of changing a disposed one.
void ZhenfaInfoPanel::moduleDelStage() {
  if (big_) {
    if (big_->parent()) big_->parent()->removeChild(big_);
    cards::disposeBigRoleIcon(big_);
    big_.reset();
  }
}

// Redraws one side from the card model: true for the learned skill on the left, false for the
// offer on the right. The old labels are dropped first, so repeated calls do not stack texts. An
// id without a row gets the placeholder name and an empty description.
void ZhenfaInfoPanel::drawSkill(bool current) {
  const auto card = addpoint::ownedCard(serverId_);
  if (!card) return;
  const uint32_t id = current ? card->zhenFaSkillsId() : card->zhenFaSkillCanStudysId();
  const auto row = skillRow(id);
  auto& name = current ? nowName_ : nextName_;
  auto& text = current ? nowText_ : nextText_;
  // The centre of the panel: 20 + 130 = 150 on the left, 360 + 130 = 490 on the right. The
  // description starts 10 inside the left edge, at 30 or 370.
  const double x = (current ? kNowX : kNextX) + kPanelW / 2;
  kit::drop(name);
  kit::drop(text);
  if (row) {
    name = kit::label(*this, {.name = current ? "nowName" : "nextName", .x = x, .y = kPanelY + 20,
                              .text = handle::QColorManager::getSkillquality(row->quality()),
                              .values = {rt::Value(lang(std::to_string(row->name())))}, .centred = true});
    text = kit::label(*this, {.name = current ? "nowText" : "nextText", .x = x - kPanelW / 2 + 10, .y = kPanelY + 60,
                              .text = current ? keys::kTextDescribe : keys::kTextDescribeNext,
                              .values = {rt::Value(lang(std::to_string(row->describe())))}});
  } else {
    name = kit::label(*this, {.name = current ? "nowName" : "nextName", .x = x, .y = kPanelY + 20, .text = keys::kTextNoSkillName,
                              .values = {rt::Value(lang(keys::kTextNoSkillWord))}, .centred = true});
    text = kit::label(*this, {.name = current ? "nowText" : "nextText", .x = x - kPanelW / 2 + 10, .y = kPanelY + 60,
                              .text = keys::kTextDescribe, .values = {rt::Value(std::string())}});
  }
  // Only the offered side decides whether learning is possible; drawing the current side must not
  // touch the button.
  if (!current && learn_) learn_->setEnabled(row.has_value());
}

// Uses the same rerollCharge inputs as onReroll, so the button names the charge that a tap will
// act on. Call it again after a change to the free count or the skill points, or the label goes
// stale.
void ZhenfaInfoPanel::setRerollState() {
  auto user = services().info().user();
  switch (rules::rerollCharge(user.FreeResetArmySkillCount(), user.skillPT(), prices_)) {
    case rules::RerollCharge::Free:
      reroll_->setIcoVisible(false);
      reroll_->setSmallText(std::string(keys::kTextFree), "");
      break;
    case rules::RerollCharge::Premium:
      reroll_->setIcoVisible(true);
      reroll_->setIco(std::string(keys::kPicRmbIcon));
      reroll_->setSmallText(std::string(keys::kTextMoneyCost), std::to_string(*prices_.money));
      break;
    case rules::RerollCharge::SkillPoints:
      reroll_->setIcoVisible(true);
      reroll_->setIco(std::string(keys::kPicTaiji));
      reroll_->setSmallText(std::string(keys::kTextPointCost), std::to_string(*prices_.points));
      break;
    case rules::RerollCharge::Unpriced:
      reroll_->setIcoVisible(false);
      reroll_->setSmallText(std::string(keys::kTextFree), "");
      reroll_->setEnabled(false);
      // Leaves before the shared setEnabled(true) below, which would open the button again.
      return;
  }
  reroll_->setEnabled(true);
}

void ZhenfaInfoPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemList);
}

void ZhenfaInfoPanel::closeAlert() {
  // alert_ is emptied before the window closes, so a second call finds nothing to close.
  if (auto a = std::exchange(alert_, nullptr)) scene::closeWindow(a);
}

void ZhenfaInfoPanel::onReroll() {
  auto user = services().info().user();
  const auto charge = rules::rerollCharge(user.FreeResetArmySkillCount(), user.skillPT(), prices_);
  if (charge == rules::RerollCharge::Unpriced) return;  // the server would charge what the client cannot show
  if (charge == rules::RerollCharge::Premium) {
    auto info = services().info();
    // 0 means the player is still asked before paying; ticking the box stores 1, and later premium
    // re-rolls go straight to the balance check.
    if (info.showZhenFaAlert() == 0) {
      auto alert = handle::AlertManager::getAlert();
      if (!alert) return;
      alert_ = std::dynamic_pointer_cast<rt::DisplayObject>(alert);
      alert->setTitle(lang(keys::kTextShortTitle));
      alert->setContent(lang(keys::kTextShortText));
      // The box is built on first need and reused by later alerts, which is why its tick has to be
      // cleared each time.
      if (!box_) {
        box_ = components::CheckBox::create();
        box_->setName("dontAsk");
        kit::label(*box_, {.name = "dontAskLabel", .x = 40, .text = view::addpoint::keys::kTextDontAsk,
                           .values = {rt::Value(lang(keys::kTextDontAsk))}});
      }
      box_->setChecked(false);
      alert->addDisplay(box_);
      alert->addButton(std::string(keys::kTextPay), tap(&ZhenfaInfoPanel::onPayAsked));
      alert->addButton(std::string(keys::kTextCancel), tap(&ZhenfaInfoPanel::onPayDeclined));
      // Nothing is sent yet: onPayAsked carries the re-roll on, and onPayDeclined ends it.
      return;
    }
    // Having exactly the price is enough: at a price of 50, a balance of 50 goes on and 49 leads
    // to the top-up prompt.
    if (static_cast<double>(*prices_.money) > user.rmb()) {
      prompt(prompts::TopUp{});
      return;
    }
  }
  rerollChecked();
}

// Repeats the balance check, since onReroll opens the alert without making it. When the balance is
// short the tick is not stored, so the question comes back next time.
void ZhenfaInfoPanel::onPayAsked() {
  closeAlert();
  if (static_cast<double>(*prices_.money) > services().info().user().rmb()) {
    prompt(prompts::TopUp{});
    return;
  }
  if (box_ && box_->checked()) services().info().setShowZhenFaAlert(1);
  rerollChecked();
}

// The tick counts on a refusal too: later premium re-rolls then skip this question.
void ZhenfaInfoPanel::onPayDeclined() {
  if (box_ && box_->checked()) services().info().setShowZhenFaAlert(1);
  closeAlert();
}

// The last gate before a re-roll, whatever it costs, because a re-roll replaces the offer. An
// offer of quality 5 asks first, while 4 or an offer without a row is sent at once. After a
// premium confirmation this can be a second question.
void ZhenfaInfoPanel::rerollChecked() {
  const auto card = addpoint::ownedCard(serverId_);
  if (!card) return;
  const auto next = skillRow(card->zhenFaSkillCanStudysId());
  if (next && next->quality() > 4) {
    alert({.title = lang(keys::kTextValuableTitle), .content = lang(keys::kTextValuableText),
           .yes = app::PromptButton{lang(keys::kTextPay), tap(&ZhenfaInfoPanel::sendSkill, uint8_t{0})},
           .no = app::PromptButton{lang(keys::kTextCancel), {}}});
    return;
  }
  sendSkill(0);
}

void ZhenfaInfoPanel::onLearn() {
  const auto card = addpoint::ownedCard(serverId_);
  if (!card || card->zhenFaSkillCanStudysId() == 0) return;
  const auto now = skillRow(card->zhenFaSkillsId());
  const auto next = skillRow(card->zhenFaSkillCanStudysId());
  // Asks only when learning would lower the quality: 4 over an offered 3 asks, 3 over 3 does not.
  // If either row is missing there is nothing to compare and the request goes out directly.
  if (now && next && now->quality() > next->quality()) {
    alert({.title = lang(keys::kTextLowerTitle), .content = lang(keys::kTextLowerText),
           .yes = app::PromptButton{lang(keys::kTextLearn), tap(&ZhenfaInfoPanel::sendSkill, uint8_t{1})},
           .no = app::PromptButton{lang(keys::kTextCancel), {}}});
    return;
  }
  sendSkill(1);
}

void ZhenfaInfoPanel::sendSkill(uint8_t type) {
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_CARD_ARMY_SKILL_RQ>();
  rq->miCardID = serverId_;
  rq->miType = type;
  // The id and prices are copied for the apply step, which does not capture the panel and so does
  // not depend on its fields when the reply arrives.
  const uint32_t cardId = serverId_;
  const auto prices = prices_;
  sentType_ = type;
  send(rq, {.changesState = true},
       {.apply =
            [cardId, type, prices](game::net::SC_PACK_PLAYER_CARD_ARMY_SKILL_RS& rs) {
              // The reply names its card: it is applied to the card asked about only.
              if (rs.miCardID != cardId) return;
              auto card = addpoint::ownedCard(cardId);
              if (!card) return;
              auto user = services().info().user();
              if (type == 0) {
                // In both branches miAdvancedSkillLv is stored as the id of the offered skill,
                // despite its name.
                card->setZhenFaSkillCanStudysId(rs.miAdvancedSkillLv);
                // The reply handler works out the cost itself. The charge is taken from the user's
                // counters before any of them is written; computing it after
                // setFreeResetArmySkillCount could pick another charge.
                const auto charge = rules::rerollCharge(user.FreeResetArmySkillCount(), user.skillPT(), prices);
                const auto after =
                    rules::chargeReroll({user.FreeResetArmySkillCount(), user.skillPT(), user.rmb()}, charge, prices);
                if (after.usedFree != user.FreeResetArmySkillCount()) user.setFreeResetArmySkillCount(after.usedFree);
                if (after.skillPT != user.skillPT()) user.setSkillPT(after.skillPT);
                if (after.rmb != user.rmb()) user.setRmb(after.rmb);
                frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestReroll);
              } else {
                card->setZhenFaSkillsId(rs.miArmySkillID);
                card->setZhenFaSkillCanStudysId(rs.miAdvancedSkillLv);
              }
            },
        .show = &ZhenfaInfoPanel::onSkillChanged,
        // Sent without the connection's alert: a lost request leaves its line and hides the waiting overlay.
        .fault =
            [](const handle::RequestFault& fault) {
              // This step runs for every fault; only a lost request goes on to the log line and
              // the closing of the waiting overlay.
              faults(keys::kLogWrongId)(fault);
              if (!fault.lost()) return;
              frame::g::mlog(std::string(keys::kLogFailed));
              frame::g::event().runEventBridge(game::control::keys::kCloseWaiting);
            }});
}

void ZhenfaInfoPanel::onSkillChanged(game::net::SC_PACK_PLAYER_CARD_ARMY_SKILL_RS& rs) {
  // The panel may have left the stage or moved to another card by now; the drawing is then
  // skipped.
  if (!stage() || rs.miCardID != serverId_ || !addpoint::ownedCard(serverId_)) return;
  drawSkill(false);
  // A re-roll changes only the offer, so the learned side is redrawn for type 1 alone.
  if (sentType_ == 1) drawSkill(true);
  setRerollState();
}

}  // namespace view::zhenfa
