#pragma once
// Display objects as tween targets, without this layer depending on the display list: any class with the
// display object's accessors (x()/setX(), y(), alpha(), visible()/setVisible(bool), and scaleX(), scaleY(),
// rotation(), width(), height(), z(), scaleZ() when it has them) is tweened by those names. "visible"
// reads and writes as 1 or 0. TweenTarget takes such objects directly: `tweens.to(sprite, 0.2, vars)`.

#include <concepts>
#include <optional>
#include <string_view>

namespace rt {

template <typename T>
concept TweenableDisplay = requires(T& o, const T& c, double v) {
  { c.x() } -> std::convertible_to<double>;
  o.setX(v);
  { c.y() } -> std::convertible_to<double>;
  o.setY(v);
  { c.alpha() } -> std::convertible_to<double>;
  o.setAlpha(v);
  { c.visible() } -> std::convertible_to<bool>;
  o.setVisible(true);
};

namespace internal {

template <typename T>
std::optional<double> displayGet(const T& o, std::string_view name) {
  if (name == "x") return o.x();
  if (name == "y") return o.y();
  if (name == "alpha") return o.alpha();
  if (name == "visible") return o.visible() ? 1.0 : 0.0;
  if constexpr (requires { o.scaleX(); }) {
    if (name == "scaleX") return o.scaleX();
  }
  if constexpr (requires { o.scaleY(); }) {
    if (name == "scaleY") return o.scaleY();
  }
  if constexpr (requires { o.rotation(); }) {
    if (name == "rotation") return o.rotation();
  }
  if constexpr (requires { o.width(); }) {
    if (name == "width") return o.width();
  }
  if constexpr (requires { o.height(); }) {
    if (name == "height") return o.height();
  }
  if constexpr (requires { o.z(); }) {
    if (name == "z") return o.z();
  }
  if constexpr (requires { o.scaleZ(); }) {
    if (name == "scaleZ") return o.scaleZ();
  }
  return std::nullopt;
}

template <typename T>
bool displaySet(T& o, std::string_view name, double v) {
  if (name == "x") {
    o.setX(v);
    return true;
  }
  if (name == "y") {
    o.setY(v);
    return true;
  }
  if (name == "alpha") {
    o.setAlpha(v);
    return true;
  }
  if (name == "visible") {
    o.setVisible(v != 0);
    return true;
  }
  if constexpr (requires { o.setScaleX(v); }) {
    if (name == "scaleX") {
      o.setScaleX(v);
      return true;
    }
  }
  if constexpr (requires { o.setScaleY(v); }) {
    if (name == "scaleY") {
      o.setScaleY(v);
      return true;
    }
  }
  if constexpr (requires { o.setRotation(v); }) {
    if (name == "rotation") {
      o.setRotation(v);
      return true;
    }
  }
  if constexpr (requires { o.setWidth(v); }) {
    if (name == "width") {
      o.setWidth(v);
      return true;
    }
  }
  if constexpr (requires { o.setHeight(v); }) {
    if (name == "height") {
      o.setHeight(v);
      return true;
    }
  }
  if constexpr (requires { o.setZ(v); }) {
    if (name == "z") {
      o.setZ(v);
      return true;
    }
  }
  if constexpr (requires { o.setScaleZ(v); }) {
    if (name == "scaleZ") {
      o.setScaleZ(v);
      return true;
    }
  }
  return false;
}

}  // namespace internal

}  // namespace rt
