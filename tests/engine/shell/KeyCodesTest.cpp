/*
 * Checks two pure functions that turn an SDL key value into a platform key code and into a
 * character code. The first is driven by a table of cases, the second by single calls with and
 * without shift. In both, 0 means that there is no code for the key.
 */
#include <gtest/gtest.h>

#include "engine/shell/internal/SdlKeyCodes.h"

namespace rt {
namespace {

// SDL key values, written out so the test needs no SDL header: printable keys are their character,
// the others are their scancode with bit 30 set.
constexpr int32_t sdlScancodeKey(int32_t scancode) { return scancode | (1 << 30); }

TEST(SdlKeyCodes, MapToThePlatformsCodes) {
  struct Case {
    const char* name;
    int32_t sdl;
    uint32_t want;
  };
  // Keypad digits need care: scancode 97 is 9 and maps to 97 + 8 = 105, but 0 comes after it at 98
  // and maps back to 96. Letters arrive in lower case and leave as their capitals.
  const Case cases[] = {
      {"enter", '\r', 13},
      {"keypad enter", sdlScancodeKey(88), 13},
      {"escape", 27, 27},
      {"backspace", 8, 8},
      {"left", sdlScancodeKey(80), 37},
      {"up", sdlScancodeKey(82), 38},
      {"right", sdlScancodeKey(79), 39},
      {"down", sdlScancodeKey(81), 40},
      {"letter a is upper-case", 'a', 65},
      {"letter z", 'z', 90},
      {"digit 0", '0', 48},
      {"digit 9", '9', 57},
      {"space", ' ', 32},
      {"F1", sdlScancodeKey(58), 112},
      {"F12", sdlScancodeKey(69), 123},
      {"keypad 0", sdlScancodeKey(98), 96},
      {"keypad 9", sdlScancodeKey(97), 105},
      {"left shift", sdlScancodeKey(225), 16},
      {"phone back key", sdlScancodeKey(270), 0x01000016},
      {"unmapped", sdlScancodeKey(300), 0},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(internal::platformKeyCode(c.sdl), c.want);
  }
}

TEST(SdlKeyCodes, CharCodesFollowShift) {
  EXPECT_EQ(internal::platformCharCode('a', false), 97u);
  EXPECT_EQ(internal::platformCharCode('a', true), 65u);
  EXPECT_EQ(internal::platformCharCode('\r', false), 13u);
  EXPECT_EQ(internal::platformCharCode('1', false), 49u);
  EXPECT_EQ(internal::platformCharCode('1', true), 0u) << "the shifted symbol depends on the layout";
  // An arrow key has a key code but types no character.
  EXPECT_EQ(internal::platformCharCode(sdlScancodeKey(80), false), 0u);
}

}  // namespace
}  // namespace rt
