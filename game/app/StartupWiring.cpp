#include "game/app/StartupWiring.h"

#include "engine/device/ApplicationExit.h"
#include "frame/g.h"
#include "game/app/ASLanguage.h"
#include "game/app/AllData.h"
#include "game/app/ControllerTable.h"
#include "lib/device/AirSystemIdle.h"
#include "lib/file/SoftCache.h"
#include "lib/util/StringReplace.h"
#include "ui/kit/MuroSkin.h"
#include "ui/kit/SkinType.h"
#include "frame/loader/AssetItemManage.h"
#include "frame/loader/AssetManage.h"
#include "frame/loader/FileRecord.h"
#include "frame/loader/Load.h"
#include "frame/system/ErrorManage.h"
#include "frame/system/Status.h"
#include "lib/file/GFile.h"
#include "lib/file/GFileReport.h"
#include "lib/file/LoaderFileNodes.h"
#include "ui/display/FrameDisplayTools.h"
#include "ui/kit/SystemPointer.h"
#include "ui/kit/ToolTip.h"
#include "ui/language/LanguageManage.h"

namespace app {

void installLowerLayers(std::function<void(bool visible)> showPointer) {
  ui::installDisplayTools();
  ui::installLanguage();
  lib::installLoaderFileNodes();
  lib::GFileReport::handler = [](const std::string& text) { frame::g::status().error().sendInfo(text); };
  lib::GFile::publishAsset = [](const std::string& name, const rt::Value& data) {
    auto asset = frame::g::loader().asset().asset().newAssetItem(name);
    if (asset) asset->data = data;
  };
  ui::SystemPointer::setHook(std::move(showPointer));
}

void releaseLowerLayers() { ui::MuroSkin::release(); }

void resetShellForTesting() {
  AllData::resetForTesting();
  ASLanguage::resetForTesting();
  resetControllerMakersForTesting();
  ui::MuroSkin::resetForTesting();
  ui::SystemPointer::resetForTesting();
  ui::SkinVer::LanguageFontId().clear();
  lib::RegExpStr::resetForTesting();
  lib::AirSystemIdle::resetForTesting();
  lib::GFileBase::resetForTesting();
  lib::SoftCache::resetForTesting();
  lib::GFileReport::handler = nullptr;
  lib::GFile::publishAsset = nullptr;
  rt::ApplicationExit::resetForTesting();
}


}  // namespace app
