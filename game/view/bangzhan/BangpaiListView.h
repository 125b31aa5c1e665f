#pragma once
// BangpaiListView: the target list of the guild war ("view_bangpailist"): attackable guilds a page at a time
// (each visit starts with fresh random server pages; a page keeps its guilds within the visit), the
// previous and next pages and the search by guild id, all three behind one 2-second throttle. Guilds at
// war, under dismissal and the own guild are left out of pages; a search shows whatever it finds.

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

namespace view::bangzhan {

class SudiComponent;

class BangpaiListView : public BgViewSprite {
  RT_CLASS(BangpaiListView, BgViewSprite, "view.bangzhan.BangpaiListView")

 public:
  static std::shared_ptr<BangpaiListView> create();
  static constexpr double kListX = 15, kListY = 130, kListLess = 300;

  // Starts over at page 0 with the page cache emptied.
  void setContent();
  uint32_t page() const { return page_; }

 protected:
  BangpaiListView();
  void moduleInit() override;
  void moduleAddStage() override;

 private:
  bool throttled();
  void load(uint32_t page);
  void showPage(const std::vector<model::AllianceModel>& guilds);
  void showKeptPage(uint32_t page);
  void showOnly(const model::AllianceModel& guild);
  void showFound(const rt::Value& guild);
  void previousPage();
  void nextPage();
  void searchPressed();

  uint32_t page_ = 0;
  double lastAction_ = -1e18;
  std::string hint_;
  std::shared_ptr<components::DisplayButton> previous_;
  std::shared_ptr<rt::TextField> search_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
};

}  // namespace view::bangzhan
