#pragma once
// AllianceJoin: the join list ("view_AllianceJoin"): the random batch the hub fetched, a button that asks for
// another batch, and the search by guild id. A tap on a row's details end opens the guild's details (its
// announcement fetched first unless known); any other tap opens the application window once the limits
// allow it. The batch is drawn anew on every activation and when the player's applications change.

#include <memory>

#include "game/view/alliance/GuildListPanel.h"

namespace view::alliance {

class AllianceJoin : public GuildListPanel {
  RT_CLASS(AllianceJoin, GuildListPanel, "view.alliance.AllianceJoin")

 public:
  static std::shared_ptr<AllianceJoin> create();

 protected:
  AllianceJoin();
  void moduleAddStage() override;
  void moduleDelStage() override;
  Lobby lobby() const override;
  void drawNormal() override;
  void doReturn() override;

 private:
  void changeBatch();
};

}  // namespace view::alliance
