#pragma once
// Hexadecimal coding of bytes: two digits a byte, lower case on output, either case on input.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"

namespace rt {

std::string hexEncode(std::span<const uint8_t> data);
// An odd length or any character other than 0-9, a-f, A-F is InvalidArgument.
Result<std::vector<uint8_t>> hexDecode(std::string_view text);

}  // namespace rt
