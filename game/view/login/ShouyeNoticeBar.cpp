/*
 * Shows one notice entry as a row whose height follows its text. Each update first tears down what
 * the previous entry built, then stacks title, body and optional date downwards, since the date's
 * position needs the body's final height. The row height is read back from the lowest field, so it
 * means something only after an update.
 */
#include "game/view/login/ShouyeNoticeBar.h"

#include <algorithm>

#include "engine/display/text/TextFormat.h"
#include "game/view/Lang.h"
#include "game/view/ScreenServices.h"
#include "game/view/login/LoginKeys.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"

namespace view::login {

namespace rules = model::rules::login;

std::shared_ptr<ShouyeNoticeBar> ShouyeNoticeBar::create() {
  auto p = std::shared_ptr<ShouyeNoticeBar>(new ShouyeNoticeBar());
  p->setMouseEnabled(false);
  p->setMouseChildren(false);
  return p;
}

void ShouyeNoticeBar::updateView(const rules::NoticeEntry& entry) {
  removeHandler();
  data_ = entry;
  shown(background_, kit::picture(*this, {.art = keys::kPicNoticeRow}));
  shown(title_, kit::label(*this, {.x = 10, .y = 0, .text = keys::kNoticeTitle, .values = {rt::Value(entry.title)}}));
  // Server text is shown as plain text: only its line breaks are kept, nothing in it is markup.
  body_ = rt::TextField::create();
  body_->setName("body");
  body_->setX(10);
  body_->setY(kBodyTop);
  // Width and word wrap are set before the height is measured, because wrapping decides how many
  // lines the text takes.
  body_->setWidth(kBodyWidth);
  body_->setMultiline(true);
  body_->setWordWrap(true);
  body_->setMouseEnabled(false);
  // No colour of its own: the field's dark default reads on the sheet's parchment.
  body_->setDefaultTextFormat(rt::TextFormat(std::nullopt, 20));
  body_->setText(lang(keys::kNoticeBody, {rt::Value(rules::noticePlainText(entry.content))}));
  body_->setHeight(body_->textHeight() + 10);
  addChild(body_);
  if (!entry.createTime.empty()) {
    date_ = rt::TextField::create();
    date_->setName("date");
    date_->setMouseEnabled(false);
    date_->setDefaultTextFormat(rt::TextFormat(std::nullopt, 18, 0x2A799E));
    date_->setText(lang(keys::kNoticeDate, {rt::Value(entry.createTime)}));
    date_->setWidth(date_->textWidth() + 5);
    date_->setHeight(date_->textHeight() + 5);
    // Right-aligns the date with the body's right edge at 410: a width of 100 gives x 310, and one
    // above 410 is held at 0.
    date_->setX(std::max(0.0, 10 + kBodyWidth - date_->width()));
    date_->setY(body_->y() + body_->height() + 10);
    addChild(date_);
  }
}

// With body text 90 high the body is 100 and ends at 150; a date 25 high starts at 160, so the row
// is 185. Before an update, or after removeHandler(), it is 0.
double ShouyeNoticeBar::rowHeight() const {
  if (date_) return date_->y() + date_->height();
  if (body_) return body_->y() + body_->height();
  return 0;
}

void ShouyeNoticeBar::removeHandler() {
  emptyBag();  // the picture and the title
  for (auto* f : {&body_, &date_})
    if (*f) {
      if ((*f)->parent()) removeChild(*f);
      f->reset();
    }
  services().releasePicture(keys::kPicNoticeRow);
  data_ = {};
}

}  // namespace view::login
