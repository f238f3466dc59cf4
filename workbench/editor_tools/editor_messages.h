// The messages of the editor tools, shown by the window in an information box.
// They are written here in UTF-8; the tools hand them out converted to Windows-1251.
#pragma once

#include <string_view>

namespace tavi::editor_messages {

// Search: followed directly by the text searched for.
inline constexpr std::string_view kNotFound = "Не найдено:";

// Indentation, stopped at a closing line: followed directly by its number (from 1).
inline constexpr std::string_view kExtraClosing = "Лишний завершающий оператор в строке:";
inline constexpr std::string_view kNoNextForFor = "Не найден NEXT для FOR в строке:";
inline constexpr std::string_view kNoEndForIf = "Не найден END для IF в строке:";
inline constexpr std::string_view kNoWendForWhile = "Не найден WEND для WHILE в строке:";
inline constexpr std::string_view kNoUntilForRepeat = "Не найден UNTIL для REPEAT в строке:";
inline constexpr std::string_view kNoReturnForSub = "Не найден RETURN для SUB в строке:";

// Indentation, blocks left open at the end: followed directly by their tags.
inline constexpr std::string_view kBlockNotClosed = "Не закрыт оператор:";
inline constexpr std::string_view kBlocksNotClosed = "Не закрыты операторы:";

}  // namespace tavi::editor_messages
