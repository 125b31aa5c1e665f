#pragma once
// MailBell: the home screen's new-mail badge ("msgNum", over the messages button). The poll's newest mail
// id is kept per player in the settings; a mail newer than the kept one raises the badge, which bounces
// kBounces times, rests and bounces again while a message waits and the home shows. Reading the messages
// takes it down.
//
// EXAMPLE:
//   bell_ = MailBell::create(x, y);
//   bell_->newMail(mailId);          // the poll's count, by the bridge "数据.新消息"
//   bell_->homeShown(*this);         // at activation; homeHidden() when the home goes

#include <cstdint>
#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "game/view/ViewObject.h"
#include "game/view/home/HomeLayout.h"

namespace view::home {

class MailBell : public rt::Bitmap, public ViewObject {
  RT_CLASS(MailBell, rt::Bitmap, "view.home.MailBell")

 public:
  // The badge resting at (x, y) of its home.
  static std::shared_ptr<MailBell> create(double x, double y);
  ~MailBell() override;

  // Keeps `mailId` for the player when it is newer than his kept one and raises the badge for a new mail.
  void newMail(uint32_t mailId);
  // The messages were read: the badge goes until a newer mail.
  void read();
  // The home came up on `home`: a waiting mail's badge bounces there. The home went: the badge with it.
  void homeShown(rt::Sprite& home);
  void homeHidden();

  bool waiting() const { return waiting_; }

 protected:
  MailBell();

 private:
  void play();
  void bounce();
  void bounceDown(double seconds);
  void bounceLanded();
  void bounceAgain();
  void takeDown();

  double bottom_ = 0;
  bool waiting_ = false;
  std::weak_ptr<rt::Sprite> home_;  // while the home shows
  int count_ = kBounces;
};

}  // namespace view::home
