#pragma once
#include <SDL_rect.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/World.h"
#include "engine/platform/Input.h"

namespace spruce {

struct AppOptions {
  std::string dataDir;              // empty: the platform's own folder
  std::vector<std::string> assets;  // asset roots, searched in order
  int windowWidth = 540, windowHeight = 960;
  uint64_t seed = 1;
  std::string servicesFile;
  int scene = -1;  // -1: scene 0, the normal start
  bool headless = false;
  double seconds = 0;
  std::string inputFile;
  std::string screenshotFile;
  int screenshotWidth = 540, screenshotHeight = 960;

  // Parses the command line; nullopt with a message for bad options (or for --help).
  static std::optional<AppOptions> parse(int argc, char** argv, std::string& message);
  // The longest headless run the frame counter holds, in seconds.
  static double maxSeconds();
  static const char* usage();
};

// Where a window of width x height goes in the display's usable area (all in pixels): as asked
// when it fits, else the largest 9:16 size that does, centred so it is fully on screen.
SDL_Rect fitWindow(int width, int height, SDL_Rect usable);

// A timed event of a headless input script (reference pixels).
struct ScriptEvent {
  double t = 0;
  enum class Kind { Down, Move, Up, Pause, Resume, Quit } kind = Kind::Move;
  float x = 0, y = 0;
  int id = 0;
};

// A script's size and its last time, far beyond any test's: past them a file is damaged.
constexpr size_t kMaxScriptBytes = 32u << 20;
constexpr double kMaxScriptSeconds = 1e6;

// Parses an input script: one JSON object a line. False with the file, line and reason (an
// event whose time, position or finger does not fit is refused like a malformed one).
bool parseInputScript(const std::string& text, const std::string& file,
                      std::vector<ScriptEvent>& out, std::string& error);

// The game program: boots the engine, the asset roots, the data folder and the first scene,
// then runs frames headless (fixed 1/60 s, scripted input) or in a window.
class App {
 public:
  explicit App(AppOptions options);
  ~App();

  // False with a clear message when the assets are missing or a template is damaged.
  bool boot(std::string& error);
  engine::World& world() { return *world_; }
  const AppOptions& options() const { return options_; }

  // One headless frame of exactly 1/60 s, with due script events applied first.
  void stepFrame();
  void stepSeconds(double s);
  void setScript(std::vector<ScriptEvent> events);
  // App events as the platform raises them (prefs are written on pause and on quit).
  void pause(bool paused);
  void focus(bool focused);
  void quit();

  // Renders the current world into a PNG (software renderer); false when it cannot.
  bool screenshot(const std::string& path, int width = 540, int height = 960);

  int runHeadless();
  int runWindow();

  // Loads scene i of the build list; used as the world's scene loader.
  bool loadScene(int index);
  const std::vector<std::string>& sceneList() const { return scenes_; }

 private:
  void applyScript();
  void applyEvent(const ScriptEvent& e);

  AppOptions options_;
  std::unique_ptr<engine::World> world_;
  std::vector<std::string> scenes_;
  std::vector<ScriptEvent> script_;
  size_t scriptNext_ = 0;
  bool sdlVideo_ = false;
};

}  // namespace spruce
