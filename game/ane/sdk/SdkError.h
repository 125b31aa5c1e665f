#pragma once
// SdkError: what an SDK throws when it cannot do what it was asked (most often while starting). Adapters
// catch it and log its name, id and message.

#include <cstdint>
#include <stdexcept>
#include <string>

namespace ane::sdk {

class SdkError : public std::runtime_error {
 public:
  SdkError(std::string name, int64_t errorID, const std::string& message)
      : std::runtime_error(message), name_(std::move(name)), errorID_(errorID) {}
  const std::string& name() const { return name_; }
  int64_t errorID() const { return errorID_; }

 private:
  std::string name_;
  int64_t errorID_;
};

}  // namespace ane::sdk
