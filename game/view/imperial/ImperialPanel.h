#pragma once
// ImperialPanel: the imperial exam's lobby ("view_imperialPanel"), a full screen built once and kept. It
// fetches the previous exam's ranking and the player's exam state of the day in a chain (only while the
// model says they were not fetched since login or the day change), gives up an attempt in progress older
// than the limit and resumes a younger one, and draws the start row, today's result, the own ranking entry
// with its award claim, and the whole ranking. The ranking rows of the last fetch stay with the lobby.
//
// Until the day's data has come the lobby judges the start with every try taken; those counts are its
// own, never written into the shared model.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/display/Sprite.h"
#include "game/model/rules/ImperialRules.h"
#include "game/view/BgViewSprite.h"
#include "game/view/imperial/OtherRankingBar.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui
namespace game::net {
class SC_PACK_PLAYER_IMPERIAL_EXAM_RANK_RS;
class SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS;
}  // namespace game::net

namespace view::imperial {

class MyRankingBar;
class StartExamBar;

class ImperialPanel : public BgViewSprite {
  RT_CLASS(ImperialPanel, BgViewSprite, "view.imperial.ImperialPanel")

 public:
  static std::shared_ptr<ImperialPanel> create();
  static constexpr double kPaneX = 15, kPaneY = 105, kPaneLess = 105;
  // Quits in a row after which a server that keeps reporting the old attempt is told to the player.
  static constexpr uint32_t kMaxQuits = 2;

  const std::vector<std::shared_ptr<OtherRankingBar>>& rankingRows() const { return others_; }
  const std::vector<ExamRankRow>& ranking() const { return ranking_; }

 protected:
  ImperialPanel() = default;
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void fetchRanking();
  void onRanking(game::net::SC_PACK_PLAYER_IMPERIAL_EXAM_RANK_RS& rs);
  void dataStep();
  void fetchData();
  void onData(game::net::SC_PACK_PLAYER_IMPERIAL_EXAM_DATA_RS& rs);
  void quit();
  void draw();
  void clearRows();
  void decideStart();
  void claim();
  void onClaimed();
  void leaveTo(std::string_view item);
  model::rules::ExamStart startState() const;
  void failureAlert(std::string_view content, void (ImperialPanel::*retry)());

  model::rules::ExamVars vars_;
  std::vector<ExamRankRow> ranking_;
  uint32_t quits_ = 0;
  bool claiming_ = false;
  std::shared_ptr<rt::Sprite> content_;
  std::shared_ptr<ui::ScrollPaneContent> pane_;
  std::shared_ptr<StartExamBar> start_;
  std::shared_ptr<MyRankingBar> today_, own_;
  std::vector<std::shared_ptr<OtherRankingBar>> others_;
  std::shared_ptr<rt::Bitmap> headerBg_;
  std::shared_ptr<ui::BitmapText> title_, header_;
};

}  // namespace view::imperial
