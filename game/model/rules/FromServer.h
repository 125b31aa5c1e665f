#pragma once
// The protocol's card and item records as the rules' inputs.

#include "game/model/rules/CardStats.h"
#include "game/model/rules/ItemRules.h"
#include "game/net/card.h"

namespace model::rules {

ServerCard fromNet(const game::net::Stru_CARD_DISPLAY_INFO& card);
ServerItem fromNet(const game::net::Stru_PROPS_INST_INFO& item);

}  // namespace model::rules
