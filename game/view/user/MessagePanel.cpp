/*
 * Runs the inbox from the mail lists to the answer of each button. group() brings order_ up to the
 * lists, rebuild() takes the current tab's list from it and turns it into measured slots, and
 * fillWindow() makes rows for the slots in view. rows_ is a window over slots_ that starts at
 * first_, and the two change together. A tapped button goes through onButton(), which opens the
 * reply box or sends requests whose callbacks carry their own copy of the message, because rows
 * are pooled and may show another one by then.
 */
#include "game/view/user/MessagePanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/display/Rectangle.h"
#include "engine/value/Array.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/info_copy.h"
#include "game/model/info_friend.h"
#include "game/model/system_temp.h"
#include "game/net/friend.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/Kit.h"
#include "game/view/user/MessageBar.h"
#include "game/view/user/ReplyMessagePanel.h"
#include "game/view/user/UserKeys.h"
#include "game/view/user/UserReplies.h"
#include "game/model/rules/UserRules.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::user {
namespace {

constexpr double kTabX = 20, kTabY = 40, kTabSpacing = 140;
constexpr double kBackX = 560, kBackY = 60;
constexpr double kListLess = 105, kReplyY = 200;
constexpr std::string_view kTabTexts[3] = {keys::kTextTabAll, keys::kTextTabFriend, keys::kTextTabFight};

// A row that still shows the message takes its done state (its button goes).
void markRow(const std::shared_ptr<MessageBar>& row, uint32_t messageId) {
  // The id is compared because a pooled row may have been redrawn for another message while the
  // request was under way. A null row, from a weak pointer that has expired, is passed over.
  if (row && row->data() && row->data()->message_id() == messageId) row->setFinshState(1);
}

}  // namespace

std::shared_ptr<MessagePanel> MessagePanel::create() {
  auto p = std::shared_ptr<MessagePanel>(new MessagePanel());
  p->setShowMiddleBg(true);
  p->setBannerType(PanelBanner::THREE);
  return p;
}

MessagePanel::MessagePanel() = default;

// Builds what outlasts a single visit: tabs, group and reply box. moduleAddStage uses tabs_ and
// group_ without a null test, so this has to run first.
void MessagePanel::moduleInit() {
  group_ = components::SelectGroup::create();
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&MessagePanel::doReturn)});
  for (int i = 0; i < 3; ++i) {
    auto tab = components::TabBtnComponent::create();
    tab->setName("tab" + std::to_string(i));
    tab->setUpImg(std::string(keys::kArtTabUp));
    tab->setSelectImg(std::string(keys::kArtTabOn));
    tab->setUplanguageID(std::string(kTabTexts[i]));
    tab->setSelectlanguageID(std::string(kTabTexts[i]));
    tab->setText(std::string(kTabTexts[i]));
    tab->setX(kTabX + kTabSpacing * i);
    tab->setY(kTabY);
    tab->setGroup(group_);
    group_->addObj(tab);
    tab->setOnMouseClick(tap(&MessagePanel::tapTab, i));
    addChild(tab);
    tabs_[static_cast<size_t>(i)] = tab;
  }
  group_->selectObj(tabs_[0]);
  reply_ = ReplyMessagePanel::create(tap(&MessagePanel::sendReply));
  reply_->setX((services().settings().stageWidth() - ReplyMessagePanel::kWidth) / 2);
  reply_->setY(kReplyY);
  // For the life of the screen: new mail regroups the lists even while the inbox is away.
  frame::g::event()
      .addEventBridge(rt::Value(std::static_pointer_cast<rt::NativeObject>(shared_from_this())),
                      std::string(keys::kNewMessage), tap(&MessagePanel::onNewMessage))
      .release();
  group();
}

void MessagePanel::moduleAddStage() {
  for (int i = 0; i < 3; ++i) tabs_[static_cast<size_t>(i)]->setText(std::string(kTabTexts[i]));
  if (!pane_) {
    content_ = rt::Sprite::create();
    content_->setName("rows");
    // The view ends 105 short of the centre height, so a centre height of 700 gives 595; a very
    // low stage gives 0 rather than a negative height.
    viewHeight_ = std::max(0.0, services().settings().heightCenter() - kListLess);
    shown(pane_, kit::pane(*this, {.name = "messages", .x = kListX, .y = kListY, .w = kListWidth, .h = viewHeight_,
                                   .content = content_}));
    // This callback is the way rows come into being: rebuild() sets slots and content size but
    // makes no row itself.
    pane_->content()->setYRun(tap(&MessagePanel::fillWindow));
  }
  // Kept when the panel leaves the stage, so heights already worked out serve the next visit too.
  if (!measure_) measure_ = std::make_unique<MessageBar::Measure>();
  tab_ = 0;
  group_->selectObj(tabs_[0]);
  group();
  rebuild();
}

void MessagePanel::doReturn() {
  services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kHomeModule);
}

// clearRows() hands its rows to the pool, so the pool is emptied after it; the other way round the
// rows would stay held. order_ and measure_ are kept for the next visit.
void MessagePanel::moduleDelStage() {
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
  clearRows();
  pool_.clear();
  slots_.clear();
  shown_.reset();
  content_.reset();
  if (reply_) reply_->dispose();
}

// Refreshes order_ alone. shown_ and the slots stay as they are until rebuild(), so the indices of
// the placed rows keep matching the list they came from.
void MessagePanel::group() {
  auto info = services().info();
  const int64_t level = info.user().level();
  // The lists' own rows, held while they are read: no view of each is made first.
  const auto others = info.sysMessageList().getArray(), friends = info.friMessageList().getArray();
  // Below kFightListLevel the fights are left out of the order altogether. This is a separate gate
  // from kFightTabLevel in rebuild(), which empties only the third tab.
  const auto fights = level >= static_cast<int64_t>(keys::kFightListLevel) ? info.pvpMessageList().getArray()
                                                                          : rt::Array::create();
  order_.update(std::as_const(*others).items(), std::as_const(*friends).items(), std::as_const(*fights).items());
}

// Takes the row out of the display and drops its handler before pooling it; makeRow() binds a new
// one for the next message.
void MessagePanel::release(const std::shared_ptr<MessageBar>& row) {
  row->removeHandler();
  if (auto p = row->parent()) p->removeChild(row);
  pool_.push_back(row);
}

void MessagePanel::clearRows() {
  // The rows are moved out first, so the window already reads as empty, with first_ at 0, while
  // they are detached one by one.
  auto rows = std::move(rows_);
  rows_.clear();
  first_ = 0;
  for (const auto& row : rows) release(row);
}

void MessagePanel::rebuild() {
  // Rows go before the slots do, since a row's place in rows_ counts from first_ into slots_.
  clearRows();
  for (int i = 0; i < 3; ++i) tabs_[static_cast<size_t>(i)]->setText(std::string(kTabTexts[i]));
  slots_.clear();
  shown_ = order_.list(tab_);
  if (tab_ == 2 && services().info().user().level() < static_cast<int64_t>(keys::kFightTabLevel)) shown_.reset();
  if (!content_ || !pane_) return;
  // The list's last entry stands on top.
  const size_t count = shown_ ? shown_->size() : 0;
  slots_.reserve(count);
  double y = 0;
  for (size_t i = 0; i < count; ++i) {
    Slot slot;
    // Reverses the list: of five entries, slot 0 shows entry 4 and slot 4 shows entry 0. makeRow()
    // repeats this formula and must change with it, or a row would be drawn with another message's
    // texts.
    slot.texts = MessageBar::textsOf((*shown_)[count - 1 - i]);
    slot.height = measure_->height(slot.texts);
    slot.y = y;
    y += slot.height + kGap;
    slots_.push_back(std::move(slot));
  }
  // The gap after the last row is not counted: heights 130 and 150 place the slots at 0 and 145,
  // and the content is 145 + 150 = 295 high.
  const double height = slots_.empty() ? 0 : slots_.back().y + slots_.back().height;
  kit::contentSize(pane_, kListWidth, height);
}

void MessagePanel::fillWindow() {
  // Adding and removing children below could call back into this method while rows_ is half moved;
  // the flag turns such a nested call away.
  if (filling_ || !content_ || !pane_) return;
  filling_ = true;
  // The content's y turns negative as the list scrolls up, so y = -300 means top = 300. A list
  // pulled below its start counts as top 0.
  const double top = std::max(0.0, -pane_->content()->y());
  // The first row reaching below the top of the view, to the first row starting below its bottom, and one more.
  const auto from = std::partition_point(slots_.begin(), slots_.end(),
                                         [top](const Slot& s) { return s.y + s.height <= top; });
  // Both searches rely on slots_ being sorted by y. With rows 130 high and 15 apart, top 300 and a
  // view of 400, the first row is slot 2 (290 to 420), the first one past the view is slot 5 (y
  // 725), and the extra step makes the window slots 2 to 5.
  auto to = std::partition_point(from, slots_.end(), [this, top](const Slot& s) { return s.y < top + viewHeight_; });
  if (to != slots_.end()) ++to;
  const size_t first = static_cast<size_t>(from - slots_.begin()), last = static_cast<size_t>(to - slots_.begin());
  if (first != first_ || last != first_ + rows_.size()) {
    std::vector<std::shared_ptr<MessageBar>> next(last - first);
    // Rows in both windows are kept undrawn. Those that left are released before new ones are
    // made, so makeRow() can reuse them: moving from slots 2 to 5 to slots 3 to 6, the row of slot
    // 2 is redrawn for slot 6.
    for (size_t k = 0; k < rows_.size(); ++k) {
      const size_t i = first_ + k;
      if (i >= first && i < last) next[i - first] = std::move(rows_[k]);
      else release(rows_[k]);
    }
    for (size_t i = first; i < last; ++i)
      if (!next[i - first]) next[i - first] = makeRow(i);
    rows_ = std::move(next);
    first_ = first;
  }
  filling_ = false;
}

// Needs shown_, content_ and a slot at the index. The button is fetched only after updateView(),
// which decides whether this message has one. The handler holds the row weakly, because the row
// owns the button and a strong pointer would keep both alive in a cycle.
std::shared_ptr<MessageBar> MessagePanel::makeRow(size_t index) {
  std::shared_ptr<MessageBar> row;
  if (pool_.empty()) {
    row = MessageBar::create();
  } else {
    row = std::move(pool_.back());
    pool_.pop_back();
  }
  const Slot& slot = slots_[index];
  row->updateView((*shown_)[shown_->size() - 1 - index], slot.texts);
  row->setY(slot.y);
  // The row's action button is the inbox's to answer.
  if (const auto& button = row->button())
    button->mouseListener(tap(&MessagePanel::onButton, std::weak_ptr<MessageBar>(row)));
  content_->addChild(row);
  return row;
}

// rebuild() reads order_ afresh, so mail that came in since the last rebuild appears with the tap.
void MessagePanel::tapTab(int tab) {
  tab_ = tab;
  group_->selectObj(tabs_[static_cast<size_t>(tab)]);
  rebuild();
}

// The rows on screen do not change here; new mail shows at the next tab tap or visit. An id of 0
// or less is ignored.
void MessagePanel::onNewMessage(const rt::Value& id) {
  if (id.toNumber() > 0) group();
}

void MessagePanel::onButton(const std::weak_ptr<MessageBar>& tapped) {
  services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
  auto row = tapped.lock();
  if (!row || !row->data()) return;
  // A copy, since the row's own data can be replaced while the message is being answered. A
  // message already done is ignored.
  const model::MessageModel message = *row->data();
  if (message.finshState() != 0) return;
  switch (message.message_type()) {
    case 2:
      // Opening the box does not finish the message; sendReply() sends the text later.
      if (reply_) reply_->updateView(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()),
                                     message.sender_id());
      return;
    case 3:
      // A sender who is already a friend needs no add request, so the message is finished
      // directly.
      if (services().info().friendList().getItem("id", rt::Value(static_cast<double>(message.sender_id()))))
        finish(message, row);
      else
        addFriendThenFinish(message, row);
      return;
    case 5: {
      // The duel does not wait for the finish reply. Opponent and fight type are set before the
      // formation window opens.
      finish(message, row);
      auto temp = services().settings().asTemp();
      temp.setPvPFightID(message.sender_id());
      temp.setPvPFightName(message.sender_name());
      auto info = services().info();
      info.setFightType(1);
      info.copy().setHelpFriendId(0);
      scene::openWindow(keys::kItemFormation);
      return;
    }
    case 1:
    case 7:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12: finish(message, row); return;
    default: return;
  }
}

// The row may be null when this is called after a friend was added; the message is still finished,
// and only the marking is skipped.
void MessagePanel::finish(const model::MessageModel& message, const std::shared_ptr<MessageBar>& row) {
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_FINISH_MESSAGE_RQ>();
  const uint32_t id = message.message_id();
  rq->miMessageID = id;
  log(frame::LogType::_UserAction, std::string(keys::kLogFinishSent) + std::to_string(id));
  std::weak_ptr<MessageBar> weakRow = row;
  // The gains panel stands on the screen while it lives; the award reaches the player's state either way.
  const auto panel = gainsPanel();
  // The reply acts on the message it was sent for, whatever the rows show by then.
  send(rq, {.changesState = true},
       {.apply = [stored = message, panel](game::net::SC_PACK_PLAYER_FINISH_MESSAGE_RS& rs) mutable {
          log(frame::LogType::_UserAction, std::string(keys::kLogFinishDone) + std::to_string(rs.miResult));
          applyFinished(stored, rs, panel);
        },
        .show = [weakRow, id](game::net::SC_PACK_PLAYER_FINISH_MESSAGE_RS&) { markRow(weakRow.lock(), id); },
        // Each ending also leaves its line in the user log.
        .fault = [](const handle::RequestFault& fault) {
          // A refusal is logged with its result code and a short or missing reply with a fixed
          // line. Other failures add no line here, but every fault still goes to the common
          // reaction at the end.
          if (fault.refused())
            log(frame::LogType::_UserAction, std::string(keys::kLogFinishRefused) + std::to_string(fault.result));
          else if (fault.why == handle::RequestFailure::ShortBody || fault.why == handle::RequestFailure::NoReply)
            log(frame::LogType::_UserAction, std::string(keys::kLogFinishFailed));
          faults(keys::kLogFinishFailed)(fault);
        }});
}

void MessagePanel::addFriendThenFinish(const model::MessageModel& message, const std::shared_ptr<MessageBar>& row) {
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_ADD_FRIEND_RQ>();
  rq->miFriendID = message.sender_id();
  std::weak_ptr<MessageBar> weakRow = row;
  // The two requests are chained through the show step. If adding fails, no finish is sent and the
  // message keeps its state.
  send(rq, {.changesState = true},
       {.apply = [](game::net::SC_PACK_PLAYER_ADD_FRIEND_RS& rs) { applyFriendAdded(rs); },
        // Only an added friend consumes the request.
        .show = [this, message, weakRow](game::net::SC_PACK_PLAYER_ADD_FRIEND_RS&) { finish(message, weakRow.lock()); },
        // A lost request says that its outcome is unknown (the default reaction), and leaves its line.
        .fault = [](const handle::RequestFault& fault) {
          faults(keys::kLogAddFriendWrongId)(fault);
          if (fault.why != handle::RequestFailure::ShortBody && fault.why != handle::RequestFailure::NoReply) return;
          log(frame::LogType::_UserAction, std::string(keys::kLogAddFriendFailed));
        }});
}

void MessagePanel::sendReply() {
  if (!reply_) return;
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RQ>();
  rq->miReceiverID = reply_->receiver();
  rq->mstrMessage = reply_->text();
  // Only a refusal reaches the box through the failed step; after a lost reply the box is not told
  // anything, as the outcome is unknown.
  send(rq, {.changesState = true},
       {.show = [this](game::net::SC_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RS&) {
          reply_->sent();
          services().tips(keys::kTipReplySent);
          log(frame::LogType::_UserAction, std::string(keys::kLogReplyDone));
        },
        // A refusal also leaves its line in the user log.
        .fault = [](const handle::RequestFault& fault) {
          faults(keys::kLogReplyWrongId)(fault);
          if (fault.refused()) log(frame::LogType::_UserAction, std::string(keys::kLogReplyFailed));
        },
        .failed = [this](const handle::RequestFault& fault) {
          if (fault.refused()) reply_->refused();
        }});
}

}  // namespace view::user
