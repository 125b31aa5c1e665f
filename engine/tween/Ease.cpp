/*
 * Computes eased values from elapsed time, start, change and duration. The call operator settles a
 * non-positive duration, clamps the time, and then hands over to a custom curve or to the formula
 * of the chosen family and direction. The helpers rely on that preparation: they divide by the
 * duration and expect a time inside it. Parameters left unset stay NaN in the object and are
 * replaced by defaults only when a value is computed.
 */
#include "engine/tween/Ease.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace rt {
namespace {

constexpr double kPi = std::numbers::pi;

// Four parabolas of the same steepness, 7.5625 being 2.75 squared. Each later one is centred on
// its own low point, and the added constant makes it meet its neighbours at the full c: the second
// spans 0.5 / 2.75 either side of its centre, giving 0.75 + 0.25 = 1.
double bounceOutCurve(double t, double b, double c, double d) {
  t /= d;
  if (t < 1 / 2.75) return c * (7.5625 * t * t) + b;
  if (t < 2 / 2.75) {
    t -= 1.5 / 2.75;
    return c * (7.5625 * t * t + 0.75) + b;
  }
  if (t < 2.5 / 2.75) {
    t -= 2.25 / 2.75;
    return c * (7.5625 * t * t + 0.9375) + b;
  }
  t -= 2.625 / 2.75;
  return c * (7.5625 * t * t + 0.984375) + b;
}

double bounceInCurve(double t, double b, double c, double d) {
  // The out curve run backwards in time and subtracted from c: at t = 0 it takes away all of c and
  // leaves b, at t = d it takes away nothing.
  return c - bounceOutCurve(d - t, 0, c, d) + b;
}

// The power families: t^n in, mirrored out, both halves in-out.
double powerIn(int n, double t, double b, double c, double d) { return c * std::pow(t / d, n) + b; }
double powerOut(int n, double t, double b, double c, double d) {
  // u runs from -1 to 0. Halfway, n = 2 gives -(0.25 - 1) = 0.75 of c and n = 3 gives -0.125 + 1 =
  // 0.875.
  const double u = t / d - 1;
  // Odd powers rise through 0 from below; even powers need the sign flipped.
  return n % 2 == 1 ? c * (std::pow(u, n) + 1) + b : -c * (std::pow(u, n) - 1) + b;
}
double powerInOut(int n, double t, double b, double c, double d) {
  double u = t / (d / 2);
  if (u < 1) return c / 2 * std::pow(u, n) + b;
  // The second half shifts u from 1..2 to -1..0; both branches give c / 2 at the join.
  u -= 2;
  return n % 2 == 1 ? c / 2 * (std::pow(u, n) + 2) + b : -c / 2 * (std::pow(u, n) - 2) + b;
}

// Elastic: amplitude below |c| (or unset) is raised to c, with the phase shift that goes with it.
struct ElasticShape {
  double a;
  double p;
  double s;
};
ElasticShape elasticShape(double a, double p, double c) {
  // The test also catches NaN, and it guarantees |c / a| <= 1 for the asin below. The shift makes
  // the sine equal c / a where the swing is at full strength, so the curve meets its target: an
  // amplitude of 2c gives asin(0.5), a shift of p / 12.
  if (!(a > 0) || a < std::abs(c)) return {c, p, p / 4};
  return {a, p, p / (2 * kPi) * std::asin(c / a)};
}

double elastic(EaseDirection direction, double a, double p, double t, double b, double c, double d) {
  switch (direction) {
    case EaseDirection::In: {
      // The decaying power is still 2^-10 at the far end, so the exact ends are returned directly
      // instead of missing by a small amount.
      if (t == 0) return b;
      t /= d;
      if (t == 1) return b + c;
      const ElasticShape e = elasticShape(a, p > 0 ? p : d * 0.3, c);
      t -= 1;
      return -(e.a * std::pow(2, 10 * t) * std::sin((t * d - e.s) * (2 * kPi) / e.p)) + b;
    }
    case EaseDirection::Out: {
      if (t == 0) return b;
      t /= d;
      if (t == 1) return b + c;
      const ElasticShape e = elasticShape(a, p > 0 ? p : d * 0.3, c);
      return e.a * std::pow(2, -10 * t) * std::sin((t * d - e.s) * (2 * kPi) / e.p) + c + b;
    }
    case EaseDirection::InOut: {
      if (t == 0) return b;
      t /= d / 2;
      if (t == 2) return b + c;
      const ElasticShape e = elasticShape(a, p > 0 ? p : d * (0.3 * 1.5), c);
      t -= 1;
      // Both halves reach b + c / 2 when t is 0 here, so the curve is continuous.
      if (t < 0) return -0.5 * (e.a * std::pow(2, 10 * t) * std::sin((t * d - e.s) * (2 * kPi) / e.p)) + b;
      return e.a * std::pow(2, -10 * t) * std::sin((t * d - e.s) * (2 * kPi) / e.p) * 0.5 + c + b;
    }
  }
  return b + c;
}

double back(EaseDirection direction, double s, double t, double b, double c, double d) {
  switch (direction) {
    case EaseDirection::In:
      t /= d;
      // The bracket is negative while t < s / (s + 1), about 0.63 for the default, which pulls the
      // value back behind b by up to 10% of c.
      return c * t * t * ((s + 1) * t - s) + b;
    case EaseDirection::Out:
      t = t / d - 1;
      return c * (t * t * ((s + 1) * t + s) + 1) + b;
    case EaseDirection::InOut:
      // Each half covers only c / 2, so s is enlarged to compensate: with the default the
      // excursion stays at about 10% of the whole c.
      s *= 1.525;
      t /= d / 2;
      if (t < 1) return c / 2 * (t * t * ((s + 1) * t - s)) + b;
      t -= 2;
      return c / 2 * (t * t * ((s + 1) * t + s) + 2) + b;
  }
  return b + c;
}

}  // namespace

Ease::Ease(EaseFamily family, EaseDirection direction, double p1, double p2)
    : family_(family), direction_(direction), p1_(p1), p2_(p2) {}

Ease Ease::custom(Curve curve) {
  // The family stays Linear, so check isCustom() before relying on family(). An empty function
  // leaves a plain linear ease.
  Ease e;
  e.custom_ = std::move(curve);
  return e;
}

double Ease::operator()(double t, double b, double c, double d) const {
  // Written as a negation so that a NaN duration also ends here; beyond this point d can be
  // divided by and is a valid upper bound for the clamp.
  if (!(d > 0)) return b + c;
  t = std::clamp(t, 0.0, d);
  if (custom_) return custom_(t, b, c, d);
  switch (family_) {
    case EaseFamily::Linear:
      return c * t / d + b;
    case EaseFamily::Quad:
    case EaseFamily::Cubic:
    case EaseFamily::Quart:
    case EaseFamily::Quint: {
      // The exponent comes from the enum order, Quad 2 up to Quint 5, so those four must stay
      // adjacent and in sequence.
      const int n = 2 + (static_cast<int>(family_) - static_cast<int>(EaseFamily::Quad));
      switch (direction_) {
        case EaseDirection::In:
          return powerIn(n, t, b, c, d);
        case EaseDirection::Out:
          return powerOut(n, t, b, c, d);
        case EaseDirection::InOut:
          return powerInOut(n, t, b, c, d);
      }
      break;
    }
    case EaseFamily::Sine:
      switch (direction_) {
        case EaseDirection::In:
          return -c * std::cos(t / d * (kPi / 2)) + c + b;
        case EaseDirection::Out:
          return c * std::sin(t / d * (kPi / 2)) + b;
        case EaseDirection::InOut:
          return -c / 2 * (std::cos(kPi * t / d) - 1) + b;
      }
      break;
    case EaseFamily::Expo:
      switch (direction_) {
        case EaseDirection::In:
          // 2^-10 would start the curve about c / 1024 away from b, hence the exact test; the out
          // form does the same at its end.
          return t == 0 ? b : c * std::pow(2, 10 * (t / d - 1)) + b;
        case EaseDirection::Out:
          return t == d ? b + c : c * (-std::pow(2, -10 * t / d) + 1) + b;
        case EaseDirection::InOut: {
          if (t == 0) return b;
          if (t == d) return b + c;
          const double u = t / (d / 2);
          if (u < 1) return c / 2 * std::pow(2, 10 * (u - 1)) + b;
          return c / 2 * (-std::pow(2, -10 * (u - 1)) + 2) + b;
        }
      }
      break;
    case EaseFamily::Circ:
      switch (direction_) {
        case EaseDirection::In: {
          const double u = t / d;
          // The clamped time keeps u within 0 to 1, so the square root never gets a negative
          // argument.
          return -c * (std::sqrt(1 - u * u) - 1) + b;
        }
        case EaseDirection::Out: {
          const double u = t / d - 1;
          return c * std::sqrt(1 - u * u) + b;
        }
        case EaseDirection::InOut: {
          double u = t / (d / 2);
          if (u < 1) return -c / 2 * (std::sqrt(1 - u * u) - 1) + b;
          u -= 2;
          return c / 2 * (std::sqrt(1 - u * u) + 1) + b;
        }
      }
      break;
    case EaseFamily::Back:
      return back(direction_, std::isnan(p1_) ? kDefaultOvershoot : p1_, t, b, c, d);
    case EaseFamily::Elastic:
      // An unset value becomes 0, which the elastic helpers treat as a request for the default.
      return elastic(direction_, std::isnan(p1_) ? 0 : p1_, std::isnan(p2_) ? 0 : p2_, t, b, c, d);
    case EaseFamily::Bounce:
      switch (direction_) {
        case EaseDirection::In:
          return bounceInCurve(t, b, c, d);
        case EaseDirection::Out:
          return bounceOutCurve(t, b, c, d);
        case EaseDirection::InOut:
          // Each half is computed from a start of 0 and then halved, with b added afterwards so
          // that it is not halved too. At t = d / 2 the second branch starts from exactly b + c /
          // 2.
          if (t < d / 2) return bounceInCurve(t * 2, 0, c, d) * 0.5 + b;
          return bounceOutCurve(t * 2 - d, 0, c, d) * 0.5 + c * 0.5 + b;
      }
      break;
  }
  return b + c;
}

}  // namespace rt
