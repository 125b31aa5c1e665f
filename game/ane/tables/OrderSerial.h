#pragma once
// The partner order serial the 91 store's SDKs take with an asynchronous purchase: 36 lower-case characters
// shaped 8-4-4-4-12, its last group the time in hexadecimal followed by four random digits. It looks like a
// UUID but carries no version.

#include <cstdint>
#include <functional>
#include <string>

namespace ane::tables {

// `random` draws uniformly from [0, 1); each digit is "0123456789abcdef"[round(r × 15)], so "0" and "f"
// come half as often as the others. `nowMs` is the wall clock in milliseconds since 1970.
std::string createGUID(const std::function<double()>& random, int64_t nowMs);

}  // namespace ane::tables
