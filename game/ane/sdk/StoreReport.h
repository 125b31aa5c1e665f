#pragma once
// StoreReport: how the store SDKs of the login-and-payment adapters answer. Each SDK reports on one
// listener: a kind ("login", "pay" …, as each SDK's interface lists them), a whole-number code, a level text
// (the form some SDKs give their code or payload in) and data (a text or an object, or nothing).

#include <cstdint>
#include <functional>
#include <string>

#include "engine/value/Value.h"

namespace ane::sdk {

struct StoreReport {
  std::string kind;
  int64_t code = 0;
  std::string level;
  rt::Value data;
};
using StoreReportSink = std::function<void(const StoreReport&)>;

}  // namespace ane::sdk
