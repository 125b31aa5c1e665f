#include "game/view/lineup/ChangeTeamInfo.h"

#include <string>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/handle/Request.h"
#include "game/handle/RoleCardCount.h"
#include "game/model/rules/LineUp.h"
#include "game/model/system_temp.h"
#include "game/net/card.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/lineup/ChangeTeam.h"
#include "game/view/lineup/LineUpKeys.h"
#include "game/view/lineup/LineUpRules.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapText.h"

namespace view::lineup {

namespace {

constexpr double kLeftColumn = 40, kRightColumn = 250, kTopRow = 16, kBottomRow = 58;
constexpr double kSubmitX = 540, kSubmitY = 55;
constexpr double kGlowLeft = 10, kGlowUp = 6;
constexpr int kGlowFps = 8;

// The quest condition, the guide closed, then the editor: the ending of an accepted change.
void finishAccepted(const std::shared_ptr<ChangeTeam>& editor) {
  frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestLineUpChanged);
  if (editor) editor->closeKeepingEdits();
}

// A refusal shows the server's text; a reply of another id is logged and handed to the shared handling.
void showFault(const handle::RequestFault& fault, std::string_view wrongIdLine) {
  switch (verdictOf(&fault)) {
    case ReplyVerdict::ShowError: services().socketError(fault.result); break;
    case ReplyVerdict::WrongId:
      frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog, std::string(wrongIdLine) + fault.idText());
      services().socketIdError();
      break;
    case ReplyVerdict::Close:
    case ReplyVerdict::Stay: break;
  }
}

}  // namespace

std::shared_ptr<ChangeTeamInfo> ChangeTeamInfo::create(std::weak_ptr<ChangeTeam> editor) {
  auto p = std::shared_ptr<ChangeTeamInfo>(new ChangeTeamInfo(std::move(editor)));
  p->build();
  return p;
}

ChangeTeamInfo::~ChangeTeamInfo() = default;

void ChangeTeamInfo::build() {
  setName("changeTeamInfo");
  std::weak_ptr<ChangeTeamInfo> weak = std::static_pointer_cast<ChangeTeamInfo>(shared_from_this());
  submit_ = kit::button(*this, {.x = kSubmitX, .y = kSubmitY, .text = keys::kSubmit, .skin = kit::Skin::YELLOW_2,
                                .onTap = [weak] {
                                  if (auto self = weak.lock()) self->submit();
                                }});
  if (submit_) submit_->setEnabled(true);
  if (auto frames = services().bitmapMovie(keys::kMovieButtonGlow)) {
    glow_ = ui::BitmapMovie::create(frames, kGlowFps);
    if (glow_) {
      glow_->setName("glow");
      glow_->stop();
    }
  }
  setField(fixed_, keys::kPanelLabel, kLeftColumn, kTopRow, keys::kPanelLabel, {});
  setField(leadLabel_, keys::kLeadLabel, kRightColumn, kTopRow, keys::kLeadLabel, {});
}

void ChangeTeamInfo::setField(std::shared_ptr<ui::BitmapText>& field, std::string_view name, double x, double y,
                              std::string_view text, std::vector<rt::Value> values) {
  kit::drop(field);
  field = kit::label(*this, {.name = name, .x = x, .y = y, .text = text, .values = std::move(values)});
}

void ChangeTeamInfo::setThis() {
  if (!submit_) return;
  if (viewOf(services().settings().asTemp().ChangeTeamNum()) == TeamView::Captain) {
    if (submit_->parent()) removeChild(submit_);
  } else {
    addChild(submit_);
  }
}

void ChangeTeamInfo::reGetInfo() {
  handle::RoleCardCount::reGetTeamInfo();
  auto user = services().info().user();
  setField(power_, keys::kPower, kLeftColumn, kBottomRow, keys::kPower, {rt::Value(user.combatPower())});
  const LeadLine line = leadLine(services().settings().asTemp().TeamChangeMode(),
                                 {.consumption = user.consumption(), .consumptionMax = user.consumptionMax(),
                                  .tbConsumption = user.TB_consumption(),
                                  .tbConsumptionMax = user.TB_consumptionMax()});
  setField(leadLabel_, keys::kLeadLabel, kRightColumn, kTopRow, line.label, {});
  setField(lead_, keys::kLeadUsed, kRightColumn, kBottomRow, line.text,
           {rt::Value(static_cast<double>(line.used)), rt::Value(static_cast<double>(line.capacity))});
}

void ChangeTeamInfo::showHint() {
  if (!glow_ || !submit_) return;
  const rt::Rectangle box = submit_->getBounds(this);
  glow_->setX(box.x - kGlowLeft);
  glow_->setY(box.y - kGlowUp);
  addChild(glow_);
  glow_->gotoAndPlay(rt::Value(1));
}

void ChangeTeamInfo::hideHint() {
  if (!glow_) return;
  glow_->stop();
  if (glow_->parent()) removeChild(glow_);
}

bool ChangeTeamInfo::hintShown() const { return glow_ && glow_->parent() != nullptr; }

void ChangeTeamInfo::submit() {
  auto editor = editor_.lock();
  if (!editor) return;
  auto info = services().info();
  auto team = info.team();
  // Offline, or nothing to tell the server: the editor closes with the line-up as the player left it.
  if (services().settings().DebugOffNet() || compareWithSnapshot(editor->oldTeam(), team) == LineUpChange::None) {
    editor->closeKeepingEdits();
    return;
  }
  game::net::CS_PACK_PLAYER_SELECT_ARMY_RQ rq;
  const auto entries = model::rules::selectArmyEntries(team);
  rq.miMembers->assign(entries.begin(), entries.end());
  std::weak_ptr<ChangeTeam> weakEditor = editor;
  handle::request(
      rq, {.changesState = true, .alertOnFailure = true, .showWaiting = true}, editor,
      [weakEditor](game::net::SC_PACK_PLAYER_SELECT_ARMY_RS&) {
        auto e = weakEditor.lock();
        if (e) e->markSubmitted();
        finishAccepted(e);
      },
      [](const handle::RequestFault& fault) { showFault(fault, keys::kLogArmyWrongId); });
}

void ChangeTeamInfo::chooseCaptain(uint32_t cardId) {
  auto editor = editor_.lock();
  if (!editor || cardId == 0) return;
  if (services().settings().DebugOffNet()) {
    auto team = services().info().team();
    model::rules::changeCaptain(team, cardId);
    editor->markSubmitted();
    editor->closingSteps();
    return;
  }
  game::net::CS_PACK_PLAYER_SELECT_CAPTAIN_RQ rq;
  rq.miCardID = cardId;
  std::weak_ptr<ChangeTeam> weakEditor = editor;
  handle::request(
      rq, {.changesState = true, .alertOnFailure = true, .showWaiting = true}, editor,
      [weakEditor, cardId](game::net::SC_PACK_PLAYER_SELECT_CAPTAIN_RS& rs) {
        frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestLineUpChanged);
        auto team = services().info().team();
        // A reply naming no captain would put the old captain into every empty slot: the card asked for.
        model::rules::changeCaptain(team, rs.miNewCaptainID != 0 ? rs.miNewCaptainID : cardId);
        if (auto e = weakEditor.lock()) {
          e->markSubmitted();
          e->closingSteps();
        }
      },
      [](const handle::RequestFault& fault) { showFault(fault, keys::kLogCaptainWrongId); });
}

void ChangeTeamInfo::dispose() {
  hideHint();
  if (glow_) glow_->dispose();
  glow_.reset();
  kit::drop(submit_);
  kit::drop(fixed_);
  kit::drop(leadLabel_);
  kit::drop(power_);
  kit::drop(lead_);
}

}  // namespace view::lineup
