// The language's named values (screen size, clock and calendar, mouse, keys, file state,
// truth constants, version) and colour names.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "expressions/session.h"

namespace tavi {

// The value of a named value (name trimmed and upper case), or nullopt when it is none.
std::optional<std::string> NamedValue(Session& session, std::string_view name);

// MOMENT: seconds since midnight with milliseconds.
std::string DaySeconds(Session& session);

// A colour name (English or Russian) or a 32-bit integer ("$" for hexadecimal) as the
// toolkit's colour number (0x00BBGGRR; high bit set: a system colour). Anything else: 0.
int32_t ToColor(std::string_view text);

}  // namespace tavi
