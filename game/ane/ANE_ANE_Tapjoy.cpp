#include "game/ane/ANE_ANE_Tapjoy.h"

namespace ane {

ANE_ANE_Tapjoy::ANE_ANE_Tapjoy(std::shared_ptr<sdk::IOfferWall> wall, std::string id, std::string key)
    : wall_(std::move(wall)), id_(std::move(id)), key_(std::move(key)) {
  neverLog(key_);
}

void ANE_ANE_Tapjoy::init(Continuation) {
  log_.user("init");
  try {
    if (!wall_) throw std::runtime_error("no offer wall");
    wall_->connect(id_, key_);
  } catch (const std::exception& e) {
    log_.caught("", e);
  }
}

}  // namespace ane
