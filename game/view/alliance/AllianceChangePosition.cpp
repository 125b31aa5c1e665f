/*
 * Lets a guild member with the right to do so give another member one of seven posts, or hand over
 * the leadership. Going on stage reads the selected member and counts the holders of each post;
 * the check boxes then work as a single choice. On OK a rule function weighs the guild level, both
 * members' posts and the count, and answers with a prompt, a post request or an abdication. Each
 * success updates the guild model before it fires the members event, and the confirmed prompt
 * leads back to the member's details.
 */
#include "game/view/alliance/AllianceChangePosition.h"

#include <string>

#include "engine/display/MouseEvent.h"
#include "engine/value/Function.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/read/ReadModel.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/GuildMembers.h"
#include "game/view/alliance/GuildPopup.h"
#include "game/view/alliance/MyAllianceKeys.h"
#include "game/view/components/Kit.h"

namespace view::alliance {
namespace {

namespace pg = model::progression;

constexpr double kNameY = 70, kTop = 130, kLine = 60, kLeftX = 80, kRightX = 320, kLabelGap = 40, kOkBelow = 50;

// Empty when the id is no longer in the member list, so callers must test the result.
std::optional<model::AllianceMemModel> memberOf(uint32_t id) {
  return services().info().alliance().members().getItem("id", rt::Value(static_cast<double>(id)));
}

}  // namespace

std::shared_ptr<AllianceChangePosition> AllianceChangePosition::create() {
  return std::shared_ptr<AllianceChangePosition>(new AllianceChangePosition());
}

AllianceChangePosition::AllianceChangePosition() = default;

void AllianceChangePosition::moduleInit() {
  popupFrame(*this, kWidth, kHeight, keys::kTextPostTitle, tap(&AllianceChangePosition::doReturn));
}

void AllianceChangePosition::moduleAddStage() {
  auto& layer = freshLayer(*this, layer_);
  id_ = services().settings().asTemp().SelectAllianceMemId();
  member_ = memberOf(id_);
  // Counted once when the window goes on stage; doSend() tests the chosen post against these
  // numbers.
  counts_ = pg::postCounts(services().info().alliance().members().getAll());
  if (member_)
    kit::label(layer, {.name = "name", .x = kWidth / 2, .y = kNameY, .text = keys::kTextNameLine,
                       .values = {rt::Value(memberNameLine(*member_))}, .centred = true});
  // Posts run from 1 but the grid from 0, two to a line. Post 4 is slot 3: right column, y = 130 +
  // 60 = 190. Post 7 is slot 6: left column, y = 310.
  for (uint32_t post = 1; post <= 7; ++post) {
    const uint32_t slot = post - 1;
    const double x = slot % 2 == 0 ? kLeftX : kRightX, y = kTop + kLine * static_cast<double>(slot / 2);
    auto box = components::CheckBox::create();
    box->setName("choice" + std::to_string(post));
    box->setX(x);
    box->setY(y);
    layer.addChild(box);
    // The box's own tap flips it first; the choice then sets every mark.
    box->addEventListener(rt::MouseEvent::CLICK, tap(&AllianceChangePosition::choose, post));
    // Indexed by the post itself and not by the slot, as choose() expects.
    boxes_[post] = box;
    kit::label(layer, {.name = "label" + std::to_string(post), .x = x + kLabelGap, .y = y, .text = keys::kTextPostChoice[post]});
  }
  kit::button(layer, {.name = "ok", .x = kWidth / 2, .y = kHeight + kOkBelow, .text = keys::kTextPostOk,
                      .skin = kit::Skin::YELLOW_2, .onTap = tap(&AllianceChangePosition::doSend)});
  // Comes after the loop because it marks the boxes. It also makes sure that a post is chosen
  // before OK can be tapped.
  choose(1);
}

void AllianceChangePosition::moduleDelStage() {
  boxes_ = {};
  dropLayer(*this, layer_);
}

// Sets every box and not just the tapped one, so tapping the marked box again leaves it marked and
// exactly one choice stands.
void AllianceChangePosition::choose(uint32_t post) {
  position_ = post;
  for (uint32_t p = 1; p <= 7; ++p)
    if (boxes_[p]) boxes_[p]->setChecked(p == post);
}

void AllianceChangePosition::doSend() {
  if (!member_) return;  // the member has left: nobody to move
  auto own = services().info().alliance();
  auto tables = services().read();
  if (!tables) return;
  const uint32_t chosen = position_;
  // The arguments are the guild's level, the player's own post, the member's present post, the
  // wanted post and how many hold that one already. Their order matters, since several share one
  // type.
  const auto decision = pg::postChange(tables->bangpaidengji(), static_cast<int32_t>(own.level()),
                                       static_cast<int32_t>(own.me().post()), static_cast<int32_t>(member_->post()),
                                       static_cast<int32_t>(chosen), counts_[chosen]);
  // Copies for the callbacks, which run after this method has returned and must not follow a later
  // choice.
  const uint32_t id = id_;
  const model::AllianceMemModel member = *member_;
  switch (decision) {
    // These three answers send nothing and leave the window open for another choice.
    case pg::PostChange::Same: prompt(prompts::GuildPostSame{}); return;
    case pg::PostChange::Full: prompt(prompts::GuildPostFull{}); return;
    case pg::PostChange::NotAllowed: prompt(prompts::GuildNoRight{}); return;
    case pg::PostChange::Send: {
      auto rq = std::make_shared<game::net::CS_PACK_GUILD_ADJUST_POSITION_RQ>();
      rq->miUserId = id;
      rq->miUserPost = static_cast<uint8_t>(chosen);
      send(rq, kGuildChange,
           {.apply =
                [id, chosen, member](game::net::SC_PACK_GUILD_ADJUST_POSITION_RS&) {
                  auto own = services().info().alliance();
                  if (auto row = memberOf(id)) {
                    // The old post must be read before it is overwritten. A vice-president moved
                    // to another post leaves the name blank; a member who becomes vice-president
                    // has the name filled in below.
                    if (row->post() == pg::kPostVicePresident) own.setViceLeaderName("");
                    row->setPost(chosen);
                  }
                  if (chosen == pg::kPostVicePresident) own.setViceLeaderName(member.name());
                  // One member's post: the list moves that row alone.
                  frame::g::event().runEventBridge(keys::kMembersChanged, static_cast<double>(id));
                },
            .show = [this] { postAlert_ = prompt(prompts::GuildPostChanged{{.onOk = tap(&AllianceChangePosition::okFun)}}); },
            // A refusal carries the posts as the server holds them, kept before its text shows.
            .fault = [id, shown = guildFaults(faults(keys::kLogPostReply))](const handle::RequestFault& fault) {
              if (fault.result != keys::kBeKicked && fault.result != keys::kBeAccepted)
                if (auto rs = fault.refusedReply<game::net::SC_PACK_GUILD_ADJUST_POSITION_RS>()) {
                  // Both posts are corrected, since a refusal can mean that either one was out of
                  // date here.
                  services().info().alliance().me().setPost(rs->miOnselfPost);
                  if (auto row = memberOf(id)) row->setPost(rs->miTargetPost);
                }
              shown(fault);
            }});
      return;
    }
    case pg::PostChange::Abdicate: {
      auto rq = std::make_shared<game::net::CS_PACK_GUILD_ABDICATE_RQ>();
      rq->miUserId = id;
      send(rq, kGuildChange,
           {.apply =
                [id, member](game::net::SC_PACK_GUILD_ABDICATE_RS& rs) {
                  auto own = services().info().alliance();
                  auto me = own.me();
                  // The player's new post comes from the reply. It is written both to the own
                  // record and to the player's row in the member list, so the two agree.
                  me.setPost(rs.miPost);
                  if (auto mine = memberOf(me.id())) mine->setPost(rs.miPost);
                  if (auto row = memberOf(id)) row->setPost(pg::kPostPresident);
                  // The guild keeps its leader's id, name and card apart from the member rows, so
                  // they are changed along with the posts. The player's own name becomes the vice
                  // leader's.
                  own.setLeaderId(member.id());
                  own.setLeaderName(member.name());
                  own.setLeaderCardId(member.headId());
                  own.setViceLeaderName(me.name());
                  // Sent without an id, unlike a single post change, because two rows have
                  // changed.
                  frame::g::event().runEventBridge(keys::kMembersChanged);
                },
            .show = [this] { leaderAlert_ = prompt(prompts::GuildLeaderChanged{{.onOk = tap(&AllianceChangePosition::okFun)}}); },
            .fault = guildFaults(faults(keys::kLogPostReply))});
      return;
    }
  }
}

// Serves both prompts, so it closes both handles whichever of them was opened.
void AllianceChangePosition::okFun() {
  closePrompt(leaderAlert_);
  closePrompt(postAlert_);
  doReturn();
}

// The frame's close button comes here too, so leaving without a change also opens the member's
// details again.
void AllianceChangePosition::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::openWindow(keys::kItemMemberDetail);
}

}  // namespace view::alliance
