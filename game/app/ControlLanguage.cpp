/*
 * Loads and activates the language pack that the settings name. Both the watch on the field and
 * create() go through setLanguage(), which looks the name up in the settings' language list and
 * starts a load. The load's callback then runs switched(), which makes the pack current and closes
 * the waiting overlay.
 */
#include "game/app/ControlLanguage.h"

#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/model/system_edition.h"
#include "ui/language/LanguageManage.h"
#include "game/control/ControlKeys.h"

namespace app {
namespace {

frame::LogSource logSource() { return frame::LogSource::ofClass("system.ControlLanguage"); }

}  // namespace

std::shared_ptr<ControlLanguage> ControlLanguage::create() {
  std::shared_ptr<ControlLanguage> self(new ControlLanguage());
  std::weak_ptr<ControlLanguage> weak = self;
  // Holds a weak pointer because the object itself keeps watch_: a strong one would form a cycle,
  // and the destructor would not run.
  self->watch_ = rt::makeFunction([weak](rt::Args) {
    if (auto s = weak.lock()) s->setLanguage(AllData::getInstance().sys().defaultLanguage());
    return rt::Value();
  });
  frame::g::event().addEventData(rt::Value(AllData::getInstance().allSys()), "defaultLanguage", self->watch_).release();
  // Has to follow the construction of the shared_ptr: setLanguage() takes weak_from_this(), which
  // is still empty inside the constructor, and switched() would then be skipped.
  self->setLanguage(AllData::getInstance().sys().defaultLanguage());
  return self;
}

ControlLanguage::~ControlLanguage() {
  if (frame::g::exists() && AllData::exists())
    frame::g::event().removeEventData(rt::Value(AllData::getInstance().allSys()), "", watch_);
}

void ControlLanguage::setLanguage(const std::string& name) {
  frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, "设置语言 : " + name);
  const auto item = AllData::getInstance().sys().languageList().getItem("name", rt::Value(name));
  auto& language = ui::language();
  // A name outside the list starts no load and leaves the current pack in use; the overlay carries
  // the message instead.
  if (!item) {
    frame::g::event().runEventBridge(::game::control::keys::kOpenWaiting, language.getString("SWC00001", name), 5000, true);
    return;
  }
  frame::g::event().runEventBridge(::game::control::keys::kOpenWaiting, language.getString("SWC00002"), 5000, true);
  std::weak_ptr<ControlLanguage> weak = weak_from_this();
  language.loadConfig(item->name(), item->url(), [weak](const rt::Status&) {
    if (auto self = weak.lock()) self->switched();
  });
}

void ControlLanguage::switched() {
  auto& language = ui::language();
  language.delOtherConfig();
  // Read again instead of carried over from the request, so if the setting changed during the
  // load, the newer name is the one set.
  const std::string current = AllData::getInstance().sys().defaultLanguage();
  frame::g::log().pushLog(logSource(), frame::LogType::_UserAction, "多语言切换完毕" + current);
  language.setConfig(current);
  frame::g::event().runEventBridge(::game::control::keys::kCloseWaiting);
}

}  // namespace app
