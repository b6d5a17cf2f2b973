/*
 * Loads a medium rectangle from the second ads SDK, keeps it hidden, and on a show call prefers
 * the mediation SDK's rectangle when that one is ready. The view is static, so every copy of the
 * component works on the same one. A stored NoAds of 1 makes request, show and hide return at
 * once.
 */
#include "game/services/BigBanner.h"

#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/data/Prefs.h"
#include "engine/physics/EnumField.h"
#include "game/core/Keys.h"
#include "game/services/AdmobIntilization.h"
#include "game/services/AdsManager.h"
#include "game/services/Analytics.h"
#include "game/services/sdk/ServiceQueue.h"
#include "game/services/sdk/Services.h"

namespace spruce {

using engine::Prefs;

// The scenes reach these methods through the quoted names, so changing one here breaks the scene
// calls that use it.
SPRUCE_REGISTER(BigBanner, m("bannerBigBannerShow", &BigBanner::bannerBigBannerShow);
                m("bannerBigBannerHide", &BigBanner::bannerBigBannerHide);
                m("toSenRquest", &BigBanner::toSenRquest);
                m("RequestBanner", &BigBanner::RequestBanner);)

namespace {
constexpr std::pair<const char*, sdk::AdPosition> kPositions[] = {
    {"Top", sdk::AdPosition::Top},
    {"Bottom", sdk::AdPosition::Bottom},
    {"Center", sdk::AdPosition::Center}};
bool noAds() {
  return Prefs::getInt(keys::NoAds) == 1;
}
}  // namespace

void BigBanner::fields(engine::Fields& f) {
  Super::fields(f);
  engine::enumField(f, "adsPosition", adsPosition, kPositions);
  f("test_bannerID", test_bannerID);
  f("bannerID", bannerID);
}

void BigBanner::RequestBanner() {
  if (noAds()) return;
  sdk::guarded("big banner request", [this] {
    // The shared view is replaced on each request; the old one is destroyed first, as dropping the
    // pointer alone need not remove it from the SDK.
    if (bannerView) bannerView->destroy();
    AdmobIntilization* a = AdmobIntilization::_instance.get();
    // The test unit needs both a live AdmobIntilization and its switch on; without that object the
    // regular unit is used.
    const std::string& unit = a && a->isTestIdOn ? test_bannerID : bannerID;
    bannerView = sdk::Services::mobileAds().createBannerView(unit, sdk::AdSize::MediumRectangle,
                                                             adsPosition);
    bannerView->onAdFullScreenContentOpened.add([] {
      if (AdmobIntilization* s = AdmobIntilization::_instance.get()) s->isPausedDuetoAd = true;
    });
    bannerView->onAdPaid.add([](sdk::AdmobAdValue v) {
      engine::Log::info("BigBanner view paid " + std::to_string(v.valueMicros) + " " +
                        v.currencyCode + ".");
      AdRevenue::BigBannerRevenuePaid(v);
    });
    bannerView->loadAd({});
    // Loading starts with the view hidden, so an ad that arrives does not appear over the game
    // unasked.
    bannerView->hide();
  });
}

void BigBanner::bannerBigBannerShow() {
  if (noAds()) return;
  AdsManager* max = AdsManager::instance.get();
  if (Prefs::getInt(keys::MaxAdStop) == 0 && max && max->isMrecLoaded) {
    max->ShowMRECBanner();
    return;
  }
  if (bannerView)
    sdk::guarded("big banner show", [] { bannerView->show(); });
  else
    RequestBanner();
}

void BigBanner::bannerBigBannerHide() {
  if (noAds()) return;
  // Either SDK's rectangle may be the one on screen, so both are told to hide.
  if (AdsManager* max = AdsManager::instance.get()) max->HideMRECBanner();
  if (bannerView) sdk::guarded("big banner hide", [] { bannerView->hide(); });
}

}  // namespace spruce
