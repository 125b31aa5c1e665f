#pragma once
// ANE_AND_IGetui: registers the device with the push service and logs what it reports (client id,
// pass-through messages, bindCell); nothing else is done with them.

#include <memory>
#include <string>

#include "game/ane/AdapterLog.h"
#include "game/ane/StartGate.h"
#include "game/ane/sdk/IPush.h"

namespace ane {

class ANE_AND_IGetui : public ISpeedANE, public std::enable_shared_from_this<ANE_AND_IGetui> {
 public:
  static constexpr const char* kKind = "ANE_AND_IGetui";
  explicit ANE_AND_IGetui(std::shared_ptr<sdk::IPush> push);
  void init(Continuation method) override;
  const std::string& kind() const override { return kind_; }
  bool isSuper() const { return isSuper_; }

 private:
  std::string kind_ = kKind;
  std::shared_ptr<sdk::IPush> push_;
  AdapterLog log_{"[个推]", "ane.ANE_AND_IGetui"};
  bool isSuper_ = false;
};

}  // namespace ane
