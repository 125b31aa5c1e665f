#pragma once
// What every lottery screen shares around a draw: the kinds of the table, the player's holdings the checks
// read, the prompt of a refusal, and the draw handed to the lottery handler.

#include <optional>
#include <vector>

#include "game/view/getreward/LotteryLayout.h"

namespace view::getreward {

std::vector<Kind> allKinds();
std::optional<Kind> kindById(int32_t id);
Holdings holdings();
// Shows the prompt of a refusal (nothing for None and Unsendable).
void showRefusal(const Check& check);
// A draw of the shop (lottery type 1).
void sendDraw(const Kind& k, int32_t times);

}  // namespace view::getreward
