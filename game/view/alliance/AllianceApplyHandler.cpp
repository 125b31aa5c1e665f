#include "game/view/alliance/AllianceApplyHandler.h"

#include <string>

#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/GuildMembers.h"
#include "game/view/alliance/GuildPopup.h"
#include "game/view/alliance/MyAllianceKeys.h"
#include "game/view/components/Kit.h"
#include "ui/language/LanguageManage.h"

namespace view::alliance {
namespace {

constexpr double kNameY = 70, kBoxX = 47, kBoxY = 120, kBoxW = 465, kBoxH = 285, kButtonsBelow = 50;
constexpr double kAcceptX = 170, kRefuseX = 390;

void applicationsChanged() { frame::g::event().runEventBridge(keys::kAppsChanged); }

// The list as the server holds it, after a decision it refused.
void refetchApplications() {
  lobbyRequest(std::make_shared<game::net::CS_PACK_GUILD_APPLICATION_LIST_RQ>(), keys::kLogAppsReply,
               [](game::net::SC_PACK_GUILD_APPLICATION_LIST_RS& rs) {
                 auto applys = services().info().alliance().applys();
                 applys.delAll();
                 for (const auto& r : *rs.miAppList) {
                   model::AllianceAppModel a;
                   a.setStr(r->miStr);
                   a.setTime(r->miTime);
                   a.setHeadId(r->miUserHaderId);
                   a.setId(r->miUserId);
                   a.setName(r->miUserName);
                   applys.addItem(a);
                 }
                 applicationsChanged();
               });
}

}  // namespace

std::shared_ptr<AllianceApplyHandler> AllianceApplyHandler::create() {
  return std::shared_ptr<AllianceApplyHandler>(new AllianceApplyHandler());
}

AllianceApplyHandler::AllianceApplyHandler() = default;

void AllianceApplyHandler::moduleInit() {
  std::weak_ptr<AllianceApplyHandler> weak = sharedAs(this);
  close_ = popupFrame(*this, kWidth, kHeight, keys::kTextAppTitle, [weak] {
    if (auto s = weak.lock()) scene::closeWindow(s);
  });
}

void AllianceApplyHandler::moduleAddStage() {
  auto& layer = freshLayer(*this, layer_);
  applyId_ = services().settings().asTemp().SelectAllianceApplyId();
  const auto apply = services().info().alliance().applys().getItem("id", rt::Value(static_cast<double>(applyId_)));
  if (auto plate = kit::picture(layer, {.name = "namePlate", .y = kNameY - 8, .art = keys::kArtTitleStrip}))
    plate->setX((kWidth - plate->width()) / 2);
  auto text = kit::field(layer, {.name = "declaration", .x = kBoxX, .y = kBoxY, .w = kBoxW, .h = kBoxH, .wrap = true});
  if (!apply) return;  // decided meanwhile: nothing left to decide
  kit::label(layer, {.name = "name", .x = kWidth / 2, .y = kNameY, .text = keys::kTextApplicant,
                     .values = {rt::Value(apply->name())}, .centred = true});
  // Another player's text: a plain field, never markup.
  const std::string said = apply->str().empty() ? ui::language().getString(keys::kTextNoDeclaration, {}) : apply->str();
  text->setText(ui::language().getString(keys::kTextDeclaration, {rt::Value(said)}));
  std::weak_ptr<AllianceApplyHandler> weak = sharedAs(this);
  accept_ = kit::button(layer, {.name = "accept", .x = kAcceptX, .y = kHeight + kButtonsBelow, .text = keys::kTextAccept,
                                .skin = kit::Skin::YELLOW_2, .onTap = [weak] {
                                  if (auto s = weak.lock()) s->decide(true);
                                }});
  refuse_ = kit::button(layer, {.name = "refuse", .x = kRefuseX, .y = kHeight + kButtonsBelow, .text = keys::kTextRefuse,
                                .skin = kit::Skin::YELLOW_2, .onTap = [weak] {
                                  if (auto s = weak.lock()) s->decide(false);
                                }});
}

void AllianceApplyHandler::moduleDelStage() {
  accept_.reset();
  refuse_.reset();
  dropLayer(*this, layer_);
}

void AllianceApplyHandler::decide(bool accept) {
  const uint32_t id = applyId_;
  std::weak_ptr<AllianceApplyHandler> weak = sharedAs(this);
  auto decided = [weak, id, accept](auto&) {
    services().info().alliance().applys().delItem("id", rt::Value(static_cast<double>(id)));
    if (auto s = weak.lock()) {
      s->alert_ = runPrompt(keys::kPromptAppHandled, {rt::makeFunction([weak](rt::Args) {
                              auto s = weak.lock();
                              if (!s) return;
                              closePrompt(s->alert_);
                              scene::closeWindow(s);
                            })});
    }
    applicationsChanged();
    // The new member and the count come with the member list.
    if (accept) fetchMembers(true, [] { frame::g::event().runEventBridge(keys::kMembersChanged); });
  };
  // A player no longer in the guild (or newly in another) has no list to fetch.
  auto refused = [](const handle::RequestFault& fault) {
    if (fault.result != keys::kBeKicked && fault.result != keys::kBeAccepted) refetchApplications();
  };
  if (accept) {
    auto rq = std::make_shared<game::net::CS_PACK_PRESIDENT_ADD_GUILD_RQ>();
    rq->miUserID = id;
    guildRequest(rq, kGuildChange, keys::kLogAcceptReply, decided, refused);
  } else {
    auto rq = std::make_shared<game::net::CS_PACK_PRESIDENT_DEL_GUILD_RQ>();
    rq->miUserID = id;
    guildRequest(rq, kGuildChange, keys::kLogRefuseReply, decided, refused);
  }
}

}  // namespace view::alliance
