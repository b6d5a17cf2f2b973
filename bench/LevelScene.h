#pragma once
// A shipped level on screen in the whole game booted headless, for the benchmarks that draw or
// step it: loaded from its template through the game scene, as a player reaches it.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <random>
#include <string>

#include "app/App.h"
#include "engine/core/Log.h"
#include "engine/data/Resources.h"
#include "game/core/GameManager.h"
#include "game/core/SaveSystem.h"

namespace bench {

inline std::string assetsDir() {
  return (std::filesystem::path(__FILE__).parent_path().parent_path() / "assets").string();
}

class TempDir {
 public:
  TempDir() {
    std::random_device rd;
    path_ = (std::filesystem::temp_directory_path() / ("spruce-bench-" + std::to_string(rd())))
                .string();
    std::filesystem::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    std::filesystem::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::string& path() const { return path_; }

 private:
  std::string path_;
};

// The game booted headless with level `level` on screen, settled for a second.
class LevelScene {
 public:
  explicit LevelScene(int level) {
    engine::Log::setEcho(false);
    spruce::AppOptions o;
    o.headless = true;
    o.dataDir = data_.path();
    o.assets = {assetsDir()};
    o.scene = 2;  // the game scene, which plays the saved slot
    // The play ends on the complete panel: no interstitial fills in between.
    o.servicesFile = (std::filesystem::path(scripts_.path()) / "services.json").string();
    std::ofstream(o.servicesFile) << R"({"mediation": {"interstitial": {"alwaysFails": true}},
                                        "mobileAds": {"interstitial": {"alwaysFails": true}}})";
    app_ = std::make_unique<spruce::App>(o);
    std::string error;
    if (!app_->boot(error)) {
      std::fprintf(stderr, "bench: %s\n", error.c_str());
      std::abort();
    }
    spruce::SaveSystem::Instance->DataFields.levelToPlay = level - 1;
    app_->stepSeconds(1.2);
  }
  ~LevelScene() {
    app_.reset();
    engine::Resources::clearCache();
  }
  LevelScene(const LevelScene&) = delete;
  LevelScene& operator=(const LevelScene&) = delete;
  // Ends the play as a win and waits for the complete panel to settle.
  void showCompletePanel() {
    if (auto* gm = spruce::GameManager::instance.get()) gm->Complete();
    app_->stepSeconds(4.0);
  }
  // Goes on to level `level` as the game moves to the next one: the game scene loaded again
  // with it as the slot to play, settled for a second.
  void playLevel(int level) {
    spruce::SaveSystem::Instance->DataFields.levelToPlay = level - 1;
    app_->world().loadScene(2);
    app_->stepSeconds(1.2);
  }
  spruce::App& app() { return *app_; }

 private:
  TempDir data_;
  TempDir scripts_;
  std::unique_ptr<spruce::App> app_;
};

}  // namespace bench
