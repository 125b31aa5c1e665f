#pragma once
// The pieces the training screens draw alike: the owned card and its type row, the line-up kind and its
// mark, a sect emblem of the language pack, and the lines of a card row (name, emblems) that the two card
// lists and the slots window share.

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "game/model/info_user.h"
#include "game/model/read/ReadModel.h"
#include "game/net/card.h"

namespace view::addpoint {

// Where the adding and the washing windows place their parts, within the height a 640 x 960 stage leaves above
// its bottom bar: the card at the top left, its six label-value rows beside it, the four attribute buttons two
// by two under it (placed by their centres), each with its price centred under it.
namespace layout {
inline constexpr double kBigX = 60, kBigY = 185, kBigW = 180, kBigH = 230;
inline constexpr double kLabelX = 280, kValueX = 390, kRowsY = 195, kRowGap = 38;
inline constexpr double kButtonsX[] = {180, 460};
inline constexpr double kButtonsY = 460, kButtonGap = 92, kPriceDY = 32;
inline constexpr double rowY(size_t row) { return kRowsY + kRowGap * static_cast<double>(row); }
inline constexpr double buttonX(size_t attr) { return kButtonsX[attr % 2]; }
inline constexpr double buttonY(size_t attr) { return kButtonsY + kButtonGap * static_cast<double>(attr / 2); }
// Under the buttons and their prices.
inline constexpr double kBelowButtons = kButtonsY + kButtonGap + kPriceDY + 30;
}  // namespace layout

std::optional<model::InfoRoleCardModel> ownedCard(uint32_t serverId);
std::optional<model::RoleCardModel> cardRow(uint32_t planId);

// 1 leader (item1), 2 member (item2 to item5), 3 bench (item6 to item9), 0 none.
int teamKindOf(uint32_t serverId);
// The mark of a line-up kind, empty for 0.
std::string_view teamMarkOf(int kind);

// "img_mp_" + sect.
std::string sectImage(uint32_t sect);

// The owned cards a training list shows, in list order: the line-up first in slot order, then quality,
// breakthrough, level and power, each highest first; types missing from cardRole and of quality 13, 14 and
// 15 left out.
std::vector<uint32_t> trainingCards();

// The trained parts of the owned card by attribute (1 to 4 at 0 to 3); zeros for a card not owned.
using TrainedParts = std::array<int32_t, 4>;
TrainedParts trainedParts(uint32_t serverId);
// The attributes whose trained part differs between `before` and a reply's card.
std::array<bool, 4> movedParts(const TrainedParts& before, const game::net::Stru_CARD_COMBAT_BASE_INFO& after);
// Puts a reply's trained parts and potential on the owned card, in the order the server applies them.
void applyTrained(uint32_t serverId, const game::net::Stru_CARD_COMBAT_BASE_INFO& after);

}  // namespace view::addpoint
