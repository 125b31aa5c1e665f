#pragma once
// IPush: the push service's controller: start it, and its events "getCid" (client id), "getMsg"
// (pass-through message) and "bindCell", each with one text.

#include <functional>
#include <string>

namespace ane::sdk {

class IPush {
 public:
  virtual ~IPush() = default;
  // Throws SdkError when the service cannot start.
  virtual void start() = 0;
  virtual void setListener(std::function<void(const std::string& event, const std::string& text)> listener) = 0;
};

}  // namespace ane::sdk
