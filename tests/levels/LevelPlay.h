#pragma once
// Plays a shipped level in the whole game, headless: boots the game, enters the level of a
// menu slot, and reads what the level sent to analytics.
#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/RectTransform.h"
#include "game/core/GameManager.h"
#include "game/core/LevelData.h"
#include "game/core/SaveSystem.h"
#include "game/services/sdk/AnalyticsServices.h"
#include "game/services/sdk/GameAnalyticsSdk.h"
#include "support/Harness.h"

namespace spruce::test {

class LevelPlay {
 public:
  // Boots the game and enters the level of menu slot `slot` (slot 0 is level 1); `beforeLevel`
  // runs once the game is up and before the level loads (stored keys of an earlier play).
  explicit LevelPlay(int slot, const std::function<void()>& beforeLevel = {}) {
    AppOptions o;
    o.scene = 2;  // the game scene, which plays the saved slot
    o.assets = {gameAssets()};
    // A level's play ends on its complete panel: no interstitial fills in between.
    o.servicesFile = scriptDir_.file("services.json");
    std::ofstream(o.servicesFile) << R"({"mediation": {"interstitial": {"alwaysFails": true}},
                                        "mobileAds": {"interstitial": {"alwaysFails": true}}})";
    game = std::make_unique<Game>(o);
    booted = game->boot();
    if (!booted) return;
    if (beforeLevel) beforeLevel();
    SaveSystem::Instance->DataFields.levelToPlay = slot;
    game->stepSeconds(0.2);
  }

  template <class L>
  L* level() const {
    GameManager* gm = GameManager::instance.get();
    return gm ? dynamic_cast<L*>(gm->currentLevel.get()) : nullptr;
  }
  // The level once the loading screen over its scene has gone (it takes no presses while up).
  template <class L>
  L* levelInView() const {
    return find("loadingCanvas") || find("wipeCanvas") ? nullptr : level<L>();
  }
  GameManager* gm() const { return GameManager::instance.get(); }
  engine::GameObject* find(const std::string& name) const { return game->world().find(name); }
  double now() const { return engine::Time::time(); }

  // Steps frames until `done` holds or `seconds` have passed; whether it held.
  bool stepUntil(const std::function<bool()>& done, double seconds) {
    for (int i = 0; i < int(seconds * 60.0 + 0.5); ++i) {
      if (done()) return true;
      game->step();
    }
    return done();
  }

  // Steps frames until game time `t`.
  void waitUntil(double t) {
    stepUntil([&] { return now() >= t; }, t - now() + 1);
  }

  // Picks up what lies at `from`, carries it to `to` a little each frame, holds it there a
  // moment (the fixed steps see it over its place) and lets go.
  void carry(engine::Vec3 from, engine::Vec3 to) {
    game->press(from);
    engine::Vec3 finger = from;
    while (engine::Vec3::distance(finger, to) > 1e-4f) {
      float len = engine::Vec3::distance(finger, to);
      finger = len <= 0.12f ? to : finger + (to - finger) * (0.12f / len);
      game->move(finger);
    }
    for (int i = 0; i < 12; ++i) game->move(to);
    game->release(to);
  }

  // The design events sent since the game booted, filtered to those starting with `prefix`.
  static std::vector<std::string> designEvents(const std::string& prefix) {
    return test::designEvents(prefix);
  }

  // A first-time player has the level's time for what this scripted play did since `start`,
  // twice over.
  void expectTimeToSpare(double start) const {
    GameManager* g = gm();
    ASSERT_TRUE(g && g->currentLevel);
    EXPECT_LE(2 * (now() - start), g->currentLevel->levelTime)
        << "the scripted play took " << now() - start << " s";
  }

  // A button on the screen, tapped like a finger would at its middle.
  void tapUi(const std::string& name) {
    engine::GameObject* g = find(name);
    ASSERT_TRUE(g) << name << " is not on the screen";
    engine::Rect r = g->getComponent<engine::RectTransform>()->canvasBounds();
    game->tapScreen(engine::RectTransform::canvasToReference({r.x + r.w / 2, r.y + r.h / 2}));
  }
  // The restart button of the complete panel.
  void tapRestartOnCompletePanel() { tapUi("restartBtn"); }

  std::string shot(const std::string& name) {
    std::string p = shotPath(name);
    EXPECT_TRUE(game->screenshot(p)) << p;
    return p;
  }

  TempDir scriptDir_;  // before the game, which reads from it
  std::unique_ptr<Game> game;
  bool booted = false;
};

}  // namespace spruce::test
