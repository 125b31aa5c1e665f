#pragma once
// LanguageManage: the language manager behind g::language(). It keeps packs by name, makes one current,
// answers text, image and font look-ups from it, and binds texts, styles and images to display objects
// (text fields, bitmap fields, shared bitmap texts, bitmaps). While config_change is on it records every
// binding and applies them all again when another pack becomes current, so the interface changes
// language in place. Also the glyph cache (cacheChar ...) and image movies (getMovie).
//
// One per framework instance, installed into the framework at start-up (installLanguage) and reached with
// ui::language(). Bindings hold their display objects weakly: they go with the objects.
//
// EXAMPLE:
//   ui::language().loadConfigByte("zh_cn", packObject, [](const rt::Status& s) { if (!s.ok()) showError(); });
//   ui::language().setBitmapField(titleField, "title_shop", {level});
//   auto hit = ui::language().getBitmapField("damage", {-120});   // shared drawing, pooled bitmap

#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/base/Status.h"
#include "engine/display/Bitmap.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Value.h"
#include "frame/language/LanguageManage.h"
#include "ui/display/BitmapText.h"
#include "ui/display/BitmapTextField.h"
#include "ui/language/ImageLib.h"
#include "ui/language/LanguageApi.h"
#include "ui/language/LanguageFetch.h"
#include "ui/language/LanguagePack.h"
#include "ui/language/TextLib.h"

namespace frame {
class MuroFrame;
}

namespace lib {
class GFile;
}

namespace ui {

class LanguageItem;
class LanguageImgMovie;

class LanguageManage : public frame::LanguageService, public std::enable_shared_from_this<LanguageManage> {
 public:
  using Values = std::vector<rt::Value>;
  // Called once when a pack's loading ends: ok, or why it failed (the pack then stays without content).
  using Completion = std::function<void(const rt::Status&)>;
  // A data-pack container: the stored object at a path, or null.
  using PathLookup = std::function<rt::Value(const std::string& path)>;

  static std::shared_ptr<LanguageManage> create(frame::MuroFrame& frame);
  ~LanguageManage() override;

  bool config_change = true;
  std::vector<PathLookup> config_img_gfile;
  void addImgGFile(std::shared_ptr<lib::GFile> store);

  frame::MuroFrame& frame() { return frame_; }
  LanguageApi& api() { return api_; }
  TextLib& textLib() { return textLib_; }
  ImageLib& imageLib() { return imageLib_; }
  void setFetch(std::shared_ptr<LanguageFetch> fetch) { fetch_ = std::move(fetch); }
  LanguageFetch& fetch();

  // Packs.
  void loadConfig(const std::string& name, const std::string& url, Completion onComplete = nullptr,
                  bool autoSet = true);
  void loadConfigByte(const std::string& name, const rt::Value& packObject, Completion onComplete = nullptr,
                      bool autoSet = true);
  // The same from a pack built in C++.
  void loadConfigPack(const std::string& name, std::shared_ptr<LanguagePack> pack, Completion onComplete = nullptr,
                      bool autoSet = true);
  void setConfig(const std::string& name);
  void delConfig(const std::string& name);
  void delOtherConfig();
  const std::optional<std::string>& defaultName() const { return defaultName_; }
  const std::shared_ptr<LanguagePack>& allDefaultInfo() const { return allDefaultInfo_; }
  std::shared_ptr<LanguageItem> item(const std::string& name) const;

  // Look-ups in the current pack.
  std::string getString(std::string_view id, const Values& values) override;
  template <typename... V>
  std::string getString(std::string_view id, const V&... values) {
    return getString(id, Values{rt::Value(values)...});
  }
  std::shared_ptr<rt::BitmapData> getBitmapData(const std::string& id);
  std::shared_ptr<rt::Font> getFont(const std::string& id);
  rt::Value getObject(const std::string&) { return rt::Value::null(); }
  void copyFontId(const std::string& oldId, const std::string& newId);
  std::shared_ptr<LanguageImgMovie> getMovie(double frameRate, const std::vector<std::string>& ids);

  // Bindings.
  void setField(const std::shared_ptr<rt::TextField>& field, const std::string& id, const Values& values = {});
  std::shared_ptr<BitmapTextField> setBitmapField(const std::shared_ptr<rt::TextField>& field, const std::string& id,
                                                  const Values& values = {});
  std::shared_ptr<BitmapTextField> setBitmapField(const std::shared_ptr<BitmapTextField>& bitmapField,
                                                  const std::string& id, const Values& values = {});
  std::shared_ptr<BitmapText> getBitmapField(const std::string& id, const Values& values = {});
  void setFieldSkin(const std::shared_ptr<rt::TextField>& field, const std::string& fontId = "",
                    const std::string& formatId = "");
  void setFieldFont(const std::shared_ptr<rt::TextField>& field, const std::string& fontId = "",
                    const rt::TextFormat* format = nullptr);
  void setBitmap(const std::shared_ptr<rt::Bitmap>& bitmap, const std::string& id, std::function<void()> setOver = {});
  void removeField(const std::shared_ptr<rt::TextField>& field);
  void removeBitmapField(const std::shared_ptr<BitmapTextField>& bitmapField);
  void removeBitmapText(const std::shared_ptr<BitmapText>& text);
  void bitmapFieldClear(const std::shared_ptr<rt::DisplayObjectContainer>& container);
  void containerClear(const std::shared_ptr<rt::DisplayObjectContainer>& container);
  // The bitmap field made for a text field, or null.
  std::shared_ptr<BitmapTextField> bitmapFieldOf(const std::shared_ptr<rt::TextField>& field) const;

  // Glyphs.
  void cacheChar(std::string_view text, const std::string& formatId, bool smoothing = false);
  void setDisplayCacheChar(std::string_view text, const std::string& formatId,
                           const std::shared_ptr<rt::DisplayObjectContainer>& container, int align = 1,
                           uint32_t spacing = 2, bool smoothing = false);
  std::shared_ptr<rt::DisplayObjectContainer> getCacheChar(std::string_view text, const std::string& formatId,
                                                          int align = 1, uint32_t spacing = 2,
                                                          bool smoothing = false);
  void clearAllCacheChar() { textLib_.delAllCacheData(); }

  // The bitmap data the first data pack that answers gives for a path, or null.
  std::shared_ptr<rt::BitmapData> lookupBitmap(const std::string& path);

  // Log helpers (kind "框架", only while the log is on).
  void logFrame(std::string_view text);

 private:
  friend class LanguageItem;
  explicit LanguageManage(frame::MuroFrame& frame);
  bool startLoad(const std::string& name, const Completion& onComplete);
  void reapplyAll();

  frame::MuroFrame& frame_;
  std::map<std::string, std::shared_ptr<LanguageItem>> registry_;
  std::optional<std::string> defaultName_;
  std::shared_ptr<LanguagePack> allDefaultInfo_;
  // Text field to the one bitmap field made for it; both held weakly.
  std::map<std::weak_ptr<rt::TextField>, std::weak_ptr<BitmapTextField>, std::owner_less<>> bitmapFields_;
  std::shared_ptr<LanguageFetch> fetch_;
  LanguageApi api_;
  TextLib textLib_;
  ImageLib imageLib_;
};

// The manager installed in the current framework instance; installs one first when there is none.
LanguageManage& language();
// Installs a new manager into the current framework instance (start-up; tests after a reset).
void installLanguage();

}  // namespace ui
