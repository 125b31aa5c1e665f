#pragma once
// ImperialExamPanel: the imperial exam's quiz ("view_imperialExamPanel"). Each activation asks the server
// to start an attempt of the way and kind the exam model holds, counts down, then draws the questions of
// the server's list one at a time with the answers in a random order, grades each answer locally for its
// own counters and feedback, sells sure answers to players of a high enough VIP level, and at the end sends
// all answers in one settle request, shows the award, reloads the day's progress and goes back to the lobby.
//
// Ids missing from the question bank are skipped and the attempt is played with the questions found, at most
// "ImperialMaxTitles" and at most what one settle request can carry. Leaving stops every step still to come.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <random>
#include <vector>

#include "engine/base/Subscription.h"
#include "engine/display/Bitmap.h"
#include "engine/display/Shape.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/handle/AwardDataManager.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/ImperialRules.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/components/RadioSimpleSelect.h"
#include "game/view/components/SelectGroup.h"

namespace ui {
class BitmapText;
}
namespace game::net {
class SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS;
class SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS;
}  // namespace game::net

namespace view::imperial {

class ImperialExamPanel : public BgViewSprite {
  RT_CLASS(ImperialExamPanel, BgViewSprite, "view.imperial.ImperialExamPanel")

 public:
  enum class State { Loading, Empty, CountDown, Question, Feedback, Settling, Award, Progress };
  static std::shared_ptr<ImperialExamPanel> create();
  static constexpr double kRowsX = 60, kRowsY = 420, kRowGap = 70, kCountDownMs = 3200;

  State state() const { return state_; }
  size_t questionCount() const { return questions_.size(); }
  uint32_t answered() const { return answered_; }
  uint32_t rightCount() const { return right_; }
  uint32_t wrongCount() const { return wrong_; }
  int64_t elapsed() const { return elapsed_; }
  const std::vector<uint32_t>& answerRecord() const { return answers_; }
  const std::array<uint32_t, 3>& shownAnswers() const { return shown_; }
  const std::shared_ptr<components::RadioSimpleSelect>& row(size_t i) const { return rows_[i]; }

 protected:
  ImperialExamPanel() = default;
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void reqExam();
  void onStart(game::net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS& rs);
  void playNumber();
  void countGrown(size_t step);
  void startExam();
  void updateView();
  void select(size_t row);
  void onCommitClick();
  void onUseRmbClick();
  void answer(uint32_t flag, bool right);
  void playFeedback(bool right);
  void settle();
  // What a settled attempt changes in the models; whether an award plays (its end calls `onAwardOver`).
  static bool applySettled(game::net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS& rs, const model::rules::ExamVars& vars,
                           uint32_t sureBought, const handle::GainsPanel& panel,
                           const std::function<void()>& onAwardOver);
  static void applyProgress(game::net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS& rs, const model::rules::ExamVars& vars);
  void onSettled(game::net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_EX_RS& rs);
  void prizeOverIn(uint32_t activation);
  void onPrizeOver();
  void onProgress();
  void startClock();
  void scheduleTick();
  void onFps();
  void doReturn();
  void showQuiz(bool on);
  void setButtons(bool on);
  void clearTransient();
  bool taking() const;

  model::rules::ExamVars vars_;
  State state_ = State::Loading;
  std::vector<model::SectTitlesModel> questions_;
  std::vector<uint32_t> answers_;
  uint32_t answered_ = 0, right_ = 0, wrong_ = 0, sureBought_ = 0;
  std::array<uint32_t, 3> shown_{};
  size_t selected_ = 0;
  int64_t elapsed_ = 0;
  bool clockOn_ = false;
  double clockDue_ = 0;
  // Bumped at each departure: a step scheduled before it does nothing after.
  uint32_t activation_ = 0;
  bool awardOver_ = false;
  std::mt19937 random_{20140718};

  std::shared_ptr<rt::Sprite> backdrop_;
  std::shared_ptr<components::DisplayButton> back_, commit_, sure_;
  std::shared_ptr<rt::DisplayObject> box_;
  std::shared_ptr<rt::Bitmap> rightIcon_, wrongIcon_, surePriceIcon_;
  // The three choice rows, one radio group.
  std::array<std::shared_ptr<components::RadioSimpleSelect>, 3> rows_;
  std::shared_ptr<components::SelectGroup> group_;
  std::array<std::shared_ptr<ui::BitmapText>, 3> answerTexts_;
  std::shared_ptr<rt::TextField> question_;
  std::shared_ptr<ui::BitmapText> title_, number_, time_, rightText_, wrongText_, surePrice_;
  std::shared_ptr<rt::Sprite> transient_;
  std::shared_ptr<rt::Sprite> shownCount_;  // the count-down picture's holder now growing or settling
  rt::Subscription motion_;                 // the count-down's or the feedback's running tween
};

}  // namespace view::imperial
