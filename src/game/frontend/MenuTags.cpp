/*
 * Reads the stored daily-check text into a time and decides whether the "new" tags are too old.
 * The parser walks the text with one shared position, then checks ranges before handing the parts
 * to mktime.
 */
#include "game/frontend/MenuTags.h"

#include <cctype>

namespace spruce {

namespace {

// Reads exactly `digits` decimal digits at `pos`.
bool number(const std::string& s, size_t& pos, int digits, int& out) {
  // Moves pos past the digits it reads, so the next call continues there.
  out = 0;
  for (int i = 0; i < digits; ++i, ++pos) {
    if (pos >= s.size() || !std::isdigit(static_cast<unsigned char>(s[pos]))) return false;
    out = out * 10 + (s[pos] - '0');
  }
  return true;
}

bool literal(const std::string& s, size_t& pos, char c) {
  if (pos >= s.size() || s[pos] != c) return false;
  ++pos;
  return true;
}

// month must be 1 to 12. February has 29 days in 2024 and 2000, but 28 in 2100.
int daysIn(int month, int year) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
  return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::optional<std::time_t> parseDailyCheck(const std::string& text) {
  int mo, d, y, h, mi, se;
  size_t p = 0;
  bool ok = number(text, p, 2, mo) && literal(text, p, '/') && number(text, p, 2, d) &&
            literal(text, p, '/') && number(text, p, 4, y) && literal(text, p, ' ') &&
            number(text, p, 2, h) && literal(text, p, ':') && number(text, p, 2, mi) &&
            literal(text, p, ':') && number(text, p, 2, se) && p == text.size();
  // The order matters: !ok guards parts never read, and the month check guards the table in
  // daysIn.
  if (!ok || mo < 1 || mo > 12 || y < 1970 || d < 1 || d > daysIn(mo, y) || h > 23 || mi > 59 ||
      se > 59)
    return std::nullopt;
  std::tm tm{};
  tm.tm_year = y - 1900;
  tm.tm_mon = mo - 1;
  tm.tm_mday = d;
  tm.tm_hour = h;
  tm.tm_min = mi;
  tm.tm_sec = se;
  tm.tm_isdst = -1;  // local time, summer time as it was on that day
  std::time_t t = std::mktime(&tm);
  if (t == std::time_t(-1)) return std::nullopt;
  return t;
}

bool tagsExpired(std::time_t since, std::time_t now) {
  // A start time in the future gives a negative difference, so the tags stay.
  return std::difftime(now, since) >= 48.0 * 3600.0;
}

}  // namespace spruce
