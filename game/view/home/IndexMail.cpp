/*
 * Turns a reported mail id into a stored record and a bouncing badge. showNewIcon() compares the
 * id with the one kept for the current player, saves it when the rules ask for that, and sets
 * hasNewMsg_, the flag the animation depends on. The bounce is a chain of tween callbacks:
 * bounce() raises the badge, bounceDown() lowers it, bounceLanded() counts down and starts again,
 * and after a rest bounceAgain() refills the count. stopNewIcon() breaks the chain and clears the
 * flag.
 */
#include "game/view/home/Index.h"

#include <exception>
#include <optional>
#include <string>

#include "engine/tween/TweenManager.h"
#include "engine/value/Object.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "frame/log/LogType.h"
#include "game/app/MainFrame.h"
#include "game/model/system_root.h"
#include "game/view/Lang.h"
#include "game/view/home/HomeKeys.h"

// The home screen's new-mail note: the mail id kept per player, the badge and the bounce that draws the eye
// to it while a message waits and the screen shows.

namespace view::home {

namespace rules = model::rules::home;

namespace {

void saveSettings() {
  if (auto* main = frame::g::bridge().getObjByName("mainFrame", false).asNative<app::MainFrame>()) main->sysSave();
}

}  // namespace

void Index::showNewIcon(uint32_t mailId) {
  auto sys = services().settings();
  const uint32_t user = services().info().user().id();
  rt::Value records = sys.lastMessage();
  std::optional<uint32_t> stored;
  // The match goes by the record's id field, not by its key, and the first hit wins. No hit leaves
  // stored empty, which differs from a stored id of 0.
  if (const rt::Object* all = records.asObject())
    for (const auto& [key, value] : all->entries())
      if (const rt::Object* record = value.asObject(); record && record->get("id").toUint32() == user) {
        stored = record->get("msgId").toUint32();
        break;
      }
  const rules::MailNote note = rules::noteNewMail(mailId, stored, hasNewMsg_);
  if (note.store) {
    try {
      if (!records.asObject()) {
        records = rt::Value(rt::Object::create());
        sys.setLastMessage(records);
      }
      auto record = rt::Object::create();
      record->set("msgId", rt::Value(mailId));
      record->set("id", rt::Value(user));
      records.objectRef()->set(std::to_string(user), rt::Value(record));
      saveSettings();
    } catch (const std::exception&) {
      // A failed save is logged and goes no further, so the badge can still be raised below.
      log(frame::LogType::_ErrorLog, std::string(keys::kLogMailStoreFailed));
    }
  }
  if (!note.raise) return;
  hasNewMsg_ = true;
  if (isAdded_) playNewIcon();
}

void Index::stopNewIcon() {
  hasNewMsg_ = false;
  hideMailBadge();
  // One full gap below zero, so a clock counting up from zero is past the gap at once: with
  // 300,000 ms, at clock 5,000 the difference is 305,000.
  lastTime_ = -rules::kPollGapMs;
}

void Index::playNewIcon() {
  if (!hasNewMsg_ || !msgNum_) return;
  // A badge stopped in mid-air would keep its height, so the old tweens end and y returns to the
  // resting line before a new round starts.
  frame::g::tweens().killTweensOf(msgNum_, rt::KillMode::Stop);
  msgNum_->setY(msgNumBottom_);
  addChild(msgNum_);
  count_ = kBounces;
  bounce();
}

void Index::bounce() {
  auto& tweens = frame::g::tweens();
  if (count_ <= 0) {
    tweens.delayedCall(kBounceRestSeconds, tap(&Index::bounceAgain),
                       rt::TweenTargetKey(msgNum_));
    return;
  }
  const double seconds = bounceSeconds(count_);
  rt::TweenVars up;
  up.set("y", msgNumBottom_ - bounceHeight(count_));
  up.onComplete = tap(&Index::bounceDown, seconds);
  tweens.to(msgNum_, seconds, std::move(up));
}

void Index::bounceDown(double seconds) {
  rt::TweenVars down;
  down.set("y", msgNumBottom_);
  down.onComplete = tap(&Index::bounceLanded);
  frame::g::tweens().to(msgNum_, seconds, std::move(down));
}

void Index::bounceLanded() {
  --count_;
  bounce();
}

// After the rest, only while a message waits and the screen shows.
void Index::bounceAgain() {
  if (!hasNewMsg_ || !isAdded_) return;
  count_ = kBounces;
  bounce();
}

// The bridge's count; a call without one changes nothing.
void Index::newMessage(const rt::Value& count) {
  if (!count.isUndefined()) showNewIcon(count.toUint32());
}

void Index::hideMailBadge() {
  if (!msgNum_) return;
  frame::g::tweens().killTweensOf(msgNum_, rt::KillMode::Stop);
  msgNum_->setY(msgNumBottom_);
  if (msgNum_->parent()) msgNum_->parent()->removeChild(msgNum_);
}

}  // namespace view::home
