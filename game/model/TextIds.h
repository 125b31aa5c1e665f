#pragma once
// The text ids that the connection, the handlers and the screens all show, each declared once here (with its
// Chinese text); the view's text ids and each layer's keys name their use after them.

#include <string_view>

namespace texts {

inline constexpr std::string_view kGLEW0002 = "GLEW0002";  // 提示
inline constexpr std::string_view kGZD00009 = "GZD00009";  // 确定
inline constexpr std::string_view kGZD00017 = "GZD00017";  // 提示
inline constexpr std::string_view kGZD10002 = "GZD10002";  // %s

}  // namespace texts
