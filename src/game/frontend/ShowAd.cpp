#include "game/frontend/ShowAd.h"

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "game/services/AdsManager.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(ShowAd, m("WatchAd", &ShowAd::WatchAd); m("Reward", &ShowAd::Reward);)

void ShowAd::fields(Fields& f) {
  Super::fields(f);
  f("TxtMeshProOBJ", TxtMeshProOBJ);
}

void ShowAd::WatchAd() {
  // The reward may come after this button is gone (a scene load during the ad).
  Ref<ShowAd> self = this;
  AdsManager::RequestRewardedAd([self] {
    if (ShowAd* s = self.get()) s->Reward();
  });
}

void ShowAd::Reward() {
  if (GameObject* t = TxtMeshProOBJ.get()) t->setActive(true);
}

}  // namespace spruce
