/*
 * Does exact signed arithmetic on a sign plus 16-bit limbs, lowest limb first. Constructors turn
 * numbers and texts into limbs; plus, minus, multiply, divide and mod work on magnitudes and
 * settle the sign apart. Results built from limbs go through fromMagnitude, which strips leading
 * zero limbs and makes zero positive. Zero may thus be one zero limb or none, so code must test
 * isZero, not the length. Limbs sit in 32-bit integers so that products and carries fit.
 */
#include "lib/util/BigInt.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/value/Value.h"

namespace lib {
namespace {

constexpr uint32_t kLimb = 65536;

int digitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  // Larger than every base in use, so the parser stops at this character.
  return 99;
}

// "1.5e+21" -> "1500000000000000000000": the mantissa's digits then N minus the fraction digits zeros.
std::string expandExponent(const std::string& text) {
  const auto e = text.find('e');
  if (e == std::string::npos) return text;
  std::string mantissa = text.substr(0, e);
  const int exponent = std::stoi(text.substr(e + 1));
  const auto dot = mantissa.find('.');
  int fraction = 0;
  if (dot != std::string::npos) {
    fraction = static_cast<int>(mantissa.size() - dot - 1);
    mantissa.erase(dot, 1);
  }
  // For "1.5e+21" the mantissa is now "15" with one fraction digit, so 21 - 1 = 20 zeros follow. A
  // minus sign stays at the front of the mantissa.
  const int zeros = exponent - fraction;
  if (zeros >= 0) return mantissa + std::string(static_cast<size_t>(zeros), '0');
  return mantissa;  // negative exponents do not occur above 2^31
}

}  // namespace

BigInt::BigInt(double number) {
  if (std::isnan(number) || std::isinf(number)) {
    digits_ = {0};
    len_ = 1;
    return;
  }
  if (number >= -2147483647.0 && number <= 2147483647.0) {
    const int64_t v = static_cast<int64_t>(number);  // truncates toward zero
    sign_ = v >= 0;
    const uint64_t m = static_cast<uint64_t>(v < 0 ? -v : v);
    if (m <= 65535) {
      digits_ = {static_cast<uint32_t>(m)};
      len_ = 1;
    } else {
      // 70000 gives the limbs 4464 and 1, as 1 * 65536 + 4464.
      digits_ = {static_cast<uint32_t>(m & 0xFFFF), static_cast<uint32_t>(m >> 16)};
      len_ = 2;
    }
    return;
  }
  *this = BigInt(std::string_view(expandExponent(rt::numberToString(number))));
}

BigInt::BigInt(std::string_view text) {
  if (text.empty()) text = "0";
  size_t i = 0;
  bool positive = true;
  if (text[0] == '+' || text[0] == '-') {
    positive = text[0] == '+';
    i = 1;
  }
  if (i == text.size()) throw std::invalid_argument("a number text needs digits after its sign");
  int base = 10;
  if (text.size() >= i + 2 && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
    base = 16;
    i += 2;
  } else if (text.size() >= i + 2 && text[i] == '0' && (text[i + 1] == 'b' || text[i + 1] == 'B')) {
    base = 2;
    i += 2;
  } else if (i < text.size() && text[i] == '0') {
    // A leading 0 selects octal: "017" is 15. A lone "0" also comes here and ends as zero.
    base = 8;
  }
  while (i < text.size() && text[i] == '0') ++i;
  std::vector<uint32_t> limbs(1, 0);
  for (; i < text.size(); ++i) {
    const int d = digitValue(text[i]);
    // Parsing ends quietly at the first character that is no digit of the base: "12.7" gives 12,
    // "089" gives 0. This is also how a fraction in a large number's text is dropped.
    if (d >= base) break;
    // Multiplies the whole magnitude by the base and adds the digit. For "65536", 6553 * 10 + 6
    // overflows one limb, leaving 0 there and pushing a carry of 1 as the new top limb.
    uint32_t carry = static_cast<uint32_t>(d);
    for (auto& limb : limbs) {
      const uint32_t v = limb * static_cast<uint32_t>(base) + carry;
      limb = v & 0xFFFF;
      carry = v >> 16;
    }
    if (carry) limbs.push_back(carry);
  }
  *this = fromMagnitude(std::move(limbs), positive);
}

BigInt BigInt::fromMagnitude(std::vector<uint32_t> limbs, bool positive) {
  BigInt out;
  out.digits_ = std::move(limbs);
  out.len_ = static_cast<int32_t>(out.digits_.size());
  out.sign_ = positive;
  out.normalise();
  return out;
}

void BigInt::normalise() {
  while (len_ > 0 && digits_[static_cast<size_t>(len_ - 1)] == 0) --len_;
  // Keeps digits_ as long as len_ says, which the limb loops rely on.
  digits_.resize(static_cast<size_t>(len_));
  if (len_ == 0) sign_ = true;  // zero has no sign
}

bool BigInt::isZero() const {
  for (int32_t i = 0; i < len_; ++i)
    if (digits_[static_cast<size_t>(i)] != 0) return false;
  return true;
}

BigInt BigInt::negative() const {
  BigInt out = *this;
  out.sign_ = isZero() ? true : !sign_;
  return out;
}

int BigInt::compareMagnitude(const BigInt& x, const BigInt& y) {
  // Leading zero limbs are skipped in both, so a zero of one limb equals a zero of none.
  int32_t lx = x.len_, ly = y.len_;
  while (lx > 0 && x.digits_[static_cast<size_t>(lx - 1)] == 0) --lx;
  while (ly > 0 && y.digits_[static_cast<size_t>(ly - 1)] == 0) --ly;
  if (lx != ly) return lx > ly ? 1 : -1;
  for (int32_t i = lx - 1; i >= 0; --i) {
    const uint32_t a = x.digits_[static_cast<size_t>(i)], b = y.digits_[static_cast<size_t>(i)];
    if (a != b) return a > b ? 1 : -1;
  }
  return 0;
}

std::vector<uint32_t> BigInt::addMagnitudes(const std::vector<uint32_t>& a, int32_t la, const std::vector<uint32_t>& b,
                                            int32_t lb) {
  // One extra limb takes the last carry: 65535 + 1 gives 0 and 1.
  std::vector<uint32_t> out(static_cast<size_t>(std::max(la, lb) + 1), 0);
  uint32_t carry = 0;
  for (size_t i = 0; i + 1 < out.size(); ++i) {
    const uint32_t v = (i < static_cast<size_t>(la) ? a[i] : 0) + (i < static_cast<size_t>(lb) ? b[i] : 0) + carry;
    out[i] = v & 0xFFFF;
    carry = v >> 16;
  }
  out.back() = carry;
  return out;
}

std::vector<uint32_t> BigInt::subtractMagnitudes(const std::vector<uint32_t>& a, int32_t la,
                                                 const std::vector<uint32_t>& b, int32_t lb) {
  std::vector<uint32_t> out(static_cast<size_t>(la), 0);
  int64_t borrow = 0;
  for (size_t i = 0; i < out.size(); ++i) {
    // 65536 - 1 runs as 0 - 1 = -1, which borrows and becomes 65535, then 1 - 0 - 1 = 0; the
    // caller strips that zero limb.
    int64_t v = static_cast<int64_t>(a[i]) - (i < static_cast<size_t>(lb) ? b[i] : 0) - borrow;
    borrow = v < 0 ? 1 : 0;
    if (v < 0) v += kLimb;
    out[i] = static_cast<uint32_t>(v);
  }
  return out;
}

BigInt BigInt::plus(const BigInt& x, const BigInt& y) {
  if (y.isZero()) return fromMagnitude(x.digits_, x.sign_);
  if (x.isZero()) return fromMagnitude(y.digits_, y.sign_);
  if (x.sign_ == y.sign_) return fromMagnitude(addMagnitudes(x.digits_, x.len_, y.digits_, y.len_), x.sign_);
  // The signs differ, so the smaller magnitude comes off the larger, whose sign wins: 3 + -5 gives
  // -(5 - 3) = -2.
  if (compareMagnitude(x, y) >= 0) return fromMagnitude(subtractMagnitudes(x.digits_, x.len_, y.digits_, y.len_), x.sign_);
  return fromMagnitude(subtractMagnitudes(y.digits_, y.len_, x.digits_, x.len_), y.sign_);
}

BigInt BigInt::minus(const BigInt& x, const BigInt& y) { return plus(x, y.negative()); }

BigInt BigInt::multiply(const BigInt& a, const BigInt& b) {
  std::vector<uint32_t> out(static_cast<size_t>(a.len_ + b.len_ + 1), 0);
  for (int32_t i = 0; i < a.len_; ++i) {
    uint32_t carry = 0;
    const uint32_t ai = a.digits_[static_cast<size_t>(i)];
    for (int32_t j = 0; j < b.len_; ++j) {
      const size_t k = static_cast<size_t>(i + j);
      // At most 65535 * 65535 + 65535 + 65535, which is exactly 4294967295, so 32 bits are enough.
      const uint32_t v = ai * b.digits_[static_cast<size_t>(j)] + out[k] + carry;
      out[k] = v & 0xFFFF;
      carry = v >> 16;
    }
    for (size_t k = static_cast<size_t>(i + b.len_); carry; ++k) {
      const uint32_t v = out[k] + carry;
      out[k] = v & 0xFFFF;
      carry = v >> 16;
    }
  }
  return fromMagnitude(std::move(out), a.sign_ == b.sign_);
}

void BigInt::divideMagnitudes(const BigInt& x, const BigInt& y, BigInt& quotient, BigInt& remainder) {
  // Shift-and-subtract over bits: exact for any size, and divisors here are short.
  const BigInt divisor = fromMagnitude(y.digits_, true);
  BigInt rest;
  rest.len_ = 0;
  rest.digits_.clear();
  std::vector<uint32_t> q(static_cast<size_t>(std::max(x.len_, 1)), 0);
  for (int32_t limb = x.len_ - 1; limb >= 0; --limb) {
    // Each step brings down one bit of x, highest first. For 7 / 2 rest runs 1, 3 - 2 = 1, 3 - 2 =
    // 1, setting the two low bits of q: quotient 3, remainder 1.
    for (int bit = 15; bit >= 0; --bit) {
      // rest = rest * 2 + bit
      std::vector<uint32_t> shifted(rest.digits_.size() + 1, 0);
      uint32_t carry = (x.digits_[static_cast<size_t>(limb)] >> bit) & 1;
      for (size_t i = 0; i < rest.digits_.size(); ++i) {
        const uint32_t v = (rest.digits_[i] << 1) | carry;
        shifted[i] = v & 0xFFFF;
        carry = v >> 16;
      }
      shifted.back() = carry;
      // Normalising here keeps rest from growing by a limb with each bit.
      rest = fromMagnitude(std::move(shifted), true);
      if (compareMagnitude(rest, divisor) >= 0) {
        rest = fromMagnitude(subtractMagnitudes(rest.digits_, rest.len_, divisor.digits_, divisor.len_), true);
        q[static_cast<size_t>(limb)] |= 1u << bit;
      }
    }
  }
  quotient = fromMagnitude(std::move(q), true);
  remainder = rest;
}

std::optional<BigInt> BigInt::divide(const BigInt& x, const BigInt& y) {
  if (y.isZero()) return std::nullopt;
  if (compareMagnitude(x, y) < 0) return BigInt();
  BigInt q, r;
  divideMagnitudes(x, y, q, r);
  return q.isZero() ? q : fromMagnitude(q.digits_, x.sign_ == y.sign_);
}

std::optional<BigInt> BigInt::mod(const BigInt& x, const BigInt& y) {
  if (y.isZero()) return std::nullopt;
  BigInt r;
  if (compareMagnitude(x, y) < 0) {
    r = fromMagnitude(x.digits_, x.sign_);
  } else {
    BigInt q;
    divideMagnitudes(x, y, q, r);
    // The remainder first takes the sign of x: -7 mod 3 gives -1, then -1 + 3 = 2, and 7 mod -3
    // gives 1 - 3 = -2.
    r = fromMagnitude(r.digits_, x.sign_);
  }
  // Floored: a remainder against a divisor of the other sign takes the divisor's side.
  if (!r.isZero() && x.sign_ != y.sign_) r = plus(r, y);
  return r;
}

int BigInt::compare(const BigInt& x, const BigInt& y) {
  const bool xz = x.isZero(), yz = y.isZero();
  const int xs = xz ? 0 : (x.sign_ ? 1 : -1);
  const int ys = yz ? 0 : (y.sign_ ? 1 : -1);
  if (xs != ys) return xs > ys ? 1 : -1;
  if (xs == 0) return 0;
  const int m = compareMagnitude(x, y);
  // Of two negatives the larger magnitude is the smaller number, so the result flips: -5 against
  // -3 gives -1.
  return xs > 0 ? m : -m;
}

std::string BigInt::toStringBase(int base) const {
  if (isZero()) return "0";
  if (base != 2 && base != 8 && base != 16) base = 10;
  static const char kDigits[] = "0123456789abcdef";
  std::vector<uint32_t> m(digits_.begin(), digits_.begin() + len_);
  std::string out;
  // Each pass divides m by the base and yields the lowest digit, so the text grows backwards and
  // is reversed at the end, after the sign is added. In base 10, 255 gives 5, 5, 2.
  while (!(m.size() == 1 && m[0] == 0) && !m.empty()) {
    uint32_t rest = 0;
    for (size_t i = m.size(); i-- > 0;) {
      const uint32_t v = (rest << 16) | m[i];
      m[i] = v / static_cast<uint32_t>(base);
      rest = v % static_cast<uint32_t>(base);
    }
    out.push_back(kDigits[rest]);
    while (m.size() > 1 && m.back() == 0) m.pop_back();
  }
  if (!sign_) out.push_back('-');
  std::reverse(out.begin(), out.end());
  return out;
}

double BigInt::toNumber() const {
  double v = 0;
  // Exact up to 2^53; longer values may be rounded, as a double has 53 significant bits.
  for (int32_t i = len_ - 1; i >= 0; --i) v = v * 65536.0 + digits_[static_cast<size_t>(i)];
  return sign_ ? v : -v;
}

}  // namespace lib
