// The variable table: the rows of the Vars grid (name, value) in the order of first
// assignment, with an index from name to row. Row 0 is the header, row 1 PI.
#pragma once

#include <array>
#include <cstdint>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "expressions/operand.h"

namespace tavi {

// Eight characters at a time with a multiply and a shift each: names, labels and
// expression texts are short, and this costs less per look-up than the library's hash of a
// string, which is made for long texts.
inline size_t ShortTextHash(std::string_view text) {
  constexpr uint64_t kMultiplier = 0x9E3779B97F4A7C15ULL;
  uint64_t hash = text.size() * kMultiplier;
  size_t i = 0;
  for (; i + 8 <= text.size(); i += 8) {
    uint64_t word = 0;
    std::memcpy(&word, text.data() + i, 8);
    hash = (hash ^ word) * kMultiplier;
    hash ^= hash >> 29;
  }
  uint64_t tail = 0;
  for (size_t k = 0; i + k < text.size(); ++k) tail |= uint64_t{static_cast<unsigned char>(text[i + k])} << (8 * k);
  hash = (hash ^ tail) * kMultiplier;
  return static_cast<size_t>(hash ^ (hash >> 32));
}

// ShortTextHash for unordered maps keyed by std::string and looked up by string_view too.
struct ShortTextHasher {
  using is_transparent = void;
  size_t operator()(std::string_view text) const { return ShortTextHash(text); }
};

// Where an array's elements were found last: DIM makes them in consecutive rows, so the
// element of another subscript is looked for first as many rows further on.
struct ElementGuess {
  long long row = -1;
  long long subscript = 0;
  uint64_t cuts = 0;
};

class VariableTable {
 public:
  static constexpr size_t kFirstRows = 2;  // header and PI

  explicit VariableTable(std::string piValue);

  // Row of the variable with exactly this name (already trimmed and upper case), or -1.
  long long Find(std::string_view name) const;
  // Find(head + subscript + "]") for a head that ends in "[" and is written as the table
  // writes names, and a whole subscript; `guess` is the caller's, kept between calls.
  long long FindElement(std::string_view head, long long subscript, ElementGuess& guess) const;
  // Creates the row when it is missing; returns its index.
  size_t Set(const std::string& name, std::string value);

  size_t RowCount() const { return rows_.size(); }
  const std::string& Name(size_t row) const { return rows_[row].name; }
  const std::string& Value(size_t row) const {
    const Row& r = rows_[row];
    if (r.textStale) {
      r.value = std::to_string(r.whole);
      r.textStale = false;
    }
    return r.value;
  }
  void SetValue(size_t row, std::string value);
  // A row's value as a whole number below 10^15, when it is one: set by SetWhole, or a text
  // written as std::to_string writes such a number (which every reading turns into it).
  bool Whole(size_t row, long long& number) const;
  // Sets a whole number below 10^15; its text is made when it is read.
  void SetWhole(size_t row, long long number);
  // The operand's number when it carries one, else its text.
  void Assign(size_t row, Operand&& value);
  // The row's value as an operand: its whole number when it holds one.
  Operand ValueOperand(size_t row) const {
    long long whole = 0;
    if (Whole(row, whole)) return Operand::Whole(whole);
    return Operand(Value(row));
  }
  // Where the first colon of the row's value stands (npos when it has none), remembered until
  // the value changes: functions that split a long text ask it pass after pass.
  size_t FirstColon(size_t row) const;
  // Room for `count` more rows (DIM knows how many it makes).
  void Reserve(size_t count);

  // Cuts the table back to its first `count` rows (never below the header and PI).
  void Truncate(size_t count = kFirstRows);
  // Raised by every cut. Between two cuts a row keeps its index and a named row its name, so
  // a row found once may be remembered while this stays the same.
  uint64_t Cuts() const { return cuts_; }

  // Raised on every change; the grid view refreshes when it moves.
  uint64_t Version() const { return version_; }
  // Rows whose value changed since the last call (for the view's highlight).
  std::vector<size_t> TakeChangedRows();

 private:
  enum class WholeState : uint8_t { kUnknown, kNone, kKnown };
  struct Row {
    std::string name;
    mutable std::string value;
    mutable long long whole = 0;
    mutable WholeState state = WholeState::kUnknown;
    mutable bool textStale = false;  // value is to be made from whole
    mutable bool colonKnown = false;
    mutable uint32_t colon = 0;  // with colonKnown: FirstColon, kNoColon for none
  };
  static constexpr uint32_t kNoColon = UINT32_MAX;
  void MarkChanged(size_t row);

  std::vector<Row> rows_;
  // Looked up by string_view too, so a name needs no copy to be found.
  std::unordered_map<std::string, size_t, ShortTextHasher, std::equal_to<>> index_;
  bool hasBlankRow_ = false;  // the index holds the empty name
  // Rows found lately, by the low bits of the name's hash: a hit whose row still bears the
  // name answers without the index (rows never move, and each name names one row at most).
  static constexpr size_t kRecentSlots = 256;
  mutable std::array<uint32_t, kRecentSlots> recent_{};  // 0: empty (row 0, the header, is never found)
  uint64_t version_ = 0;
  uint64_t cuts_ = 0;
  std::vector<size_t> changed_;
};

}  // namespace tavi
