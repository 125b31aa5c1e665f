#pragma once
// LanguageItem: one pack being loaded, in either form. The XML form is downloaded and read (LanguageApi);
// the object form arrives ready. The record then fetches what the pack names as one team, fills in its
// images, font instances and further text tables, makes itself current when autoSet is on and calls its
// completion once: with ok, or with the failure (a pack file that cannot be fetched or read).

#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/Status.h"
#include "engine/value/XmlNode.h"
#include "ui/language/LanguagePack.h"

namespace ui {

class LanguageManage;

class LanguageItem : public std::enable_shared_from_this<LanguageItem> {
 public:
  using Completion = std::function<void(const rt::Status&)>;

  LanguageItem(LanguageManage& manage, std::string name, std::string xmlURL, Completion onComplete, bool autoSet)
      : name(std::move(name)), xmlURL(std::move(xmlURL)), onComplete(std::move(onComplete)), autoSet(autoSet),
        manage_(manage) {}

  std::string name;
  std::string xmlURL;  ///< "" for the object form.
  std::optional<rt::XmlNode> xml;
  std::shared_ptr<LanguagePack> info;  ///< Null while the XML form downloads.
  Completion onComplete;
  bool autoSet = true;

  // The XML download ended: its document, or nullopt when none came.
  void loadOk(std::optional<rt::XmlNode> document);
  void loadByteOk(std::shared_ptr<LanguagePack> pack, bool cacheMemory = true, bool cacheSO = false);
  bool complete() const { return complete_; }
  std::string teamName() const { return xmlURL + "《Language全部内容》"; }

 private:
  void fetchAndComplete(bool withImages, bool cacheMemory, bool cacheSO, const std::string& ver);
  void finish(bool withImages);
  void resolveFonts();
  void callCompletion(const rt::Status& status);

  LanguageManage& manage_;
  bool complete_ = false;
};

}  // namespace ui
