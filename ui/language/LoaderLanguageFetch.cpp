/*
 * Fetches pack files through the frame's loader and reports back by callback. An XML request is a
 * single item that delivers the parsed tree or nothing. A team request groups its items under one
 * name and reports only that loading has ended; the images are then collected one by one with
 * takeBitmap. Reading a result also removes the loader's file and asset entries for its url.
 */
#include "ui/language/LoaderLanguageFetch.h"

#include <memory>

#include "engine/value/XmlNode.h"
#include "frame/MuroFrame.h"
#include "frame/loader/AssetFileManage.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/Item.h"
#include "frame/loader/Load.h"
#include "frame/loader/Team.h"

namespace ui {

void LoaderLanguageFetch::forget(const std::string& url) {
  frame_.loader().asset().file().removeFileUrl(url, true);
  frame_.loader().asset().asset().delAssetItem(url, true);
}

void LoaderLanguageFetch::fetchXml(const std::string& url, XmlDone done) {
  auto item = frame_.loader().addItem(url);
  item->setFileType("XML");
  item->addAsset(url);
  // Both handlers share this flag, so done runs at most once, whichever event comes first.
  auto finished = std::make_shared<bool>(false);
  auto shared = std::make_shared<XmlDone>(std::move(done));
  frame::MuroFrame* frame = &frame_;
  // The handler uses this object through forget, so the fetch must still exist when the item
  // completes.
  item->onComplete([this, url, finished, shared, frame] {
    if (*finished) return;
    *finished = true;
    std::shared_ptr<const rt::XmlNode> xml;
    try {
      xml = frame->loader().asset().asset().getAssetXML(url, true);
    } catch (const std::exception&) {
    }
    // Forgetting comes before the callback, so a callback that requests the same url again keeps
    // its new entries. The tree survives through xml.
    forget(url);
    (*shared)(xml ? std::optional<rt::XmlNode>(*xml) : std::nullopt);
  });
  item->onError([finished, shared] {
    if (*finished) return;
    *finished = true;
    (*shared)(std::nullopt);
  });
  item->start();
}

// When an error status is returned, done has not been called and will not be started by this call.
rt::Status LoaderLanguageFetch::fetchTeam(const std::string& name, const std::vector<Request>& requests,
                                          std::function<void()> done) {
  auto team = frame_.loader().addTeam(name);
  if (!team) return rt::Status(rt::StatusCode::Internal, "no team " + name);
  auto shared = std::make_shared<std::function<void()>>(std::move(done));
  auto once = [shared] {
    // The callback is moved out and its slot emptied before it runs, so a second event, even one
    // raised from inside it, finds nothing to call.
    if (!*shared) return;
    auto f = std::move(*shared);
    *shared = nullptr;
    f();
  };
  // For a team already loaded, the requests are ignored and done runs before this method returns.
  if (team->isLoaded) {
    once();
    return rt::okStatus();
  }
  for (const auto& r : requests) {
    auto item = frame_.loader().addItem(r.url);
    if (!item) return rt::Status(rt::StatusCode::Internal, "no item " + r.url);
    item->setCacheMemory(r.cacheMemory);
    item->setCacheSO(r.cacheSO);
    if (!r.ver.empty()) item->setFileVer(r.ver);
    const bool image = r.kind == Kind::Image;
    item->setFileType(image ? "Image" : "SWFClassLib");
    item->addAsset(r.url, rt::Value(), image, image);
    team->addItem(item);
  }
  team->onComplete(once);
  team->onError(once);
  team->start();
  return rt::okStatus();
}

std::shared_ptr<rt::BitmapData> LoaderLanguageFetch::takeBitmap(const std::string& url) {
  std::shared_ptr<rt::BitmapData> data;
  try {
    data = frame_.loader().asset().asset().getAssetBitmapData(url, true);
  } catch (const std::exception&) {
  }
  forget(url);
  return data;
}

void LoaderLanguageFetch::disposeTeam(const std::string& name) {
  if (auto team = frame_.loader().addTeam(name)) team->dispose();
}

}  // namespace ui
