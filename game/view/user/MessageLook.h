#pragma once
// What a message kind of the inbox shows: its texts, its button's skin, its art, and whether a successful
// finish applies the reply's award.

#include <cstdint>
#include <optional>
#include <string_view>

namespace view::user {

struct MessageLook {
  std::string_view title;
  std::string_view content;
  std::string_view button;  ///< "" for a kind without an action
  int32_t skin = 0;
  bool system = false;  ///< system art and portrait, else the sender's
  bool award = false;   ///< a successful finish applies the reply's award
};
// What a kind shows; nothing for a kind no list holds.
std::optional<MessageLook> lookOf(uint32_t kind);

}  // namespace view::user
