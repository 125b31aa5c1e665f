/*
 * Builds the guild hub inside one layer that is replaced whole on each entry to the stage and
 * dropped on leaving. moduleAddStage reads the guild's data from services().info(), lays out the
 * areas, buttons and coin line, and keeps pointers to the few parts that change later. Two bridge
 * notices then refresh the announcement or the level and member labels in place. A tap switches
 * module, opens a window, or first sends a request and moves on from its reply. The glow effects
 * hang in the same layer, so they are taken down before it.
 */
#include "game/view/alliance/MyAllianceMainPanel.h"

#include <algorithm>
#include <string>
#include <utility>

#include "engine/display/Graphics.h"
#include "engine/display/Rectangle.h"
#include "engine/display/Sprite.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Event.h"
#include "game/control/Scene.h"
#include "game/handle/AllianceManager.h"
#include "game/model/info_arena.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/AllianceMainPanel.h"
#include "game/view/alliance/GuildMembers.h"
#include "game/view/alliance/GuildPopup.h"
#include "game/view/alliance/MyAllianceKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/components/KitDrop.h"
#include "ui/display/BitmapMovie.h"
#include "ui/display/BitmapText.h"

namespace view::alliance {
namespace {

namespace pg = model::progression;

constexpr double kTitleY = 8, kBackX = 66, kBackY = 32, kNameY = 62;
// The bands stack without overlap: the information area spans y 100 to 220, the announcement area
// 232 to 402, and the buttons start at 420. Changing one height means moving what lies below it.
constexpr double kAreaX = 20, kAreaW = 600, kInfoY = 100, kInfoH = 120, kAnnY = 232, kAnnH = 170;
constexpr double kLeftX = 40, kRightX = 330, kRow1 = 20, kRow2 = 70, kAnnPad = 15, kMarkerInset = 30;
constexpr double kButtonsTop = 420, kCoinsAbove = 40, kLeftColumn = 170, kRightColumn = 470;
constexpr uint32_t kAnnColour = 0xFFE08A;
constexpr int kEffectFps = 8;

// A double holds every 32-bit unsigned integer exactly, so a large guild id keeps all its digits.
double num(uint32_t v) { return static_cast<double>(v); }

// Parts added to the returned sprite are placed from its own top left corner, so moving an area
// takes its labels along.
std::shared_ptr<rt::Sprite> area(rt::Sprite& parent, std::string_view name, double y, double h) {
  auto s = rt::Sprite::create();
  s->setName(std::string(name));
  s->setX(kAreaX);
  s->setY(y);
  auto& g = s->graphics();
  g.beginFill(0x000000, 0.35);
  g.lineStyle(2, 0xC8A060);
  g.drawRect(0, 0, kAreaW, h);
  g.endFill();
  parent.addChild(s);
  return s;
}

}  // namespace

std::shared_ptr<MyAllianceMainPanel> MyAllianceMainPanel::create() {
  auto p = std::shared_ptr<MyAllianceMainPanel>(new MyAllianceMainPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  return p;
}

MyAllianceMainPanel::MyAllianceMainPanel() = default;

// Null without a layer, and also when the name belongs to something other than a button: "title"
// is a label, so the cast fails. effectOver accepts that null.
std::shared_ptr<components::DisplayButton> MyAllianceMainPanel::button(std::string_view name) const {
  return layer_ ? std::dynamic_pointer_cast<components::DisplayButton>(layer_->getChildByName(name)) : nullptr;
}

void MyAllianceMainPanel::moduleAddStage() {
  // The old effects hang in the layer that freshLayer is about to replace, so they are stopped and
  // disposed while their holders are still in it.
  dropEffect(warEffect_);
  dropEffect(taskEffect_);
  auto& layer = freshLayer(*this, layer_);
  auto info = services().info();
  auto own = info.alliance();

  kit::button(layer, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                      .onTap = tap(&MyAllianceMainPanel::doReturn)});
  titleOnBanner(kit::label(layer, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextHubTitle, .centred = true}));
  kit::label(layer, {.name = "name", .x = kWidth / 2, .y = kNameY, .text = keys::kTextHubName,
                     .values = {rt::Value(own.name())}, .centred = true});

  info_ = area(layer, "infoArea", kInfoY, kInfoH);
  kit::label(*info_, {.name = "leader", .x = kLeftX, .y = kRow1, .text = keys::kTextHubLeader,
                      .values = {rt::Value(own.leaderName())}});
  kit::label(*info_, {.name = "id", .x = kRightX, .y = kRow1, .text = keys::kTextHubId, .values = {rt::Value(num(own.id()))}});
  // Rank 0 stands for no rank: rank 7 shows as 7, rank 0 as the unranked text.
  const rt::Value rank = own.rank() > 0 ? rt::Value(num(own.rank()))
                                        : rt::Value(lang(keys::kTextUnranked));
  kit::label(*info_, {.name = "rank", .x = kRightX, .y = kRow2, .text = keys::kTextHubRank, .values = {rank}});
  // showLevel draws into info_ and does nothing while it is empty, so the area has to exist by
  // now.
  showLevel();
  listen(info_, rt::MouseEvent::CLICK, &MyAllianceMainPanel::popInfo);

  ann_ = area(layer, "announcementArea", kAnnY, kAnnH);
  annText_ = kit::field(*ann_, {.name = "announcement", .x = kAnnPad, .y = kAnnPad, .w = kAreaW - 2 * kAnnPad,
                                .h = kAnnH - 2 * kAnnPad, .wrap = true});
  annText_->setDefaultTextFormat(rt::TextFormat(std::nullopt, 22, kAnnColour));
  resetAnn();
  marker_ = kit::button(*ann_, {.name = "marker", .x = kAreaW - kMarkerInset, .y = kAnnH - kMarkerInset,
                                .skin = kit::Skin::ALLIACN_ANN, .onTap = tap(&MyAllianceMainPanel::doAnn)});
  // The marker carries no words: its empty label field, hung from its middle, would take touches out to the
  // right of the area and past the stage's edge.
  if (auto field = marker_ ? marker_->labelField() : nullptr; field && field->parent()) field->parent()->removeChild(field);
  listen(ann_, rt::MouseEvent::CLICK, &MyAllianceMainPanel::onAnnArea);

  // Two columns of three, spread over the height left above the bottom bar.
  const double bottom = std::max(kButtonsTop + 150, services().settings().heightCenter() - kCoinsAbove - 20);
  // The rows share the height equally and 0.5 puts each button at the middle of its band. With a
  // heightCenter of 960, bottom is 900 and step 160, giving y 500, 660 and 820; a short screen
  // stops at bottom 570, with step 50.
  const double step = (bottom - kButtonsTop) / 3;
  auto place = [&](std::string_view name, std::string_view text, double x, int row, void (MyAllianceMainPanel::*onTap)()) {
    kit::button(layer, {.name = name, .x = x, .y = kButtonsTop + step * (row + 0.5), .text = text,
                        .skin = kit::Skin::YELLOW_2, .onTap = tap(onTap)});
  };
  place("task", keys::kTextTask, kLeftColumn, 0, &MyAllianceMainPanel::doTask);
  place("war", keys::kTextWar, kLeftColumn, 1, &MyAllianceMainPanel::doBattle);
  place("events", keys::kTextEvents, kLeftColumn, 2, &MyAllianceMainPanel::doEvent);
  place("buildings", keys::kTextBuildings, kRightColumn, 0, &MyAllianceMainPanel::doBuilding);
  place("members", keys::kTextMembers, kRightColumn, 1, &MyAllianceMainPanel::doMember);
  place("rank", keys::kTextRank, kRightColumn, 2, &MyAllianceMainPanel::doRank);

  const auto coins = pg::shortNumber(own.me().money());
  const std::string coinText = std::to_string(coins.value) +
                               (coins.tenThousands ? lang(keys::kTextTenThousand) : std::string());
  kit::label(layer, {.name = "coins", .x = kWidth / 2, .y = bottom + 10, .text = keys::kTextHubCoins,
                     .values = {rt::Value(coinText)}, .centred = true});

  onBridge(keys::kAnnouncementChanged, &MyAllianceMainPanel::resetAnn);
  // An upgrade made in the pop-ups over the hub: the level and the member maximum it brings show at once.
  onBridge(keys::kGuildChanged, &MyAllianceMainPanel::showLevel);

  auto temp = info.indexTemp();
  // The effects are looked up by button name and measured against the button, so this comes after
  // the buttons are placed. With a maximum of 3, the glow shows at 2 tasks and is gone at 3.
  if (temp.max_alliance_task_num() > 0 && temp.max_alliance_task_num() > temp.alliance_task_num())
    taskEffect_ = effectOver(button("task"));
  auto user = info.user();
  if (user.BangZhanIng()) {
    // Cleared as soon as it is read, so coming back to the hub does not raise the same notice
    // again.
    user.setBangZhanIng(false);
    warEffect_ = effectOver(button("war"));
    warAlert_ = prompt(prompts::GuildWarNotice{{.onOk = tap(&MyAllianceMainPanel::warNoticeOk)}});
  }
}

// The effects leave first, while their holders still have a parent, and the layer last. Emptying
// info_ and annText_ also turns a later showLevel or resetAnn into a call that does nothing.
void MyAllianceMainPanel::moduleDelStage() {
  dropEffect(warEffect_);
  dropEffect(taskEffect_);
  info_.reset();
  level_.reset();
  members_.reset();
  ann_.reset();
  annText_.reset();
  marker_.reset();
  dropLayer(*this, layer_);
}

void MyAllianceMainPanel::doReturn() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(keys::kItemHome);
}

void MyAllianceMainPanel::warNoticeOk() {
  // The member is emptied before the window closes, so nothing keeps a handle to a closed notice;
  // confirming then leads to the same place as the war button.
  const rt::Value alert = std::exchange(warAlert_, rt::Value());
  if (auto window = alert.nativeRef<rt::NativeObject>()) scene::closeWindow(window);
  doBattle();
}

void MyAllianceMainPanel::showLevel() {
  if (!info_) return;
  // The labels are removed and built again, so repeated notices do not stack texts on each other.
  // Without tables the maximum shows as 0.
  kit::drop(level_);
  kit::drop(members_);
  auto own = services().info().alliance();
  auto tables = services().read();
  const int32_t max = tables ? pg::memberMax(tables->bangpaidengji(), own.level()) : 0;
  members_ = kit::label(*info_, {.name = "members", .x = kLeftX, .y = kRow2, .text = keys::kTextHubMembers,
                                 .values = {rt::Value(num(own.count())), rt::Value(static_cast<double>(max))}});
  level_ = kit::label(*info_, {.name = "level", .x = kRightX + 170, .y = kRow1, .text = keys::kTextHubLevel,
                               .values = {rt::Value(num(own.level()))}});
}

void MyAllianceMainPanel::resetAnn() {
  // Another player's text: a plain field, never markup.
  if (annText_)
    annText_->setText(lang(keys::kTextHubAnnouncement, {rt::Value(services().info().alliance().announcement())}));
}

// The window opens from the reply's show step, not from the tap, so it has the fetched members to
// work with.
void MyAllianceMainPanel::popInfo() {
  send(std::make_shared<game::net::CS_PACK_MEMBER_GUILD_RQ>(), kLobbySend,
       {.apply = [](game::net::SC_PACK_MEMBER_GUILD_RS& rs) { keepMembers(rs, false); },
        .show = [] { scene::openWindow(keys::kItemInfoPop); },
        .fault = guildFaults(faults(keys::kLogMembersReply))});
}

// Climbs from the touched object through its parents: a tap on any part of the marker ends here.
// Without this, one tap on the marker would run doAnn twice, once from its own handler and once
// from the area's.
void MyAllianceMainPanel::onAnnArea(const rt::Value& value) {
  // The marker answers its own taps; they reach the area too.
  if (auto event = value.nativeRef<rt::Event>(); event && marker_)
    for (auto at = std::dynamic_pointer_cast<rt::DisplayObject>(event->target()); at; at = at->parent())
      if (at == marker_) return;
  doAnn();
}

void MyAllianceMainPanel::doAnn() {
  auto tables = services().read();
  // The right is looked up at each tap from the player's current post, so a promotion or demotion
  // counts without rebuilding the hub.
  const auto row = tables ? pg::rightsRow(tables->bangpaizhiwei(), services().info().alliance().me().post()) : std::nullopt;
  if (!pg::granted(row, pg::PostRight::Announcement)) {
    prompt(prompts::GuildNoRight{});
    return;
  }
  scene::openWindow(keys::kItemAnnouncePop);
}

void MyAllianceMainPanel::doTask() {
  services().info().indexTemp().setCur_task_view(1);
  scene::switchModule(keys::kItemSectTask);
}

void MyAllianceMainPanel::doBuilding() { scene::switchModule(keys::kItemBuildings); }

void MyAllianceMainPanel::doMember() { scene::switchModule(keys::kItemMembers); }

void MyAllianceMainPanel::doRank() {
  // Ranks already held are shown without a request; only an empty list asks for page 0, whose
  // reply opens the screen.
  if (!services().info().allianceRanks().getAll().empty()) return scene::switchModule(keys::kItemRank);
  send(rankPageRequest(0), kLobbySend, {.apply = openFirstRankPage, .fault = guildFaults(faults(keys::kLogRankReply))});
}

void MyAllianceMainPanel::doBattle() {
  // Marked before the switch, so the war screen finds the flag already set when it is built.
  services().settings().asTemp().setBangzhanDataInvalid(true);
  scene::switchModule(keys::kItemGuildWar);
}

void MyAllianceMainPanel::doEvent() {
  // The callback ignores its argument, so the events screen opens even when the optional comes
  // back empty.
  handle::AllianceManager::getAllianceEvent([](std::optional<model::AllianceEvent>) { scene::switchModule(keys::kItemEvents); });
}

std::shared_ptr<ui::BitmapMovie> MyAllianceMainPanel::effectOver(const std::shared_ptr<components::DisplayButton>& button) {
  if (!button || !layer_) return nullptr;
  auto frames = services().bitmapMovie(keys::kMovieButtonEffect);
  if (!frames) return nullptr;
  auto effect = ui::BitmapMovie::create(frames, kEffectFps);
  if (!effect) return nullptr;
  // The glow only draws the eye: its holder takes no touch, so a tap on it reaches the button beneath (a
  // picture alone would hand its taps to the layer). Centred on the button by where its frames draw.
  auto holder = rt::Sprite::create();
  holder->setName(button->name() + "Effect");
  holder->setMouseEnabled(false);
  holder->setMouseChildren(false);
  holder->addChild(effect);
  layer_->addChild(holder);
  effect->play();
  // Both bounds are measured after the holder joins the layer, while it is still at its starting
  // position. The frames may draw off their origin, so their offset is taken out: a button at x
  // 100, 140 wide, and frames from -20, 180 wide, put the holder at 100, and both centres fall on
  // 170.
  const rt::Rectangle target = button->getBounds(layer_.get());
  const rt::Rectangle drawn = effect->getBounds(holder.get());
  holder->setX(target.x + target.width / 2 - drawn.x - drawn.width / 2);
  holder->setY(target.y + target.height / 2 - drawn.y - drawn.height / 2);
  return effect;
}

// Takes the member by reference and empties it, so a second call is harmless. The holder is
// removed along with the movie, or an empty sprite would stay in the layer; disposal comes last,
// once nothing displays the movie.
void MyAllianceMainPanel::dropEffect(std::shared_ptr<ui::BitmapMovie>& effect) {
  if (!effect) return;
  effect->stop();
  if (auto holder = effect->parent()) {
    holder->removeChild(effect);
    if (auto p = holder->parent()) p->removeChild(holder);
  }
  effect->dispose();
  effect.reset();
}

}  // namespace view::alliance
