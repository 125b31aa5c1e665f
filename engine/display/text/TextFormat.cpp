/*
 * Overlays, intersects and compares partial formats by walking pairs of optional fields with one
 * helper and a small lambda. An unset field takes part as an empty optional, so it counts as
 * different from any set value.
 */
#include "engine/display/text/TextFormat.h"

#include "engine/display/text/TextFormatAlign.h"

namespace rt {
namespace {

// Calls fn(a.field, b.field) for every field, so the field list is written once.
template <typename A, typename B, typename F>
void eachField(A& a, B& b, F&& fn) {
  // A field left out of this list would be ignored by merge, intersect, complete and equals alike.
  fn(a.font, b.font);
  fn(a.size, b.size);
  fn(a.color, b.color);
  fn(a.bold, b.bold);
  fn(a.italic, b.italic);
  fn(a.underline, b.underline);
  fn(a.url, b.url);
  fn(a.target, b.target);
  fn(a.align, b.align);
  fn(a.leading, b.leading);
  fn(a.letterSpacing, b.letterSpacing);
  fn(a.leftMargin, b.leftMargin);
  fn(a.rightMargin, b.rightMargin);
  fn(a.indent, b.indent);
  fn(a.blockIndent, b.blockIndent);
  fn(a.kerning, b.kerning);
}

}  // namespace

TextFormat TextFormat::defaults() {
  TextFormat f;
  f.font = "Times New Roman";
  f.size = 12;
  f.color = 0;
  f.bold = false;
  f.italic = false;
  f.underline = false;
  f.url = "";
  f.target = "";
  f.align = TextFormatAlign::LEFT;
  f.leading = 0;
  f.letterSpacing = 0;
  f.leftMargin = 0;
  f.rightMargin = 0;
  f.indent = 0;
  f.blockIndent = 0;
  f.kerning = false;
  return f;
}

void TextFormat::merge(const TextFormat& other) {
  // An empty string is a set value: merging url "" clears a link, while an unset url keeps it.
  eachField(*this, other, [](auto& mine, const auto& theirs) {
    if (theirs) mine = theirs;
  });
}

void TextFormat::intersect(const TextFormat& other) {
  eachField(*this, other, [](auto& mine, const auto& theirs) {
    // With bold true here and unset there, bold becomes unset, and further intersections cannot
    // bring it back.
    if (mine != theirs) mine.reset();
  });
}

bool TextFormat::complete() const {
  bool all = true;
  eachField(*this, *this, [&all](const auto& mine, const auto&) { all = all && mine.has_value(); });
  return all;
}

bool TextFormat::equals(const TextFormat& other) const {
  bool same = true;
  eachField(*this, other, [&same](const auto& mine, const auto& theirs) { same = same && mine == theirs; });
  return same;
}

}  // namespace rt
