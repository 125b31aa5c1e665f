/*
 * Shows one application to the own guild and sends the decision to accept or refuse it. The
 * application is looked up by the selected id when the window goes on stage, and that id is kept
 * for the decision. Both buttons lead to one method, which differs only in the request type, the
 * log text and the member fetch after an accept. A decision taken by the server removes the row
 * and tells the lists, then a prompt closes the window; a refused one fetches the application list
 * again.
 */
#include "game/view/alliance/AllianceApplyHandler.h"

#include <string>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/Lang.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/GuildMembers.h"
#include "game/view/alliance/GuildPopup.h"
#include "game/view/alliance/MyAllianceKeys.h"
#include "game/view/components/Kit.h"

namespace view::alliance {
namespace {

constexpr double kNameY = 70, kBoxX = 47, kBoxY = 120, kBoxW = 465, kBoxH = 285, kButtonsBelow = 50;
// The two buttons stand 110 to either side of the window's middle at 280.
constexpr double kAcceptX = 170, kRefuseX = 390;

// Call this after the model has changed, as both the removal and the refetched list do, so that
// listeners read the new rows.
void applicationsChanged() { frame::g::event().runEventBridge(keys::kAppsChanged); }

}  // namespace

std::shared_ptr<AllianceApplyHandler> AllianceApplyHandler::create() {
  return std::shared_ptr<AllianceApplyHandler>(new AllianceApplyHandler());
}

AllianceApplyHandler::AllianceApplyHandler() = default;

void AllianceApplyHandler::moduleInit() {
  popupFrame(*this, kWidth, kHeight, keys::kTextAppTitle, tap(&AllianceApplyHandler::close));
}

void AllianceApplyHandler::moduleAddStage() {
  auto& layer = freshLayer(*this, layer_);
  // Kept in a field so that the decision goes to the applicant shown here, even if the selection
  // changes later.
  applyId_ = services().settings().asTemp().SelectAllianceApplyId();
  const auto apply = services().info().alliance().applys().getItem("id", rt::Value(static_cast<double>(applyId_)));
  if (auto plate = kit::picture(layer, {.name = "namePlate", .y = kNameY - 8, .art = keys::kArtTitleStrip}))
    plate->setX((kWidth - plate->width()) / 2);
  // Made before the early return below, so the window of an application no longer listed still has
  // its plate and an empty text field.
  auto text = kit::field(layer, {.name = "declaration", .x = kBoxX, .y = kBoxY, .w = kBoxW, .h = kBoxH, .wrap = true});
  if (!apply) return;  // decided meanwhile: nothing left to decide
  kit::label(layer, {.name = "name", .x = kWidth / 2, .y = kNameY, .text = keys::kTextApplicant,
                     .values = {rt::Value(apply->name())}, .centred = true});
  // Another player's text: a plain field, never markup.
  const std::string said = apply->str().empty() ? lang(keys::kTextNoDeclaration) : apply->str();
  text->setText(lang(keys::kTextDeclaration, {rt::Value(said)}));
  kit::button(layer, {.name = "accept", .x = kAcceptX, .y = kHeight + kButtonsBelow, .text = keys::kTextAccept,
                      .skin = kit::Skin::YELLOW_2, .onTap = tap(&AllianceApplyHandler::decide, true)});
  kit::button(layer, {.name = "refuse", .x = kRefuseX, .y = kHeight + kButtonsBelow, .text = keys::kTextRefuse,
                      .skin = kit::Skin::YELLOW_2, .onTap = tap(&AllianceApplyHandler::decide, false)});
}

void AllianceApplyHandler::moduleDelStage() { dropLayer(*this, layer_); }

void AllianceApplyHandler::close() { scene::closeWindow(shared_from_this()); }

void AllianceApplyHandler::decide(bool accept) {
  // The callbacks take the id by value and not the window, so updating the model doesn't depend on
  // the window's fields.
  const uint32_t id = applyId_;
  // The decision stands on the server whatever the window does: the list and, for a new member, the member
  // list with its count follow it.
  auto keep = [id, accept, members = guildFaults(faults(keys::kLogMembersReply))](auto&) {
    services().info().alliance().applys().delItem("id", rt::Value(static_cast<double>(id)));
    applicationsChanged();
    // Only an accept changes the membership. The row is already gone and announced by now, so the
    // application list doesn't wait for this second request.
    if (accept) fetchMembers(true, [] { frame::g::event().runEventBridge(keys::kMembersChanged); }, members);
  };
  // A refused decision shows the list as the server holds it; a player no longer in the guild (or newly in
  // another) has no list to fetch.
  auto refused = [apps = guildFaults(faults(keys::kLogAppsReply))](const handle::RequestFault& fault) {
    // Only a refusal by the server leads to a refetch. Other faults leave the local list as it is,
    // and so do the two results that mean the player's guild has changed.
    if (!fault.refused() || fault.result == keys::kBeKicked || fault.result == keys::kBeAccepted) return;
    handle::request(std::make_shared<game::net::CS_PACK_GUILD_APPLICATION_LIST_RQ>(), kLobbySend, nullptr,
                    [](game::net::SC_PACK_GUILD_APPLICATION_LIST_RS& rs) {
                      keepApplications(rs);
                      applicationsChanged();
                    },
                    apps);
  };
  // The two requests are different types with the same user id field, so a generic lambda fills
  // and sends either one with the same callbacks.
  auto sendDecision = [&](auto rq, std::string_view logText) {
    rq->miUserID = id;
    send(rq, kGuildChange,
         {.apply = keep,
          .show = &AllianceApplyHandler::decided,
          .fault = [refused, shown = guildFaults(faults(logText))](const handle::RequestFault& fault) {
            // The refetch is started before the fault's text is shown.
            refused(fault);
            shown(fault);
          }});
  };
  if (accept) sendDecision(std::make_shared<game::net::CS_PACK_PRESIDENT_ADD_GUILD_RQ>(), keys::kLogAcceptReply);
  else sendDecision(std::make_shared<game::net::CS_PACK_PRESIDENT_DEL_GUILD_RQ>(), keys::kLogRefuseReply);
}

void AllianceApplyHandler::decided() { alert_ = prompt(prompts::GuildApplyHandled{{.onOk = tap(&AllianceApplyHandler::handled)}}); }

// Reached only through the prompt's OK, so after a success the window stays until the player
// confirms.
void AllianceApplyHandler::handled() {
  closePrompt(alert_);
  close();
}

}  // namespace view::alliance
