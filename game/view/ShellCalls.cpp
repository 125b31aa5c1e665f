#include "game/view/ShellCalls.h"

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"
#include "engine/tween/TweenManager.h"
#include "lib/file/BitmapMovieData.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/LogType.h"

namespace view::shell {

std::shared_ptr<rt::BitmapData> picture(std::string_view path) {
  frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog,
                          std::string("GFile 资源获取失败 : ") + std::string(path));
  return nullptr;
}

bool playSound(std::string_view, std::string_view) { return false; }

void stopUrlSound() {}

void tips(std::string_view, const std::vector<rt::Value>&) {}

model::SystemModel settings() {
  return model::SystemModel::getThis(frame::g::bridge().getObjByName("allSys").objectRef());
}

model::InfoModel info() { return model::InfoModel::getThis(allInfo().objectRef()); }

std::optional<int64_t> clientVarInteger(std::string_view) { return std::nullopt; }

void refreshFriends(std::function<void()> done, std::function<void()>) {
  if (done) done();
}

std::shared_ptr<lib::BitmapMovieData> bitmapMovie(std::string_view) { return nullptr; }

rt::Value allInfo() { return frame::g::bridge().getObjByName("allInfo"); }

void registerNineRect(std::string_view, double, double, double, double) {}

std::shared_ptr<rt::DisplayObject> nineRect(std::string_view, double, double) { return nullptr; }

rt::TweenManager& tweens() { return frame::g::tweens(); }

}  // namespace view::shell
