#pragma once
// NoticeSheet: the sheet laid over the login window by the terms and the start-up notice: three pictures
// drawn at twice their size that unroll over 0.5 s and roll up over 0.5 s, a transparent touch catcher over
// the whole stage while it is shown, the embedded web view placed in device pixels, and the alert of a page
// that failed to load. Addresses opened outside the program are http or https only.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/value/Function.h"
#include "engine/value/Value.h"
#include "game/view/ViewObject.h"

namespace app {
struct PromptOptions;
}

namespace view::login {

class NoticeSheet : public rt::Sprite, public ViewObject {
  RT_CLASS(NoticeSheet, rt::Sprite, "view.login.NoticeSheet")

 public:
  static constexpr double kContentHeight = 615, kRollSeconds = 0.5;
  ~NoticeSheet() override;

  struct Art {
    std::string_view top, middle, bottom;
  };
  // The framework alerts go here instead of the kit.
  std::function<void(const app::PromptOptions&)> alert;

  bool hasImages() const { return top_ != nullptr; }

  // Opens an address in the device's browser when it is an http or https address; false otherwise.
  static bool openAddress(const std::string& url);
  // The web view's rectangle in device pixels for a content height.
  rt::Value webViewRectangle(double height) const;

 protected:
  NoticeSheet() = default;

  void catchTouches(rt::DisplayObjectContainer& container);
  void releaseTouches();
  void makeImages(const Art& art);
  void releaseImages();
  void unroll(std::function<void()> done);
  void rollUp(std::function<void()> done);
  void stopRolling();
  void leaveDisplay();
  // The browser's bridge; false when nothing answers it (no browser on this device).
  static bool browser(std::string_view verb, const rt::Value& arg = rt::Value());
  // Lays the browser over this sheet.
  void addBrowser();
  // The framework alert of a page that failed to load; its yes button runs `retry`.
  void loadFailedAlert(std::function<void()> retry);

  std::shared_ptr<rt::Bitmap> top_, middle_, bottom_;
  std::shared_ptr<rt::Sprite> catcher_;
  std::string_view topPath_, middlePath_, bottomPath_;
};

}  // namespace view::login
