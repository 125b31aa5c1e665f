/*
 * Runs a timed quiz as a chain of delayed and networked steps, with state_ naming the current one.
 * The server's question list fills questions_, a count-down plays, and then drawing, answering and
 * feedback repeat until answered_ reaches the list's end and the record is sent for settlement.
 * The award's end and the settle reply meet through awardOver_ before the progress is fetched and
 * the lobby opens. Model changes are made in static functions working on copied values, so they
 * don't need the panel; the delayed screen steps compare a captured activation_ with the current
 * one.
 */
#include "game/view/imperial/ImperialExamPanel.h"

#include <algorithm>
#include <string>

#include "engine/display/MouseEvent.h"
#include "engine/display/Rectangle.h"
#include "engine/display/text/TextFormat.h"
#include "engine/tween/TweenManager.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "frame/time/TimeObj.h"
#include "game/control/Scene.h"
#include "game/handle/AwardDataManager.h"
#include "game/handle/Request.h"
#include "game/model/info_arena.h"
#include "game/model/info_root.h"
#include "game/model/info_user.h"
#include "game/model/rules/progression/ClientVarKeys.h"
#include "game/model/system_root.h"
#include "game/net/arena.h"
#include "game/net/card.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/Kit.h"
#include "game/view/components/NineRects.h"
#include "game/view/imperial/ImperialKeys.h"
#include "ui/display/BitmapText.h"
#include "ui/language/LanguageManage.h"
#include "ui/tween/TweenSubscription.h"

namespace view::imperial {
namespace {

namespace net = game::net;
namespace rules = model::rules;

constexpr double kMiddleLess = 143, kBackX = 50, kBackY = 130, kTitleY = 88;
constexpr double kHeaderY = 160, kNumberX = 40, kTimeX = 230, kRightIconX = 420, kWrongIconX = 510, kCountDx = 34;
constexpr double kBoxX = 26, kBoxY = 200, kBoxW = 588, kBoxH = 150;
// The question stands inside the box's ring, which takes the box's outer 20 pixels on every side.
constexpr double kBoxInset = 20, kQuestionX = kBoxX + kBoxInset, kQuestionY = kBoxY + kBoxInset;
// The text area is what the ring leaves of the box: 150 - 2 * 20 = 110 high, starting at (46,
// 220). A row is 50 high and the rows stand kRowGap = 70 apart, which leaves 20 between them; the
// last ends at 420 + 2 * 70 + 50 = 610, above the buttons at 660.
constexpr double kQuestionH = kBoxH - 2 * kBoxInset, kQuestionSize = 22, kRowW = 400, kRowH = 50, kAnswerDx = 40, kAnswerDy = 12;
// kCommitX holds while the sure button stands beside it, kCentreX when the commit button is alone.
// The price offsets count from the sure button's corner, so its label lands at (380, 700).
constexpr double kButtonsY = 660, kCommitX = 220, kSureX = 420, kCentreX = 320, kSurePriceDx = -40, kSurePriceDy = 40;
constexpr double kFeedbackY = 300, kSecondDy = -80;
// Each count-down picture grows from almost nothing past its size and settles back to it.
constexpr double kCountFrom = 0.01, kCountPeak = 2, kGrowSeconds = 0.5, kSettleSeconds = 0.3;
// The right pictures rise 30 pixels each, the wrong ones rise 30 and then sink 20.
constexpr double kRise = 30, kSink = 20, kFirstMoveSeconds = 0.2, kRightSecondSeconds = 1, kWrongSecondSeconds = 0.5;
// Sent with the kFinishTask bridge once for each settled attempt.
constexpr uint32_t kFinishTaskType = 60;
// One picture's share of the count-down: 0.5 s of growing and 0.3 s of settling fill exactly 800
// ms. Four pictures take 3200 ms, which is kCountDownMs in the header; change the step, the
// tweens, the picture list and that total together.
constexpr double kCountStepMs = 800;
constexpr double kRightFirstMs = 200, kRightAllMs = 1200, kWrongFirstMs = 200, kWrongAllMs = 700;
// The second number of each pair in answers_, telling the server how that question was answered.
constexpr int kFlagOrdinary = 0, kFlagSure = 1;

rt::Value number(double n) { return rt::Value(n); }

void action(const std::string& line) { log(frame::LogType::_UserAction, line); }
void socketLog(const std::string& line) { log(frame::LogType::_SocketInfo, line); }

// Centres by the picture's own width, so x can be set only once the picture exists. The result is
// null when kit::picture gives none, which moveBy accepts.
std::shared_ptr<rt::Bitmap> centredPicture(rt::DisplayObjectContainer& parent, std::string_view art, double y) {
  auto p = kit::picture(parent, {.y = y, .art = art});
  if (p) p->setX((services().settings().stageWidth() - p->width()) / 2);
  return p;
}

// A picture in a holder placed at the picture's centre, so that scaling the holder keeps it centred.
std::shared_ptr<rt::Sprite> scalablePicture(rt::DisplayObjectContainer& parent, std::string_view art, double y) {
  // The holder is returned even when the picture can't be made, so playNumber may scale it without
  // a null check. `y` is the picture's top edge as in centredPicture: a picture 100 high at y =
  // 300 puts the holder at 350 and the picture at -50 inside it.
  auto holder = rt::Sprite::create();
  holder->setName(std::string(art));
  parent.addChild(holder);
  auto p = kit::picture(*holder, {.art = art});
  if (!p) return holder;
  p->setX(-p->width() / 2);
  p->setY(-p->height() / 2);
  holder->setX(services().settings().stageWidth() / 2);
  holder->setY(y + p->height() / 2);
  return holder;
}

// Both axes get the same scale, which keeps the proportions. `then` runs when the tween completes;
// the settling tween passes none, as the next picture is started by its own timer.
std::shared_ptr<rt::Tween> scaleTo(const std::shared_ptr<rt::Sprite>& target, double scale, double seconds, rt::Ease ease,
                                   rt::TweenCallback then = {}) {
  rt::TweenVars vars;
  vars.set("scaleX", scale).set("scaleY", scale);
  vars.ease = ease;
  vars.onComplete = std::move(then);
  return frame::g::tweens().to(target, seconds, std::move(vars));
}

// The goal is worked out from where the target stands now: -30 from y = 300 ends at 270. A missing
// picture gives a null tween, so feedback without art still runs through its timed steps.
std::shared_ptr<rt::Tween> moveBy(const std::shared_ptr<rt::Bitmap>& target, double dy, double seconds) {
  if (!target) return nullptr;
  rt::TweenVars vars;
  vars.set("y", target->y() + dy);
  return frame::g::tweens().to(target, seconds, std::move(vars));
}

}  // namespace

// The constructor is protected and out of make_shared's reach, hence the plain new, owned by the
// shared_ptr at once.
std::shared_ptr<ImperialExamPanel> ImperialExamPanel::create() {
  auto p = std::shared_ptr<ImperialExamPanel>(new ImperialExamPanel());
  p->setBannerType(PanelBanner::ONE);
  p->setShowMiddleBg(true);
  p->redrawMidbg(services().settings().heightCenter() - kMiddleLess);
  return p;
}

// Builds the parts that outlast a showing and leaves the quiz hidden and its buttons disabled
// until questions are there. The rules values in vars_ are read here, not at each attempt;
// applySettled reads the entry fee again when it charges.
void ImperialExamPanel::moduleInit() {
  auto& s = services();
  vars_ = rules::examVars([&s](std::string_view n) -> std::optional<int64_t> { return s.clientVarInteger(n); });
  auto sys = s.settings();
  // The shade takes no touches: the top and bottom bars stay usable under it, and the player may leave by them.
  backdrop_ = rt::Sprite::create();
  backdrop_->setName("backdrop");
  backdrop_->setMouseEnabled(false);
  backdrop_->setMouseChildren(false);
  auto& g = backdrop_->graphics();
  g.beginFill(0x000000, 0.5);
  g.drawRect(sys.stageStartX(), sys.stageStartY(), sys.stageEndX() - sys.stageStartX(), sys.stageEndY() - sys.stageStartY());
  g.endFill();
  back_ = kit::button(*this, {.name = "back", .x = kBackX, .y = kBackY, .skin = kit::Skin::RETURN_BUTTON,
                              .onTap = tap(&ImperialExamPanel::doReturn)});
  // The question box is nine-sliced: its corners keep their size however long the question.
  components::registerDefaultRect();
  // The box may be null when its art can't be made, so later uses test it and the question field
  // falls back on kBoxW, giving 588 - 40 = 548 of width.
  box_ = components::nineRect(keys::kPicBox, kBoxW, kBoxH);
  if (box_) {
    box_->setName("box");
    box_->setX(kBoxX);
    box_->setY(kBoxY);
    addChild(box_);
  }
  // The group must exist before the rows are added to it, and before moduleAddStage calls select,
  // which uses it unchecked.
  group_ = components::SelectGroup::create();
  for (size_t i = 0; i < rows_.size(); ++i) {
    auto row = components::RadioSimpleSelect::create(std::string(components::keys::kPicSelectFalse),
                                                     std::string(components::keys::kPicSelectTrue),
                                                     rt::Rectangle(0, 0, kRowW, kRowH));
    row->setName("answer" + std::to_string(i + 1));
    row->setX(kRowsX);
    row->setY(kRowsY + static_cast<double>(i) * kRowGap);
    // The mark handles no tap itself: the screen selects it through the group.
    row->addEventListener(rt::MouseEvent::CLICK, tap(&ImperialExamPanel::select, i));
    addChild(row);
    group_->addObj(row);
    rows_[i] = row;
  }
  rightIcon_ = kit::picture(*this, {.name = "rightIcon", .x = kRightIconX, .y = kHeaderY, .art = keys::kPicRightIcon});
  wrongIcon_ = kit::picture(*this, {.name = "wrongIcon", .x = kWrongIconX, .y = kHeaderY, .art = keys::kPicWrongIcon});
  question_ = kit::field(*this, {.name = "question", .x = kQuestionX, .y = kQuestionY,
                                 .w = (box_ ? box_->width() : kBoxW) - 2 * kBoxInset, .h = kQuestionH, .wrap = true});
  if (question_) {
    question_->setMultiline(true);
    question_->setWordWrap(true);
    question_->setDefaultTextFormat(rt::TextFormat(std::nullopt, kQuestionSize, 0xFFFFFF));
  }
  commit_ = kit::button(*this, {.name = "commit", .x = kCommitX, .y = kButtonsY, .text = keys::kTextCommit, .skin = kit::Skin::GREEN_2,
                                .onTap = tap(&ImperialExamPanel::onCommitClick)});
  sure_ = kit::button(*this, {.name = "sure", .x = kSureX, .y = kButtonsY, .text = keys::kTextSure, .skin = kit::Skin::GREEN_3,
                              .onTap = tap(&ImperialExamPanel::onUseRmbClick)});
  // The return button is not among the parts switched here, so it stays usable while the exam
  // loads or when no question is found.
  setButtons(false);
  showQuiz(false);
}

// Index 0 puts the shade behind the panel's other children; moduleDelStage takes it out again, so
// each showing adds it anew. The request goes last, when the screen is ready for its reply.
void ImperialExamPanel::moduleAddStage() {
  if (backdrop_) addChildAt(backdrop_, 0);
  select(0);
  shown(title_, kit::label(*this, {.name = "title", .x = services().settings().stageWidth() / 2.0, .y = kTitleY,
                              .text = keys::kTextQuizTitle, .centred = true}));
  titleOnBanner(title_);
  reqExam();
}

// Undoes what a showing built up. The activation number changes first, so a step already scheduled
// finds a different number and returns. The questions and counters stay as they were until the
// next onStart clears them.
void ImperialExamPanel::moduleDelStage() {
  ++activation_;  // nothing scheduled before this runs after it
  clockOn_ = false;
  clearTransient();
  if (question_) question_->setText("");
  if (backdrop_ && backdrop_->parent()) backdrop_->parent()->removeChild(backdrop_);
  // The count-down and feedback pictures are released once clearTransient has removed the sprites
  // that showed them.
  for (std::string_view path : keys::kPicCount) services().releasePicture(path);
  for (std::string_view path : {keys::kPicRight1, keys::kPicRight2, keys::kPicWrong1, keys::kPicWrong2})
    services().releasePicture(path);
  setButtons(false);
  showQuiz(false);
  state_ = State::Loading;
}

// Guards both answer buttons. The state test drops a second tap, since answer moves the state to
// Feedback at once; the range test keeps questions_[answered_] valid.
bool ImperialExamPanel::taking() const { return state_ == State::Question && answered_ < questions_.size(); }

// Parts may still be null, as the labels are first made by updateView and onFps. Switching on also
// shows the sure button whatever the player's VIP level, so updateView hides it afterwards where
// it isn't offered.
void ImperialExamPanel::showQuiz(bool on) {
  if (box_) box_->setVisible(on);
  for (auto* p : {&rightIcon_, &wrongIcon_})
    if (*p) (*p)->setVisible(on);
  for (auto& r : rows_)
    if (r) r->setVisible(on);
  if (question_) question_->setVisible(on);
  for (auto* b : {&commit_, &sure_})
    if (*b) (*b)->setVisible(on);
  for (auto* t : {&number_, &time_, &rightText_, &wrongText_, &surePrice_})
    if (*t) (*t)->setVisible(on);
}

void ImperialExamPanel::setButtons(bool on) {
  for (auto* b : {&commit_, &sure_})
    if (*b) (*b)->setEnabled(on);
}

// A count-down picture at its largest: its sound, then it settles back to its size.
void ImperialExamPanel::countGrown(size_t step) {
  if (!shownCount_) return;
  // Steps 0 to 2 play kSoundCount; step 3, the last of the four pictures, plays kSoundGo.
  services().playSound(step + 1 < std::size(keys::kPicCount) ? keys::kSoundCount : keys::kSoundGo, keys::kSoundGroup);
  motion_ = ui::tweenSubscription(scaleTo(shownCount_, 1, kSettleSeconds, rt::Ease::quadOut()));
}

// May be called with nothing showing, and is called before each new overlay so that two never
// stand together. The tween's subscription is let go before the sprites it moves.
void ImperialExamPanel::clearTransient() {
  motion_ = {};
  shownCount_.reset();
  if (transient_ && transient_->parent()) transient_->parent()->removeChild(transient_);
  transient_.reset();
}

// Starting and settling use the same message class. Here miCount is 0 and no answers are set,
// while settle sends at least one pair, because an attempt without questions never gets that far.
void ImperialExamPanel::reqExam() {
  state_ = State::Loading;
  auto exam = services().info().exam();
  auto rq = std::make_shared<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ>();
  rq->miWay = static_cast<uint8_t>(exam.ExamType());
  rq->miAnswerType = static_cast<uint8_t>(exam.answerType());
  rq->miCount = 0;
  action("已经发送请求开始科举请求");
  send(rq, {.changesState = true},
       {.apply = [](net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS& rs) {
          socketLog("请求开始科举回应, 结果码:" + std::to_string(rs.miResult));
        },
        .show = &ImperialExamPanel::onStart,
        .fault = faults({}, "请求开始科举失败"),
        .failed = [this] { state_ = State::Empty; }});
}

void ImperialExamPanel::onStart(net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS& rs) {
  if (!stage()) return;  // left while the reply was on its way: the next showing starts afresh
  socketLog("科举回应题目列表数量:" + std::to_string(rs.miTitleIDList->size()));
  questions_.clear();
  auto read = services().read();
  // The cap is the smaller of the configured number and what a settle request can carry. The inner
  // max turns a negative setting into 0 before the cast, which would otherwise make it a huge
  // size_t; with 0 all ids are dropped and the state becomes Empty.
  const size_t most = std::min<size_t>(static_cast<size_t>(std::max<int64_t>(0, vars_.questions)), rules::kMaxExamQuestions);
  for (uint32_t id : *rs.miTitleIDList) {
    // The cap counts questions found, not ids read. With a cap of 10 and 12 ids of which the third
    // is missing, ids 1 to 11 give 10 questions and the twelfth stops the loop with a warning.
    if (questions_.size() >= most) {
      log(frame::LogType::_Warning, std::string(keys::kLogTooMany) + std::to_string(rs.miTitleIDList->size()));
      break;
    }
    auto row = read ? read->kejutiku().getItem("question_id", number(id)) : std::nullopt;
    if (!row) {
      log(frame::LogType::_Warning, std::string(keys::kLogMissing) + std::to_string(id));
      continue;
    }
    questions_.push_back(*row);
  }
  // Everything counted per attempt starts over here, including the sure answers bought, as the
  // charge at settlement is worked out from that number.
  answered_ = right_ = wrong_ = sureBought_ = 0;
  answers_.clear();
  if (questions_.empty()) {
    state_ = State::Empty;
    return;
  }
  // Reached with at least one question, which startExam relies on to draw a question rather than
  // settle straight away.
  playNumber();
}

// All steps are scheduled at once, the pictures at 0, 800, 1600 and 2400 ms and the end at 3200
// ms. Each closure carries the activation number of this showing, so leaving midway makes the
// remaining steps do nothing.
void ImperialExamPanel::playNumber() {
  state_ = State::CountDown;
  showQuiz(false);
  clearTransient();
  transient_ = rt::Sprite::create();
  transient_->setName("countDown");
  addChild(transient_);
  const uint32_t activation = activation_;
  for (size_t i = 0; i < std::size(keys::kPicCount); ++i) {
    const double at = static_cast<double>(i) * kCountStepMs;
    after(at, [this, i, activation] {
      if (activation != activation_ || !transient_) return;
      // One picture at a time: the settled one goes before the next starts growing in the same
      // overlay.
      transient_->removeChildren();
      shownCount_ = scalablePicture(*transient_, keys::kPicCount[i], kFeedbackY);
      shownCount_->setScaleX(kCountFrom);
      shownCount_->setScaleY(kCountFrom);
      motion_ = ui::tweenSubscription(scaleTo(shownCount_, kCountPeak, kGrowSeconds, rt::Ease::quintIn(),
                                              rt::TweenCallback(tap(&ImperialExamPanel::countGrown, i))));
    });
  }
  after(kCountDownMs, [this, activation] {
    if (activation != activation_) return;
    clearTransient();
    startClock();
    setButtons(true);
    // Time is counted from the first question, so the count-down isn't part of it. startExam comes
    // last because it draws the question.
    elapsed_ = 0;
    startExam();
  });
}

// Does nothing while a clock runs, so there is one chain of ticks in a showing. moduleDelStage
// clears the flag, which lets the next showing start its own.
void ImperialExamPanel::startClock() {
  if (clockOn_) return;
  clockOn_ = true;
  clockDue_ = frame::g::time().getTime() + 1000;
  scheduleTick();
}

// One tick a second until the screen leaves, each due a second after the last was due, so lateness of
// one frame does not add up over an attempt.
void ImperialExamPanel::scheduleTick() {
  const uint32_t activation = activation_;
  // A tick due at 10000 that runs at 10040 sets the next for 11000 and waits 960 ms. After a stall
  // of several seconds the difference is negative and the wait becomes 0, so the missed ticks
  // follow one another until elapsed_ has caught up.
  after(std::max(0.0, clockDue_ - frame::g::time().getTime()), [this, activation] {
    if (activation != activation_ || !clockOn_) return;
    clockDue_ += 1000;
    onFps();
    scheduleTick();
  });
}

void ImperialExamPanel::onFps() {
  ++elapsed_;
  if (elapsed_ > vars_.timeLimit) action("时间到,请求放弃科举,回到科举主界面");
  // The rule picks both the text and the values to fill in, so the label must take the two
  // together.
  const auto clock = rules::elapsedClock(elapsed_);
  std::vector<rt::Value> values;
  for (int64_t v : clock.values) values.push_back(number(static_cast<double>(v)));
  const bool visible = state_ != State::CountDown;
  shown(time_, kit::label(*this, {.name = "time", .x = kTimeX, .y = kHeaderY, .text = clock.text, .values = values}));
  if (time_) time_->setVisible(visible);
}

// The turning point of the loop, called after the count-down and after each feedback. answered_ is
// both the number of answers given and the index of the next question: with 10 questions, 9 draws
// the last one and 10 settles.
void ImperialExamPanel::startExam() {
  if (answered_ < questions_.size()) return updateView();
  settle();
}

void ImperialExamPanel::updateView() {
  if (questions_.empty() || answered_ >= questions_.size()) return;
  state_ = State::Question;
  action("开始画界面");
  const auto& q = questions_[answered_];
  shown(surePrice_, nullptr);  // drawn again below for a player who may buy a sure answer
  shown(number_, kit::label(*this, {.name = "number", .x = kNumberX, .y = kHeaderY, .text = keys::kTextQuestionNo,
                               .values = {number(answered_ + 1), number(static_cast<double>(questions_.size()))}}));
  shown(rightText_, kit::label(*this, {.name = "rights", .x = kRightIconX + kCountDx, .y = kHeaderY, .text = keys::kTextRightCount,
                                  .values = {number(right_)}}));
  shown(wrongText_, kit::label(*this, {.name = "wrongs", .x = kWrongIconX + kCountDx, .y = kHeaderY, .text = keys::kTextWrongCount,
                                  .values = {number(wrong_)}}));
  if (question_) question_->setText(lang(keys::kTextQuestion, {rt::Value(lang(q.question_des()))}));
  // The right answer's id is first here, but the order on screen comes from the permutation. For
  // an order of {2, 0, 1}, shown_ becomes wrong2, right, wrong1, and the right answer stands in
  // the middle row.
  const uint32_t ids[] = {static_cast<uint32_t>(q.answer_right()), static_cast<uint32_t>(q.answer_wrong1()),
                          static_cast<uint32_t>(q.answer_wrong2())};
  const auto order = rules::answerOrder(std::uniform_real_distribution<double>(0.0, 1.0)(random_));
  for (size_t i = 0; i < 3; ++i) {
    // shown_ keeps ids by row, so a tapped row can be turned back into the answer it displayed.
    shown_[i] = ids[order[i]];
    shown(answerTexts_[i], kit::label(*rows_[i], {.name = "text", .x = kAnswerDx, .y = kAnswerDy, .text = keys::kTextAnswer,
                                             .values = {rt::Value(lang(shown_[i]))}}));
  }
  // Must come after the labels are made and before the VIP test below, which may hide the sure
  // button again. Selecting row 0 drops the choice made for the previous question.
  showQuiz(true);
  select(0);
  setButtons(true);
  if (commit_) commit_->setButtonByType(kit::Skin::GREEN_2, std::string(keys::kTextCommit));
  const int64_t vip = services().info().user().vip();
  const int64_t sureVip = services().clientVarInteger(model::progression::vars::kImperialRmbVipLevel);
  // The required level itself is enough: with 3 required, VIP 3 gets the button and its price and
  // VIP 2 doesn't. Both branches set the commit button's x, since an earlier question may have
  // left it in the other place.
  if (vip >= sureVip) {
    if (commit_) commit_->setX(kCommitX);
    if (sure_) {
      sure_->setVisible(true);
      shown(surePrice_, kit::label(*this, {.name = "surePrice", .x = kSureX + kSurePriceDx, .y = kButtonsY + kSurePriceDy,
                                      .text = keys::kTextCost, .values = {number(static_cast<double>(vars_.surePrice))}}));
    }
  } else {
    if (sure_) sure_->setVisible(false);
    if (commit_) commit_->setX(kCentreX);
  }
}

// `row` must be 0 to 2, as rows_ is indexed unchecked. A tap during feedback can still move the
// mark, but the answer has been recorded by then and the next question selects row 0 again.
void ImperialExamPanel::select(size_t row) {
  selected_ = row;
  group_->selectObj(rows_[row]);
  action("选择了第" + std::to_string(row + 1) + "个答案");
}

void ImperialExamPanel::onCommitClick() {
  if (!taking()) return;
  action("普通答题");
  // Compared by id, because the row of the right answer changes from question to question. The
  // comparison is made before answer advances answered_, so it reads the question on screen.
  answer(kFlagOrdinary, shown_[selected_] == static_cast<uint32_t>(questions_[answered_].answer_right()));
}

void ImperialExamPanel::onUseRmbClick() {
  if (!taking()) return;
  const bool paid = services().info().exam().ExamType() == 1;
  // Sure answers are charged only at settlement, so rmb() still shows the full balance after
  // earlier purchases. The number already bought is passed in to have them counted against it.
  if (!rules::sureAnswerAffordable(paid, sureBought_, services().info().user().rmb(), vars_)) {
    services().alert({.title = lang(keys::kTextAlertTitle),
                      .content = lang(keys::kTextSureShort,
                                      {number(static_cast<double>(rules::committedIngots(paid, sureBought_, vars_)))}),
                      .exit = app::PromptButton{lang(keys::kTextOk), {}}});
    return;
  }
  action("使用元宝答题");
  ++sureBought_;
  // Counted as right locally whichever row is selected; the record still carries the selected
  // row's id, with the sure flag beside it.
  answer(kFlagSure, true);
}

// Adds two numbers per question, the id and then the flag. An ordinary answer 501 followed by a
// sure answer 777 gives {501, 0, 777, 1}.
void ImperialExamPanel::answer(uint32_t flag, bool right) {
  answers_.push_back(shown_[selected_]);
  answers_.push_back(flag);
  ++answered_;
  setButtons(false);
  if (right) ++right_;
  else ++wrong_;
  playFeedback(right);
}

// Two pictures in turn: the second joins the first in the same overlay, 80 pixels higher, and its
// tween takes over motion_. The closing step clears both and goes on to the next question or the
// settlement.
void ImperialExamPanel::playFeedback(bool right) {
  state_ = State::Feedback;
  clearTransient();
  transient_ = rt::Sprite::create();
  transient_->setName(right ? "right" : "wrong");
  addChild(transient_);
  auto first = centredPicture(*transient_, right ? keys::kPicRight1 : keys::kPicWrong1, kFeedbackY);
  motion_ = ui::tweenSubscription(moveBy(first, -kRise, kFirstMoveSeconds));
  const uint32_t activation = activation_;
  after(right ? kRightFirstMs : kWrongFirstMs, [this, right, activation] {
    if (activation != activation_ || !transient_) return;
    auto second = centredPicture(*transient_, right ? keys::kPicRight2 : keys::kPicWrong2, kFeedbackY + kSecondDy);
    motion_ = right ? ui::tweenSubscription(moveBy(second, -kRise, kRightSecondSeconds))
                    : ui::tweenSubscription(moveBy(second, kSink, kWrongSecondSeconds));
  });
  after(right ? kRightAllMs : kWrongAllMs, [this, activation] {
    if (activation != activation_) return;
    clearTransient();
    startExam();
  });
}

// Sends the whole record in one request. miCount is the length of the flat list, not the number of
// questions: 10 questions send 20.
void ImperialExamPanel::settle() {
  state_ = State::Settling;
  setButtons(false);
  auto exam = services().info().exam();
  auto rq = std::make_shared<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RQ>();
  rq->miWay = static_cast<uint8_t>(exam.ExamType());
  rq->miAnswerType = static_cast<uint8_t>(exam.answerType());
  *rq->miQuestion = answers_;
  rq->miCount = static_cast<uint8_t>(answers_.size());
  action("已经发送请求结算科举");
  // The settled attempt is charged, counted and its award taken whatever became of the screen (the player
  // may leave while the reply is on its way); the award plays on the screen while it lives, and only its end
  // in this same showing goes on to the progress.
  const auto panel = gainsPanel();
  // Cleared before sending, because the award's end may be reported before onSettled has run. The
  // callback is bound to the current activation, so an award ending in a later showing is ignored
  // there.
  awardOver_ = false;
  auto over = tap(&ImperialExamPanel::prizeOverIn, activation_);
  send(rq, {.changesState = true},
       {.apply = [vars = vars_, sure = sureBought_, panel, over](net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS& rs) {
          socketLog("请求结算科举回应, 结果码:" + std::to_string(rs.miResult));
          applySettled(rs, vars, sure, panel, over);
        },
        .show = &ImperialExamPanel::onSettled,
        .fault = faults({}, "请求结算科举失败")});
}

// Runs for the reply even when the player has left, hence static and fed with copies taken at
// sending. Returns false for an absent or empty award, in which case onAwardOver is not called and
// onSettled goes on by itself.
bool ImperialExamPanel::applySettled(net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS& rs, const rules::ExamVars& vars,
                                     uint32_t sureBought, const handle::GainsPanel& panel,
                                     const std::function<void()>& onAwardOver) {
  frame::g::event().runEventBridge(keys::kFinishTask, static_cast<double>(kFinishTaskType));
  auto info = services().info();
  auto exam = info.exam();
  auto user = info.user();
  const bool paid = exam.ExamType() == 1;
  // The model's counts don't include this attempt yet, so one is added. With 3 free tries and
  // FreeNum at 2, 2 + 1 reaches the limit and the flag is set to false.
  if (!paid && exam.FreeNum() + 1 >= vars.freeTries) user.setExamFinished(false);
  if (paid && exam.MoneyNum() + 1 >= vars.paidTries) user.setExamGoldFinished(false);
  // A copy takes the freshly read entry fee, while the sure answers' price stays the one the
  // attempt was played with.
  auto fee = vars;
  fee.fee = services().clientVarInteger(model::progression::vars::kImperialRmbNum);
  user.setRmb(user.rmb() - static_cast<double>(rules::settledCharge(paid, sureBought, fee)));
  const auto& award = rs.moAward;
  if (!award || (award->miAwardValueCount == 0 && award->miCardCount == 0 && award->miPropsCount == 0)) return false;
  action("领奖更新本地数据完成并播放动画...");
  auto ending = panel;
  // `panel` is const, so its copy gets the end callback. The closure holds the function by value
  // and may outlive this call.
  ending.onOver = rt::makeFunction([onAwardOver](rt::Args) -> rt::Value {
    onAwardOver();
    return {};
  });
  view::applyAward(*award, ending);
  return true;
}

void ImperialExamPanel::onSettled(net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS& rs) {
  // Off the stage (the player left while the reply was on its way) the attempt takes no further step.
  if (!stage()) return;
  state_ = State::Award;
  const auto& award = rs.moAward;
  // An award plays first and its end goes on, unless it has ended already.
  if (!awardOver_ && award && (award->miAwardValueCount > 0 || award->miCardCount > 0 || award->miPropsCount > 0)) return;
  onPrizeOver();
}

// An award ending while the state is still Settling only leaves its mark, and onSettled then goes
// on at once. Ending after onSettled, it finds the state Award and goes on from here.
void ImperialExamPanel::prizeOverIn(uint32_t activation) {
  if (activation != activation_) return;
  awardOver_ = true;
  if (state_ == State::Award) onPrizeOver();
}

// The state moves on before the request is sent, so a second call does nothing and the progress is
// asked for once per settled attempt.
void ImperialExamPanel::onPrizeOver() {
  if (state_ != State::Award) return;
  state_ = State::Progress;
  action("已经发送获取科举进度数据的请求");
  send(std::make_shared<net::CS_PACK_PLAYER_IMPERIAL_EXAM_DATA_RQ>(), {.repeat = 2, .alertOnFailure = true},
       {.apply = [vars = vars_](net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS& rs) { applyProgress(rs, vars); },
        .show = &ImperialExamPanel::onProgress,
        .fault = [](const handle::RequestFault& fault) {
          if (fault.why == handle::RequestFailure::NoReply) return action("连接服务器失败,请求科举进度数据失败");
          faults({})(fault);
        }});
}

void ImperialExamPanel::applyProgress(net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS& rs, const rules::ExamVars& vars) {
  socketLog("请求科举进度回应, 结果码:" + std::to_string(rs.miResult));
  // The two branches differ in value category, so the result is a temporary copy, kept alive by
  // the const reference to the end of the function. A reply without data thus writes the struct's
  // default values.
  const auto& d = rs.moData ? *rs.moData : net::Stru_PLAYER_IMPERIAL_EXAM_CL_DATA_EX();
  auto info = services().info();
  auto exam = info.exam();
  exam.setFreeNum(d.miFreeNum);
  exam.setMoneyNum(d.miMoneyNum);
  exam.setTime(d.miTime);
  exam.setResult(d.miResult);
  auto user = info.user();
  // Compared without the added one of applySettled, because the counts have just been replaced by
  // the server's.
  if (exam.FreeNum() >= vars.freeTries) user.setExamFinished(false);
  if (exam.MoneyNum() >= vars.paidTries) user.setExamGoldFinished(false);
}

void ImperialExamPanel::onProgress() {
  // The player who has gone elsewhere meanwhile is not taken back to the lobby.
  if (stage()) scene::switchModule(keys::kItemLobby);
}

// Asks before leaving and pauses nothing: the clock and the scheduled steps go on behind the
// prompt. Cancelling has no action of its own.
void ImperialExamPanel::doReturn() {
  alert({.title = lang(keys::kTextAlertTitle), .content = lang(keys::kTextLeave),
         .yes = app::PromptButton{lang(keys::kTextOk), [] { scene::switchModule(keys::kItemLobby); }},
         .no = app::PromptButton{lang(keys::kTextCancel), {}}});
}

}  // namespace view::imperial
