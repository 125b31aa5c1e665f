/*
 * Translates SDL key values into numeric key codes and into typed characters, as two independent
 * lookups without state. Contiguous runs of keys are handled by offset arithmetic and the
 * remaining ones by a switch, with 0 as the answer for a key that has no entry.
 */
#include "engine/shell/internal/SdlKeyCodes.h"

#include <SDL_keycode.h>

namespace rt::internal {

uint32_t platformKeyCode(int32_t sdlKey) {
  // Letters give the code of their capital whether or not shift is held: SDLK_c is 2 past SDLK_a,
  // so 67.
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<uint32_t>(sdlKey - SDLK_a) + 65;
  if (sdlKey >= SDLK_0 && sdlKey <= SDLK_9) return static_cast<uint32_t>(sdlKey - SDLK_0) + 48;
  if (sdlKey >= SDLK_F1 && sdlKey <= SDLK_F12) return static_cast<uint32_t>(sdlKey - SDLK_F1) + 112;
  // SDL does not number F13 directly after F12, so it needs its own range, although the results
  // run on from 123 to 124.
  if (sdlKey >= SDLK_F13 && sdlKey <= SDLK_F15) return static_cast<uint32_t>(sdlKey - SDLK_F13) + 124;
  if (sdlKey >= SDLK_KP_1 && sdlKey <= SDLK_KP_9) return static_cast<uint32_t>(sdlKey - SDLK_KP_1) + 97;
  switch (sdlKey) {
    case SDLK_RETURN:
    case SDLK_RETURN2:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_SPACE:
      return 32;
    case SDLK_PAGEUP:
      return 33;
    case SDLK_PAGEDOWN:
      return 34;
    case SDLK_END:
      return 35;
    case SDLK_HOME:
      return 36;
    case SDLK_LEFT:
      return 37;
    case SDLK_UP:
      return 38;
    case SDLK_RIGHT:
      return 39;
    case SDLK_DOWN:
      return 40;
    case SDLK_INSERT:
      return 45;
    case SDLK_DELETE:
      return 46;
    // Left and right modifiers share a code, so callers cannot tell the sides apart.
    case SDLK_LSHIFT:
    case SDLK_RSHIFT:
      return 16;
    case SDLK_LCTRL:
    case SDLK_RCTRL:
      return 17;
    case SDLK_LALT:
    case SDLK_RALT:
      return 18;
    case SDLK_CAPSLOCK:
      return 20;
    // SDL places keypad 0 after keypad 9, outside the range tested above.
    case SDLK_KP_0:
      return 96;
    case SDLK_KP_MULTIPLY:
      return 106;
    case SDLK_KP_PLUS:
      return 107;
    case SDLK_KP_MINUS:
      return 109;
    case SDLK_KP_PERIOD:
      return 110;
    case SDLK_KP_DIVIDE:
      return 111;
    case SDLK_SEMICOLON:
      return 186;
    case SDLK_EQUALS:
      return 187;
    case SDLK_COMMA:
      return 188;
    case SDLK_MINUS:
      return 189;
    case SDLK_PERIOD:
      return 190;
    case SDLK_SLASH:
      return 191;
    case SDLK_BACKQUOTE:
      return 192;
    case SDLK_LEFTBRACKET:
      return 219;
    case SDLK_BACKSLASH:
      return 220;
    case SDLK_RIGHTBRACKET:
      return 221;
    case SDLK_QUOTE:
      return 222;
    // The device keys of a phone.
    case SDLK_AC_BACK:
      return 0x01000016;
    case SDLK_MENU:
      return 0x01000012;
    case SDLK_AC_SEARCH:
      return 0x0100001F;
    default:
      return 0;
  }
}

uint32_t platformCharCode(int32_t sdlKey, bool shift) {
  // Shift subtracts 32, turning 'a' (97) into 'A' (65).
  if (sdlKey >= SDLK_a && sdlKey <= SDLK_z) return static_cast<uint32_t>(sdlKey - (shift ? SDLK_a - 'A' : 0));
  switch (sdlKey) {
    // These keys give the same character with or without shift. Delete is 127 here but 46 as a key
    // code.
    case SDLK_RETURN:
    case SDLK_KP_ENTER:
      return 13;
    case SDLK_BACKSPACE:
      return 8;
    case SDLK_TAB:
      return 9;
    case SDLK_ESCAPE:
      return 27;
    case SDLK_DELETE:
      return 127;
    default:
      break;
  }
  // Other printable keys type themselves when not shifted (the shifted symbol depends on the layout).
  if (!shift && sdlKey >= 32 && sdlKey < 127) return static_cast<uint32_t>(sdlKey);
  // Shifted digits and punctuation end here, as do arrows, function keys and keypad digits, whose
  // SDL values lie far above 127.
  return 0;
}

}  // namespace rt::internal
