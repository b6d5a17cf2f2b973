#pragma once
// The whole game booted headless for the front-end tests: a scene to start at, a save prepared
// before the first frame, and the objects and texts the player would see.
#include <gtest/gtest.h>

#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Ui.h"
#include "game/core/SaveSystem.h"
#include "game/frontend/MenuManager.h"
#include "game/frontend/Splash.h"
#include "support/Harness.h"

namespace spruce::test {

class FrontGame : public ::testing::Test {
 protected:
  void TearDown() override {
    MenuManager::clock = nullptr;
    Splash::ageGateAsks = false;
  }
  // The stand-in services' script (JSON) of the next boot.
  void scriptServices(const std::string& json) {
    servicesFile_ = scripts_.file("services.json");
    std::ofstream(servicesFile_) << json;
  }
  // Boots at `scene` (0 splash, 1 menu); the save system has its record but has not started.
  void boot(int scene, std::vector<std::string> extraAssets = {}) {
    AppOptions o;
    if (scene > 0) o.scene = scene;
    o.assets = std::move(extraAssets);
    o.servicesFile = servicesFile_;
    game = std::make_unique<Game>(o);
    ASSERT_TRUE(game->boot()) << game->bootError();
  }
  engine::World& world() { return game->world(); }
  engine::GameObject* find(const std::string& name) { return world().find(name); }
  bool shown(const std::string& name) { return find(name) != nullptr; }
  std::string textOf(const std::string& name) {
    engine::GameObject* g = find(name);
    auto* t = g ? g->getComponent<engine::Text>() : nullptr;
    return t ? t->text : "<no label " + name + ">";
  }
  SaveDataFields& save() { return SaveSystem::Instance->DataFields; }
  MenuManager* menu() {
    engine::GameObject* g = find("menu");
    return g ? g->getComponent<MenuManager>() : nullptr;
  }
  // Reference pixels (1080 x 1920, y down) of a UI object's centre.
  engine::Vec2 screenOf(const std::string& name) { return referencePointOf(find(name)); }
  TempDir scripts_;  // before the game, which reads from it
  std::string servicesFile_;
  std::unique_ptr<Game> game;
};

}  // namespace spruce::test
