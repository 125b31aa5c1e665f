#pragma once
// StandInPush: the push service as its script says: its "events" are raised after start (for instance
// {"event": "getCid", "after": 100, "text": "cid-1"}). Options: "startError".

#include "game/ane/sdk/IPush.h"
#include "game/ane/sdk/StandInSdk.h"

namespace ane::sdk {

class StandInPush : public IPush, public StandInSdk {
 public:
  explicit StandInPush(Script script = {});
  void start() override;
  void setListener(std::function<void(const std::string&, const std::string&)> listener) override;
};

}  // namespace ane::sdk
