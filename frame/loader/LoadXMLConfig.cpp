/*
 * Fetches an asset list as an ordinary item, parses it and fills a team from it. loadXML() starts
 * the fetch, and its callbacks lead to listLoaded() or listFailed(); a parsed list goes on to
 * readList(), which starts the team. The team is requested in the constructor, so callers can
 * attach to it before the list arrives.
 */
#include "frame/loader/LoadXMLConfig.h"

#include <cmath>

#include "engine/base/Numbers.h"
#include "engine/value/Bind.h"
#include "engine/value/XmlNode.h"
#include "frame/MuroFrame.h"
#include "frame/loader/AssetFileManage.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Item.h"
#include "frame/loader/ItemState.h"
#include "frame/loader/Load.h"
#include "frame/loader/Team.h"
#include "frame/log/Log.h"

namespace frame {

namespace {
LogSource source() { return LogSource::ofClass("frame.loader.LoadXMLConfig"); }
}  // namespace

LoadXMLConfig::LoadXMLConfig(MuroFrame& frame, const std::string& teamName)
    : frame_(frame), team_(frame.loader().addTeam(teamName)) {}

void LoadXMLConfig::loadXML(const std::string& url) {
  Load& loader = frame_.loader();
  list_ = loader.addItem(url);
  if (!list_) return listFailed("asset list without address");
  auto self = shared_from_this();
  // The callbacks own the reader and keep it alive during the fetch. They are attached before
  // start(), so no outcome is missed.
  list_->onComplete(rt::makeFunction([self, url] { self->listLoaded(url); }));
  list_->onError(rt::makeFunction([self, url] { self->listFailed("asset list " + url + " could not be fetched"); }));
  list_->setFileType(std::string(AssetType::XML));
  list_->setCacheMemory(false);
  list_->setCacheSO(false);
  // The address doubles as the asset's name; listLoaded() looks the text up under it.
  list_->addAsset(url);
  list_->setAutoReChange(true);
  list_->start();
}

void LoadXMLConfig::listLoaded(const std::string& url) {
  auto keep = shared_from_this();
  Load& loader = frame_.loader();
  auto& assets = loader.asset().asset();
  // Starts out as an error, which stands if the asset is missing or its data is not text.
  rt::Result<rt::XmlNode> parsed = rt::invalidArgument("asset list {} holds no text", url);
  if (auto asset = assets.getAssetItem(url)) {
    if (const auto text = asset->data.asString()) parsed = rt::parseXml(stripByteOrderMark(std::string(*text)));
  }
  loader.asset().file().removeFileUrl(url);
  assets.delAssetItem(url);
  // The text has been parsed by now, so the list's cache entry, asset and item can go. list_ is
  // emptied before dispose(), and url, which belongs to the callback, is not used after it.
  if (auto list = std::move(list_)) list->dispose();
  if (!parsed.ok()) return listFailed(parsed.status().toString());
  readList(*parsed);
}

void LoadXMLConfig::listFailed(const std::string& why) {
  auto keep = shared_from_this();
  Load& loader = frame_.loader();
  if (loader.isLog || loader.isLogError) frame_.log().pushLog(source(), LogType::_ErrorLog, why);
  if (auto list = std::move(list_)) list->dispose();
  // The ERROR state makes the team dispose itself, so this comes last.
  team_->setState(ItemState::ERROR);
}

void LoadXMLConfig::readList(const rt::XmlNode& root) {
  Load& loader = frame_.loader();
  // A list without a `loader` element adds nothing; starting the empty team then completes it at
  // once.
  if (const rt::XmlNode* files = root.child("loader")) {
    for (const rt::XmlNode* file : files->childrenNamed("file")) {
      const std::string url = file->attribute("url");
      if (url.empty()) continue;  // nothing to fetch
      auto item = loader.addItem(url);
      item->setFileType(file->attribute("type"));
      item->setFileVer(file->attribute("ver"));
      item->setCacheSO(file->attribute("cacheSO") == "1");
      item->setCacheMemory(file->attribute("cacheMemory") == "1");
      item->isGetToLoad = file->attribute("getToLoad") == "1";
      if (file->hasAttribute("size")) {
        const double size = rt::Value(file->attribute("size")).toNumber();
        // A size that is no whole 32-bit number is ignored, and the team then counts its default
        // for unknown sizes.
        if (auto bytes = rt::wholeNumberOf<int32_t>(size)) item->bytesTotal = *bytes;
      }
      for (const rt::XmlNode* entry : file->childrenNamed("item")) {
        const std::string name = entry->attribute("name");
        if (name.empty()) continue;
        const std::string className = entry->attribute("config_className");
        auto asset = item->addAsset(name, rt::Value(), entry->attribute("isOnly") == "1",
                                    entry->attribute("isOnlyLink") == "1", className);
        // Every attribute is copied, including those already read above, so list authors can add
        // their own keys.
        if (asset)
          for (const auto& [key, value] : entry->attributes()) asset->attributes[key] = value;
        if (loader.isLog && !className.empty())
          frame_.log().pushLog(source(), LogType::_Frame, "LOAD CONFIG CLASS NAME : " + className);
      }
      // Added only after the item is set up: the team records its size and background flag at this
      // moment and may queue it at once.
      team_->addItem(item);
    }
  }
  team_->start();
}

std::string stripByteOrderMark(const std::string& text) {
  // rfind with position 0 tests the start of the text only; a mark further in is left alone.
  return text.rfind("\xEF\xBB\xBF", 0) == 0 ? text.substr(3) : text;
}

}  // namespace frame
