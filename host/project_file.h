// The project file form: the program's lines as 8-bit text with CR LF between lines.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tavi {

struct ProjectText {
  std::vector<std::string> lines;  // Windows-1251
  bool endsWithBreak = false;      // a line break after the last line
  bool utf8 = false;               // the file was UTF-8 and is saved back as such
};

// Splits file bytes into lines: CR LF, CR alone and LF alone each end a line; a zero byte
// ends the text. Valid UTF-8 with non-ASCII characters is converted to the code page.
ProjectText ParseProjectText(std::string bytes);
// The bytes of a project: lines joined by CR LF, a final CR LF only when endsWithBreak.
std::string ProjectBytes(const ProjectText& text);

// nullopt when the file cannot be read. `path` is in the code page.
std::optional<ProjectText> ReadProjectFile(const std::string& path);
// Writes beside the file and renames over it, so a failure leaves the old file whole.
bool WriteProjectFile(const std::string& path, const ProjectText& text);

}  // namespace tavi
