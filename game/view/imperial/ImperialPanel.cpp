/*
 * Runs the lobby as a chain in which the flags on the exam info decide where an opening starts:
 * fetchRanking leads through onRanking to dataStep, which goes on to fetchData and onData or
 * straight to draw. onData either draws, sends a quit and fetches again, or opens the quiz. draw
 * rebuilds the whole content from ranking_, the exam info and vars_, reusing three long-lived
 * bars, so clearRows has to detach them first. Taps on those bars lead to decideStart, which
 * judges the player's tries again, and to claim, which holds claiming_ while its request is open.
 */
#include "game/view/imperial/ImperialPanel.h"

#include <algorithm>
#include <string>

#include "engine/display/MouseEvent.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/control/Scene.h"
#include "game/handle/AwardDataManager.h"
#include "game/handle/Request.h"
#include "game/model/info_arena.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/TableRules.h"
#include "game/model/system_root.h"
#include "game/net/arena.h"
#include "game/net/card.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/imperial/ImperialKeys.h"
#include "game/view/imperial/MyRankingBar.h"
#include "game/view/imperial/StartExamBar.h"
#include "ui/display/BitmapText.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/language/LanguageManage.h"

namespace view::imperial {
namespace {

namespace net = game::net;
namespace rules = model::rules;

constexpr double kMiddleLess = 143, kBackX = 50, kBackY = 130, kTitleY = 88, kPaneWidth = 610;
constexpr double kHeaderHeight = 40, kHeaderTextY = 10, kGap = 6;
// Shared by the two fetches, which only read; quit and claim pass changesState instead.
constexpr handle::RequestOptions kExamRead{.repeat = 2, .alertOnFailure = true};
// How far the bottom bar's round buttons rise above the end of the centre.
constexpr double kBarRise = 55;


void action(const std::string& line) { log(frame::LogType::_UserAction, line); }
void socketLog(const std::string& line) { log(frame::LogType::_SocketInfo, line); }


// The prize packs of the player's level.
std::vector<rules::PackItem> prizeItems(const rules::ExamVars& vars) {
  std::vector<rules::PackItem> out;
  // Without the read model the list stays empty, and the start row is then drawn with no prizes.
  auto read = services().read();
  if (!read) return out;
  const auto level = static_cast<int32_t>(services().info().user().level());
  // Two steps: the prize id and the player's level give the gift packs, then each pack's id
  // selects its item rows. A pack with several rows adds several items, in the order of the table.
  for (int32_t gift : model::progression::rewardPacks(read->jianglipipei(), level, {static_cast<int32_t>(vars.prizeId)}, false)) {
    for (const auto& item : read->libao().getList("gift_id", rt::Value(static_cast<double>(gift))))
      out.push_back({static_cast<uint32_t>(item.award_type()), item.award_value()});
  }
  return out;
}

}  // namespace

std::shared_ptr<ImperialPanel> ImperialPanel::create() {
  // The constructor is protected, so std::make_shared could not reach it. The panel must be owned
  // by a shared_ptr, because leaveTo hands out a shared pointer to itself.
  auto p = std::shared_ptr<ImperialPanel>(new ImperialPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  p->redrawMidbg(services().settings().heightCenter() - kMiddleLess);
  return p;
}

void ImperialPanel::moduleInit() {
  auto& s = services();
  // vars_ is filled only here; startState, draw and onData work from these values and do not look
  // the client variables up again.
  vars_ = rules::examVars([&s](std::string_view n) -> std::optional<int64_t> { return s.clientVarInteger(n); });
  kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                      .onTap = tap(&ImperialPanel::leaveTo, keys::kItemIndex)});
  start_ = StartExamBar::create();
  // The whole row starts: after its own tap sound.
  start_->addEventListener(rt::MouseEvent::CLICK, tap(&ImperialPanel::decideStart));
  // The two bars are of one class and are made once. draw places them only when there is something
  // to show, and their names tell them apart.
  today_ = MyRankingBar::create();
  today_->setName("today");
  own_ = MyRankingBar::create();
  own_->setName("own");
}

void ImperialPanel::moduleAddStage() {
  // Each opening gets its full number of quit rounds again.
  quits_ = 0;
  shown(title_, kit::label(*this, {.name = "title", .x = services().settings().stageWidth() / 2.0, .y = kTitleY,
                              .text = keys::kTextLobbyTitle, .centred = true}));
  titleOnBanner(title_);
  // The pane ends where the bottom bar's buttons begin, so the bar's tabs stay usable (the centre's height
  // less 105, below the title, ran under them).
  const double height =
      std::max(kHeaderHeight, std::min(services().settings().heightCenter() - kPaneLess,
                                       services().settings().heightCenter() - kPaneY - kTitleY - kBarRise));
  // With a centre 800 high, the pane gets 800 - 105 - 88 - 55 = 552. On a very low centre the
  // height stops at 40, one header's worth, and cannot turn negative.
  shown(pane_, kit::pane(*this, {.name = "lobby", .x = kPaneX, .y = kPaneY + kTitleY, .w = kPaneWidth, .h = height}));
  // The ranking comes first because onRanking continues the chain by itself. When both fetches are
  // already marked as done, dataStep draws at once from the ranking_ kept from before.
  if (!services().info().exam().isReqExamRanking()) return fetchRanking();
  dataStep();
}

void ImperialPanel::moduleDelStage() {
  // The rows go, but ranking_ stays: the flag on the exam info may still say the ranking was
  // fetched, and the next opening would then draw from it without asking.
  clearRows();
  content_.reset();
}

// The item is a view and is also bound into taps that run later, so its text must outlive them;
// the callers here pass constants from keys.
void ImperialPanel::leaveTo(std::string_view item) {
  scene::closeWindow(sharedAs(this));
  scene::switchModule(item);
}

// The retry member decides where the chain resumes: fetchRanking runs it from the start, while
// fetchData repeats only the second step and keeps the ranking already received.
void ImperialPanel::failureAlert(std::string_view content, void (ImperialPanel::*retry)()) {
  // The button says to try again: it does.
  alert({.title = lang(keys::kTextFailTitle), .content = std::string(content),
         .exit = app::PromptButton{lang(keys::kTextFailButton), tap(retry)}});
}

void ImperialPanel::fetchRanking() {
  action("已经发送获取科举排名的请求");
  // The ranking lives on the lobby: a reply for a lobby that has gone changes nothing, and the next opening
  // asks again. A lost request shows the lobby's own alert that asks again.
  send(std::make_shared<net::CS_PACK_PLAYER_IMPERIAL_EXAM_RANK_RQ>(), kExamRead,
       {.apply = [](net::SC_PACK_PLAYER_IMPERIAL_EXAM_RANK_RS& rs) {
          socketLog("请求科举排名回应, 结果码:" + std::to_string(rs.miResult));
        },
        .show = &ImperialPanel::onRanking,
        .fault = faults({}),
        .failed = [this](const handle::RequestFault& fault) {
          // A refusal is left to the fault handler above; only a missing reply gets the alert with
          // the retry button.
          if (fault.why != handle::RequestFailure::NoReply) return;
          action("连接服务器失败,请求科举排名失败");
          failureAlert(keys::kFailRanking, &ImperialPanel::fetchRanking);
        }});
}

void ImperialPanel::onRanking(net::SC_PACK_PLAYER_IMPERIAL_EXAM_RANK_RS& rs) {
  // Replaces the old list instead of adding to it. Places are not stored: draw derives them from
  // the position in this vector, so the order of the reply must be kept, and a skipped null entry
  // moves the later ones up by one.
  ranking_.clear();
  for (const auto& e : *rs.moImperialExamList) {
    if (!e) continue;
    ranking_.push_back({e->miUserID, e->mstrName, e->miSession, e->miRightNum, e->miTimer, e->mbIsAwarded});
  }
  auto exam = services().info().exam();
  // The ranking belongs to the exam before the current one. A first entry with session 12 makes
  // the current exam 13; an empty ranking makes it 1.
  exam.setCurExamNum(ranking_.empty() ? 1 : ranking_.front().Session + 1);
  // Set before dataStep, so that a later opening skips this fetch even if the data request that
  // follows fails.
  exam.setIsReqExamRanking(true);
  socketLog("获取到科举排名信息:" + std::to_string(ranking_.size()) + "条");
  dataStep();
}

void ImperialPanel::dataStep() {
  // Reached both from an opening with a known ranking and from onRanking, so the data is asked for
  // only once the ranking is there.
  if (!services().info().exam().isReqExamData()) return fetchData();
  draw();
}

void ImperialPanel::fetchData() {
  action("已经发送获取科举进度数据的请求");
  // What the progress means is decided by the lobby that asked (a stale attempt is given up, a running one
  // resumed): a reply for a lobby that has gone changes nothing, and the next opening asks again.
  send(std::make_shared<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_RQ>(), kExamRead,
       {.apply = [](net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS& rs) {
          socketLog("请求科举进度回应, 结果码:" + std::to_string(rs.miResult));
        },
        .show = &ImperialPanel::onData,
        .fault = faults({}),
        .failed = [this](const handle::RequestFault& fault) {
          if (fault.why != handle::RequestFailure::NoReply) return;
          action("连接服务器失败,请求科举进度数据失败");
          failureAlert(keys::kFailData, &ImperialPanel::fetchData);
        }});
}

void ImperialPanel::onData(net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS& rs) {
  // A reply without data counts as a default-constructed record. The conditional yields a
  // temporary here, and binding it to the const reference keeps it alive to the end of the method.
  const auto& d = rs.moData ? *rs.moData : net::Stru_PLAYER_IMPERIAL_EXAM_CL_DATA_EX();
  auto exam = services().info().exam();
  exam.setIsReqExamData(true);
  exam.setAnswerType(d.miLibID);
  exam.setExamType(d.miExamType);
  exam.setFreeNum(d.miFreeNum);
  exam.setMoneyNum(d.miMoneyNum);
  // The answer count and the time, measured against vars_, decide the case. The kinds and counts
  // above are stored before that, so they are in place whichever way it goes.
  switch (rules::examData(d.miAnswerIDCount, d.miTime, vars_)) {
    case rules::ExamData::Draw:
      quits_ = 0;
      exam.setTime(d.miTime);
      exam.setResult(d.miResult);
      return draw();
    case rules::ExamData::Abandon:
      // With kMaxQuits at 2, the first two Abandon results each send a quit and the third shows
      // the alert. A Draw result sets the count back to 0.
      if (quits_ >= kMaxQuits) {
        // The server keeps reporting the attempt it was told to end: no more rounds of quit and fetch.
        alert({.title = lang(keys::kTextAlertTitle), .content = lang(keys::kTextStale),
               .exit = app::PromptButton{lang(keys::kTextOk), {}}});
        return;
      }
      return quit();
    case rules::ExamData::Resume:
      // Marked before the switch, so that the quiz module opens with the exam already flagged as
      // running.
      exam.setIsExaming(true);
      scene::switchModule(keys::kItemQuiz);
      return;
  }
}

void ImperialPanel::quit() {
  // Counted on sending, not on success, so refused quits use up rounds too and the loop between
  // quit and fetchData stays bounded.
  ++quits_;
  action("进度数据超过2小时, 已经发送放弃科举答题的请求");
  // Captures nothing of the lobby and fetches the exam info anew when it runs, so the handlers
  // below can use it without touching the panel.
  auto forget = [] {
    auto exam = services().info().exam();
    exam.setIsReqExamData(false);
    exam.setIsExaming(false);
  };
  // Whatever the reply holds, the attempt is fetched again; only a lost request stops here. A refusal shows
  // nothing: the next fetch tells where the attempt stands.
  send(std::make_shared<net::CS_PACK_PLAYER_IMPERIAL_EXAM_BEGIN_ANSWER_QUIT_RQ>(), {.changesState = true},
       {.apply = [forget](net::SC_PACK_PLAYER_IMPERIAL_EXAM_BEGIN_ANSWER_QUIT_RS&) {
          action("由于超过2小时,成功结束科举答题");
          forget();
        },
        .show = &ImperialPanel::fetchData,
        .fault = [forget](const handle::RequestFault& fault) {
          faults({})(fault);
          if (fault.why == handle::RequestFailure::NoReply) return action("没有成功结束科举答题");
          forget();
        },
        .failed = [this](const handle::RequestFault& fault) {
          // A refusal goes on to the fetch just as a success does through show; with no reply the
          // chain ends.
          if (fault.why != handle::RequestFailure::NoReply) fetchData();
        }});
}

rules::ExamStart ImperialPanel::startState() const {
  // Worked out anew on each call. draw uses it for the look of the start row and decideStart for
  // the tap, so a change of vip or rmb since the last drawing counts at the moment of the tap.
  auto info = services().info();
  auto exam = info.exam();
  const bool known = exam.isReqExamData();
  return rules::examStart(known ? exam.FreeNum() : rules::kUnknownFreeUsed, known ? exam.MoneyNum() : rules::kUnknownPaidUsed,
                          info.user().vip(), info.user().rmb(), vars_);
}

// Handlers are removed before a row leaves its parent. The start, today and own bars are only
// detached and stay alive for the next draw; the other rows are let go. The null checks allow a
// call before the bars exist.
void ImperialPanel::clearRows() {
  for (const auto& row : others_) {
    row->removeHandler();
    if (row->parent()) row->parent()->removeChild(row);
  }
  others_.clear();
  for (auto* bar : {&today_, &own_})
    if (*bar) {
      (*bar)->removeHandler();
      if ((*bar)->parent()) (*bar)->parent()->removeChild(*bar);
    }
  if (start_) {
    start_->removeHandler();
    if (start_->parent()) start_->parent()->removeChild(start_);
  }
  kit::drop(header_);
  kit::drop(headerBg_);
}

void ImperialPanel::draw() {
  if (!pane_) return;  // left before the reply: the model is up to date, nothing to draw
  clearRows();
  content_ = rt::Sprite::create();
  content_->setName("content");
  auto info = services().info();
  auto exam = info.exam();
  const auto state = startState();
  const bool canStart = state != rules::ExamStart::None;
  // The fee is shown for a paid start even when the player is short of money, since canStart is
  // still true then; a free start and no start show 0.
  const uint32_t cost = state == rules::ExamStart::Free || !canStart ? 0 : static_cast<uint32_t>(vars_.fee);
  start_->updateView(canStart, prizeItems(vars_), cost, exam.Time() > 0);
  content_->addChild(start_);
  // y is the running top edge of the next row. Each block that is drawn adds its own height, so a
  // missing block leaves no hole.
  double y = StartExamBar::kHeight + kGap;
  if (exam.Time() > 0) {
    today_->updateView(0, exam.Result(), static_cast<uint32_t>(exam.Time()), false);
    today_->setY(y);
    content_->addChild(today_);
    y += today_->rowHeight();
  }
  const uint32_t self = info.user().id();
  const auto mine = std::find_if(ranking_.begin(), ranking_.end(), [self](const ExamRankRow& r) { return r.UserID == self; });
  if (mine != ranking_.end()) {
    // The mark is only ever raised here. ranking_ may be older than a claim made in this lobby, so
    // an entry that still reads 0 must not clear it.
    if (!exam.isGettedPrize() && mine->isAwarded != 0) exam.setIsGettedPrize(true);
    // The place is the index plus one: the entry at index 4 is shown as rank 5. The last argument
    // asks for a separator only when today's row stands above.
    own_->updateView(static_cast<uint32_t>(mine - ranking_.begin()) + 1, mine->RightNum, mine->Timer, true, exam.Time() > 0);
    // updateView makes a new claim button each time, so the listener has to be attached after it,
    // on every draw.
    if (const auto& button = own_->claimButton()) button->mouseListener(tap(&ImperialPanel::claim));
    own_->setClaimable(!exam.isGettedPrize());
    own_->setY(y);
    y += own_->rowHeight();
  }
  if (!ranking_.empty()) {
    headerBg_ = kit::picture(*content_, {.name = "headerBg", .y = y, .art = keys::kPicHeader});
    if (headerBg_) headerBg_->setWidth(kPaneWidth);
    header_ = kit::label(*content_, {.name = "header", .x = kPaneWidth / 2, .y = y + kHeaderTextY, .text = keys::kTextHeader,
                                     .values = {rt::Value(static_cast<double>(ranking_.front().Session))}, .centred = true});
    y += kHeaderHeight;
  }
  for (size_t i = 0; i < ranking_.size(); ++i) {
    auto row = OtherRankingBar::create();
    row->updateView(ranking_[i], static_cast<uint32_t>(i + 1));
    row->setY(y);
    y += OtherRankingBar::kHeight;
    content_->addChild(row);
    others_.push_back(std::move(row));
  }
  // The own row stands above the others.
  if (mine != ranking_.end()) content_->addChild(own_);
  // The pane receives the content only when all rows are in place.
  kit::refill(pane_, content_);
}

void ImperialPanel::decideStart() {
  services().playSound(keys::kSoundButton, keys::kSoundGroup);
  auto exam = services().info().exam();
  const auto start = startState();
  switch (start) {
    case rules::ExamStart::Free:
      action("本次使用免费次数答题");
      // Stored before leaving, because the kind choice that opens next only adds the answer type.
      exam.setExamType(rules::examWay(start));
      return leaveTo(keys::kItemSelect);
    case rules::ExamStart::Paid:
      action("本次使用元宝答题");
      exam.setExamType(rules::examWay(start));
      return leaveTo(keys::kItemSelect);
    case rules::ExamStart::PaidShort: {
      action("人民币不够,不能用元宝答题");
      alert({.title = lang(keys::kTextAlertTitle), .content = lang(keys::kTextShortAlert),
             .yes = app::PromptButton{lang(keys::kTextTopUp), tap(&ImperialPanel::leaveTo, keys::kItemTopUp)},
             .no = app::PromptButton{lang(keys::kTextCancel), {}}});
      return;
    }
    case rules::ExamStart::None:
      action("本日答题次数已经用尽");
      alert({.title = lang(keys::kTextAlertTitle), .content = lang(keys::kTextNoTry),
             .exit = app::PromptButton{lang(keys::kTextOk), {}}});
      return;
  }
}

void ImperialPanel::claim() {
  // Keeps a second tap from sending another claim while one is open. onClaimed and the failed
  // handler release it.
  if (claiming_) return;
  claiming_ = true;
  action("已经发送科举答题的领奖请求");
  // The gains panel stands on the own row while the lobby lives; the award reaches the player's state
  // either way.
  const auto panel = gainsPanel({.on = own_});
  send(std::make_shared<net::CS_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RQ>(), {.changesState = true},
       {.apply =
            [panel](net::SC_PACK_PLAYER_AWARD_IMPERIAL_EXAM_RS& rs) {
              socketLog("科举答题领奖回应, 结果码:" + std::to_string(rs.miResult));
              // This handler captures the gains panel but not the lobby. The mark set here makes
              // the next draw disable the claim button.
              services().info().exam().setIsGettedPrize(true);
              services().info().user().setExamRewarded(false);
              if (rs.moAward) view::applyAward(*rs.moAward, panel);
            },
        .show = &ImperialPanel::onClaimed,
        .fault =
            [](const handle::RequestFault& fault) {
              faults({})(fault);
              if (fault.why == handle::RequestFailure::NoReply) action("科举答题的领奖请求失败");
            },
        .failed = [this] { claiming_ = false; }});
}

void ImperialPanel::onClaimed() {
  claiming_ = false;
  // Takes the button off at once, without a full redraw.
  if (own_) own_->dropClaim();
}

}  // namespace view::imperial
