#pragma once
// Signed integers of any size with exact arithmetic. 64-bit protocol fields travel as decimal text through
// it; operands may be big integers, numbers or texts (decimal, "0x" hexadecimal, "0b" binary, leading-0
// octal, optional sign). Values never change once made.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace lib {

class BigInt {
 public:
  // Zero.
  BigInt() : digits_{0}, len_(1) {}
  // The number truncated toward zero; large ones go through their decimal text; NaN and infinities are 0.
  BigInt(double number);  // NOLINT: operands convert implicitly
  BigInt(int number) : BigInt(static_cast<double>(number)) {}  // NOLINT
  // Parsed as described above; raises std::invalid_argument for a text that is only a sign.
  BigInt(std::string_view text);  // NOLINT
  BigInt(const char* text) : BigInt(std::string_view(text)) {}  // NOLINT
  BigInt(const std::string& text) : BigInt(std::string_view(text)) {}  // NOLINT

  bool sign() const { return sign_; }
  int32_t length() const { return len_; }
  const std::vector<uint32_t>& digits() const { return digits_; }

  static BigInt plus(const BigInt& x, const BigInt& y);
  static BigInt minus(const BigInt& x, const BigInt& y);
  static BigInt multiply(const BigInt& a, const BigInt& b);
  // Truncated toward zero; no value for a zero divisor.
  static std::optional<BigInt> divide(const BigInt& x, const BigInt& y);
  // Floored remainder (zero or of the sign of y); no value for a zero divisor.
  static std::optional<BigInt> mod(const BigInt& x, const BigInt& y);
  static int compare(const BigInt& x, const BigInt& y);

  std::string toString() const { return toStringBase(10); }
  // Bases 2, 8, 10 and 16, lower-case digits, "-" before negative values.
  std::string toStringBase(int base) const;
  double toNumber() const;
  BigInt clone() const { return *this; }
  BigInt negative() const;
  bool isZero() const;

 private:
  static BigInt fromMagnitude(std::vector<uint32_t> limbs, bool positive);
  void normalise();
  static int compareMagnitude(const BigInt& x, const BigInt& y);
  static std::vector<uint32_t> addMagnitudes(const std::vector<uint32_t>& a, int32_t la, const std::vector<uint32_t>& b,
                                             int32_t lb);
  // a - b for |a| >= |b|.
  static std::vector<uint32_t> subtractMagnitudes(const std::vector<uint32_t>& a, int32_t la,
                                                  const std::vector<uint32_t>& b, int32_t lb);
  static void divideMagnitudes(const BigInt& x, const BigInt& y, BigInt& quotient, BigInt& remainder);

  bool sign_ = true;
  std::vector<uint32_t> digits_;  // 16-bit limbs, least significant first
  int32_t len_ = 0;
};

}  // namespace lib
