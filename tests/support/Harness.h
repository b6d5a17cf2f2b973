#pragma once
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/App.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/World.h"

namespace spruce::test {

// A fresh folder removed at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  const std::string& path() const { return path_; }
  std::string file(const std::string& name) const { return path_ + "/" + name; }

 private:
  std::string path_;
};

// A bare world with every engine module installed and the test assets on the search path:
// for engine tests that build their objects in code or from tests/assets templates.
class EngineTest : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;
  void step(int frames = 1) { world->step(frames); }
  void stepSeconds(double s) { world->stepSeconds(s); }
  engine::GameObject* make(const std::string& name, engine::GameObject* parent = nullptr) {
    return world->createObject(name, parent);
  }
  std::unique_ptr<engine::World> world;
  std::unique_ptr<TempDir> data;
};

// The whole game booted headless, as `spruce --headless` does, with pointer helpers that speak
// world points (through the main camera) or reference pixels.
class Game {
 public:
  // Extra asset roots are searched before the game's own (test templates).
  explicit Game(AppOptions options = {});
  bool boot();
  const std::string& bootError() const { return error_; }
  App& app() { return *app_; }
  engine::World& world() { return app_->world(); }
  const std::string& dataDir() const { return data_.path(); }

  void step(int frames = 1);
  void stepSeconds(double s);
  // Pointer, in world units through the main camera.
  void press(engine::Vec3 world);
  void move(engine::Vec3 world);
  void release(engine::Vec3 world);
  // Press at `from`, move along a straight line over `seconds`, release at `to`.
  void drag(engine::Vec3 from, engine::Vec3 to, double seconds = 0.5);
  // Along several points, `secondsPerLeg` each.
  void dragPath(const std::vector<engine::Vec3>& points, double secondsPerLeg = 0.3);
  void tap(engine::Vec3 world);
  // Pointer in reference pixels (1080 × 1920).
  void pressScreen(engine::Vec2 px);
  void moveScreen(engine::Vec2 px);
  void releaseScreen(engine::Vec2 px);
  void tapScreen(engine::Vec2 px);
  engine::Vec2 toScreen(engine::Vec3 world) const;
  bool screenshot(const std::string& path, int w = 540, int h = 960);

 private:
  TempDir data_;
  AppOptions options_;
  std::unique_ptr<App> app_;
  std::string error_;
};

// The design events sent to the game-analytics stand-in since the game booted, those starting
// with `prefix`.
// Reference pixels (1080 x 1920, y down) of a UI object's centre, where a finger taps it;
// (-1, -1) for an object that is not on a canvas.
engine::Vec2 referencePointOf(const engine::GameObject* ui);

std::vector<std::string> designEvents(const std::string& prefix = "");

// Where a test keeps a screenshot: `name`.png in a folder of its own under the system's
// temporary folder (spruce-shots/<suite>.<test>/), made on first use and kept after the run so
// the picture can be looked at. Two tests never write over each other's pictures.
std::string shotPath(const std::string& name);

// Folder of the game's assets and of the test assets.
std::string gameAssets();
std::string testAssets();

}  // namespace spruce::test
