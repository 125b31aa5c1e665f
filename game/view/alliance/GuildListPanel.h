#pragma once
// GuildListPanel: what the join list and the ranking share: the return, the title, the search by guild id
// with its button, the list of guild rows, and the row taps. A details tap (the row's right end) opens the
// guild's details, its announcement fetched first unless known; any other tap runs the apply checks and
// opens the application window. A search shows one guild alone: kept in the screen's list without a request,
// else asked of the server; an empty search draws the screen's normal content again.

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/display/text/TextField.h"
#include "game/model/info_guild.h"
#include "game/net/guild.h"
#include "game/view/BgViewSprite.h"
#include "game/view/alliance/AllianceRankBar.h"
#include "game/view/components/RowTap.h"

namespace ui {
class ScrollPaneContent;
}

namespace view::alliance {

class GuildListPanel : public BgViewSprite {
  RT_CLASS(GuildListPanel, BgViewSprite, "view.alliance.GuildListPanel")

 public:
  static constexpr double kListX = 15, kListY = 120;


 protected:
  // The screen's record list, the selection type of its rows and whether apply taps open.
  struct Lobby {
    model::AllianceModel_ArrayLib list;
    uint32_t selectType = 0;
    bool applyTaps = true;
  };

  GuildListPanel();
  void moduleInit() override;
  // The widgets every showing makes: return, title, search and the list of `listHeight` (moduleAddStage).
  void buildList(std::string_view titleId, double listHeight);
  // The rows in order, from the top.
  void showRows(std::vector<AllianceRankBar::Row> rows);

  virtual Lobby lobby() const = 0;
  // The content an empty search, the applications notice and a new showing draw.
  virtual void drawNormal() = 0;
  virtual void doReturn() = 0;

 private:
  void searchPressed();
  void showAlone(const model::AllianceModel& guild);
  void onRow(const kit::RowTap& tapped);
  void detailsTap(uint32_t id);
  void applyTap(uint32_t id, bool applied);
  std::optional<std::pair<model::AllianceModel, uint32_t>> recordOf(uint32_t id) const;

  std::string hint_;
  int64_t joinCd_ = 0, dismissTime_ = 0;
  std::shared_ptr<rt::TextField> search_;
  std::shared_ptr<ui::ScrollPaneContent> list_;
  std::vector<AllianceRankBar::Row> rows_;
};

// A guild's announcement fetched for its details: kept on the guild's record of the list that `type` names
// (known from now on), and the guild selected for the details window.
void keepAnnouncement(uint32_t id, uint32_t type, const std::string& text);

}  // namespace view::alliance
