#include "game/view/addpoint/AddPointFriendPanel.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "game/control/Scene.h"
#include "game/handle/AlertManager.h"
#include "game/handle/Request.h"
#include "game/model/rules/Training.h"
#include "game/model/system_temp.h"
#include "game/net/friend.h"
#include "game/view/PanelBanner.h"
#include "game/view/addpoint/AddPointFriendComponent.h"
#include "game/view/addpoint/AddPointKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/strengthen/RowParts.h"
#include "lib/tool/ClassParameter.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::addpoint {

namespace rules = model::rules::training;

namespace {
constexpr double kBannerY = 75, kMiddleY = 110, kMiddleLess = 210, kBackX = 40, kBackY = 130, kTitleX = 320, kTitleY = 88;

int64_t now() { return rules::nowSeconds(services().nowMs()); }
std::string lang(std::string_view id) { return strengthen::lang(id); }
}  // namespace

AddPointFriendPanel::AddPointFriendPanel() {
  showTop = false;
  showCenter = false;
}

void AddPointFriendPanel::moduleInit() {
  setShowMiddleBg(true);
  setBannerType(PanelBanner::ONE);
  std::weak_ptr<AddPointFriendPanel> weak = std::static_pointer_cast<AddPointFriendPanel>(shared_from_this());
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = [weak] { if (auto s = weak.lock()) s->leave(); }});
  kit::label(*this, {.name = "title", .x = kTitleX, .y = kTitleY, .text = keys::kTextFriendTitle, .centred = true});
  pointCost_ = services().clientVarInteger(keys::kVarClearPoint).value_or(2000);
  rmbCost_ = services().clientVarInteger(keys::kVarClearGold).value_or(20);
}

void AddPointFriendPanel::moduleAddStage() {
  if (auto banner = panelBanner()) banner->setY(kBannerY);
  redrawMidbg(services().settings().stageHeight() - kMiddleLess);
  if (auto mid = middleBg()) mid->setY(kMiddleY);
  std::weak_ptr<AddPointFriendPanel> weak = std::static_pointer_cast<AddPointFriendPanel>(shared_from_this());
  if (!list_) {
    const double height = services().settings().stageHeight() - kListLess;
    list_ = kit::pane(*this, {.name = "list", .x = kListX, .y = kListY, .w = kListWidth, .h = height});
    list_->fastSetContent(ui::CellClass::of<AddPointFriendComponent>(), static_cast<uint32_t>(kListWidth),
                          static_cast<uint32_t>(kRowHeight), "reomoveIcon", true, true, true);
    list_->addEventListener(ui::ScrollPaneContentEvent::Click, rt::bindWeak(weak.lock(), &AddPointFriendPanel::contentClick));
  }
  setContent();
}

void AddPointFriendPanel::moduleDelStage() {
  if (list_) list_->removeAllContent();
}

void AddPointFriendPanel::setContent() {
  if (!list_) return;
  list_->removeAllContent();
  const auto friends = rules::pickerOrder(services().info().friendList().getAll(), now());
  std::vector<ui::ScrollPaneContent::Row> rows;
  for (size_t i = 0; i < friends.size(); ++i) {
    auto row = lib::ClassParameter::create();
    row->push("setInfo", rt::Value(friends[i].getObject()));
    row->push("y", static_cast<double>(i) * kRowHeight);
    rows.push_back(std::move(row));
  }
  list_->fastAddListContent(rows);
  list_->reLoadConfig();
}

void AddPointFriendPanel::contentClick(const rt::Value& event) {
  auto* e = event.asNative<ui::ScrollPaneContentEvent>();
  if (!e || !e->parameter) return;
  const double x = e->point ? e->point->x : -1;
  if (x >= kIconFrom && x <= kIconTo) return;
  const auto args = e->parameter->find("setInfo");
  const auto object = args && args->size() ? args->get(0).objectRef() : nullptr;
  if (!object) return;
  const model::FriendModel f(object);
  // The cool-down is judged at the tap, not when the row was drawn.
  if (rules::blessingFree(f.friendBlessing(), now())) {
    services().settings().asTemp().setAddPointFriendID(f.id());
    leave();
    return;
  }
  kind_ = rules::clearanceKind(services().info().user().vip(), services().info().user().friendship(), pointCost_);
  clearing_ = f.id();
  auto temp = services().settings().asTemp();
  if (kind_ == 0 ? temp.ShowPointClrFriendHint() : temp.ShowRmbClrFriendHint()) clrCDAlart();
  else okFun(false);
}

void AddPointFriendPanel::clrCDAlart() {
  auto alert = handle::AlertManager::getAlert();
  if (!alert) return;
  alert_ = std::dynamic_pointer_cast<rt::DisplayObject>(alert);
  alert->setTitle(lang(keys::kTextClearTitle));
  alert->setContent(kind_ == 0 ? ui::language().getString(keys::kTextClearPoint, {rt::Value(static_cast<double>(pointCost_))})
                               : ui::language().getString(keys::kTextClearRmb, {rt::Value(static_cast<double>(rmbCost_))}));
  if (!box_) {
    box_ = components::CheckBox::create();
    box_->setName("dontAsk");
    kit::label(*box_, {.name = "dontAskLabel", .x = 40, .text = keys::kTextDontAsk, .values = {rt::Value(lang(keys::kTextDontAskWord))}});
  }
  box_->setChecked(false);
  alert->addDisplay(box_);
  std::weak_ptr<AddPointFriendPanel> weak = std::static_pointer_cast<AddPointFriendPanel>(shared_from_this());
  alert->addButton(std::string(keys::kTextConfirm), rt::makeFunction([weak](rt::Args) -> rt::Value {
    if (auto s = weak.lock()) s->okFun(true);
    return {};
  }));
  alert->addButton(std::string(keys::kTextCancel), rt::makeFunction([weak](rt::Args) -> rt::Value {
    if (auto s = weak.lock()) s->onCancel();
    return {};
  }));
}

void AddPointFriendPanel::onCancel() {
  if (box_ && box_->checked()) {
    auto temp = services().settings().asTemp();
    if (kind_ == 0) temp.setShowPointClrFriendHint(false);
    else temp.setShowRmbClrFriendHint(false);
  }
  if (auto a = std::exchange(alert_, nullptr))
    frame::g::event().runEventBridge(keys::kBuyPrompt, std::string(keys::kPromptCancel), rt::Value(a));
}

void AddPointFriendPanel::okFun(bool asked) {
  if (asked) onCancel();
  auto user = services().info().user();
  if (kind_ == 0 ? user.friendship() < static_cast<double>(pointCost_) : user.rmb() < static_cast<double>(rmbCost_)) {
    frame::g::event().runEventBridge(keys::kBuyPrompt,
                                     std::string(kind_ == 0 ? keys::kPromptFriendPointShort : keys::kPromptRmbShort));
    return;
  }
  send();
}

void AddPointFriendPanel::send() {
  frame::g::mlog(std::string(keys::kLogSend));
  auto rq = std::make_shared<game::net::CS_PACK_RESET_FIREND_CD_RQ>();
  rq->miFirendID = clearing_;
  rq->miType = kind_;
  const uint32_t sentId = clearing_;
  const uint8_t kind = kind_;
  const int64_t cost = kind == 0 ? pointCost_ : rmbCost_;
  std::weak_ptr<AddPointFriendPanel> weak = std::static_pointer_cast<AddPointFriendPanel>(shared_from_this());
  handle::request(
      rq, {.changesState = true, .alertOnFailure = true}, nullptr,
      [weak, sentId, kind, cost](game::net::SC_PACK_RESET_FIREND_CD_RS& rs) {
        // The reply names its friend: it clears only the one asked about.
        if (rs.miFirendID != sentId) return;
        auto user = services().info().user();
        if (kind == 0) {
          user.setFriendship(rules::paid(user.friendship(), cost));
          services().tips(keys::kTextClearedPoint, {rt::Value(static_cast<double>(cost))});
        } else {
          user.setRmb(rules::paid(user.rmb(), cost));
          services().tips(keys::kTextClearedRmb, {rt::Value(static_cast<double>(cost))});
        }
        if (auto f = services().info().friendList().getItem("id", rt::Value(static_cast<double>(sentId))))
          f->setFriendBlessing(static_cast<uint32_t>(std::max<int64_t>(0, now())));
        if (auto self = weak.lock(); self && self->stage()) self->setContent();
      },
      [](const handle::RequestFault& fault) {
        if (fault.why == handle::RequestFailure::WrongId) {
          frame::g::mlog(std::string(keys::kLogClearWrongId) + fault.idText());
          return;
        }
        if (!fault.refused()) return;
        frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog, std::string(keys::kLogClearFailed));
        services().socketError(fault.result);
      });
}

void AddPointFriendPanel::leave() {
  scene::closeWindow(shared_from_this());
  scene::openWindow(keys::kItemAddPoint);
}

}  // namespace view::addpoint
