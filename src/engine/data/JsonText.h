#pragma once
#include <string_view>

#include <nlohmann/json.hpp>

namespace engine {

// Reading JSON text quickly. The game's own files (templates, above all) are plain JSON: ASCII
// text, simple escapes, ordinary numbers. `readPlainJson` reads exactly that much of the language
// straight into a value, without the general lexer's per-character work, and leaves anything
// else (an error, a \u escape, a byte past ASCII, a number it cannot read exactly, a nesting
// deeper than it goes) to nlohmann's parser. What it reads is exactly what nlohmann's parser
// makes of the same text: the same kinds of number (unsigned, signed, floating), the same
// rounding, the last of two equal keys kept.
class JsonText {
 public:
  // The value of `text`, as nlohmann::json::parse(text) gives it; throws its parse_error (with
  // its message) where it would.
  static nlohmann::json parse(std::string_view text);
  // The quick reader alone: true with the value in `out`, or false when it leaves the text to the
  // general parser (`out` then holds nothing of use).
  static bool readPlain(std::string_view text, nlohmann::json& out);
};

}  // namespace engine
