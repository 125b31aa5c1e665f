#pragma once
// ControlRectUtils: the registry of nine-slice pictures. A path is cut once into its nine pieces, which
// every picture made for it shares; the source picture is not kept.
//
// EXAMPLE:
//   rects->registerNineRect("art/panel.png", 20, 80, 20, 40);
//   auto panel = rects->getNineRect("art/panel.png", 300, 150);  // null when never registered

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Subscription.h"
#include "engine/display/BitmapData.h"
#include "engine/display/DisplayObject.h"
#include "engine/value/NativeObject.h"
#include "game/view/components/ScaleRect.h"

namespace view::components {

class ControlRectUtils : public rt::NativeObject {
  RT_CLASS(ControlRectUtils, rt::NativeObject, "system.ControlRectUtils")

 public:
  using PictureLookup = std::function<std::shared_ptr<rt::BitmapData>(std::string_view)>;
  // Pictures through the screen services unless told otherwise.
  static std::shared_ptr<ControlRectUtils> create(PictureLookup lookup = {});

  // A missing picture or a path already registered changes nothing; cuts outside the picture are clamped.
  void registerNineRect(std::string_view path, double a, double b, double c, double d);
  // A new nine-slice picture of that size, or null for a path never registered.
  std::shared_ptr<ScaleRect> getNineRect(std::string_view path, double width, double height,
                                         bool transparent = false);
  // Clears a picture made by getNineRect; other objects and null are left alone.
  void clearNineRect(const std::shared_ptr<rt::DisplayObject>& picture);
  // Forgets a registration and destroys its pieces, so the pictures made for it show nothing.
  void disposeRect(std::string_view path);

  std::shared_ptr<const NineRectData> record(std::string_view path) const;
  static std::shared_ptr<NineRectData> cut(std::string_view path, const rt::BitmapData& source, double a, double b,
                                           double c, double d);

  explicit ControlRectUtils(PictureLookup lookup) : lookup_(std::move(lookup)) {}

 private:
  PictureLookup lookup_;
  static void recut(const NineRectData& record, const rt::BitmapData& source);

  std::map<std::string, std::shared_ptr<const NineRectData>, std::less<>> records_;
  std::map<std::string, rt::Subscription, std::less<>> watches_;
};

}  // namespace view::components
