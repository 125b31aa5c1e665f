/*
 * Keeps the registry of packs and the one in use, and answers look-ups from it. A load registers a
 * LanguageItem under its name; when the item finishes it may call setConfig(), which switches
 * allDefaultInfo_ and has the text and image libraries re-set what is bound to them. Fields,
 * bitmaps and glyphs are passed on to those libraries, while the link between a text field and its
 * bitmap wrapper is kept here in bitmapFields_. The free functions at the end install the manager
 * on first use.
 */
#include "ui/language/LanguageManage.h"

#include <cmath>

#include "engine/base/SmallVector.h"
#include "engine/display/Sprite.h"
#include "engine/value/Object.h"
#include "frame/MuroFrame.h"
#include "frame/factory/PooledDisplay.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "lib/file/BitmapDataItem.h"
#include "lib/file/GFile.h"
#include "ui/language/LanguageImgMovie.h"
#include "ui/language/LanguageItem.h"
#include "ui/language/LoaderLanguageFetch.h"

namespace ui {
namespace {

const frame::LogSource& source() {
  static const frame::LogSource s = frame::LogSource::ofClass("cn.zuv.muroframe.client.language.LanguageManage");
  return s;
}

// Calls `f` with each code point of UTF-8 `text`, decoded in place (a hit's number makes no string); a broken
// byte stands for itself.
template <typename F>
void forEachCodePoint(std::string_view text, F&& f) {
  for (size_t i = 0; i < text.size();) {
    const auto b = static_cast<unsigned char>(text[i]);
    // The lead byte gives the number of bytes that follow, and the mask below strips its length
    // bits. The bytes E4 B8 AD give extra 2 and start c at 4; adding six bits twice makes 0x138,
    // then 0x4E2D.
    int extra = b >= 0xF0 ? 3 : b >= 0xE0 ? 2 : b >= 0xC0 ? 1 : 0;
    // A sequence cut off by the end of the text is not read past it: for a text of just E4 B8, 0 +
    // 2 reaches the size 2, so E4 is passed on alone and B8 follows as its own value.
    if (i + extra >= text.size() + (extra ? 0 : 1)) extra = 0;
    char32_t c = extra == 0 ? b : extra == 1 ? (b & 0x1F) : extra == 2 ? (b & 0x0F) : (b & 0x07);
    for (int k = 1; k <= extra; ++k) c = (c << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    f(c);
    i += 1 + extra;
  }
}

}  // namespace

std::shared_ptr<LanguageManage> LanguageManage::create(frame::MuroFrame& frame) {
  return std::shared_ptr<LanguageManage>(new LanguageManage(frame));
}

LanguageManage::LanguageManage(frame::MuroFrame& frame)
    : frame_(frame), api_(*this), textLib_(*this), imageLib_(*this) {}

LanguageManage::~LanguageManage() = default;

LanguageFetch& LanguageManage::fetch() {
  // Made on first use, so a fetch already set by then is kept.
  if (!fetch_) fetch_ = std::make_shared<LoaderLanguageFetch>(frame_);
  return *fetch_;
}

void LanguageManage::logFrame(std::string_view text) {
  frame_.log().pushLog(source(), frame::LogType::_Frame, text);
}

void LanguageManage::addImgGFile(std::shared_ptr<lib::GFile> store) {
  if (!store) return;
  // The lambda shares ownership of the store, which therefore lives as long as its entry. Stores
  // are asked in the order they were added.
  config_img_gfile.push_back([store](const std::string& path) { return store->getPathObj(path); });
}

std::shared_ptr<rt::BitmapData> LanguageManage::lookupBitmap(const std::string& url) {
  for (const auto& lookup : config_img_gfile) {
    rt::Value found = lookup(url);
    // A store without an answer passes the question on. The first one that answers ends the
    // search, even when its value is neither kind of bitmap and the result is null.
    if (found.isNullish()) continue;
    if (auto data = found.nativeRef<rt::BitmapData>()) return data;
    if (auto item = found.nativeRef<lib::BitmapDataItem>()) return item->bitmapData();
    return nullptr;
  }
  return nullptr;
}

// --- Packs ---

bool LanguageManage::startLoad(const std::string& name, const Completion& onComplete) {
  // Returns true only when a new item should be made. For a name already in the registry the
  // completion is called with ok from inside this call, before the loading method returns.
  if (name.empty()) {
    logFrame("缺少名称!");
    return false;
  }
  if (registry_.count(name)) {
    logFrame("语言库中有现成语言包!");
    if (onComplete) onComplete(rt::okStatus());
    return false;
  }
  return true;
}

void LanguageManage::loadConfig(const std::string& name, const std::string& url, Completion onComplete, bool autoSet) {
  if (!startLoad(name, onComplete)) return;
  auto item = std::make_shared<LanguageItem>(*this, name, url, std::move(onComplete), autoSet);
  // Registered before the fetch, because finish() calls setConfig() with this name and that looks
  // it up here. The registry owns the item; the download callback holds it weakly, so erasing the
  // name during the download can drop the load without a completion.
  registry_[name] = item;
  std::weak_ptr<LanguageItem> weak = item;
  fetch().fetchXml(url, [weak](std::optional<rt::XmlNode> xml) {
    if (auto self = weak.lock()) self->loadOk(std::move(xml));
  });
  logFrame("语言包已经开始下载!");
}

void LanguageManage::loadConfigByte(const std::string& name, const rt::Value& packObject, Completion onComplete,
                                    bool autoSet) {
  loadConfigPack(name, LanguagePack::fromObject(packObject), std::move(onComplete), autoSet);
}

void LanguageManage::loadConfigPack(const std::string& name, std::shared_ptr<LanguagePack> pack,
                                    Completion onComplete, bool autoSet) {
  if (!startLoad(name, onComplete)) return;
  auto item = std::make_shared<LanguageItem>(*this, name, "", std::move(onComplete), autoSet);
  // Registration has to come first here too: a team that has already finished calls back at once,
  // so the item can complete and make itself current inside loadByteOk().
  registry_[name] = item;
  item->loadByteOk(std::move(pack));
}

std::shared_ptr<LanguageItem> LanguageManage::item(const std::string& name) const {
  auto it = registry_.find(name);
  return it == registry_.end() ? nullptr : it->second;
}

void LanguageManage::setConfig(const std::string& name) {
  // Naming the current pack again does nothing, so bound texts and images are not re-set. An
  // unknown name leaves the current pack in place.
  if (defaultName_ == name) return;
  auto it = registry_.find(name);
  if (it == registry_.end()) {
    logFrame("缺少语言包 : " + name);
    return;
  }
  defaultName_ = name;
  allDefaultInfo_ = it->second->info;
  // config_change holds back the re-setting of texts only; bound images follow the new pack either
  // way.
  if (config_change) textLib_.reSetAllText();
  imageLib_.reSetAllImg();
}

// The pack in use is also held by allDefaultInfo_, so look-ups keep working after its name is
// erased.
void LanguageManage::delConfig(const std::string& name) { registry_.erase(name); }

void LanguageManage::delOtherConfig() {
  // erase() returns the next valid iterator, which keeps the walk going across removals. With no
  // current name, all entries go.
  for (auto it = registry_.begin(); it != registry_.end();)
    it = defaultName_ && it->first == *defaultName_ ? std::next(it) : registry_.erase(it);
}

// --- Look-ups ---

std::string LanguageManage::getString(std::string_view id, const Values& values) {
  // The str map is asked first and the further tables only when it lacks the key, so an entry in
  // str hides one of the same name in a table. Among the tables the first with the key wins, and a
  // null value there gives an empty text. Values are filled in unescaped, since the result is
  // plain text and not html.
  if (!allDefaultInfo_) {
    logFrame("语言包未配置");
    return "";
  }
  const std::string key(id);
  if (auto it = allDefaultInfo_->str.find(key); it != allDefaultInfo_->str.end()) {
    if (const auto* plain = std::get_if<std::string>(&it->second)) return LanguageApi::fill(*plain, values, false);
    if (const auto* style = std::get_if<StyleRecord>(&it->second); style && style->str)
      return LanguageApi::fill(*style->str, values, false);
  } else {
    for (const auto& table : allDefaultInfo_->arr) {
      if (const rt::Value* v = table->find(key))
        return LanguageApi::fill(v->isNullish() ? std::string() : v->toString(), values, false);
    }
  }
  logFrame("语言包未获得:" + key);
  return "";
}

std::shared_ptr<rt::BitmapData> LanguageManage::getBitmapData(const std::string& id) {
  const ImageRecord* record = nullptr;
  if (allDefaultInfo_)
    if (auto it = allDefaultInfo_->img.find(id); it != allDefaultInfo_->img.end()) record = &it->second;
  if (!record) {
    logFrame("语言包中没有获取到名称为 " + id + " 的图形信息!");
    return nullptr;
  }
  // The image fetched with the pack comes first. Without one, the record's URL is looked up in the
  // added stores on each call, as the result is not written back to the record. Only an unknown id
  // is logged.
  if (record->data) return record->data;
  return record->url.empty() ? nullptr : lookupBitmap(record->url);
}

std::shared_ptr<rt::Font> LanguageManage::getFont(const std::string& id) {
  if (allDefaultInfo_)
    if (auto it = allDefaultInfo_->font.find(id); it != allDefaultInfo_->font.end()) return it->second.font;
  logFrame("语言包中没有获取到名称为 " + id + " 的字体!");
  return nullptr;
}

// The copy runs from newId to oldId: afterwards a style that names oldId gets the font of newId.
// Both must exist in the current pack, otherwise nothing changes. Fields already styled are not
// re-set here.
void LanguageManage::copyFontId(const std::string& oldId, const std::string& newId) {
  if (!allDefaultInfo_) return;
  auto& fonts = allDefaultInfo_->font;
  auto from = fonts.find(newId);
  auto to = fonts.find(oldId);
  if (from == fonts.end() || to == fonts.end()) return;
  const FontRecord source = from->second;
  to->second.fontClass = source.fontClass;
  to->second.register_ = source.register_;
  to->second.font = source.font;
  to->second.url = source.url;
  to->second.classAllName = source.classAllName;
  to->second.embed = source.embed;
}

std::shared_ptr<LanguageImgMovie> LanguageManage::getMovie(double frameRate, const std::vector<std::string>& ids) {
  return LanguageImgMovie::create(frame_, *this, frameRate, ids);
}

// --- Bindings ---

void LanguageManage::setField(const std::shared_ptr<rt::TextField>& field, const std::string& id,
                              const Values& values) {
  textLib_.setField(field, id, values);
}

// The map holds both the field and its wrapper weakly, so an entry may outlive either of them; a
// wrapper that is gone gives null, as if there were no entry.
std::shared_ptr<BitmapTextField> LanguageManage::bitmapFieldOf(const std::shared_ptr<rt::TextField>& field) const {
  auto it = bitmapFields_.find(field);
  return it == bitmapFields_.end() ? nullptr : it->second.lock();
}

std::shared_ptr<BitmapTextField> LanguageManage::setBitmapField(const std::shared_ptr<rt::TextField>& field,
                                                                const std::string& id, const Values& values) {
  if (!field) return nullptr;
  auto bitmapField = bitmapFieldOf(field);
  // A field keeps one wrapper for as long as that wrapper lives, so repeated calls reuse it. Dead
  // entries are swept out only when a new wrapper is made, which keeps the usual call to a single
  // look-up.
  if (!bitmapField) {
    for (auto it = bitmapFields_.begin(); it != bitmapFields_.end();)
      it = it->first.expired() || it->second.expired() ? bitmapFields_.erase(it) : std::next(it);
    bitmapField = BitmapTextField::instance(field);
    bitmapFields_[field] = bitmapField;
  }
  return setBitmapField(bitmapField, id, values);
}

std::shared_ptr<BitmapTextField> LanguageManage::setBitmapField(const std::shared_ptr<BitmapTextField>& bitmapField,
                                                                const std::string& id, const Values& values) {
  textLib_.setBitmapField(bitmapField, id, values);
  return bitmapField;
}

std::shared_ptr<BitmapText> LanguageManage::getBitmapField(const std::string& id, const Values& values) {
  return textLib_.getBitmapField(id, values);
}

void LanguageManage::setFieldSkin(const std::shared_ptr<rt::TextField>& field, const std::string& fontId,
                                  const std::string& formatId) {
  textLib_.setFieldSkin(field, fontId, formatId, true);
}

void LanguageManage::setFieldFont(const std::shared_ptr<rt::TextField>& field, const std::string& fontId,
                                  const rt::TextFormat* format) {
  api_.setFieldFont(field, fontId, format);
}

void LanguageManage::setBitmap(const std::shared_ptr<rt::Bitmap>& bitmap, const std::string& id,
                               std::function<void()> setOver) {
  imageLib_.setBitmap(bitmap, id, std::move(setOver));
}

void LanguageManage::removeField(const std::shared_ptr<rt::TextField>& field) {
  if (!field) return;
  // The field's own binding goes first, whether or not it has a wrapper.
  textLib_.removeField(field);
  auto it = bitmapFields_.find(field);
  if (it == bitmapFields_.end()) return;
  auto bitmapField = it->second.lock();
  bitmapFields_.erase(it);
  if (!bitmapField) return;
  // Puts the plain field back on screen in the wrapper's place: with the wrapper at index 2 the
  // field is added at 3, just above it. This comes before dispose(), while the wrapper's field,
  // parent and index can still be read.
  if (bitmapField->textField() && bitmapField->parent()) {
    auto p = bitmapField->parent();
    p->addChildAt(field, p->getChildIndex(bitmapField) + 1);
  }
  textLib_.forgetBinding(bitmapField);
  bitmapField->dispose();
}

// Ends the wrapper together with the field's binding. Unlike removeField(), it does not add the
// field back to the display list.
void LanguageManage::removeBitmapField(const std::shared_ptr<BitmapTextField>& bitmapField) {
  if (!bitmapField) return;
  if (auto field = bitmapField->textField()) {
    textLib_.removeField(field);
    bitmapFields_.erase(field);
  }
  textLib_.forgetBinding(bitmapField);
  bitmapField->dispose();
}

void LanguageManage::removeBitmapText(const std::shared_ptr<BitmapText>& text) {
  if (text) text->dispose();
}

void LanguageManage::bitmapFieldClear(const std::shared_ptr<rt::DisplayObjectContainer>& container) {
  if (!container) return;
  std::vector<std::shared_ptr<rt::DisplayObject>> all;
  // Works on the whole subtree, collected beforehand so that clearing a wrapper cannot disturb the
  // walk. The wrappers are cleared but not disposed, and their bindings stay.
  container->collectSubtree(all);
  for (const auto& o : all) {
    if (o == container) continue;
    if (auto bitmapField = std::dynamic_pointer_cast<BitmapTextField>(o)) bitmapField->clear();
  }
}

void LanguageManage::containerClear(const std::shared_ptr<rt::DisplayObjectContainer>& container) {
  if (!container) return;
  std::vector<std::shared_ptr<BitmapTextField>> bitmapFields;
  std::vector<std::shared_ptr<rt::TextField>> fields;
  std::vector<std::shared_ptr<BitmapText>> texts;
  // Sorts the direct children into lists before removing any, since a removal during the loop
  // would shift the indexes and skip children. Deeper levels and other kinds of children are left
  // alone.
  for (int i = 0; i < container->numChildren(); ++i) {
    auto child = container->getChildAt(i);
    if (auto b = std::dynamic_pointer_cast<BitmapTextField>(child)) bitmapFields.push_back(std::move(b));
    else if (auto f = std::dynamic_pointer_cast<rt::TextField>(child)) fields.push_back(std::move(f));
    else if (auto t = std::dynamic_pointer_cast<BitmapText>(child)) texts.push_back(std::move(t));
  }
  for (const auto& b : bitmapFields) removeBitmapField(b);
  for (const auto& f : fields) removeField(f);
  for (const auto& t : texts) removeBitmapText(t);
}

// --- Glyphs ---

void LanguageManage::cacheChar(std::string_view text, const std::string& formatId, bool smoothing) {
  // Makes the same glyph request per code point as setDisplayCacheChar() but drops the result, so
  // nothing is placed on screen.
  forEachCodePoint(text, [&](char32_t c) { textLib_.getCacheData(c, formatId, smoothing); });
}

// Works in two passes: the first makes the bitmaps and lays them along a pen position, the second
// applies the alignment and adds them to the container. The split is needed because the shift
// depends on the last glyph and the drop on the tallest one. Align 1 moves glyphs sideways, 2
// moves them down, and other values leave them as laid.
void LanguageManage::setDisplayCacheChar(std::string_view text, const std::string& formatId,
                                         const std::shared_ptr<rt::DisplayObjectContainer>& container, int align,
                                         uint32_t spacing, bool smoothing) {
  if (!container) return;
  rt::SmallVector<std::shared_ptr<frame::FBitmap>, 8> bitmaps;  // a number's few glyphs, off the heap
  double pen = 0;
  double tallestHalf = 0;
  forEachCodePoint(text, [&](char32_t c) {
    auto glyph = textLib_.getCacheData(c, formatId, smoothing);
    auto data = glyph->bitmapData();
    // A glyph without image data counts as 0 by 0 but still takes a bitmap and its spacing.
    const double w = data ? data->width() : 0;
    const double h = data ? data->height() : 0;
    auto bitmap = frame::FBitmap::instance(data, rt::PixelSnapping::Auto, smoothing);
    // x is the pen plus half the glyph's width, rounded up. Two glyphs 10 wide with spacing 2 get
    // x 5 and, with the pen at 12, x 17.
    bitmap->setX(bitmaps.empty() ? std::ceil(w / 2) : std::ceil(pen + w / 2));
    bitmap->setY(glyph->y);
    pen += w + spacing;
    tallestHalf = std::max(tallestHalf, std::ceil(h / 2));
    bitmaps.push_back(std::move(bitmap));
  });
  // An empty text stops here, because back() on an empty list is undefined.
  if (bitmaps.empty()) return;
  const auto& last = bitmaps.back();
  const double lastWidth = last->bitmapData() ? last->bitmapData()->width() : 0;
  // For the two glyphs at 5 and 17 this is floor((17 + 10) / 2) = 13, so align 1 moves them to -8
  // and 4.
  const double shift = std::floor((last->x() + lastWidth) / 2);
  for (const auto& b : bitmaps) {
    if (align == 1) b->setX(b->x() - shift);
    else if (align == 2) b->setY(b->y() + tallestHalf);
    container->addChild(b);
  }
}

std::shared_ptr<rt::DisplayObjectContainer> LanguageManage::getCacheChar(std::string_view text,
                                                                        const std::string& formatId, int align,
                                                                        uint32_t spacing, bool smoothing) {
  // An empty text gives an empty sprite, not null.
  std::shared_ptr<rt::DisplayObjectContainer> box = rt::Sprite::create();
  setDisplayCacheChar(text, formatId, box, align, spacing, smoothing);
  return box;
}

// --- Installation ---

LanguageManage& language() {
  frame::LanguageManage& holder = frame::g::language();
  if (!holder.installed()) installLanguage();
  // The cast relies on the installed service being a ui::LanguageManage, which is what
  // installLanguage() puts there; installing another type in the holder would break it.
  return *static_cast<LanguageManage*>(holder.service());
}

void installLanguage() {
  frame::MuroFrame& frame = frame::g::instance();
  frame::g::language().install(LanguageManage::create(frame));
}

}  // namespace ui
