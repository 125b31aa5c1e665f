/*
 * Connects the lower layers to the framework by installing tools and filling class-wide hooks, and
 * undoes the parts that must not linger. The hooks look up the framework when they are called, not
 * when they are installed, so the installation itself binds them to no particular instance.
 */
#include "game/app/StartupWiring.h"

#include "engine/base/ClassWideState.h"
#include "frame/g.h"
#include "ui/kit/MuroSkin.h"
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
    // The data is stored only when the loader hands back an item; with a null item the publication
    // is dropped.
    auto asset = frame::g::loader().asset().asset().newAssetItem(name);
    if (asset) asset->data = data;
  };
  ui::SystemPointer::setHook(std::move(showPointer));
}

void releaseLowerLayers() { ui::MuroSkin::release(); }

// What installLowerLayers() hands the loader goes with the program.
RT_CLASS_WIDE_STATE([] {
  lib::GFileReport::handler = nullptr;
  lib::GFile::publishAsset = nullptr;
});

}  // namespace app
