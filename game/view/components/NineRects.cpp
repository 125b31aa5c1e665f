/*
 * Passes the nine-slice calls on to one ControlRectUtils, kept in a holder that the object bridge
 * stores under a fixed name. The calls reach it through sharedNineRects(), which looks the holder
 * up anew, makes it on first use and replaces the registry inside it when services() has become
 * another object. Cuts registered under the former services are not carried over.
 */
#include "game/view/components/NineRects.h"

#include "engine/display/DisplayObject.h"
#include "engine/value/NativeObject.h"
#include "frame/bridge/ObjBridge.h"
#include "frame/g.h"
#include "game/view/ScreenServices.h"
#include "game/view/components/ControlRectUtils.h"

namespace view::components {

namespace {

constexpr std::string_view kRegistryName = "nineRects";

// The registry of the run, published under one name so the facade's reset takes it along; it belongs to the
// services it was made for, and other services start a new one.
class RegistryHolder : public rt::NativeObject {
  RT_CLASS(RegistryHolder, rt::NativeObject, "system.NineRects")

 public:
  // Compared by address only, to tell whether the services have changed; it is never followed and
  // owns nothing.
  const ScreenServices* owner = nullptr;
  std::shared_ptr<ControlRectUtils> rects;
};

}  // namespace

// The pointer returned here is a temporary, so the reference lives on the holder's share: fetch it
// again after a change of services instead of keeping it.
ControlRectUtils& nineRects() { return *sharedNineRects(); }

std::shared_ptr<ControlRectUtils> sharedNineRects() {
  auto& bridge = frame::g::bridge();
  auto holder = bridge.getObjByName(kRegistryName, false).nativeRef<RegistryHolder>();
  if (!holder) {
    holder = std::make_shared<RegistryHolder>();
    bridge.setObjByName(kRegistryName, rt::Value(holder), true);
  }
  ScreenServices& in = services();
  if (!holder->rects || holder->owner != &in) {
    holder->owner = &in;
    // The picture source asks services() at each call and captures nothing, so it holds no
    // reference to the services of this moment.
    holder->rects = ControlRectUtils::create([](std::string_view p) { return services().picture(p); });
  }
  return holder->rects;
}

void registerNineRect(std::string_view path, double a, double b, double c, double d) {
  nineRects().registerNineRect(path, a, b, c, d);
}

std::shared_ptr<rt::DisplayObject> nineRect(std::string_view path, double width, double height) {
  return nineRects().getNineRect(path, width, height);
}

std::shared_ptr<rt::DisplayObject> getNineRect(std::string_view path, double width, double height, bool transparent) {
  return nineRects().getNineRect(path, width, height, transparent);
}

void clearNineRect(const std::shared_ptr<rt::DisplayObject>& picture) { nineRects().clearNineRect(picture); }

void disposeRect(std::string_view path) { nineRects().disposeRect(path); }

void registerDefaultRect() {
  struct Cuts {
    const char* path;
    double a, b, c, d;
  };
  static constexpr Cuts kDefaults[] = {
      {"art/sect_bg.png", 70, 75, 35, 40},         {"art/keju_c.png", 285, 285, 45, 46},
      {"art/xiaoxi_xitong_02.png", 13, 14, 23, 24}, {"art/xiaoxi_hy_02.png", 13, 14, 23, 24},
      {"art/tanchu_bg.png", 80, 85, 80, 85},        {"art/neikuang.png", 16, 17, 16, 17},
      {"art/jiugongtiao_01.png", 20, 40, 20, 40},   {"art/goldbanner.png", 33, 64, 27, 50},
      {"art/choujiangbarbg.png", 254, 270, 50, 60},
  };
  auto& rects = nineRects();
  for (const auto& r : kDefaults) {
    // A recorded path keeps its cuts, even if they differ from the table's, and its source is not
    // released again.
    if (rects.record(r.path)) continue;
    rects.registerNineRect(r.path, r.a, r.b, r.c, r.d);
    services().releasePicture(r.path);
  }
}

}  // namespace view::components
