#include "game/view/strengthen/RoleCardStrengthenPanel.h"

#include "engine/display/MouseEvent.h"
#include "engine/value/Array.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/handle/Request.h"
#include "game/net/card.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/ArrowEff.h"
#include "game/view/strengthen/RowParts.h"
#include "game/view/strengthen/StrengthenKeys.h"
#include "game/view/strengthen/StrengthenResults.h"
#include "game/model/system_temp.h"
#include "ui/display/BitmapText.h"

namespace view::strengthen {

namespace {
constexpr double kBannerY = 75, kMiddleY = 110, kMiddleLess = 240;
constexpr double kBackX = 40, kBackY = 130, kJumpX = 590, kJumpY = 130, kTitleY = 88, kCentreX = 320;
constexpr double kLabelX = 60, kOldX = 190, kNewX = 400, kRowsY = 440, kRowGap = 34, kCapMarkDX = 90;
constexpr double kSkillY = kRowsY + 5 * kRowGap, kExpY = kSkillY + kRowGap, kCostY = kExpY + kRowGap;
constexpr double kBarX = 82, kBarY = 400, kBarWidth = 475, kMainButtonY = kCostY + 60;
constexpr double kSlotScale = 1, kSlotCentre = 50;
constexpr double kPlayMs = 600;

std::vector<uint32_t> idsOf(const std::shared_ptr<rt::Array>& a) {
  std::vector<uint32_t> out;
  if (!a) return out;
  for (const auto& v : a->items()) out.push_back(v.toUint32());
  return out;
}
std::shared_ptr<rt::Array> arrayOf(const std::vector<uint32_t>& ids) {
  auto a = rt::Array::create();
  for (uint32_t id : ids) a->push(rt::Value(static_cast<double>(id)));
  return a;
}
std::string slash(int64_t a, int64_t b) { return std::to_string(a) + "/" + std::to_string(b); }
bool offNet() {
#ifndef NDEBUG
  auto sys = view::services().settings();
  return sys.Debug() && sys.DebugOffNet();
#else
  return false;
#endif
}
}  // namespace

RoleCardStrengthenPanel::RoleCardStrengthenPanel() {
  showTop = false;
  showCenter = false;
}

void RoleCardStrengthenPanel::moduleInit() {
  // The backgrounds join the display: the screen is held by then.
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
}

RoleCardStrengthenPanel::~RoleCardStrengthenPanel() = default;

void RoleCardStrengthenPanel::text(std::shared_ptr<ui::BitmapText>& slot, std::string_view name, double x, double y,
                                   std::string_view id, std::vector<rt::Value> values) {
  kit::drop(slot);
  if (id.empty()) return;
  slot = kit::label(*this, {.name = name, .x = x, .y = y, .text = id, .values = std::move(values)});
}

void RoleCardStrengthenPanel::moduleAddStage() {
  canClick_ = true;
  playing_ = false;
  if (auto banner = panelBanner()) banner->setY(kBannerY);
  redrawMidbg(services().settings().stageHeight() - kMiddleLess);
  if (auto mid = middleBg()) mid->setY(kMiddleY);
  std::weak_ptr<RoleCardStrengthenPanel> weak = std::static_pointer_cast<RoleCardStrengthenPanel>(shared_from_this());
  if (!back_) {
    back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                                .onTap = [weak] { if (auto s = weak.lock()) s->doReturn(); }});
    jump_ = kit::button(*this, {.name = "jump", .x = kJumpX, .y = kJumpY, .text = keys::kTextJump, .skin = kit::Skin::BTN_ROUND,
                                .onTap = [weak] { if (auto s = weak.lock()) s->doJump(); }});
    if (jump_) jump_->setTextPosition(-23, -17);
    main_ = kit::button(*this, {.name = "main", .x = kCentreX, .y = kMainButtonY, .text = keys::kTextAutoChoose,
                                .onTap = [weak] { if (auto s = weak.lock()) s->onMainButton(); }});
    title_ = kit::label(*this, {.name = "title", .x = kCentreX, .y = kTitleY, .text = keys::kTextRoleTitle, .centred = true});
    for (size_t i = 0; i < std::size(keys::kTextRowLabels); ++i)
      labels_.push_back(kit::label(*this, {.x = kLabelX, .y = kRowsY + kRowGap * static_cast<double>(i), .text = keys::kTextRowLabels[i]}));
    bar_ = components::PreviewGreenBar::create();
    bar_->setName("bar");
    bar_->setBarWidth(kBarWidth);
    bar_->setX(kBarX);
    bar_->setY(kBarY);
    addChild(bar_);
  }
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
  setServerId(id);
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

void RoleCardStrengthenPanel::setTempMainCard() {
  if (preview_.gainsNothing && main_) main_->setEnabled(false);
}

void RoleCardStrengthenPanel::clearSlots() {
  for (auto& icon : slotIcons_)
    if (icon) icon = services().disposeSmallRoleIcon(icon);
  for (auto& p : plus_) {
    if (!p) continue;
    p->pulse(false);
    kit::drop(p);
  }
}

void RoleCardStrengthenPanel::redraw() {
  if (!preview_.found) return;
  auto& s = services();
  auto read = s.read();
  const auto card = s.info().roleCard().getItem("serverId", rt::Value(static_cast<double>(serverId_)));
  const auto row = read->cardRole().getItem("card_id", rt::Value(static_cast<double>(card->planId())));
  const auto& p = preview_;

  // The main card and the badge at its cap.
  if (!big_) {
    big_ = s.createBigRoleIcon({.planId = static_cast<int32_t>(card->planId())});
    if (big_) {
      big_->setX(kMainX);
      big_->setY(kMainY);
      addChildAt(big_, std::min(numChildren(), 3));
    }
  } else {
    s.changeBigRoleIcon(big_, {.planId = static_cast<int32_t>(card->planId())});
  }
  kit::drop(badge_);
  if (p.atCap)
    badge_ = kit::picture(*this, {.name = "badge", .x = kMainX + 40, .y = kMainY + 90,
                                  .art = row->Cjinhua() == 0 ? keys::kPicMaxBig : keys::kPicEvolveBig});

  // Six slots: the materials' icons, else the add sign.
  clearSlots();
  for (size_t i = 0; i < model::rules::kMaterialSlots; ++i) {
    const double x = kSlotX + kSlotDX * static_cast<double>(i % 3), y = kSlotY + kSlotDY * static_cast<double>(i / 3);
    const uint32_t m = i < materials_.size() ? materials_[i] : 0;
    const auto mc = m ? s.info().roleCard().getItem("serverId", rt::Value(static_cast<double>(m))) : std::nullopt;
    if (mc) {
      slotIcons_[i] = s.createSmallRoleIcon({.serverId = m, .planId = static_cast<int32_t>(mc->planId()), .lv = mc->level(),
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
  kit::drop(capMark_);
  if (p.capMark) capMark_ = kit::picture(*this, {.name = "capMark", .x = kNewX + kCapMarkDX, .y = row0, .art = keys::kPicMaxSmall});
  const int64_t olds[] = {p.now.health, p.now.attack, p.now.mAttack, p.now.speed};
  const int64_t news[] = {p.next.health, p.next.attack, p.next.mAttack, p.next.speed};
  std::shared_ptr<ui::BitmapText>* oldSlots[] = {&oldHp_, &oldAtt_, &oldMAtt_, &oldSpeed_};
  std::shared_ptr<ui::BitmapText>* newSlots[] = {&newHp_, &newAtt_, &newMAtt_, &newSpeed_};
  const char* names[] = {"Hp", "PAtt", "MAtt", "Speed"};
  for (size_t i = 0; i < 4; ++i) {
    const double y = row0 + kRowGap * static_cast<double>(i + 1);
    text(*oldSlots[i], std::string("old") + names[i], kOldX, y, keys::kTextOld, {rt::Value(static_cast<double>(olds[i]))});
    text(*newSlots[i], std::string("new") + names[i], kNewX, y, keys::kTextNew, {rt::Value(static_cast<double>(news[i]))});
  }

  // The skill line.
  const auto skill = read->skillActive().getItem("id", rt::Value(static_cast<double>(row->CHskill())));
  if (skill) {
    text(skill_, "skill", kLabelX, kSkillY, keys::kTextSkillLabel, {rt::Value(lang(std::to_string(skill->Name())))});
    text(oldSkill_, "oldSkill", kOldX, kSkillY, keys::kTextSkillLevel,
         {rt::Value(static_cast<double>(p.skillLevel)), rt::Value(static_cast<double>(p.skillMax))});
    if (p.skill.atMax) text(newSkill_, "newSkill", kNewX, kSkillY, keys::kTextSkillAtMax, {});
    else if (p.skill.shown) text(newSkill_, "newSkill", kNewX, kSkillY, keys::kTextNew, {rt::Value(lang(p.skill.word))});
    else kit::drop(newSkill_);
  } else {
    kit::drop(skill_);
    kit::drop(oldSkill_);
    kit::drop(newSkill_);
  }

  // Experience, cost and the player's silver.
  const auto need = model::rules::shortAmount(p.needExp, 100001);
  const auto offered = model::rules::shortAmount(p.expAdd, 10000);
  text(offerExp_, "offerExp", kLabelX, kExpY, keys::kTextNeedExp, {rt::Value(amountText(need, keys::kTextHundredThousand))});
  text(needExp_, "needExp", kNewX, kExpY, keys::kTextOfferedExp, {rt::Value(amountText(offered, keys::kTextTenThousand))});
  const double gold = s.info().user().gold();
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

void RoleCardStrengthenPanel::onMouse(const rt::Value& event) {
  auto* e = event.asNative<rt::MouseEvent>();
  if (!e) return;
  const auto at = globalToLocal({e->stageX(), e->stageY()});
  if (at.x >= kMaterialX && at.x < kMaterialX + kMaterialW && at.y >= kMaterialY && at.y < kMaterialY + kMaterialH) {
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

rt::Value RoleCardStrengthenPanel::prompt(std::string_view name, std::function<void()> ok, std::function<void()> cancel) {
  std::vector<rt::Value> args = {rt::Value(std::string(name)), rt::Value(rt::makeFunction([ok](rt::Args) { if (ok) ok(); }))};
  if (cancel) args.emplace_back(rt::makeFunction([cancel](rt::Args) { cancel(); }));
  for (const auto& r : frame::g::event().runEventBridge(keys::kBuyPrompt, rt::Args(args.data(), args.size())))
    if (!r.isNullish()) return r;
  return {};
}

void RoleCardStrengthenPanel::closePrompt(rt::Value& alert) {
  if (alert.isNullish()) return;
  rt::Value a = alert;
  alert = {};
  frame::g::event().runEventBridge(keys::kBuyPrompt, std::string(keys::kPromptCancel), a);
}

void RoleCardStrengthenPanel::onMainButton() {
  std::weak_ptr<RoleCardStrengthenPanel> weak = std::static_pointer_cast<RoleCardStrengthenPanel>(shared_from_this());
  auto read = services().read();
  if (!read || !preview_.found) return;
  if (materials_.empty()) {
    const bool spare = model::rules::isProtectLv(static_cast<int32_t>(services().info().user().level()),
                                                 model::progression::ClientVars(read->clientVarsConfig()));
    materials_ = model::rules::selectMaterial(services().info(), *read, serverId_, spare);
    if (materials_.empty()) {
      noMaterialAlert_ = prompt(keys::kPromptNoMaterial, [weak] { if (auto s = weak.lock()) s->noMaterialConfirmed(); });
      return;
    }
    services().settings().asTemp().setStrengthenRoleMaterialList(arrayOf(materials_));
    setMaterial();
    return;
  }
  if (!canClick_ || services().info().user().gold() < preview_.needGold) return;
  if (preview_.noSkillChance) {
    skillAlert_ = prompt(keys::kPromptNoSkill, [weak] { if (auto s = weak.lock()) s->closePrompt(s->skillAlert_); });
    return;
  }
  if (preview_.hasSuperCards) {
    alert_ = prompt(
        keys::kPromptSuperCards,
        [weak] {
          if (auto s = weak.lock()) {
            s->closePrompt(s->alert_);
            s->send();
          }
        },
        [weak] { if (auto s = weak.lock()) s->closePrompt(s->alert_); });
    return;
  }
  send();
}

void RoleCardStrengthenPanel::noMaterialConfirmed() {
  if (!canClick_ || playing_) return;
  closePrompt(noMaterialAlert_);
  if (preview_.gainsNothing) {
    std::weak_ptr<RoleCardStrengthenPanel> weak = std::static_pointer_cast<RoleCardStrengthenPanel>(shared_from_this());
    forbidAlert_ = prompt(keys::kPromptForbid, [weak] { if (auto s = weak.lock()) s->closePrompt(s->forbidAlert_); });
    return;
  }
  openPicker();
}

void RoleCardStrengthenPanel::openPicker() {
  services().settings().asTemp().setStrengthenRoleMaterialList(arrayOf(materials_));
  scene::closeWindow(shared_from_this());
  scene::openWindow(keys::kItemRolePicker);
}

void RoleCardStrengthenPanel::send() {
  if (!canClick_ || materials_.empty()) return;
  canClick_ = false;
  if (main_) main_->setEnabled(false);
  const std::vector<uint32_t> sent = materials_;
  const uint32_t mainId = serverId_;
  const int64_t silver = preview_.needGold;
  std::weak_ptr<RoleCardStrengthenPanel> weak = std::static_pointer_cast<RoleCardStrengthenPanel>(shared_from_this());
  frame::g::mlog(std::string(keys::kLogRoleRequest));
  if (offNet()) {
    const auto card = services().info().roleCard().getItem("serverId", rt::Value(static_cast<double>(mainId)));
    game::net::Stru_CARD_DISPLAY_INFO record;
    record.miCardTypeID = card->planId();
    record.miCardID = mainId;
    record.miCardLv = preview_.previewLevel;
    record.moCardProtect = card->protect() ? 1 : 0;
    record.miAdvSkillLv = card->activeSkillLv() + 1;
    StrengthenResults::applyRole(mainId, sent, silver, record);
    succeeded(sent);
    return;
  }
  game::net::CS_PACK_PLAYER_UPGRADE_CARD_RQ rq;
  rq.miCardID = mainId;
  rq.miConsumCardCount = static_cast<uint32_t>(sent.size());
  *rq.miConsumCards = sent;
  // No owner: a success must reach the player's state even when the window has gone.
  handle::request(
      rq, {.changesState = true, .alertOnFailure = true}, nullptr,
      [weak, sent, mainId, silver](game::net::SC_PACK_PLAYER_UPGRADE_CARD_RS& rs) {
        StrengthenResults::creditQuests();
        StrengthenResults::applyRole(mainId, sent, silver, *rs.moCard);
        auto self = weak.lock();
        if (self && self->stage()) self->succeeded(sent);
      },
      [weak, sent](const handle::RequestFault& fault) {
        auto self = weak.lock();
        switch (fault.why) {
          case handle::RequestFailure::WrongId:
            frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog,
                                    std::string(keys::kLogRoleWrongId) + fault.idText());
            services().socketIdError();
            return;  // the window stays locked
          case handle::RequestFailure::Refused:
            for (size_t i = 0; i < sent.size(); ++i)
              frame::g::mlog(std::string(keys::kLogMaterial) + std::to_string(i) + "] serverId=" + std::to_string(sent[i]));
            if (self) {
              self->canClick_ = true;
              if (self->main_) self->main_->setEnabled(true);
            }
            services().socketError(fault.result);
            return;
          default:
            if (self) {
              self->canClick_ = true;
              if (self->main_) self->main_->setEnabled(true);
            }
            return;
        }
      });
}

void RoleCardStrengthenPanel::succeeded(const std::vector<uint32_t>&) {
  playing_ = true;
  materials_.clear();
  services().playSound(keys::kSoundStrengthen, keys::kSoundTeam);
  after(kPlayMs, [this] {
    playing_ = false;
    canClick_ = true;
    setServerId(services().settings().asTemp().StrengthenRoleCardId());
    setMaterial();
  });
}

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
  playing_ = false;
  clearSlots();
  if (big_) big_ = services().disposeBigRoleIcon(big_);
  if (big_ && big_->parent()) big_->parent()->removeChild(big_);
  big_.reset();
  for (auto* t : {&oldLv_, &newLv_, &oldHp_, &newHp_, &oldAtt_, &newAtt_, &oldMAtt_, &newMAtt_, &oldSpeed_, &newSpeed_,
                  &skill_, &oldSkill_, &newSkill_, &offerExp_, &needExp_, &costLabel_, &cost_, &silver_})
    kit::drop(*t);
  kit::drop(capMark_);
  kit::drop(badge_);
}

}  // namespace view::strengthen
