#pragma once
// TipNumber: the count badge of menu buttons. It takes no touches and is cached as a bitmap.

#include <memory>
#include <string>

#include "engine/display/Sprite.h"
#include "engine/value/ClassRegistry.h"
#include "game/view/components/ITipNumber.h"
#include "ui/display/BitmapText.h"

namespace view::components {

class TipNumber : public rt::Sprite, public ITipNumber {
  RT_CLASS(TipNumber, rt::Sprite, "view.components.TipNumber")

 public:
  static std::shared_ptr<TipNumber> create() { return std::shared_ptr<TipNumber>(new TipNumber()); }
  static void bindMembers(rt::ClassBuilder<TipNumber>& b);
  ~TipNumber() override;

  void setAutoGroup(const std::string& path) override;
  void setValue(int32_t value) override;
  int32_t value() const override { return num_; }

  // "99" above 99, else the decimal text.
  static std::string shownText(int32_t value);
  const std::shared_ptr<ui::BitmapText>& text() const { return text_; }

 protected:
  TipNumber();

 private:
  int32_t num_ = 0;
  std::shared_ptr<ui::BitmapText> text_;
};

}  // namespace view::components
