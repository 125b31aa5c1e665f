#pragma once
// Type names of the kit: they key both the component factories and the skin libraries.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace rt {
class TextField;
}

namespace ui {

struct SkinType {
  static constexpr std::string_view Alert = "Alert";
  static constexpr std::string_view Massage = "Massage";
  static constexpr std::string_view Loading = "Loading";
  static constexpr std::string_view MinLoading = "MinLoading";
  static constexpr std::string_view ToolTip = "ToolTip";
  static constexpr std::string_view Button = "Button";
  static constexpr std::string_view Text = "Text";
  static constexpr std::string_view Image = "Image";
  static constexpr std::string_view Menu = "Menu";
  static constexpr std::string_view ScrollPaneContent = "ScrollPaneContent";
  static constexpr std::string_view ScrollBar = "ScrollBar";
  static constexpr std::string_view Window = "Window";
};

// The language pack's font id that skins apply to their text fields; empty applies none.
struct SkinVer {
  static std::string& LanguageFontId();
  // How a font id reaches a field (the language pack's setFieldFont, installed at start-up).
  using FontApplier = std::function<void(const std::shared_ptr<rt::TextField>&, const std::string&)>;
  static FontApplier& fontApplier();
  // Applies the font id to the field when one is set; skins call it before they set a text.
  static void applyFont(const std::shared_ptr<rt::TextField>& field);
};

}  // namespace ui
