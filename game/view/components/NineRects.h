#pragma once
// The nine-slice pictures, cut from the screen services' pictures and kept for the services in use (new
// services start a new registry). Registers the cuts of a path once; a missing picture is not registered.
//
// EXAMPLE:
//   components::registerNineRect("art/tanchu_bg.png", 80, 85, 80, 85);
//   auto panel = components::nineRect("art/tanchu_bg.png", 400, 300);

#include <memory>
#include <string_view>

namespace rt {
class DisplayObject;
}

namespace view::components {

class ControlRectUtils;

void registerNineRect(std::string_view path, double a, double b, double c, double d);
// A nine-slice picture of that size, or null when the path is not registered.
std::shared_ptr<rt::DisplayObject> nineRect(std::string_view path, double width, double height);
std::shared_ptr<rt::DisplayObject> getNineRect(std::string_view path, double width, double height,
                                               bool transparent = false);
// Clears a picture made by nineRect (nothing for other objects).
void clearNineRect(const std::shared_ptr<rt::DisplayObject>& picture);
// Frees a registration: its pieces are destroyed, so the pictures made for it show nothing any more.
void disposeRect(std::string_view path);
// Registers the shared frame pictures once each and lets their sources go; later calls change nothing.
void registerDefaultRect();
// The registry behind the calls above; the start-up keeps this same object in its nine-slice slot.
ControlRectUtils& nineRects();
std::shared_ptr<ControlRectUtils> sharedNineRects();

}  // namespace view::components
