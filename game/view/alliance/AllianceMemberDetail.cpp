/*
 * Runs the window for one guild member: change post, expel, befriend, compare and send a short
 * message. moduleAddStage copies the picked member's id into userId_, and every later action works
 * on that copy. Guild actions check the player's rights on the tap and again look at the live
 * member list, since it can change while the window is open. Requests put their lasting effects in
 * apply steps that do not touch the window, and leave the window's own changes to the show and
 * failed steps. Alerts are kept in fields so that their buttons can close them.
 */
#include "game/view/alliance/AllianceMemberDetail.h"

#include <cmath>

#include "engine/value/Function.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/handle/GetFriendListCout.h"
#include "game/model/info_friend.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/GuildLobby.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/friend.h"
#include "game/net/guild.h"
#include "game/view/Lang.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/GuildMembers.h"
#include "game/view/alliance/GuildPopup.h"
#include "game/view/alliance/MyAllianceKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/user/InputField.h"
#include "lib/util/StringReplace.h"
#include "ui/display/BitmapText.h"

namespace view::alliance {
namespace {

namespace pg = model::progression;

constexpr double kNameY = 70, kRow1 = 150, kRow2 = 230, kLeftX = 150, kRightX = 410;
constexpr double kBoxX = 40, kBoxY = 300, kBoxW = 400, kBoxH = 50, kCounterY = 360, kSendX = 490, kSendY = 325;

// Searches the live list on each call and gives nothing once the member is gone. The id is wrapped
// as a double, which holds every 32-bit id exactly.
std::optional<model::AllianceMemModel> memberOf(uint32_t id) {
  return services().info().alliance().members().getItem("id", rt::Value(static_cast<double>(id)));
}

// Without the tables there is no rights row, and the empty optional is passed on to the rule
// functions.
std::optional<model::AlliancePositionModel> ownRights() {
  auto tables = services().read();
  return tables ? pg::rightsRow(tables->bangpaizhiwei(), services().info().alliance().me().post()) : std::nullopt;
}

}  // namespace

std::shared_ptr<AllianceMemberDetail> AllianceMemberDetail::create() {
  auto p = std::shared_ptr<AllianceMemberDetail>(new AllianceMemberDetail());
  // Kept as a field because the same string serves twice: as the input's hint, and in typed() to
  // tell the hint from a message.
  p->placeholder_ = lang(keys::kTextMessageHint);
  return p;
}

AllianceMemberDetail::AllianceMemberDetail() = default;

// Gives null while the layer is not built, for an unknown name, and for a child that is not a
// button.
std::shared_ptr<components::DisplayButton> AllianceMemberDetail::button(std::string_view name) const {
  return layer_ ? std::dynamic_pointer_cast<components::DisplayButton>(layer_->getChildByName(name)) : nullptr;
}

// The frame is built here, outside layer_, so rebuilding the contents on activation leaves it
// alone.
void AllianceMemberDetail::moduleInit() {
  popupFrame(*this, kWidth, kHeight, keys::kTextMemberTitle, tap(&AllianceMemberDetail::close));
}

void AllianceMemberDetail::moduleAddStage() {
  auto& layer = freshLayer(*this, layer_);
  // Copied once, so a later change of the selection does not redirect this window's buttons to
  // another member.
  userId_ = services().settings().asTemp().SelectAllianceMemId();
  const auto member = memberOf(userId_);
  if (member)
    kit::label(layer, {.name = "name", .x = kWidth / 2, .y = kNameY, .text = keys::kTextNameLine,
                       .values = {rt::Value(memberNameLine(*member))}, .centred = true});
  // Decides just whether the two buttons are enabled: the post must be an officer's and the member
  // still listed. The exact right is checked in doChange and doKick. The other buttons do not
  // depend on it.
  const bool officer = pg::officerButtons(services().info().alliance().me().post()) && member.has_value();
  auto change = kit::button(layer, {.name = "change", .x = kLeftX, .y = kRow1, .text = keys::kTextChangePost,
                                    .skin = kit::Skin::YELLOW_2, .onTap = tap(&AllianceMemberDetail::doChange)});
  auto expel = kit::button(layer, {.name = "expel", .x = kRightX, .y = kRow1, .text = keys::kTextExpel,
                                   .skin = kit::Skin::YELLOW_2, .onTap = tap(&AllianceMemberDetail::doKick)});
  change->setEnabled(officer);
  expel->setEnabled(officer);
  kit::button(layer, {.name = "befriend", .x = kLeftX, .y = kRow2, .text = keys::kTextBefriend, .skin = kit::Skin::YELLOW_2,
                      .onTap = tap(&AllianceMemberDetail::doAdd)});
  kit::button(layer, {.name = "compare", .x = kRightX, .y = kRow2, .text = keys::kTextCompare, .skin = kit::Skin::YELLOW_2,
                      .onTap = tap(&AllianceMemberDetail::doCompare)});
  // The input gets kMessageMax as its limit, the same figure the counter counts down from.
  input_ = user::makeHintedInput(layer, kBoxX, kBoxY, kBoxW, kBoxH, static_cast<int>(kMessageMax), placeholder_);
  input_->setName("message");
  listen(input_, rt::Event::CHANGE, &AllianceMemberDetail::drawCounter);
  auto sendButton = kit::button(layer, {.name = "send", .x = kSendX, .y = kSendY, .skin = kit::Skin::BTN_ALLIANCE_CHAT,
                                        .onTap = tap(&AllianceMemberDetail::doSend)});
  sendButton->setScaleX(0.5);
  sendButton->setScaleY(0.5);
  // Draws the first count, as no CHANGE event has come yet; with the hint in the box it shows the
  // full allowance.
  drawCounter();
}

void AllianceMemberDetail::moduleDelStage() {
  // Emptied along with the layer that holds them. typed() and clearMessage test input_, and
  // drawCounter tests layer_, so a call after this point finds nothing to work on.
  input_.reset();
  counter_.reset();
  dropLayer(*this, layer_);
}

void AllianceMemberDetail::close() { scene::closeWindow(shared_from_this()); }

// The hint counts as no text, so it is neither counted nor sent. A message typed exactly like the
// hint is therefore treated as empty too.
std::string AllianceMemberDetail::typed() const {
  const std::string t = input_ ? input_->text() : std::string();
  return t == placeholder_ ? std::string() : t;
}

void AllianceMemberDetail::drawCounter() {
  if (!layer_) return;
  const size_t used = model::rules::codeUnits(typed());
  // The comparison comes before the subtraction because both values are unsigned: with a limit of
  // 100, 30 used gives 70, and 120 used gives 0 where a plain subtraction would wrap to a huge
  // number.
  shown(counter_, kit::label(*layer_, {.name = "counter", .x = kBoxX, .y = kCounterY, .text = keys::kTextCounter,
                                       .values = {rt::Value(static_cast<double>(used >= kMessageMax ? 0 : kMessageMax - used)),
                                                  rt::Value(static_cast<double>(kMessageMax))}}));
}

void AllianceMemberDetail::doChange() {
  // The right is read at the tap, so a post lost while the window was open leads to the prompt and
  // not to the next window.
  if (!pg::granted(ownRights(), pg::PostRight::ChangePosts)) {
    prompt(prompts::GuildNoRight{});
    return;
  }
  close();
  scene::openWindow(keys::kItemChangePosition);
}

void AllianceMemberDetail::doKick() {
  // Looked up anew, as the member may have left since the window opened; a missing member gets the
  // same prompt as a missing right. The target's post matters as well, because mayExpel weighs it
  // against the player's own rights.
  const auto member = memberOf(userId_);
  if (!member || !pg::mayExpel(ownRights(), member->post())) {
    prompt(prompts::GuildNoRight{});
    return;
  }
  // Nothing is sent yet: the request waits for the alert's OK. Both buttons close the alert
  // through kickAlert_, so its handle has to be kept.
  kickAlert_ = prompt(prompts::GuildKick{{.onOk = tap(&AllianceMemberDetail::kick), .onCancel = tap(&AllianceMemberDetail::closeKick)}});
}

void AllianceMemberDetail::closeKick() { closePrompt(kickAlert_); }

void AllianceMemberDetail::kick() {
  closeKick();
  // A local copy for the apply step, which captures the id and not the window, so it can update
  // the member list even when the window has been left.
  const uint32_t id = userId_;
  auto rq = std::make_shared<game::net::CS_PACK_KICKED_OUT_GUILD_RQ>();
  rq->miUserId = id;
  send(rq, kGuildChange,
       {.apply =
            [id](game::net::SC_PACK_KICKED_OUT_GUILD_RS&) {
              auto own = services().info().alliance();
              // The count stays with the list.
              if (own.members().getItem("id", rt::Value(static_cast<double>(id)))) {
                // Inside the check, so the count falls just when a listed member is really
                // removed. A member already gone leaves it as it is, and a count of 0 stays 0.
                own.members().delItem("id", rt::Value(static_cast<double>(id)));
                if (own.count() > 0) own.setCount(own.count() - 1);
              }
              // Runs after the list is updated, so listeners that read it see the new state. It
              // also runs when the member was no longer listed.
              frame::g::event().runEventBridge(keys::kMembersChanged, static_cast<double>(id));
            },
        .show = &AllianceMemberDetail::close,
        .fault = guildFaults(faults(keys::kLogKickReply))});
}

// A friend request and a message take the friend road: every refusal shows the server's text, the guild
// codes included.
void AllianceMemberDetail::doAdd() {
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_ADD_FRIEND_RQ>();
  rq->miFriendID = userId_;
  send(rq, kGuildChange,
       {.apply =
            [](game::net::SC_PACK_PLAYER_ADD_FRIEND_RS& rs) {
              // The record is optional in the reply: without it no friend is added to the list,
              // but the event below still goes out.
              if (rs.miFirendData)
                services().info().friendList().addItem(
                    handle::GetFriendListCout::friendFromRecord(*rs.miFirendData, services().nowMs()));
              frame::g::event().runEventBridge(keys::kFriendAdded);
            },
        .show = [this] { friendAlert_ = prompt(prompts::FriendAdded{{.onOk = tap(&AllianceMemberDetail::closeFriendAlert)}}); },
        .fault = faults(keys::kLogFriendReply)});
}

// Bound as the OK button of the alert that the show step stored.
void AllianceMemberDetail::closeFriendAlert() { closePrompt(friendAlert_); }

void AllianceMemberDetail::doSend() {
  const std::string text = typed();
  // A courtesy to the player: the server filters the words too.
  if (lib::RegExpStr::PingBi(text)) {
    // This check stands before the test for an empty text and for the offline mode, so a banned
    // word brings up its prompt offline too.
    bannedAlert_ = prompt(prompts::BannedWord{{.onOk = tap(&AllianceMemberDetail::closeBanned)}});
    return;
  }
  // An empty message, or the hint alone, ends here without a prompt, and so does any message in
  // the offline debug mode.
  if (text.empty() || services().settings().DebugOffNet()) return;
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RQ>();
  rq->miReceiverID = userId_;
  rq->mstrMessage = text;
  send(rq, kGuildChange,
       {.apply =
            [](game::net::SC_PACK_PLAYER_SEND_MESSAGE_TO_FRIEND_RS&) {
              services().tips(keys::kTipMessageSent);
              log(frame::LogType::_UserAction, std::string(keys::kLogMessageSent));
            },
        .show = &AllianceMemberDetail::clearMessage,
        .fault =
            [](const handle::RequestFault& fault) {
              // The shared default runs first and shows its reaction; the extra log line is added
              // for a refusal and not for a failed connection.
              faults(keys::kLogMessageReply)(fault);
              if (fault.refused())
                log(frame::LogType::_UserAction, std::string(keys::kLogMessageFailed));
            },
        // A refused message is gone too.
        .failed = [this](const handle::RequestFault& fault) {
          // Other failures leave the text in the box, so the player can send it again without
          // retyping it.
          if (fault.refused()) clearMessage();
        }});
}

void AllianceMemberDetail::closeBanned() { closePrompt(bannedAlert_); }

void AllianceMemberDetail::clearMessage() {
  // The reply can come after the window has left the stage, when there is no input to clear.
  if (!input_) return;
  input_->setText("");
  // Redrawn directly, so the count is right whether or not setText raises CHANGE.
  drawCounter();
}

void AllianceMemberDetail::doCompare() {
  // Stored before the window opens, so the id is in place from its first moment. Unlike doChange,
  // this leaves the member window open.
  services().settings().asTemp().setComparePlayerID(userId_);
  scene::openWindow(keys::kItemCompare);
}

}  // namespace view::alliance
