#pragma once
// IOfferWall: the offer-wall service: request the connection with the application id and secret key;
// whether the connection instance is there.

#include <string>

namespace ane::sdk {

class IOfferWall {
 public:
  virtual ~IOfferWall() = default;
  // Throws SdkError when the service refuses.
  virtual void connect(const std::string& appId, const std::string& secretKey) = 0;
  virtual bool connected() const = 0;
};

}  // namespace ane::sdk
