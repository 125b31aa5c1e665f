#include "frame/data/ClientToClient.h"

#include "engine/value/Bind.h"
#include "engine/value/Object.h"
#include "frame/tool/ToolObjClone.h"

namespace frame {

rt::Value ClientToClient::sendToAPI(const rt::Value& ID, const rt::Value& info) const {
  return rt::Object::create({{"ID", ID}, {"info", ToolObjClone().deepClone(info)}});
}

bool ClientToClient::readToAPI(const rt::Value& ID, const rt::Value& info) {
  const std::string key = ID.toString();
  rt::Value copy = ToolObjClone().deepClone(info);
  auto it = handlers_.find(key);
  if (it == handlers_.end()) {
    unhandled_[key] = std::move(copy);
    return false;
  }
  // A copy of the handler: it may replace or remove itself while it runs.
  rt::Function handler = it->second;
  handler.call(copy);
  return true;
}

void ClientToClient::onAPI(const rt::Value& ID, rt::Function handler) {
  const std::string key = ID.toString();
  if (!handler) {
    handlers_.erase(key);
    return;
  }
  handlers_[key] = std::move(handler);
}

rt::Value ClientToClient::lastOf(const rt::Value& ID) const {
  auto it = unhandled_.find(ID.toString());
  return it == unhandled_.end() ? rt::Value() : it->second;
}

}  // namespace frame
