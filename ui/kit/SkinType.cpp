/*
 * Keeps one font id and one applier for the whole program, and styles a field only when the field,
 * the id and the applier are all present.
 */
#include "ui/kit/SkinType.h"

#include "engine/base/ClassWideState.h"
#include "engine/display/text/TextField.h"

namespace ui {

void SkinVer::applyFont(const std::shared_ptr<rt::TextField>& field) {
  if (field && !LanguageFontId().empty() && fontApplier()) fontApplier()(field, LanguageFontId());
}

SkinVer::FontApplier& SkinVer::fontApplier() {
  static FontApplier f;
  return f;
}

std::string& SkinVer::LanguageFontId() {
  static std::string id;
  return id;
}

}  // namespace ui

RT_CLASS_WIDE_STATE([] {
  ui::SkinVer::LanguageFontId().clear();
  ui::SkinVer::fontApplier() = nullptr;
});
