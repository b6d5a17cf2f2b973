// GameManager: the moves out of the game scene (next slot, restart, menu), each behind the
// loading overlay.
#include "game/core/GameManager.h"

#include <algorithm>
#include "engine/core/World.h"
#include "game/core/GameManagerParts.h"
#include "game/core/GameRules.h"
#include "game/core/LevelData.h"
#include "game/core/SaveSystem.h"
#include "game/frontend/LoadingManager.h"

using namespace engine;

namespace spruce {

using gm::isActive;
using gm::playSfx;
using gm::setActive;

Routine GameManager::move(bool levelOff, bool interstitial, Dest dest) {
  // One move per scene: a second tap on Next or Home while the overlay runs does nothing.
  if (moving_) co_return;
  moving_ = true;
  float t = 5;
  safely("loading overlay", [&t] {
    if (LoadingManager* l = LoadingManager::instance.get()) {
      t = l->animTime;
      l->ShowLoading();
    }
  });
  if (levelOff)
    if (LevelData* l = Temp.get()) l->gameObject().setActive(false);
  co_await wait(1.0);
  if (interstitial && currentLevelNo >= rules::kFirstLevelWithInterstitials) requestInterstitial();
  co_await wait(std::max(0.0, double(t) - 1.5));
  world().loadScene(dest == Dest::Reload ? world().activeScene() : 1);
}

// The next-slot rule: reload with the chosen slot, or go home when there is none.
void GameManager::moveToNextSlot(bool levelOff) {
  if (moving_) return;
  SaveSystem* s = SaveSystem::Instance.get();
  auto slot = s ? Progression::nextSlot(s->DataFields, playedSlot()) : std::nullopt;
  if (!slot) {
    Home();
    return;
  }
  s->DataFields.levelToPlay = *slot;
  startRoutine(move(levelOff, false, Dest::Reload));
}

void GameManager::Next() {
  moveToNextSlot(true);
}
void GameManager::NextWithoutAd() {
  moveToNextSlot(false);
}

void GameManager::Home() {
  startRoutine(move(false, false, Dest::Menu));
}
void GameManager::HomeFromPause() {
  startRoutine(move(true, true, Dest::Menu));
}
void GameManager::HomeFromFail() {
  startRoutine(move(false, true, Dest::Menu));
}
void GameManager::HomeFromComplete() {
  startRoutine(move(false, true, Dest::Menu));
}
void GameManager::RestartFromFail() {
  startRoutine(move(true, true, Dest::Reload));
}
void GameManager::RestartFromComplete() {
  startRoutine(move(false, true, Dest::Reload));
}

}  // namespace spruce
