// Default extensions and full paths of the files that statements open.
#include "statements/file_names.h"

#include <filesystem>
#include <system_error>

#include "host/codepage.h"

namespace tavi {

std::string WithDefaultExtension(std::string name, const char* extension) {
  if (name.find('.') == std::string::npos) name += extension;
  return name;
}

std::string FullPath(const std::string& name) {
  std::error_code error;
  const std::filesystem::path full = std::filesystem::absolute(FilePath(name), error);
  return error ? name : PathText(full.lexically_normal());
}

}  // namespace tavi
