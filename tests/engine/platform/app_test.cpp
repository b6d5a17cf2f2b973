// The app: boot, headless frames, scripted input and app events, bad command lines.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Input.h"
#include "support/Harness.h"

using namespace engine;

namespace {

// What FrameCounter has observed, kept at file scope because the app creates the component from
// scene data and the tests hold no pointer to it. The counts would carry over from one test to the
// next, so a test that reads them assigns {} to g_seen before it boots an app.
struct Seen {
  int frames = 0, presses = 0, releases = 0, pauses = 0, resumes = 0, quits = 0;
  Vec2 lastPress;
};
Seen g_seen;

// Scene JSON refers to this class by the string "FrameCounter", as plainScene does further down,
// so renaming the class means changing the scene data as well.
class FrameCounter : public Component {
  SPRUCE_COMPONENT(FrameCounter, Component)
  void update() override {
    ++g_seen.frames;
    // The input flags describe the current frame, so presses and releases count frames in which a
    // flag was set, not events in the script.
    if (Input::get().pressedThisFrame()) {
      ++g_seen.presses;
      g_seen.lastPress = Input::get().position();
    }
    if (Input::get().releasedThisFrame()) ++g_seen.releases;
  }
  void onApplicationPause(bool p) override {
    (p ? g_seen.pauses : g_seen.resumes)++;
    // Only the pause stores a value; a resume just counts. The scripted test looks for this key
    // after the run.
    if (p) Prefs::setInt("paused", 1);
  }
  void onApplicationQuit() override {
    ++g_seen.quits;
    Prefs::setInt("quitSaved", 1);
  }
};
SPRUCE_REGISTER(FrameCounter)

spruce::AppOptions sampleOptions(const std::string& data) {
  spruce::AppOptions o;
  o.headless = true;
  o.dataDir = data;
  // Replaces the whole asset list, so the sample app's folder is the only one searched. The boot
  // failure test overwrites this again with a folder of its own.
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
  // Two seconds at 60 frames a second give 2 * 60 = 120 updates. The time below is compared with a
  // tolerance because 1/60 has no exact binary form, so a clock advanced in such steps need not
  // land on exactly 2.0.
  EXPECT_EQ(g_seen.frames, 120);
  EXPECT_NEAR(app.world().time().time, 2.0, 1e-9);
}

TEST(AppTest, ScriptedPointerAndAppEventsArriveAtTheirTimes) {
  g_seen = {};
  spruce::test::TempDir dir;
  std::string script = dir.file("input.jsonl");
  // The stream is a temporary, destroyed at the end of this statement, so the script is flushed
  // and closed before the app opens it. A named stream could still hold the text in its buffer at
  // boot.
  std::ofstream(script) << R"({"t": 0.5, "type": "down", "x": 540, "y": 1200}
{"t": 0.5, "type": "up", "x": 540, "y": 1200}
{"t": 1.0, "type": "pause"}
{"t": 1.1, "type": "resume"}
)";
  auto o = sampleOptions(dir.path());
  // Runs past the last event at 1.1 s; a shorter run would end before the resume is delivered.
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
  // Prefs is shared by the whole process, so it is reset to keep this folder's values out of later
  // tests.
  Prefs::reset();
}

TEST(AppTest, MissingAssetsOrDamagedStartUpFilesFailBootWithAClearMessage) {
  spruce::test::TempDir dir;
  spruce::test::TempDir assets;
  const char* plainScene =
      "{\"objects\": [{\"id\": \"counter\", \"components\": [{\"type\": \"FrameCounter\"}]}]}";
  struct Case {
    const char* name;
    const char* buildJson;   // null: no scenes folder at all
    const char* persistent;  // Prefabs/Persistent.json, or null for none
    int scene;               // --scene, or -1 for the normal start
    const char* expected;
  };
  // Each row breaks one thing and leaves the rest usable, so the expected text can come only from
  // that fault. The row with damaged persistent objects lists the same scene twice to make index 1
  // valid, which shows that the file is checked even when the run does not start at the first
  // scene. The last row asks for index 3 of a list with one entry.
  std::vector<Case> cases = {
      {"no scenes", nullptr, nullptr, -1, "scenes/build.json is missing"},
      {"damaged list", "{\"scenes\": [", nullptr, -1, "damaged scene list"},
      {"empty list", "{\"scenes\": []}", nullptr, -1, "the scene list is empty"},
      {"scene file missing", "{\"scenes\": [\"scenes/Nowhere\"]}", nullptr, -1,
       "could not be loaded"},
      {"damaged persistent objects, started at a later scene",
       "{\"scenes\": [\"scenes/Plain\", \"scenes/Plain\"]}", "{\"objects\": [", 1,
       "Prefabs/Persistent.json"},
      {"persistent objects that are not a template", "{\"scenes\": [\"scenes/Plain\"]}", "[1, 2]",
       0, "Prefabs/Persistent.json"},
      {"a scene past the list", "{\"scenes\": [\"scenes/Plain\"]}", nullptr, 3,
       "there is no scene 3"},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Both temporary folders outlive the loop, so the previous case's asset files must go first;
    // otherwise "no scenes" or a case without persistent objects would find leftovers. Removing a
    // folder that does not exist is not an error.
    std::filesystem::remove_all(assets.path() + "/scenes");
    std::filesystem::remove_all(assets.path() + "/Prefabs");
    if (c.buildJson) {
      std::filesystem::create_directories(assets.path() + "/scenes");
      std::ofstream(assets.file("scenes/build.json")) << c.buildJson;
      std::ofstream(assets.file("scenes/Plain.json")) << plainScene;
    }
    if (c.persistent) {
      std::filesystem::create_directories(assets.path() + "/Prefabs");
      std::ofstream(assets.file("Prefabs/Persistent.json")) << c.persistent;
    }
    spruce::AppOptions o = sampleOptions(dir.path());
    o.assets = {assets.path()};
    o.scene = c.scene;
    spruce::App app(o);
    std::string error;
    EXPECT_FALSE(app.boot(error));
    // Looks for a fragment of the message rather than the whole, so the wording around it may
    // change freely.
    EXPECT_NE(error.find(c.expected), std::string::npos) << error;
  }
}

// Live components of a class, by its name (the objects that live for the whole run).
int liveCount(World& w, const std::string& type) {
  int n = 0;
  // Skips empty entries and components already being destroyed. A duplicate on its way out is
  // therefore not counted, which is why the test below also searches the log.
  for (Component* c : w.allComponents())
    if (c && !c->isDestroying() && c->classInfo().name == type) ++n;
  return n;
}

TEST(AppTest, ThePersistentObjectsExistOnceWhateverSceneTheRunStartsAt) {
  // These strings are compared with classInfo().name, so they must match the class names exactly.
  const char* kPersistentTypes[] = {"SaveSystem", "RemoteManager", "AdsManager",
                                    "Analytics",  "MusicSource",   "LoadingManager"};
  for (int scene : {0, 1, 2}) {
    SCOPED_TRACE("--scene " + std::to_string(scene));
    spruce::AppOptions o;
    o.scene = scene;
    spruce::test::Game game(o);
    ASSERT_TRUE(game.boot()) << game.bootError();
    for (const char* type : kPersistentTypes) EXPECT_EQ(liveCount(game.world(), type), 1) << type;
    game.stepSeconds(0.5);
    // A second copy that had removed itself would still leave a count of 1, so the counts alone
    // cannot reveal it. The log line does. The counts are then repeated to show that half a second
    // of play neither added nor lost an object.
    EXPECT_FALSE(engine::Log::contains("a second copy removes itself"));
    for (const char* type : kPersistentTypes) EXPECT_EQ(liveCount(game.world(), type), 1) << type;
  }
}

TEST(AppTest, AFailedScreenshotStillRunsTheQuitTimeSave) {
  g_seen = {};
  spruce::test::TempDir dir;
  auto o = sampleOptions(dir.path());
  o.seconds = 0.5;
  // The temporary folder is new and has none of these subfolders, so writing the picture fails
  // while the rest of the run is normal.
  o.screenshotFile = dir.file("no/such/folder/shot.png");
  spruce::App app(o);
  std::string error;
  ASSERT_TRUE(app.boot(error)) << error;
  EXPECT_NE(app.runHeadless(), 0);
  EXPECT_EQ(g_seen.quits, 1);
  // Drops the values held in memory before opening the folder again, so that "quitSaved" has to
  // come from the file and not from what onApplicationQuit left behind.
  Prefs::reset();
  Prefs::open(dir.path());
  EXPECT_EQ(Prefs::getInt("quitSaved"), 1) << "the quit-time save reached the disk";
  Prefs::reset();
}

TEST(AppTest, TheWindowFitsTheScreenKeepingItsShape) {
  struct Case {
    const char* name;
    int w, h;
    SDL_Rect usable, expected;
  };
  // A window that fits keeps its size and is centred: (1920 - 540) / 2 = 690 and (1040 - 960) / 2
  // = 40. One that does not is scaled by its tighter side: 720x1280 in a height of 1024 gets the
  // width 720 * 1024 / 1280 = 576. Fractions are dropped: on the second display 1080 * 1080 / 1920
  // = 607.5 becomes 607, and x is 1920 + (1920 - 607) / 2 = 2576.
  std::vector<Case> cases = {
      {"fits: as asked, centred", 540, 960, {0, 0, 1920, 1040}, {690, 40, 540, 960}},
      {"too tall: to the usable height", 720, 1280, {0, 0, 1280, 1024}, {352, 0, 576, 1024}},
      {"a panel above the usable area", 720, 1280, {0, 32, 1280, 992}, {361, 32, 558, 992}},
      {"too narrow: to the usable width", 540, 960, {0, 0, 360, 2000}, {0, 680, 360, 640}},
      {"on a second display", 1080, 1920, {1920, 0, 1920, 1080}, {2576, 0, 607, 1080}},
      {"display unknown: as asked", 720, 1280, {0, 0, 0, 0}, {0, 0, 720, 1280}},
  };
  for (auto& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Rect r = spruce::fitWindow(c.w, c.h, c.usable);
    EXPECT_EQ(r.x, c.expected.x);
    EXPECT_EQ(r.y, c.expected.y);
    EXPECT_EQ(r.w, c.expected.w);
    EXPECT_EQ(r.h, c.expected.h);
    // An unknown display has an empty usable area that no window could lie inside, so the bounds
    // are checked only for real ones.
    if (c.usable.w > 0) {
      EXPECT_GE(r.x, c.usable.x);
      EXPECT_GE(r.y, c.usable.y);
      EXPECT_LE(r.x + r.w, c.usable.x + c.usable.w);
      EXPECT_LE(r.y + r.h, c.usable.y + c.usable.h);
    }
  }
}

// Parses a command line of `args` after the program name.
std::optional<spruce::AppOptions> parseArgs(const std::vector<std::string>& args,
                                            std::string& msg) {
  // The parser takes main's char** form, hence the casts. The pointers refer to the strings in
  // args, which must stay alive and unchanged until parse returns.
  std::vector<char*> argv = {const_cast<char*>("spruce")};
  for (auto& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  return spruce::AppOptions::parse(int(argv.size()), argv.data(), msg);
}

TEST(AppTest, CommandLineAndInputScriptErrorsAreReported) {
  struct Case {
    std::vector<std::string> args;
    const char* expected;
  };
  // Numbers must use up the whole argument, so "2abc" and "540x960px" are refused instead of being
  // read as far as they go. The seed 18446744073709551616 is 2^64, one more than 64 unsigned bits
  // can hold; the accepted list below has the value just under it.
  std::vector<Case> cases = {
      {{"--window", "wide"}, "--window takes WxH"},
      {{"--seconds"}, "--seconds needs a value"},
      {{"--bogus"}, "unknown option --bogus"},
      {{"--scene", "two"}, "--scene takes a scene number"},
      {{"--scene", "-1"}, "--scene takes a scene number, 0 or more"},
      {{"--scene", "2abc"}, "--scene takes a scene number"},
      {{"--seed", "-5"}, "--seed takes a whole number, 0 or more"},
      {{"--seed", "18446744073709551616"}, "--seed takes a whole number"},
      {{"--seconds", "inf"}, "--seconds takes a number of seconds from 0 to"},
      {{"--seconds", "nan"}, "--seconds takes a number of seconds"},
      {{"--seconds", "2abc"}, "--seconds takes a number of seconds"},
      {{"--seconds", "-1"}, "--seconds takes a number of seconds"},
      {{"--seconds", "40000000"}, "--seconds takes a number of seconds"},
      {{"--window", "540x960px"}, "--window takes WxH"},
  };
  for (auto& c : cases) {
    std::string msg;
    EXPECT_FALSE(parseArgs(c.args, msg));
    EXPECT_NE(msg.find(c.expected), std::string::npos) << msg;
  }
  // Values at the edges of what is taken.
  std::vector<std::vector<std::string>> good = {
      {"--seconds", "0"},      {"--seconds", "2.5"}, {"--seconds", "35000000"},
      {"--scene", "0"},        {"--seed", "0"},      {"--seed", "18446744073709551615"},
      {"--window", "720x1280"}};
  // With the refused cases above, these bracket the limits: zero is accepted for seconds, scene
  // and seed, and the longest run lies somewhere from 35000000 up to, but not including, 40000000
  // seconds.
  for (auto& args : good) {
    std::string msg;
    EXPECT_TRUE(parseArgs(args, msg)) << args[0] << " " << args[1] << ": " << msg;
  }
  std::vector<spruce::ScriptEvent> ev;
  std::string error;
  EXPECT_FALSE(spruce::parseInputScript(
      "{\"t\":1,\"type\":\"down\",\"x\":1,\"y\":2}\n{\"t\":2,\"type\":\"jump\"}\n", "in.jsonl", ev,
      error));
  // The whole message is compared here, so adding an event type to the list in the message means
  // updating this text too.
  EXPECT_EQ(error, "in.jsonl:2: unknown type \"jump\" (down, move, up, pause, resume, quit)");
  EXPECT_FALSE(spruce::parseInputScript("{\"t\":1,\"type\":\"down\"}", "in.jsonl", ev, error));
  EXPECT_NE(error.find("needs \"x\" and \"y\""), std::string::npos);
}

}  // namespace
