/*
 * Builds the friend-request pop-up and carries one typed id from the input field to the friend
 * list. The box and text fields are made once at construction; moduleInit places the window and
 * sets its texts and buttons, and moduleAddStage restores the opening hint and focus. A tap on the
 * add button runs the checks in order, and the first that fails ends the attempt with nothing
 * sent. The window closes before the request goes out, so the reply's list update is a static step
 * that needs no pop-up, while the other two endings only tidy its fields.
 */
#include "game/view/components/AddFriends.h"

#include <cmath>

#include "engine/display/Event.h"
#include "engine/value/Array.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/handle/Request.h"
#include "game/model/info_friend.h"
#include "game/view/ScreenServices.h"
#include "game/view/ViewKeys.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/components/SmallPopup.h"
#include "lib/data/CustomByteArray.h"
#include "ui/language/LanguageManage.h"

namespace view::components {

namespace {
constexpr double kFieldX = 40, kFieldWidth = 420;
constexpr double kTitleY = 30, kHintY = 80, kInputY = 140, kButtonsY = 260;
}  // namespace

AddFriends::AddFriends() = default;

void AddFriends::build() {
  box_ = GameAlertBg::create();
  box_->drawBox(kWidth, kHeight);
  // Added before the fields so that it lies beneath them.
  addChild(box_);
  auto field = [this](const char* name, double y) {
    auto f = rt::TextField::create();
    f->setName(name);
    f->setX(kFieldX);
    f->setY(y);
    f->setWidth(kFieldWidth);
    f->setHeight(40);
    addChild(f);
    return f;
  };
  title_ = field("txTitle", kTitleY);
  hint_ = field("txHint", kHintY);
  input_ = field("txInput", kInputY);
}

// Builds the number digit by digit and gives up at the first character that is not a digit.
// Leading zeros are accepted, so "007" gives 7.
std::optional<uint32_t> AddFriends::parseId(const std::string& text) {
  if (text.empty()) return std::nullopt;
  uint64_t v = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    v = v * 10 + static_cast<uint64_t>(c - '0');
    // Tested after each digit, so v is at most 4294967295 before the next multiplication and the
    // 64-bit sum cannot overflow, however long the text. The field takes 12 characters while the
    // largest id has 10 digits: "4294967296" passes nine rounds and is refused on the tenth.
    if (v > 4294967295ull) return std::nullopt;
  }
  return static_cast<uint32_t>(v);
}

// The two lookups are independent: with rows giving 20 and 30 the limit is 50, and with the level
// row missing it is 20.
int64_t AddFriends::friendLimit(const model::ReadModel& read, int32_t vip, int32_t level) {
  int64_t limit = 0;
  if (auto row = read.vipLevel().getItem("vip_lv", static_cast<double>(vip))) limit += row->friend_limit();
  if (auto row = read.userExp().getItem("lv", static_cast<double>(level))) limit += row->friend_max();
  return limit;
}

std::shared_ptr<rt::Object> AddFriends::friendOf(const game::net::Stru_FRIEND_INFO& info, double nowMs) {
  auto f = rt::Object::create();
  f->set("id", info.miFriendID);
  f->set("name", info.mstrName);
  f->set("loginedTime", info.miLoginedTime);
  f->set("status", info.miStatus);
  f->set("friendLv", info.miFriendLv);
  f->set("friendPower", info.miFriendPower);
  // The reply's value is an offset in seconds, and the record keeps a point in time: nowMs 10500
  // with an offset of 60 gives 10 + 60 = 70. Truncating first keeps the result in whole seconds.
  f->set("friendBlessing", std::trunc(nowMs / 1000) + static_cast<double>(info.miFriendBlessing));
  f->set("relation", info.miRelation);
  f->set("captionCardTypeId", info.miCaptainCardTypeID);
  f->set("captionCardLv", info.miCaptainCardLV);
  auto swaps = rt::Array::create();
  // A reply without a swap list still yields an empty array, so readers of swapItemList find an
  // array in either case. Null entries are skipped, which can make it shorter than the list
  // received.
  if (info.miSwapPropsList) {
    for (const auto& s : *info.miSwapPropsList) {
      if (!s) continue;
      auto item = rt::Object::create();
      item->set("type", s->miPropsType);
      item->set("planId", s->miPropsTypeID);
      item->set("count", s->miPropsCount);
      swaps->push(rt::Value(item));
    }
  }
  f->set("swapItemList", rt::Value(swaps));
  return f;
}

void AddFriends::moduleInit() {
  auto sys = services().settings();
  setX(SmallPopup::left(kWidth));
  setY(SmallPopup::top(sys.stageHeight(), kHeight));
  auto& g = graphics();
  g.clear();
  g.beginFill(0xFFFFFF, 0.3);
  // Drawing uses local coordinates, so the window's own position is taken off: with x at 70 and
  // the stage starting at 0, the left edge is -70, which lands on stage 0. The position must
  // therefore be set before this.
  g.drawRect(sys.stageStartX() - x(), sys.stageStartY() - y(), sys.stageEndX(), sys.stageEndY());
  g.endFill();
  auto& lang = ui::language();
  lang.setField(title_, std::string(keys::kTextFriendsTitle));
  setHint(keys::kTextFriendsHint);
  lang.setFieldSkin(input_, "", std::string(keys::kTextFriendsInput));
  input_->setType("input");
  input_->setSelectable(true);
  input_->setMaxChars(kMaxChars);
  input_->setText("");
  btAdd_ = kit::button(*this, {.name = "btAdd",
                               .x = SmallPopup::sideX(0),
                               .y = kButtonsY,
                               .text = keys::kTextFriendsAdd,
                               .skin = kit::Skin::YELLOW_2,
                               .onTap = tap(&AddFriends::add)});
  btClose_ = kit::button(*this, {.name = "btClose",
                                 .x = SmallPopup::sideX(1),
                                 .y = kButtonsY,
                                 .text = keys::kTextFriendsClose,
                                 .skin = kit::Skin::YELLOW_2,
                                 .onTap = tap(&AddFriends::closeUp)});
}

void AddFriends::moduleAddStage() {
  shown(cross_, kit::button(*this, {.name = "btCross", .x = kWidth - 20, .y = 20, .skin = kit::Skin::BTN_CLOSE_RED,
                                    .onTap = tap(&AddFriends::closeUp)}));
  // An earlier attempt may have left the full or refused text here.
  setHint(keys::kTextFriendsHint);
  input_->setRestrict("0-9");
  focusInput();
}

void AddFriends::focusInput() {
  if (auto s = stage()) s->setFocus(input_);
}

void AddFriends::setHint(std::string_view id) {
  hintId_ = std::string(id);
  ui::language().setField(hint_, hintId_);
}

void AddFriends::closeUp() {
  input_->setText("");
  scene::closeWindow(sharedAs(this));
}

void AddFriends::add() {
  auto info = services().info();
  auto user = info.user();
  auto read = services().read();
  // Without a read model the limit is 0, and as the list size is never below 0 the next test then
  // refuses the request as full.
  const int64_t limit = read ? friendLimit(*read, static_cast<int32_t>(user.vip()), user.level()) : 0;
  // Reaching the limit is enough to refuse: at a limit of 50, a list of 49 goes on and a list of
  // 50 stops.
  if (static_cast<int64_t>(info.friendList().getAll().size()) >= limit) {
    setHint(keys::kTextFriendsFull);
    return;
  }
  if (services().settings().DebugOffNet()) return;
  const std::string text = input_->text();
  // An empty field is ignored with no change of hint, so a failed parse below means a stray
  // character or a number that is too large.
  if (text.empty()) return;
  auto id = parseId(text);
  if (!id) {
    // An id past 32 bits would reach another player once cut: refused, nothing is sent.
    setHint(keys::kTextFriendsRefused);
    return;
  }
  // The id is already copied out of the field, so closing cannot lose it. The typed text stays
  // until one of the reply handlers clears it.
  scene::closeWindow(sharedAs(this));
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_ADD_FRIEND_RQ>();
  rq->miFriendID = *id;
  // A friend request is a change on the server: never sent again on its own. The friend joins the list
  // whatever became of the window.
  send(rq, {.changesState = true},
       {.apply = [](game::net::SC_PACK_PLAYER_ADD_FRIEND_RS& rs) { applyAdded(rs); },
        .show = &AddFriends::onAdded,
        .fault = faults(keys::kLogAddFriendWrongId),
        .failed = &AddFriends::onNotAdded});
}

void AddFriends::applyAdded(game::net::SC_PACK_PLAYER_ADD_FRIEND_RS& rs) {
  auto list = services().info().friendList();
  list.addItem(model::FriendModel(friendOf(*rs.miFirendData, services().nowMs())));
  // Raised after the list has changed, so that listeners reading it find the new friend.
  frame::g::event().runEventBridge(keys::kAddFriendsEvent);
  services().tips(keys::kTextFriendAdded);
}

void AddFriends::onAdded() { input_->setText(""); }

// Nobody was added: the typed id goes and the hint says so.
void AddFriends::onNotAdded() {
  input_->setText("");
  setHint(keys::kTextFriendsRefused);
}

}  // namespace view::components
