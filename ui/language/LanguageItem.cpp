/*
 * Takes one pack from its source to a filled record. loadOk() and loadByteOk() set info and pass
 * on to fetchAndComplete(), which asks for the files as a team; finish() then fills the record,
 * may make it current and reports through callCompletion(). A document that did not arrive skips
 * the fetch and goes straight to the completion with a failure. The callbacks hold the item
 * weakly, so its owner decides whether a load is still wanted.
 */
#include "ui/language/LanguageItem.h"

#include <algorithm>

#include "engine/value/ClassRegistry.h"
#include "engine/value/Object.h"
#include "frame/MuroFrame.h"
#include "frame/log/Log.h"
#include "ui/language/LanguageManage.h"

namespace ui {
namespace {

const frame::LogSource& source() {
  static const frame::LogSource s = frame::LogSource::ofClass("cn.zuv.muroframe.client.language.LanguageItem");
  return s;
}

// The font a record names: a compiled-in font class, else a font registered under that name. Null when
// neither exists; fields then keep their font and draw through the fallback families.
std::shared_ptr<rt::Font> fontFor(const std::string& classAllName) {
  if (classAllName.empty()) return nullptr;
  if (rt::ClassRegistry::instance().find(classAllName)) {
    if (auto font = rt::ClassRegistry::instance().create<rt::Font>(classAllName)) return font;
  }
  for (auto& font : rt::Font::enumerateFonts())
    if (font->fontName() == classAllName) return font;
  return nullptr;
}

}  // namespace

void LanguageItem::loadOk(std::optional<rt::XmlNode> document) {
  // An empty pack is set first, so info is not null even when the download failed.
  info = std::make_shared<LanguagePack>();
  frame::Log& log = manage_.frame().log();
  if (!document) {
    log.pushLog(source(), frame::LogType::_Frame, "载入多语言包失败 : " + xmlURL);
    callCompletion(rt::Status(rt::StatusCode::Unavailable, "载入多语言包失败 : " + xmlURL));
    return;
  }
  log.pushLog(source(), frame::LogType::_Frame, "载入多语言包配置成功!");
  xml = std::move(document);
  info = manage_.api().GetInfo(*xml);
  std::string ver;
  bool cacheMemory = false, cacheSO = false;
  if (const rt::XmlNode* config = xml->child("config")) {
    ver = config->attribute("ver");
    cacheMemory = config->attribute("cacheMemory") == "1";
    // The cacheSO flag takes effect only when font files are fetched as well.
    cacheSO = config->attribute("cacheSO") == "1" && !manage_.fetch().fontsFromProgram();
  }
  fetchAndComplete(true, cacheMemory, cacheSO, ver);
}

void LanguageItem::loadByteOk(std::shared_ptr<LanguagePack> pack, bool cacheMemory, bool cacheSO) {
  info = pack ? std::move(pack) : std::make_shared<LanguagePack>();
  fetchAndComplete(false, cacheMemory, cacheSO, "");
}

// Image URLs are requested for the XML form only, and the object form's font requests carry an
// empty version. Records without a URL add no request.
void LanguageItem::fetchAndComplete(bool withImages, bool cacheMemory, bool cacheSO, const std::string& ver) {
  LanguageFetch& fetch = manage_.fetch();
  std::vector<LanguageFetch::Request> requests;
  if (withImages) {
    for (const auto& [id, image] : info->img)
      if (!image.url.empty()) requests.push_back({image.url, LanguageFetch::Kind::Image, cacheMemory, cacheSO, ver});
  }
  if (!fetch.fontsFromProgram()) {
    for (const auto& [id, font] : info->font)
      if (!font.url.empty())
        requests.push_back({font.url, LanguageFetch::Kind::Font, cacheMemory, cacheSO, withImages ? ver : ""});
  }
  std::weak_ptr<LanguageItem> weak = weak_from_this();
  // If the item has been dropped when the team ends, the lock fails and neither finish() nor the
  // completion runs.
  rt::Status s = fetch.fetchTeam(teamName(), requests, [weak, withImages] {
    if (auto self = weak.lock()) self->finish(withImages);
  });
  if (!s.ok()) {
    manage_.frame().log().pushLog(source(), frame::LogType::_Frame, "载入《Language全部内容》出错:" + s.message());
    // fetchTeam() does not call back after a set-up failure, so the item is finished here. The
    // failure is logged, and the completion still gets ok.
    finish(withImages);
  }
}

void LanguageItem::resolveFonts() {
  for (auto& [id, font] : info->font) {
    // A font without a URL keeps the instance it came with.
    if (font.url.empty()) continue;
    font.font = fontFor(font.classAllName);
    font.fontClass = font.font ? font.classAllName : std::string();
  }
  std::vector<std::string> names;
  for (const auto& f : rt::Font::enumerateFonts()) names.push_back(f->fontName());
  std::vector<std::string> repeated;
  // Collects each repeated name once: for A, B, A, A the third entry adds A and the fourth finds
  // it already listed.
  for (size_t i = 0; i < names.size(); ++i) {
    const bool seenBefore = std::find(names.begin(), names.begin() + static_cast<long>(i), names[i]) !=
                            names.begin() + static_cast<long>(i);
    const bool listed = std::find(repeated.begin(), repeated.end(), names[i]) != repeated.end();
    if (seenBefore && !listed) repeated.push_back(names[i]);
  }
  if (repeated.empty()) return;
  auto join = [](const std::vector<std::string>& list) {
    std::string out;
    for (const auto& n : list) out += (out.empty() ? "" : ",") + n;
    return out;
  };
  frame::Log& log = manage_.frame().log();
  log.pushLog(source(), frame::LogType::_ErrorLog,
              "多语言包发现有重复字体,会造部分字体无法显示,重复字体 : " + join(repeated));
  log.pushLog(source(), frame::LogType::_Frame, "已经载入的多语言字体包含 : " + join(names));
}

// The order matters: images, fonts and tables go into info before setConfig(), which re-sets bound
// texts and images from it, and the completion runs after that, so it sees the new pack in use.
// complete_ lets the work run once.
void LanguageItem::finish(bool withImages) {
  if (complete_) return;
  complete_ = true;
  auto keep = shared_from_this();  // the completion may drop this record from the registry
  LanguageFetch& fetch = manage_.fetch();
  if (withImages) {
    for (auto& [id, image] : info->img)
      if (!image.url.empty()) image.data = fetch.takeBitmap(image.url);
  }
  resolveFonts();
  if (!manage_.config_img_gfile.empty()) {
    for (const auto& path : info->amf) {
      // The first store that answers a path with an object supplies its table. The order of
      // info->arr follows the paths and decides which table getString() reads first.
      for (const auto& lookup : manage_.config_img_gfile) {
        rt::Value found = lookup(path);
        if (auto table = found.objectRef()) {
          info->arr.push_back(std::move(table));
          break;
        }
      }
    }
  }
  if (autoSet) manage_.setConfig(name);
  callCompletion(rt::okStatus());
  fetch.disposeTeam(teamName());
  manage_.frame().log().pushLog(source(), frame::LogType::_Frame, "完成Loader并实例化全部的资源!");
}

void LanguageItem::callCompletion(const rt::Status& status) {
  // Taken out of the member before the call, so a second call finds nothing to run. The explicit
  // null is needed because a moved-from std::function has no specified content.
  Completion done = std::move(onComplete);
  onComplete = nullptr;
  if (done) done(status);
}

}  // namespace ui
