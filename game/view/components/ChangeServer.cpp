/*
 * Lets the user fill in a server address, port and account number, then stores them and lets
 * start-up go on. Being added to the stage centres the dialog, loads the current address and opens
 * it to presses. A preset press only rewrites fields, while both go buttons and the cross end in
 * leave(), which shuts out further presses, removes the dialog and raises the event. The settings
 * are written before that event, so its listeners read the new values.
 */
#include "game/view/components/ChangeServer.h"

#include <cmath>
#include <cstdlib>

#include "engine/display/Event.h"
#include "engine/value/Bind.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/tool/ToolManage.h"
#include "game/enums/ButtonSkinType.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/ButtonSkins.h"
#include "game/view/components/ComponentKeys.h"

namespace view::components {

namespace {
// The position in this list also picks the button's label and, for the first four, its preset, so
// reordering it means reordering those tables too.
constexpr const char* kNames[] = {"bt1", "bt2", "bt3", "bt4", "btGo", "btGo2"};
constexpr double kFieldWidth = 360, kFieldHeight = 40, kFieldText = 24;
// The close cross in the dialog's top right corner, beside the address field.
constexpr double kCloseX = 212, kCloseY = -272;
}  // namespace

std::shared_ptr<ChangeServer> ChangeServer::create() {
  auto c = std::shared_ptr<ChangeServer>(new ChangeServer());
  c->build();
  return c;
}

ChangeServer::~ChangeServer() = default;

// Surrounding blanks are dropped and the rest must be a number to its last character: " 80 " gives
// 80, "12abc" gives 0.
uint32_t ChangeServer::toUint32(const std::string& text) {
  size_t b = text.find_first_not_of(" \t\r\n");
  if (b == std::string::npos) return 0;
  size_t e = text.find_last_not_of(" \t\r\n");
  std::string t = text.substr(b, e - b + 1);
  char* end = nullptr;
  double v = std::strtod(t.c_str(), &end);
  if (end != t.c_str() + t.size() || !std::isfinite(v)) return 0;
  // Wraps round at 2^32 rather than clamping: 4294967297 gives 1, and -1 gives 4294967295 once the
  // negative remainder is lifted.
  double m = std::fmod(std::trunc(v), 4294967296.0);
  if (m < 0) m += 4294967296.0;
  return static_cast<uint32_t>(m);
}

void ChangeServer::build() {
  setName(std::string(keys::kItemChangeServer));
  auto& g = graphics();
  g.beginFill(0x1B1B1B, 0.95);
  g.drawRoundRect(-240, -300, 480, 600, 20, 20);
  g.endFill();
  auto field = [this](const char* name, double y) {
    auto f = rt::TextField::create();
    f->setName(name);
    f->setType("input");
    f->setBackground(true);
    f->setBackgroundColor(0xFFFFFF);
    f->setDefaultTextFormat(rt::TextFormat(std::nullopt, kFieldText));
    f->setX(-kFieldWidth / 2);
    f->setY(y);
    f->setWidth(kFieldWidth);
    f->setHeight(kFieldHeight);
    addChild(f);
    return f;
  };
  txIp_ = field("txIp", -270);
  txPort_ = field("txPort", -215);
  txMac_ = field("txMac", -160);
  for (int i = 0; i < 6; ++i) {
    auto b = DisplayButton::create();
    b->setName(kNames[i]);
    b->setButtonByType(enums::ButtonSkinType::GREEN_1, std::string(keys::kTextServerButtons[i]));
    // The first four form a two by two grid, rows at y -60 and 20; the two go buttons share a row
    // at y 200.
    b->setX(i < 4 ? (i % 2 == 0 ? -110 : 110) : (i == 4 ? -110 : 110));
    b->setY(i < 4 ? -60 + 80 * (i / 2) : 200);
    b->mouseListener(tap(&ChangeServer::press, std::string(kNames[i])));
    addChild(b);
    buttons_[i] = b;
  }
  close_ = DisplayButton::create();
  close_->setName("close");
  close_->setButtonByType(enums::ButtonSkinType::BTN_CLOSE_RED, "");
  close_->setX(kCloseX);
  close_->setY(kCloseY);
  close_->mouseListener(tap(&ChangeServer::close));
  addChild(close_);
  added_ = rt::makeFunction([this](rt::Args) { onAdded(); });
  addEventListener(rt::Event::ADDED_TO_STAGE, added_);
}

const std::shared_ptr<DisplayButton>& ChangeServer::button(const std::string& name) const {
  for (int i = 0; i < 6; ++i)
    if (name == kNames[i]) return buttons_[i];
  // The function returns a reference, so an unknown name needs a null pointer that outlives the
  // call.
  static const std::shared_ptr<DisplayButton> none;
  return none;
}

void ChangeServer::onAdded() {
  if (auto s = stage()) {
    // The dialog is drawn around its own origin, so the middle of the stage centres it.
    setX(s->stageWidth() / 2);
    setY(s->stageHeight() / 2);
  }
  listen(true);
  auto sys = services().settings();
  txIp_->setText(sys.serverIp());
  txPort_->setText(std::to_string(sys.serverPort()));
}

void ChangeServer::listen(bool on) { listening_ = on; }

void ChangeServer::press(const std::string& name) {
  if (!listening_) return;
  auto sys = services().settings();
  // Any accepted press first turns offline mode off; only btGo2 in a debug run turns it on again,
  // in go().
  sys.setDebugOffNet(false);
  for (int i = 0; i < 4; ++i) {
    if (name != kNames[i]) continue;
    // The presets are settings; an empty one fills an empty address.
    auto raw = frame::g::bridge().getObjByName("allSys", false);
    auto preset = frame::g::tool().obj.action.getVar(raw, keys::kSetServerPresets[i]);
    txIp_->setText(preset.isString() ? preset.toString() : std::string());
    txPort_->setText(kPresetPort);
    return;
  }
  if (name == "btGo") go(false);
  if (name == "btGo2") go(true);
}

void ChangeServer::go(bool offline) {
  auto sys = services().settings();
  // The account override exists only in debug runs.
  if (sys.Debug()) {
    sys.setServerIp(txIp_->text());
    sys.setServerPort(toUint32(txPort_->text()));
    sys.setInpotID(txMac_->text().empty() ? 0 : toUint32(txMac_->text()));
    if (offline) sys.setDebugOffNet(true);
  }
  leave();
}

void ChangeServer::close() {
  if (!listening_) return;
  leave();
}

void ChangeServer::leave() {
  listen(false);
  if (parent()) parent()->removeChild(sharedAs(this));
  frame::g::event().runEventBridge(keys::kServerChosen);
}

}  // namespace view::components
