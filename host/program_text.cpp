// ProgramText: the lines and the version that tells caches they are stale.
#include "host/program_text.h"

namespace tavi {

// An index past the end is ignored: the version stays the same and the listener is not told.
void ProgramText::SetLine(size_t index, std::string line) {
  if (index >= lines_.size()) return;
  lines_[index] = std::move(line);
  Changed();
}

void ProgramText::Insert(size_t index, std::string line) {
  // An index past the end is clamped so the line is appended, which is how Add works.
  if (index > lines_.size()) index = lines_.size();
  lines_.insert(lines_.begin() + static_cast<std::ptrdiff_t>(index), std::move(line));
  Changed();
}

void ProgramText::Delete(size_t index) {
  if (index >= lines_.size()) return;
  lines_.erase(lines_.begin() + static_cast<std::ptrdiff_t>(index));
  Changed();
}

// A count at or above the line count changes nothing and leaves the version alone.
void ProgramText::Truncate(size_t count) {
  if (count >= lines_.size()) return;
  lines_.resize(count);
  Changed();
}

// Always counts as a change, even when the new lines equal the old ones.
void ProgramText::Assign(std::vector<std::string> lines) {
  lines_ = std::move(lines);
  Changed();
}

// The version is raised before the listener runs, so a listener that reads Version sees the new
// value.
void ProgramText::Changed() {
  ++version_;
  if (listener_) listener_();
}

}  // namespace tavi
