/*
 * Runs the guild blessing screen: a ring of places for praying members and hired robots, with
 * buttons to pray and to call the others. The list, pray and robot replies pass through takeList,
 * which rebuilds ring_ and isBlessing_, and then drawRing, which rebuilds the places and the pray
 * button from them. Calling and hiring both need isBlessing_. Changes to the player's own records
 * happen in a request's apply step, separate from the show step that updates the screen.
 */
#include "game/view/alliance/MyAllianceBless.h"

#include <algorithm>
#include <utility>

#include "engine/app/FrameLoop.h"
#include "engine/display/Event.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Stage.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "game/control/Scene.h"
#include "game/handle/AlertManager.h"
#include "game/handle/Request.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/alliance/AllianceKeys.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/MyAllianceBlessKeys.h"
#include "game/view/bangzhan/WarNames.h"
#include "game/view/cards/CardFactory.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::alliance {
namespace {

namespace net = ::game::net;
constexpr double kWidth = 640, kTitleY = 8, kBackX = 66, kBackY = 32, kButtonsY = 700, kCallX = 170, kPrayX = 470;
constexpr double kHintX = 120, kHintY = 110;
// From the top left down the left side, through the bottom and up the right side to the top right.
constexpr double kPlaceXY[MyAllianceBless::kPlaces][2] = {{110, 190}, {60, 340}, {130, 490}, {270, 560},
                                                          {410, 490}, {480, 340}, {430, 190}};
constexpr handle::RequestOptions kRead{.repeat = 2};
constexpr handle::RequestOptions kChange{.changesState = true};

// Without a frame loop the time is 0, the value callPressed reads as no call made yet.
double monotonicNow() {
  rt::FrameLoop* loop = frame::g::loopOrNull();
  return loop ? loop->now() : 0;
}

// The player's own blessing, as a reply's ring holds it.
void keepOwnBlessing(const std::vector<std::shared_ptr<net::Stru_CL_GUILD_BENEDICTION_DATA>>& list) {
  // If the reply has no entry for the player, the blessed flag keeps its value.
  const uint32_t me = services().info().user().id();
  for (const auto& e : list)
    if (e && e->miMemberData && e->miMemberData->miUserID == me)
      services().info().alliance().me().setBlessed(e->miBenediction != 0);
}

}  // namespace

std::shared_ptr<MyAllianceBless> MyAllianceBless::create() {
  auto p = std::shared_ptr<MyAllianceBless>(new MyAllianceBless());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

MyAllianceBless::MyAllianceBless() = default;

void MyAllianceBless::moduleInit() {
  // Read once, so the question, the balance check and the deduction all use the same price.
  cost_ = services().clientVarInteger(vars::kBlessRobotCost);
}

void MyAllianceBless::moduleAddStage() {
  shown(kit::picture(*this, {.name = "blessBg", .x = 20, .y = 100, .art = blesskeys::kArtBlessBg}));
  shown(kit::picture(*this, {.name = "blessRing", .x = 120, .y = 240, .art = blesskeys::kArtBlessRing}));
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = [] { scene::switchModule(blesskeys::kItemBuilding); }}));
  titleOnBanner(shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = blesskeys::kTextBlessTitle, .centred = true})));
  shown(call_, kit::button(*this, {.name = "call", .x = kCallX, .y = kButtonsY, .text = blesskeys::kTextCall,
                                   .skin = kit::Skin::YELLOW_2, .onTap = tap(&MyAllianceBless::callPressed)}));
  shown(pray_, kit::button(*this, {.name = "pray", .x = kPrayX, .y = kButtonsY, .text = blesskeys::kTextPray,
                                   .skin = kit::Skin::YELLOW_2, .onTap = tap(&MyAllianceBless::prayPressed)}));
  // A release anywhere hides the hint. The stage sets a module up before its slide puts it on the display:
  // the display is heard from once it stands there.
  if (stage()) hearReleases();
  else listen(std::static_pointer_cast<rt::EventDispatcher>(shared_from_this()), rt::Event::ADDED_TO_STAGE,
              &MyAllianceBless::hearReleases);
  // The ring is drawn empty before the request, so an earlier showing's members aren't on view
  // while the reply is awaited. This comes after the buttons are made because drawRing also sets
  // the pray button.
  ring_.clear();
  isBlessing_ = false;
  drawRing();
  send(std::make_shared<net::CS_PACK_GUILD_BENEDICTION_LIST_RQ>(), kRead,
       {.show = &MyAllianceBless::listCame, .fault = guildFaults(faults(blesskeys::kLogListReply))});
}

// Reached directly or through ADDED_TO_STAGE; with no stage it adds no listener.
void MyAllianceBless::hearReleases() {
  if (auto st = stage()) listen(st, rt::MouseEvent::MOUSE_UP, &MyAllianceBless::hideHint);
}

void MyAllianceBless::moduleDelStage() {
  hideHint();
  clearRing();
}

void MyAllianceBless::listCame(net::SC_PACK_GUILD_BENEDICTION_LIST_RS& rs) {
  takeList(*rs.miBenedictionList);
  drawRing();
}

// Replaces the ring entirely. isBlessing_ starts at false, so a list without the player opens
// praying again.
void MyAllianceBless::takeList(const std::vector<std::shared_ptr<net::Stru_CL_GUILD_BENEDICTION_DATA>>& list) {
  isBlessing_ = false;
  ring_.clear();
  const uint32_t me = services().info().user().id();
  for (const auto& e : list) {
    // A skipped entry leaves no gap: those after it move up one place, since a place is an index
    // into ring_.
    if (!e || !e->miMemberData) continue;
    const auto& d = *e->miMemberData;
    model::AllianceMemModel m;
    m.setBlessed(e->miBenediction != 0);
    m.setId(d.miUserID);
    m.setName(d.miUserName);
    m.setLv(d.miUserLV);
    m.setHeadId(d.miUserHeadID);
    m.setPost(d.miUserPost);
    m.setContribution(d.miUserContribute);
    m.setPower(d.miUserPower);
    m.setMoney(d.miGuildGold);
    // Being in the list is enough, whatever the entry's blessing value. The test for 0 keeps a
    // robot's entry, which has id 0, from passing as the player.
    if (d.miUserID != 0 && d.miUserID == me) isBlessing_ = true;
    ring_.push_back(m);
  }
}

// Used before each redraw and when the screen leaves, because the role icons have a dispose call
// of their own. The hints are emptied with them, so showHint can't show a text from the previous
// ring.
void MyAllianceBless::clearRing() {
  for (size_t p = 0; p < kPlaces; ++p) {
    if (icons_[p]) icons_[p] = cards::disposeSmallRoleIcon(icons_[p]);
    hints_[p].clear();  // the places and their art go with the redraw or the bag
  }
}

void MyAllianceBless::drawRing() {
  clearRing();
  for (size_t p = 0; p < kPlaces; ++p) {
    // Each redraw makes new sprites, so a place that was free and is now taken doesn't keep its
    // old click listener.
    auto place = rt::Sprite::create();
    place->setName("place" + std::to_string(p));
    place->setX(kPlaceXY[p][0]);
    place->setY(kPlaceXY[p][1]);
    addChild(place);
    shown(places_[p], place);
    // For a ring with ids 5 and 0, place 0 shows a member, place 1 a robot, and the places from 2
    // on are free to hire for. Entries beyond kPlaces aren't drawn.
    const bool taken = p < ring_.size();
    if (taken && ring_[p].id() != 0) {
      const auto& m = ring_[p];
      // The level is signed and the icon takes an unsigned one: without the clamp -1 would turn
      // into 4294967295.
      icons_[p] = cards::createSmallRoleIcon({.planId = static_cast<int32_t>(m.headId()), .lv = static_cast<uint32_t>(std::max<int64_t>(0, m.lv())), .showLv = true});
      hints_[p] = lang(blesskeys::kTextMemberHint, {rt::Value(bangzhan::postName(m.post())), rt::Value(m.name()),
                                                    rt::Value(static_cast<double>(m.lv()))});
      if (m.blessed()) hints_[p] += lang(blesskeys::kTextBlessedHint);
    } else if (taken) {
      icons_[p] = cards::createSmallRoleIcon({.planId = blesskeys::kRobotPlanId});
      hints_[p] = lang(blesskeys::kTextRobotHint);
    } else {
      icons_[p] = cards::createSmallRoleIcon({});
      shown(callArt_[p], kit::picture(*place, {.name = "callPlace", .art = blesskeys::kArtCallPlace}));
    }
    // On a free place the call picture has already been added; index 0 puts the icon beneath it.
    if (icons_[p]) place->addChildAt(icons_[p], 0);
    // A taken place reacts to the press, as its hint is up only until the release. A free place
    // waits for a full click, because that can lead to a purchase.
    if (taken) place->addEventListener(rt::MouseEvent::MOUSE_DOWN, tap(&MyAllianceBless::showHint, p));
    else place->addEventListener(rt::MouseEvent::CLICK, tap(&MyAllianceBless::hire));
  }
  // The button follows isBlessing_: once the player is in the ring it shows the other text and
  // takes no more taps.
  if (pray_) {
    pray_->setButtonByType(kit::Skin::YELLOW_2, std::string(isBlessing_ ? blesskeys::kTextPrayed : blesskeys::kTextPray));
    pray_->setEnabled(!isBlessing_);
  }
}

void MyAllianceBless::showHint(size_t place) {
  hideHint();
  // Free places have an empty hint, and so does each place after clearRing.
  if (place >= kPlaces || hints_[place].empty()) return;
  auto box = rt::Sprite::create();
  box->setName("hintBox");
  box->setX(kHintX);
  box->setY(kHintY);
  kit::picture(*box, {.name = "hintBg", .art = blesskeys::kArtHintBox});
  kit::label(*box, {.name = "hintText", .x = 20, .y = 20, .text = blesskeys::kTextHintBox, .values = {rt::Value(hints_[place])}});
  addChild(box);
  shown(hintBox_, std::move(box));
}

void MyAllianceBless::hideHint() { shown(hintBox_, nullptr); }

// The apply step stores the player's blessed flag and the show step redraws; prayed relies on that
// order.
void MyAllianceBless::prayPressed() {
  send(std::make_shared<net::CS_PACK_GUILD_BENEDICTION_RQ>(), kChange,
       {.apply = [](net::SC_PACK_GUILD_BENEDICTION_RS& rs) { keepOwnBlessing(*rs.miBenedictionList); },
        .show = &MyAllianceBless::prayed,
        .fault = guildFaults(faults(blesskeys::kLogPrayReply))});
}

void MyAllianceBless::prayed(net::SC_PACK_GUILD_BENEDICTION_RS& rs) {
  takeList(*rs.miBenedictionList);
  // The flag comes from the reply just applied, so the prompt matches the new state and not the
  // one before the prayer.
  if (services().info().alliance().me().blessed()) prompt(prompts::BlessHint{});
  else prompt(prompts::FirstBlessHint{});
  drawRing();
}

void MyAllianceBless::callPressed() {
  if (!isBlessing_) return services().tips(blesskeys::kTipPrayFirst);
  // A call answered at 10000 ms blocks the next one up to and including 190000 ms; at 190001 ms it
  // goes through. A lastTime_ of 0 means no call yet and skips the wait.
  const double now = monotonicNow();
  // Exactly 180 s after the last call still counts as cooling down.
  if (lastTime_ != 0 && lastTime_ + blesskeys::kCallCoolDownMs >= now) return services().tips(blesskeys::kTipCooling);
  auto rq = std::make_shared<net::CS_PACK_GUILD_BENEDICTION_CALL_RQ>();
  // The same request serves both calls: 0 here, 1 for the robot in hireConfirmed.
  rq->miCallType = 0;
  // The waiting time starts in the show step, when the reply is in, so a call that fails doesn't
  // start it.
  send(rq, kChange,
       {.apply =
            [](net::SC_PACK_GUILD_BENEDICTION_CALL_RS&) {
              services().tips(blesskeys::kTipCalled);
              frame::g::event().runEventBridge(blesskeys::kNewsPoll);
            },
        .show = [this] { lastTime_ = monotonicNow(); },
        .fault = guildFaults(faults(blesskeys::kLogCallReply))});
}

void MyAllianceBless::hire() {
  if (!isBlessing_) return services().tips(blesskeys::kTipPrayFirst);
  auto temp = services().settings().asTemp();
  // Once the player has ticked the box, the question is skipped and a click on a free place goes
  // straight to the purchase.
  if (!temp.ShowBlessCallRobotHint()) return hireConfirmed();
  auto alert = handle::AlertManager::getAlert();
  // Without an alert nothing is bought, as the player couldn't be asked.
  if (!alert) return;
  alert->setTitle(lang(blesskeys::kTextRobotTitle));
  alert->setContent(lang(blesskeys::kTextRobotAsk, {rt::Value(static_cast<double>(cost_))}));
  if (!box_) {
    box_ = components::CheckBox::create();
    box_->setName("noMoreAsking");
    kit::label(*box_, {.name = "noMoreAskingLabel", .x = 40, .text = blesskeys::kTextRobotNoMore});
  }
  // The box is made once and reused, so a tick left from an earlier question has to be cleared.
  box_->setChecked(false);
  alert->addDisplay(box_);
  // Held weakly, only to let robotAnswered close this alert; it doesn't keep the alert alive.
  robotAlert_ = alert;
  alert->addButton(std::string(blesskeys::kTextConfirm), tap(&MyAllianceBless::robotAnswered, true));
  alert->addButton(std::string(blesskeys::kTextCancel), tap(&MyAllianceBless::robotAnswered, false));
}

void MyAllianceBless::robotAnswered(bool confirm) {
  // Both buttons keep the box's choice, a cancel too.
  if (box_ && box_->checked()) services().settings().asTemp().setShowBlessCallRobotHint(false);
  // The member is emptied before the window closes, so nothing run by the closing finds this alert
  // still recorded.
  if (auto a = std::exchange(robotAlert_, {}).lock()) scene::closeWindow(std::dynamic_pointer_cast<rt::NativeObject>(a));
  if (confirm) hireConfirmed();
}

void MyAllianceBless::hireConfirmed() {
  // Checked on confirmation and not when the question opens, since the balance can change in
  // between. A balance equal to the cost is enough.
  if (services().info().user().rmb() < cost_) {
    prompt(prompts::IngotsShort{});
    return;
  }
  auto rq = std::make_shared<net::CS_PACK_GUILD_BENEDICTION_CALL_RQ>();
  rq->miCallType = 1;
  // The robot is paid for whatever the screen does meanwhile.
  send(rq, kChange,
       {.apply =
            [cost = cost_](net::SC_PACK_GUILD_BENEDICTION_CALL_RS&) {
              // The price is captured by value and nothing here touches the screen, so this step
              // can run after the screen has gone.
              prompt(prompts::RobotCalled{});
              auto user = services().info().user();
              // The balance stops at 0: 30 left at a price of 50 gives 0 and not 30 - 50.
              user.setRmb(user.rmb() < cost ? 0 : user.rmb() - cost);
            },
        .show = &MyAllianceBless::robotCame,
        .fault = guildFaults(faults(blesskeys::kLogCallReply))});
}

void MyAllianceBless::robotCame(net::SC_PACK_GUILD_BENEDICTION_CALL_RS& rs) {
  // The reply brings the whole ring again, so the robot's place comes from the server's list and
  // isn't added by hand.
  takeList(*rs.miBenedictionList);
  drawRing();
}

}  // namespace view::alliance
