#pragma once
// The platform's key code for an SDL key (an SDL_Keycode value), 0 for keys it has none for.

#include <cstdint>

namespace rt::internal {

uint32_t platformKeyCode(int32_t sdlKey);
// The ASCII character an unshifted or shifted key types, or 0 (letters, digits, space, Enter, Backspace ...).
uint32_t platformCharCode(int32_t sdlKey, bool shift);

}  // namespace rt::internal
