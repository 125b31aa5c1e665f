#pragma once
// AllianceJoin: the join list ("view_AllianceJoin"): the random batch the hub fetched, a button that asks for
// another batch, and the search by guild id. A tap on a row's details end opens the guild's details (its
// announcement fetched first unless known); any other tap opens the application window once the limits
// allow it. The batch is drawn anew on every activation and when the player's applications change.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/display/text/TextField.h"
#include "game/model/info_guild.h"
#include "game/view/BgViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace ui {
class BitmapText;
class ScrollPaneContent;
}  // namespace ui

namespace view::alliance {

class AllianceRankBar;

// The row-tap and search procedures the join list and the ranking share: their record list and selection
// type.
struct LobbyList {
  model::AllianceModel_ArrayLib list;
  uint32_t selectType = 0;
  bool applyTaps = true;
};
void detailsTap(const std::shared_ptr<AllianceRankBar>& row, const LobbyList& list);
void applyTap(const AllianceRankBar& row, const LobbyList& list);

class AllianceJoin : public BgViewSprite {
  RT_CLASS(AllianceJoin, BgViewSprite, "view.alliance.AllianceJoin")

 public:
  static std::shared_ptr<AllianceJoin> create();
  static constexpr double kListX = 15, kListY = 120;

  const std::shared_ptr<ui::ScrollPaneContent>& list() const { return list_; }
  std::vector<std::shared_ptr<AllianceRankBar>> rows() const;
  const std::shared_ptr<rt::TextField>& searchField() const { return search_; }
  const std::shared_ptr<components::DisplayButton>& searchButton() const { return searchButton_; }
  const std::shared_ptr<components::DisplayButton>& changeButton() const { return change_; }
  const std::shared_ptr<components::DisplayButton>& backButton() const { return back_; }

 protected:
  AllianceJoin();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void drawBatch();
  void showAlone(const model::AllianceModel& guild);
  void changeBatch();
  void searchPressed();
  void onRow(const rt::Value& event);
  LobbyList lobbyList() const;

  int64_t joinCd_ = 0, dismissTime_ = 0;
  std::string hint_;
  std::shared_ptr<components::DisplayButton> back_, searchButton_, change_;
  std::shared_ptr<ui::BitmapText> title_;
  std::shared_ptr<rt::TextField> search_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::alliance
