#pragma once
// One text slot of a campaign row: a bitmap text of the slot's language id with its values, and the name
// of the chapter or stage appended when given; an empty id leaves the slot empty. The row shows it in the
// slot's member: `shown(txt1_, slotLabel(*this, shown_, "txt1", ...))`.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Sprite.h"
#include "game/model/rules/cards/CampaignChoiceRules.h"
#include "game/view/Lang.h"
#include "game/view/components/Kit.h"
#include "ui/display/BitmapText.h"

namespace view::copy {

// The row's touch area, transparent, whatever its pictures cover.
inline void touchArea(rt::Sprite& row, double width = 640, double height = 115) {
  auto& g = row.graphics();
  g.clear();
  g.beginFill(0, 0);
  g.drawRect(0, 0, width, height);
  g.endFill();
}

// The texts a row shows, by slot name, as the language pack fills them.
using ShownTexts = std::map<std::string, std::string, std::less<>>;

// The slot's label, null for an empty id; `shown` keeps its text under the slot's name.
inline std::shared_ptr<ui::BitmapText> slotLabel(rt::DisplayObjectContainer& row, ShownTexts& shown, std::string_view name,
                                                 double x, double y, const model::cards::SlotText& text,
                                                 const std::optional<std::string>& shownName = std::nullopt,
                                                 bool centred = false) {
  shown.erase(std::string(name));
  if (text.id.empty()) return nullptr;
  std::vector<rt::Value> values;
  for (int64_t v : text.values) values.emplace_back(static_cast<double>(v));
  if (shownName) values.emplace_back(*shownName);
  shown[std::string(name)] = lang(text.id, values);
  return kit::label(row, {.name = name, .x = x, .y = y, .text = text.id, .values = values, .centred = centred});
}

}  // namespace view::copy
