#pragma once
// TextLib: the language manager's text binder. Keeps, weakly keyed by display object, the text bindings
// (id and values of each text field or bitmap field), the skins, and the gradient shapes laid over fields;
// the bitmap-text cache (text key to a drawing that bitmap texts share, held weakly so drawings nobody
// shows are reclaimed); and the glyph cache (format id to one drawn glyph per character).

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Shape.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Function.h"
#include "engine/value/Value.h"
#include "ui/display/BitmapPools.h"
#include "ui/display/BitmapText.h"
#include "ui/display/BitmapTextField.h"
#include "ui/language/StyleRecord.h"

namespace ui {

class LanguageManage;

// What a text picture shows, as it was drawn: the text (markup already read), the size of its lines and of
// the field that drew it. Readers of the display (the debug monitor, the screen audit) ask it of a picture.
struct ShownText {
  std::string text;
  std::string id;  ///< The language id it was made from; empty for a field's own text.
  double textWidth = 0, textHeight = 0;
  double width = 0, height = 0;
  bool wrap = false;
  bool outlined = false;
  double size = 0;  ///< The font size its letters were drawn at, the least where runs differ.
};

// The least font size of a field's letters; its default format's size when it shows no text.
double leastFontSize(const rt::TextField& field);

struct TextItem {
  std::string id;
  std::vector<rt::Value> info;  ///< Values filled into the text; empty when none.
};

class TextLib {
 public:
  using Values = std::vector<rt::Value>;
  explicit TextLib(LanguageManage& manage) : manage_(manage) {}

  void setField(const std::shared_ptr<rt::TextField>& field, const std::string& id, const Values& values);
  void setBitmapField(const std::shared_ptr<BitmapTextField>& bitmapField, const std::string& id, const Values& values);
  std::shared_ptr<BitmapText> getBitmapField(const std::string& id, const Values& values);
  void setFieldSkin(const std::shared_ptr<rt::TextField>& field, const std::string& fontId,
                    const std::string& formatId, bool record);
  // Applies the recorded binding of one object again; nothing when it has none.
  void setFieldUseLib(const std::shared_ptr<rt::TextField>& field);
  void setBitmapFieldUseLib(const std::shared_ptr<BitmapTextField>& bitmapField);
  void reSetAllText();
  // Clears and unbinds the field (filters, text, caching, mask and gradient shape).
  void removeField(const std::shared_ptr<rt::TextField>& field);
  void forgetBinding(const std::shared_ptr<rt::DisplayObject>& object);
  const TextItem* binding(const std::shared_ptr<rt::DisplayObject>& object) const;
  const StyleRecord* skin(const std::shared_ptr<rt::TextField>& field) const;

  // Gradient shapes (made and used by LanguageApi).
  std::shared_ptr<rt::Shape> gradientOf(const std::shared_ptr<rt::TextField>& field, bool make);
  void dropGradient(const std::shared_ptr<rt::TextField>& field);
  // Applies the field's binding again once it is added to a parent.
  void waitForParent(const std::shared_ptr<rt::TextField>& field);

  // Glyphs.
  std::shared_ptr<BitmapDataItem> getCacheData(char32_t character, const std::string& formatId, bool smoothing);
  void delAllCacheData();
  size_t glyphCount() const;
  size_t bitmapTextCacheSize() const { return bitmapTexts_.size(); }

  // Text pictures, held weakly: what each one drawn by the language manager shows.
  void noteShown(const std::shared_ptr<rt::BitmapData>& picture, ShownText shown);
  const ShownText* shownText(const std::shared_ptr<rt::BitmapData>& picture) const;
  void noteShownId(const std::shared_ptr<rt::BitmapData>& picture, const std::string& id);

 private:
  void prune();

  LanguageManage& manage_;
  std::map<std::weak_ptr<rt::DisplayObject>, TextItem, std::owner_less<>> texts_;
  std::map<std::weak_ptr<rt::TextField>, StyleRecord, std::owner_less<>> skins_;
  // Weak both ways: the shape masks (and so holds) its field, and sits in the field's parent.
  std::map<std::weak_ptr<rt::TextField>, std::weak_ptr<rt::Shape>, std::owner_less<>> masks_;
  std::map<std::weak_ptr<rt::TextField>, rt::Function, std::owner_less<>> waiting_;
  std::unordered_map<std::string, std::weak_ptr<rt::BitmapData>> bitmapTexts_;
  std::map<std::weak_ptr<rt::BitmapData>, ShownText, std::owner_less<>> shown_;
  std::map<std::string, std::map<char32_t, std::shared_ptr<BitmapDataItem>>> glyphs_;
  size_t sincePrune_ = 0;
};

}  // namespace ui
