/*
 * Turns the remote texts of both providers into checked numbers, flags and records, warning about
 * what it rejects. A JSON text passes through parsedText(), then recordList(), then an entry
 * converter run by listRecord(); numberRecord() and flagRecord() supply the converters, and the
 * public parsers add the field name and the range rule. Damage is graded: a wrong shape or kind
 * drops the whole value, while an unusable number becomes 0 in its place. Plain-text values take a
 * separate path through the whole-number and flag-word readers.
 */
#include "game/services/RemoteValues.h"

#include <cctype>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "game/core/GameRules.h"
#include "game/core/Safely.h"

namespace spruce::remote {

using Json = nlohmann::json;

namespace {

std::string lower(std::string s) {
  // The cast is needed because the character functions of <cctype> are undefined for negative
  // values, which a plain char can hold for non-ASCII bytes.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::string trimmed(const std::string& s) {
  size_t b = 0, e = s.size();
  while (b < e && std::isspace(static_cast<unsigned char>(s[b]))) ++b;
  while (e > b && std::isspace(static_cast<unsigned char>(s[e - 1]))) --e;
  // The kept part runs from b up to but not including e; for a text of blanks alone the two meet
  // and the result is empty.
  return s.substr(b, e - b);
}

// A value as the log shows it: short, on one line.
std::string shown(const std::string& raw) {
  constexpr size_t kShown = 60;
  std::string s = raw.size() > kShown ? raw.substr(0, kShown) + "..." : raw;
  for (char& c : s)
    if (c == '\n' || c == '\r') c = ' ';
  return s;
}

void warn(const char* key, const std::string& what) {
  engine::Log::warning(std::string("Remote value \"") + key + "\": " + what);
}

// The list under `field` of a record's JSON text, or null (with a warning) when the text is
// not a record of that list. `hasList` tells an object without the list.
const Json* recordList(const char* key, const char* field, const Json& j, bool& hasList) {
  hasList = false;
  if (!j.is_object()) {
    warn(key, "is not a JSON object; the value is left out");
    return nullptr;
  }
  auto it = j.find(field);
  // Here the returned pointer is the object itself and merely signals success. The caller must
  // look at `hasList` before it treats the pointer as a list. Both {} and {"Levels": null} end up
  // here.
  if (it == j.end() || it->is_null()) return &j;  // a record without list
  if (!it->is_array()) {
    warn(key, std::string("its \"") + field + "\" is not a list; the value is left out");
    return nullptr;
  }
  // Checked before any entry is converted, so an oversized list costs one warning and not one per
  // entry.
  if (it->size() > kMaxListLength) {
    warn(key, std::string("its \"") + field + "\" has " + std::to_string(it->size()) +
                  " entries, more than " + std::to_string(kMaxListLength) +
                  "; the value is left out");
    return nullptr;
  }
  hasList = true;
  // Points into `j`, so the caller has to keep that document alive while it walks the list.
  return &*it;
}

std::optional<Json> parsedText(const char* key, const std::string& text) {
  if (text.empty()) return std::nullopt;
  // The last argument turns parse exceptions off; a bad text yields a discarded value, tested
  // next.
  Json j = Json::parse(text, nullptr, false);
  if (j.is_discarded()) {
    warn(key, "'" + shown(text) + "' is not JSON; the value is left out");
    return std::nullopt;
  }
  return j;
}

// A record of one list. `entry` turns each element into its value, or gives none (after its
// own warning) when the element is of the wrong kind, and the whole value is then left out.
template <class Record, class T>
std::optional<Record> listRecord(
    const char* key, const char* field, const std::string& text, std::vector<T> Record::*list,
    const std::function<std::optional<T>(size_t index, const Json& element)>& entry) {
  // Holds the parsed document for the whole function, since `arr` points into it.
  auto j = parsedText(key, text);
  if (!j) return std::nullopt;
  bool hasList = false;
  const Json* arr = recordList(key, field, *j, hasList);
  if (!arr) return std::nullopt;
  Record r;
  // An empty record differs from none: a provider stores the former over what it had, but ignores
  // the latter.
  if (!hasList) return r;
  for (size_t i = 0; i < arr->size(); ++i) {
    std::optional<T> v = entry(i, (*arr)[i]);
    // One entry of the wrong kind discards the entries already converted as well, so a half-read
    // list never gets out.
    if (!v) return std::nullopt;
    (r.*list).push_back(*v);
  }
  return r;
}

std::string entryName(size_t i) {
  return "entry " + std::to_string(i);
}

// A list of whole numbers; entries `why` finds a problem with read 0. None when an entry is
// no number.
template <class Record>
std::optional<Record> numberRecord(const char* key, const char* field, const std::string& text,
                                   std::vector<int> Record::*list,
                                   const std::function<std::string(int index, int value)>& why) {
  return listRecord<Record, int>(
      key, field, text, list, [&](size_t i, const Json& e) -> std::optional<int> {
        if (!e.is_number()) {
          warn(key,
               entryName(i) + " is " + shown(e.dump()) + ", not a number; the value is left out");
          return std::nullopt;
        }
        // Fractions are cut before the range rule sees them: 30.9 is judged as 30, and 0.5 as 0. A
        // number like 1e12 gives none and gets its own problem text, so `why` is called with real
        // integers only.
        std::optional<int> n = wholeSecondsOf(e.get<double>());
        std::string problem = n ? why(int(i), *n) : "is not a whole number an integer holds";
        if (problem.empty()) return n;
        warn(key,
             entryName(i) + " = " + shown(e.dump()) + " " + problem + "; it counts as missing");
        // The 0 holds the position. Skipping the entry would shift the later ones onto the wrong
        // level or slot: times [40, -1, 50] must become [40, 0, 50], not [40, 50].
        return 0;
      });
}

template <class Record>
std::optional<Record> flagRecord(const char* key, const char* field, const std::string& text,
                                 std::vector<bool> Record::*list) {
  return listRecord<Record, bool>(key, field, text, list,
                                  [&](size_t i, const Json& e) -> std::optional<bool> {
                                    // Only real JSON booleans count. A 1 or the string "true"
                                    // drops the whole list, as flags have no spare value that
                                    // could mean a missing entry.
                                    if (e.is_boolean()) return e.get<bool>();
                                    warn(key, entryName(i) + " is " + shown(e.dump()) +
                                                  ", not true or false; the value is left out");
                                    return std::nullopt;
                                  });
}

}  // namespace

std::function<bool(int)> levelTemplateCheck = [](int n) {
  return engine::Resources::find("Levels/Level" + std::to_string(n) + ".json").has_value();
};

bool levelHasTemplate(int n) {
  // An empty check function means that each number is taken to have a template, which avoids
  // calling an empty std::function, an operation that throws.
  return levelTemplateCheck ? levelTemplateCheck(n) : true;
}

std::optional<int> wholeSecondsOf(double value) {
  // NaN has to be stopped here: it compares false with both limits below and would reach the
  // integer cast, where the result is undefined.
  if (!std::isfinite(value)) return std::nullopt;
  double cut = std::trunc(value);
  // The limits are tested on the cut value, so 2147483647.9 still fits as 2147483647, while
  // 2147483648 gives none.
  if (cut < double(INT_MIN) || cut > double(INT_MAX)) return std::nullopt;
  return int(cut);
}

std::optional<int> wholeNumberOf(const std::string& text) {
  std::string t = trimmed(text);
  if (t.empty()) return std::nullopt;
  size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
  // A sign with nothing behind it is no number.
  if (i == t.size()) return std::nullopt;
  // Digits are checked beforehand because strtoll stops quietly at the first foreign character and
  // would read "25.5" as 25.
  for (size_t k = i; k < t.size(); ++k)
    if (!std::isdigit(static_cast<unsigned char>(t[k]))) return std::nullopt;
  // strtoll sets errno on overflow but does not clear it on success, so a leftover ERANGE would
  // reject a good number.
  errno = 0;
  long long v = std::strtoll(t.c_str(), nullptr, 10);
  if (errno == ERANGE || v < INT_MIN || v > INT_MAX) return std::nullopt;
  return int(v);
}

std::optional<bool> flagWordOf(const std::string& text) {
  std::string t = lower(trimmed(text));
  if (t == "true") return true;
  if (t == "false") return false;
  return std::nullopt;
}

int cooldownOr(const char* key, std::optional<int> seconds, const std::string& raw, int fallback) {
  // Tested before `seconds`, which is none for an empty text too, so that the log can tell a
  // missing value from a malformed one.
  if (raw.empty()) {
    warn(key, "has no value; using " + std::to_string(fallback));
    return fallback;
  }
  if (!seconds) {
    warn(key, "'" + shown(raw) + "' is not a whole number of seconds; using " +
                  std::to_string(fallback));
    return fallback;
  }
  // With a fallback of 25, "0", "-5" and "3601" all give 25, while "1" and "3600" are kept.
  if (*seconds <= 0 || *seconds > kMaxSeconds) {
    warn(key, "'" + shown(raw) + "' is not a cooldown (1 to " + std::to_string(kMaxSeconds) +
                  " s); using " + std::to_string(fallback));
    return fallback;
  }
  return *seconds;
}

void readCooldowns(std::initializer_list<CooldownKey> keys,
                   const std::function<int(const char* key, int fallback)>& read) {
  // Writing the fallback first means that a read that throws leaves a usable cooldown behind
  // instead of 0, and the loop goes on with the next key.
  for (const CooldownKey& k : keys)
    safely(std::string("remote value ") + k.key, [&k, &read] {
      *k.value = k.fallback;
      *k.value = read(k.key, k.fallback);
      engine::Log::info(k.logLine + std::to_string(*k.value));
    });
}

std::optional<TimerData> parseTimerData(const char* key, const std::string& text) {
  // Index 0 belongs to level 1, hence the + 1 in the warning. {"Times": [40, 0, 4000]} gives [40,
  // 0, 0], with warnings for levels 2 and 3.
  return numberRecord<TimerData>(key, "Times", text, &TimerData::Times, [](int i, int t) {
    if (t > 0 && t <= kMaxSeconds) return std::string();
    return "is not a level time (1 to " + std::to_string(kMaxSeconds) + " s); level " +
           std::to_string(i + 1) + " uses its own time";
  });
}

std::optional<LevelList> parseLevelList(const char* key, const std::string& text) {
  // Slots count from 0 and levels from 1, so slot i falls back to level i + 1: in [3, 99] the
  // second entry becomes 0 and the warning says slot 1 plays level 2. The range is tested first,
  // so a template is looked up only for numbers that can be levels.
  return numberRecord<LevelList>(key, "Levels", text, &LevelList::Levels, [](int i, int n) {
    std::string slot = "; slot " + std::to_string(i) + " plays level " + std::to_string(i + 1);
    if (n < 1 || n > rules::kLevelCount)
      return "is not a level number (1 to " + std::to_string(rules::kLevelCount) + ")" + slot;
    if (!levelHasTemplate(n)) return "names a level without a template" + slot;
    return std::string();
  });
}

std::optional<LevelStepAd> parseLevelStepAd(const char* key, const std::string& text) {
  return flagRecord<LevelStepAd>(key, "Toggle", text, &LevelStepAd::Toggle);
}

std::optional<BoolVals> parseBoolVals(const char* key, const std::string& text) {
  return flagRecord<BoolVals>(key, "Values", text, &BoolVals::Values);
}

}  // namespace spruce::remote
