/*
 * Runs the engine for tests without a window, either as a bare world with its modules or as the
 * whole game, each on a temporary data folder of its own. The whole game must be booted before it
 * is stepped, since booting creates the app. Pointer helpers turn a world point into screen
 * pixels, queue one event and step one frame, so gestures cost game time. The remaining helpers
 * find asset folders, name screenshots, locate UI elements and read recorded analytics events.
 */
#include "support/Harness.h"

#include <filesystem>
#include <random>

#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/platform/Input.h"
#include "engine/platform/Modules.h"
#include "engine/platform/Paths.h"
#include "engine/render/Camera.h"
#include "engine/ui/Ui.h"
#include "game/services/sdk/AnalyticsServices.h"
#include "game/services/sdk/GameAnalyticsSdk.h"

namespace fs = std::filesystem;
using namespace engine;

namespace spruce::test {

std::string gameAssets() {
  return SPRUCE_ASSETS_DIR;
}
std::string testAssets() {
  return SPRUCE_TEST_ASSETS_DIR;
}

std::string shotPath(const std::string& name) {
  const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
  std::string test = info ? std::string(info->test_suite_name()) + "." + info->name() : "no-test";
  // A slash would split the name into nested folders: "Levels/Suite.Test/Shirt" becomes
  // "Levels_Suite.Test_Shirt".
  for (char& c : test)
    if (c == '/') c = '_';  // parameterised names
  fs::path dir = fs::temp_directory_path() / "spruce-shots" / test;
  std::error_code ec;
  fs::create_directories(dir, ec);
  return (dir / (name + ".png")).string();
}

TempDir::TempDir() {
  std::random_device rd;
  auto base = fs::temp_directory_path();
  for (int i = 0; i < 100; ++i) {
    auto p = base / ("spruce-test-" + std::to_string(rd()) + "-" + std::to_string(i));
    std::error_code ec;
    // Gives false when the name is already taken, so a folder left by another run is never shared;
    // the next round tries a new name.
    if (fs::create_directory(p, ec)) {
      path_ = p.string();
      return;
    }
  }
  throw std::runtime_error("cannot make a temporary folder");
}

TempDir::~TempDir() {
  // The error code keeps a failed removal from throwing out of the destructor.
  std::error_code ec;
  fs::remove_all(path_, ec);
}

void EngineTest::SetUp() {
  Log::clear();
  Log::setEcho(false);
  data = std::make_unique<TempDir>();
  Paths::setDataDir(data->path());
  Prefs::open(data->path());
  Resources::setRoots({testAssets(), gameAssets()});
  world = std::make_unique<World>();
  Templates::registerAssetLoader();
  Modules::installAll(*world);
}

void EngineTest::TearDown() {
  // The world goes first, while the resource cache and preferences its objects may use are still
  // in place.
  world.reset();
  Resources::clearCache();
  Prefs::reset();
  Log::setEcho(true);
}

Game::Game(AppOptions options) : options_(std::move(options)) {
  // Set over whatever the caller passed, so a test can't open a window or write to another data
  // folder.
  options_.headless = true;
  options_.dataDir = data_.path();
  if (options_.assets.empty())
    options_.assets = {testAssets(), gameAssets()};
  else
    options_.assets.push_back(gameAssets());
}

bool Game::boot() {
  Log::clear();
  Resources::clearCache();
  app_ = std::make_unique<App>(options_);
  return app_->boot(error_);
}

void Game::step(int frames) {
  for (int i = 0; i < frames; ++i) app_->stepFrame();
}
void Game::stepSeconds(double s) {
  // Rounds to the nearest frame at 60 a second, so a product just under a whole number loses none:
  // 1.7 s is 102 frames.
  step(int(s * 60.0 + 0.5));
}

Vec2 Game::toScreen(Vec3 w) const {
  Camera* cam = Camera::main();
  // With no camera the world's x and y are taken as pixels.
  if (!cam) return {w.x, w.y};
  return cam->worldToScreen(w);
}

void Game::pressScreen(Vec2 px) {
  Input::get().queue({PointerEvent::Type::Down, px, 0});
  step();
}
void Game::moveScreen(Vec2 px) {
  Input::get().queue({PointerEvent::Type::Move, px, 0});
  step();
}
void Game::releaseScreen(Vec2 px) {
  Input::get().queue({PointerEvent::Type::Up, px, 0});
  step();
}
void Game::tapScreen(Vec2 px) {
  pressScreen(px);
  releaseScreen(px);
}

void Game::press(Vec3 w) {
  pressScreen(toScreen(w));
}
void Game::move(Vec3 w) {
  moveScreen(toScreen(w));
}
void Game::release(Vec3 w) {
  releaseScreen(toScreen(w));
}
void Game::tap(Vec3 w) {
  tapScreen(toScreen(w));
}

void Game::drag(Vec3 from, Vec3 to, double seconds) {
  dragPath({from, to}, seconds);
}

void Game::dragPath(const std::vector<Vec3>& points, double secondsPerLeg) {
  if (points.empty()) return;
  press(points.front());
  for (size_t i = 1; i < points.size(); ++i) {
    // At least one move per leg, even for zero seconds. A single leg of 0.25 s takes 29 frames:
    // the press, 15 moves, 12 held at the end and the release.
    int frames = std::max(1, int(secondsPerLeg * 60.0 + 0.5));
    for (int f = 1; f <= frames; ++f)
      move(Vec3::lerp(points[i - 1], points[i], float(f) / float(frames)));
  }
  // Let the item catch up with the finger before letting go.
  for (int f = 0; f < 12; ++f) move(points.back());
  release(points.back());
}

bool Game::screenshot(const std::string& path, int w, int h) {
  return app_->screenshot(path, w, h);
}

Vec2 referencePointOf(const GameObject* ui) {
  auto* rt = ui ? ui->getComponent<RectTransform>() : nullptr;
  // A null object and one without a RectTransform both give (-1, -1).
  if (!rt) return {-1, -1};
  Rect b = rt->canvasBounds();
  return RectTransform::canvasToReference({b.x + b.w / 2, b.y + b.h / 2});
}

std::vector<std::string> designEvents(const std::string& prefix) {
  std::vector<std::string> out;
  auto* ga = sdk::AnalyticsServices::standIns().gameAnalytics;
  if (!ga) return out;
  for (auto& c : ga->calls("design")) {
    std::string id = c.value("id", "");
    if (id.rfind(prefix, 0) == 0) out.push_back(id);
  }
  return out;
}

}  // namespace spruce::test
