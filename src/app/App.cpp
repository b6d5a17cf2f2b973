/*
 * Turns command-line options into a running game and carries it from start to quit.
 * AppOptions::parse checks the arguments. App::boot then prepares the data folder, log,
 * preferences, asset roots, scene list and world, and loads the first scene. Boot has to succeed
 * before either run method is called, because both work on the world it creates. A headless run
 * plays scripted events in fixed frames of 1/60 s, while a window run feeds SDL events and
 * measured time to the same world. Both end once the world reports that a quit was requested.
 */
#include "app/App.h"

#include <SDL.h>
#include <SDL_image.h>

#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <sstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/data/Fields.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/platform/Device.h"
#include "engine/platform/Modules.h"
#include "engine/platform/Paths.h"
#include "engine/platform/Screen.h"
#include "engine/render/RenderSystem.h"
#include "game/services/sdk/Services.h"

#ifndef SPRUCE_SOURCE_ASSETS
// A build can define this itself. The fallback is relative, so it is looked up from the working
// directory. Boot uses it only when no --assets is given and there is no assets folder there.
#define SPRUCE_SOURCE_ASSETS "assets"
#endif

namespace fs = std::filesystem;
using namespace engine;

namespace spruce {

// Parse sends this text for --help, for an unknown option and for a missing value. It is kept by
// hand, so a new branch in parse needs its line here too.
const char* AppOptions::usage() {
  return "usage: spruce [options]\n"
         "  --data-dir DIR      where saves, preferences and service logs live\n"
         "  --assets DIR        an asset folder (repeatable; searched in the order given)\n"
         "  --window WxH        window size in pixels (default 540x960)\n"
         "  --seed N            seed of the game's random numbers\n"
         "  --services FILE     outcomes for the stand-in ad, consent and remote services\n"
         "  --scene N           start at scene N (0 splash, 1 menu, 2 game)\n"
         "  --headless          run without a window or sound, in frames of 1/60 s\n"
         "  --seconds S         headless: how long to run\n"
         "  --input FILE        headless: timed pointer and app events, one JSON object a line\n"
         "  --screenshot FILE   headless: write the last frame as PNG\n"
         "  --screenshot-size WxH  size of that picture (default 540x960)\n";
}

namespace {
// Whole text as one number: no sign for unsigned kinds, no trailing junk, no wrapping.
template <class T>
bool parseNumber(std::string_view s, T& out) {
  if (s.empty()) return false;
  // from_chars skips no leading space and takes no plus sign, and it reports an out-of-range
  // number through ec. For "12a" it succeeds but stops at the a, so the end check is what rejects
  // it. For floating types it also reads "inf" and "nan", which callers have to rule out
  // themselves.
  auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && end == s.data() + s.size();
}

// Splits at the first lower-case x: "540x960" gives 540 and 960, while "540x960x2" fails because
// "960x2" has trailing text. The outputs may already be written when it returns false, so a caller
// must not use them then.
bool parseSize(const std::string& s, int& w, int& h) {
  auto x = s.find('x');
  if (x == std::string::npos) return false;
  std::string_view all(s);
  if (!parseNumber(all.substr(0, x), w) || !parseNumber(all.substr(x + 1), h)) return false;
  // Negative numbers do parse into an int, so the sign is checked here. The upper limit also keeps
  // the products in fitWindow far from int overflow.
  return w > 0 && h > 0 && w <= 8192 && h <= 8192;
}

// True when the template (a scene) nests the prefab at `path` anywhere in its objects. A walk
// with its own stack: however deep a damaged file nests, it does not run out of the machine's.
bool nestsPrefab(const Json& root, std::string_view path) {
  // The pointers lead into root's own tree, so the tree must stay unchanged during the walk. Only
  // objects and arrays are pushed, since a plain value cannot contain a prefab entry. Files that
  // root merely refers to are not opened.
  std::vector<const Json*> todo{&root};
  while (!todo.empty()) {
    const Json& j = *todo.back();
    todo.pop_back();
    if (const auto* members = j.get_ptr<const Json::object_t*>()) {
      auto p = members->find("prefab");
      if (p != members->end() && p->second.is_string() &&
          p->second.get_ref<const std::string&>() == path)
        return true;
      // An object naming a different prefab can still hold the wanted one deeper down, so its
      // members are searched as well.
      for (const auto& member : *members)
        if (member.second.is_structured()) todo.push_back(&member.second);
    } else if (const auto* items = j.get_ptr<const Json::array_t*>()) {
      for (const auto& item : *items)
        if (item.is_structured()) todo.push_back(&item);
    }
  }
  return false;
}

// Written without an extension, as Template::load and the scene's own "prefab" entries take it.
// Boot adds ".json" when it asks Resources for the file itself.
constexpr const char* kPersistentPrefab = "Prefabs/Persistent";
}  // namespace

// The longest run whose frame count still fits an int. stepSeconds computes int(s * 60 + 0.5),
// which for this value is 2147483646.5 cut to 2147483646; the one taken off the maximum leaves
// room for the rounding half.
double AppOptions::maxSeconds() {
  return double(std::numeric_limits<int>::max() - 1) / 60.0;
}

// Returns the request unchanged and centred if it fits, even when it is not 9:16. Only a request
// that is too large gets reshaped. An empty usable area means the screen size is unknown: the size
// is kept and the position is 0, 0.
SDL_Rect fitWindow(int width, int height, SDL_Rect usable) {
  int w = width, h = height;
  if (usable.w > 0 && usable.h > 0 && (w > usable.w || h > usable.h)) {
    // The largest 9:16 size inside both the request and the usable area.
    int boxW = std::min(w, usable.w), boxH = std::min(h, usable.h);
    // Height is limited by the box or by its width, whichever is tighter. A 540x960 request on a
    // 1366x728 area gives a 540x728 box, so h = min(728, 960) = 728 and w = 728 * 9 / 16 = 409,
    // placed at x = 478.
    h = std::min(boxH, boxW * 16 / 9);
    w = std::max(1, h * 9 / 16);
    h = std::max(1, h);
  }
  int x = usable.x + (usable.w - w) / 2, y = usable.y + (usable.h - h) / 2;
  if (usable.w <= 0 || usable.h <= 0) x = y = 0;
  return {x, y, w, h};
}

// Returns no options both for --help and for a mistake, with the text to show in message. A
// repeated option replaces its earlier value, except --assets, which adds a folder each time.
std::optional<AppOptions> AppOptions::parse(int argc, char** argv, std::string& message) {
  AppOptions o;
  for (int i = 1; i < argc; ++i) {
    std::string a = argv[i];
    // Takes the next argument as the value, whatever it looks like, and moves i past it so that
    // the loop does not read it as an option.
    auto need = [&](std::string& out) {
      if (i + 1 >= argc) {
        message = a + " needs a value\n" + usage();
        return false;
      }
      out = argv[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      message = usage();
      return std::nullopt;
    } else if (a == "--data-dir") {
      if (!need(o.dataDir)) return std::nullopt;
    } else if (a == "--assets") {
      if (!need(v)) return std::nullopt;
      o.assets.push_back(v);
    } else if (a == "--window") {
      if (!need(v)) return std::nullopt;
      if (!parseSize(v, o.windowWidth, o.windowHeight)) {
        message = "--window takes WxH, for example 540x960";
        return std::nullopt;
      }
    } else if (a == "--screenshot-size") {
      if (!need(v)) return std::nullopt;
      if (!parseSize(v, o.screenshotWidth, o.screenshotHeight)) {
        message = "--screenshot-size takes WxH, for example 540x960";
        return std::nullopt;
      }
    } else if (a == "--seed") {
      if (!need(v)) return std::nullopt;
      if (!parseNumber(v, o.seed)) {
        message = "--seed takes a whole number, 0 or more";
        return std::nullopt;
      }
    } else if (a == "--services") {
      if (!need(o.servicesFile)) return std::nullopt;
    } else if (a == "--scene") {
      if (!need(v)) return std::nullopt;
      if (!parseNumber(v, o.scene) || o.scene < 0) {
        message = "--scene takes a scene number, 0 or more";
        return std::nullopt;
      }
    } else if (a == "--headless") {
      o.headless = true;
    } else if (a == "--seconds") {
      if (!need(v)) return std::nullopt;
      // The finite check is needed as well as the range: nan compares false with both limits and
      // would pass them. Above maxSeconds the frame count would no longer fit an int.
      if (!parseNumber(v, o.seconds) || !std::isfinite(o.seconds) || o.seconds < 0 ||
          o.seconds > maxSeconds()) {
        message = "--seconds takes a number of seconds from 0 to " +
                  std::to_string(int64_t(maxSeconds()));
        return std::nullopt;
      }
    } else if (a == "--input") {
      if (!need(o.inputFile)) return std::nullopt;
    } else if (a == "--screenshot") {
      if (!need(o.screenshotFile)) return std::nullopt;
    } else {
      message = "unknown option " + a + "\n" + usage();
      return std::nullopt;
    }
  }
  return o;
}

namespace {
std::string scriptTooLarge(const std::string& file, uintmax_t bytes) {
  return file + ": " + std::to_string(bytes) + " bytes, more than the " +
         std::to_string(kMaxScriptBytes) + " an input script may have";
}
}  // namespace

// Each line is a complete JSON object, so an event cannot span lines. Events are appended to out,
// and those read before a bad line stay there on failure, so the caller should drop the list when
// this returns false.
bool parseInputScript(const std::string& text, const std::string& file,
                      std::vector<ScriptEvent>& out, std::string& error) {
  if (text.size() > kMaxScriptBytes) {
    error = scriptTooLarge(file, text.size());
    return false;
  }
  std::istringstream in(text);
  std::string line;
  int n = 0;
  while (std::getline(in, line)) {
    ++n;
    // Blank lines are skipped but still counted, so the line number in an error matches the file.
    if (line.find_first_not_of(" \t\r") == std::string::npos) continue;
    auto fail = [&](const std::string& why) {
      error = file + ":" + std::to_string(n) + ": " + why;
      return false;
    };
    nlohmann::json j;
    try {
      j = nlohmann::json::parse(line);
    } catch (const std::exception& e) {
      return fail(std::string("not JSON: ") + e.what());
    }
    // The order of these tests matters: operator[] on a non-const JSON object adds a missing key,
    // so contains is asked first, and get is only reached once the kinds are known to be right.
    if (!j.is_object() || !j.contains("t") || !j["t"].is_number() || !j.contains("type") ||
        !j["type"].is_string())
      return fail("an event needs \"t\" (seconds) and \"type\"");
    ScriptEvent e;
    e.t = j["t"].get<double>();
    if (!std::isfinite(e.t) || e.t < 0 || e.t > kMaxScriptSeconds)
      return fail("\"t\" must be a time in seconds from 0 to " +
                  std::to_string(int(kMaxScriptSeconds)));
    std::string type = j["type"].get<std::string>();
    if (type == "down")
      e.kind = ScriptEvent::Kind::Down;
    else if (type == "move")
      e.kind = ScriptEvent::Kind::Move;
    else if (type == "up")
      e.kind = ScriptEvent::Kind::Up;
    else if (type == "pause")
      e.kind = ScriptEvent::Kind::Pause;
    else if (type == "resume")
      e.kind = ScriptEvent::Kind::Resume;
    else if (type == "quit")
      e.kind = ScriptEvent::Kind::Quit;
    else
      return fail("unknown type \"" + type + "\" (down, move, up, pause, resume, quit)");
    bool pointer = e.kind == ScriptEvent::Kind::Down || e.kind == ScriptEvent::Kind::Move ||
                   e.kind == ScriptEvent::Kind::Up;
    if (pointer) {
      if (!j.contains("x") || !j.contains("y") || !readFloat(j["x"], e.x) ||
          !readFloat(j["y"], e.y))
        return fail("a pointer event needs \"x\" and \"y\" in reference pixels");
    }
    // The id is optional and keeps ScriptEvent's default when absent. It is checked for every kind
    // of event, though applyEvent passes it on only for down, move and up.
    if (j.contains("id")) {
      if (!readInt(j["id"], e.id) || e.id < 0)
        return fail("\"id\" must be a finger number from 0 to 2147483647");
    }
    out.push_back(e);
  }
  // applyScript stops at the first event that is not yet due, so the list has to be in time order.
  // The sort is stable so that a down and an up written with the same t keep their order in the
  // file.
  std::stable_sort(out.begin(), out.end(),
                   [](const ScriptEvent& a, const ScriptEvent& b) { return a.t < b.t; });
  return true;
}

App::App(AppOptions options) : options_(std::move(options)) {}

App::~App() {
  // The world goes first, while SDL is still up, so whatever its objects release can still use
  // SDL. SDL_Quit is called only if runWindow got SDL started.
  world_.reset();
  if (sdlVideo_) SDL_Quit();
}

// The steps depend on each other: the log and preferences need the data folder, the scene list
// needs the asset roots, and the scenes need the world with its modules. On failure it returns
// false with the reason in error, and the App is not ready to run.
bool App::boot(std::string& error) {
  // Data folder.
  std::string dataDir = options_.dataDir;
  if (dataDir.empty()) {
    if (char* p = SDL_GetPrefPath("Spruce", "Spruce")) {
      dataDir = p;
      SDL_free(p);
    } else {
      dataDir = "spruce-data";
    }
  }
  if (!Files::makeDirectories(dataDir)) {
    error = "cannot create the data folder " + dataDir;
    return false;
  }
  Paths::setDataDir(dataDir);
  Log::setFile(Paths::dataFile("engine.log"));
  Prefs::open(dataDir);
  AppSettings::set("services", options_.servicesFile);
  // The services are reached through static calls, so a start without a file sets an empty script
  // explicitly instead of relying on what is there.
  if (options_.servicesFile.empty())
    sdk::Services::setScript({});
  else if (!sdk::Services::loadScriptFile(options_.servicesFile, error))
    return false;
  AppSettings::set("headless", options_.headless ? "1" : "0");

  // Asset roots.
  std::vector<std::string> roots = options_.assets;
  if (roots.empty()) {
    if (fs::is_directory("assets"))
      roots.push_back("assets");
    else
      roots.push_back(SPRUCE_SOURCE_ASSETS);
  }
  // One missing folder stops the start, even if the others exist, so a mistyped --assets is
  // reported at once.
  for (auto& r : roots) {
    if (!fs::is_directory(r)) {
      error = "asset folder " + r + " does not exist";
      return false;
    }
  }
  Resources::setRoots(roots);
  auto buildFile = Resources::find("scenes/build.json");
  if (!buildFile) {
    error =
        "no scenes: scenes/build.json is missing from the asset folders (" + roots.front() + ")";
    return false;
  }
  try {
    auto j = nlohmann::json::parse(*Files::read(*buildFile));
    for (auto& s : j.at("scenes")) scenes_.push_back(s.get<std::string>());
  } catch (const std::exception& e) {
    error = *buildFile + ": damaged scene list: " + e.what();
    return false;
  }
  if (scenes_.empty()) {
    error = *buildFile + ": the scene list is empty";
    return false;
  }

  world_ = std::make_unique<World>();
  // Seeded before any scene is created, so objects that draw random numbers while being set up get
  // the same ones for the same seed.
  world_->random().seed(options_.seed);
  Templates::registerAssetLoader();
  Modules::installAll(*world_);
  // Later scene changes come back through this callback, which captures this. The App must
  // therefore stay at the same address while the world lives.
  world_->setSceneLoader([this](World&, int i) { return loadScene(i); });
  Screen::setOutputSize(options_.headless ? options_.screenshotWidth : options_.windowWidth,
                        options_.headless ? options_.screenshotHeight : options_.windowHeight);

  // A negative scene means --scene was not given, and the game starts at scene 0.
  int first = options_.scene >= 0 ? options_.scene : 0;
  if (first >= int(scenes_.size())) {
    error = "there is no scene " + std::to_string(first) + " (the game has " +
            std::to_string(scenes_.size()) + ")";
    return false;
  }
  // Skipped on a normal start. With --scene 2, for example, the chosen scene's JSON is searched
  // for the prefab, and it is instantiated here, before the scene loads, only if it is not found.
  // A scene that cannot be read counts as not nesting it, and loadSceneNow below then reports the
  // failure.
  if (options_.scene >= 0 && Resources::find(std::string(kPersistentPrefab) + ".json")) {
    // The objects that live for the whole run sit in one prefab that the first scene nests; a
    // start at a scene that does not nest it makes them here, so they exist once.
    auto scene = Template::load(scenes_[first]);
    if (!scene || !nestsPrefab(scene->json, kPersistentPrefab)) {
      std::string why;
      auto persistent = Template::load(kPersistentPrefab, &why);
      if (!persistent) {
        error = why;
        return false;
      }
      auto r = Templates::instantiate(*world_, *persistent);
      if (!r.ok()) {
        error = r.errors.front();
        return false;
      }
    }
  }
  if (!world_->loadSceneNow(first)) {
    error = "scene " + std::to_string(first) + " (" + scenes_[first] +
            ") could not be loaded; see the log above";
    return false;
  }

  if (!options_.inputFile.empty()) {
    // The size is checked before reading so that a huge file is not pulled into memory.
    // parseInputScript checks the text again, which covers a size that could not be found out.
    auto bytes = Files::size(options_.inputFile);
    if (bytes && *bytes > kMaxScriptBytes) {
      error = scriptTooLarge(options_.inputFile, *bytes);
      return false;
    }
    auto text = Files::read(options_.inputFile);
    if (!text) {
      error = "cannot read the input script " + options_.inputFile;
      return false;
    }
    std::vector<ScriptEvent> events;
    if (!parseInputScript(*text, options_.inputFile, events, error)) return false;
    setScript(std::move(events));
  }
  return true;
}

// Called by the world for each scene change. Failures go to the log and come back as false, which
// runHeadless later sees through sceneLoadFailed.
bool App::loadScene(int index) {
  if (index < 0 || index >= int(scenes_.size())) {
    Log::error("there is no scene " + std::to_string(index));
    return false;
  }
  std::string why;
  auto t = Template::load(scenes_[index], &why);
  if (!t) {
    Log::error(why);
    return false;
  }
  bool ok = Templates::instantiate(*world_, *t).ok();
  // The old scene's objects are gone and the new one holds what it uses: the assets only the
  // old scene drew are let go now, or every level played would stay in memory to the end.
  size_t dropped = Resources::dropUnused();
  if (dropped > 0)
    Log::info("scene " + std::to_string(index) + ": let go of " + std::to_string(dropped) +
              " assets no longer in use");
  return ok;
}

// Replaces any earlier script and starts from its first event. The events must already be sorted
// by time, as parseInputScript leaves them.
void App::setScript(std::vector<ScriptEvent> events) {
  script_ = std::move(events);
  scriptNext_ = 0;
}

void App::applyEvent(const ScriptEvent& e) {
  using K = ScriptEvent::Kind;
  switch (e.kind) {
    case K::Down:
      Input::get().queue({PointerEvent::Type::Down, {e.x, e.y}, e.id});
      break;
    case K::Move:
      Input::get().queue({PointerEvent::Type::Move, {e.x, e.y}, e.id});
      break;
    case K::Up:
      Input::get().queue({PointerEvent::Type::Up, {e.x, e.y}, e.id});
      break;
    case K::Pause:
      // Leaving raises pause and then loss of focus; coming back raises them in the reverse order.
      // Unlike the window loop when minimised, stepFrame goes on running frames after a scripted
      // pause, so a later resume can still fall due.
      pause(true);
      focus(false);
      break;
    case K::Resume:
      focus(true);
      pause(false);
      break;
    case K::Quit:
      quit();
      break;
  }
}

void App::applyScript() {
  // Events are due by real time: the clock the player's finger lives on.
  double now = world_->time().unscaledTime + 1.0 / 60.0;
  while (scriptNext_ < script_.size() && script_[scriptNext_].t <= now + 1e-9)
    applyEvent(script_[scriptNext_++]);
}

void App::stepFrame() {
  // Queued before the world's frame so that this frame already sees the input.
  applyScript();
  world_->frame(1.0 / 60.0);
}

void App::stepSeconds(double s) {
  // Rounds to the nearest frame: 0.5 s gives 30 frames, 0.01 s gives one and 0.008 s none. A quit
  // request ends the loop early.
  int frames = int(s * 60.0 + 0.5);
  for (int i = 0; i < frames && !world_->quitRequested(); ++i) stepFrame();
}

void App::pause(bool paused) {
  // The objects hear of the pause before the save, so preferences they set in response are written
  // too.
  world_->raiseApplicationPause(paused);
  if (paused) Prefs::save();
}

void App::focus(bool focused) {
  world_->raiseApplicationFocus(focused);
}

void App::quit() {
  // Several paths can ask to quit: a script event, the window's close button and the end of a
  // headless run. Once a quit has been requested, the notice and the save here are not repeated.
  if (world_->quitRequested()) return;
  world_->raiseApplicationQuit();
  Prefs::save();
}

bool App::screenshot(const std::string& path, int width, int height) {
  return RenderSystem::savePng(*world_, path, width, height);
}

// Returns the exit status: 0 for success, 2 when a scene failed to load, 3 when the screenshot
// could not be written. runWindow uses 4 when it cannot open or draw into a window.
int App::runHeadless() {
  stepSeconds(options_.seconds);
  if (world_->sceneLoadFailed()) {
    std::fprintf(stderr, "spruce: a scene could not be loaded; see the log above\n");
    quit();
    return 2;
  }
  // An empty file name counts as success. The picture is taken before quit, so it shows the world
  // before any object reacts to the quit notice.
  bool shot =
      options_.screenshotFile.empty() ||
      screenshot(options_.screenshotFile, options_.screenshotWidth, options_.screenshotHeight);
  // The quit-time save runs whether or not the picture could be written.
  quit();
  if (!shot) {
    std::fprintf(stderr, "spruce: the screenshot %s could not be written; see the log above\n",
                 options_.screenshotFile.c_str());
    return 3;
  }
  return 0;
}

int App::runWindow() {
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    Log::error(std::string("cannot open a window: ") + SDL_GetError());
    return 4;
  }
  sdlVideo_ = true;
  SDL_Rect usable{0, 0, 0, 0};
  // If the bounds cannot be read, the area is emptied again; fitWindow then keeps the requested
  // size and SDL centres the window.
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) usable = {0, 0, 0, 0};
  SDL_Rect place = fitWindow(options_.windowWidth, options_.windowHeight, usable);
  SDL_Window* window =
      SDL_CreateWindow("Spruce", usable.w > 0 ? place.x : int(SDL_WINDOWPOS_CENTERED),
                       usable.w > 0 ? place.y : int(SDL_WINDOWPOS_CENTERED), place.w, place.h,
                       SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (!window) {
    Log::error(std::string("cannot open a window: ") + SDL_GetError());
    return 4;
  }
  int top = 0, left = 0, bottom = 0, right = 0;
  // Border sizes can only be asked once the window exists, so it is created first and then fitted
  // again inside the area less its frame. If the platform gives no sizes, the first placement
  // stays.
  if (usable.w > 0 && SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) == 0 &&
      top + left + bottom + right > 0) {
    // The frame around the window has to fit too.
    SDL_Rect inner{usable.x + left, usable.y + top, usable.w - left - right,
                   usable.h - top - bottom};
    place = fitWindow(options_.windowWidth, options_.windowHeight, inner);
    SDL_SetWindowSize(window, place.w, place.h);
    SDL_SetWindowPosition(window, place.x, place.y);
  }
  SDL_Renderer* renderer =
      SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
  // Falls back to SDL's software renderer where no accelerated one with vsync can be made.
  if (!renderer) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
  if (!renderer) {
    Log::error(std::string("cannot draw into the window: ") + SDL_GetError());
    SDL_DestroyWindow(window);
    return 4;
  }
  using Clock = std::chrono::steady_clock;
  auto last = Clock::now();
  bool minimised = false;
  while (!world_->quitRequested()) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
      int ow = 0, oh = 0;
      SDL_GetRendererOutputSize(renderer, &ow, &oh);
      int ww = 0, wh = 0;
      SDL_GetWindowSize(window, &ww, &wh);
      // Mouse positions come in window units but the output is in pixels, and the two differ on
      // high-density screens. With a 540-wide window and 1080 pixels of output, sx is 2 and a
      // click at x = 270 lands on pixel 540. Sizes are read again for each event because the
      // window may have been resized in between.
      float sx = ww > 0 ? float(ow) / float(ww) : 1.0f, sy = wh > 0 ? float(oh) / float(wh) : 1.0f;
      Screen::setOutputSize(ow, oh);
      auto ref = [&](int x, int y) {
        return Screen::outputToReference({float(x) * sx, float(y) * sy});
      };
      switch (ev.type) {
        case SDL_QUIT:
          quit();
          break;
        case SDL_MOUSEBUTTONDOWN:
          if (ev.button.button == SDL_BUTTON_LEFT)
            Input::get().queue({PointerEvent::Type::Down, ref(ev.button.x, ev.button.y), 0});
          else if (ev.button.button == SDL_BUTTON_RIGHT)  // a second finger, for trying multi-touch
            Input::get().queue({PointerEvent::Type::Down, ref(ev.button.x, ev.button.y), 1});
          break;
        case SDL_MOUSEBUTTONUP:
          if (ev.button.button == SDL_BUTTON_LEFT)
            Input::get().queue({PointerEvent::Type::Up, ref(ev.button.x, ev.button.y), 0});
          else if (ev.button.button == SDL_BUTTON_RIGHT)
            Input::get().queue({PointerEvent::Type::Up, ref(ev.button.x, ev.button.y), 1});
          break;
        case SDL_KEYDOWN:
          // F9 takes the device off the network and back, to try the game's offline notice.
          if (ev.key.keysym.sym == SDLK_F9 && !ev.key.repeat) {
            Device::setReachable(!Device::reachable());
            Log::info(std::string("Network ") + (Device::reachable() ? "reachable" : "offline"));
          }
          break;
        case SDL_MOUSEMOTION:
          Input::get().queue({PointerEvent::Type::Move, ref(ev.motion.x, ev.motion.y), 0});
          break;
        case SDL_WINDOWEVENT:
          switch (ev.window.event) {
            case SDL_WINDOWEVENT_MINIMIZED:
              minimised = true;
              pause(true);
              break;
            case SDL_WINDOWEVENT_RESTORED:
              // Only a restore that follows a minimise ends the pause, so a window coming back
              // from maximised does not raise an unmatched resume.
              if (minimised) {
                minimised = false;
                pause(false);
              }
              break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
              focus(true);
              break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
              focus(false);
              break;
          }
          break;
      }
    }
    auto now = Clock::now();
    double dt = std::chrono::duration<double>(now - last).count();
    // Updated while minimised too, so the first frame after a restore gets an ordinary time step
    // and not the whole time away.
    last = now;
    if (!minimised) world_->frame(dt);
    int ow = 0, oh = 0;
    SDL_GetRendererOutputSize(renderer, &ow, &oh);
    Screen::setOutputSize(ow, oh);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 255);
    SDL_RenderClear(renderer);
    if (auto& draw = Modules::renderer()) draw(*world_, renderer, ow, oh);
    SDL_RenderPresent(renderer);
    // The floor of 1 guards the division against a target of zero or less. The frame's end is
    // counted from its start, so time spent stepping, drawing and waiting for vsync is part of it,
    // and only the remainder is slept.
    int fps = std::max(1, Time::targetFrameRate());
    auto frameEnd = last + std::chrono::duration<double>(1.0 / fps);
    if (Clock::now() < frameEnd) std::this_thread::sleep_until(frameEnd);
  }
  // The modules let go of what they made with this renderer before it is destroyed, since its
  // textures do not outlive it. The world itself stays until the App is destroyed.
  Modules::releaseRenderer(renderer);
  SDL_DestroyRenderer(renderer);
  SDL_DestroyWindow(window);
  return 0;
}

}  // namespace spruce
