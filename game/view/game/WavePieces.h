#pragma once
// The effect movies and sounds a wave's rounds will play, each once, in the order the rounds first name
// them: the hits' movies, projectiles and sounds of every action, as the actions' display rows give them.
// The replay readies them a piece a frame while the wave's banner shows, so that no hit reads or inflates
// a movie from the data pack inside the frame that shows it.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "game/view/game/RoundBoard.h"

namespace game::net {
class Stru_COMBAT_ROUND;
}

namespace view::game {

struct WavePieces {
  std::vector<uint32_t> movies;  // effectFPS ids
  std::vector<std::string> sounds;
};

WavePieces wavePieces(const std::vector<std::shared_ptr<::game::net::Stru_COMBAT_ROUND>>& rounds,
                      const RoundBoard& board);

}  // namespace view::game
