#pragma once
// The look the guild pop-ups share: a veil over the whole stage, the nine-slice panel with its title picture
// and title, and the red close button; and the layer each showing draws into, dropped whole when the pop-up
// leaves (its buttons disposed, its texts unbound).

#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

#include "engine/display/Sprite.h"
#include "engine/display/text/TextField.h"
#include "game/view/ViewSprite.h"
#include "game/view/components/DisplayButton.h"

namespace view::alliance {

inline constexpr double kPopupTop = 150, kPopupVeil = 0.85;

// Built once (moduleInit): places the pop-up centred across the stage at `top`.
std::shared_ptr<components::DisplayButton> popupFrame(ViewSprite& pop, double w, double h, std::string_view title,
                                                      std::function<void()> onClose, double top = kPopupTop);
// A fresh layer on the pop-up for one showing; the previous one is dropped first.
rt::Sprite& freshLayer(ViewSprite& pop, std::shared_ptr<rt::Sprite>& layer);
void dropLayer(ViewSprite& pop, std::shared_ptr<rt::Sprite>& layer);

// The Enter key adds no line to a guild text input, and its text never holds more than `max` 16-bit code
// units (the field itself counts characters, one beyond the basic plane being two units).
void limitGuildInput(const std::shared_ptr<rt::TextField>& field, size_t max);

}  // namespace view::alliance
