#pragma once
// ITracking: the install-tracking service: start with the application id and key, send an event by id,
// send a payment.

#include <cstdint>
#include <string>

namespace ane::sdk {

class ITracking {
 public:
  virtual ~ITracking() = default;
  // Throws SdkError when the service cannot start.
  virtual void start(int64_t appId, const std::string& appKey) = 0;
  virtual void sendEvent(int64_t eventId) = 0;
  virtual void sendPayment(const std::string& itemName, int64_t quantity, const std::string& currency,
                           double unitPrice) = 0;
};

}  // namespace ane::sdk
