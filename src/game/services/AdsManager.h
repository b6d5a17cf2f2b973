#pragma once
#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace spruce {

// The ads front: rewarded hand-over, banners and the medium rectangle.
class AdsManager : public engine::Component {
  SPRUCE_COMPONENT(AdsManager, engine::Component)

  static inline engine::Ref<AdsManager> instance;
  // The reward routine handed to the ads service; it runs only when a reward is earned.
  std::function<void()> _rewarded;

  void awake() override;
  void ShowMRECBanner();
  void HideMRECBanner();
  void RequestRewardedAd(std::function<void()> reward);
  bool mrecShown() const { return mrecShown_; }

 private:
  bool mrecShown_ = false;
};

}  // namespace spruce
