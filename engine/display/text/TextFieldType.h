#pragma once
// A text field shows text (dynamic) or also takes the user's typing (input).

namespace rt {

struct TextFieldType {
  static constexpr const char* DYNAMIC = "dynamic";
  static constexpr const char* INPUT = "input";
};

}  // namespace rt
