// VariableTable: grid rows plus a name index, so a look-up does not scan the rows.
#include "expressions/variable_table.h"

#include <algorithm>
#include <optional>

#include "expressions/numbers.h"

namespace tavi {
namespace {
constexpr size_t kMaxChangedRows = 256;  // enough for a highlight; more means "many"
}  // namespace

// Rows 0 and 1 are made here to match kFirstRows; only PI enters the index, so the header row can
// never be found by name.
VariableTable::VariableTable(std::string piValue) {
  rows_.push_back({" \xC8\xCC\xDF ", "\xC7\xCD\xC0\xD7\xC5\xCD\xC8\xC5"});  // " ИМЯ ", "ЗНАЧЕНИЕ"
  rows_.push_back({"PI", std::move(piValue)});
  index_.emplace("PI", 1);
}

long long VariableTable::Find(std::string_view name) const {
  const size_t hash = ShortTextHash(name);
  // The recent slot is picked by the hash's low bits, so two names may share one. A hit counts
  // only when the row still exists and bears exactly this name. This covers both a shared slot and
  // a row cut away by Truncate.
  uint32_t& slot = recent_[hash % kRecentSlots];
  if (slot != 0 && slot < rows_.size() && rows_[slot].name == name) return slot;
  const auto found = index_.find(name);
  if (found == index_.end()) return -1;
  // A row past UINT32_MAX is not cached, but the index still finds it on every call.
  if (found->second <= UINT32_MAX) slot = static_cast<uint32_t>(found->second);
  return static_cast<long long>(found->second);
}

namespace {

// Whether `name` is head + the subscript's digits + "]".
bool IsElementName(std::string_view name, std::string_view head, long long subscript) {
  // At least one character must stand between the head and the closing bracket.
  if (name.size() <= head.size() + 1 || name.back() != ']' || name.substr(0, head.size()) != head) return false;
  const std::optional<long long> written = CanonicalWhole(name.substr(head.size(), name.size() - head.size() - 1));
  return written && *written == subscript;
}

}  // namespace

long long VariableTable::FindElement(std::string_view head, long long subscript, ElementGuess& guess) const {
  // A guess holds only while no cut has happened since it was made. For example, a guess of row 10
  // for subscript 1 tries row 13 for subscript 4, and the name check confirms it.
  if (guess.row >= 0 && guess.cuts == cuts_) {
    const long long row = guess.row + (subscript - guess.subscript);
    if (row >= static_cast<long long>(kFirstRows) && row < static_cast<long long>(rows_.size()) &&
        IsElementName(rows_[static_cast<size_t>(row)].name, head, subscript))
      return row;
  }
  // When the guess misses, the element's full name is built and looked up the usual way.
  std::string key(head);
  key += std::to_string(subscript);
  key += ']';
  const long long row = Find(key);
  // Only a found row refreshes the guess; a miss leaves the old one in place.
  if (row >= 0) guess = {row, subscript, cuts_};
  return row;
}

size_t VariableTable::Set(const std::string& name, std::string value) {
  // The new name is first given the next row number at the end; it keeps that number unless a
  // blank row is reused.
  auto [found, inserted] = index_.try_emplace(name, rows_.size());
  if (inserted) {
    // A new variable takes the first row whose name is empty (left by an assignment
    // without a name), as the grid does; only otherwise a row is added at the end.
    const auto blank = name.empty() || !hasBlankRow_ ? index_.end() : index_.find(std::string());
    if (blank == index_.end()) {
      rows_.push_back({name, std::string()});
      if (name.empty()) hasBlankRow_ = true;
    } else {
      // The blank row's index entry passes to the new name, so the empty name leaves the index.
      hasBlankRow_ = false;
      found->second = blank->second;
      index_.erase(blank);
      rows_[found->second].name = name;
    }
  }
  const size_t row = found->second;
  SetValue(row, std::move(value));
  return row;
}

void VariableTable::SetValue(size_t row, std::string value) {
  Row& r = rows_[row];
  r.value = std::move(value);
  // The whole-number state is recomputed on the next Whole, and the remembered colon is forgotten.
  r.state = WholeState::kUnknown;
  r.textStale = false;
  r.colonKnown = false;
  MarkChanged(row);
}

void VariableTable::SetWhole(size_t row, long long number) {
  Row& r = rows_[row];
  r.whole = number;
  r.state = WholeState::kKnown;
  r.textStale = true;
  r.colonKnown = false;
  MarkChanged(row);
}

void VariableTable::Assign(size_t row, Operand&& value) {
  if (value.IsWhole()) SetWhole(row, value.WholeNumber());
  else SetValue(row, std::move(value).TakeText());
}

bool VariableTable::Whole(size_t row, long long& number) const {
  const Row& r = rows_[row];
  // A kNone result is kept, so a text that is not a whole number is parsed once until the value
  // changes.
  if (r.state == WholeState::kUnknown) {
    r.state = WholeState::kNone;
    if (const std::optional<long long> whole = CanonicalWhole(r.value)) {
      r.whole = *whole;
      r.state = WholeState::kKnown;
    }
  }
  number = r.whole;
  return r.state == WholeState::kKnown;
}

size_t VariableTable::FirstColon(size_t row) const {
  const Row& r = rows_[row];
  if (r.colonKnown) return r.colon == kNoColon ? std::string::npos : r.colon;
  const size_t colon = Value(row).find(':');
  // A position that cannot be stored below kNoColon is returned but not remembered, so each call
  // searches again.
  if (colon == std::string::npos || colon < kNoColon) {
    r.colon = colon == std::string::npos ? kNoColon : static_cast<uint32_t>(colon);
    r.colonKnown = true;
  }
  return colon;
}

void VariableTable::Reserve(size_t count) {
  // A huge DIM grows as it goes: reserving all of it at once could take memory it never fills.
  constexpr size_t kMostReserved = size_t{1} << 20;
  count = std::min(count, kMostReserved);
  rows_.reserve(rows_.size() + count);
  index_.reserve(index_.size() + count);
}

void VariableTable::Truncate(size_t count) {
  if (count < kFirstRows) count = kFirstRows;
  if (count >= rows_.size()) return;
  // Cutting back to the first rows rebuilds the index with PI alone instead of erasing each name.
  if (count == kFirstRows) {
    index_.clear();
    index_.emplace(rows_[1].name, 1);
  } else {
    for (size_t row = count; row < rows_.size(); ++row) index_.erase(rows_[row].name);
  }
  rows_.resize(count);
  hasBlankRow_ = index_.find(std::string()) != index_.end();
  // Remembered changed rows may point past the end, so they are dropped. Raising cuts_ voids every
  // ElementGuess, while Find's name check covers recent_.
  changed_.clear();
  ++version_;
  ++cuts_;
}

std::vector<size_t> VariableTable::TakeChangedRows() {
  std::vector<size_t> rows;
  rows.swap(changed_);
  return rows;
}

void VariableTable::MarkChanged(size_t row) {
  ++version_;
  // Repeated changes to the same row count once only when they come in a row. For example, X, X
  // gives one entry, but X, Y, X gives three.
  if (changed_.size() < kMaxChangedRows && (changed_.empty() || changed_.back() != row)) changed_.push_back(row);
}

}  // namespace tavi
