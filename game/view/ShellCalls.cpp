#include "game/view/ShellCalls.h"

#include <charconv>

#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"
#include "engine/tween/TweenManager.h"
#include "lib/file/BitmapMovieData.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/AllData.h"
#include "game/model/rules/progression/ClientVars.h"
#include "game/view/components/ComponentKeys.h"
#include "game/view/components/ControlRectUtils.h"

namespace view::shell {

namespace {
TestHooks& hooks() {
  static TestHooks h;
  return h;
}

// The start-up publishes its registry under this name; without one a registry is made and published, so
// the facade's reset between runs takes it along.
components::ControlRectUtils& nineRects() {
  auto& bridge = frame::g::bridge();
  if (auto r = bridge.getObjByName(components::keys::kNineRects, false).nativeRef<components::ControlRectUtils>())
    return *r;
  auto r = components::ControlRectUtils::create();
  bridge.setObjByName(components::keys::kNineRects, rt::Value(r), true);
  return *r;
}
}  // namespace

void setTestHooks(TestHooks h) { hooks() = std::move(h); }

// The global root, once the start-up has made it.
app::AllData* root() { return app::AllData::exists() ? &app::AllData::getInstance() : nullptr; }

std::shared_ptr<rt::BitmapData> picture(std::string_view path) {
  if (hooks().picture) {
    if (auto p = hooks().picture(path)) return p;
  }
  if (auto* all = root()) return all->file_bitmapData(std::string(path));  // logs what it lacks
  frame::g::log().pushLog(frame::LogSource(), frame::LogType::_ErrorLog,
                          std::string("GFile 资源获取失败 : ") + std::string(path));
  return nullptr;
}

bool playSound(std::string_view name, std::string_view team) {
  if (!hooks().sound) return false;
  hooks().sound(name, team);
  return true;
}

void stopUrlSound() {}

void tips(std::string_view textId, const std::vector<rt::Value>& fill) {
  if (hooks().tips) hooks().tips(textId, fill);
}

model::SystemModel settings() {
  return model::SystemModel::getThis(frame::g::bridge().getObjByName("allSys").objectRef());
}

model::InfoModel info() { return model::InfoModel::getThis(allInfo().objectRef()); }

std::optional<int64_t> clientVarInteger(std::string_view key) {
  auto text = clientVarText(key);
  if (!text || text->empty()) return std::nullopt;
  int64_t v = 0;
  auto [end, ec] = std::from_chars(text->data(), text->data() + text->size(), v);
  if (ec != std::errc() || end != text->data() + text->size()) return std::nullopt;
  return v;
}

std::optional<std::string> clientVarText(std::string_view key) {
  if (hooks().clientVar) return hooks().clientVar(key);
  if (auto* all = root(); all && all->readPointer())
    return model::progression::ClientVars(all->read().clientVarsConfig()).text(key);
  return std::nullopt;
}

void releasePicture(std::string_view path) {
  if (auto* all = root()) all->file_disposeObj(std::string(path));
}

void socketIdError() {
  if (hooks().socketIdError) return hooks().socketIdError();
  if (auto* all = root()) all->socketIdError();
}

void socketError(uint32_t result) {
  if (hooks().socketError) return hooks().socketError(result);
  if (auto* all = root()) all->socketError(result);
}

double nowMs() {
  return frame::g::wallClockMs();
}

std::shared_ptr<model::ReadModel> read() {
  if (hooks().read) return hooks().read();
  auto* all = root();
  return all ? all->readPointer() : nullptr;
}

std::optional<CardBagOffer> cardBagOffer() {
  return hooks().cardBagOffer ? hooks().cardBagOffer() : std::nullopt;
}

void refreshFriends(std::function<void()> done, std::function<void()>) {
  if (done) done();
}

std::shared_ptr<lib::BitmapMovieData> bitmapMovie(std::string_view path) {
  auto* all = root();
  return all ? all->file_bitmapMovie(std::string(path)) : nullptr;
}

rt::Value allInfo() { return frame::g::bridge().getObjByName("allInfo"); }

void registerNineRect(std::string_view path, double a, double b, double c, double d) {
  nineRects().registerNineRect(path, a, b, c, d);
}

std::shared_ptr<rt::DisplayObject> nineRect(std::string_view path, double width, double height) {
  return nineRects().getNineRect(path, width, height);
}

void clearNineRect(const std::shared_ptr<rt::DisplayObject>& picture) { nineRects().clearNineRect(picture); }

rt::TweenManager& tweens() { return frame::g::tweens(); }

}  // namespace view::shell
