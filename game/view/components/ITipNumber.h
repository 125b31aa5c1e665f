#pragma once
// The contract of the count badge ("tipNumber"): it hides at 0, shows "99" above 99, and can follow a path
// of the player-state tree by itself.

#include <cstdint>
#include <string>

namespace view::components {

class ITipNumber {
 public:
  virtual ~ITipNumber() = default;
  virtual void setAutoGroup(const std::string& path) = 0;
  virtual void setValue(int32_t value) = 0;
  virtual int32_t value() const = 0;
};

}  // namespace view::components
