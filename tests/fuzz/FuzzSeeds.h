#pragma once
// Seed inputs of each fuzz target, written by the project's own encoders (so they follow the formats as
// the code writes them today): the starting corpus of scripts/fuzz and a smoke run of the replay test.

#include <cstdint>
#include <string_view>
#include <vector>

namespace fuzz {

using Bytes = std::vector<uint8_t>;

// The seeds of the target of that name (as in its <Name>Fuzz.cpp); empty for an unknown name.
std::vector<Bytes> seedsFor(std::string_view target);

}  // namespace fuzz
