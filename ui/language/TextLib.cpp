/*
 * Applies texts and styles of the current pack to fields, and keeps what is needed to apply them
 * again. An id is resolved by CopyIdToSetText into a style record, which the language API then
 * puts on a text field, a bitmap field or a shared picture. Bindings, skins, gradient shapes and
 * waiting listeners are kept in maps with weak keys, so they do not keep fields alive; prune
 * sweeps out the expired entries. Glyphs are the exception: they are held strongly until
 * delAllCacheData.
 */
#include "ui/language/TextLib.h"

#include "engine/display/Event.h"
#include "engine/value/Bind.h"
#include "frame/MuroFrame.h"
#include "frame/event/EventManage.h"
#include "frame/factory/PooledDisplay.h"
#include "ui/display/GetBitmapData.h"
#include "ui/language/LanguageManage.h"

namespace ui {
namespace {

// Expired keys go now and then, so that maps of short-lived objects stay small.
template <typename Map>
void pruneMap(Map& map) {
  for (auto it = map.begin(); it != map.end();) it = it->first.expired() ? map.erase(it) : std::next(it);
}

}  // namespace

// A field with one size returns it at once. Otherwise characters are checked one by one, with 0
// standing for none found yet: runs of 24, 12 and 18 give 12, and a field without any size gives
// 0.
double leastFontSize(const rt::TextField& field) {
  if (auto whole = field.getTextFormat().size) return *whole;
  // Runs of several sizes: the smallest letters are what must still read.
  double least = 0;
  for (int i = 0; i < field.length(); ++i)
    if (auto size = field.getTextFormat(i, i + 1).size; size && (least == 0 || *size < least)) least = *size;
  return least;
}

void TextLib::prune() {
  // After a sweep, the next 255 calls return here and the 256th sweeps again, which spreads the
  // cost of walking the maps.
  if (++sincePrune_ < 256) return;
  sincePrune_ = 0;
  pruneMap(texts_);
  pruneMap(skins_);
  pruneMap(masks_);
  pruneMap(waiting_);
  pruneMap(shown_);
  // This map is keyed by text and holds its pictures weakly, so the value is tested for expiry,
  // not the key.
  for (auto it = bitmapTexts_.begin(); it != bitmapTexts_.end();)
    it = it->second.expired() ? bitmapTexts_.erase(it) : std::next(it);
}

// The pointer leads into the map, so it must not be kept past a change to this binding.
const TextItem* TextLib::binding(const std::shared_ptr<rt::DisplayObject>& object) const {
  auto it = texts_.find(object);
  return it == texts_.end() ? nullptr : &it->second;
}

const StyleRecord* TextLib::skin(const std::shared_ptr<rt::TextField>& field) const {
  auto it = skins_.find(field);
  return it == skins_.end() ? nullptr : &it->second;
}

void TextLib::noteShown(const std::shared_ptr<rt::BitmapData>& picture, ShownText shown) {
  if (!picture) return;
  prune();
  shown_[picture] = std::move(shown);
}

const ShownText* TextLib::shownText(const std::shared_ptr<rt::BitmapData>& picture) const {
  auto it = shown_.find(picture);
  return it == shown_.end() ? nullptr : &it->second;
}

// Only completes an entry that noteShown has already made; a picture without one is left
// unrecorded.
void TextLib::noteShownId(const std::shared_ptr<rt::BitmapData>& picture, const std::string& id) {
  if (auto it = shown_.find(picture); it != shown_.end()) it->second.id = id;
}

void TextLib::forgetBinding(const std::shared_ptr<rt::DisplayObject>& object) { texts_.erase(object); }

void TextLib::setField(const std::shared_ptr<rt::TextField>& field, const std::string& id, const Values& values) {
  if (!field) return;
  // The binding is stored before the style is applied, so setFieldUseLib already finds the new id
  // if it runs in between. With config_change off, nothing is recorded and a later change of pack
  // does not bring this text up to date.
  if (manage_.config_change) {
    prune();
    texts_[field] = TextItem{id, values};
  }
  auto record = manage_.api().CopyIdToSetText(manage_.allDefaultInfo().get(), id);
  manage_.api().SetTextField(field, record, values);
}

void TextLib::setBitmapField(const std::shared_ptr<BitmapTextField>& bitmapField, const std::string& id,
                             const Values& values) {
  if (!bitmapField) return;
  if (manage_.config_change) {
    prune();
    texts_[bitmapField] = TextItem{id, values};
  }
  auto record = manage_.api().CopyIdToSetText(manage_.allDefaultInfo().get(), id);
  manage_.api().SetBitmapField(bitmapField, record, values);
  // Must follow the drawing, since the id belongs to the picture the field holds afterwards.
  noteShownId(bitmapField->bitmapData(), id);
}

std::shared_ptr<BitmapText> TextLib::getBitmapField(const std::string& id, const Values& values) {
  LanguageApi& api = manage_.api();
  const std::string key = api.getBitmapTextKey(id, values);
  std::shared_ptr<rt::BitmapData> data;
  // The cache holds the picture weakly: calls with the same key share it while something else
  // keeps it alive, and after that it is drawn again.
  if (auto it = bitmapTexts_.find(key); it != bitmapTexts_.end()) data = it->second.lock();
  // Resolved even when the picture is found, because x and y are set on each returned text and not
  // on the shared picture.
  auto record = api.CopyIdToSetText(manage_.allDefaultInfo().get(), id);
  if (!data) {
    prune();
    data = api.getTextBitmap(record, values);
    bitmapTexts_[key] = data;
    noteShownId(data, id);
  }
  auto text = BitmapText::instance(data);
  if (record.x) text->setX(*record.x);
  if (record.y) text->setY(*record.y);
  return text;
}

void TextLib::setFieldSkin(const std::shared_ptr<rt::TextField>& field, const std::string& fontId,
                           const std::string& formatId, bool record) {
  if (!field) return;
  StyleRecord style;
  if (!formatId.empty()) style = manage_.api().CopyIdToSetText(manage_.allDefaultInfo().get(), "", formatId);
  // Set after the format is resolved, so an explicit font id wins over the format's own. What goes
  // into skins_ is the resolved style, not the two ids.
  if (!fontId.empty()) style.fontId = fontId;
  if (record && manage_.config_change) {
    prune();
    skins_[field] = style;
  }
  manage_.api().SetTextField(field, style);
}

void TextLib::setFieldUseLib(const std::shared_ptr<rt::TextField>& field) {
  auto it = texts_.find(field);
  if (it == texts_.end()) return;
  // A copy, so the id and values stay valid even if the entry is replaced or erased while the
  // style is being applied.
  const TextItem item = it->second;
  auto record = manage_.api().CopyIdToSetText(manage_.allDefaultInfo().get(), item.id);
  manage_.api().SetTextField(field, record, item.info);
}

void TextLib::setBitmapFieldUseLib(const std::shared_ptr<BitmapTextField>& bitmapField) {
  auto it = texts_.find(bitmapField);
  if (it == texts_.end()) return;
  const TextItem item = it->second;
  auto record = manage_.api().CopyIdToSetText(manage_.allDefaultInfo().get(), item.id);
  manage_.api().SetBitmapField(bitmapField, record, item.info);
}

void TextLib::reSetAllText() {
  // A snapshot: applying may add shapes and listeners, and a gone object is skipped.
  std::vector<std::pair<std::shared_ptr<rt::DisplayObject>, TextItem>> live;
  for (auto it = texts_.begin(); it != texts_.end();) {
    // The strong pointers in the snapshot keep these objects alive for the whole pass; expired
    // entries are erased on the way.
    if (auto o = it->first.lock()) {
      live.emplace_back(std::move(o), it->second);
      ++it;
    } else {
      it = texts_.erase(it);
    }
  }
  LanguageApi& api = manage_.api();
  for (auto& [object, item] : live) {
    auto record = api.CopyIdToSetText(manage_.allDefaultInfo().get(), item.id);
    if (auto bitmapField = std::dynamic_pointer_cast<BitmapTextField>(object))
      api.SetBitmapField(bitmapField, record, item.info);
    else if (auto field = std::dynamic_pointer_cast<rt::TextField>(object))
      api.SetTextField(field, record, item.info);
  }
}

void TextLib::removeField(const std::shared_ptr<rt::TextField>& field) {
  if (!field) return;
  field->setFilters({});
  field->setText("");
  field->setCacheAsBitmap(false);
  field->setMask(nullptr);
  dropGradient(field);
  // The listener has to go as well, or a field used again later would still trigger it when added
  // to a parent. Removal passes the same function that was registered, which is why waiting_
  // stores it.
  if (auto it = waiting_.find(field); it != waiting_.end()) {
    manage_.frame().event().removeListener(rt::Value(field), rt::Event::ADDED, it->second);
    waiting_.erase(it);
  }
  if (manage_.config_change) {
    texts_.erase(field);
    skins_.erase(field);
  }
}

// The map holds the shape only weakly, so the caller must attach it or keep the returned pointer.
// With make false this is a pure look-up that may return null.
std::shared_ptr<rt::Shape> TextLib::gradientOf(const std::shared_ptr<rt::TextField>& field, bool make) {
  auto it = masks_.find(field);
  if (it != masks_.end()) {
    if (auto shape = it->second.lock()) return shape;
    masks_.erase(it);
  }
  if (!make) return nullptr;
  std::shared_ptr<rt::Shape> shape = frame::FShape::instance();
  masks_[field] = shape;
  return shape;
}

void TextLib::dropGradient(const std::shared_ptr<rt::TextField>& field) {
  auto it = masks_.find(field);
  if (it == masks_.end()) return;
  // The strong pointer keeps the shape alive through the clean-up, even if its parent was the last
  // to hold it.
  if (auto shape = it->second.lock()) {
    shape->setMask(nullptr);
    if (auto pooled = std::dynamic_pointer_cast<frame::FShape>(shape))
      frame::FShape::recover(pooled);
    else
      shape->graphics().clear();
    if (auto p = shape->parent()) p->removeChild(shape);
  }
  masks_.erase(it);
}

// At most one listener waits per field. The binding is read when the parent appears, not now, so
// if the id changes from "a" to "b" in the meantime, "b" is shown.
void TextLib::waitForParent(const std::shared_ptr<rt::TextField>& field) {
  if (waiting_.count(field)) return;
  // Captured weakly so that the registered handler does not itself keep the field alive.
  std::weak_ptr<rt::TextField> weak = field;
  LanguageManage* manage = &manage_;
  // The manager outlives its listeners: removeField and the framework's reset both drop them.
  rt::Function handler = rt::makeFunction([weak, manage](rt::Args) {
    auto f = weak.lock();
    if (!f || !f->parent()) return rt::Value();
    TextLib& lib = manage->textLib();
    if (auto it = lib.waiting_.find(f); it != lib.waiting_.end()) {
      // Copied first, because erasing the entry destroys the stored function that removeListener
      // still needs. The entry is gone before the style is applied, so the field could be made to
      // wait again.
      const rt::Function self = it->second;
      lib.waiting_.erase(it);
      manage->frame().event().removeListener(rt::Value(f), rt::Event::ADDED, self);
    }
    lib.setFieldUseLib(f);
    return rt::Value();
  });
  waiting_[field] = handler;
  manage_.frame().event().addListener(rt::Value(field), rt::Event::ADDED, handler).release();
}

// Glyphs are found by format id and character, drawn on first use and then shared by later
// callers. The smoothing value matters only to the call that draws.
std::shared_ptr<BitmapDataItem> TextLib::getCacheData(char32_t character, const std::string& formatId, bool smoothing) {
  auto& glyphs = glyphs_[formatId];
  if (auto it = glyphs.find(character); it != glyphs.end()) return it->second;
  auto box = frame::FSprite::instance();
  auto field = frame::FTextField::instance();
  box->addChild(field);
  field->setAutoSize("center");
  field->setBorder(false);
  std::string utf8;
  // Encodes the character as UTF-8 by its range. U+00E9 takes two bytes: 0xE9 >> 6 is 3, giving
  // C3, and the low six bits are 0x29, giving A9. U+4E2D takes three: E4 B8 AD.
  const uint32_t c = character;
  if (c < 0x80) {
    utf8 += static_cast<char>(c);
  } else if (c < 0x800) {
    utf8 += static_cast<char>(0xC0 | (c >> 6));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else if (c < 0x10000) {
    utf8 += static_cast<char>(0xE0 | (c >> 12));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  } else {
    utf8 += static_cast<char>(0xF0 | (c >> 18));
    utf8 += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
    utf8 += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
    utf8 += static_cast<char>(0x80 | (c & 0x3F));
  }
  field->setText(utf8);
  // Pooled scratch fields serve other uses afterwards: their skin is not recorded.
  setFieldSkin(field, "", formatId, false);
  // The style has to be on the field already, as width and height depend on it. A field 20 wide
  // and 30 high moves to -10, -15, which puts its centre on the origin of the box.
  field->setX(-field->width() / 2);
  field->setY(-field->height() / 2);
  setFieldSkin(field, "", formatId, false);
  auto glyph = GetBitmapData::cacheBitmap(*box, true, 0, 1, smoothing, "best", false);
  // Gradient and parent are detached before the field returns to its pool, so its next user does
  // not inherit them.
  dropGradient(field);
  box->removeChild(field);
  frame::FTextField::recover(field);
  frame::FSprite::recover(box);
  glyphs.emplace(character, glyph);
  return glyph;
}

// Disposes the pictures themselves, so glyphs still on display lose their drawing; call it only
// when none are in use. Data already disposed elsewhere is skipped, but its item still returns to
// the pool.
void TextLib::delAllCacheData() {
  for (auto& [format, glyphs] : glyphs_) {
    for (auto& [c, glyph] : glyphs) {
      if (auto data = glyph->bitmapData(); data && data->valid()) data->dispose();
      BitmapDataItemPool::recover(glyph);
    }
  }
  glyphs_.clear();
}

// Counts per format, so one character cached under two formats counts as two.
size_t TextLib::glyphCount() const {
  size_t n = 0;
  for (const auto& [format, glyphs] : glyphs_) n += glyphs.size();
  return n;
}

}  // namespace ui
