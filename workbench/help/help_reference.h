// The language reference that fills the help list when the window is created.
#pragma once

#include <string>
#include <vector>

namespace tavi {

// The 304 items of the reference, one list item each, in Windows-1251. Item 0 is the bare
// title "      Язык ТАВИ"; the window appends " 5.05" to it at start-up. The text lives in
// workbench/help/reference.txt (UTF-8), compiled into the workbench as a Qt resource.
// Throws std::runtime_error when the resource is missing from the binary (a build fault).
std::vector<std::string> HelpReferenceItems();

}  // namespace tavi
