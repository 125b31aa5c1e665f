#pragma once
// The player's official rank, a title that follows prestige, kept in the player record's `officer`.
// Callers run it just before they read `officer`.

namespace handle {

class OfficialCount {
 public:
  // The largest official id whose prestige the player has reached, else the table's last row, else 0.
  static void setRoleOfficial();
};

}  // namespace handle
