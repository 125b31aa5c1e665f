#pragma once
// ShouyeNoticeBar: one entry of the start-up notice: its title on the title background, the body as plain
// text with its line breaks, and the date when there is one. It takes no touches.

#include <memory>

#include "engine/display/Bitmap.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/model/rules/LoginRules.h"
#include "game/view/ViewObject.h"

namespace ui {
class BitmapText;
}

namespace view::login {

namespace rules = model::rules::login;

class ShouyeNoticeBar : public rt::Sprite, public ViewObject {
  RT_CLASS(ShouyeNoticeBar, rt::Sprite, "view.login.ShouyeNoticeBar")

 public:
  static std::shared_ptr<ShouyeNoticeBar> create();
  static constexpr double kBodyWidth = 400, kBodyTop = 50;

  // `ids` are the language ids of the title, body and date lines.
  void updateView(const rules::NoticeEntry& entry);
  void removeHandler();

  const rules::NoticeEntry& data() const { return data_; }
  const std::shared_ptr<rt::TextField>& body() const { return body_; }
  double rowHeight() const;

 private:
  ShouyeNoticeBar() = default;
  rules::NoticeEntry data_;
  std::shared_ptr<rt::Bitmap> background_;
  std::shared_ptr<ui::BitmapText> title_;
  std::shared_ptr<rt::TextField> body_, date_;
};

}  // namespace view::login
