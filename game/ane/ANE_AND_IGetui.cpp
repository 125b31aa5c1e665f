#include "game/ane/ANE_AND_IGetui.h"

namespace ane {

ANE_AND_IGetui::ANE_AND_IGetui(std::shared_ptr<sdk::IPush> push) : push_(std::move(push)) {}

void ANE_AND_IGetui::init(Continuation) {
  log_.user("初始化");
  try {
    if (!push_) throw std::runtime_error("no push service");
    std::weak_ptr<ANE_AND_IGetui> weak = weak_from_this();
    push_->setListener([weak](const std::string& event, const std::string& text) {
      auto s = weak.lock();
      if (!s) return;
      if (event == "getCid") s->log_.user("ClientId : " + text);
      else if (event == "getMsg") s->log_.user("获取透传消息 : " + text);
      else if (event == "bindCell") s->log_.user("bindCell : " + text);
    });
    push_->start();
    isSuper_ = true;
  } catch (const std::exception& e) {
    log_.caught("", e);
  }
}

}  // namespace ane
