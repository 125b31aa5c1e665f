#pragma once
// LanguageFetch: how a pack record gets its files. The XML file of a pack, and the images (and font files)
// it names as one team. The loader-backed form (LoaderLanguageFetch) is the one start-up installs; tests
// give a fake. Completions arrive on the frame loop, never inside the call that asked.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Status.h"
#include "engine/display/BitmapData.h"
#include "engine/value/XmlNode.h"

namespace ui {

class LanguageFetch {
 public:
  enum class Kind { Image, Font };
  struct Request {
    std::string url;
    Kind kind = Kind::Image;
    bool cacheMemory = false;
    bool cacheSO = false;
    std::string ver;
  };
  using XmlDone = std::function<void(std::optional<rt::XmlNode>)>;

  virtual ~LanguageFetch() = default;

  // Downloads the XML file; done(nullopt) when it cannot be fetched or read.
  virtual void fetchXml(const std::string& url, XmlDone done) = 0;
  // True when font files are not fetched: the program brings its font classes itself.
  virtual bool fontsFromProgram() const = 0;
  // Fetches the requests as the team of that name; done() once all have ended, failed ones included (a
  // team already finished calls it at once). A set-up failure is returned and done() is not called.
  virtual rt::Status fetchTeam(const std::string& team, const std::vector<Request>& requests,
                               std::function<void()> done) = 0;
  // The image fetched for the URL (null when its fetch failed); the file is forgotten afterwards.
  virtual std::shared_ptr<rt::BitmapData> takeBitmap(const std::string& url) = 0;
  virtual void disposeTeam(const std::string& team) = 0;
};

}  // namespace ui
