#pragma once
// The orders of the role-card lists (line-up, strengthening, evolution, training, equipment change, sale):
// each multi-key order is a fixed chain of keys handed to the multi-key sorter (card-team membership,
// quality, breakthrough level, level, protection, combat power), and the list of the card team's ids.
// Nothing is kept between calls.

#include <cstdint>
#include <vector>

#include "engine/value/Value.h"
#include "game/model/info_user.h"

namespace handle {

class RoleCardSort {
 public:
  // The plain objects of a card list's rows, as the orders below take them, without a view of each card;
  // a row that is not an object stands as a new empty one, as its view would.
  static std::vector<rt::Value> plainCards(const model::InfoRoleCardModel_ArrayLib& cards);
  // Each takes the plain objects of cards and returns a new array; the input is not changed.
  // Card-team cards first in slot order, then quality, breakthrough, level, power, each high first.
  static std::vector<rt::Value> sortQualityObj(const std::vector<rt::Value>& cards);
  // The same order as the cards' places in `cards`, for a caller that read what it needs of each card in
  // list order.
  static std::vector<size_t> sortQualityObjPlaces(const std::vector<rt::Value>& cards);
  // As sortQualityObj, but cards of quality 13, 14 or 15 outside the card team are left out.
  static std::vector<rt::Value> sortQualityTeamObj(const std::vector<rt::Value>& cards);
  // Cards outside the card team first, each key low first; then the card team in reverse slot order.
  static std::vector<rt::Value> sortQualityObjReverse(const std::vector<rt::Value>& cards);
  // As sortQualityObjReverse, the outside cards grouped by protection first (unprotected first).
  static std::vector<rt::Value> sortQualitySale(const std::vector<rt::Value>& cards);
  static std::vector<rt::Value> sortQualityObjReverseNoTeam(const std::vector<rt::Value>& cards);
  static std::vector<rt::Value> sortQualityObjNoTeam(const std::vector<rt::Value>& cards);
  // Level, then quality, breakthrough and power, each high first.
  static std::vector<rt::Value> sortLvObj(const std::vector<rt::Value>& cards);

  // In place: quality, breakthrough, level, power, each high first. A card whose type row is missing
  // compares equal to any card, so no card passes it; other ties keep their order.
  static void sortQuality(std::vector<model::InfoRoleCardModel>& cards);
  // In place: the card-team cards to the front in slot order; the others keep their order behind them.
  static void sortTeam(std::vector<model::InfoRoleCardModel>& cards);
  // The non-zero card ids of slots 1 to 9, in slot order.
  static std::vector<uint32_t> getTeamArr();
};

}  // namespace handle
