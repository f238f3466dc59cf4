// Conversion between the language's single-byte Windows-1251 text and UTF-8.
// This is the one place where text changes encoding: at the Qt and file-name boundary.
#pragma once

#include <string>
#include <string_view>

namespace tavi {

// Every byte becomes one character; a byte that has no character in Windows-1251 (0x98)
// maps to the code point of the same number.
std::string Cp1251ToUtf8(std::string_view text);

// Characters outside Windows-1251 become "?"; code points 0x80..0xFF that are not in the
// table map back to the byte of the same number (so Cp1251ToUtf8 round-trips exactly).
std::string Utf8ToCp1251(std::string_view text);

// True when the text is well-formed UTF-8 and holds at least one non-ASCII character.
bool LooksLikeUtf8(std::string_view text);

}  // namespace tavi

#include <filesystem>

namespace tavi {
// A file name held in the code page, as the file system sees it (UTF-8 on Linux).
std::filesystem::path FilePath(std::string_view cp1251Name);
// A file system path as a language value.
std::string PathText(const std::filesystem::path& path);
}  // namespace tavi
