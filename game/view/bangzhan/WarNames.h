#pragma once
// The post names the guild-war rows show: the language text of the post's row, "" without one, and the
// bracketed tag put before a player's name.

#include <cstdint>
#include <string>

namespace view::bangzhan {

std::string postName(uint32_t code);
inline std::string postTag(uint32_t code) { return std::string("[").append(postName(code)).append("]"); }

}  // namespace view::bangzhan
