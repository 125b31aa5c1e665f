#pragma once
// Members of a view object that is no screen (a panel, a sheet, a list cell) as plain callbacks that do
// nothing once the object has gone; a screen binds its presses with ViewSprite::tap. Their buttons, pooled
// cells, tweens and requests may outlive them.
//
// EXAMPLE:
//   kit::button(*this, {.text = keys::kBtnReturn, .onTap = weakTap(sharedAs(this), &ZoneView::back)});
//   handle::LoginManager::getZoneList(weakCall(sharedAs(this), &ServerView::showGroup), {}, groupId);
//   kit::button(*this, {.text = keys::kBtnReturn, .onTap = weakRelay(sharedAs(this), &AccountManager::returnCall)});

#include <functional>
#include <memory>

namespace view {

// With values bound after the member: `weakTap(self, &Cell::pick, row)`.
template <typename T, typename C, typename... P, typename... V>
std::function<void()> weakTap(const std::shared_ptr<T>& self, void (C::*member)(P...), V... values) {
  std::weak_ptr<T> weak = self;
  return [weak, member, values...] {
    if (auto s = weak.lock()) ((*s).*member)(values...);
  };
}

// The member takes the callback's own arguments.
template <typename T, typename C, typename... P>
std::function<void(P...)> weakCall(const std::shared_ptr<T>& self, void (C::*member)(P...)) {
  std::weak_ptr<T> weak = self;
  return [weak, member](P... a) {
    if (auto s = weak.lock()) ((*s).*member)(a...);
  };
}

// A callback member of the control (returnCall and its kin), read when the call comes; nothing when unset.
template <typename T, typename C>
std::function<void()> weakRelay(const std::shared_ptr<T>& self, std::function<void()> C::*member) {
  std::weak_ptr<T> weak = self;
  return [weak, member] {
    if (auto s = weak.lock(); s && (*s).*member) ((*s).*member)();
  };
}

}  // namespace view
