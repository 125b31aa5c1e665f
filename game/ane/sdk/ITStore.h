#pragma once
// ITStore: the Korean T store payment SDK: start in release or debug mode, pay for a product with a free
// merchant field, and status reports (the SDK's start, a payment's result, others) whose level text holds
// "|"-separated parts (for a payment: result code, transaction id, signed receipt).

#include <functional>
#include <string>

namespace ane::sdk {

struct TStoreStatus {
  enum class Kind { Start, Payment, Other };
  Kind kind = Kind::Other;
  std::string code;
  std::string level;
};

class ITStore {
 public:
  virtual ~ITStore() = default;
  virtual void setListener(std::function<void(const TStoreStatus&)> status) = 0;
  // Throws SdkError when the SDK cannot be reached.
  virtual void start(bool release) = 0;
  virtual void pay(const std::string& appId, const std::string& productId, const std::string& productName,
                   const std::string& tid, const std::string& bpInfo) = 0;
};

}  // namespace ane::sdk
