#pragma once
// How card and skill names look: the language-pack style of a card quality, a skill grade or an
// active-skill grade, names drawn in those styles, and the vocation icon of a card type. A style entry
// holds one "%s" that the name fills.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class BitmapData;
class TextField;
}  // namespace rt
namespace ui {
class BitmapText;
class BitmapTextField;
}  // namespace ui

namespace handle {

class QColorManager {
 public:
  // Draws the text of `languageId` into the field in the quality's style; for a quality without a style
  // the field stays as it was and the result is null.
  static std::shared_ptr<ui::BitmapTextField> setTextitmapByQuality(int32_t quality,
                                                                    const std::shared_ptr<rt::TextField>& field,
                                                                    const std::string& languageId);
  // A new bitmap text of the id's text in the quality's style, or null; the caller disposes it.
  static std::shared_ptr<ui::BitmapText> getBitmapTextByQuality(int32_t quality, const std::string& languageId);
  // The style key of a passive or formation skill grade; "GWD004201" for unknown grades.
  static std::string_view getSkillquality(int32_t grade);
  // The style key of an active-skill grade; "GWD004201" for unknown grades.
  static std::string_view getActiveSkillquality(int32_t grade);
  // "art/vocation1.png" to "art/vocation5.png" of the data pack for vocations 1 to 5; null otherwise.
  static std::shared_ptr<rt::BitmapData> getZhiyeBmpbyType(int32_t vocation);
};

}  // namespace handle
