#pragma once
// Base64 (RFC 4648, standard alphabet, with "=" padding). Decoding is strict: the text must be whole
// groups of four characters of the alphabet, padded only at the end, with no white space and no stray bits
// in the last group; anything else is InvalidArgument rather than a best guess.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"

namespace rt {

std::string base64Encode(std::span<const uint8_t> data);
std::string base64Encode(std::string_view text);
Result<std::vector<uint8_t>> base64Decode(std::string_view text);

}  // namespace rt
