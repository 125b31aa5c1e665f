/*
 * Runs the activities window from opening to claimed reward. Each opening raises a counter, drops
 * the previous server list, shows the client's own rows at once and then asks the activity server
 * for its list; a reply is used only while the counter still matches and the pane exists.
 * setContent rebuilds all the rows from the current facts and the kept list, so it can be called
 * after any change. A tap goes to onRow, which branches on the row's kind; shares and reviews may
 * go on to sendClaim, where the reply changes the models before the screen is touched.
 */
#include "game/view/promotion/PromotionPanel.h"

#include <algorithm>

#include "engine/app/FrameLoop.h"
#include "engine/app/PlatformFacts.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Object.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "frame/system/Status.h"
#include "game/control/Scene.h"
#include "game/handle/Request.h"
#include "game/model/info_copy.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/rules/progression/PackRules.h"
#include "game/model/system_account.h"
#include "game/model/system_edition.h"
#include "game/view/Lang.h"
#include "game/view/PanelBanner.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/Kit.h"
#include "game/view/login/NoticeSheet.h"
#include "game/view/promotion/PromotionKeys.h"
#include "lib/http/HTTPBase.h"
#include "lib/tool/ClassParameter.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/CellClass.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace vars = model::progression::vars;

namespace view::promotion {
namespace {

// Task ids of the share table, in table order and one per row. Without readable tables the result
// is empty, so the row rules are given no share task.
std::vector<uint32_t> shareTaskIds() {
  std::vector<uint32_t> ids;
  if (auto read = services().read())
    for (const auto& row : read->fenxiangneirong().getAll()) ids.push_back(static_cast<uint32_t>(row.task_id()));
  return ids;
}

}  // namespace

// The set-up stands outside the constructor because shared_from_this works only once a shared_ptr
// owns the object, which is the case from the next line on.
std::shared_ptr<PromotionPanel> PromotionPanel::create() {
  auto p = std::shared_ptr<PromotionPanel>(new PromotionPanel());
  p->setBannerType(PanelBanner::TWO);
  // The window stands at the stage's top: its title plate whole below the edge.
  if (const auto& banner = p->panelBanner()) banner->setY(PanelBanner::kPlateRise);
  p->setShowMiddleBg(true);
  // The middle background takes the stage height less 200: a stage of 960 gives 760.
  p->redrawMidbg(services().settings().stageHeight() - kMiddleLess);
  return p;
}

// Collects the platform, the client version and a lookup for client variables, and lets the rules
// turn them into settings_. The lookup captures nothing and asks view::services() on each call, so
// it does not depend on this constructor's locals.
PromotionPanel::PromotionPanel() {
  showTop = false;
  showCenter = false;
  auto& s = services();
  rules::SettingsFacts facts;
  facts.osType = frame::g::status().setUserOS();
  facts.osText = rt::platformFacts().os;
  facts.clientVer = s.settings().clientVer();
  facts.vars = [](std::string_view name) { return view::services().clientVarText(name); };
  settings_ = rules::promotionSettings(facts);
}

void PromotionPanel::moduleInit() {
  auto& s = services();
  mainUrl_ = activityBase();
  // The default path steps in only when the lookup gives no value at all. Path and base are joined
  // as they stand in requestPromotion, with no slash added between them.
  listPath_ = s.clientVarText(keys::kVarListPath).value_or(std::string(keys::kDefaultListPath));
  const auto ane = frame::g::event().runEventBridge(std::string(keys::kShareAdapter));
  std::string answers;
  for (const auto& a : ane) answers += a.toString() + " ";
  // Several handlers may answer the bridge. All the answers are logged, but only the first
  // decides, and no answer at all counts as no share adapter.
  aneOk_ = !ane.empty() && ane.front().toBoolean();
  log(frame::LogType::_UserAction, std::string(keys::kLogAne) + answers);
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&PromotionPanel::doReturn)});
}

void PromotionPanel::moduleAddStage() {
  // Raised before requestPromotion runs, so that the new request carries the new number and
  // replies to earlier openings no longer match.
  ++opening_;
  list_.clear();
  shown(title_, kit::label(*this, {.name = "title", .x = kTitleX, .y = kTitleY, .text = keys::kTextTitle,
                                   .centred = true}));
  titleOnBanner(title_);
  if (!pane_) {
    // The pane takes the stage height less 230 and never a negative height: 960 gives 730, while
    // 200 gives 0.
    const double height = std::max(0.0, services().settings().stageHeight() - kPaneLess);
    shown(pane_, kit::list<PromotionBar>(*this, {.name = "activities", .rect = {kPaneX, kPaneY, kPaneWidth, height},
                                                 .rowHeight = PromotionBar::kHeight, .onRow = tap(&PromotionPanel::onRow)}));
  }
  // The local rows are built before the request goes out, so the window has content while the
  // server is still answering, or if it never does.
  setContent();
  requestPromotion();
}

void PromotionPanel::moduleDelStage() {
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
  kit::clear(pane_);
  // A share that returns after the window closed finds no row to relabel. shareId_ is kept, so
  // shareCallBack can still count that share and claim it.
  shareRow_.reset();
}

void PromotionPanel::doReturn() {
  scene::closeWindow(sharedAs(this));
  scene::switchModule(keys::kHomeModule);
}

void PromotionPanel::requestPromotion() {
  if (mainUrl_.empty()) {
    log(frame::LogType::_Ordinary, std::string(keys::kLogNoServer));
    return;
  }
  auto accounts = services().settings().userAccountList().getAll();
  // The zone comes from the first account of the list, and is 0 when there is none. It ends the
  // address: with the default path and zone 7, the request goes to the base followed by
  // client/activity/gid/7.
  const uint32_t zone = accounts.empty() ? 0 : accounts.front().zoneId();
  const std::string url = mainUrl_ + listPath_ + std::to_string(zone);
  // Copied by value into the callback. Reading opening_ when the reply arrives would compare the
  // counter with itself and let every late reply through.
  const uint64_t opening = opening_;
  // A failed fetch is logged by the request; the local rows stay until the next opening.
  auto take = tap(&PromotionPanel::responsePromotion);
  lib::HTTPBase::create(url, rt::makeFunction([take, opening](lib::HTTPBase& r) { take(opening, r.data); }),
                        false, nullptr, true, true);
}

void PromotionPanel::responsePromotion(uint64_t opening, const std::string& body) {
  // If the window was closed and opened again, the first reply arrives with 1 while opening_ is 2,
  // and is dropped here.
  if (opening != opening_ || !pane_) return;
  if (body.empty()) {
    log(frame::LogType::_ErrorLog, std::string(keys::kLogNoActivities));
    return;
  }
  auto parsed = rules::parseActivities(body);
  if (!parsed) {
    // Not an activity list: the local rows stay, as for a failed fetch.
    log(frame::LogType::_Warning, std::string(keys::kLogBadActivities) + body.substr(0, 200));
    return;
  }
  // The new list replaces the old one whole, and only after it parsed; a bad body leaves list_ as
  // it was.
  list_ = std::move(*parsed);
  setContent();
}

// Reads the facts afresh at each call and leaves the choice of rows to rules::localRows. That is
// why a rebuild after a claim or a failed claim shows the new state without patching single rows.
void PromotionPanel::addLocalRows(std::vector<PromotionBar::Row>& records) {
  auto info = services().info();
  rules::LocalFacts facts;
  facts.runMs = frame::g::loop().now();
  facts.commentOk = settings_.commentOk;
  facts.aneOk = aneOk_;
  facts.hasKeju = settings_.hasKeju;
  facts.commentState = info.activity().comment_task_state();
  facts.shareNum = info.activity().share_task_num();
  facts.shareTaskIds = shareTaskIds();
  const rules::LocalRows local = rules::localRows(facts);
  // Editions without the share adapter are normal: a warning, not an error.
  if (local.shareOff) log(frame::LogType::_Warning, std::string(keys::kLogShareOff));
  for (const auto& row : local.rows) records.push_back({.local = row});
}

void PromotionPanel::setContent() {
  if (!pane_) return;
  std::vector<PromotionBar::Row> records;
  addLocalRows(records);
  // Becomes true when a shown activity has a usable banner address whose picture is not stored
  // yet. It is worked out before kit::fill, since filling a row can itself fetch and store its
  // banner. The sweep below compares against the whole list_, not only the activities shown.
  bool renew = false;
  for (const auto& a : list_) {
    if (!rules::shownActivity(a)) continue;
    records.push_back({.activity = a});
    const auto address = rules::bannerAddress(mainUrl_, a.imageLink);
    if (address && !services().scratchPicture(*address)) renew = true;
  }
  kit::fill(pane_, records, &PromotionBar::setInfo);
  // Measured again: the pane takes taps on rows it knows the extent of.
  if (!renew) return;
  // A new banner is on its way: the stored ones the list no longer names leave the banner folder.
  if (const auto folder = rules::bannerFolder(mainUrl_, list_))
    for (const auto& path : rules::staleBanners(mainUrl_, list_, services().scratchAddresses(*folder)))
      services().deleteScratchPicture(path);
}

void PromotionPanel::onRow(const kit::RowTap& tapped) {
  auto row = std::dynamic_pointer_cast<PromotionBar>(tapped.row);
  if (!row) return;
  // The banner opens the row; the button over it only while it is enabled.
  if (tapped.part != PromotionBar::kBannerPart && tapped.part != PromotionBar::kButtonPart) return;
  // A disabled button swallows its own tap, but a tap on the banner beside it still opens the same
  // row.
  if (tapped.part == PromotionBar::kButtonPart && !row->button()->enabled()) return;
  pId_ = row->id;
  auto info = services().info();
  switch (row->kind) {
    case RowKind::Share: {
      auto read = services().read();
      auto share = read ? read->fenxiangneirong().getItem("task_id", static_cast<int32_t>(row->id)) : std::nullopt;
      if (!share) return;
      // shareCallBack takes no arguments and learns from these two what was shared, so they are
      // set before the bridge is handed the callback.
      shareId_ = row->id;
      shareRow_ = row;
      frame::g::event().runEventBridge(std::string(keys::kShareUrlPicture), lang(std::to_string(share->share())),
                                       lang(std::to_string(share->share_pic())),
                                       rt::Function(tap(&PromotionPanel::shareCallBack)));
      return;
    }
    case RowKind::Exam: {
      const int64_t gate = services().clientVarInteger(vars::kImperialOpenLevel);
      // The gate level itself is enough: with a gate of 30, level 30 enters and level 29 gets the
      // tip. Both sides are compared as signed 64-bit numbers.
      if (static_cast<int64_t>(info.user().level()) >= gate) {
        services().playSound(keys::kSoundTap, keys::kSoundTeamEffects);
        scene::closeWindow(sharedAs(this));
        scene::switchModule(keys::kItemImperial);
      } else {
        services().tips(keys::kTipExamLocked);
      }
      return;
    }
    case RowKind::Review: {
      // Without a review address the tap does nothing, and so claims nothing either.
      if (settings_.commentUrl.empty()) return;
      login::NoticeSheet::openAddress(settings_.commentUrl);
      // Once applyClaim has set the state to 3, a further tap still opens the page but sends no
      // claim.
      if (info.activity().comment_task_state() == 2) sendClaim(keys::COMMENT_ID, std::nullopt);
      return;
    }
    case RowKind::Server:
      // Only an http or https address opens, handed over as one argument.
      if (!row->link.empty()) login::NoticeSheet::openAddress(row->link);
      return;
  }
}

void PromotionPanel::shareCallBack() {
  // The row is a reused cell and may show something else by now, so its id and kind are checked
  // before the label changes.
  if (auto row = shareRow_.lock(); row && row->id == shareId_ && row->kind == RowKind::Share)
    row->setBtn(keys::kTextShared, true);
  auto activity = services().info().activity();
  // Taken before the count and state change, since these are the values a failed claim puts back.
  const ShareBefore before{activity.share_task_num(), activity.share_task_state()};
  activity.setShare_task_num(before.num + 1);
  // The rule is told whether there was a share before this one: an old count of 0 passes false, 1
  // or more passes true. State 2 then stands while the claim is under way, and applyClaim makes it
  // 3. When no claim is due, only the count has changed.
  if (model::progression::afterShare(before.num != 0) == model::progression::AfterShare::SendCompletion) {
    activity.setShare_task_state(2);
    sendClaim(shareId_, before);
  } else {
    services().tips(keys::kTipShareCounted);
  }
}

// A share passes its earlier values in `restore`; a review passes nullopt, as nothing was changed
// before its claim.
void PromotionPanel::sendClaim(uint32_t taskId, std::optional<ShareBefore> restore) {
  auto rq = std::make_shared<game::net::CS_PACK_PLAYER_COMPLETE_TASK_RQ>();
  rq->miCompleteTaskCount = 1;
  // The id is sent as 16 bits, so only task ids up to 65535 arrive whole.
  rq->miCompleteTaskIDList->push_back(static_cast<uint16_t>(taskId));
  log(frame::LogType::_UserAction, std::string(keys::kLogClaimSent) + std::string(keys::kLogClaimTask) +
                                           std::to_string(taskId));
  // A claim changes the player's state: never sent again on its own. Its award reaches the models whatever
  // became of the screen; a claim that does not go through gives the share back.
  auto summary = std::make_shared<std::string>();
  // apply leaves the award's text in a shared string and show reads it from there, so both
  // callbacks keep it alive after this function returns. apply captures no panel, which lets it
  // run without the screen.
  send(rq, {.changesState = true},
       {.apply = [taskId, summary](game::net::SC_PACK_PLAYER_COMPLETE_TASK_RS& rs) { *summary = applyClaim(taskId, rs); },
        .show = [this, summary] { showPrize(*summary); },
        .fault = [restore](const handle::RequestFault& fault) {
          if (fault.refused())
            log(frame::LogType::_SocketInfo, std::string(keys::kLogClaimReply) + std::to_string(fault.result));
          // Undoes what shareCallBack did: a share that started at count 0 and state 1 stood at 1
          // and 2 during the claim, and returns to 0 and 1.
          if (restore) {
            auto activity = services().info().activity();
            activity.setShare_task_num(restore->num);
            activity.setShare_task_state(restore->state);
          }
          faults(keys::kLogClaimWrongId)(fault);
        },
        .failed = &PromotionPanel::rebuildIfShown});
}

// Marks the task as claimed, then books the award. An empty result means there is nothing to
// announce, and showPrize then opens no prompt.
std::string PromotionPanel::applyClaim(uint32_t taskId, game::net::SC_PACK_PLAYER_COMPLETE_TASK_RS& rs) {
  log(frame::LogType::_SocketInfo, std::string(keys::kLogClaimReply) + std::to_string(rs.miResult));
  auto activity = services().info().activity();
  if (taskId == keys::COMMENT_ID) activity.setComment_task_state(3);
  else activity.setShare_task_state(3);
  auto read = services().read();
  if (!read) return {};
  auto info = services().info();
  const rules::AwardResult result =
      rules::applyActivityAward(info, *read, *rs.moAward, [](std::string_view id) { return lang(id); });
  // Listeners are told once per card and once per item, not once per award: three cards and two
  // items make three runs of the first bridge and two of the second.
  for (size_t i = 0; i < result.cardsAdded; ++i) frame::g::event().runEventBridge(std::string(keys::kCardCountChanged));
  for (size_t i = 0; i < result.itemsAdded; ++i) frame::g::event().runEventBridge(std::string(keys::kQuestGoodsChanged));
  return result.summary;
}

// Does nothing while the window is closed; the next opening builds its rows from the models
// anyway.
void PromotionPanel::rebuildIfShown() {
  if (pane_ && parent()) setContent();
}

void PromotionPanel::showPrize(const std::string& summary) {
  // Comes before the check for an empty summary, so the claimed row is redrawn even when no prompt
  // follows.
  rebuildIfShown();
  if (summary.empty()) return;
  prizeAlert_ = prompt(prompts::SharePrize{.text = summary, .onOk = tap(&PromotionPanel::okFun)});
}

// The member is emptied before the prompt closes, so no handle to a closed prompt stays behind.
void PromotionPanel::okFun() { closePrompt(std::exchange(prizeAlert_, rt::Value())); }

}  // namespace view::promotion
