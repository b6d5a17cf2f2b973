#include "game/services/RemoteManager.h"

#include <stdexcept>

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

namespace spruce {

SPRUCE_REGISTER(RemoteManager)

void RemoteManager::awake() {
  engine::claimPersistentSingleton(Instance, *this);
}

void RemoteManager::onDestroy() {
  if (Instance.get() == this) Instance.reset();
}

const spruce::LevelList& RemoteManager::LevelList() const {
  if (!hasLevelList_) throw std::runtime_error("no remote level order");
  return levelList_;
}

const TimerData& RemoteManager::TimerList() const {
  if (!hasTimerList_) throw std::runtime_error("no remote level times");
  return timerList_;
}

}  // namespace spruce
