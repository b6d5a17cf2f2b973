// The headless input script (--input): good lines become events in time order; a damaged line
// is refused with the file, the line and what is wrong.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/App.h"

namespace {

using spruce::ScriptEvent;

// The script is out of order on purpose: the line at 0.5 comes after one at 2 and must move ahead
// of it. "up" and "pause" share t = 2, so sorting has to keep their order in the file. The empty
// line yields no event, and a position may be negative.
TEST(InputScriptTest, EventsAreReadInTimeOrderWithTheirFinger) {
  std::vector<ScriptEvent> ev;
  std::string error;
  ASSERT_TRUE(
      spruce::parseInputScript("{\"t\":2,\"type\":\"up\",\"x\":10,\"y\":20}\n"
                               "\n"
                               "{\"t\":0.5,\"type\":\"down\",\"x\":-3.5,\"y\":1920,\"id\":1}\n"
                               "{\"t\":2,\"type\":\"pause\"}\n",
                               "in.jsonl", ev, error))
      << error;
  ASSERT_EQ(ev.size(), 3u);
  EXPECT_EQ(ev[0].kind, ScriptEvent::Kind::Down);
  EXPECT_FLOAT_EQ(ev[0].x, -3.5f);
  EXPECT_FLOAT_EQ(ev[0].y, 1920.0f);
  EXPECT_EQ(ev[0].id, 1);
  EXPECT_EQ(ev[1].kind, ScriptEvent::Kind::Up) << "events at the same time keep their order";
  EXPECT_EQ(ev[2].kind, ScriptEvent::Kind::Pause);
}

TEST(InputScriptTest, ADamagedLineIsRefusedWithItsFileAndLine) {
  struct Case {
    const char* line;
    const char* says;
  };
  // Several values sit just past a limit. 1e999 is too large for a double, so it fails as JSON,
  // while 1e300 parses and is refused as a time. 1e39 fits a double but not a float, whose largest
  // value is about 3.4e38. The id 4294967296 is 2^32, which would wrap to 0 if cut to 32 bits.
  const Case cases[] = {
      {R"({"t":1e999,"type":"down","x":1,"y":2})", "not JSON"},
      {R"({"t":1e300,"type":"down","x":1,"y":2})", "\"t\" must be a time in seconds"},
      {R"({"t":-1,"type":"quit"})", "\"t\" must be a time in seconds"},
      {R"({"t":"1","type":"quit"})", "an event needs \"t\""},
      {R"({"t":1,"type":"down","x":1,"y":2,"id":4294967296})", "\"id\" must be a finger"},
      {R"({"t":1,"type":"down","x":1,"y":2,"id":-1})", "\"id\" must be a finger"},
      {R"({"t":1,"type":"down","x":1,"y":2,"id":1.5})", "\"id\" must be a finger"},
      {R"({"t":1,"type":"down","x":1e39,"y":2})", "needs \"x\" and \"y\""},
      {R"({"t":1,"type":"move","x":1,"y":-1e300})", "needs \"x\" and \"y\""},
      {R"({"t":1,"type":"up","x":1})", "needs \"x\" and \"y\""},
      {R"({"t":1,"type":"jump"})", "unknown type \"jump\""},
      {R"([1, 2])", "an event needs \"t\""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    std::vector<ScriptEvent> ev;
    std::string error;
    std::string text = std::string("{\"t\":0,\"type\":\"down\",\"x\":1,\"y\":2}\n") + c.line + "\n";
    EXPECT_FALSE(spruce::parseInputScript(text, "in.jsonl", ev, error));
    // rfind with position 0 can match only at the very start, so this tests for a prefix.
    EXPECT_EQ(error.rfind("in.jsonl:2: ", 0), 0u) << error;
    EXPECT_NE(error.find(c.says), std::string::npos) << error;
  }
}

TEST(InputScriptTest, AScriptBeyondItsSizeIsRefusedUnread) {
  // Each line is valid by itself, so size is the only ground for refusal. The loop stops at the
  // first length above the limit, which is over it by at most one line.
  std::string line = "{\"t\":1,\"type\":\"move\",\"x\":1,\"y\":2}\n";
  std::string text;
  while (text.size() <= spruce::kMaxScriptBytes) text += line;
  std::vector<ScriptEvent> ev;
  std::string error;
  EXPECT_FALSE(spruce::parseInputScript(text, "in.jsonl", ev, error));
  EXPECT_NE(error.find("in.jsonl: "), std::string::npos) << error;
  EXPECT_NE(error.find("more than the " + std::to_string(spruce::kMaxScriptBytes)),
            std::string::npos)
      << error;
  // No events come back, not even from the valid lines at the start.
  EXPECT_TRUE(ev.empty());
}

}  // namespace
