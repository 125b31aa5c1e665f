#pragma once
// Easing curves for tweens in the usual (t, b, c, d) form: elapsed time t, start value b, change c and
// duration d give the value at t. The standard families come in, out and in-out; back takes an overshoot,
// elastic an amplitude and a period. A custom curve is any function of the same form.
//
// EXAMPLE:
//   rt::Ease e = rt::Ease::backOut(2.0);
//   double y = e(0.25, 100, 50, 0.5);   // y a quarter second into a half-second move from 100 to 150

#include <cstdint>
#include <functional>
#include <limits>

namespace rt {

enum class EaseFamily : uint8_t {
  Linear,
  Quad,
  Cubic,
  Quart,
  Quint,
  Sine,
  Expo,
  Circ,
  Back,
  Elastic,
  Bounce
};
enum class EaseDirection : uint8_t { In, Out, InOut };

class Ease {
 public:
  using Curve = std::function<double(double t, double b, double c, double d)>;

  static constexpr double kDefaultOvershoot = 1.70158;
  static constexpr double kUnset = std::numeric_limits<double>::quiet_NaN();

  // Linear.
  Ease() = default;
  // `p1` is the overshoot of Back or the amplitude of Elastic, `p2` the period of Elastic. Left out (NaN),
  // each takes the family's default: overshoot 1.70158; amplitude |c|; period 0.3 d, or 0.45 d in-out.
  // An elastic amplitude or period of 0 also means the default; an overshoot of 0 is a plain cubic.
  Ease(EaseFamily family, EaseDirection direction, double p1 = kUnset, double p2 = kUnset);
  // A curve of our own, called with t already clamped to [0, d] and d above 0.
  static Ease custom(Curve curve);

  static Ease linear() { return Ease(); }
  static Ease quadIn() { return {EaseFamily::Quad, EaseDirection::In}; }
  static Ease quadOut() { return {EaseFamily::Quad, EaseDirection::Out}; }
  static Ease quadInOut() { return {EaseFamily::Quad, EaseDirection::InOut}; }
  static Ease cubicIn() { return {EaseFamily::Cubic, EaseDirection::In}; }
  static Ease cubicOut() { return {EaseFamily::Cubic, EaseDirection::Out}; }
  static Ease cubicInOut() { return {EaseFamily::Cubic, EaseDirection::InOut}; }
  static Ease quartIn() { return {EaseFamily::Quart, EaseDirection::In}; }
  static Ease quartOut() { return {EaseFamily::Quart, EaseDirection::Out}; }
  static Ease quartInOut() { return {EaseFamily::Quart, EaseDirection::InOut}; }
  static Ease quintIn() { return {EaseFamily::Quint, EaseDirection::In}; }
  static Ease quintOut() { return {EaseFamily::Quint, EaseDirection::Out}; }
  static Ease quintInOut() { return {EaseFamily::Quint, EaseDirection::InOut}; }
  static Ease sineIn() { return {EaseFamily::Sine, EaseDirection::In}; }
  static Ease sineOut() { return {EaseFamily::Sine, EaseDirection::Out}; }
  static Ease sineInOut() { return {EaseFamily::Sine, EaseDirection::InOut}; }
  static Ease expoIn() { return {EaseFamily::Expo, EaseDirection::In}; }
  static Ease expoOut() { return {EaseFamily::Expo, EaseDirection::Out}; }
  static Ease expoInOut() { return {EaseFamily::Expo, EaseDirection::InOut}; }
  static Ease circIn() { return {EaseFamily::Circ, EaseDirection::In}; }
  static Ease circOut() { return {EaseFamily::Circ, EaseDirection::Out}; }
  static Ease circInOut() { return {EaseFamily::Circ, EaseDirection::InOut}; }
  static Ease backIn(double overshoot = kDefaultOvershoot) {
    return {EaseFamily::Back, EaseDirection::In, overshoot};
  }
  static Ease backOut(double overshoot = kDefaultOvershoot) {
    return {EaseFamily::Back, EaseDirection::Out, overshoot};
  }
  static Ease backInOut(double overshoot = kDefaultOvershoot) {
    return {EaseFamily::Back, EaseDirection::InOut, overshoot};
  }
  static Ease elasticIn(double amplitude = 0, double period = 0) {
    return {EaseFamily::Elastic, EaseDirection::In, amplitude, period};
  }
  static Ease elasticOut(double amplitude = 0, double period = 0) {
    return {EaseFamily::Elastic, EaseDirection::Out, amplitude, period};
  }
  static Ease elasticInOut(double amplitude = 0, double period = 0) {
    return {EaseFamily::Elastic, EaseDirection::InOut, amplitude, period};
  }
  static Ease bounceIn() { return {EaseFamily::Bounce, EaseDirection::In}; }
  static Ease bounceOut() { return {EaseFamily::Bounce, EaseDirection::Out}; }
  static Ease bounceInOut() { return {EaseFamily::Bounce, EaseDirection::InOut}; }

  // The value at elapsed time t (clamped to [0, d]); a duration of 0 or less gives the end value b + c.
  double operator()(double t, double b, double c, double d) const;

  bool isCustom() const { return static_cast<bool>(custom_); }
  EaseFamily family() const { return family_; }
  EaseDirection direction() const { return direction_; }

 private:
  EaseFamily family_ = EaseFamily::Linear;
  EaseDirection direction_ = EaseDirection::In;
  double p1_ = 0;
  double p2_ = 0;
  Curve custom_;
};

}  // namespace rt
