#pragma once
// Shared pieces of the exam lobby's rows: a duration as text ("1h 1m 1s" in the language's units).

#include <cstdint>
#include <string>

namespace view::imperial {

std::string durationText(int64_t seconds);

}  // namespace view::imperial
