// A value on its way through an expression: its text, or a whole number whose text is made
// only when someone reads it. A whole number below 10^15 is written by NumberText exactly as
// std::to_string writes it, and every reading of that text gives the number back, so carrying
// the number instead of the text changes nothing anyone can see.
#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <utility>

namespace tavi {

class Operand {
 public:
  // Below this magnitude a whole number's text is its own 15-digit rounding.
  static constexpr long long kWholeLimit = 1'000'000'000'000'000LL;

  Operand() = default;
  explicit Operand(std::string text) : text_(std::move(text)) {}
  static Operand Whole(long long number) {
    Operand value;
    value.whole_ = number;
    value.isWhole_ = true;
    value.textStale_ = true;
    return value;
  }

  bool IsWhole() const { return isWhole_; }
  long long WholeNumber() const { return whole_; }

  const std::string& Text() const {
    if (textStale_) {
      text_ = std::to_string(whole_);
      textStale_ = false;
    }
    return text_;
  }
  std::string TakeText() && {
    Text();
    return std::move(text_);
  }
  bool Empty() const { return !isWhole_ && text_.empty(); }
  // Memory its text holds, made or not.
  size_t TextCapacity() const { return text_.capacity(); }

 private:
  mutable std::string text_;
  long long whole_ = 0;
  bool isWhole_ = false;
  mutable bool textStale_ = false;
};

// a + b, a - b or a * b (`op`) when the result is a whole number below 10^15, which is then
// exactly what the computation in long double gives; empty on overflow or beyond that limit.
inline std::optional<long long> WholeArithmetic(char op, long long a, long long b) {
  long long result = 0;
  const bool overflow = op == '+'   ? __builtin_add_overflow(a, b, &result)
                        : op == '-' ? __builtin_sub_overflow(a, b, &result)
                                    : __builtin_mul_overflow(a, b, &result);
  if (overflow || result >= Operand::kWholeLimit || result <= -Operand::kWholeLimit) return std::nullopt;
  return result;
}

// Appends the operand's text; a whole number's without making it first.
inline void AppendText(std::string& text, const Operand& value) {
  if (!value.IsWhole()) {
    text += value.Text();
    return;
  }
  char digits[24];
  const std::to_chars_result written = std::to_chars(digits, digits + sizeof digits, value.WholeNumber());
  text.append(digits, written.ptr);
}

}  // namespace tavi
