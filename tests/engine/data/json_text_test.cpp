// The quick JSON reader: whatever it reads must be exactly what nlohmann's parser makes of the
// same text, and whatever it leaves must still parse (or fail) as nlohmann's parser has it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "engine/data/JsonText.h"
#include "support/Harness.h"

using engine::JsonText;
using Json = nlohmann::json;

namespace {

// Equal values of equal kinds: nlohmann's own == takes 1 (unsigned) for 1.0 and -0.0 for 0.0.
::testing::AssertionResult same(const Json& a, const Json& b, const std::string& at = "") {
  // Kinds are compared before values, so an unsigned 1 against a floating 1.0 fails here. The path
  // in at grows with each level, as in "/a/c/0", and tells where in a large file the first
  // difference lies.
  if (a.type() != b.type())
    return ::testing::AssertionFailure() << at << ": " << a.type_name() << " " << a.dump()
                                         << " against " << b.type_name() << " " << b.dump();
  switch (a.type()) {
    case Json::value_t::object: {
      if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
      // Both objects keep their keys sorted, so walking them side by side pairs equal keys
      // whatever their order in the text. The equal sizes checked above keep j from running past
      // its end.
      auto i = a.begin();
      auto j = b.begin();
      for (; i != a.end(); ++i, ++j) {
        if (i.key() != j.key())
          return ::testing::AssertionFailure() << at << ": key " << i.key() << " / " << j.key();
        if (auto r = same(i.value(), j.value(), at + "/" + i.key()); !r) return r;
      }
      return ::testing::AssertionSuccess();
    }
    case Json::value_t::array:
      if (a.size() != b.size()) return ::testing::AssertionFailure() << at << ": sizes differ";
      for (std::size_t k = 0; k < a.size(); ++k)
        if (auto r = same(a[k], b[k], at + "/" + std::to_string(k)); !r) return r;
      return ::testing::AssertionSuccess();
    case Json::value_t::number_float: {
      const double x = a.get<double>(), y = b.get<double>();
      // Compares the bits: this tells -0.0 from 0.0 and catches a result that is rounded wrongly
      // in the last place.
      if (std::memcmp(&x, &y, sizeof x) != 0)
        return ::testing::AssertionFailure() << at << ": " << x << " against " << y;
      return ::testing::AssertionSuccess();
    }
    default:
      // Whole numbers, strings, literals and null come here. Their kinds already match, so the
      // library's own comparison is exact enough.
      if (a != b)
        return ::testing::AssertionFailure() << at << ": " << a.dump() << " against " << b.dump();
      return ::testing::AssertionSuccess();
  }
}

// What a parse gives: the value, or the parser's message.
struct Outcome {
  bool ok = false;
  Json value;
  std::string message;
};
template <class Parse>
Outcome outcome(Parse parse) {
  Outcome o;
  try {
    o.value = parse();
    // Reached only when the parse returned; after a throw ok stays false and value stays null.
    o.ok = true;
  } catch (const Json::exception& e) {
    // Only the library's own exceptions count as an outcome. Any other type passes through and
    // fails the test.
    o.message = e.what();
  }
  return o;
}

// The quick path and the whole parse both agree with nlohmann's parser; true when the quick
// reader took the text itself.
bool agreesWithTheParser(const std::string& text) {
  const Outcome expected = outcome([&] { return Json::parse(text); });
  const Outcome got = outcome([&] { return JsonText::parse(text); });
  EXPECT_EQ(got.ok, expected.ok) << got.message << expected.message;
  if (got.ok && expected.ok) {
    EXPECT_TRUE(same(got.value, expected.value));
  }
  if (!expected.ok) {
    // The whole message must match, including the position it reports, so callers cannot tell
    // which reader refused the text.
    EXPECT_EQ(got.message, expected.message);
  }
  Json quick;
  // False says nothing about whether the text is valid, only that the quick reader left it alone.
  // So a refusal is not checked here but returned for the caller to judge.
  const bool took = JsonText::readPlain(text, quick);
  if (took) {
    EXPECT_TRUE(expected.ok) << "read text the parser refuses: " << expected.message;
    if (expected.ok) {
      EXPECT_TRUE(same(quick, expected.value));
    }
  }
  return took;
}

TEST(JsonText, ReadsEveryShippedJsonFileItselfAndExactlyAsTheParserDoes) {
  int files = 0;
  for (const auto& entry :
       std::filesystem::recursive_directory_iterator(spruce::test::gameAssets())) {
    if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
    SCOPED_TRACE(entry.path().string());
    // Binary mode hands over the bytes as they are stored, with no translation of line ends on
    // platforms that do it.
    std::ifstream in(entry.path(), std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    ++files;
    EXPECT_TRUE(agreesWithTheParser(text.str())) << "left to the general parser";
  }
  // Guards against an empty or misplaced folder, where the loop would pass without comparing
  // anything.
  EXPECT_GT(files, 30);
}

TEST(JsonText, TakesPlainJsonAndLeavesTheRestToTheParser) {
  struct Case {
    const char* name;
    std::string text;
    // Agreement with the parser is demanded for every value of this; it only states who is
    // expected to do the reading.
    int quick;  // 1: read by the quick reader itself, 0: left to the parser, -1: either
  };
  // Balanced and valid, so the general parser accepts it; the quick reader is expected to leave it
  // because of its 300 levels.
  const std::string deep = std::string(300, '[') + std::string(300, ']');
  // The same depth through objects, with a 1 in the innermost, so that nesting is tested on both
  // kinds of container.
  const std::string deepObjects = [] {
    std::string s;
    for (int i = 0; i < 300; ++i) s += "{\"a\":";
    s += "1";
    return s + std::string(300, '}');
  }();
  const std::vector<Case> cases = {
      // Numbers: the parser's kinds and rounding.
      {"unsigned", "[0, 7, 18446744073709551615]", 1},
      {"signed", "[-1, -0, -9223372036854775808]", 1},
      {"whole numbers too large become floating",
       "[18446744073709551616, -9223372036854775809, 123456789012345678901234567890]", 1},
      {"floating", "[0.5, -0.0, 1e5, 1E+5, 2.5e-3, 0.1, 3.141592653589793, 1.7976931348623157e308]",
       1},
      {"floating on a rounding edge",
       "[9007199254740993, 9007199254740993.0, 2.2250738585072014e-308]", 1},
      {"subnormal", "[4.9e-324, 1e-310]", -1},
      {"beyond double", "[1e400]", 0},
      {"leading zero", "[01]", 0},
      {"fraction without digits", "[1.]", 0},
      {"no integer part", "[.5]", 0},
      {"a plus sign", "[+1]", 0},
      {"a lone minus", "[-]", 0},
      {"exponent without digits", "[1e]", 0},
      // Strings.
      {"plain strings and keys", R"({"id": "jar1", "": "", "a b": "c d"})", 1},
      {"one-letter escapes", R"(["\" \\ \/ \b \f \n \r \t"])", 1},
      {"an escape after plain text", R"(["Level \"1\"", "end"])", 1},
      {"long strings, and escapes and quotes far into them",
       R"(["abcdefghijklmnopqrstuvwxyz0123456789", "abcdefghijklmnopqrstu\"vwxyz", "abcdefghijklmnopqrstuvwxyz0123456789abcdefghijklmno\\", "abcdefghijklmnop"])",
       1},
      {"a control character far into a string", "[\"abcdefghijklmnopqrstu\nvwxyz\"]", 0},
      {"a byte past ASCII far into a string", "[\"abcdefghijklmnopqrstu\xc3\xa9vwxyz\"]", 0},
      {"a string cut short far into it", "[\"abcdefghijklmnopqrstuvwxyz0123456789", 0},
      {"long runs of white space",
       "[1,                                  \t \r\n     2,\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n\n 3]",
       1},
      {"white space running to the end", "[1]                                        ", 1},
      {"a stray byte after a long run of white space", "[1,                         \x01 2]", 0},
      {"\\u escapes", R"(["caf\u00e9", "\ud83d\ude00"])", 0},
      {"a lone surrogate", R"(["\ud83d"])", 0},
      {"bytes past ASCII", "[\"caf\xc3\xa9\"]", 0},
      {"a broken UTF-8 byte", "[\"caf\xc3\"]", 0},
      {"a control character", "[\"a\tb\"]", 0},
      {"an unknown escape", R"(["\x41"])", 0},
      {"an unfinished string", R"(["abc)", 0},
      // Structure.
      {"a key given twice keeps the last", R"({"a": 1, "b": 2, "a": {"c": [3]}})", 1},
      {"a key given twice, an object first", R"({"a": {"x": 1}, "a": 2})", 1},
      {"literals", "[true, false, null]", 1},
      {"a lone value", "  42 ", 1},
      {"empty containers", R"({"a": [], "b": {}, "c": [[], {}]})", 1},
      {"all the white space", " \t\r\n{ \t\r\n\"a\" \t\r\n: \t\r\n1 \t\r\n} \t\r\n", 1},
      {"nested deeply", deep, 0},
      {"objects nested deeply", deepObjects, 0},
      {"a byte order mark", "\xef\xbb\xbf{}", 0},
      {"nothing", "", 0},
      {"only white space", "  \n", 0},
      {"text after the value", "{} x", 0},
      {"two values", "{} {}", 0},
      {"a trailing comma", "[1, 2,]", 0},
      {"a comma alone", "{,}", 0},
      {"a missing colon", R"({"a" 1})", 0},
      {"a key that is not a string", "{a: 1}", 0},
      {"a comment", "// note\n{}", 0},
      {"a misspelt literal", "[tru]", 0},
      {"a literal cut short", "[nul", 0},
      {"cut short", R"({"objects": [{"id": "a")", 0},
      {"a zero byte", std::string("[1,\0 2]", 7), 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const bool took = agreesWithTheParser(c.text);
    // A -1 skips only the question of who read the text; agreesWithTheParser has already compared
    // the values.
    if (c.quick >= 0) {
      EXPECT_EQ(took, c.quick == 1);
    }
  }
}

// Damaged copies of parts of a real template, with bytes changed, dropped and added, and cut:
// the quick reader never takes what the parser refuses, and what it takes is the parser's value.
TEST(JsonText, DamagedTextIsReadAsTheParserReadsIt) {
  std::ifstream in(spruce::test::gameAssets() + "/Levels/Level1.json", std::ios::binary);
  std::stringstream buffer;
  buffer << in.rdbuf();
  const Json level = Json::parse(buffer.str());
  // Every object and list of the file, each a text of its own.
  std::vector<std::string> parts;
  // A stack of nodes still to visit. The pointers lead into level, which therefore must stay
  // unchanged while the loop runs.
  std::vector<const Json*> todo{&level};
  while (!todo.empty()) {
    const Json* j = todo.back();
    todo.pop_back();
    // Compact or indented by one, depending on whether the number of parts kept so far is even, so
    // that damage also falls on line breaks and indentation.
    std::string text = j->dump(parts.size() % 2 == 0 ? -1 : 1);
    // Very short texts would hardly survive an edit, and the upper bound keeps out the largest
    // containers, whose children are still visited on their own.
    if (text.size() > 40 && text.size() < 3000) parts.push_back(text);
    for (const auto& child : *j)
      if (child.is_structured()) todo.push_back(&child);
  }
  ASSERT_GT(parts.size(), 50u);
  // Characters that carry meaning in JSON, together with a control byte and bytes past ASCII, so
  // that a single one can break or change the structure.
  const std::string tricky = "{}[]\":,\\-+.eE0123456789 \ttrufalsn/\x01\x80\xc3\xa9";
  // Inside a string any of these leaves the text valid, which keeps part of the damaged texts
  // readable by the quick path.
  const std::string harmless = "0123456789abcxyz _";
  // With a fixed seed the generator gives the same numbers on every run, so a failing text comes
  // up again.
  std::mt19937 rng(17);
  int taken = 0;
  for (int n = 0; n < 600; ++n) {
    std::string text = parts[rng() % parts.size()];
    // One or two edits per text, the second made on the result of the first.
    for (int k = 1 + int(rng() % 2); k > 0; --k) {
      // The remainder needs a text that is not empty, which the check at the end of each round
      // restores.
      const std::size_t at = rng() % text.size();
      switch (rng() % 5) {
        case 0:
          text[at] = tricky[rng() % tricky.size()];
          break;
        case 1:
          text[at] = harmless[rng() % harmless.size()];
          break;
        case 2:
          // Drops one to three bytes, or fewer near the end, since erase stops at the end of the
          // string.
          text.erase(at, 1 + rng() % 3);
          break;
        case 3:
          text.insert(at, 1, tricky[rng() % tricky.size()]);
          break;
        default:
          // Cuts the text off at this point. With at = 0 nothing is left, and the check below puts
          // "[" in its place, itself an unfinished text.
          text.resize(at);
          break;
      }
      if (text.empty()) text = "[";
    }
    SCOPED_TRACE(text);
    taken += agreesWithTheParser(text) ? 1 : 0;
    // Stops at the first failing text, so the output shows one example instead of hundreds.
    // HasFailure also sees expectations that failed inside agreesWithTheParser.
    if (::testing::Test::HasFailure()) break;
  }
  // Without this lower bound the test could pass with the quick reader declining everything, and
  // its values would never be compared.
  EXPECT_GT(taken, 30) << "the damage should leave some texts plain";
}

}  // namespace
