// The program: the editor's lines (Windows-1251), which the run loop reads in place.
// Every change raises the version, so that whatever was learnt from the text is dropped.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace tavi {

class ProgramText {
 public:
  size_t Count() const { return lines_.size(); }
  const std::string& Line(size_t index) const { return lines_[index]; }
  const std::vector<std::string>& Lines() const { return lines_; }
  uint64_t Version() const { return version_; }

  void SetLine(size_t index, std::string line);
  void Insert(size_t index, std::string line);
  void Add(std::string line) { Insert(lines_.size(), std::move(line)); }
  void Delete(size_t index);
  void Truncate(size_t count);  // keeps the first `count` lines
  void Assign(std::vector<std::string> lines);

  // Told after every change made through this object (the window mirrors it in its editor).
  void SetChangeListener(std::function<void()> listener) { listener_ = std::move(listener); }

 private:
  void Changed();

  std::vector<std::string> lines_;
  uint64_t version_ = 0;
  std::function<void()> listener_;
};

}  // namespace tavi
