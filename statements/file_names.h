// File names of the statements that open files: the default extension and the full path
// the host is asked about.
#pragma once

#include <string>

namespace tavi {

// Appends `extension` (".txt", ".ta", ".wav") when `name` holds no full stop anywhere.
std::string WithDefaultExtension(std::string name, const char* extension);

// The full path of `name` (code page) as seen from the working folder, for Host::MayOpen.
std::string FullPath(const std::string& name);

}  // namespace tavi
