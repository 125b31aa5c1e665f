/*
 * Keeps fonts supplied as bytes in one process-wide registry. Registration writes the bytes to a
 * temporary file, has fontconfig read the family from it, adds the file to the current
 * configuration and only then records it. familyList() later maps the caller's name to that family
 * for layout. Registration and reset both raise the generation and reset the Pango context, so
 * text is measured against the new set of fonts.
 */
#include "engine/display/text/Font.h"

#include <fontconfig/fontconfig.h>
// After fontconfig.h, which it needs.
#include <fontconfig/fcfreetype.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>

#include "engine/base/ClassWideState.h"
#include "engine/base/RuntimeLog.h"
#include "engine/display/text/internal/PangoText.h"

namespace rt {
namespace {

struct Registered {
  std::shared_ptr<Font> font;
  std::string path;
};

struct Registry {
  std::vector<Registered> fonts;
  uint64_t generation = 0;
  // The files must outlast registration because fontconfig knows them by path, so they are deleted
  // only on reset or at normal exit.
  ~Registry() { removeFiles(); }
  void removeFiles() {
    std::error_code ignored;
    for (const Registered& r : fonts) std::filesystem::remove(r.path, ignored);
  }
};

Registry& registry() {
  static Registry r;
  return r;
}

// The family the file declares, or "" when fontconfig cannot read it as a font.
std::string queryFamily(const std::string& path) {
  int count = 0;
  FcPattern* pattern = FcFreeTypeQuery(reinterpret_cast<const FcChar8*>(path.c_str()), 0, nullptr, &count);
  if (!pattern) return {};
  FcChar8* family = nullptr;
  std::string name;
  // The string belongs to the pattern, so it is copied before FcPatternDestroy.
  if (FcPatternGetString(pattern, FC_FAMILY, 0, &family) == FcResultMatch && family)
    name = reinterpret_cast<const char*>(family);
  FcPatternDestroy(pattern);
  return name;
}

// Commas separate names in a family list: 'Foo,Bar' would read as two families, so it becomes 'Foo
// Bar'.
std::string withoutCommas(std::string_view name) {
  std::string out(name);
  for (char& c : out)
    if (c == ',') c = ' ';
  return out;
}

}  // namespace

// make_shared cannot reach Font's protected constructor; this subclass opens it to this file.
class FontAccess : public Font {
 public:
  FontAccess(std::string name, std::string family) : Font(std::move(name), std::move(family)) {}
};

Status Font::registerFontData(std::span<const uint8_t> bytes, std::string_view familyName) {
  if (familyName.empty()) return invalidArgument("font name is empty");
  if (bytes.empty()) return invalidArgument("font '{}' has no data", familyName);
  std::error_code error;
  const std::filesystem::path dir = std::filesystem::temp_directory_path(error);
  std::string pattern = (error ? std::filesystem::path("/tmp") : dir) / "rt-font-XXXXXX";
  // mkstemp fills in the X's in place, so from here on `pattern` is the real path.
  const int fd = mkstemp(pattern.data());
  if (fd < 0) return unavailable("no temporary file for font '{}'", familyName);
  size_t written = 0;
  // write() may take fewer bytes than asked. An error or a zero return leaves the count short,
  // which the size check below catches.
  while (written < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + written, bytes.size() - written);
    if (n <= 0) break;
    written += static_cast<size_t>(n);
  }
  ::close(fd);
  if (written != bytes.size()) {
    std::filesystem::remove(pattern, error);
    return unavailable("could not write font '{}' to {}", familyName, pattern);
  }
  const std::string family = queryFamily(pattern);
  if (family.empty()) {
    std::filesystem::remove(pattern, error);
    return invalidArgument("font '{}': {} bytes are not a font", familyName, bytes.size());
  }
  if (!FcConfigAppFontAddFile(FcConfigGetCurrent(), reinterpret_cast<const FcChar8*>(pattern.c_str()))) {
    std::filesystem::remove(pattern, error);
    return internalError("fontconfig refused font '{}'", familyName);
  }
  Registry& r = registry();
  // A repeated name is appended, not replaced, so enumerateFonts() lists both entries.
  r.fonts.push_back({std::make_shared<FontAccess>(std::string(familyName), family), pattern});
  ++r.generation;
  internal::resetPangoContext();
  return okStatus();
}

bool Font::isRegistered(std::string_view familyName) {
  for (const Registered& r : registry().fonts)
    if (r.font->fontName() == familyName) return true;
  return false;
}

std::vector<std::shared_ptr<Font>> Font::enumerateFonts() {
  std::vector<std::shared_ptr<Font>> out;
  for (const Registered& r : registry().fonts) out.push_back(r.font);
  return out;
}

uint64_t Font::generation() { return registry().generation; }

std::string Font::familyList(std::string_view fontName) {
  std::string head;
  // The latest registration of a name wins.
  for (const Registered& r : registry().fonts)
    if (r.font->fontName() == fontName) head = withoutCommas(r.font->fileFamily());
  // An unregistered name may itself be a family list.
  if (head.empty()) head = fontName;
  // Family 'Foo' gives 'Foo, ' and then the fallbacks; an empty name gives the fallbacks alone.
  return head.empty() ? std::string(kFallbackFamilies) : head + ", " + kFallbackFamilies;
}

void Font::resetForTesting() {
  Registry& r = registry();
  if (!r.fonts.empty()) FcConfigAppFontClear(FcConfigGetCurrent());
  r.removeFiles();
  r.fonts.clear();
  // Counts on rather than returning to 0, so a generation remembered from before the reset cannot
  // match again.
  ++r.generation;
  internal::resetPangoContext();
}

}  // namespace rt

RT_CLASS_WIDE_STATE(::rt::Font::resetForTesting);
