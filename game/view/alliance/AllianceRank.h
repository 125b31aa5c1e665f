#pragma once
// AllianceRank: the guild ranking ("view_AllianceRank"), ten guilds a page from the kept ranking, further
// pages fetched as the player pages past its end; the search by guild id, a guild's details and, for a
// player without a guild, applying. The page index moves only once its page is there: a failed or empty
// fetch leaves the screen on the page it shows.

#include <cstdint>
#include <memory>

#include "game/net/guild.h"
#include "game/view/alliance/GuildListPanel.h"

namespace view::alliance {

class AllianceRank : public GuildListPanel {
  RT_CLASS(AllianceRank, GuildListPanel, "view.alliance.AllianceRank")

 public:
  static std::shared_ptr<AllianceRank> create();

  uint32_t page() const { return page_; }

 protected:
  AllianceRank();
  void moduleAddStage() override;
  void moduleDelStage() override;
  Lobby lobby() const override;
  void drawNormal() override;
  void doReturn() override;

 private:
  void previousPage();
  void nextPage();
  void pageCame(game::net::SC_PACK_PLAYER_GUILD_RANK_RS& rs);

  uint32_t page_ = 0, wanted_ = 0;
};

}  // namespace view::alliance
