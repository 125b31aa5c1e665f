/*
 * Turns a language pack's XML into records and applies those records to text fields and bitmaps.
 * GetInfo() fills a pack section by section; CopyIdToSetText() then resolves a text id and a
 * format id into one flat StyleRecord, which SetTextField() puts on a live field and
 * SetBitmapField() and getTextBitmap() draw into a bitmap. Resolving uses the pack passed in,
 * while applying looks fonts up in the manager's current default pack. Bitmap drawing goes through
 * one container and one shape shared by the whole program, so a drawing has to detach its field
 * and undo its settings before the next begins.
 */
#include "ui/language/LanguageApi.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/display/Graphics.h"
#include "engine/display/Matrix.h"
#include "engine/display/Sprite.h"
#include "engine/display/text/HtmlText.h"
#include "engine/display/text/TextFormatAlign.h"
#include "engine/value/Object.h"
#include "frame/MuroFrame.h"
#include "frame/factory/PooledDisplay.h"
#include "frame/log/Log.h"
#include "lib/util/StringReplace.h"
#include "ui/display/EasyFilter.h"
#include "ui/display/GetBitmapData.h"
#include "ui/language/LanguageManage.h"

namespace ui {

uint64_t LanguageApi::drawCount_ = 0;

namespace {

const frame::LogSource& source() {
  static const frame::LogSource s = frame::LogSource::ofClass("cn.zuv.muroframe.client.language.LanguageApi");
  return s;
}

// The program-wide scratch objects every bitmap drawing uses.
rt::Sprite& scratchContainer() {
  static const std::shared_ptr<rt::Sprite> s = rt::Sprite::create();
  return *s;
}
const std::shared_ptr<rt::Shape>& scratchShape() {
  static const std::shared_ptr<rt::Shape> s = rt::Shape::create();
  return s;
}

// --- XML reading ---

bool flagText(const std::string& v) { return v == "1"; }
double numberText(const std::string& v) { return rt::Value(v).toNumber(); }
// Reads decimal digits, or hex digits after 0x: "255" gives 255 and "0xFF" gives the same. Empty
// text, a foreign character (as in "#FF") or a value above 32 bits gives 0, which cannot be told
// apart from black.
uint32_t colourText(const std::string& v) {
  if (v.empty()) return 0;
  int base = 10;
  std::string_view digits = v;
  if (digits.size() > 2 && digits[0] == '0' && (digits[1] == 'x' || digits[1] == 'X')) {
    base = 16;
    digits.remove_prefix(2);
  }
  uint64_t out = 0;
  for (char c : digits) {
    int d;
    if (c >= '0' && c <= '9') d = c - '0';
    else if (base == 16 && c >= 'a' && c <= 'f') d = c - 'a' + 10;
    else if (base == 16 && c >= 'A' && c <= 'F') d = c - 'A' + 10;
    else return 0;
    out = out * base + d;
    if (out > 0xFFFFFFFFull) return 0;
  }
  return static_cast<uint32_t>(out);
}
std::vector<std::string> split(const std::string& text, char at) {
  std::vector<std::string> out;
  size_t start = 0;
  while (true) {
    const size_t end = text.find(at, start);
    // When no separator is left, end is npos and the count reaches past the text, so substr takes
    // the rest. Empty parts are kept: "a,,b" gives three parts, and an empty text gives one empty
    // part.
    out.push_back(text.substr(start, end - start));
    if (end == std::string::npos) return out;
    start = end + 1;
  }
}

// Reads the style attributes of a format or text item; false when none is given.
bool readStyle(const rt::XmlNode& item, StyleRecord& r) {
  bool given = false;
  auto has = [&](std::string_view name) { return item.hasAttribute(name); };
  auto at = [&](std::string_view name) { return item.attribute(name); };
  auto flag = [&](std::string_view name, std::optional<bool>& into) {
    if (!has(name)) return;
    into = flagText(at(name));
    given = true;
  };
  auto number = [&](std::string_view name, std::optional<double>& into) {
    if (!has(name)) return;
    into = numberText(at(name));
    given = true;
  };
  auto text = [&](std::string_view name, std::optional<std::string>& into) {
    if (!has(name)) return;
    into = at(name);
    given = true;
  };
  text("fontFormatId", r.format);
  flag("isHtml", r.html);
  // An empty list counts as not given. Otherwise split() would hand back one empty part, and the
  // item would get the colour 0.
  if (has("color") && !at("color").empty()) {
    std::vector<uint32_t> colours;
    for (const auto& part : split(at("color"), ',')) colours.push_back(colourText(part));
    r.color = std::move(colours);
    given = true;
  }
  if (has("alpha") && !at("alpha").empty()) {
    std::vector<double> alphas;
    for (const auto& part : split(at("alpha"), ',')) alphas.push_back(numberText(part));
    r.alpha = std::move(alphas);
    given = true;
  }
  // 90 is the angle drawGradient() uses when none is set, so it counts as not given and does not
  // by itself turn a plain text into a style record.
  if (has("colorRotation") && !at("colorRotation").empty() && at("colorRotation") != "90") {
    r.colorRotation = numberText(at("colorRotation"));
    given = true;
  }
  number("size", r.size);
  flag("bold", r.bold);
  text("fontId", r.fontId);
  text("fontName", r.fontName);
  flag("embedFonts", r.embed);
  if (has("mbColor")) {
    r.mbColor = colourText(at("mbColor"));
    given = true;
  }
  number("mbSize", r.mbSize);
  number("x", r.x);
  number("y", r.y);
  if (has("multiline")) {
    const std::string m = at("multiline");
    // Three states: 1 turns multiline on, -1 turns it off, and 0 leaves the field as it is in
    // SetTextField().
    r.multiline = m == "1" ? 1 : m == "-1" ? -1 : 0;
    given = true;
  }
  flag("autoReSizeWidth", r.autoX);
  flag("autoReSizeHeight", r.autoY);
  flag("canSelete", r.selete);
  flag("canMouse", r.mouse);
  return given;
}

// A section's children and its item children, across every occurrence of the section, in document order.
struct Section {
  size_t children = 0;
  std::vector<const rt::XmlNode*> items;
};
Section sectionOf(const rt::XmlNode& xml, std::string_view name) {
  Section s;
  for (const rt::XmlNode* part : xml.childrenNamed(name)) {
    // Counts children of every kind, not just items, so this total can exceed items.size(). Loops
    // over a section must check both bounds before indexing items.
    s.children += part->children().size();
    for (const rt::XmlNode* item : part->childrenNamed("item")) s.items.push_back(item);
  }
  return s;
}

// Makes a short key part: whole numbers from 0 to below 1e15 go to base 36, so 36 becomes "10"; a
// fraction such as 12.5, or a negative number, keeps its usual text.
std::string numberKey(double v) {
  if (v >= 0 && v == std::floor(v) && v < 1e15) return LanguageApi::toBase36(static_cast<uint64_t>(v));
  return rt::Value(v).toString();
}

}  // namespace

void LanguageApi::logError(std::string_view text) {
  manage_.frame().log().pushLog(source(), frame::LogType::_ErrorLog, text);
}
void LanguageApi::logFrame(std::string_view text) {
  manage_.frame().log().pushLog(source(), frame::LogType::_Frame, text);
}

std::shared_ptr<LanguagePack> LanguageApi::GetInfo(const rt::XmlNode& xml) {
  auto pack = std::make_shared<LanguagePack>();
  GetXMLFont(pack->font, xml);
  GetXMLFontFormat(pack->format, xml);
  GetXMLString(pack->str, xml);
  GetXMLImage(pack->img, xml);
  GetXMLAMF(pack->amf, xml);
  return pack;
}

// The first record of an id wins; later ones are logged and skipped. An id attribute has to be
// present but may be empty here, whereas formats and texts also refuse an empty id.
void LanguageApi::GetXMLFont(std::map<std::string, FontRecord>& into, const rt::XmlNode& xml) {
  const Section s = sectionOf(xml, "font");
  for (size_t i = 0; i < s.children && i < s.items.size(); ++i) {
    const rt::XmlNode& item = *s.items[i];
    const std::string id = item.attribute("id");
    if (!item.hasAttribute("id")) {
      logError("缺少ID");
      continue;
    }
    if (into.count(id)) {
      manage_.frame().log().pushLog(source(), frame::LogType::_ErrorLog, "ID冲突 : ", id);
      continue;
    }
    FontRecord r;
    r.url = item.attribute("url");
    r.classAllName = item.attribute("classAllName");
    if (item.hasAttribute("isRegister")) r.register_ = flagText(item.attribute("isRegister"));
    // Stays unset when the attribute is missing, so that SetTextField() can tell "not embedded"
    // from "not stated" and leave the field's own setting alone in the second case.
    if (item.hasAttribute("embedFonts")) r.embed = flagText(item.attribute("embedFonts"));
    into.emplace(id, std::move(r));
  }
}

void LanguageApi::GetXMLFontFormat(std::map<std::string, StyleRecord>& into, const rt::XmlNode& xml) {
  const Section s = sectionOf(xml, "fontFormat");
  for (size_t i = 0; i < s.children && i < s.items.size(); ++i) {
    const rt::XmlNode& item = *s.items[i];
    const std::string id = item.attribute("id");
    if (id.empty()) {
      logError("缺少ID值");
      continue;
    }
    if (into.count(id)) {
      manage_.frame().log().pushLog(source(), frame::LogType::_ErrorLog, "有ID冲突 : ", id);
      continue;
    }
    StyleRecord r;
    // A format without a single style attribute is not stored, so a later reference to its id is
    // logged by merge() as not found.
    if (readStyle(item, r)) into.emplace(id, std::move(r));
  }
}

void LanguageApi::GetXMLString(std::map<std::string, TextEntry>& into, const rt::XmlNode& xml) {
  const Section s = sectionOf(xml, "text");
  for (size_t i = 0; i < s.children; ++i) {
    // Children that are not items leave the index running past the items: 5 children with 3 items
    // give warnings for 3 and 4. The number is therefore a count past the items, not the position
    // of the odd child.
    if (i >= s.items.size()) {
      manage_.frame().log().pushLog(source(), frame::LogType::_Warning, "获取XML有空行 : ", static_cast<double>(i),
                                    " 内容 : ", "");
      continue;
    }
    const rt::XmlNode& item = *s.items[i];
    const std::string id = item.attribute("id");
    if (id.empty()) {
      logError("缺少ID值");
      continue;
    }
    if (into.count(id)) {
      manage_.frame().log().pushLog(source(), frame::LogType::_ErrorLog, "有ID冲突 : ", id);
      continue;
    }
    // The str attribute wins over the element's text as soon as it is present, even when it is
    // empty.
    std::string text = item.hasAttribute("str") ? item.attribute("str") : item.text();
    StyleRecord r;
    // Only a text with style attributes of its own becomes a StyleRecord; the rest stay plain
    // strings. Readers of the table have to handle both forms, as merge() and getBitmapTextKey()
    // do.
    if (readStyle(item, r)) {
      r.str = std::move(text);
      into.emplace(id, std::move(r));
    } else {
      into.emplace(id, std::move(text));
    }
  }
}

void LanguageApi::GetXMLImage(std::map<std::string, ImageRecord>& into, const rt::XmlNode& xml) {
  const Section s = sectionOf(xml, "img");
  for (size_t i = 0; i < s.children && i < s.items.size(); ++i) {
    const rt::XmlNode& item = *s.items[i];
    if (!item.hasAttribute("id")) {
      logError("缺少ID");
      continue;
    }
    const std::string id = item.attribute("id");
    if (into.count(id)) {
      logError("ID冲突 : " + id);
      continue;
    }
    ImageRecord r;
    r.url = item.attribute("url");
    if (item.hasAttribute("x")) r.x = numberText(item.attribute("x"));
    if (item.hasAttribute("y")) r.y = numberText(item.attribute("y"));
    into.emplace(id, std::move(r));
  }
}

void LanguageApi::GetXMLAMF(std::vector<std::string>& into, const rt::XmlNode& xml) {
  const Section s = sectionOf(xml, "amf");
  for (size_t i = 0; i < s.children && i < s.items.size(); ++i) into.push_back(s.items[i]->attribute("url"));
}

std::string LanguageApi::getFontIdAllText(const std::string& fontId, const rt::XmlNode& xml) {
  // Parses into a pack of its own, so the result depends on the given XML alone and not on the
  // pack in use. Id conflicts in that XML are logged again on each call.
  LanguagePack scratch;
  GetXMLFont(scratch.font, xml);
  GetXMLFontFormat(scratch.format, xml);
  GetXMLString(scratch.str, xml);
  std::string out;
  for (const auto& [id, entry] : scratch.str) {
    const StyleRecord* r = std::get_if<StyleRecord>(&entry);
    // A plain text names neither a font nor a format, so it has nothing that could tie it to the
    // font asked for.
    if (!r) continue;
    bool counts = false;
    if (r->format) {
      auto f = scratch.format.find(*r->format);
      if (f != scratch.format.end() && f->second.fontId == fontId) counts = true;
    }
    if (r->fontId == fontId) {
      auto font = scratch.font.find(fontId);
      if (font != scratch.font.end() && font->second.embed) counts = *font->second.embed;
    }
    if (r->embed) counts = *r->embed;
    if (counts && r->str) out += *r->str;
  }
  return out;
}

// --- Resolution ---

const TextEntry* LanguageApi::findText(const LanguagePack* pack, const std::string& id, TextEntry& scratch) const {
  if (!pack) return nullptr;
  auto it = pack->str.find(id);
  if (it != pack->str.end()) {
    // An empty plain text counts as missing, which lets the tables below supply the id. A style
    // record is returned even if its str is empty, because its styles still matter.
    const TextEntry& e = it->second;
    const std::string* plain = std::get_if<std::string>(&e);
    if (!std::holds_alternative<std::monostate>(e) && !(plain && plain->empty())) return &e;
  }
  for (const auto& table : pack->arr) {
    if (const rt::Value* v = table->find(id)) {
      // The value is converted into the caller's scratch, so the returned pointer is good only as
      // long as that scratch lives and is not reused. The first table holding the id decides, and
      // a null value there becomes an empty text.
      scratch = v->isNullish() ? std::string() : v->toString();
      return &scratch;
    }
  }
  return nullptr;
}

// Lays the record over what is already in into, following its format reference first. If text T
// names format F1 and F1 names F2, the order is F2, F1, T, so the record closest to the text comes
// last. The chain holds the formats being followed, so that a loop can be noticed. An id that is
// not found is logged and leaves into unchanged.
void LanguageApi::merge(const LanguagePack* pack, StyleRecord& into, const std::string& id, bool isFormat,
                        std::vector<std::string>& chain) {
  TextEntry scratch;
  const StyleRecord* r = nullptr;
  if (isFormat) {
    if (pack) {
      auto it = pack->format.find(id);
      if (it != pack->format.end()) r = &it->second;
    }
    if (!r) {
      logError("语言包中未获取到ID: " + id);
      return;
    }
  } else {
    const TextEntry* entry = findText(pack, id, scratch);
    if (!entry) {
      logError("语言包中未获取到ID: " + id);
      return;
    }
    if (const std::string* plain = std::get_if<std::string>(entry)) {
      // A plain text replaces only the string; the styles laid down earlier by a format stay in
      // force.
      into.str = *plain;
      return;
    }
    r = std::get_if<StyleRecord>(entry);
    if (!r) return;
  }
  if (r->format && !r->format->empty()) {
    const std::string& ref = *r->format;
    // A reference back to any format already followed would recurse for ever: cut it there.
    if (ref == id || std::find(chain.begin(), chain.end(), ref) != chain.end()) {
      logError("语言包编号 : " + id + " 里,有引用编号为 : " + ref + " 的样式引用,很容易死循环!");
    } else {
      chain.push_back(ref);
      merge(pack, into, ref, true, chain);
      chain.pop_back();
    }
  }
  into.overlay(*r);
  if (r->fontId) {
    if (pack && pack->font.count(*r->fontId))
      into.fontId = r->fontId;
    else
      logError("语言包中未找到编号为 : " + *r->fontId + " 的字体!");
  }
}

// The format is merged first and the text second, so the text's own settings, and those of a
// format it names, come on top of formatId. An empty id skips its step; two empty ids give an
// empty record.
StyleRecord LanguageApi::CopyIdToSetText(const LanguagePack* pack, const std::string& textId,
                                         const std::string& formatId) {
  StyleRecord out;
  std::vector<std::string> chain;
  if (!formatId.empty()) {
    chain.push_back(formatId);
    merge(pack, out, formatId, true, chain);
    // The text may name the very format just merged. With formatId still in the chain, that would
    // be reported as a loop and the reference dropped.
    chain.clear();
  }
  if (!textId.empty()) merge(pack, out, textId, false, chain);
  // References have been followed by now, so the result stands alone and does not need resolving
  // again.
  out.format.reset();
  return out;
}

// --- Applying ---

std::string LanguageApi::escapeHtml(std::string_view text) { return rt::HtmlText::escape(text); }

// In HTML text the values are escaped before they replace %s, so a value such as "<b>" shows as
// typed instead of becoming markup; the text around them keeps its tags. With no values the text
// comes back untouched, %s included.
std::string LanguageApi::fill(std::string text, const Values& values, bool html) {
  if (values.empty()) return text;
  if (!html) return lib::StringReplace::mateUseArr(std::move(text), "%s", values);
  Values escaped;
  escaped.reserve(values.size());
  for (const auto& v : values) escaped.emplace_back(escapeHtml(v.toString()));
  return lib::StringReplace::mateUseArr(std::move(text), "%s", escaped);
}

// Spreads the colours over 0 to 255 with a whole-number step. Five colours give floor(255 / 4) =
// 63, hence 0, 63, 126, 189, 255: the last is set to 255 outright, and the final gap takes up the
// remainder.
std::vector<double> LanguageApi::gradientRatios(size_t n) {
  if (n == 0) return {};
  if (n == 1) return {0};
  if (n == 2) return {0, 255};
  std::vector<double> out{0};
  const double step = std::floor(255.0 / static_cast<double>(n - 1));
  for (size_t i = 1; i + 1 < n; ++i) out.push_back(step * static_cast<double>(i));
  out.push_back(255);
  return out;
}

// Digits come out lowest first and are put in front: 71 gives "z" (35), then "1", so "1z". Zero
// needs its own answer, as the loop would return an empty string.
std::string LanguageApi::toBase36(uint64_t v) {
  static constexpr char kDigits[] = "0123456789abcdefghijklmnopqrstuvwxyz";
  if (v == 0) return "0";
  std::string out;
  while (v) {
    out.insert(out.begin(), kDigits[v % 36]);
    v /= 36;
  }
  return out;
}

void LanguageApi::SetTextField(const std::shared_ptr<rt::TextField>& field, const StyleRecord& r, const Values& values,
                               Mode mode) {
  if (!field) return;
  rt::TextFormat format;
  if (r.size && *r.size > 0) format.size = *r.size;
  if (r.bold) format.bold = *r.bold;
  // Only a single colour fits a text format. Two or more are left to the gradient, and the same
  // split applies to alpha on the next line.
  if (r.color && r.color->size() == 1) format.color = r.color->front();
  if (r.alpha && r.alpha->size() == 1) field->setAlpha(r.alpha->front());

  const LanguagePack* pack = manage_.allDefaultInfo().get();
  if (r.fontId && !r.fontId->empty()) {
    auto f = pack ? pack->font.find(*r.fontId) : decltype(pack->font.end())();
    if (pack && f != pack->font.end()) {
      // A record without a font of its own keeps the field's font: the fallback families draw it.
      if (f->second.font) format.font = f->second.fontName();
      if (f->second.embed) field->setEmbedFonts(*f->second.embed);
    } else {
      logFrame("语言包中没有获取到名称为 " + *r.fontId + " 的字体!");
    }
    // Comes after the font's own flag on purpose: an embed setting in the record overrides the one
    // of the font.
    if (r.embed) field->setEmbedFonts(*r.embed);
  } else if (r.fontName && !r.fontName->empty()) {
    format.font = *r.fontName;
    if (r.embed) field->setEmbedFonts(*r.embed);
  }
  if (r.multiline == 1) field->setMultiline(true);
  else if (r.multiline == -1) field->setMultiline(false);
  // The format is used twice: as the default before the text goes in, and on the text itself
  // afterwards. The second step also reaches text that was already in the field when the record
  // has no str.
  field->setDefaultTextFormat(format);
  if (r.str) {
    const bool html = r.html.value_or(false);
    std::string text = fill(*r.str, values, html);
    if (html) field->setHtmlText(text);
    else field->setText(text);
  }
  field->setTextFormat(format);
  if (r.x) field->setX(*r.x);
  if (r.y) field->setY(*r.y);
  // Must follow the setting of x, because it shifts the field to keep its alignment. A field at x
  // 50, 100 wide, with text 72 wide becomes 80 wide, a growth of -20: centred text moves to x 60
  // and keeps its middle at 100, right-aligned text moves to x 70 and keeps its right edge at 150.
  if (r.autoX.value_or(false)) {
    const double before = field->width();
    field->setWidth(field->textWidth() + 8);
    const double growth = field->width() - before;
    const std::string align = field->defaultTextFormat().align.value_or("");
    if (align == rt::TextFormatAlign::CENTER) field->setX(field->x() - growth / 2);
    else if (align == rt::TextFormatAlign::RIGHT) field->setX(field->x() - growth);
  }
  // Done after the width, since wrapped text changes its height when the width changes.
  if (r.autoY.value_or(false)) field->setHeight(field->textHeight() + 6);
  // Input fields keep their own selection and mouse settings; on other fields both are off unless
  // the record turns them on.
  if (field->type() != "input") {
    field->setSelectable(r.selete.value_or(false));
    field->setMouseEnabled(r.mouse.value_or(false));
  }
  // The gradient comes before the outline because outline() has to know whether a gradient shape
  // exists, and the filters are cleared in between so that an old outline does not stay on the
  // field. In Bitmap mode both are left to drawField().
  if (mode == Mode::Display) layGradient(field, r);
  field->setCacheAsBitmap(true);
  field->setFilters({});
  if (mode == Mode::Display) outline(field, r);
}

// Fills the field's box with a linear gradient, using the coordinates of the field's parent; the
// shape therefore has to sit in the same container as the field. Missing alphas are filled up with
// 1, so three colours with the single alpha 0.5 get 0.5, 1, 1. Without an angle, or with a
// negative one, 90 degrees is used.
void LanguageApi::drawGradient(rt::Graphics& g, const rt::TextField& field, const std::vector<uint32_t>& colours,
                               std::vector<double> alphas, const StyleRecord& r) {
  const double degrees = r.colorRotation && *r.colorRotation >= 0 ? *r.colorRotation : 90;
  const double w = std::ceil(field.width()), h = std::ceil(field.height());
  const double x = std::floor(field.x()), y = std::floor(field.y());
  rt::Matrix box;
  box.createGradientBox(w, h, degrees * std::numbers::pi / 180, x, y);
  while (alphas.size() < colours.size()) alphas.push_back(1);
  g.clear();
  g.lineStyle();
  const std::vector<double> ratios = gradientRatios(colours.size());
  g.beginGradientFill(rt::GradientType::Linear, {colours.begin(), colours.end()}, {alphas.begin(), alphas.end()},
                      {ratios.begin(), ratios.end()}, box, rt::SpreadMethod::Pad, rt::InterpolationMethod::Rgb, 0);
  g.drawRect(x, y, w, h);
  g.endFill();
}

void LanguageApi::layGradient(const std::shared_ptr<rt::TextField>& field, const StyleRecord& r) {
  const size_t colours = r.color ? r.color->size() : 0;
  const size_t alphas = r.alpha ? r.alpha->size() : 0;
  const bool wanted = !field->text().empty() && (colours >= 2 || alphas >= 2) && field->textWidth() > 0 &&
                      field->textHeight() > 0;
  TextLib& lib = manage_.textLib();
  if (!wanted) {
    // The field may have had a gradient from an earlier record, which must not stay over text that
    // is now plain or empty.
    lib.dropGradient(field);
    return;
  }
  auto parent = field->parent();
  if (!parent) {
    // The shape lives in the field's parent: it is made once there is one.
    lib.waitForParent(field);
    return;
  }
  auto shape = lib.gradientOf(field, true);
  drawGradient(shape->graphics(), *field, r.color.value_or(std::vector<uint32_t>{}),
               r.alpha.value_or(std::vector<double>{}), r);
  const int index = parent->getChildIndex(field);
  if (shape->parent() != parent) parent->addChildAt(shape, index + 1);
  else if (parent->getChildIndex(shape) != index + 1)
    parent->setChildIndex(shape, std::min(index + 1, parent->numChildren() - 1));
  shape->setCacheAsBitmap(true);
  // The field becomes the mask of the shape, so the colours show only where the text is.
  shape->setMask(field);
}

void LanguageApi::outline(const std::shared_ptr<rt::TextField>& field, const StyleRecord& r) {
  auto shape = manage_.textLib().gradientOf(field, false);
  if (r.hasOutline()) {
    // With a gradient the field serves only as a mask, so the outline has to go on the shape,
    // which is what is seen.
    rt::DisplayObject* target = shape ? static_cast<rt::DisplayObject*>(shape.get()) : field.get();
    EasyFilter::MiaoBian(target, static_cast<uint32_t>(*r.mbColor), r.outlineSize(), true);
  } else if (shape) {
    // The shape is reused between calls and may still carry the outline of an earlier record;
    // SetTextField() clears the field's filters but not the shape's.
    shape->setFilters({});
  }
}

std::shared_ptr<BitmapDataItem> LanguageApi::drawField(const std::shared_ptr<rt::TextField>& field,
                                                       const StyleRecord& r) {
  ++drawCount_;
  const std::vector<uint32_t> colours = r.color.value_or(std::vector<uint32_t>{});
  std::vector<double> alphas = r.alpha.value_or(std::vector<double>{});
  // A list of several alphas goes into the gradient fill, so the field itself is set to full
  // opacity and does not fade the result a second time.
  if (r.alpha) field->setAlpha(alphas.size() == 1 ? alphas.front() : 1);
  rt::Sprite& box = scratchContainer();
  box.setFilters({});
  auto capture = [&] { return GetBitmapData::cacheBitmap(box, true, 0, 1, true, "best", false); };
  std::shared_ptr<BitmapDataItem> item;
  if (colours.size() >= 2 || alphas.size() >= 2) {
    // Nothing can be measured or filled here, so the caller gets a transparent 1 x 1 bitmap rather
    // than null. The field is taken off its parent so that it ends up detached, as on the other
    // paths.
    if (field->text().empty() || field->textWidth() <= 0 || field->textHeight() <= 0) {
      if (auto p = field->parent()) p->removeChild(field);
      item = BitmapDataItemPool::instance();
      item->setBitmapData(rt::BitmapData::create(1, 1, true, 0));
      return item;
    }
    const auto& shape = scratchShape();
    drawGradient(shape->graphics(), *field, colours, alphas, r);
    box.addChild(field);
    box.addChild(shape);
    field->setCacheAsBitmap(true);
    shape->setCacheAsBitmap(true);
    box.setCacheAsBitmap(true);
    shape->setMask(field);
    if (r.hasOutline()) EasyFilter::MiaoBian(&box, static_cast<uint32_t>(*r.mbColor), r.outlineSize(), true);
    item = capture();
    // The picture is taken, so the shared container and shape are put back: a mask, filter or
    // child left behind would show up in the next text drawn.
    box.removeChild(field);
    box.removeChild(shape);
    field->setCacheAsBitmap(false);
    shape->setCacheAsBitmap(false);
    box.setCacheAsBitmap(false);
    shape->setMask(nullptr);
    box.setFilters({});
  } else {
    if (r.hasOutline())
      EasyFilter::MiaoBian(field.get(), static_cast<uint32_t>(*r.mbColor), r.outlineSize(), true);
    else
      field->setFilters({});
    box.addChild(field);
    item = capture();
    box.removeChild(field);
  }
  // Stores what the bitmap shows along with its measurements, since the text can no longer be read
  // from the pixels.
  manage_.textLib().noteShown(item->bitmapData(),
                              {.text = field->text(), .textWidth = field->textWidth(), .textHeight = field->textHeight(),
                               .width = field->width(), .height = field->height(), .wrap = field->wordWrap(),
                               .outlined = r.hasOutline(), .size = leastFontSize(*field)});
  return item;
}

void LanguageApi::SetBitmapField(const std::shared_ptr<BitmapTextField>& bitmapField, const StyleRecord& r,
                                 const Values& values) {
  if (!bitmapField) return;
  std::shared_ptr<rt::TextField> field = bitmapField->textField();
  if (!field) return;
  bitmapField->setThisInfo(field);
  SetTextField(field, r, values, Mode::Bitmap);
  bitmapField->setThisInfo(field);
  auto item = drawField(field, r);
  // The capture is placed in container coordinates, which include the field's position. Taking
  // that away leaves the offset from the field: a picture starting at 48 for a field at 50 gives
  // -2, as when an outline sticks out.
  item->x -= field->x();
  item->y -= field->y();
  bitmapField->refresh(item);
}

std::shared_ptr<rt::BitmapData> LanguageApi::getTextBitmap(const StyleRecord& r, const Values& values) {
  auto field = frame::FTextField::instance();
  SetTextField(field, r, values, Mode::Bitmap);
  auto item = drawField(field, r);
  frame::FTextField::recover(field);
  // The bitmap data is fetched before the item returns to its pool, where it may be handed out
  // again; the caller keeps the data, not the item.
  auto data = item->bitmapData();
  BitmapDataItemPool::recover(item);
  return data;
}

// Builds a cache key from the entry as stored, without resolving its format, which enters by id.
// An unknown id gives an empty key and a plain text is its own key. A bold record of size 14 with
// the text "Hi" and nothing else gives "e8e00000Hi": flags e8, size e, five zeros for the unset
// parts, then the text.
std::string LanguageApi::getBitmapTextKey(const std::string& id, const Values& values) {
  TextEntry scratch;
  const TextEntry* entry = findText(manage_.allDefaultInfo().get(), id, scratch);
  if (!entry || std::holds_alternative<std::monostate>(*entry)) return "";
  if (const std::string* plain = std::get_if<std::string>(entry)) return fill(*plain, values, false);
  const StyleRecord& r = std::get<StyleRecord>(*entry);
  std::string digits;
  // Unset, true and false need three codes where unset means "leave as it is". The flags written
  // by one() need no third code, because SetTextField() treats unset as false for them.
  auto two = [&](const std::optional<bool>& f) { digits += !f ? "00" : *f ? "01" : "10"; };
  auto one = [&](const std::optional<bool>& f) { digits += f.value_or(false) ? "1" : "0"; };
  two(r.bold);
  digits += r.multiline == 1 ? "01" : r.multiline == -1 ? "10" : "00";
  one(r.autoX);
  one(r.autoY);
  one(r.selete);
  one(r.mouse);
  two(r.embed);
  one(r.html);
  // The flags form an 11-digit binary number. Bold alone is 01000000000, which is 512, or "e8" in
  // base 36.
  const std::string flags = toBase36(std::stoull(digits, nullptr, 2));
  std::string key = flags == "0" ? "" : flags;
  key += r.size && *r.size > 0 ? numberKey(*r.size) : "0";
  key += r.format && !r.format->empty() ? *r.format : "0";
  if (r.fontId && !r.fontId->empty()) key += *r.fontId;
  else if (r.fontName && !r.fontName->empty()) key += *r.fontName;
  else key += "0";
  key += r.hasOutline() ? toBase36(static_cast<uint64_t>(r.outlineSize())) + numberKey(*r.mbColor) : "0";
  if (r.color && !r.color->empty()) {
    for (uint32_t c : *r.color) key += toBase36(c);
  } else {
    key += "0";
  }
  // Alphas are fractions: each is ended by ";" so that lists of different values cannot run together.
  if (r.alpha && !r.alpha->empty()) {
    for (double a : *r.alpha) key += rt::Value(a).toString() + ";";
  } else {
    key += "0";
  }
  if (r.str) key += fill(*r.str, values, r.html.value_or(false));
  return key;
}

void LanguageApi::setFieldFont(const std::shared_ptr<rt::TextField>& field, const std::string& fontId,
                               const rt::TextFormat* given) {
  if (!field) return;
  const LanguagePack* pack = manage_.allDefaultInfo().get();
  auto f = pack ? pack->font.find(fontId) : decltype(pack->font.end())();
  if (!pack || f == pack->font.end()) {
    logFrame("语言包中没有获取到名称为 " + fontId + " 的字体!");
    return;
  }
  // Starts from the given format, or else the field's default, so only the font changes and size,
  // colour and the rest carry over.
  rt::TextFormat format = given ? *given : field->defaultTextFormat();
  if (f->second.font) format.font = f->second.fontName();
  if (f->second.embed) field->setEmbedFonts(*f->second.embed);
  field->setDefaultTextFormat(format);
  field->setTextFormat(format);
}

// Without a record nothing happens, and then is not called either. Otherwise then runs even if no
// picture was found, in which case the bitmap keeps the one it has. Data already in the record is
// preferred to a lookup by url.
void LanguageApi::SetBitmap(rt::Bitmap& bitmap, const ImageRecord* record, const std::function<void()>& then) {
  if (!record) return;
  if (record->x) bitmap.setX(*record->x);
  if (record->y) bitmap.setY(*record->y);
  std::shared_ptr<rt::BitmapData> data = record->data;
  if (!data && !record->url.empty()) data = manage_.lookupBitmap(record->url);
  if (data) bitmap.setBitmapData(data);
  if (then) then();
}

}  // namespace ui
