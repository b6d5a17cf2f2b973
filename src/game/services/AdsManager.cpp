#include "game/services/AdsManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"

namespace spruce {

SPRUCE_REGISTER(AdsManager, m("ShowMRECBanner", &AdsManager::ShowMRECBanner);
                m("HideMRECBanner", &AdsManager::HideMRECBanner);)

void AdsManager::awake() {
  engine::claimPersistentSingleton(instance, *this);
}

void AdsManager::ShowMRECBanner() {
  mrecShown_ = true;
}
void AdsManager::HideMRECBanner() {
  mrecShown_ = false;
}

void AdsManager::RequestRewardedAd(std::function<void()> reward) {
  _rewarded = std::move(reward);
  engine::Log::info("AdsManager: rewarded ad requested; no ad service yet, no reward");
}

}  // namespace spruce
