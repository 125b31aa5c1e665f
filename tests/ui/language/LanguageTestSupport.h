#pragma once
// Shared pieces of the language tests: a fake fetch that answers on the frame loop, and a fixture with a
// fresh manager and a renderer installed for drawing texts into bitmaps.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/app/FrameLoop.h"
#include "engine/render/StageRenderer.h"
#include "engine/value/XmlNode.h"
#include "tests/support/FrameTest.h"
#include "ui/language/LanguageFetch.h"
#include "ui/language/LanguageManage.h"

namespace ui::testing {

class FakeFetch : public LanguageFetch {
 public:
  explicit FakeFetch(rt::FrameLoop& loop) : loop_(loop) {}

  std::map<std::string, std::string> xmlFiles;  ///< url -> text; a missing url fails
  std::map<std::string, std::shared_ptr<rt::BitmapData>> images;
  std::vector<Request> lastRequests;
  std::vector<std::string> disposedTeams;
  bool failSetUp = false;

  void fetchXml(const std::string& url, XmlDone done) override {
    loop_.post([this, url, done] {
      auto it = xmlFiles.find(url);
      if (it == xmlFiles.end()) return done(std::nullopt);
      auto parsed = rt::parseXml(it->second);
      done(parsed.ok() ? std::optional<rt::XmlNode>(parsed.value()) : std::nullopt);
    });
  }
  bool fontsFromProgram() const override { return true; }
  rt::Status fetchTeam(const std::string&, const std::vector<Request>& requests, std::function<void()> done) override {
    if (failSetUp) return rt::Status(rt::StatusCode::Internal, "broken");
    lastRequests = requests;
    loop_.post([done] { done(); });
    return rt::okStatus();
  }
  std::shared_ptr<rt::BitmapData> takeBitmap(const std::string& url) override {
    auto it = images.find(url);
    return it == images.end() ? nullptr : it->second;
  }
  void disposeTeam(const std::string& team) override { disposedTeams.push_back(team); }

 private:
  rt::FrameLoop& loop_;
};

class LanguageTest : public frame::testing::FrameTest {
 protected:
  LanguageTest() {
    installLanguage();
    fetch = std::make_shared<FakeFetch>(loop());
    language().setFetch(fetch);
  }
  LanguageManage& lang() { return language(); }
  // Loads and makes current a pack given in the XML form.
  void loadXml(const std::string& name, const std::string& xml, bool autoSet = true) {
    fetch->xmlFiles[name + ".xml"] = xml;
    lang().loadConfig(name, name + ".xml", nullptr, autoSet);
    runUntilIdle();
  }

  rt::StageRenderer renderer{64, 64};
  std::shared_ptr<FakeFetch> fetch;
};

}  // namespace ui::testing
