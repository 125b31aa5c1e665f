#pragma once
// MuroSkin: the facade through which every component of the kit is made. It keeps the registry of live
// components, the skin libraries and the stage rectangle, and tells every component when that rectangle
// changes.
//
// EXAMPLE:
//   RT_RETURN_IF_ERROR(ui::MuroSkin::init(root, device.osText()));
//   auto alert = ui::MuroSkin::alert("", "提示", "连接失败");
//   alert->config.hasBtExit(true).btExitText("确定");
//   alert->reLoadConfig();
//
// Skin libraries are compiled in: loadSkin resolves a library by its class name through
// registerSkinLibraryClass and never downloads or runs code. The resolution completes on the loop, so a
// library is "loading" until the next Completions phase.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Status.h"
#include "engine/display/DisplayObjectContainer.h"
#include "engine/display/Rectangle.h"
#include "engine/value/Function.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/ISkinLib.h"

namespace ui {

class Alert;
class Massage;
class Window;
class ToolTip;
class Loading;
class MinLoading;
class ScrollPaneContent;
class ScrollBar;

struct SkinItem {
  std::string name;
  std::shared_ptr<ISkinLib> skin;  // null while loading or after a failed load
  std::string url;
  std::string className;
  std::vector<rt::Function> onComplete;  // run once when the library is ready
  bool failed = false;
};

class MuroSkin {
 public:
  // Makes the facade on the root; fails when the root is null or not on a stage. osText is the device's
  // operating-system text (its last word is the model on iOS).
  static rt::Status init(std::shared_ptr<rt::DisplayObjectContainer> root, std::string osText = "");
  static bool ready();
  static std::shared_ptr<rt::DisplayObjectContainer> root();
  // Drops the facade and what it holds (the root, the skins, the tooltip). The program calls it before the
  // framework goes, since the root's screens still talk to the framework as they are destroyed.
  static void release();
  static void resetForTesting() { release(); }

  // The stage rectangle for a device model and the stage's size.
  static rt::Rectangle stageRectFor(std::string_view osText, double stageWidth, double stageHeight);
  static const rt::Rectangle& stageRect();
  static void setStageRect(const rt::Rectangle& r);

  // Factories.
  static std::shared_ptr<ComponentSprite> getComponent(std::string_view type, std::string_view skinName = "");
  static std::shared_ptr<Alert> alert(std::string_view skinName = "", std::string_view title = "",
                                      std::string_view content = "", std::string_view windowTitle = "",
                                      bool addStage = true);

  // Hidden and off the display until shown.
  static std::shared_ptr<Massage> massage(std::string_view skinName = "");
  // The caller puts it on the display.
  static std::shared_ptr<Window> window(std::string_view skinName = "");
  // The one tooltip; its text is reset (an empty text keeps the label shown before).
  static std::shared_ptr<ToolTip> toolTip(std::string_view skinName = "", std::string_view text = "",
                                          bool followMouse = true);
  // Not on the display until the caller adds them.
  static std::shared_ptr<Loading> loading(std::string_view skinName = "");
  static std::shared_ptr<MinLoading> minLoading(std::string_view skinName = "");
  // Width and height are set when not 0; the caller puts the pane on the display.
  static std::shared_ptr<ScrollPaneContent> scrollPaneContent(std::string_view skinName = "", int width = 0,
                                                              int height = 0);
  // Not on the display until the caller adds it.
  static std::shared_ptr<ScrollBar> scrollBar(std::string_view skinName = "");

  static bool setComponentSkin(const std::shared_ptr<ComponentSprite>& c, std::string_view skinName = "");
  static std::optional<SkinClass> getSkinClass(std::string_view type, std::string_view skinName = "");
  static std::string getComponentSkinName(const std::shared_ptr<ComponentSprite>& c);
  static void destroyComponent(const std::shared_ptr<ComponentSprite>& c);
  // Walks up from the display object; the first `times` components met are destroyed.
  static void findComponentDestroy(const std::shared_ptr<rt::DisplayObject>& d, int times = 1);
  // The attached skin of a registered component; null otherwise.
  static std::shared_ptr<SkinSprite> getComponentSkin(const std::shared_ptr<ComponentSprite>& c);
  static size_t componentCount();

  // Libraries.
  using LibraryFactory = std::function<std::shared_ptr<ISkinLib>()>;
  static void registerSkinLibraryClass(std::string className, LibraryFactory make);
  static void loadSkin(std::string name, std::string url, std::string className, rt::Function onComplete = {},
                       rt::Function onFail = {});
  static void setSkinUseClass(std::string name, std::shared_ptr<ISkinLib> lib, std::string className);
  static const SkinItem* getSkin(std::string_view name);
  // Switches the display library; an entry still loading becomes the display library once it is ready.
  static const SkinItem* setDefaultSkin(std::string_view name);
  // The display library's own name.
  static std::string defaultSkin();
  // Makes the library the fallback, asked when the chosen library has no skin for a type; null is ignored.
  // It is not listed, so no factory can ask for it by name.
  static void setDefaultSkin(std::shared_ptr<ISkinLib> fallback);
  static std::shared_ptr<ISkinLib> displaySkin();
  static std::shared_ptr<ISkinLib> fallbackSkin();

  // The stage's resize and full-screen listeners, on from the start.
  static bool config_listenerStageReSize();
  static void setConfig_listenerStageReSize(bool on);
};

}  // namespace ui
