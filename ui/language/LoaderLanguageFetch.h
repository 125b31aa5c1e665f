#pragma once
// LoaderLanguageFetch: pack files through g::loader(). The XML file is one download with an asset named by
// its URL; images join the pack's team as single assets. Font files are never fetched: the program brings
// its font classes itself.

#include "ui/language/LanguageFetch.h"

namespace frame {
class MuroFrame;
}

namespace ui {

class LoaderLanguageFetch : public LanguageFetch {
 public:
  explicit LoaderLanguageFetch(frame::MuroFrame& frame) : frame_(frame) {}

  void fetchXml(const std::string& url, XmlDone done) override;
  bool fontsFromProgram() const override { return true; }
  rt::Status fetchTeam(const std::string& team, const std::vector<Request>& requests,
                       std::function<void()> done) override;
  std::shared_ptr<rt::BitmapData> takeBitmap(const std::string& url) override;
  void disposeTeam(const std::string& team) override;

 private:
  void forget(const std::string& url);
  frame::MuroFrame& frame_;
};

}  // namespace ui
