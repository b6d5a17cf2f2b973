#pragma once
#include <ctime>
#include <optional>
#include <string>

namespace spruce {

// The date and time text of the stored "DailyCheckKey", "MM/dd/yyyy HH:mm:ss" (24-hour clock,
// local time), read back exactly as it is written whatever the locale. nullopt when the text is
// not in that form or names no real moment.
std::optional<std::time_t> parseDailyCheck(const std::string& text);

// Whether the "new" tags have had their time: 48 hours or more since `since` at `now`.
bool tagsExpired(std::time_t since, std::time_t now);

}  // namespace spruce
