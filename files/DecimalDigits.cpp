#include "DecimalDigits.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <stdexcept>
#include <vector>

namespace faldoran {

namespace {

// An unsigned integer of any size, little-endian 32-bit limbs. Only what the
// digit generation needs: multiply and divide by a small factor, shift, and
// print in decimal.
class BigUnsigned {
 public:
  explicit BigUnsigned(std::uint64_t v) {
    limbs_.push_back(static_cast<std::uint32_t>(v));
    limbs_.push_back(static_cast<std::uint32_t>(v >> 32));
    Trim();
  }

  void MultiplyBy(std::uint32_t factor) {
    std::uint64_t carry = 0;
    for (auto& limb : limbs_) {
      const std::uint64_t p = std::uint64_t{limb} * factor + carry;
      limb = static_cast<std::uint32_t>(p);
      carry = p >> 32;
    }
    if (carry != 0) limbs_.push_back(static_cast<std::uint32_t>(carry));
  }

  // Truncating division; returns the remainder.
  std::uint32_t DivideBy(std::uint32_t divisor) {
    std::uint64_t rem = 0;
    for (std::size_t i = limbs_.size(); i-- > 0;) {
      const std::uint64_t cur = (rem << 32) | limbs_[i];
      limbs_[i] = static_cast<std::uint32_t>(cur / divisor);
      rem = cur % divisor;
    }
    Trim();
    return static_cast<std::uint32_t>(rem);
  }

  // Multiplies (power > 0) or divides with truncation (power < 0) by 5^|power|.
  void ScaleByPowerOfFive(int power) {
    for (int left = power < 0 ? -power : power; left > 0; left -= 13) {
      std::uint32_t factor = 1220703125u;  // 5^13, the largest power within 32 bits
      if (left < 13) {
        factor = 1;
        for (int i = 0; i < left; ++i) factor *= 5;
      }
      if (power > 0) {
        MultiplyBy(factor);
      } else {
        DivideBy(factor);
      }
    }
  }

  // Multiplies (bits > 0) or divides with truncation (bits < 0) by 2^|bits|.
  void Shift(int bits) {
    if (bits >= 0) {
      const int part = bits % 32;
      if (part != 0) {
        std::uint32_t carry = 0;
        for (auto& limb : limbs_) {
          const std::uint32_t next = limb >> (32 - part);
          limb = (limb << part) | carry;
          carry = next;
        }
        if (carry != 0) limbs_.push_back(carry);
      }
      limbs_.insert(limbs_.begin(), static_cast<std::size_t>(bits / 32), 0u);
      return;
    }
    const std::size_t whole = std::min(static_cast<std::size_t>(-bits / 32), limbs_.size());
    const int part = -bits % 32;
    limbs_.erase(limbs_.begin(), limbs_.begin() + static_cast<std::ptrdiff_t>(whole));
    if (part != 0) {
      for (std::size_t i = 0; i < limbs_.size(); ++i) {
        const std::uint32_t high = i + 1 < limbs_.size() ? limbs_[i + 1] << (32 - part) : 0u;
        limbs_[i] = (limbs_[i] >> part) | high;
      }
    }
    Trim();
  }

  // Decimal text, no leading zeros ("0" for zero).
  std::string ToDecimal() const {
    BigUnsigned work = *this;
    std::vector<std::uint32_t> chunks;  // base 10^9, least significant first
    while (!work.limbs_.empty()) chunks.push_back(work.DivideBy(1000000000u));
    if (chunks.empty()) return "0";
    std::string text = std::to_string(chunks.back());
    for (std::size_t i = chunks.size() - 1; i-- > 0;) {
      const std::string part = std::to_string(chunks[i]);
      text.append(9 - part.size(), '0');
      text += part;
    }
    return text;
  }

 private:
  void Trim() {
    while (!limbs_.empty() && limbs_.back() == 0) limbs_.pop_back();
  }
  std::vector<std::uint32_t> limbs_;
};

// The first `count` digits of mantissa x 2^e2 and the decimal exponent E of
// the first: floor(value x 10^(count - 1 - E)) has exactly `count` digits.
// E is estimated from the binary exponent and corrected, so only integers of
// about count digits plus the value's own size are ever formed.
DecimalDigits LeadingDigitsOf(std::uint64_t mantissa, int e2, int count) {
  const int bits = 64 - __builtin_clzll(mantissa);
  int exponent = static_cast<int>(std::floor((bits - 1 + e2) * 0.301029995663981195L));
  // The estimate is off by at most one; a few more steps mean the input
  // was not a finite value's mantissa and exponent.
  for (int step = 0;; ++step) {
    if (step > 4) throw std::domain_error("DigitsOfBinary: the decimal exponent does not settle");
    // value x 10^p = mantissa x 5^p x 2^(e2 + p): all multiplications first,
    // then the truncating divisions, which together give the floor.
    const int p = count - 1 - exponent;
    BigUnsigned n(mantissa);
    if (p > 0) n.ScaleByPowerOfFive(p);
    if (e2 + p > 0) n.Shift(e2 + p);
    if (p < 0) n.ScaleByPowerOfFive(p);
    if (e2 + p < 0) n.Shift(e2 + p);
    const std::string digits = n.ToDecimal();
    if (static_cast<int>(digits.size()) > count) {
      ++exponent;
    } else if (static_cast<int>(digits.size()) < count || digits[0] == '0') {
      --exponent;
    } else {
      return {false, digits, exponent};
    }
  }
}

}  // namespace

DecimalDigits DigitsOfBinary(std::uint64_t mantissa, int binaryExponent, int count) {
  if (count < 1) throw std::domain_error("DigitsOfBinary: count < 1");
  if (mantissa == 0) throw std::domain_error("DigitsOfBinary: zero mantissa");
  if (!(binaryExponent >= -16600 && binaryExponent <= 16600))
    throw std::domain_error("DigitsOfBinary: exponent out of range");
  return LeadingDigitsOf(mantissa, binaryExponent, count);
}

DecimalDigits ExactLeadingDigits(Real value, int count) {
  if (!std::isfinite(value)) throw std::domain_error("ExactLeadingDigits: non-finite value");
  if (count < 1) throw std::domain_error("ExactLeadingDigits: count < 1");
  if (value == 0) return {static_cast<bool>(std::signbit(value)), std::string(static_cast<std::size_t>(count), '0'), 0};
  int binaryExponent = 0;
  const Real fraction = std::frexp(std::fabs(value), &binaryExponent);  // [0.5, 1)
  // Checked again: where the arithmetic does not match the value's bits
  // (an emulated FPU), a value that passed the test above can still be
  // infinite here, and its mantissa would be meaningless.
  if (!(fraction >= 0.5L && fraction < 1)) throw std::domain_error("ExactLeadingDigits: non-finite value");
  // The 64-bit mantissa as an integer: exact, since fraction has 64 bits.
  const auto mantissa = static_cast<std::uint64_t>(std::ldexp(fraction, 64));
  DecimalDigits out = DigitsOfBinary(mantissa, binaryExponent - 64, count);
  out.negative = std::signbit(value);
  return out;
}

DecimalDigits RoundedDigits(Real value, int count) {
  if (count < 0) throw std::domain_error("RoundedDigits: count < 0");
  DecimalDigits d = ExactLeadingDigits(value, count + 1);
  if (value == 0) {
    d.digits.resize(static_cast<std::size_t>(count));
    return d;
  }
  const bool up = d.digits[static_cast<std::size_t>(count)] >= '5';
  d.digits.resize(static_cast<std::size_t>(count));
  if (!up) return d;
  // Add one unit in the last kept place, carrying to the left.
  std::size_t i = d.digits.size();
  while (i > 0 && d.digits[i - 1] == '9') d.digits[--i] = '0';
  if (i > 0) {
    ++d.digits[i - 1];
  } else {
    // All nines (or no digit kept): the result is 1 at the next power of ten.
    d.digits = "1" + std::string(d.digits.size() > 0 ? d.digits.size() - 1 : 0, '0');
    ++d.exponent;
  }
  return d;
}

}  // namespace faldoran
