/*
 * Registers the overlay component, reads its animTime field, and claims the shared instance on
 * awake so that one copy serves the whole run; ShowLoading writes a log line.
 */
#include "game/frontend/LoadingManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "engine/data/Fields.h"

namespace spruce {

SPRUCE_REGISTER(LoadingManager, m("ShowLoading", &LoadingManager::ShowLoading);)

void LoadingManager::fields(engine::Fields& f) {
  Super::fields(f);
  f("animTime", animTime);
}

void LoadingManager::awake() {
  engine::claimPersistentSingleton(instance, *this);
}

void LoadingManager::ShowLoading() {
  engine::Log::info("Loading overlay shown");
}

}  // namespace spruce
