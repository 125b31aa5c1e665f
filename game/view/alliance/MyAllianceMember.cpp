/*
 * Shows the guild's members or its applications in one scrolling list that changes its row type
 * with the tab. moduleInit builds the tabs once; moduleAddStage makes the rest on each entry and
 * asks for the members. A reply or a bridge notice ends in setMemContent or setAppContent, which
 * turn the stored models into records and pass them to showRows. There shows_ and rows_, which
 * describe what the list holds at the moment, decide between a full fill and an edit of a few
 * rows. They must therefore change together with the list.
 */
#include "game/view/alliance/MyAllianceMember.h"

#include <algorithm>

#include "engine/display/ColorTransform.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/model/info_root.h"
#include "game/model/rules/GuildLobby.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/rules/progression/GuildRules.h"
#include "game/model/system_root.h"
#include "game/model/system_temp.h"
#include "game/net/guild.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/alliance/AllianceLobby.h"
#include "game/view/alliance/AllianceMemberBar.h"
#include "game/view/alliance/GuildMembers.h"
#include "game/view/alliance/MyAllianceKeys.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/components/Kit.h"
#include "game/view/components/RowEdit.h"
#include "game/view/user/InputField.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::alliance {
namespace {

namespace pg = model::progression;

// The two tabs side by side, centred, neither covering the other.
constexpr double kTitleY = 8, kBackX = 66, kBackY = 32, kTabsY = 60, kMembersTabX = 100, kAppsTabX = 330;
constexpr uint32_t kTitleColour = 0xF5E6C4;
constexpr double kFieldX = 30, kFieldY = 115, kFieldW = 380, kFieldH = 50, kSearchX = 520, kSearchY = 140;
// The lists end above the bottom bar (the member list leaves room for its count line under it), so the bar
// stays usable on every screen height.
constexpr double kMemListY = 175, kAppListY = 115, kMemListBelow = 70, kAppListBelow = 20, kCountRight = 625;

// The height left between a list's top and the space kept below it, never negative. With a
// heightCenter of 960 the member list gets 960 - 175 - 70 = 715 and the application list 960 - 115
// - 20 = 825.
double listHeight(double top, double below) {
  return std::max(0.0, services().settings().heightCenter() - top - below);
}

}  // namespace

std::shared_ptr<MyAllianceMember> MyAllianceMember::create() {
  auto p = std::shared_ptr<MyAllianceMember>(new MyAllianceMember());
  p->setBannerType(PanelBanner::TWO);
  p->setShowMiddleBg(true);
  return p;
}

MyAllianceMember::MyAllianceMember() {
  dismissPeriod_ = services().clientVarInteger(vars::kAllianceDismissTime);
  joinCd_ = services().clientVarInteger(vars::kAllianceJoinCd);
}

void MyAllianceMember::moduleInit() {
  hint_ = lang(keys::kTextMemberSearchHint);
  group_ = components::SelectGroup::create();
  // Each tab is tied to the group both ways, through setGroup and addObj, so that selectObj can
  // later light one of them from code.
  auto tab = [&](std::string_view name, std::string_view text, double x, void (MyAllianceMember::*method)()) {
    auto t = components::TabBtnComponent::create();
    t->setName(std::string(name));
    t->setUpImg(std::string(components::keys::kPicTabUp));
    t->setSelectImg(std::string(components::keys::kPicTabSelected));
    t->setUplanguageID(std::string(text));
    t->setSelectlanguageID(std::string(text));
    t->setText(std::string(text));
    t->setX(x);
    t->setY(kTabsY);
    t->setGroup(group_);
    group_->addObj(t);
    // A tap on the shown tab fetches its list again.
    t->setOnMouseClick(tap(method));
    addChild(t);
    return t;
  };
  membersTab_ = tab("membersTab", keys::kTextMembersTab, kMembersTabX, &MyAllianceMember::getMember);
  appsTab_ = tab("appsTab", keys::kTextAppsTab, kAppsTabX, &MyAllianceMember::getApply);
}

void MyAllianceMember::moduleAddStage() {
  auto tables = services().read();
  // Read once per entry and used by getApply, so a post changed while the screen is open counts
  // from the next entry.
  rights_ = tables ? pg::rightsRow(tables->bangpaizhiwei(), services().info().alliance().me().post()) : std::nullopt;
  shown(kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                            .onTap = [] { scene::switchModule(keys::kItemMyGuild); }}));
  // The tab's id is drawn dark for the lit tab; on the banner's dark plate the title is cream.
  if (auto title = shown(kit::label(*this, {.name = "title", .x = kWidth / 2, .y = kTitleY, .text = keys::kTextMembersTab,
                                            .centred = true}))) {
    rt::ColorTransform cream;
    cream.setColor(kTitleColour);
    title->setColorTransform(cream);
    titleOnBanner(title);
  }
  // The tabs live on between visits, while moduleDelStage hands the whole panel to
  // bitmapFieldClear, so their texts are set again on each entry.
  membersTab_->setText(std::string(keys::kTextMembersTab));
  appsTab_->setText(std::string(keys::kTextAppsTab));
  search_ = user::makeHintedInput(*this, kFieldX, kFieldY, kFieldW, kFieldH, 0, hint_);
  search_->setName("search");
  search_->setRestrict(std::string("0-9"));
  shown(search_->parent());  // the field's box
  shown(searchButton_, kit::button(*this, {.name = "searchButton", .x = kSearchX, .y = kSearchY, .text = keys::kTextSearch,
                                           .skin = kit::Skin::YELLOW_1, .onTap = tap(&MyAllianceMember::doSearch)}));
  const double height = listHeight(kMemListY, kMemListBelow);
  shown(list_, kit::list<AllianceMemberBar>(*this, {.name = "members", .rect = {kListX, kMemListY, AllianceMemberBar::kWidth, height},
                                                    .rowHeight = AllianceMemberBar::kHeight, .onRow = tap(&MyAllianceMember::onRow)}));
  // The list is new and empty, but rows_ may still describe the one from the last visit. Nothing
  // makes the next showRows fill from scratch rather than edit against those old rows.
  shows_ = Shows::Nothing;
  onBridge(keys::kAppsChanged, &MyAllianceMember::resetContent);
  onBridge(keys::kMembersChanged, &MyAllianceMember::membersChanged);
  // Selecting the tab only lights it here; the request is sent by the explicit call that follows.
  group_->selectObj(membersTab_);
  getMember();
}

void MyAllianceMember::moduleDelStage() {
  search_.reset();
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
}

void MyAllianceMember::getMember() {
  contentType_ = 1;
  send(std::make_shared<game::net::CS_PACK_MEMBER_GUILD_RQ>(), kLobbySend,
       {.apply = [](game::net::SC_PACK_MEMBER_GUILD_RS& rs) { keepMembers(rs, true); },
        .show = &MyAllianceMember::setMemContent,
        .fault = guildFaults(faults(keys::kLogMembersReply))});
}

// A post without the right is sent back: the prompt shows, the members are fetched again and their
// tab is lit in place of the one just tapped. contentType_ turns to 2 only past this check.
void MyAllianceMember::getApply() {
  if (!pg::granted(rights_, pg::PostRight::Applications)) {
    prompt(prompts::GuildNoRight{});
    getMember();
    group_->selectObj(membersTab_);
    return;
  }
  contentType_ = 2;
  send(std::make_shared<game::net::CS_PACK_GUILD_APPLICATION_LIST_RQ>(), kLobbySend,
       {.apply = keepApplications, .show = &MyAllianceMember::setAppContent, .fault = guildFaults(faults(keys::kLogAppsReply))});
}

void MyAllianceMember::resetContent() {
  if (contentType_ == 1) setMemContent();
  else if (contentType_ == 2) setAppContent();
}

// The application list has no search, so it starts higher, at 115 instead of 175. listHeight_ is
// kept for showCount, which places its line under the list, so this runs before it.
void MyAllianceMember::showSearch(bool on) {
  if (search_ && search_->parent()) search_->parent()->setVisible(on);
  if (searchButton_) searchButton_->setVisible(on);
  if (!list_) return;
  listHeight_ = on ? listHeight(kMemListY, kMemListBelow) : listHeight(kAppListY, kAppListBelow);
  kit::place(list_, {list_->x(), on ? kMemListY : kAppListY, AllianceMemberBar::kWidth, listHeight_});
}

// Tries to move or remove the one row named by the notice. When the member tab is not current, the
// id is not a number or changeMember declines, the whole content is built again.
void MyAllianceMember::membersChanged(const rt::Value& id) {
  if (contentType_ == 1 && id.isNumber() && changeMember(id.toUint32())) return;
  resetContent();
}

void MyAllianceMember::setMemContent() {
  if (!list_) return;
  showSearch(true);
  auto own = services().info().alliance();
  const auto me = own.me();
  struct Placed {
    model::AllianceMemModel member;
    uint32_t place = 0;
    uint32_t post() const { return member.post(); }
  };
  std::vector<Placed> members;
  // The player is also in the member list and would appear twice without this test. The place is
  // the index among the others: for A, the player, B, A gets 0 and B gets 1. It settles the order
  // within one post, and is kept for changeMember.
  for (auto& m : own.members().getAll())
    if (m.id() != me.id()) members.push_back({std::move(m), static_cast<uint32_t>(members.size())});
  std::vector<rt::Value> records{rt::Value(me.getObject())};
  // The own row goes in first and outside the sorting, so it stays on top whatever its post.
  // changeMember relies on it being rows_.front().
  std::vector<ShownRow> rows{{records.front().asObject(), me.id(), me.post(), 0}};
  records.reserve(members.size() + 1);
  rows.reserve(members.size() + 1);
  for (const auto& [m, place] : pg::byPost(std::move(members))) {
    records.emplace_back(m.getObject());
    rows.push_back({records.back().asObject(), m.id(), m.post(), place});
  }
  showRows<AllianceMemberBar>(Shows::Members, std::move(rows), records);
  showCount();
}

// Returns false, with rows_ untouched, whenever a single edit cannot express the change: search
// results are shown, the id is the player's own or not in the list, or the member's record is
// another object than the one drawn. The caller then rebuilds.
bool MyAllianceMember::changeMember(uint32_t id) {
  if (shows_ != Shows::Members || !list_ || rows_.empty() || id == rows_.front().id) return false;
  // The own row stays first, whatever its post.
  const auto found = std::find_if(rows_.begin() + 1, rows_.end(), [id](const ShownRow& r) { return r.id == id; });
  if (found == rows_.end()) return false;
  const auto at = static_cast<size_t>(found - rows_.begin());
  const auto member = services().info().alliance().members().getItem("id", rt::Value(static_cast<double>(id)));
  rt::Value record = member ? rt::Value(member->getObject()) : rt::Value();
  if (member && record.asObject() != found->record) return false;  // a list fetched anew
  // Copied, and its index taken above, before the erase makes the iterator invalid.
  ShownRow row = *found;
  rows_.erase(found);
  if (!member) {
    kit::remove(list_, {at});
  } else {
    // Its place among the others by the member list's order.
    row.post = member->post();
    const auto to = std::find_if(rows_.begin() + 1, rows_.end(), [&row](const ShownRow& r) {
      return pg::comesBefore(row.post, row.place, r.post, r.place);
    });
    // The index counts with the row already taken out. In own, A, B, C, when C is promoted past A,
    // the row leaves index 3 and returns at index 1. If no row should follow it, the index is the
    // end of the list.
    const auto index = static_cast<size_t>(to - rows_.begin());
    rows_.insert(to, row);
    kit::edit(list_, {at}, std::vector<std::pair<size_t, rt::Value>>{{index, std::move(record)}}, &AllianceMemberBar::setInfo,
              false);
  }
  showCount();
  return true;
}

// Needs list_ to be set, which both callers check first, and its height to be current, as the line
// sits 10 below the list.
void MyAllianceMember::showCount() {
  auto own = services().info().alliance();
  auto tables = services().read();
  const int32_t max = tables ? pg::memberMax(tables->bangpaidengji(), own.level()) : 0;
  shown(count_, kit::label(*this, {.name = "count", .y = list_->y() + listHeight_ + 10, .text = keys::kTextMemberCount,
                                   .values = {rt::Value(static_cast<double>(own.count())), rt::Value(static_cast<double>(max))}}));
  if (count_) count_->setX(kCountRight - count_->width());
}

void MyAllianceMember::setAppContent() {
  if (!list_) return;
  showSearch(false);
  // The member count has no meaning under the applications, so the label is taken away.
  shown(count_, nullptr);
  std::vector<rt::Value> apps;
  for (const auto& a : services().info().alliance().applys().getAll()) apps.emplace_back(a.getObject());
  showRows<AllianceApplyBar>(Shows::Applications, rowsOf(apps), apps);
}

// records and rows must match index by index. Another kind of content changes the row class and
// fills everything; the same kind compares old and new rows by record identity and edits only the
// difference. Both ways leave shows_ and rows_ describing the list.
template <typename Bar>
void MyAllianceMember::showRows(Shows kind, std::vector<ShownRow> rows, const std::vector<rt::Value>& records) {
  if (shows_ != kind) {
    kit::turnTo<Bar>(list_, {.rect = {.w = Bar::kWidth}, .rowHeight = Bar::kHeight});
    kit::fill(list_, records, &Bar::setInfo);
    shows_ = kind;
    rows_ = std::move(rows);
    return;
  }
  // The same rows, a few changed (a member promoted or gone, an application decided): the rows in view
  // are filled again, as a post shown may have changed without a move.
  auto edit = kit::rowEdit(rows_, rows, [](const ShownRow& row) { return row.record; });
  rows_ = std::move(rows);
  if (edit.removed.empty() && edit.inserted.empty()) return kit::redraw(list_);
  std::vector<std::pair<size_t, rt::Value>> inserted;
  inserted.reserve(edit.inserted.size());
  // The position counts in the new rows, not the old ones, so it also picks the matching record.
  for (const auto& [at, row] : edit.inserted) inserted.emplace_back(at, records[at]);
  kit::edit(list_, std::move(edit.removed), inserted, &Bar::setInfo);
}

// The rows of records that are not members.
std::vector<MyAllianceMember::ShownRow> MyAllianceMember::rowsOf(const std::vector<rt::Value>& records) {
  std::vector<ShownRow> rows;
  rows.reserve(records.size());
  // Only the record is set and id, post and place stay 0, which is why changeMember works on
  // Shows::Members alone.
  for (const auto& r : records) rows.push_back({r.asObject()});
  return rows;
}

void MyAllianceMember::doSearch() {
  if (!search_) return;
  const std::string typed = search_->text();
  // The hint is ordinary text in the field, so an untouched field reads as the hint. Both cases
  // bring back the full list.
  if (typed.empty() || typed == hint_) return setMemContent();
  // An id beyond 32 bits finds nobody rather than wrapping onto another member.
  setSearchMem(model::rules::searchedGuildId(typed));
}

void MyAllianceMember::setSearchMem(std::optional<uint32_t> id) {
  std::vector<rt::Value> found;
  // No id and an unknown id both leave the result empty, and the list then shows no rows. A later
  // member notice replaces the result with the full list, since changeMember declines while
  // Shows::Found is set.
  if (id)
    if (auto m = services().info().alliance().members().getItem("id", rt::Value(static_cast<double>(*id))))
      found.emplace_back(m->getObject());
  // A search shows its rows afresh, from the top.
  shows_ = Shows::Nothing;
  showRows<AllianceMemberBar>(Shows::Found, rowsOf(found), found);
}

void MyAllianceMember::onRow(const kit::RowTap& tapped) {
  if (tapped.part != AllianceMemberBar::kActionPart) return;
  auto own = services().info().alliance();
  auto temp = services().settings().asTemp();
  // The row's own class decides what a tap means, not contentType_, so the action always fits the
  // row that was touched.
  if (auto app = std::dynamic_pointer_cast<AllianceApplyBar>(tapped.row)) {
    if (pg::isDismissing(own.dismissTime(), dismissPeriod_)) {
      prompt(prompts::GuildApplicantGone{});
      return;
    }
    // The window is opened by key alone, so the chosen id has to be stored beforehand; the member
    // details below work the same way.
    temp.setSelectAllianceApplyId(app->getId());
    scene::openWindow(keys::kItemAppHandler);
    return;
  }
  auto row = std::dynamic_pointer_cast<AllianceMemberBar>(tapped.row);
  if (!row) return;
  if (row->isMe()) {
    // A post that may not quit gets an explanation instead of the question, so quit is reached
    // only through the confirmation.
    if (!pg::mayQuit(own.me().post())) {
      prompt(prompts::GuildLeaderQuit{});
      return;
    }
    quitAlert_ = prompt(prompts::GuildQuit{.hours = static_cast<int32_t>(model::rules::joinCdHours(joinCd_)),
                                           .onOk = tap(&MyAllianceMember::quit),
                                           .onCancel = tap(&MyAllianceMember::closeQuit)});
    return;
  }
  temp.setSelectAllianceMemId(row->getId());
  scene::openWindow(keys::kItemMemberDetail);
}

void MyAllianceMember::closeQuit() { closePrompt(quitAlert_); }

void MyAllianceMember::quit() {
  // Closed before the request goes out, so the prompt cannot be confirmed a second time while the
  // reply is pending.
  closeQuit();
  // Leaving shows the server's text for every refusal, the guild codes included.
  send(std::make_shared<game::net::CS_PACK_PLAYER_QUIT_GUILD_RQ>(), kGuildChange,
       {.apply =
            [](game::net::SC_PACK_PLAYER_QUIT_GUILD_RS&) {
              // The guild data is reset before the switch, so the home screen is not built with
              // the guild just left. On a refusal neither happens and the player stays here.
              services().info().alliance().setDefault();
              scene::switchModule(keys::kItemHome);
            },
        .fault = faults(keys::kLogQuitReply)});
}

}  // namespace view::alliance
