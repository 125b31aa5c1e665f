#pragma once
// SectTaskPanel: the screen of the day's two task chains ("view_sectTaskPanel"), the sect tasks and the guild
// tasks, which the server hands out one at a time (request 108). The caller picks the chain in
// `info.indexTemp.cur_task_view` (0 sect, 1 guild) before it switches to the screen. Each task is a quiz
// question (three answers in a drawn order; the server judges by the award it sends) or a condition task
// (claim once the quest engine sees it met, go to where it is met, or give it up). The guild view also sells
// extra guild tasks (request 182) and shows an all-done view when the quota is used up. Every reply rebuilds
// the content from the models, so the chain's state outlives the screen.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <random>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/app/IGameAlert.h"
#include "game/model/read/ReadModel.h"
#include "game/model/rules/progression/TaskChain.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"
#include "game/view/quest/TaskChainState.h"

namespace game::net {
class SC_PACK_GUILD_BUY_TASK_RS;
}  // namespace game::net
namespace ui {
class BitmapText;
}

namespace view::quest {

class SectTaskPanel : public ViewSprite {
  RT_CLASS(SectTaskPanel, ViewSprite, "view.quest.SectTaskPanel")

 public:
  static std::shared_ptr<SectTaskPanel> create();
  static constexpr double kPanelWidth = 420, kPanelBottomLess = 430, kRewardRow = 40, kAnswerGap = 15;
  static constexpr double kMarkerHeight = 45;
  static constexpr double kFigureX = 25, kFigureLess = 330, kBarHeight = 80, kBarLess = 200;

  using View = model::progression::ChainView;
  View view() const { return view_; }
  // The quiz's answer picked (1 to 3).
  int choice() const { return choice_; }
  const std::vector<std::shared_ptr<rt::Bitmap>>& markers() const { return markers_; }
  const std::optional<model::progression::GuildQuota>& guildQuota() const { return quota_; }

 protected:
  SectTaskPanel();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  // The chain's models for the view shown.
  int64_t currentTask() const { return chainTask(view_); }
  int32_t currentState() const { return chainState(view_); }
  void setCurrent(int64_t id, int32_t state) { setChainTask(view_, id, state); }
  int64_t ended() const { return chainEnded(view_); }
  int64_t cap() const { return chainCap(view_); }

  void sendTask(int32_t taskId, uint32_t params, uint32_t giveUp);
  void showOutcome(const ChainOutcome& outcome);
  void nextStep(uint32_t nextId);
  void overTask();
  void playWrong();
  void wrongRisen();
  void wrongSunk();
  void playGains(const std::shared_ptr<rt::Object>& gains, uint32_t nextId);
  void gainsDone();

  void createTask();
  void createTaskView(int32_t questionId, const model::QuestInfoModel& quest);
  void clearContent();
  void showBar(bool allDoneView);
  void showAllDone();
  // The figure's and the bar's places are given on the stage, and the screen stands under the top bar as a
  // module: the screen's own y of a stage y.
  double onStage(double stageY) const;
  void addFigure();
  void bounce(bool up);

  void onChooseResult(const rt::Value& event);
  void pick(int answer);
  void setAnswer();
  void setFail();
  void setComplete();
  bool busy() const;
  void goBack();

  void buyTasks();
  bool openAlert(const std::string& text);
  void notice(std::string_view textId);
  void confirmBuy();
  void closeAlert();
  void onBought(game::net::SC_PACK_GUILD_BUY_TASK_RS& rs);

  View view_ = View::Sect;
  bool viewKnown_ = false;
  bool isPlaying_ = false;
  bool allDone_ = false;
  // A gains panel the chain waits for, and the next task after it.
  bool awaitingGains_ = false;
  uint32_t nextAfterGains_ = 0;
  double bounceBase_ = 480;
  std::optional<model::progression::GuildQuota> quota_;
  std::optional<model::BangpaiRenwuJiageModel> price_;
  std::shared_ptr<app::IGameAlert> alert_;
  std::array<int32_t, 3> answers_{};
  int choice_ = 1;
  std::pair<int64_t, int64_t> countShown_{};
  std::string_view barTextId_;
  model::progression::CoinsText coinsShown_{};
  std::mt19937 random_;

  std::shared_ptr<rt::Bitmap> figure_, wrong1_, wrong2_, coinIcon_;
  std::shared_ptr<rt::Sprite> content_, panel_, answerList_, bar_;
  std::shared_ptr<rt::DisplayObject> panelBg_;
  Showing task_;  // the task's texts, pictures and buttons, rebuilt together
  std::vector<std::shared_ptr<rt::Bitmap>> markers_;
  std::vector<std::shared_ptr<ui::BitmapText>> conditions_, rewards_;
  std::shared_ptr<ui::BitmapText> coins_, barText_;
  std::shared_ptr<components::DisplayButton> buy_;
};

}  // namespace view::quest
