#pragma once
// Key codes of the platform (flash.ui.Keyboard), as KeyboardEvent::keyCode reports them.

#include <cstdint>

namespace rt::Keyboard {

inline constexpr uint32_t BACKSPACE = 8;
inline constexpr uint32_t TAB = 9;
inline constexpr uint32_t ENTER = 13;
inline constexpr uint32_t SHIFT = 16;
inline constexpr uint32_t CONTROL = 17;
inline constexpr uint32_t ALTERNATE = 18;
inline constexpr uint32_t CAPS_LOCK = 20;
inline constexpr uint32_t ESCAPE = 27;
inline constexpr uint32_t SPACE = 32;
inline constexpr uint32_t PAGE_UP = 33;
inline constexpr uint32_t PAGE_DOWN = 34;
inline constexpr uint32_t END = 35;
inline constexpr uint32_t HOME = 36;
inline constexpr uint32_t LEFT = 37;
inline constexpr uint32_t UP = 38;
inline constexpr uint32_t RIGHT = 39;
inline constexpr uint32_t DOWN = 40;
inline constexpr uint32_t INSERT = 45;
inline constexpr uint32_t DELETE = 46;
inline constexpr uint32_t NUMBER_0 = 48;  // NUMBER_1 ... NUMBER_9 follow
inline constexpr uint32_t A = 65;         // B ... Z follow
inline constexpr uint32_t NUMPAD_0 = 96;  // NUMPAD_1 ... NUMPAD_9 follow
inline constexpr uint32_t F1 = 112;       // F2 ... F15 follow
// Android device keys.
inline constexpr uint32_t BACK = 0x01000016;
inline constexpr uint32_t MENU = 0x01000012;
inline constexpr uint32_t SEARCH = 0x0100001F;

}  // namespace rt::Keyboard
