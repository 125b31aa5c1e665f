/*
 * Runs the sect and guild task screen: it shows the current task of a chain or a question with
 * three answers, sends claims, answers and give-ups, and sells further guild tasks. Entering the
 * stage picks the view and either requests a task or builds from the one already held. A reply is
 * first applied to the player's models and then shown; its outcome leads, through a wrong-answer
 * animation or a gains panel where needed, back to createTask, which clears and rebuilds the
 * content, or to the end of the chain. Purchases keep their quota and price between the offer and
 * the confirmation.
 */
#include "game/view/quest/SectTaskPanel.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/base/Numbers.h"
#include "engine/display/MouseEvent.h"
#include "engine/display/Shape.h"
#include "engine/display/Stage.h"
#include "engine/tween/TweenManager.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/control/ControlKeys.h"
#include "game/control/ControlTask.h"
#include "game/control/Scene.h"
#include "game/handle/AlertManager.h"
#include "game/handle/AwardDataManager.h"
#include "game/handle/Request.h"
#include "game/model/info_arena.h"
#include "game/model/info_copy.h"
#include "game/model/info_guild.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/PackRules.h"
#include "game/model/rules/progression/QuestRules.h"
#include "game/net/guild.h"
#include "game/net/task.h"
#include "game/view/Lang.h"
#include "game/view/components/Kit.h"
#include "game/view/quest/PrizeFlow.h"
#include "game/view/quest/QuestKeys.h"
#include "game/view/quest/TaskChainState.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"

namespace view::quest {
namespace {

namespace net = game::net;
using model::progression::ChainView;

constexpr double kPadding = 20, kTitleX = 130, kTitleY = 18, kLineY = 52, kContentY = 64, kBlockGap = 14, kLineGap = 5;
constexpr double kAnswerX = 50, kButtonsBelow = 45, kButtonSpacing = 150, kFigureRise = 10;
constexpr double kWrongLeft = 180, kWrongAbove = 200, kWrongRise = 30, kWrong2Above = 320, kWrong2Sink = 20;
constexpr double kCoinsX = 120, kBuyRight = 80;

// A refused task request shows the server's text and changes nothing; a lost one is also logged (the
// connection has offered its retry).
void taskFault(const handle::RequestFault& fault) {
  // These two failures mean that no usable answer came back, so they leave a line in the user log
  // besides what the general handler does for every fault.
  if (fault.why == handle::RequestFailure::ShortBody || fault.why == handle::RequestFailure::NoReply)
    log(frame::LogType::_UserAction, std::string(keys::kLogTaskFailed));
  ViewSprite::faults(keys::kLogTaskFailed)(fault);
}

// The reward rows' picture and label by award type; none for a type the list does not know.
struct RewardKind {
  int32_t type;
  // An empty label leaves the label column blank. Types 1 and 2 use that, since their value is
  // already the name of a card or a piece of equipment.
  std::string_view icon, label;
};
// The types are unique here. The lookup in createTaskView runs through the whole table without
// stopping, so of two rows with one type the later would win.
constexpr RewardKind kRewardKinds[] = {
    {4, "art/icon_s_gold.png", "GGQ20011"},     {10, "art/icon_s_rmb.png", "GGQ20010"},
    {11, "art/icon_s_prestige.png", "GGQ20009"}, {12, "art/icon_s_honor.png", "GGQ20012"},
    {14, "art/icon_s_friendship.png", "GGQ20013"}, {15, "art/icon_s_power.png", "GGQ20014"},
    {16, "art/icon_s_energy2.png", "GGQ20015"},  {17, "art/icon_s_exp.png", "GGQ20008"},
    {1, "art/game_icon_card.png", ""},           {2, "art/game_icon_card.png", ""},
    {13, "art/icon_bangpaizijin.png", "GGQ20016"}, {24, "art/icon_bangbi.png", "GGQ20017"},
    {25, "art/icon_banggong.png", "GGQ20018"},
};

// Whether a gain object of the award manager has anything to show.
bool gainsShow(const rt::Object& gains) {
  // Strings count when they are not empty, other values when their number is not 0. An object
  // holding 0 and 50 has something to show; one of zeros and empty strings has not, and playGains
  // then skips the gains panel.
  for (const auto& [key, value] : gains.entries()) {
    if (value.isString() ? !value.toString().empty() : value.toNumber() != 0) return true;
  }
  return false;
}

// The task's text: lines that wrap inside the panel, 10 px apart.
std::shared_ptr<rt::TextField> contentText(rt::DisplayObjectContainer& panel, double y, const std::string& text) {
  auto field = kit::field(panel, {.name = "content", .x = kPadding, .y = y,
                                  .w = SectTaskPanel::kPanelWidth - 2 * kPadding, .h = 20, .wrap = true});
  // The field grows with its wrapped lines instead of keeping the height of 20. createTaskView
  // reads that height afterwards to place whatever comes below, so text and leading must both be
  // set before the field is returned.
  field->setAutoSize("left");
  ui::language().setField(field, std::string(keys::kTextTaskContent), {rt::Value(text)});
  rt::TextFormat look;
  look.leading = 10;
  field->setTextFormat(look);
  return field;
}

// The panel's picture stretched to the size the content needs, under everything else.
std::shared_ptr<rt::DisplayObject> panelPicture(rt::DisplayObjectContainer& panel, double w, double h) {
  auto bg = kit::picture(panel, {.name = "panelBg", .art = keys::kPicSectBg});
  // A missing picture or one without size is returned as it is, because the scales below divide by
  // its width and height.
  if (!bg || bg->width() <= 0 || bg->height() <= 0) return bg;
  bg->setScaleX(w / bg->width());
  bg->setScaleY(h / bg->height());
  // The height of a task panel is known only after its texts are laid out, so the picture is added
  // last there and has to be moved behind them.
  panel.setChildIndex(bg, 0);
  return bg;
}

// The clock's milliseconds since 1970 pass 32 bits: the seed takes their low half.
uint32_t seedOf(double nowMs) { return static_cast<uint32_t>(rt::wholeNumberOr<uint64_t>(nowMs, 0)); }

}  // namespace

// The panel has to be owned by a shared_ptr from the start: closing the window and clearing its
// text fields both go through shared_from_this().
std::shared_ptr<SectTaskPanel> SectTaskPanel::create() { return std::shared_ptr<SectTaskPanel>(new SectTaskPanel()); }

SectTaskPanel::SectTaskPanel() : random_(seedOf(services().nowMs())) {}

// Builds the parts that outlive a single task: figure, wrong-answer pictures, content holder and
// purchase bar. Of these just the content holder is attached here. The others join when a view
// needs them, and the figure's picture waits until moduleAddStage knows the view.
void SectTaskPanel::moduleInit() {
  const double h = services().settings().stageHeight();
  figure_ = rt::Bitmap::create();
  figure_->setName("guide");
  figure_->setX(kFigureX);
  // Before the screen has a parent, onStage returns the value unchanged; bounce computes the
  // position again once the figure is in use.
  figure_->setY(onStage(h - kFigureLess));
  wrong1_ = rt::Bitmap::create();
  wrong1_->setName("wrong1");
  wrong2_ = rt::Bitmap::create();
  wrong2_->setName("wrong2");
  content_ = rt::Sprite::create();
  content_->setName("content");
  addChild(content_);
  // The purchase bar: a white band across the stage with the quota text, the buy button and the coins.
  bar_ = rt::Sprite::create();
  bar_->setName("purchaseBar");
  const double w = services().settings().stageWidth();
  auto& g = bar_->graphics();
  // Three strips from top to bottom: an opaque line of 1 px, the half-transparent band of
  // kBarHeight, and a fainter line of 1 px, which makes kBarHeight + 2 in height.
  g.beginFill(0xFFFFFF, 1);
  g.drawRect(0, 0, w, 1);
  g.endFill();
  g.beginFill(0xFFFFFF, 0.5);
  g.drawRect(0, 1, w, kBarHeight);
  g.endFill();
  g.beginFill(0xFFFFFF, 0.8);
  g.drawRect(0, kBarHeight + 1, w, 1);
  g.endFill();
  bar_->setY(onStage(h - kBarLess));
  buy_ = kit::button(*bar_, {.name = "buy", .x = w - kBuyRight, .y = kBarHeight / 2, .text = " ",
                             .skin = kit::Skin::BTN_GOUMAI, .onTap = tap(&SectTaskPanel::buyTasks)});
  coinIcon_ = kit::picture(*bar_, {.name = "coin", .x = kCoinsX - 40, .y = kBarHeight / 2 - 15, .art = keys::kPicGuildCoin});
}

// Decides what the screen opens with. The quota comes first because the purchase flow depends on
// it, then the view, whose kind settles the figure's picture, its resting height and whether a
// request is needed.
void SectTaskPanel::moduleAddStage() {
  auto info = services().info();
  auto temp = info.indexTemp();
  // The purchases made today follow from the quota and the guild's level row.
  if (auto read = services().read()) {
    // When no quota can be worked out, quota_ and the stored number of purchases keep their
    // earlier values. The number is written back to the shared model because the price lookup and
    // the purchase request read it from there.
    if (auto q = model::progression::guildQuota(read->bangpaidengji(), temp.max_alliance_task_num(), info.alliance().level())) {
      quota_ = q;
      temp.setAlliance_already_buy(q->purchases);
    }
  }
  log(frame::LogType::_UserAction, "quota " + std::to_string(temp.max_alliance_task_num()) + " ended " +
                                       std::to_string(temp.alliance_task_num()) + " task " +
                                       std::to_string(temp.alliance_task_id()) + " bought " +
                                       std::to_string(temp.alliance_already_buy()));
  const int32_t kind = temp.cur_task_view();
  viewKnown_ = kind == 0 || kind == 1;
  if (!viewKnown_) {
    log(frame::LogType::_ErrorLog, std::string(keys::kLogBadView));
    // Leaves before any request or figure: with neither kind known, view_ would still hold an
    // earlier or default value.
    return;
  }
  view_ = kind == 0 ? View::Sect : View::Guild;
  // The height above the bottom of the stage at which the figure's lower edge rests; bounce adds
  // its 10 px swing to this.
  bounceBase_ = view_ == View::Sect ? 480 : 300;
  figure_->setBitmapData(services().picture(view_ == View::Sect ? keys::kPicSectGuide : keys::kPicGuildGuide));
  if (view_ == View::Sect) {
    // Task id -1 asks for a task when nothing has ended and none is held. Once there is a task or
    // a finished count, the view is built from what the models hold.
    if (ended() == 0 && currentTask() == 0)
      sendTask(-1, 0, 0);
    else
      createTask();
  } else {
    // The guild chain has one more case. With an allowance of 3, 1 task ended and no current task,
    // id 0 is sent to get the next one; with 3 of 3 ended nothing is sent and the finished view
    // appears.
    if (ended() == 0 && currentTask() <= 0) {
      sendTask(-1, 0, 0);
    } else if (cap() > ended()) {
      if (currentTask() <= 0)
        sendTask(0, 0, 0);
      else
        createTask();
    } else {
      showAllDone();
    }
  }
  bounce(true);
}

// Undoes what a run on the stage left behind, so that the same panel can enter again, perhaps with
// the other view.
void SectTaskPanel::moduleDelStage() {
  // The figure's bounce starts itself again each time it completes, so it has to be killed here or
  // it would go on without the screen.
  frame::g::tweens().killTweensOf(rt::TweenTargetKey(figure_));
  frame::g::tweens().killTweensOf(rt::TweenTargetKey(wrong1_));
  frame::g::tweens().killTweensOf(rt::TweenTargetKey(wrong2_));
  for (auto* pic : {&wrong1_, &wrong2_})
    if ((*pic)->parent()) (*pic)->parent()->removeChild(*pic);
  figure_->setBitmapData(nullptr);
  figure_->setY(onStage(services().settings().stageHeight() - kFigureLess));
  closeAlert();
  clearContent();
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
  // Killing the tweens also drops the callback to wrongSunk, which would have lowered this flag;
  // left up, it would make busy() refuse the buttons.
  isPlaying_ = false;
}

// ---- requests ----

void SectTaskPanel::sendTask(int32_t taskId, uint32_t params, uint32_t giveUp) {
  auto rq = std::make_shared<net::CS_PACK_PLAYER_COMPLETE_TASK_TYPE_RQ>();
  rq->miTaskType = static_cast<uint8_t>(model::progression::chainTaskType(view_));
  rq->miTaskID = taskId;
  rq->miParams = params;
  rq->miGiveUp = giveUp;
  // The chain's models follow the reply whether the screen still stands or not; the screen then shows the
  // outcome.
  auto outcome = std::make_shared<ChainOutcome>();
  // apply takes the view and the task as they are at sending and does not touch the panel, so a
  // later change of view cannot misdirect the reply. It fills the shared outcome, which show then
  // reads; show does use the panel.
  send(rq, {.changesState = true},
       {.apply = [view = view_, current = currentTask(), outcome](net::SC_PACK_PLAYER_COMPLETE_TASK_TYPE_RS& rs) {
          *outcome = applyTaskReply(view, current, rs);
        },
        .show = [this, outcome] { showOutcome(*outcome); },
        .fault = taskFault});
}

void SectTaskPanel::showOutcome(const ChainOutcome& outcome) {
  switch (outcome.kind) {
    case ChainOutcome::Kind::Started: return nextStep(outcome.nextId);
    // The flag goes up before the animation starts, so that taps on the buttons are ignored until
    // wrongSunk lowers it.
    case ChainOutcome::Kind::Wrong:
      isPlaying_ = true;
      return playWrong();
    case ChainOutcome::Kind::Ended: return playGains(outcome.gains, outcome.nextId);
  }
}

void SectTaskPanel::playGains(const std::shared_ptr<rt::Object>& gains, uint32_t nextId) {
  if (!gains || !gainsShow(*gains)) return nextStep(nextId);
  // Flag and next id are stored before the gains are played, because the panel's end may be
  // reported from inside that call. gainsDone has then lowered the flag already, and the check
  // after the call does not advance the chain a second time.
  awaitingGains_ = true;
  nextAfterGains_ = nextId;
  services().playPrizeResult(rt::Value(gains), gainsPanel({.top = 0, .onOver = tap(&SectTaskPanel::gainsDone)}));
  // Without a gain panel to wait for, the chain goes on at once.
  if (awaitingGains_ && !services().getPrizePlaying()) gainsDone();
}

void SectTaskPanel::gainsDone() {
  // Both the gains panel and playGains itself can call this; whichever comes first takes the step
  // and the other finds the flag down.
  if (!awaitingGains_) return;
  awaitingGains_ = false;
  nextStep(nextAfterGains_);
}

// stepAfter judges from the id of the following task whether the chain goes on; both replies
// without gains and finished gains panels come through here.
void SectTaskPanel::nextStep(uint32_t nextId) {
  if (model::progression::stepAfter(nextId) == model::progression::ChainStep::NextTask)
    createTask();
  else
    overTask();
}

// The end of a chain differs by view. The sect screen closes and returns to the home module, while
// the guild screen stays and rebuilds, which shows the finished view when no task row or allowance
// is left.
void SectTaskPanel::overTask() {
  if (view_ == View::Sect) {
    scene::closeWindow(shared_from_this());
    scene::switchModule(game::control::keys::kHomeModule);
    log(frame::LogType::_UserAction, std::string(keys::kLogSectAllDone));
    return;
  }
  log(frame::LogType::_UserAction, std::string(keys::kLogGuildAllDone));
  createTask();
}

// ---- building ----

void SectTaskPanel::clearContent() {
  task_.empty();
  conditions_.clear();
  rewards_.clear();
  markers_.clear();
  answerList_.reset();
  panelBg_.reset();
  // The language layer needs the container itself to clear its fields, so this comes before panel_
  // is released.
  if (panel_) ui::language().containerClear(panel_);
  panel_.reset();
  // The buttons are children of content_ and not of panel_, so dropping the panel alone would
  // leave them standing.
  content_->removeChildren();
  // The panel and its buttons are placed in stage terms, as the bar and the figure are.
  content_->setY(onStage(0));
  if (bar_->parent()) bar_->parent()->removeChild(bar_);
  if (figure_->parent()) figure_->parent()->removeChild(figure_);
  // showAllDone raises this flag after calling clearContent; the other way round it would be lost
  // here.
  allDone_ = false;
}

// Draws the guild's purchase bar anew. Its two labels are kept in holders of their own and not in
// task_, so emptying the task's fields does not reach them. Adding the bar at the end attaches it
// again after clearContent took it off.
void SectTaskPanel::showBar(bool allDoneView) {
  // Strictly more: an allowance of 5 with 4 ended still has one left, with 5 ended it is used up.
  const bool left = cap() > ended();
  barTextId_ = left ? keys::kTextQuotaLeft : keys::kTextQuotaUsed;
  shown(barText_, kit::label(*bar_, {.name = "barText", .x = kPadding, .y = 12, .text = barTextId_}));
  const auto c = model::progression::guildCoinsText(services().info().alliance().me().money(), allDoneView);
  coinsShown_ = c;
  shown(coins_, kit::label(*bar_, {.name = "coins", .x = kCoinsX, .y = kBarHeight / 2,
                                   .text = c.textId, .values = {rt::Value(static_cast<double>(c.value))}}));
  addChild(bar_);
}

// Turns a height on the stage into this screen's own coordinates by subtracting where its origin
// lies in the outermost holder. If the screen starts 90 px below the holder's top, a stage height
// of 800 becomes 710.
double SectTaskPanel::onStage(double stageY) const {
  // The design space is that of the outermost holder under the stage; this screen's origin stands in it under
  // the top bar as a module, at its top as a window.
  std::shared_ptr<rt::DisplayObject> top;
  // The walk stops short of the Stage, so top ends as the direct child of the stage that contains
  // this screen.
  for (auto p = parent(); p && !dynamic_cast<rt::Stage*>(p.get()); p = p->parent()) top = p;
  if (!top) return stageY;
  return stageY - top->globalToLocal(localToGlobal({0, 0})).y;
}

// clearContent detaches the figure at every rebuild. Adding it after the panel puts it in front of
// the content, and bounce replaces a swing that is still running.
void SectTaskPanel::addFigure() {
  addChild(figure_);
  bounce(true);
}

// Swings the figure between two heights, one second each way. With a stage height of 1000, a base
// of 480 and the screen at the stage's top, its lower edge goes to 510 on the way up and 520 on
// the way down.
void SectTaskPanel::bounce(bool up) {
  frame::g::tweens().killTweensOf(rt::TweenTargetKey(figure_));
  const double h = services().settings().stageHeight();
  const double bottom = onStage(h - bounceBase_ - (up ? kFigureRise : 0));
  rt::TweenVars vars;
  // Subtracting the figure's own height places its lower edge and not its top, so pictures of
  // different heights stand on the same line.
  vars.set("y", bottom - figure_->height());
  // Each swing starts the opposite one when done, so the motion has no end of its own; the kill at
  // the top keeps two such loops from running side by side.
  vars.onComplete = tap(&SectTaskPanel::bounce, !up);
  frame::g::tweens().to(figure_, 1, std::move(vars));
}

// Rebuilds the screen from the current task and is where opening, replies, purchases and wrong
// answers meet. It clears first, so a branch that returns early leaves an empty content and no
// remains of the old task.
void SectTaskPanel::createTask() {
  isPlaying_ = false;
  clearContent();
  ui::language().bitmapFieldClear(std::static_pointer_cast<rt::DisplayObjectContainer>(shared_from_this()));
  auto read = services().read();
  const int64_t id = currentTask();
  std::optional<model::QuestInfoModel> row =
      read && id > 0 ? read->questInfo().getItem("task_id", rt::Value(static_cast<int32_t>(id))) : std::nullopt;
  // In the guild view a used-up allowance counts as finished even when a task row is found: 3
  // ended of 3 shows the finished view.
  if (view_ == View::Guild && (!row || cap() <= ended())) {
    log(frame::LogType::_ErrorLog, std::string(keys::kLogGuildNoTask));
    return showAllDone();
  }
  if (!row) {
    // A task the table lacks is a fault of the data; no task at all (id 0) is only noted.
    const std::string_view kind = id != 0 ? frame::LogType::_ErrorLog : frame::LogType::_UserAction;
    log(kind, std::string(keys::kLogNoSectRow));
    log(kind, std::string(keys::kLogSectId) + std::to_string(id));
    return;
  }
  // A positive answer_type marks a question and is at the same time its id in the question table;
  // ordinary tasks go on below.
  if (row->answer_type() > 0) {
    setCurrent(id, 2);
    log(frame::LogType::_UserAction, "question " + std::to_string(row->answer_type()));
    auto question = read->kejutiku().getItem("question_id", rt::Value(row->answer_type()));
    if (!question) {
      log(frame::LogType::_UserAction, std::string(keys::kLogNoQuestion));
      return;
    }
    // The right answer stands first in the pool, so its place on the screen comes from order
    // alone. The order 2, 0, 1 shows the second wrong answer first, the right one second and the
    // first wrong one last. The entries of order must stay within 0 to 2.
    const std::array<int32_t, 3> pool{question->answer_right(), question->answer_wrong1(), question->answer_wrong2()};
    const auto order = model::progression::answerOrder(std::uniform_real_distribution<double>(0.0, 1.0)(random_));
    for (size_t i = 0; i < 3; ++i) answers_[i] = pool[static_cast<size_t>(order[i])];
    // Matches the first marker, which createTaskView draws as chosen; an answer sent without any
    // press is therefore the first one.
    choice_ = 1;
    return createTaskView(row->answer_type(), *row);
  }
  // The engine brings the condition's state up to date (a silver condition follows the silver held now).
  if (auto engine = questEngine()) {
    auto& index = view_ == View::Sect ? engine->m_sectFinshIdObj : engine->m_allianceFinshIdObj;
    // The condition types are copied out before an evaluator runs, so the index is not being
    // walked while evaluators work.
    std::vector<int32_t> types;
    if (auto it = index.find(static_cast<int32_t>(id)); it != index.end())
      for (const auto& entry : it->second.lib) types.push_back(entry.condition.condition_type());
    // The evaluator's name is the view's prefix and the type, as in sectFinish4 for condition type
    // 4.
    for (int32_t type : types)
      engine->runEvaluator((view_ == View::Sect ? "sectFinish" : "allianceFinish") + std::to_string(type));
  }
  log(frame::LogType::_UserAction, "task " + std::to_string(id));
  // The 0 stands for no question. This comes after the evaluators because the view reads the
  // task's state for its texts and button.
  createTaskView(0, *row);
}

// Lays out the task from top to bottom with y as the running position: title, text, then answers
// or conditions, then rewards. The total gives the panel's height, and from that follow the
// background, the panel's place and the buttons.
void SectTaskPanel::createTaskView(int32_t questionId, const model::QuestInfoModel& quest) {
  auto read = services().read();
  if (!read) return;
  auto info = services().info();
  const double stageW = services().settings().stageWidth(), stageH = services().settings().stageHeight();
  if (view_ == View::Guild) showBar(false);
  panel_ = rt::Sprite::create();
  panel_->setName("panel");
  content_->addChild(panel_);
  addFigure();

  auto label = [&](rt::DisplayObjectContainer& parent, std::string_view name, double x, double y,
                   std::string_view text, std::vector<rt::Value> values) {
    return shown(task_, kit::label(parent, {.name = name, .x = x, .y = y, .text = text, .values = std::move(values)}));
  };
  // Title and count.
  label(*panel_, "title", kTitleX, kTitleY, view_ == View::Sect ? keys::kTextSectTitle : keys::kTextGuildTitle, {});
  // The task on screen is the one after those ended: 2 ended of 10 reads as 3 and 10.
  countShown_ = {ended() + 1, cap()};
  shown(task_, kit::label(*panel_, {.name = "count", .x = kPanelWidth - kPadding - 80, .y = kTitleY,
                                    .text = keys::kTextChainCount,
                                    .values = {rt::Value(static_cast<double>(countShown_.first)),
                                               rt::Value(static_cast<double>(countShown_.second))}}));
  auto line = rt::Shape::create();
  line->setName("titleLine");
  line->graphics().beginGradientFill(rt::GradientType::Linear, {0xFFFFFF, 0xFFFFFF}, {0.8, 0}, {0, 255});
  line->graphics().drawRect(kPadding, kLineY, kPanelWidth - 2 * kPadding, 1);
  line->graphics().endFill();
  panel_->addChild(line);

  double y = kContentY;
  // Tolerates a field that could not be made, in which case the position stays where it was.
  auto advance = [&y](const auto& t) {
    if (t) y += t->height();
  };
  if (questionId > 0) {
    auto question = read->kejutiku().getItem("question_id", rt::Value(questionId));
    advance(contentText(*panel_, y, question ? lang(question->question_des()) : std::string()));
    y += kBlockGap;
    answerList_ = rt::Sprite::create();
    answerList_->setName("answers");
    answerList_->setX(kPadding);
    answerList_->setY(y);
    // The whole band takes the presses, answers and gaps alike.
    answerList_->graphics().beginFill(0, 0);
    // Three rows with two gaps between them. The rows below are spaced by the same sum and y moves
    // on by the same height, so the three places have to change together.
    answerList_->graphics().drawRect(0, 0, 400, 3 * kMarkerHeight + 2 * kAnswerGap);
    answerList_->graphics().endFill();
    panel_->addChild(answerList_);
    for (int i = 0; i < 3; ++i) {
      const double my = i * (kMarkerHeight + kAnswerGap);
      auto marker = shown(task_, kit::picture(*answerList_, {.name = "marker" + std::to_string(i), .y = my,
                                                             .art = i == 0 ? keys::kPicChosen : keys::kPicNotChosen}));
      if (marker) markers_.push_back(marker);
      label(*answerList_, "answer" + std::to_string(i), kAnswerX, my + 10, keys::kTextAnswer,
            {rt::Value(lang(answers_[static_cast<size_t>(i)]))});
    }
    // The presses go to the band as a whole and not to a marker or label; onChooseResult finds the
    // answer from the position.
    answerList_->setMouseChildren(false);
    answerList_->addEventListener(rt::MouseEvent::MOUSE_DOWN, tap(&SectTaskPanel::onChooseResult));
    y += 3 * kMarkerHeight + 2 * kAnswerGap;
  } else {
    advance(contentText(*panel_, y, lang(quest.task_dec())));
    y += kBlockGap;
    for (const auto& c : model::progression::sectTaskConditions(read->questCondition(), quest.task_id())) {
      std::string_view id;
      rt::Value value;
      // State 1 is the finished state. It decides the text for types 47 and 56, while silver is
      // compared directly below.
      const bool met = currentState() == 1;
      switch (c.condition_type()) {
        case 4:
          // Holding exactly the needed sum is enough: with 500 asked and 500 held the condition
          // reads as met.
          id = info.user().gold() < c.condition_value_min() ? keys::kTextSilverShort : keys::kTextSilverMet;
          value = rt::Value(static_cast<double>(c.condition_value_min()));
          break;
        case 47:
          id = met ? keys::kTextStrengthenMet : keys::kTextStrengthenOpen;
          value = rt::Value(lang(quest.complete_condition_des()));
          break;
        case 56: {
          id = met ? keys::kTextGateMet : keys::kTextGateOpen;
          auto gate = read->copySmall().getItem("gate_id", rt::Value(c.condition_value_min()));
          value = rt::Value(gate ? lang(gate->gate_name()) : std::string());
          break;
        }
        // Continues the loop over the conditions, so a type without a text here takes no line and
        // no space.
        default: continue;
      }
      auto t = shown(task_, kit::label(*panel_, {.name = "condition" + std::to_string(conditions_.size()), .x = kPadding,
                                                 .y = y, .text = id, .values = {value}}));
      // A label that was not made is left out of the list and does not push the next one down.
      if (!t) continue;
      conditions_.push_back(t);
      y += t->height() + kLineGap;
    }
  }
  y += kBlockGap;
  // The reward list: the task's pack by the kinds the view lists, 40 px a row.
  auto pack = model::progression::taskRewardPack(read->questCondition(), read->jianglipipei(), read->libao(),
                                                 quest.task_id(), info.user().level());
  const bool guild = view_ == View::Guild;
  auto lines = model::progression::taskRewardLines(pack, guild);
  for (const auto& l : lines) {
    const RewardKind* kind = nullptr;
    for (const auto& k : kRewardKinds)
      if (k.type == l.award_type()) kind = &k;
    if (kind) {
      shown(task_, kit::picture(*panel_, {.name = "rewardIcon" + std::to_string(rewards_.size()), .x = kPadding, .y = y,
                                          .art = kind->icon}));
      if (!kind->label.empty()) label(*panel_, "rewardLabel", kPadding + 40, y + 5, kind->label, {});
      rt::Value value(static_cast<double>(l.award_value()));
      // For cards and equipment the number is replaced by a name looked up by award id; a row
      // missing from the table gives an empty text.
      if (l.award_type() == 1) {
        auto card = read->cardRole().getItem("card_id", rt::Value(l.award_id()));
        value = rt::Value(card ? lang(card->Cname()) : std::string());
      } else if (l.award_type() == 2) {
        auto equip = read->cardEquip().getItem("id", rt::Value(l.award_id()));
        value = rt::Value(equip ? lang(equip->Name()) : std::string());
      }
      if (auto t = shown(task_, kit::label(*panel_, {.name = "reward" + std::to_string(rewards_.size()), .x = kPadding + 150,
                                                     .y = y + 5, .text = keys::kTextRewardValue, .values = {value}})))
        rewards_.push_back(t);
    }
    y += kRewardRow;
  }
  // The guild list ends with an extra row, but not under an empty pack, where there would be
  // nothing to close.
  if (guild && !pack.empty()) {
    shown(task_, kit::picture(*panel_, {.name = "rewardClose", .x = kPadding, .y = y, .art = keys::kPicRewardClose}));
    if (auto t = shown(task_, kit::label(*panel_, {.name = "reward" + std::to_string(rewards_.size()), .x = kPadding + 40,
                                                   .y = y + 5, .text = keys::kTextRewardClose})))
      rewards_.push_back(t);
    y += kRewardRow;
  }
  const double height = y + kPadding;
  panelBg_ = panelPicture(*panel_, kPanelWidth, height);
  // The lower edge is fixed and the panel grows upward: with the edge at 700, a height of 300 puts
  // the top at 400 and a height of 350 at 350. The buttons below keep their place whatever the
  // text's length.
  const double bottom = stageH - kPanelBottomLess;
  panel_->setX(stageW - kPanelWidth - kPadding);
  panel_->setY(bottom - height);
  // The buttons stand under the panel; the return button at its top left.
  const double by = bottom + kButtonsBelow, cx = panel_->x() + kPanelWidth / 2;
  if (questionId > 0) {
    shown(task_, kit::button(*content_, {.name = "answer", .x = cx, .y = by, .text = keys::kTextOk,
                                         .onTap = tap(&SectTaskPanel::setAnswer)}));
  } else {
    // The two buttons stand 75 px to either side of the panel's middle. The label follows the
    // state at building, while setComplete reads the state again when tapped.
    shown(task_, kit::button(*content_, {.name = "complete", .x = cx - kButtonSpacing / 2, .y = by,
                                         .text = currentState() == 1 ? keys::kTextClaimTask : keys::kTextGo,
                                         .onTap = tap(&SectTaskPanel::setComplete)}));
    shown(task_, kit::button(*content_, {.name = "giveUp", .x = cx + kButtonSpacing / 2, .y = by,
                                         .text = keys::kTextGiveUp, .onTap = tap(&SectTaskPanel::setFail)}));
  }
  shown(task_, kit::button(*content_, {.name = "back", .x = panel_->x() + 10, .y = panel_->y() + 10,
                                       .skin = kit::Skin::RETURN_BUTTON, .onTap = tap(&SectTaskPanel::goBack)}));
}

// The guild's finished view; both calls to it come from guild branches, so title, bar and return
// button are the guild's. The panel has a fixed size, since its text does not vary with a task.
void SectTaskPanel::showAllDone() {
  clearContent();
  allDone_ = true;
  showBar(true);
  const double stageW = services().settings().stageWidth(), stageH = services().settings().stageHeight();
  constexpr double kW = 385, kH = 350;
  panel_ = rt::Sprite::create();
  panel_->setName("panel");
  content_->addChild(panel_);
  panelBg_ = panelPicture(*panel_, kW, kH);
  panel_->setX(stageW - kW - kPadding);
  panel_->setY(stageH - kPanelBottomLess - kH);
  shown(task_, kit::label(*panel_, {.name = "title", .x = kTitleX, .y = kTitleY, .text = keys::kTextGuildTitle}));
  const double quota = static_cast<double>(cap());
  // The finished view shows the allowance on both sides, not ended + 1, which would run past it: 5
  // and 5 for an allowance of 5.
  countShown_ = {cap(), cap()};
  shown(task_, kit::label(*panel_, {.name = "count", .x = kW - kPadding - 80, .y = kTitleY, .text = keys::kTextChainCount,
                                    .values = {rt::Value(quota), rt::Value(quota)}}));
  shown(task_, kit::label(*panel_, {.name = "content", .x = kPadding, .y = kContentY, .text = keys::kTextTaskContent,
                                    .values = {rt::Value(lang(keys::kTextAllDone))}}));
  addFigure();
  shown(task_, kit::button(*content_, {.name = "backToGuild", .x = panel_->x() + kW / 2,
                                       .y = panel_->y() + kH + kButtonsBelow, .text = keys::kTextBackToGuild,
                                       .onTap = tap(&SectTaskPanel::goBack)}));
}

// ---- the player's choices ----

void SectTaskPanel::onChooseResult(const rt::Value& event) {
  auto e = event.nativeRef<rt::MouseEvent>();
  // The list is released at a rebuild and absent for ordinary tasks, so a press without one is
  // dropped.
  if (!e || !answerList_) return;
  const rt::Point p = answerList_->globalToLocal(rt::Point(e->stageX(), e->stageY()));
  // answerAtPress counts the answers from 1 and gives 0 for a press that meets none, which leaves
  // the earlier choice standing.
  if (int answer = model::progression::answerAtPress(p.x, p.y)) pick(answer);
}

// Choices count from 1 and markers from 0: pick(2) lights markers_[1] and sets the others to the
// unchosen picture.
void SectTaskPanel::pick(int answer) {
  choice_ = answer;
  for (size_t i = 0; i < markers_.size(); ++i)
    markers_[i]->setBitmapData(services().picture(static_cast<int>(i) + 1 == answer ? keys::kPicChosen : keys::kPicNotChosen));
}

// Blocks claim, answer and give-up while the wrong-answer animation or a gains panel runs, so that
// no second request is sent for a task whose outcome is still being shown.
bool SectTaskPanel::busy() const { return isPlaying_ || services().getPrizePlaying(); }

void SectTaskPanel::setAnswer() {
  if (busy()) return;
  const int32_t id = static_cast<int32_t>(currentTask());
  // The clamp keeps the index within the three answers: choice 2 reads answers_[1], and a choice
  // of 0 would read the first.
  const int32_t answer = answers_[static_cast<size_t>(std::clamp(choice_, 1, 3) - 1)];
  // The request field is unsigned, so a value of 0 or less is sent as 0 and not as a huge number.
  const uint32_t params = answer > 0 ? static_cast<uint32_t>(answer) : 0;
  log(frame::LogType::_UserAction,
      std::string(keys::kLogSentAnswer) + std::to_string(id) + " 答案ID为:" + std::to_string(params));
  sendTask(id, params, 0);
}

void SectTaskPanel::setFail() {
  if (busy()) return;
  const int32_t id = static_cast<int32_t>(currentTask());
  log(frame::LogType::_UserAction, std::string(keys::kLogSentGiveUp) + std::to_string(id));
  sendTask(id, 0, 1);
}

// One button with two jobs: in state 1 it claims the task, otherwise it takes the player to where
// the condition is met. The state is read at the tap, so it may have changed since the label was
// drawn.
void SectTaskPanel::setComplete() {
  if (busy()) return;
  auto read = services().read();
  if (!read) return;
  const int32_t id = static_cast<int32_t>(currentTask());
  if (currentState() == 1) {
    if (view_ == View::Sect) {
      auto pack = model::progression::taskRewardPack(read->questCondition(), read->jianglipipei(), read->libao(), id,
                                                     services().info().user().level());
      // Just the sect's rewards are checked against the power held. When the check blocks the
      // claim, the alert is shown, nothing is sent, and the task stays claimable for later.
      if (model::progression::sectClaimBlockedByPower(pack, services().info().user().power())) {
        services().alert({.title = lang(keys::kTextPowerTitle), .content = lang(keys::kTextPowerCap), .canClose = true,
                          .exit = app::PromptButton{lang(keys::kTextConfirm), {}}});
        log(frame::LogType::_ErrorLog, std::string(keys::kLogPowerCap));
        return;
      }
    }
    log(frame::LogType::_UserAction, std::string(keys::kLogSentClaim) + std::to_string(id));
    return sendTask(id, 0, 0);
  }
  // The first condition row found for the task decides the destination. Types other than 47 and 56
  // lead nowhere, so the tap has no effect for them.
  auto first = read->questCondition().getItem("task_id", rt::Value(id));
  if (!first) return;
  if (first->condition_type() == 47) {
    scene::closeWindow(shared_from_this());
    scene::switchModule(::items::kStrengthenPanel);
  } else if (first->condition_type() == 56) {
    const int32_t gate = first->condition_value_min();
    // A closed gate gives a tip and leaves this screen as it is; the stored selection is not
    // touched.
    if (!app::AllData::getInstance().copy_getGateOpen(gate)) return services().tips(keys::kTextGateClosed);
    const auto sel = model::progression::gateSelection(gate);
    auto copy = services().info().copy();
    // Type, chapter and gate are stored in the shared copy model before the switch, so that they
    // are in place when the level list opens.
    copy.setSeleteType(sel.type);
    copy.setBig(sel.chapter);
    copy.setSmall(sel.gate);
    services().info().sessionVars().setCopyIsFastMoveFlag(1);
    scene::switchModule(keys::kLevelList);
  }
}

void SectTaskPanel::goBack() {
  scene::closeWindow(shared_from_this());
  scene::switchModule(view_ == View::Sect ? std::string_view(game::control::keys::kHomeModule) : keys::kItemGuildHub);
}

// ---- the wrong answer ----

void SectTaskPanel::playWrong() {
  const double w = services().settings().stageWidth(), h = services().settings().stageHeight();
  wrong1_->setBitmapData(services().picture(keys::kPicWrong1));
  wrong1_->setX(w / 2 - kWrongLeft);
  wrong1_->setY(h / 2 - kWrongAbove);
  addChild(wrong1_);
  rt::TweenVars rise;
  rise.set("y", wrong1_->y() - kWrongRise);
  rise.onComplete = tap(&SectTaskPanel::wrongRisen);
  frame::g::tweens().to(wrong1_, 0.2, std::move(rise));
}

void SectTaskPanel::wrongRisen() {
  const double w = services().settings().stageWidth(), h = services().settings().stageHeight();
  wrong2_->setBitmapData(services().picture(keys::kPicWrong2));
  // The width is read after the picture is set, since an empty bitmap would put the centring off.
  wrong2_->setX((w - wrong2_->width()) / 2);
  wrong2_->setY(h / 2 - kWrong2Above);
  addChild(wrong2_);
  rt::TweenVars sink;
  sink.set("y", wrong2_->y() + kWrong2Sink);
  sink.onComplete = tap(&SectTaskPanel::wrongSunk);
  frame::g::tweens().to(wrong2_, 0.5, std::move(sink));
}

// Ends the animation and lets the chain go on. The flag is lowered before the rebuild, so the new
// buttons answer at once.
void SectTaskPanel::wrongSunk() {
  for (auto* pic : {&wrong1_, &wrong2_})
    if ((*pic)->parent()) (*pic)->parent()->removeChild(*pic);
  isPlaying_ = false;
  // The chain goes on while the sect's count is below its allowance (the guild view always rebuilds).
  if (services().info().sect().sect_task_num() < cap() || view_ == View::Guild)
    createTask();
  else
    overTask();
  // The bitmaps let go of the pictures before these are released by name, so neither still refers
  // to a released picture.
  wrong1_->setBitmapData(nullptr);
  wrong2_->setBitmapData(nullptr);
  services().releasePicture(keys::kPicWrong1);
  services().releasePicture(keys::kPicWrong2);
}

// ---- buying guild tasks ----

void SectTaskPanel::buyTasks() {
  auto read = services().read();
  if (!read) return;
  auto info = services().info();
  auto post = read->bangpaizhiwei().getItem("id", rt::Value(static_cast<int32_t>(info.alliance().me().post())));
  // The text further down reads quota_ without a check of its own, so it relies on Offer being
  // returned only when there is a quota.
  switch (model::progression::guildBuyGate(post, quota_)) {
    case model::progression::BuyGate::Nothing: return;
    case model::progression::BuyGate::PostMayNot: return notice(keys::kTextPostMayNot);
    case model::progression::BuyGate::NoneLeft: return notice(keys::kTextNoneLeftToday);
    case model::progression::BuyGate::Offer: break;
  }
  // The price depends on the purchases already made today, and is kept in price_ so that the
  // confirmation charges by the row that was shown.
  price_ = model::progression::guildTaskPrice(read->bangpairenwujiage(), info.indexTemp().alliance_already_buy());
  std::string priceText;
  // The amount is shown without its sign, so -200 reads as 200. It is widened to 64 bits first,
  // which keeps the sign change from overflowing a 32-bit number. A price of another type leaves
  // the text empty.
  if (price_ && (price_->type() == model::progression::kPriceSilver || price_->type() == model::progression::kPriceIngots))
    priceText = std::to_string(std::abs(static_cast<int64_t>(price_->price1()))) +
                lang(price_->type() == model::progression::kPriceSilver ? keys::kTextPriceSilver : keys::kTextPriceIngots);
  if (!openAlert(lang(keys::kTextBuyAsk, {rt::Value(priceText), rt::Value(static_cast<double>(quota_->row.renwu_max())),
                                           rt::Value(static_cast<double>(model::progression::purchasesLeft(*quota_)))})))
    return;
  alert_->addButton(std::string(keys::kTextOk), tap(&SectTaskPanel::confirmBuy));
  alert_->addButton(std::string(keys::kTextCancel), tap(&SectTaskPanel::closeAlert));
}

// The purchase's game alert, which a tap beside it does not close; false when none could open.
bool SectTaskPanel::openAlert(const std::string& text) {
  // One alert at a time: an earlier one is closed before alert_ is overwritten, or it would stay
  // open with nothing here to close it.
  closeAlert();
  alert_ = handle::AlertManager::getAlert();
  if (!alert_) return false;
  alert_->setClickClose(false);
  alert_->setTitle(lang(keys::kTextPaidTitle));
  alert_->setContent(text);
  return true;
}

// Replaces an open purchase alert, since openAlert closes that first; this is how a shortage of
// silver takes the place of the confirmation.
void SectTaskPanel::notice(std::string_view textId) {
  if (openAlert(lang(textId))) alert_->addButton(std::string(keys::kTextOk), tap(&SectTaskPanel::closeAlert));
}

void SectTaskPanel::closeAlert() {
  if (!alert_) return;
  // The member is emptied before the window closes, so a call that comes back here during the
  // closing finds nothing left to close.
  auto alert = std::move(alert_);
  alert_.reset();
  scene::closeWindow(std::dynamic_pointer_cast<rt::NativeObject>(alert));
}

// Checks the stored price against the silver and ingots held now, which may have changed while the
// alert stood open.
void SectTaskPanel::confirmBuy() {
  auto user = services().info().user();
  switch (model::progression::guildBuyStep(price_, user.gold(), user.rmb())) {
    case model::progression::BuyStep::Nothing: return;
    case model::progression::BuyStep::ShortSilver: return notice(keys::kTextShortSilver);
    case model::progression::BuyStep::ShortIngots:
      closeAlert();
      prompt(prompts::IngotsShort{});
      return;
    case model::progression::BuyStep::Send: break;
  }
  auto rq = std::make_shared<net::CS_PACK_GUILD_BUY_TASK_RQ>();
  rq->miType = 5;
  // The field is one byte wide, so the count is held to 0 to 255: 300 goes out as 255 instead of
  // wrapping round to 44.
  rq->miBuyCount = static_cast<uint8_t>(std::clamp(services().info().indexTemp().alliance_already_buy(), 0, 255));
  log(frame::LogType::_UserAction, std::string(keys::kLogSentBuy));
  // The confirmation stays open while the purchase travels, and after it fails; the purchase reaches the
  // player's state even when the screen has gone.
  const auto panel = gainsPanel();
  // apply holds its own copies of price and gains panel and does not use the screen. The fault
  // handler works without it too and logs a refusal with its result code, a lost reply as a
  // warning, and then passes either on to the general handler.
  send(rq, {.changesState = true},
       {.apply = [price = price_, panel](net::SC_PACK_GUILD_BUY_TASK_RS& rs) { applyTasksBought(rs, price, panel); },
        .show = &SectTaskPanel::onBought,
        // Each ending leaves its line in the user log as well.
        .fault = [](const handle::RequestFault& fault) {
          if (fault.refused())
            log(frame::LogType::_UserAction, std::string(keys::kLogBuyRefused) + std::to_string(fault.result));
          else if (fault.why == handle::RequestFailure::ShortBody || fault.why == handle::RequestFailure::NoReply)
            log(frame::LogType::_Warning, std::string(keys::kLogBuyFailed));
          faults(keys::kLogBuyWrongId)(fault);
        }});
}

void SectTaskPanel::onBought(net::SC_PACK_GUILD_BUY_TASK_RS& rs) {
  closeAlert();
  // The server's count replaces the local one, so the next offer works out the purchases left from
  // it.
  if (quota_) quota_->purchases = rs.miBuyCount;
  // A task still in hand needs just a rebuild to show the larger allowance; without one the first
  // bought task has to be fetched.
  if (currentTask() > 0) return createTask();
  log(frame::LogType::_UserAction, std::string(keys::kLogFetchAfterBuy));
  // The fetch of the first bought task: a refusal keeps the chain as it was.
  auto rq = std::make_shared<net::CS_PACK_PLAYER_COMPLETE_TASK_TYPE_RQ>();
  rq->miTaskType = static_cast<uint8_t>(model::progression::kGuildTaskType);
  rq->miTaskID = 0;
  // The received task id is stored with state 0 before createTask runs, which builds from the
  // stored task. On a fault neither of them runs.
  send(rq, {.changesState = true},
       {.apply = [](net::SC_PACK_PLAYER_COMPLETE_TASK_TYPE_RS& r) { setChainTask(View::Guild, r.miNextTaskID, 0); },
        .show = &SectTaskPanel::createTask,
        .fault = taskFault});
}

}  // namespace view::quest
