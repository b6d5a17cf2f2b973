#pragma once
#include <string>
#include <utility>

#include "engine/data/Fields.h"

namespace engine {

// Reads an enum field written either as its name ("Dynamic") or as its number (0); anything
// else is reported and leaves the default.
template <class E, size_t N>
void enumField(Fields& f, const char* name, E& value, const std::pair<const char*, E> (&names)[N]) {
  if (f.has(name) && f.node()[name].is_string()) {
    std::string text;
    f(name, text);
    for (const auto& [n, v] : names)
      if (text == n) {
        value = v;
        return;
      }
    f.error(name, "unknown value '" + text + "'");
    return;
  }
  int number = -1;
  bool present = f.has(name) && f.node()[name].is_number_integer();
  f(name, number);  // reports any other kind of value
  if (!present) return;
  for (const auto& [n, v] : names)
    if (int(v) == number) {
      value = v;
      return;
    }
  f.error(name, "unknown value " + std::to_string(number));
}

}  // namespace engine
