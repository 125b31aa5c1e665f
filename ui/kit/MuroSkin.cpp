/*
 * Runs the kit from one Facade object that init() makes and release() drops; calls that need it do
 * nothing or return an empty result while it is absent. Factories go through getComponent(), which
 * makes the component, registers it weakly and attaches a skin with setComponentSkin().
 * getSkinClass() picks that skin from the named library, else the display library, with the
 * fallback library behind either. loadSkin() only lists a library as waiting, and resolvePending()
 * settles it later on the loop. Changes of the stage rectangle or the display library are passed
 * on to the live components.
 */
#include "ui/kit/MuroSkin.h"

#include <cmath>
#include <sstream>
#include <unordered_map>

#include "engine/app/FrameLoop.h"
#include "engine/base/ClassWideState.h"
#include "engine/display/Event.h"
#include "engine/display/Stage.h"
#include "engine/display/text/HtmlText.h"
#include "engine/value/Bind.h"
#include "frame/event/EventManage.h"
#include "frame/g.h"
#include "frame/log/Log.h"
#include "frame/log/LogType.h"
#include "ui/kit/Alert.h"
#include "ui/kit/ComponentSprite.h"
#include "ui/kit/Loading.h"
#include "ui/kit/Massage.h"
#include "ui/kit/MinLoading.h"
#include "ui/kit/ScrollBar.h"
#include "ui/kit/ScrollPaneContent.h"
#include "ui/kit/ScrollPaneContentSkin.h"
#include "ui/kit/SkinMobile.h"
#include "ui/kit/SkinType.h"
#include "ui/kit/ToolTip.h"
#include "ui/kit/VarsBase.h"
#include "ui/kit/Window.h"
#include "ui/kit/WindowSkin.h"

#include "ui/kit/internal/KitLog.h"

namespace ui {

using internal::kitLog;

namespace {

// The state of one run, held together so that release() drops it in one step. The registered
// library classes live outside it.
struct Facade {
  std::shared_ptr<rt::DisplayObjectContainer> root;
  std::string osText;
  rt::Rectangle stageRect;
  // Not owned: an entry goes with destroyComponent or when its component is released.
  std::vector<std::weak_ptr<ComponentSprite>> components;
  // Adding an entry may move the others, so a pointer from findItem() or getSkin() holds only
  // until the next addition.
  std::vector<SkinItem> items;
  // Asked when no library is named, or when the named one is unknown or not ready.
  std::shared_ptr<ISkinLib> displaySkin;
  // Asked when the chosen library has no skin for the type.
  std::shared_ptr<ISkinLib> defaultSkin;
  std::shared_ptr<ToolTip> toolTip;  // the one tooltip
  std::string pendingDisplay;  // an entry still loading that becomes the display library when ready
  // Kept because removing the listeners takes the same function that was added.
  rt::Function onResize;
  bool listeningToStage = false;
  std::shared_ptr<rt::Stage> stage;
};

// Null means not initialised. Returned by reference so that init() can fill it and release() can
// empty it.
std::unique_ptr<Facade>& facade() {
  static std::unique_ptr<Facade> f;
  return f;
}

// Apart from the facade, so classes can be registered before init() and remain after release().
std::unordered_map<std::string, MuroSkin::LibraryFactory>& libraryClasses() {
  static std::unordered_map<std::string, MuroSkin::LibraryFactory> m;
  return m;
}

// The registered components still alive, in registration order; released ones are dropped on the way.
std::vector<std::shared_ptr<ComponentSprite>> liveComponents() {
  auto& list = facade()->components;
  std::erase_if(list, [](const auto& w) { return w.expired(); });
  // Strong pointers keep the components alive while the caller loops, even if one of its calls
  // releases them elsewhere.
  std::vector<std::shared_ptr<ComponentSprite>> out;
  out.reserve(list.size());
  for (const auto& w : list)
    if (auto c = w.lock()) out.push_back(std::move(c));
  return out;
}

// An expired entry locks to null and would match a null c, so callers check c beforehand.
bool isRegistered(const ComponentSprite* c) {
  for (const auto& w : facade()->components)
    if (w.lock().get() == c) return true;
  return false;
}

SkinItem* findItem(std::string_view name) {
  for (auto& item : facade()->items)
    if (item.name == name) return &item;
  return nullptr;
}

// An empty skinName means the component follows the display library; one that was given a named
// skin keeps it.
void reskinFollowers() {
  for (const auto& c : liveComponents())
    if (c->skinName.empty() && !c->isDestroyed()) MuroSkin::setComponentSkin(c, "");
}

void makeDisplay(const std::shared_ptr<ISkinLib>& lib) {
  auto& f = *facade();
  if (f.displaySkin == lib) return;
  // Set before the reskin, because getSkinClass() reads it to choose the new skins.
  f.displaySkin = lib;
  reskinFollowers();
}

// Settles each waiting entry as ready or failed. An entry that already has a skin or has failed is
// passed over, so calling this again is harmless.
void resolvePending() {
  auto& f = facade();
  if (!f) return;
  // Walks by index because a callback may call loadSkin() and grow the list, which would break an
  // iterator or a held reference.
  for (size_t i = 0; i < f->items.size(); ++i) {
    auto& item = f->items[i];
    if (item.skin || item.failed) continue;
    auto found = libraryClasses().find(item.className);
    if (found == libraryClasses().end()) {
      item.failed = true;
      item.onComplete.clear();
      kitLog(frame::LogType::_ErrorLog, "皮肤库加载失败 : " + item.name);
      continue;
    }
    item.skin = found->second();
    // Moved out before running, so the calls no longer depend on an entry that may move under
    // them.
    auto calls = std::move(item.onComplete);
    item.onComplete.clear();
    for (auto& c : calls)
      if (c) c();
    // The callbacks may have reset the facade.
    if (!facade()) return;
    // Fetched anew, since item may no longer point into the list after the callbacks.
    auto& again = facade()->items[i];
    // The library's own name wins. If it was loaded as "blue" and calls itself "sky", it is listed
    // as "sky", and a pending choice of "blue" is renamed too so that the test below still
    // matches.
    std::string own = again.skin->skinName();
    if (own != again.name) {
      kitLog(frame::LogType::_UserAction, "添加的皮肤和制作皮肤的名称不符自动更正皮肤名称为 : " + own);
      if (facade()->pendingDisplay == again.name) facade()->pendingDisplay = own;
      again.name = own;
    }
    kitLog(frame::LogType::_UserAction, "成功添加一个新UI皮肤 : " + again.name);
    // Carries out a setDefaultSkin() that was made while this library was still loading.
    if (!facade()->pendingDisplay.empty() && facade()->pendingDisplay == again.name) {
      facade()->pendingDisplay.clear();
      makeDisplay(again.skin);
    }
  }
}

std::shared_ptr<ComponentSprite> makeByType(std::string_view type) {
  std::shared_ptr<ComponentSprite> c;
  if (type == SkinType::Alert) c = Alert::create();
  if (type == SkinType::Massage) c = Massage::create();
  if (type == SkinType::Loading) c = Loading::create();
  if (type == SkinType::Window) c = Window::create();
  // The tooltip is made once and handed out again, which is why getComponent() checks the registry
  // before adding.
  if (type == SkinType::ToolTip) {
    if (!facade()->toolTip) facade()->toolTip = ToolTip::create();
    return facade()->toolTip;
  }
  if (type == SkinType::MinLoading) c = MinLoading::create();
  if (type == SkinType::ScrollPaneContent) c = ScrollPaneContent::create();
  if (type == SkinType::ScrollBar) c = ScrollBar::create();
  if (!c) {
    kitLog(frame::LogType::_ErrorLog, "皮肤组件库中没有名称为 : " + std::string(type) + "的组件");
    return nullptr;
  }
  c->initialize();
  return c;
}

// A rectangle of 320 by 480 at the origin gives "(x=0, y=0, w=320, h=480)".
std::string rectText(const rt::Rectangle& r) {
  std::ostringstream out;
  out << "(x=" << r.x << ", y=" << r.y << ", w=" << r.width << ", h=" << r.height << ")";
  return out.str();
}

}  // namespace

std::shared_ptr<rt::DisplayObjectContainer> MuroSkin::root() { return facade() ? facade()->root : nullptr; }

rt::Status MuroSkin::init(std::shared_ptr<rt::DisplayObjectContainer> root, std::string osText) {
  // A second call succeeds but keeps the first root and osText.
  if (facade()) return rt::okStatus();
  std::shared_ptr<rt::Stage> stage = root ? root->stage() : nullptr;
  if (!stage) {
    const char* text = "初始化MuroSkin皮肤框架,必须设置g.bridge.swfRoot!";
    kitLog(frame::LogType::_ErrorLog, text);
    return rt::failedPrecondition("{}", text);
  }
  auto f = std::make_unique<Facade>();
  f->root = std::move(root);
  f->osText = std::move(osText);
  f->stage = stage;
  f->stageRect = stageRectFor(f->osText, stage->stageWidth(), stage->stageHeight());
  // The built-in library starts as both display and fallback, and is listed so that it can be
  // asked for by name.
  auto lib = std::make_shared<SkinMobile>();
  f->displaySkin = lib;
  f->defaultSkin = lib;
  f->items.push_back(SkinItem{std::string(SkinMobile::kName), lib, "", std::string(SkinMobile::kClassName), {}, false});
  // Looks the facade up at each call instead of capturing it, so a call after release() ends
  // quietly.
  f->onResize = rt::makeFunction([] {
    auto& fa = facade();
    if (!fa) return;
    setStageRect(stageRectFor(fa->osText, fa->stage->stageWidth(), fa->stage->stageHeight()));
  });
  // Must be in place before the listeners are switched on, since that works on facade().
  facade() = std::move(f);
  setConfig_listenerStageReSize(true);
  return rt::okStatus();
}

bool MuroSkin::config_listenerStageReSize() { return facade() && facade()->listeningToStage; }

void MuroSkin::setConfig_listenerStageReSize(bool on) {
  auto& f = facade();
  // The flag keeps a repeated "on" from adding the listeners twice.
  if (!f || on == f->listeningToStage) return;
  f->listeningToStage = on;
  auto& events = frame::g::event();
  const rt::Value stage(f->stage);
  for (auto type : {rt::Event::RESIZE, rt::Event::FULLSCREEN}) {
    // Letting go of the returned handle leaves the listener in place until the explicit removal
    // below.
    if (on) events.addListener(stage, type, f->onResize).release();
    else events.removeListener(stage, type, f->onResize);
  }
}

bool MuroSkin::ready() { return facade() != nullptr; }

void MuroSkin::release() {
  auto& f = facade();
  if (!f) return;
  // Comes first, because removal needs the stage and the function that the facade holds.
  setConfig_listenerStageReSize(false);
  // The pointer is already null while the old facade is destroyed, so code run by that destruction
  // finds no facade.
  f.reset();
  SkinVer::LanguageFontId().clear();
}

rt::Rectangle MuroSkin::stageRectFor(std::string_view osText, double stageWidth, double stageHeight) {
  std::string_view model = osText;
  // Takes the word after the last blank: "iPhone OS iPhone4,1" gives "iPhone4,1" and so 640 by
  // 960. A text without a blank is used whole.
  if (auto blank = model.find_last_of(' '); blank != std::string_view::npos) model = model.substr(blank + 1);
  auto in = [&](std::initializer_list<std::string_view> names) {
    return std::find(names.begin(), names.end(), model) != names.end();
  };
  if (in({"iPhone1,2", "iPhone2,1"})) return {0, 0, 320, 480};
  if (in({"iPod4,1", "iPhone3,1", "iPhone3,2", "iPhone3,3", "iPhone4,1"})) return {0, 0, 640, 960};
  if (in({"iPhone5,1", "iPhone5,2", "iPhone5,3", "iPhone5,4", "iPhone6,1", "iPhone6,2", "iPod5,1"}))
    return {0, 0, 640, 1136};
  // The stage width tells the two iPad sizes apart: 1024 gives 768 by 1024, while 1536 gives 1536
  // by 2048.
  if (in({"iPad1,1", "iPad2,1", "iPad2,2", "iPad2,3", "iPad2,4", "iPad2,5", "iPad2,6", "iPad2,7", "iPad3,1",
          "iPad3,2", "iPad3,3", "iPad3,4", "iPad3,5", "iPad3,6", "iPad4,1", "iPad4,2", "iPad4,4", "iPad4,5"}))
    return stageWidth > 1025 ? rt::Rectangle{0, 0, 1536, 2048} : rt::Rectangle{0, 0, 768, 1024};
  // For an unlisted model, or an empty text, the stage's own size is used.
  return {0, 0, stageWidth, stageHeight};
}

const rt::Rectangle& MuroSkin::stageRect() {
  // Gives the returned reference something to refer to while there is no facade.
  static const rt::Rectangle none;
  return facade() ? facade()->stageRect : none;
}

void MuroSkin::setStageRect(const rt::Rectangle& r) {
  auto& f = facade();
  if (!f) return;
  auto& held = f->stageRect;
  // An equal rectangle stops here, so components do not lay themselves out again for a resize that
  // changed nothing.
  if (held.x == r.x && held.y == r.y && held.width == r.width && held.height == r.height) return;
  // Stored before the components are told, so that stageRect() already answers with the new one.
  held = r;
  kitLog(frame::LogType::_UserAction, "场景范围改变 : " + rectText(held));
  for (const auto& c : liveComponents()) c->stageRectChange();  // a copy: a change may make or destroy others
}

std::shared_ptr<ComponentSprite> MuroSkin::getComponent(std::string_view type, std::string_view skinName) {
  if (!facade()) return nullptr;
  auto c = makeByType(type);
  if (!c) {
    kitLog(frame::LogType::_ErrorLog, "获取到的皮肤组件为空");
    return nullptr;
  }
  // Comes before the skin is attached, because setComponentSkin() copies the component's rectangle
  // into the skin.
  c->stageRectChange();
  if (!isRegistered(c.get())) {
    c->setRecord(std::string(type));
    facade()->components.push_back(c);
  }
  // The result is not looked at: the component is returned even when no skin could be attached.
  setComponentSkin(c, skinName);
  return c;
}

// Gives nothing only when both the chosen library and the fallback lack the type. An unknown or
// still loading name is no error and leads to the display library.
std::optional<SkinClass> MuroSkin::getSkinClass(std::string_view type, std::string_view skinName) {
  auto& f = facade();
  if (!f) return std::nullopt;
  std::shared_ptr<ISkinLib> lib = f->displaySkin;
  if (!skinName.empty()) {
    if (const SkinItem* item = findItem(skinName); item && item->skin) lib = item->skin;
  }
  std::optional<SkinClass> cls = lib ? lib->getSkin(type) : std::nullopt;
  if (!cls && f->defaultSkin) cls = f->defaultSkin->getSkin(type);
  return cls;
}

// True only when a new skin was attached; false for a null component, for a type without a skin,
// and when the present skin is already of that class.
bool MuroSkin::setComponentSkin(const std::shared_ptr<ComponentSprite>& c, std::string_view skinName) {
  if (!c) return false;
  auto cls = getSkinClass(c->componentType(), skinName);
  if (!cls) {
    kitLog(frame::LogType::_ErrorLog, "没有获得名称为 " + std::string(skinName) + " 的皮肤类,设置皮肤失败!");
    return false;
  }
  if (c->skin() && c->skin()->classInfo().name() == cls->className) return false;
  auto skin = cls->make();
  c->skinName = std::string(skinName);
  // The rectangle and the component are given first, so that initialize() runs on a skin that
  // already has both.
  skin->setStageRect(c->stageRect());
  skin->setComponent(c);
  c->setSkin(skin);
  skin->initialize();
  return true;
}

// An empty answer can mean an unregistered component or one that follows the display library.
std::string MuroSkin::getComponentSkinName(const std::shared_ptr<ComponentSprite>& c) {
  if (!facade() || !c) return "";
  return isRegistered(c.get()) ? c->skinName : "";
}

void MuroSkin::destroyComponent(const std::shared_ptr<ComponentSprite>& c) {
  if (!facade() || !c || !isRegistered(c.get())) return;
  c->destroy();
  // Entries of components released earlier are swept out in the same pass.
  std::erase_if(facade()->components, [&](const auto& w) { return w.expired() || w.lock() == c; });
}

// Counts components, not steps, and d itself counts if it is one. With times 1, starting from a
// child of an Alert that sits in a Window, the Alert is destroyed and the Window stays.
void MuroSkin::findComponentDestroy(const std::shared_ptr<rt::DisplayObject>& d, int times) {
  std::shared_ptr<rt::DisplayObject> at = d;
  while (at && times > 0) {
    std::shared_ptr<rt::DisplayObject> up = at->parent();  // a destroyed component leaves its parent
    if (auto c = std::dynamic_pointer_cast<ComponentSprite>(at)) {
      c->destroy();
      --times;
    }
    at = std::move(up);
  }
}

std::shared_ptr<SkinSprite> MuroSkin::getComponentSkin(const std::shared_ptr<ComponentSprite>& c) {
  if (!facade() || !c) return nullptr;
  return isRegistered(c.get()) ? c->skin() : nullptr;
}

// Like the other typed factories, gives null when getComponent() does.
std::shared_ptr<Massage> MuroSkin::massage(std::string_view skinName) {
  return std::dynamic_pointer_cast<Massage>(getComponent(SkinType::Massage, skinName));
}

std::shared_ptr<Loading> MuroSkin::loading(std::string_view skinName) {
  return std::dynamic_pointer_cast<Loading>(getComponent(SkinType::Loading, skinName));
}

std::shared_ptr<MinLoading> MuroSkin::minLoading(std::string_view skinName) {
  return std::dynamic_pointer_cast<MinLoading>(getComponent(SkinType::MinLoading, skinName));
}

std::shared_ptr<ToolTip> MuroSkin::toolTip(std::string_view skinName, std::string_view text, bool followMouse) {
  auto t = std::dynamic_pointer_cast<ToolTip>(getComponent(SkinType::ToolTip, skinName));
  if (!t) return nullptr;
  // Escaped, so "<b>" appears as those three characters and does not turn the text bold.
  t->config.text(rt::Value(rt::HtmlText::escape(text))).followMouse(followMouse);
  t->reLoadConfig();
  return t;
}

std::shared_ptr<Window> MuroSkin::window(std::string_view skinName) {
  return std::dynamic_pointer_cast<Window>(getComponent(SkinType::Window, skinName));
}

std::shared_ptr<ScrollPaneContent> MuroSkin::scrollPaneContent(std::string_view skinName, int width, int height) {
  auto pane = std::dynamic_pointer_cast<ScrollPaneContent>(getComponent(SkinType::ScrollPaneContent, skinName));
  if (!pane) return nullptr;
  if (width != 0) pane->config.width(width);
  if (height != 0) pane->config.height(height);
  // The settings above reach the skin with this reload.
  pane->reLoadConfig();
  return pane;
}

std::shared_ptr<ScrollBar> MuroSkin::scrollBar(std::string_view skinName) {
  return std::dynamic_pointer_cast<ScrollBar>(getComponent(SkinType::ScrollBar, skinName));
}

// Counts after dropping released components, so the number may fall without any
// destroyComponent().
size_t MuroSkin::componentCount() { return facade() ? liveComponents().size() : 0; }

void MuroSkin::registerSkinLibraryClass(std::string className, LibraryFactory make) {
  // A second registration under the same class name replaces the first; libraries already made
  // from it stay as they are.
  libraryClasses()[std::move(className)] = std::move(make);
}

void MuroSkin::loadSkin(std::string name, std::string url, std::string className, rt::Function onComplete,
                        rt::Function onFail) {
  auto& f = facade();
  if (!f) return;
  // The name is the key: for a known name the url and className of this request are ignored. A
  // ready or failed entry answers at once, within this call.
  if (SkinItem* item = findItem(name)) {
    if (item->skin) {
      if (onComplete) onComplete();
    } else if (item->failed) {
      if (onFail) onFail();
    } else if (onComplete) {
      item->onComplete.push_back(std::move(onComplete));  // called once the library is ready
    }
    kitLog(frame::LogType::_UserAction, "皮肤库中已经拥有名称为 : " + name + "的皮肤");
    return;
  }
  // No skin and not failed is what marks an entry as waiting.
  SkinItem item{name, nullptr, std::move(url), className, {}, false};
  if (onComplete) item.onComplete.push_back(std::move(onComplete));
  f->items.push_back(std::move(item));
  // Resolved on the loop like a completed download; a failure is reported through onFail.
  frame::g::loop().post([name, onFail] {
    resolvePending();
    if (!facade()) return;
    if (const SkinItem* it = findItem(name); it && it->failed && onFail) onFail();
  });
}

// Lists a library that is already made, under the given name, without the renaming that
// resolvePending() does. A name already taken keeps its old entry.
void MuroSkin::setSkinUseClass(std::string name, std::shared_ptr<ISkinLib> lib, std::string className) {
  auto& f = facade();
  if (!f) return;
  if (findItem(name)) {
    kitLog(frame::LogType::_UserAction, "皮肤库中已经拥有名称为 : " + name + "的皮肤");
    return;
  }
  f->items.push_back(SkinItem{std::move(name), std::move(lib), "", std::move(className), {}, false});
}

const SkinItem* MuroSkin::getSkin(std::string_view name) { return facade() ? findItem(name) : nullptr; }

const SkinItem* MuroSkin::setDefaultSkin(std::string_view name) {
  if (!facade()) return nullptr;
  SkinItem* item = findItem(name);
  if (!item) return nullptr;
  if (!item->skin) {
    facade()->pendingDisplay = item->name;  // keep the present library until this one is ready
    return item;
  }
  // Choosing a ready library cancels an earlier choice that was still loading.
  facade()->pendingDisplay.clear();
  makeDisplay(item->skin);
  // Searched again, since the reskin runs component code that may have added entries and moved
  // this one.
  return findItem(name);
}

// Names the display library, not the fallback that the overload taking a library sets.
std::string MuroSkin::defaultSkin() {
  return facade() && facade()->displaySkin ? facade()->displaySkin->skinName() : "";
}

void MuroSkin::setDefaultSkin(std::shared_ptr<ISkinLib> fallback) {
  // Used from the next skin lookup on; components already skinned are not touched.
  if (facade() && fallback) facade()->defaultSkin = std::move(fallback);
}

std::shared_ptr<ISkinLib> MuroSkin::displaySkin() { return facade() ? facade()->displaySkin : nullptr; }
std::shared_ptr<ISkinLib> MuroSkin::fallbackSkin() { return facade() ? facade()->defaultSkin : nullptr; }

std::shared_ptr<Alert> MuroSkin::alert(std::string_view skinName, std::string_view title, std::string_view content,
                                       std::string_view windowTitle, bool addStage) {
  // Empty arguments below leave the matching setting as the component has it.
  auto a = std::dynamic_pointer_cast<Alert>(getComponent(SkinType::Alert, skinName));
  if (!a) return nullptr;
  if (!title.empty()) a->config.titleText(rt::Value(title));
  // Messages come from servers and players: shown as text, never as markup.
  if (!content.empty()) a->config.contentText(rt::Value(rt::HtmlText::escape(content)));
  if (!windowTitle.empty()) a->config.titleName(rt::Value(windowTitle));
  if (addStage) {
    if (auto r = root()) r->addChild(a);
  }
  // Comes last, so that one reload shows the texts set above.
  a->reLoadConfig();
  return a;
}

}  // namespace ui

// Ties the process-wide facade to resetForTesting(), which is release(). It stands outside the
// namespace, hence the full name.
RT_CLASS_WIDE_STATE(::ui::MuroSkin::resetForTesting);
