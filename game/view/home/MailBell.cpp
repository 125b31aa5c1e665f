/*
 * Keeps the new-mail badge as a bitmap that animates itself on the home sprite it is given.
 * newMail() and homeShown() both lead to play(), which goes ahead when waiting_ is set and home_
 * still points to a living sprite, so mail may arrive before or after the home shows. play()
 * starts a loop of rise, fall and rest driven by tween callbacks. read() and homeHidden() break it
 * through takeDown(), but of the two only read() clears waiting_.
 */
#include "game/view/home/MailBell.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/MainFrame.h"
#include "game/model/rules/HomeRules.h"
#include "game/model/system_root.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/home/HomeKeys.h"

namespace view::home {

namespace rules = model::rules::home;

namespace {

void saveSettings() {
  if (auto* main = frame::g::bridge().getObjByName("mainFrame", false).asNative<app::MainFrame>()) main->sysSave();
}

}  // namespace

MailBell::MailBell() : rt::Bitmap(rt::PixelSnapping::Auto, false) { setName("msgNum"); }

MailBell::~MailBell() = default;

std::shared_ptr<MailBell> MailBell::create(double x, double y) {
  std::shared_ptr<MailBell> bell(new MailBell());
  bell->setBitmapData(services().picture(keys::kPicMailBadge));
  bell->setX(x);
  bell->setY(y);
  // The resting line: rises are measured from it, and play() and takeDown() return the badge to
  // it.
  bell->bottom_ = y;
  return bell;
}

void MailBell::newMail(uint32_t mailId) {
  auto sys = services().settings();
  const uint32_t user = services().info().user().id();
  rt::Value records = sys.lastMessage();
  std::optional<uint32_t> stored;
  if (const rt::Object* all = records.asObject())
    for (const auto& [key, value] : all->entries())
      if (const rt::Object* record = value.asObject(); record && record->get("id").toUint32() == user) {
        stored = record->get("msgId").toUint32();
        break;
      }
  const rules::MailNote note = rules::noteNewMail(mailId, stored, waiting_);
  if (note.store) {
    try {
      if (!records.asObject()) {
        records = rt::Value(rt::Object::create());
        sys.setLastMessage(records);
      }
      auto record = rt::Object::create();
      record->set("msgId", rt::Value(mailId));
      record->set("id", rt::Value(user));
      // Keyed by the player's id, so records of several players stand side by side and a newer
      // mail replaces the same player's entry.
      records.objectRef()->set(std::to_string(user), rt::Value(record));
      saveSettings();
    } catch (const std::exception&) {
      frame::g::log().pushLog(this, frame::LogType::_ErrorLog, std::string(keys::kLogMailStoreFailed));
    }
  }
  if (!note.raise) return;
  waiting_ = true;
  play();
}

void MailBell::read() {
  waiting_ = false;
  takeDown();
}

void MailBell::homeShown(rt::Sprite& home) {
  // Held weakly: the home's display list holds the badge, and a strong pointer back could keep
  // both alive in a ring.
  home_ = std::static_pointer_cast<rt::Sprite>(home.shared_from_this());
  // A badge raised while another module was shown bounces once the player is back.
  play();
}

void MailBell::homeHidden() {
  // waiting_ stays as it is, so the next homeShown() can bring the badge back.
  takeDown();
  home_.reset();
}

void MailBell::play() {
  auto home = home_.lock();
  if (!waiting_ || !home) return;
  auto self = sharedAs(this);
  frame::g::tweens().killTweensOf(self, rt::KillMode::Stop);
  setY(bottom_);
  home->addChild(self);
  count_ = kBounces;
  bounce();
}

void MailBell::bounce() {
  auto& tweens = frame::g::tweens();
  auto self = sharedAs(this);
  if (count_ <= 0) {
    // The rest is keyed to the badge, so killTweensOf() on the badge cancels this pending call
    // too. Otherwise a round started during the rest could be joined by a second one.
    tweens.delayedCall(kBounceRestSeconds, tap(&MailBell::bounceAgain), rt::TweenTargetKey(self));
    return;
  }
  const double seconds = bounceSeconds(count_);
  rt::TweenVars up;
  up.set("y", bottom_ - bounceHeight(count_));
  // Hands the duration on, so the fall takes as long as the rise.
  up.onComplete = tap(&MailBell::bounceDown, seconds);
  tweens.to(self, seconds, std::move(up));
}

void MailBell::bounceDown(double seconds) {
  rt::TweenVars down;
  down.set("y", bottom_);
  down.onComplete = tap(&MailBell::bounceLanded);
  frame::g::tweens().to(sharedAs(this), seconds, std::move(down));
}

void MailBell::bounceLanded() {
  // If kBounces were 3, bounce() would ask for the heights of 3, 2 and 1, and at 0 turn to the
  // rest.
  --count_;
  bounce();
}

// After the rest, only while a message waits and the home shows.
void MailBell::bounceAgain() {
  if (!waiting_ || home_.expired()) return;
  count_ = kBounces;
  bounce();
}

void MailBell::takeDown() {
  auto self = sharedAs(this);
  frame::g::tweens().killTweensOf(self, rt::KillMode::Stop);
  setY(bottom_);
  if (parent()) parent()->removeChild(self);
}

}  // namespace view::home
