/*
 * Lets the player choose who blesses the next point, and pay to end a friend's rest. A tap on a
 * free friend stores AddPointFriendID and goes back to the adding window. A tap on a resting one
 * fixes kind_ and clearing_, which the prompt, the funds check in okFun and the request in
 * sendClear then read, so both must be set before those run. The reply first pays and ends the
 * rest in the models, and onCleared then rebuilds the list from them.
 */
#include "game/view/addpoint/AddPointFriendPanel.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/AlertManager.h"
#include "game/handle/Request.h"
#include "game/model/rules/Training.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system_temp.h"
#include "game/net/friend.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/addpoint/AddPointFriendComponent.h"
#include "game/view/addpoint/AddPointKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "ui/kit/ScrollPaneContent.h"

namespace vars = model::progression::vars;

namespace view::addpoint {

namespace rules = model::rules::training;

namespace {
constexpr double kBannerY = 75, kMiddleY = 110, kMiddleLess = 210, kBackX = 40, kBackY = 130, kTitleX = 320, kTitleY = 88;

int64_t now() { return rules::nowSeconds(services().nowMs()); }
}  // namespace

AddPointFriendPanel::AddPointFriendPanel() {
  showTop = false;
  showCenter = false;
}

void AddPointFriendPanel::moduleInit() {
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&AddPointFriendPanel::leave)});
  titleOnBanner(kit::label(*this, {.name = "title", .x = kTitleX, .y = kTitleY, .text = keys::kTextFriendTitle, .centred = true}));
  // Both prices are read once and replace the member defaults of 2000 and 20. Prompt, funds check
  // and deduction share these copies, so they cannot disagree.
  pointCost_ = services().clientVarInteger(vars::kClearCdPoint);
  rmbCost_ = services().clientVarInteger(vars::kClearCdGold);
}

void AddPointFriendPanel::moduleAddStage() {
  if (auto banner = panelBanner()) banner->setY(kBannerY);
  // The sizes follow the stage: at a height of 960 the middle is redrawn with 750 and the list
  // gets 732, reaching from 200 down to 932.
  redrawMidbg(services().settings().stageHeight() - kMiddleLess);
  if (auto mid = middleBg()) mid->setY(kMiddleY);
  if (!list_) {
    const double height = services().settings().stageHeight() - kListLess;
    list_ = kit::list<AddPointFriendComponent>(
        *this, {.rect = {kListX, kListY, kListWidth, height}, .rowHeight = kRowHeight, .release = "reomoveIcon",
                .onRow = tap(&AddPointFriendPanel::onRow)});
  }
  setContent();
}

void AddPointFriendPanel::moduleDelStage() {
  // moduleAddStage builds a list when list_ is null and refills it in either case, so the next
  // showing draws current friends.
  kit::clear(list_);
}

void AddPointFriendPanel::setContent() {
  if (!list_) return;
  // rows_ keeps the same order as the drawn list, because onRow finds the tapped record by its
  // place.
  rows_.clear();
  for (const auto& f : rules::pickerOrder(services().info().friendList().getAll(), now()))
    rows_.emplace_back(f.getObject());
  kit::fill(list_, rows_, &AddPointFriendComponent::setInfo);
}

void AddPointFriendPanel::onRow(const kit::RowTap& tapped) {
  const rt::Value* row = kit::clicked(rows_, tapped);
  // Unlike in the card list, a tap on the icon does nothing here.
  if (!row || tapped.part == kit::kIconPart) return;
  const auto object = row->objectRef();
  if (!object) return;
  const model::FriendModel f(object);
  // The cool-down is judged at the tap, not when the row was drawn.
  if (rules::blessingFree(f.friendBlessing(), now())) {
    services().settings().asTemp().setAddPointFriendID(f.id());
    leave();
    return;
  }
  // Kind 0 pays with friendship points, another kind with premium currency. The choice is made at
  // the tap from the VIP level and the points held.
  kind_ = rules::clearanceKind(services().info().user().vip(), services().info().user().friendship(), pointCost_);
  clearing_ = f.id();
  auto temp = services().settings().asTemp();
  // Each currency has its own "don't ask" setting. With the prompt switched off okFun(false) runs
  // at once: there is no prompt to close, but the funds are still checked.
  if (kind_ == 0 ? temp.ShowPointClrFriendHint() : temp.ShowRmbClrFriendHint()) clrCDAlart();
  else okFun(false);
}

void AddPointFriendPanel::clrCDAlart() {
  auto alert = handle::AlertManager::getAlert();
  if (!alert) return;
  alert_ = std::dynamic_pointer_cast<rt::DisplayObject>(alert);
  alert->setTitle(lang(keys::kTextClearTitle));
  alert->setContent(kind_ == 0 ? lang(keys::kTextClearPoint, {rt::Value(static_cast<double>(pointCost_))})
                               : lang(keys::kTextClearRmb, {rt::Value(static_cast<double>(rmbCost_))}));
  // The box is built once and used again by later prompts, hence the tick is cleared below; an
  // earlier answer would otherwise carry over.
  if (!box_) {
    box_ = components::CheckBox::create();
    box_->setName("dontAsk");
    kit::label(*box_, {.name = "dontAskLabel", .x = 40, .text = keys::kTextDontAsk, .values = {rt::Value(lang(keys::kTextDontAskWord))}});
  }
  box_->setChecked(false);
  alert->addDisplay(box_);
  alert->addButton(std::string(keys::kTextConfirm), tap(&AddPointFriendPanel::okFun, true));
  alert->addButton(std::string(keys::kTextCancel), tap(&AddPointFriendPanel::onCancel));
}

// Serves both buttons, as okFun calls it after a confirmation. A tick therefore counts whether the
// player confirms or cancels, and is stored for the currency in question.
void AddPointFriendPanel::onCancel() {
  if (box_ && box_->checked()) {
    auto temp = services().settings().asTemp();
    if (kind_ == 0) temp.setShowPointClrFriendHint(false);
    else temp.setShowRmbClrFriendHint(false);
  }
  // alert_ is emptied before the prompt closes, so a second call finds null and closes nothing.
  if (auto a = std::exchange(alert_, nullptr)) closePrompt(rt::Value(a));
}

void AddPointFriendPanel::okFun(bool asked) {
  if (asked) onCancel();
  auto user = services().info().user();
  // Holding exactly the price is enough: 2000 points pay a cost of 2000, 1999 bring up the
  // shortage prompt.
  if (kind_ == 0 ? user.friendship() < static_cast<double>(pointCost_) : user.rmb() < static_cast<double>(rmbCost_)) {
    if (kind_ == 0) prompt(prompts::FriendPointsShort{});
    else prompt(prompts::IngotsShort{});
    return;
  }
  sendClear();
}

void AddPointFriendPanel::sendClear() {
  frame::g::mlog(std::string(keys::kLogSend));
  auto rq = std::make_shared<game::net::CS_PACK_RESET_FIREND_CD_RQ>();
  rq->miFirendID = clearing_;
  rq->miType = kind_;
  // Copied for the reply, as a tap on another friend may change clearing_ and kind_ while this
  // request is under way.
  const uint32_t sentId = clearing_;
  const uint8_t kind = kind_;
  const int64_t cost = kind == 0 ? pointCost_ : rmbCost_;
  send(rq, {.changesState = true},
       {.apply =
            [sentId, kind, cost](game::net::SC_PACK_RESET_FIREND_CD_RS& rs) {
              // The reply names its friend: it clears only the one asked about.
              if (rs.miFirendID != sentId) return;
              auto user = services().info().user();
              if (kind == 0) {
                // Works from the balance at the time of the reply, so points gained or spent since
                // sending are kept.
                user.setFriendship(rules::paid(user.friendship(), cost));
                services().tips(keys::kTextClearedPoint, {rt::Value(static_cast<double>(cost))});
              } else {
                user.setRmb(rules::paid(user.rmb(), cost));
                services().tips(keys::kTextClearedRmb, {rt::Value(static_cast<double>(cost))});
              }
              // The friend may have left the list meanwhile; the payment is then still booked.
              // Setting the end to now leaves 0 seconds, which the row counts as free, and the max
              // keeps a negative clock from becoming a huge unsigned time.
              if (auto f = services().info().friendList().getItem("id", rt::Value(static_cast<double>(sentId))))
                f->setFriendBlessing(static_cast<uint32_t>(std::max<int64_t>(0, now())));
            },
        .show = &AddPointFriendPanel::onCleared,
        // A refusal also leaves its own error line before the server's text.
        .fault =
            [](const handle::RequestFault& fault) {
              if (fault.refused())
                log(frame::LogType::_ErrorLog, std::string(keys::kLogClearFailed));
              faults(keys::kLogClearWrongId)(fault);
            }});
}

void AddPointFriendPanel::onCleared() {
  // The models are already updated; a closed window needs no redraw, as its next showing fills the
  // list anew.
  if (stage()) setContent();
}

// The back arrow comes here too, so leaving without a choice also returns to the adding window,
// with AddPointFriendID as it was.
void AddPointFriendPanel::leave() {
  scene::closeWindow(shared_from_this());
  scene::openWindow(keys::kItemAddPoint);
}

}  // namespace view::addpoint
