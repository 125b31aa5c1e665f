#pragma once
// LanguageApi: turns pack entries into what the screen shows. Reads the XML form of a pack; resolves a
// text or format id into one flat style record (following format references, cutting any cycle); applies a
// record to a text field with an optional gradient over the glyphs and an outline; draws a styled text into
// bitmap data; makes the text key under which drawings are shared; applies fonts and pack images.
//
// Values filled into an html text are escaped, so names and chat lines cannot add markup; the pack's own
// markup stays. All drawing goes through one scratch container and shape for the whole program.

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/display/Bitmap.h"
#include "engine/display/Graphics.h"
#include "engine/display/text/TextField.h"
#include "engine/value/Value.h"
#include "engine/value/XmlNode.h"
#include "ui/display/BitmapPools.h"
#include "ui/display/BitmapTextField.h"
#include "ui/language/LanguagePack.h"
#include "ui/language/StyleRecord.h"

namespace ui {

class LanguageManage;

class LanguageApi {
 public:
  using Values = std::vector<rt::Value>;
  enum class Mode { Display, Bitmap };

  explicit LanguageApi(LanguageManage& manage) : manage_(manage) {}

  // XML form.
  std::shared_ptr<LanguagePack> GetInfo(const rt::XmlNode& xml);
  void GetXMLFont(std::map<std::string, FontRecord>& into, const rt::XmlNode& xml);
  void GetXMLFontFormat(std::map<std::string, StyleRecord>& into, const rt::XmlNode& xml);
  void GetXMLString(std::map<std::string, TextEntry>& into, const rt::XmlNode& xml);
  void GetXMLImage(std::map<std::string, ImageRecord>& into, const rt::XmlNode& xml);
  void GetXMLAMF(std::vector<std::string>& into, const rt::XmlNode& xml);
  std::string getFontIdAllText(const std::string& fontId, const rt::XmlNode& xml);

  // Styling.
  StyleRecord CopyIdToSetText(const LanguagePack* pack, const std::string& textId = "",
                              const std::string& formatId = "");
  void SetTextField(const std::shared_ptr<rt::TextField>& field, const StyleRecord& record, const Values& values = {},
                    Mode mode = Mode::Display);
  void SetBitmapField(const std::shared_ptr<BitmapTextField>& bitmapField, const StyleRecord& record,
                      const Values& values = {});
  std::shared_ptr<rt::BitmapData> getTextBitmap(const StyleRecord& record, const Values& values = {});
  std::string getBitmapTextKey(const std::string& id, const Values& values = {});
  void setFieldFont(const std::shared_ptr<rt::TextField>& field, const std::string& fontId = "",
                    const rt::TextFormat* format = nullptr);
  void SetBitmap(rt::Bitmap& bitmap, const ImageRecord* record, const std::function<void()>& then = {});
  // The field (styled in bitmap mode) drawn into a trimmed image with its offset in the scratch container.
  std::shared_ptr<BitmapDataItem> drawField(const std::shared_ptr<rt::TextField>& field, const StyleRecord& record);

  // Helpers with fixed results, public for tests.
  static std::vector<double> gradientRatios(size_t colours);
  // "%s" placeholders filled from the values; with html on each value is escaped first.
  static std::string fill(std::string text, const Values& values, bool html);
  static std::string escapeHtml(std::string_view text);
  static std::string toBase36(uint64_t value);
  // Texts drawn into bitmap data since start; for checking that shared drawings are not redrawn.
  static uint64_t drawCount() { return drawCount_; }

 private:
  void merge(const LanguagePack* pack, StyleRecord& into, const std::string& id, bool isFormat,
             std::vector<std::string>& chain);
  const TextEntry* findText(const LanguagePack* pack, const std::string& id, TextEntry& scratch) const;
  void layGradient(const std::shared_ptr<rt::TextField>& field, const StyleRecord& record);
  void drawGradient(rt::Graphics& g, const rt::TextField& field, const std::vector<uint32_t>& colours,
                    std::vector<double> alphas, const StyleRecord& record);
  void outline(const std::shared_ptr<rt::TextField>& field, const StyleRecord& record);
  void logError(std::string_view text);
  void logFrame(std::string_view text);

  LanguageManage& manage_;
  static uint64_t drawCount_;
};

}  // namespace ui
