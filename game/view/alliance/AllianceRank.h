#pragma once
// AllianceRank: the guild ranking ("view_AllianceRank"), ten guilds a page from the kept ranking, further
// pages fetched as the player pages past its end; the search by guild id, a guild's details and, for a
// player without a guild, applying. The page index moves only once its page is there: a failed or empty
// fetch leaves the screen on the page it shows.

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

class AllianceRank : public BgViewSprite {
  RT_CLASS(AllianceRank, BgViewSprite, "view.alliance.AllianceRank")

 public:
  static std::shared_ptr<AllianceRank> create();
  static constexpr double kListX = 15, kListY = 120;

  uint32_t page() const { return page_; }
  std::vector<std::shared_ptr<AllianceRankBar>> rows() const;
  const std::shared_ptr<rt::TextField>& searchField() const { return search_; }
  const std::shared_ptr<components::DisplayButton>& searchButton() const { return searchButton_; }
  const std::shared_ptr<components::DisplayButton>& previousButton() const { return previous_; }
  const std::shared_ptr<components::DisplayButton>& nextButton() const { return next_; }
  const std::shared_ptr<components::DisplayButton>& backButton() const { return back_; }

 protected:
  AllianceRank();
  void moduleInit() override;
  void moduleAddStage() override;
  void moduleDelStage() override;

 private:
  void drawPage();
  void showAlone(const model::AllianceModel& guild);
  void previousPage();
  void nextPage();
  void searchPressed();
  void onRow(const rt::Value& event);

  uint32_t page_ = 0;
  std::string hint_;
  std::shared_ptr<components::DisplayButton> back_, searchButton_, previous_, next_;
  std::shared_ptr<ui::BitmapText> title_;
  std::shared_ptr<rt::TextField> search_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::alliance
