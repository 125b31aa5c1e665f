/*
 * Runs the guild chat window around one event, kChatPoll, which both fetches lines and sends them:
 * a typed line is left in the guild model and the event is raised. Fresh lines come back through
 * kNewChat into onLines, which merges them into lines_, the list's data. ChatClock decides when a
 * line may be sent and how long to wait for the next poll. Each timer fires once and is armed
 * again by onPoll or by a send.
 */
#include "game/view/alliance/AllianceChatPanel.h"

#include <algorithm>

#include "engine/app/FrameLoop.h"
#include "engine/display/Graphics.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogSource.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/handle/Request.h"
#include "game/model/info_arena.h"
#include "game/model/info_friend.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/net/friend.h"
#include "game/view/Lang.h"
#include "game/view/alliance/AllianceChatKeys.h"
#include "game/view/alliance/ChatBar.h"
#include "game/view/components/AddFriends.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/user/InputField.h"
#include "lib/util/StringReplace.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"

namespace view::alliance {
namespace {

constexpr double kTitleY = 20, kFieldX = 40, kFieldY = 590, kFieldW = 340, kFieldH = 50, kSendX = 460, kSendY = 615;

// Time source for the chat clock; without a frame loop it stays at 0.
double monotonicNow() {
  rt::FrameLoop* loop = frame::g::loopOrNull();
  return loop ? loop->now() : 0;
}

// The view:: qualifier is needed, because in this namespace the plain name finds this two-argument
// helper first.
void log(std::string_view type, std::string_view line) {
  view::log(type, line, frame::LogSource::ofClass("AllianceChatPanel"));
}

}  // namespace

std::shared_ptr<AllianceChatPanel> AllianceChatPanel::create() {
  return std::shared_ptr<AllianceChatPanel>(new AllianceChatPanel());
}

AllianceChatPanel::AllianceChatPanel() { isAlert = true; }

void AllianceChatPanel::moduleInit() {
  placeholder_ = lang(std::string(chatkeys::kTextPlaceholder));
  auto sys = services().settings();
  // Centres the panel, but never at a negative position: a stage end of 640 gives (640 - 560) / 2
  // = 40, while one below 560 gives 0.
  setX(std::max(0.0, (static_cast<double>(sys.stageEndX()) - kWidth) / 2));
  setY(std::max(0.0, (static_cast<double>(sys.stageHeight()) - kHeight) / 2));
  auto& g = graphics();
  g.beginFill(0x2A1A10, 0.95);
  g.drawRoundRect(0, 0, kWidth, kHeight, 20, 20);
  g.endFill();
  // The window's art stretched to the whole panel, so the list and the input stand on it.
  components::registerDefaultRect();
  // Without the art, the fill drawn above remains as the background.
  if (auto window = components::nineRect(chatkeys::kArtWindow, kWidth, kHeight)) {
    window->setName("window");
    addChild(window);
  }
  input_ = user::makeHintedInput(*this, kFieldX, kFieldY, kFieldW, kFieldH,
                                 static_cast<int>(model::progression::chat::kMaxLines), placeholder_);
  kit::button(*this, {.name = "send", .x = kSendX, .y = kSendY, .text = chatkeys::kTextSend, .skin = kit::Skin::YELLOW_2,
                      .onTap = tap(&AllianceChatPanel::sendPressed)});
}

void AllianceChatPanel::moduleAddStage() {
  shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = chatkeys::kTextTitle, .centred = true}));
  shown(kit::button(*this, {.name = "close", .x = kWidth - 30, .y = 30, .skin = kit::Skin::BTN_CLOSE_RED,
                            .onTap = tap(&AllianceChatPanel::close)}));
  auto alliance = services().info().alliance();
  // The flag is raised for as long as the window is on stage; moduleDelStage lowers it.
  alliance.setUsingChat(true);
  shown(list_, kit::list<ChatBar>(*this, {.name = "chat", .rect = {kListX, kListY, kListW, kListH},
                                          .rowHeight = ChatBar::kPitch, .release = "dispose", .onRow = tap(&AllianceChatPanel::onRow)}));
  clock_.resetDelay();
  armPoll(clock_.delay());
  // The listener is registered and the history drawn before the poll below, so an answer finds
  // both ready. Without a guild (id 0) the list stays empty.
  onBridge(chatkeys::kNewChat, &AllianceChatPanel::onLines);
  if (alliance.id() == 0) return;
  drawAll();
  if (services().info().indexTemp().has_new_chat()) frame::g::event().runEventBridge(chatkeys::kChatPoll);
}

void AllianceChatPanel::moduleDelStage() {
  services().info().alliance().setUsingChat(false);
  // Drops the pending timer, so no poll fires for a window that has left the stage.
  poll_.reset();
  clock_.resetDelay();
  selected_.reset();
  lines_.clear();
}

void AllianceChatPanel::close() { scene::closeWindow(shared_from_this()); }

// Rebuilds lines_ from the stored history and puts the hint back into the input. A missing history
// leaves the list empty.
void AllianceChatPanel::drawAll() {
  if (input_) input_->setText(placeholder_);
  lines_.clear();
  if (auto chat = services().info().alliance().chat())
    for (const auto& line : chat->items()) lines_.push_back(line);
  redraw();
}

void AllianceChatPanel::redraw() {
  if (!list_) return;
  selected_.reset();
  kit::fill(list_, lines_, &ChatBar::updateView, {.fromTop = true});
}

// Merges a batch of new lines. The clock is told first, even if the batch turns out empty. When
// nothing is listed yet, the batch itself is not read: drawAll takes the stored history instead.
void AllianceChatPanel::onLines(const rt::Value& fresh) {
  clock_.arrived(monotonicNow());
  if (lines_.empty()) return drawAll();
  const rt::Array* batch = fresh.asArray();
  if (!batch || batch->size() == 0) return;
  // The batch goes on top in its own order, as the stored history holds it; the oldest lines past the cap
  // leave at the bottom. Only those rows change: the lines kept keep their cells as they are drawn.
  constexpr size_t cap = model::progression::chat::kListCap;
  // If the cap were 50, with 48 lines listed and 5 arriving, arrived is 5, kept is min(48, 45) =
  // 45, and old rows 45 to 47 leave. Limiting arrived to the cap first keeps the unsigned
  // subtraction below from wrapping.
  const size_t arrived = std::min(batch->size(), cap);
  const size_t kept = std::min(lines_.size(), cap - arrived);
  std::vector<size_t> gone;
  // These are positions in the old list, whereas the added ones count from the top of the new
  // list.
  for (size_t i = kept; i < lines_.size(); ++i) gone.push_back(i);
  std::vector<std::pair<size_t, rt::Value>> added;
  added.reserve(arrived);
  for (size_t i = 0; i < arrived; ++i) added.emplace_back(i, batch->items()[i]);
  std::vector<rt::Value> merged(batch->items().begin(), batch->items().begin() + static_cast<std::ptrdiff_t>(arrived));
  merged.insert(merged.end(), lines_.begin(), lines_.begin() + static_cast<std::ptrdiff_t>(kept));
  lines_ = std::move(merged);
  // lines_ is already up to date here, so lines() is right even without a list.
  if (!list_) return;
  // The selected row goes back to state 0 before the edit, while it still stands for the line that
  // was tapped.
  clearSelection();
  kit::edit(list_, std::move(gone), added, &ChatBar::updateView, false);
  list_->fastMoveIndex(0);  // the new lines show, as a list drawn afresh shows them
}

// Shows only the first reason against sending: the clock's refusal, which also gets the hint text
// to compare with, and then the banned-word check. An empty refusal means the line may go.
void AllianceChatPanel::sendPressed() {
  if (!input_) return;
  const double now = monotonicNow();
  const std::string text = input_->text();
  std::string refusal = clock_.refusal(now, text, placeholder_);
  if (refusal.empty() && lib::RegExpStr::PingBi(text)) refusal = std::string(chatkeys::kTipBanned);
  if (!refusal.empty()) return services().tips(refusal);
  clock_.sent(now);
  armPoll(clock_.delay());
  // The text must be in the model before the event below is raised, since the event carries no
  // text itself.
  services().info().alliance().setCurChatMsg(text);
  input_->setText(placeholder_);
  frame::g::event().runEventBridge(chatkeys::kChatPoll);
}

// Assigning to poll_ replaces the earlier timer, so a send restarts the wait instead of adding a
// second chain of polls.
void AllianceChatPanel::armPoll(double delay) {
  rt::FrameLoop* loop = frame::g::loopOrNull();
  if (!loop) return;
  poll_ = loop->setTimeout(delay, tap(&AllianceChatPanel::onPoll));
}

void AllianceChatPanel::onPoll() {
  armPoll(clock_.polled());
  frame::g::event().runEventBridge(chatkeys::kChatPoll);
}

void AllianceChatPanel::clearSelection() {
  // The pointer is weak because the list owns its rows; one that is already gone needs no reset.
  if (auto row = selected_.lock()) row->setState(0);
  selected_.reset();
}

// The first tap on a row selects it and clears the previous selection. A second tap acts only on
// the row's action part: a blessing call switches screens, another member's line sends a friend
// request. Elsewhere it just deselects.
void AllianceChatPanel::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<ChatBar>(tapped.row);
  if (!row) return;
  if (row->state() == 0) {
    clearSelection();
    selected_ = row;
    row->setState(1);
    return;
  }
  const bool onButton = tapped.part == ChatBar::kActionPart;
  if (onButton && row->type() == ChatBar::kBlessCall) {
    row->setState(0);
    selected_.reset();
    scene::switchModule(chatkeys::kItemBless);
    return;
  }
  if (onButton && row->type() == ChatBar::kOther) return addFriend(row);
  clearSelection();
}

void AllianceChatPanel::addFriend(const std::shared_ptr<ChatBar>& row) {
  const rt::Object* line = row->data().asObject();
  const std::string id = line ? line->get("id").toString() : "";
  // A missing id is tested apart from an empty one, as toString may turn a null value into text.
  if (!line || line->get("id").isNullish() || id.empty()) return;
  char* end = nullptr;
  const unsigned long long v = std::strtoull(id.c_str(), &end, 10);
  // The whole text must be a number that fits 32 bits: "12a" stops at the a, and 4294967296 is one
  // too large.
  if (end == id.c_str() || *end != '\0' || v > 0xFFFFFFFFull) return;
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_ADD_FRIEND_RQ>();
  rq->miFriendID = static_cast<uint32_t>(v);
  // A friend request changes the server's lists: never sent again on its own.
  send(rq, {.changesState = true},
       {.apply =
            [](game::net::SC_PACK_PLAYER_ADD_FRIEND_RS& rs) {
              // The lambda captures nothing, so the friend is recorded without using the panel.
              // The list is filled before the event, so listeners already find the new friend.
              services().info().friendList().addItem(
                  model::FriendModel(components::AddFriends::friendOf(*rs.miFirendData, services().nowMs())));
              frame::g::event().runEventBridge(chatkeys::kAddFriendsEvent);
              services().tips(chatkeys::kTipAdded);
              log(frame::LogType::_UserAction, chatkeys::kLogAdded);
            },
        .show = &AllianceChatPanel::clearSelection,
        // Sent without the connection's alert: a lost request says that its outcome is unknown (the default
        // reaction), and leaves its line.
        .fault =
            [](const handle::RequestFault& fault) {
              faults(chatkeys::kLogAddWrongId)(fault);
              // The extra failure line is logged only for a reply that was too short or never
              // came.
              if (fault.why != handle::RequestFailure::ShortBody && fault.why != handle::RequestFailure::NoReply) return;
              log(frame::LogType::_UserAction, chatkeys::kLogAddFailed);
            },
        .failed = [this](const handle::RequestFault& fault) {
          // Only a refusal clears the selection here; after other faults the row stays selected.
          if (fault.refused()) clearSelection();
        }});
}

}  // namespace view::alliance
