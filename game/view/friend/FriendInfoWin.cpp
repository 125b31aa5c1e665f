/*
 * Shows one friend's details and carries out what the player can do there: swap goods, give a
 * gift, delete the friend or send a message. moduleInit makes the message field and the listeners.
 * moduleAddStage then draws the window for the friend whose id waits in the temporary settings,
 * and keeps that record in friend_ for the handlers. A tap on a good runs through onClick to
 * chooseGood, which either hands the slot to the swap window or offers to message the friend. Gift
 * and delete replies change the models through functions that need only the friend's id, while
 * separate steps update the window itself.
 */
#include "game/view/friend/FriendInfoWin.h"

#include <algorithm>
#include <functional>
#include <random>
#include <utility>

#include "engine/display/FocusEvent.h"
#include "engine/display/Graphics.h"
#include "engine/display/MouseEvent.h"
#include "engine/value/Array.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/ASLanguage.h"
#include "game/app/IGameAlert.h"
#include "game/control/Scene.h"
#include "game/model/rules/FriendRules.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/friend.h"
#include "game/view/Lang.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "game/view/friend/FriendKeys.h"
#include "game/view/friend/SmallIcons.h"
#include "lib/util/StringReplace.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/SkinType.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::friends {
namespace {

namespace net = game::net;

constexpr double kTitleY = 14;
constexpr double kBackgroundX = 10, kBackgroundY = 60, kBackgroundScale = 2;
// The big card is shrunk to fit kCardWidth by kCardHeight. The two emblems share kCardY, with the
// sect emblem further right at kSectX.
constexpr double kCardX = 40, kCardY = 90, kCardWidth = 300, kCardHeight = 390, kEmblemScale = 0.6, kSectX = 84;
constexpr double kTextX = 360, kNameY = 120, kIdY = 170;
constexpr double kButtonX = 470, kDeleteY = 270, kGiftY = 350;
// The goods' title and the swaps left stand in the strip between the background's foot (y 500) and the frame.
constexpr double kFrameX = 32, kFrameY = 530, kFrameWidth = 555, kGoodsTitleY = 502;
constexpr double kInputBgX = 24, kInputBgY = 716, kInputX = 36, kInputY = 728, kInputW = 400, kInputH = 40;
constexpr double kSendX = 530, kSendY = 746, kCloseX = FriendInfoWin::kWidth / 2, kCloseY = 830;
// Highest profession and sect numbers that have an emblem; moduleAddStage draws none for a number
// outside 1 to these limits.
constexpr int32_t kProfessions = 5, kSects = 12;
constexpr double kFontSize = 25;

// The list lookups here compare against a double, which holds each 32-bit id exactly.
double asId(uint32_t id) { return static_cast<double>(id); }
int64_t var(std::string_view key) { return services().clientVarInteger(key); }

// Shows a prompt whose ok closes it, whatever became of the window that asked (a gift's reply shows its
// prompt even after the window has closed); `then` runs after, while the window lives.
template <typename P>
void promptClosingItself(P p, std::function<void()> then = {}) {
  // The callbacks are needed before the prompt exists, so they share an empty holder that is
  // filled once prompt() returns. It holds a weak pointer, so a callback kept by the alert does
  // not keep that alert alive.
  auto shown = std::make_shared<std::weak_ptr<rt::NativeObject>>();
  auto close = [shown] {
    if (auto alert = shown->lock()) closePrompt(rt::Value(alert));
  };
  // The prompt closes before the follow-up runs. The test matters because `then` is empty by
  // default, and calling an empty std::function throws.
  p.onOk = [close, then] {
    close();
    if (then) then();
  };
  // Prompt types without a cancel button have no onCancel, so the assignment is compiled only
  // where the member exists. Cancelling closes the prompt without running `then`.
  if constexpr (requires { p.onCancel; }) p.onCancel = close;
  *shown = prompt(p).template nativeRef<rt::NativeObject>();
}

// One generator, seeded on first use and then carried on, so successive windows continue the same
// sequence instead of seeding again.
std::mt19937& randomEngine() {
  static std::mt19937 engine{std::random_device{}()};
  return engine;
}

}  // namespace

std::shared_ptr<FriendInfoWin> FriendInfoWin::create() { return std::shared_ptr<FriendInfoWin>(new FriendInfoWin()); }

FriendInfoWin::FriendInfoWin() = default;

void FriendInfoWin::moduleInit() {
  input_ = kit::field(*this, {.name = "message", .x = kInputX, .y = kInputY, .w = kInputW, .h = kInputH, .wrap = true});
  input_->setType("input");
  // An input takes the press that gives it the focus (the kit's fields take none).
  input_->setMouseEnabled(true);
  input_->setSelectable(true);
  input_->setMaxChars(kMaxMessage);
  // The language's own font id wins. Without one, a default language other than zh_cn gets
  // MSYH_Bold, and for zh_cn the optional stays empty, so the format names no font.
  std::optional<std::string> font;
  if (!ui::SkinVer::LanguageFontId().empty()) font = ui::SkinVer::LanguageFontId();
  else if (app::ASLanguage::o().defaultName != "zh_cn") font = "MSYH_Bold";
  input_->setDefaultTextFormat(rt::TextFormat(font, kFontSize, 0xFFFFFF, true));
  // Kept as a member because sendMessage compares the field with it to tell an untouched field
  // from a typed message.
  placeholder_ = lang(keys::kTextPlaceholder);
  // The placeholder goes when the field takes focus and comes back when it is left empty. The field's own
  // listeners: they run only while it stands.
  rt::TextField* field = input_.get();
  // The listener captures a raw pointer: a shared one, held by the field's own listener, would
  // keep the field alive in a cycle.
  input_->addEventListener(rt::FocusEvent::FOCUS_IN, rt::makeFunction([field, hint = placeholder_] {
                             if (field->text() == hint) field->setText("");
                           }));
  input_->addEventListener(rt::FocusEvent::FOCUS_OUT, rt::makeFunction([field, hint = placeholder_] {
                             if (field->text().empty()) field->setText(hint);
                           }));
  // The goods icons get no listeners of their own here; this one handler finds the icon under the
  // mouse.
  addEventListener(rt::MouseEvent::CLICK, tap(&FriendInfoWin::onClick));
}

void FriendInfoWin::moduleAddStage() {
  auto sys = services().settings();
  // Must come before the veil is drawn, because the veil's rectangle is worked out from this
  // position.
  setY((static_cast<double>(sys.stageHeight()) - kHeight) / 2);
  // The veil is made once and kept at the bottom of the window. Only its drawing is renewed, so it
  // follows the current stage bounds.
  if (!veil_) {
    veil_ = rt::Sprite::create();
    veil_->setName("veil");
    addChildAt(veil_, 0);
  }
  auto& g = veil_->graphics();
  g.clear();
  g.beginFill(0x000000, 0.6);
  // The rectangle is in the window's own coordinates, hence the subtraction: with the stage
  // starting at 0 and the window at y 60, the top edge is drawn at -60.
  g.drawRect(sys.stageStartX() - x(), sys.stageStartY() - y(), sys.stageEndX() - sys.stageStartX(),
             sys.stageEndY() - sys.stageStartY());
  g.endFill();
  kit::registerFrameArt();
  shown(kit::sheet(*this, {.name = "frame", .w = kWidth, .h = kHeight}));
  shown(kit::label(*this, {.x = kWidth / 2, .y = kTitleY, .text = keys::kTextInfoTitle, .centred = true}));

  // Whoever opens this window must have stored the friend's id in the temporary settings
  // beforehand.
  const uint32_t id = sys.asTemp().FriendID();
  friend_ = services().info().friendList().getItem("id", asId(id));
  if (!friend_) {
    // The window expects a friend of the list: without one there is nothing to show or send.
    log(frame::LogType::_ErrorLog, std::string(keys::kLogNoFriend) + std::to_string(id));
    // Leaves with only the veil, frame and title built. moduleDelStage allows for this by testing
    // the card and the goods frame before releasing them.
    closeUp();
    return;
  }
  const model::FriendModel f = *friend_;
  shown(kit::picture(*this, {.name = "infoBg", .x = kBackgroundX, .y = kBackgroundY, .art = keys::kPicInfoBg,
                             .scale = kBackgroundScale}));
  bigCard_ = cards::createBigRoleIcon({.planId = static_cast<int32_t>(f.captionCardTypeId())});
  if (bigCard_) {
    // The big card is drawn about its centre: fitted into the space left of the texts, its corner at the
    // emblems' corner.
    const rt::Rectangle box = bigCard_->getBounds(bigCard_.get());
    // A card is never enlarged, and an empty box gives 1 instead of dividing by zero. Example: a
    // box 600 by 780 starting at x -300 gives scale 0.5, so the card is placed at 40 + 150 = 190
    // and its left edge lands on 40.
    const double scale = box.isEmpty() ? 1 : std::min({1.0, kCardWidth / box.width, kCardHeight / box.height});
    bigCard_->setScaleX(scale);
    bigCard_->setScaleY(scale);
    bigCard_->setX(kCardX - box.x * scale);
    bigCard_->setY(kCardY - box.y * scale);
    addChild(bigCard_);
  }
  auto read = services().read();
  // Without the tables or a row for this card, the window simply goes without emblems.
  if (auto card = read ? read->cardRole().getItem("card_id", asId(f.captionCardTypeId())) : std::nullopt) {
    if (card->Cprofession() >= 1 && card->Cprofession() <= kProfessions)
      shown(kit::picture(*this, {.name = "vocation", .x = kCardX, .y = kCardY,
                                 .art = std::string(keys::kPicVocationPrefix) + std::to_string(card->Cprofession()) + ".png",
                                 .scale = kEmblemScale}));
    // The sect emblem is set by key through the language manager, so it needs a bitmap of its own,
    // unlike the profession emblem with its fixed art name.
    if (card->Cmenpai() >= 1 && card->Cmenpai() <= kSects) {
      shown(sect_, rt::Bitmap::create());
      sect_->setName("sect");
      sect_->setX(kSectX);
      sect_->setY(kCardY);
      sect_->setScaleX(kEmblemScale);
      sect_->setScaleY(kEmblemScale);
      addChild(sect_);
      ui::language().setBitmap(sect_, std::string(keys::kImgSectPrefix) + std::to_string(card->Cmenpai()));
    }
  }
  shown(kit::label(*this, {.name = "name", .x = kTextX, .y = kNameY, .text = keys::kTextInfoName,
                           .values = {rt::Value(f.name())}}));
  shown(kit::label(*this, {.name = "id", .x = kTextX, .y = kIdY, .text = keys::kTextInfoId, .values = {rt::Value(f.id())}}));

  shown(delete_, kit::button(*this, {.name = "btDelete", .x = kButtonX, .y = kDeleteY, .text = keys::kTextDelete,
                                     .onTap = tap(&FriendInfoWin::askDelete)}));
  shown(gift_, kit::button(*this, {.name = "btGift", .x = kButtonX, .y = kGiftY, .text = keys::kTextGift,
                                   .onTap = tap(&FriendInfoWin::sendGift)}));
  auto given = services().info().friendGift().giftFriendIdList();
  bool already = false;
  for (const auto& v : given->items()) already = already || v.toUint32() == f.id();
  // The button needs both conditions: this friend is not yet in the given list, and fewer than
  // kMaxGifts gifts have been given in all.
  gift_->setEnabled(!already && given->size() < static_cast<size_t>(kMaxGifts));

  frame_ = BgFrame::create(BgFrame::TYPE_HORIZON, BgFrame::SKIN_1);
  frame_->setName("goodsFrame");
  frame_->setX(kFrameX);
  frame_->setY(kFrameY);
  frame_->setWidth(kFrameWidth);
  addChild(frame_);
  shown(kit::label(*this, {.name = "goodsTitle", .x = kWidth / 2, .y = kGoodsTitleY, .text = keys::kTextGoodsTitle,
                           .centred = true}));
  // Worked out in signed 64-bit numbers, so a count above the limit cannot wrap round. With a
  // limit of 5 and 2 swaps used, the label shows 3.
  const int64_t left = var(vars::kSwapGoodCount) -
                       static_cast<int64_t>(services().info().friendGift().swapCount());
  auto swapsLeft = shown(kit::label(*this, {.name = "swapsLeft", .y = kGoodsTitleY, .text = keys::kTextSwapsLeft,
                                            .values = {rt::Value(static_cast<double>(left))}}));
  // The label ends at the frame's right edge, so it can be placed only once its text has given it
  // a width: 120 wide puts it at 32 + 555 - 120 = 467.
  if (swapsLeft) swapsLeft->setX(kFrameX + kFrameWidth - swapsLeft->width());
  // Called after the frame is added, so that the icons lie above it.
  setGoods();

  shown(kit::picture(*this, {.name = "inputBg", .x = kInputBgX, .y = kInputBgY, .art = keys::kPicInputBg}));
  // The field outlasts a showing, so it is taken out and added again to lie above the background
  // just drawn. Its text goes back to the placeholder, which drops an unsent draft.
  if (input_->parent()) removeChild(input_);
  addChild(input_);
  input_->setText(placeholder_);
  shown(send_, kit::button(*this, {.name = "btSend", .x = kSendX, .y = kSendY, .text = keys::kTextSend,
                                   .onTap = tap(&FriendInfoWin::sendMessage)}));
  shown(close_, kit::button(*this, {.name = "btClose", .x = kCloseX, .y = kCloseY, .text = keys::kTextClose,
                                    .onTap = tap(&FriendInfoWin::closeUp)}));
}

// Releases what moduleAddStage made for this showing. The card is disposed of before it leaves its
// parent, and the card and frame pointers are reset so that a second run skips them.
void FriendInfoWin::moduleDelStage() {
  if (bigCard_) {
    cards::disposeBigRoleIcon(bigCard_);
    if (auto p = bigCard_->parent()) p->removeChild(bigCard_);
    bigCard_.reset();
  }
  if (frame_) {
    frame_->dispose();
    frame_.reset();
  }
  dropGoods();
}

// Runs before the slots are refilled as well as when the window goes, so old icons do not pile up
// under new ones.
void FriendInfoWin::dropGoods() {
  for (auto& icon : icons_) dropSmallIcon(icon);
}

// Fills the goods slots from the friend's swap list. Friends with an id below kRandomGoodsBelowId
// get a fresh random offer on each call; others show what their record holds.
void FriendInfoWin::setGoods() {
  dropGoods();
  if (!friend_) return;
  auto list = friend_->swapItemList();
  if (!list) {
    // The new list is stored in the record at once, so that goods written below reach the friend
    // and not just a local copy.
    list = rt::Array::create();
    friend_->setSwapItemList(list);
  }
  if (friend_->id() < model::rules::kRandomGoodsBelowId) {
    // Written into the friend's own record, so the swap offers exactly what is shown.
    if (list->size() < kMaxGoods) list->resize(kMaxGoods);
    // Both ends of the range are included, hence size() - 1: a table of 8 goods gives 0 to 7. The
    // table must not be empty, or the unsigned subtraction would wrap. Draws are independent, so
    // one good can fill several slots.
    std::uniform_int_distribution<size_t> pick(0, model::rules::kRandomGoods.size() - 1);
    for (size_t i = 0; i < kMaxGoods; ++i) {
      const auto good = model::rules::randomGood(model::rules::kRandomGoods[pick(randomEngine())]);
      list->set(i, rt::Value(rt::Object::create({{"type", static_cast<double>(good.type)},
                                                 {"planId", static_cast<double>(good.planId)},
                                                 {"count", static_cast<double>(good.count)}})));
    }
  }
  auto read = services().read();
  for (size_t i = 0; i < kMaxGoods && i < list->size(); ++i) {
    const rt::Value entry = list->get(i);
    const rt::Object* o = entry.asObject();
    // An entry that is not an object leaves its slot empty; the entries after it keep their own
    // slots.
    if (!o) continue;
    const uint32_t kind = o->get("type").toUint32();
    const uint32_t typeId = o->get("planId").toUint32();
    const int32_t count = o->get("count").toInt32();
    std::shared_ptr<rt::DisplayObject> icon;
    if (kind == model::rules::kGoodsMaterial) {
      icon = cards::creatSmallEquipIcon(
          {.serverType = 3, .planId = static_cast<int32_t>(typeId), .num = count, .showNum = true});
    } else if (kind == model::rules::kGoodsFragment && read) {
      // A fragment is drawn as what it composes into: the recipe's type picks a role or an
      // equipment icon, and the icon takes the recipe's Cardid, not the fragment's own id.
      if (auto recipe = read->fragmentCompose().getItem("Itemid", asId(typeId))) {
        if (recipe->Type() == model::rules::kRecipeRole)
          icon = cards::createSmallRoleIcon({.planId = recipe->Cardid(), .num = count, .isSp = true, .showNum = true});
        else if (recipe->Type() == model::rules::kRecipeEquip)
          icon = cards::creatSmallEquipIcon(
              {.serverType = 2, .planId = recipe->Cardid(), .num = count, .isSp = true, .showNum = true});
      }
    }
    if (!icon) continue;
    // The place depends on the slot, not on how many icons were drawn: slot 2 stands two steps
    // along even when slot 1 is empty. The same index later tells the swap which good was chosen.
    icon->setX(kGoodsX + kGoodsStep * static_cast<double>(i));
    icon->setY(kGoodsY);
    addChild(icon);
    icons_[i] = icon;
  }
}

// Mouse and icon boxes are both taken in stage coordinates, so they compare directly. The first
// match returns at once, because chooseGood may close the window and drop the icons being looped
// over.
void FriendInfoWin::onClick(const rt::Value&) {
  auto s = stage();
  if (!s || !friend_) return;
  const double x = s->mouseX(), y = s->mouseY();
  for (size_t i = 0; i < icons_.size(); ++i) {
    if (!icons_[i] || !icons_[i]->parent()) continue;
    const rt::Rectangle box = icons_[i]->getBounds(s.get());
    if (x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height) return chooseGood(i);
  }
}

// Expects friend_ to be set, which onClick has checked. A friend whose relation is not 1 cannot be
// swapped with; the prompt's ok sends a request message instead, with the id fixed when the prompt
// opens.
void FriendInfoWin::chooseGood(size_t slot) {
  if (friend_->relation() != 1) {
    promptClosingItself(prompts::SwapNotFriend{}, tap(&FriendInfoWin::askForSwap, friend_->id()));
    return;
  }
  const int64_t limit = var(vars::kSwapGoodCount);
  // The limit itself is already too many: with a limit of 5, a count of 4 still opens the swap and
  // a count of 5 brings the prompt.
  if (static_cast<int64_t>(services().info().friendGift().swapCount()) < limit) {
    // The slot travels through the temporary settings, so it is written before the swap window
    // opens.
    services().settings().asTemp().setSwapGoodIndex(static_cast<uint32_t>(slot));
    closeUp();
    scene::openWindow(keys::kItemFriendSwapWin);
    return;
  }
  promptClosingItself(prompts::SwapsUsedUp{});
}

// Sent as an ordinary message, so a successful reply also empties the input field.
void FriendInfoWin::askForSwap(uint32_t friendId) { sendText(friendId, lang(keys::kTextSwapRequest)); }

void FriendInfoWin::sendGift() {
  if (!friend_) return;
  const uint32_t friendId = friend_->id();
  net::CS_PACK_PLAYER_FIREND_GIVING_GIFT_RQ rq;
  rq.miFriendID = friendId;
  // The gift, its rewards and its prompt follow the reply even when the window has closed meanwhile.
  send(rq, {.changesState = true},
       {.apply = [friendId](net::SC_PACK_PLAYER_FIREND_GIVING_GIFT_RS&) { giftGiven(friendId); },
        .show = &FriendInfoWin::giftShown,
        // A refusal leaves its line too.
        .fault = [](const handle::RequestFault& fault) {
          if (fault.refused()) logError(std::string(keys::kLogGiftFailed));
          faults(keys::kLogGiftFailed)(fault);
        }});
  // The overlay the request opens, with the gift's own words.
  frame::g::event().runEventBridge(keys::kOpenWaiting, std::string(keys::kWaitingGift), 5000, false);
}

// Runs without a window, so it may use only the id and the models, not the members.
void FriendInfoWin::giftGiven(uint32_t friendId) {
  frame::g::event().runEventBridge(keys::kQuestHandFinish, keys::kQuestGift);
  auto gift = services().info().friendGift();
  auto given = gift.giftFriendIdList();
  given->push(rt::Value(asId(friendId)));
  gift.setGiftFriendIdList(given);
  auto user = services().info().user();
  const int64_t prestige = var(vars::kGiftPrestige);
  const int64_t points = var(vars::kGiftFriendPoints);
  user.setPrestige(static_cast<int32_t>(user.prestige() + prestige));
  user.setFriendship(user.friendship() + static_cast<double>(points));
  // The list already contains the new gift, so the count is what remains after it: were kMaxGifts
  // 5, a third gift would leave 2. The floor at 0 matters because the prompt takes an unsigned
  // number, and -1 would turn into 4294967295.
  const int64_t left = std::max<int64_t>(0, kMaxGifts - static_cast<int64_t>(given->size()));
  promptClosingItself(prompts::GiftOk{.left = static_cast<uint32_t>(left),
                                      .prestige = static_cast<uint32_t>(prestige),
                                      .points = static_cast<uint32_t>(points)});
}

// The reply may come after the window has left the display, so the button is touched only while
// the window has a parent.
void FriendInfoWin::giftShown() {
  if (gift_ && parent()) gift_->setEnabled(false);
}

// Only asks; nothing is deleted until the confirm button runs deleteFriend. The wording depends on
// whether the relation is 1. If no alert can be opened, the friend stays.
void FriendInfoWin::askDelete() {
  if (!friend_) return;
  auto alert = scene::openWindowAs<app::IGameAlert>(keys::kGameAlert);
  if (!alert) return;
  alert->setTitle(lang(keys::kTextDeleteTitle));
  alert->setClickClose(false);
  alert->setContent(lang(std::string(friend_->relation() == 1 ? keys::kTextDeleteClose : keys::kTextDeleteFollowed), {rt::Value(friend_->name())}));
  // The alert holds its buttons' callbacks, so they refer back to it weakly; a shared pointer
  // would form a cycle.
  std::weak_ptr<app::IGameAlert> box = alert;
  auto closeBox = [box] {
    if (auto b = box.lock()) scene::closeWindow(std::dynamic_pointer_cast<rt::NativeObject>(b));
  };
  alert->addButton(std::string(keys::kTextConfirm), rt::makeFunction([closeBox, remove = tap(&FriendInfoWin::deleteFriend)] {
                     closeBox();
                     remove();
                   }));
  alert->addButton(std::string(keys::kTextCancel), rt::makeFunction(closeBox));
}

// The friend leaves the list before the event goes out, so its listeners already find the shorter
// list.
void FriendInfoWin::removeFriend(uint32_t id) {
  services().info().friendList().delItem("id", asId(id));
  frame::g::event().runEventBridge(keys::kDeleteFriendsEvent);
}

// friend_ is tested again because time passes between the question and the answer. In offline
// debug mode no request is sent, and the friend is removed on the spot.
void FriendInfoWin::deleteFriend() {
  if (!friend_) return;
  const uint32_t id = friend_->id();
  if (services().settings().DebugOffNet()) {
    removeFriend(id);
    closeUp();
    return;
  }
  net::CS_PACK_PLAYER_DEL_FRIEND_RQ rq;
  rq.miDelFirendID = id;
  // The friend goes even when the window has closed meanwhile.
  send(rq, {.changesState = true},
       {.apply = [id](net::SC_PACK_PLAYER_DEL_FRIEND_RS&) {
          frame::g::mlog(std::string(keys::kLogDeleted));
          removeFriend(id);
        },
        .show = &FriendInfoWin::closeUp,
        // A refusal leaves its line too.
        .fault = [](const handle::RequestFault& fault) {
          if (fault.refused()) logError(std::string(keys::kLogDeleteFailed));
          faults(keys::kLogDeleteFailed)(fault);
        }});
}

// The order of the tests matters: an untouched field ends quietly, and banned words are reported
// even in offline debug mode. A banned text stays in the field, so the player can change it.
void FriendInfoWin::sendMessage() {
  if (!friend_) return;
  const std::string text = input_->text();
  if (text == placeholder_) return;
  if (lib::RegExpStr::PingBi(text)) {
    promptClosingItself(prompts::BannedWord{});
    return;
  }
  if (text.empty() || services().settings().DebugOffNet()) return;
  sendText(friend_->id(), text);
}

// Used for typed messages and swap requests alike. A message changes no model here, so there is no
// apply step; the outcome shows only in the tip, the log and the field.
void FriendInfoWin::sendText(uint32_t friendId, const std::string& text) {
  net::CS_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RQ rq;
  rq.miReceiverID = friendId;
  rq.mstrMessage = text;
  send(rq, {.changesState = true},
       {.show = [this](net::SC_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RS&) {
          services().tips(keys::kTextMessageSent);
          frame::g::mlog(std::string(keys::kLogMessageSent));
          input_->setText("");
        },
        // A refusal leaves its line too.
        .fault = [](const handle::RequestFault& fault) {
          if (fault.refused()) frame::g::mlog(std::string(keys::kLogMessageFailed));
          faults(keys::kLogMessageWrongId)(fault);
        },
        .failed = [this](const handle::RequestFault& fault) {
          // A refused message is cleared like a sent one, but after any other failure the text
          // stays and can be sent again.
          if (fault.refused()) input_->setText("");
        }});
}

// Leaves the closing to the scene; the card, frame and icons are released in moduleDelStage, not
// here.
void FriendInfoWin::closeUp() { scene::closeWindow(sharedAs(this)); }

}  // namespace view::friends
