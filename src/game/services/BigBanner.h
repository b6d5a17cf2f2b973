#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "game/services/sdk/MobileAdsSdk.h"

namespace spruce {

// A medium rectangle of the second ads SDK that gives way to the mediation SDK's when that one
// has loaded. Its show, hide and request are called from the scenes.
class BigBanner : public engine::Component {
  SPRUCE_COMPONENT(BigBanner, engine::Component)

  static inline engine::Ref<BigBanner> instance;
  static inline std::shared_ptr<sdk::BannerView> bannerView;
  sdk::AdPosition adsPosition = sdk::AdPosition::Center;
  std::string test_bannerID = "sample-banner", bannerID = "sample-banner";

  void fields(engine::Fields& f) override;
  void awake() override { instance = this; }
  void bannerBigBannerShow();
  void bannerBigBannerHide();
  void toSenRquest() { RequestBanner(); }
  void RequestBanner();
};

}  // namespace spruce
