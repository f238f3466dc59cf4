// Reading and writing project files; saving goes through QSaveFile's replace.
#include "host/project_file.h"

#include <QSaveFile>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "host/codepage.h"

namespace tavi {

// `bytes` is taken by value so it can be cut and converted in place.
ProjectText ParseProjectText(std::string bytes) {
  // Everything from the first zero byte on is dropped: "ab\0cd" is read as "ab".
  if (const size_t zero = bytes.find('\0'); zero != std::string::npos) bytes.resize(zero);
  ProjectText text;
  // UTF-8 text is converted to the code page, and `utf8` is recorded so that ProjectBytes writes
  // it back as UTF-8.
  if (LooksLikeUtf8(bytes)) {
    bytes = Utf8ToCp1251(bytes);
    text.utf8 = true;
  }
  std::string line;
  for (size_t i = 0; i < bytes.size(); ++i) {
    const char c = bytes[i];
    if (c == '\r' || c == '\n') {
      text.lines.push_back(std::move(line));
      line.clear();
      // A CR followed by an LF is one break, so "a\r\nb" gives the lines "a" and "b" with no empty
      // line between them.
      if (c == '\r' && i + 1 < bytes.size() && bytes[i + 1] == '\n') ++i;
    } else {
      line += c;
    }
  }
  text.endsWithBreak = !bytes.empty() && (bytes.back() == '\r' || bytes.back() == '\n');
  // For "a\nb" the last line "b" is added here and endsWithBreak is false. For "a\n" the result is
  // ["a"] with endsWithBreak true, and empty bytes give no lines at all.
  if (!text.endsWithBreak && !bytes.empty()) text.lines.push_back(std::move(line));
  return text;
}

std::string ProjectBytes(const ProjectText& text) {
  std::string bytes;
  for (size_t k = 0; k < text.lines.size(); ++k) {
    bytes += text.lines[k];
    // Every break is written as CR LF, so a file that used LF alone or CR alone comes back with CR
    // LF.
    if (k + 1 < text.lines.size() || text.endsWithBreak) bytes += "\r\n";
  }
  return text.utf8 ? Cp1251ToUtf8(bytes) : bytes;
}

std::optional<ProjectText> ReadProjectFile(const std::string& path) {
  std::error_code error;
  if (std::filesystem::is_directory(FilePath(path), error)) return std::nullopt;
  std::ifstream in(FilePath(path), std::ios::binary);
  if (!in) return std::nullopt;
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // Reaching the end of the file is normal, and only bad() marks a failed read.
  if (in.bad()) return std::nullopt;
  return ParseProjectText(std::move(bytes));
}

bool WriteProjectFile(const std::string& path, const ProjectText& text) {
  QSaveFile file(QString::fromStdString(Cp1251ToUtf8(path)));
  if (!file.open(QIODevice::WriteOnly)) return false;
  const std::string bytes = ProjectBytes(text);
  if (file.write(bytes.data(), static_cast<qint64>(bytes.size())) != static_cast<qint64>(bytes.size())) {
    // A short write abandons the temporary file, so the file at `path` is left as it was. Commit
    // puts the new file in its place.
    file.cancelWriting();
    return false;
  }
  return file.commit();
}

}  // namespace tavi
