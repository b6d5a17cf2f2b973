// The app: boot, headless frames, scripted input and app events, bad command lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "engine/core/World.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Input.h"
#include "support/Harness.h"

using namespace engine;

namespace {

struct Seen {
  int frames = 0, presses = 0, releases = 0, pauses = 0, resumes = 0;
  Vec2 lastPress;
};
Seen g_seen;

class FrameCounter : public Component {
  SPRUCE_COMPONENT(FrameCounter, Component)
  void update() override {
    ++g_seen.frames;
    if (Input::get().pressedThisFrame()) {
      ++g_seen.presses;
      g_seen.lastPress = Input::get().position();
    }
    if (Input::get().releasedThisFrame()) ++g_seen.releases;
  }
  void onApplicationPause(bool p) override {
    (p ? g_seen.pauses : g_seen.resumes)++;
    if (p) Prefs::setInt("paused", 1);
  }
};
SPRUCE_REGISTER(FrameCounter)

spruce::AppOptions sampleOptions(const std::string& data) {
  spruce::AppOptions o;
  o.headless = true;
  o.dataDir = data;
  o.assets = {spruce::test::testAssets() + "/app"};
  return o;
}

TEST(AppTest, HeadlessRunsSixtyFramesASecondAndExitsCleanly) {
  g_seen = {};
  spruce::test::TempDir dir;
  auto o = sampleOptions(dir.path());
  o.seconds = 2;
  spruce::App app(o);
  std::string error;
  ASSERT_TRUE(app.boot(error)) << error;
  EXPECT_EQ(app.runHeadless(), 0);
  EXPECT_EQ(g_seen.frames, 120);
  EXPECT_NEAR(app.world().time().time, 2.0, 1e-9);
}

TEST(AppTest, ScriptedPointerAndAppEventsArriveAtTheirTimes) {
  g_seen = {};
  spruce::test::TempDir dir;
  std::string script = dir.file("input.jsonl");
  std::ofstream(script) << R"({"t": 0.5, "type": "down", "x": 540, "y": 1200}
{"t": 0.5, "type": "up", "x": 540, "y": 1200}
{"t": 1.0, "type": "pause"}
{"t": 1.1, "type": "resume"}
)";
  auto o = sampleOptions(dir.path());
  o.seconds = 1.5;
  o.inputFile = script;
  spruce::App app(o);
  std::string error;
  ASSERT_TRUE(app.boot(error)) << error;
  EXPECT_EQ(app.runHeadless(), 0);
  EXPECT_EQ(g_seen.presses, 1);
  EXPECT_EQ(g_seen.releases, 1) << "a down and an up in one frame arrive on two frames";
  EXPECT_EQ(g_seen.lastPress, Vec2(540, 1200));
  EXPECT_EQ(g_seen.pauses, 1);
  EXPECT_EQ(g_seen.resumes, 1);
  // The pause wrote the preferences to disk.
  Prefs::open(dir.path());
  EXPECT_EQ(Prefs::getInt("paused"), 1);
  Prefs::reset();
}

TEST(AppTest, MissingAssetsOrADamagedSceneListFailBootWithAClearMessage) {
  spruce::test::TempDir dir;
  spruce::test::TempDir assets;
  struct Case {
    const char* name;
    const char* buildJson;  // null: no scenes folder at all
    const char* expected;
  };
  std::vector<Case> cases = {
      {"no scenes", nullptr, "scenes/build.json is missing"},
      {"damaged list", "{\"scenes\": [", "damaged scene list"},
      {"empty list", "{\"scenes\": []}", "the scene list is empty"},
      {"scene file missing", "{\"scenes\": [\"scenes/Nowhere\"]}", "could not be loaded"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    std::filesystem::remove_all(assets.path() + "/scenes");
    if (c.buildJson) {
      std::filesystem::create_directories(assets.path() + "/scenes");
      std::ofstream(assets.file("scenes/build.json")) << c.buildJson;
    }
    spruce::AppOptions o = sampleOptions(dir.path());
    o.assets = {assets.path()};
    spruce::App app(o);
    std::string error;
    EXPECT_FALSE(app.boot(error));
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

TEST(AppTest, CommandLineAndInputScriptErrorsAreReported) {
  struct Case {
    std::vector<std::string> args;
    const char* expected;
  };
  std::vector<Case> cases = {
      {{"--window", "wide"}, "--window takes WxH"},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"--scene", "two"}, "--scene takes a scene number"},
  };
  for (auto& c : cases) {
    std::vector<char*> argv = {const_cast<char*>("spruce")};
    for (auto& a : c.args) argv.push_back(const_cast<char*>(a.c_str()));
    std::string msg;
    EXPECT_FALSE(spruce::AppOptions::parse(int(argv.size()), argv.data(), msg));
    EXPECT_NE(msg.find(c.expected), std::string::npos) << msg;
  }
  std::vector<spruce::ScriptEvent> ev;
  std::string error;
  EXPECT_FALSE(spruce::parseInputScript(
      "{\"t\":1,\"type\":\"down\",\"x\":1,\"y\":2}\n{\"t\":2,\"type\":\"jump\"}\n", "in.jsonl", ev,
      error));
  EXPECT_EQ(error, "in.jsonl:2: unknown type \"jump\" (down, move, up, pause, resume, quit)");
  EXPECT_FALSE(spruce::parseInputScript("{\"t\":1,\"type\":\"down\"}", "in.jsonl", ev, error));
  EXPECT_NE(error.find("needs \"x\" and \"y\""), std::string::npos);
}

}  // namespace
