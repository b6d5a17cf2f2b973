/*
 * Handles the rate-us pop-up from opening to closing, reporting each step to analytics. A star tap
 * fixes the rating, redraws the stars and leads, at once or by way of the review object, to
 * closeLater, which closes the pop-up after a delay.
 */
#include "game/frontend/RatingScript.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/render/Sprite.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManager.h"
#include "game/core/Safely.h"
#include "game/core/Statics.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(RatingScript, m("OnStarClick", &RatingScript::OnStarClick);
                m("UpdateStars", &RatingScript::UpdateStars);
                m("CloseRateUs", &RatingScript::CloseRateUs);
                m("AnimateStar", &RatingScript::AnimateStar);
                m("OpenPlayStoreFallback", &RatingScript::OpenPlayStoreFallback);)

namespace {
void event(const std::string& name) {
  safely("analytics", [&name] { Statics::GA_CustomStringEvent(name); });
}
void closePopUp() {
  safely("rate-us pop-up", [] {
    if (GameManager* g = GameManager::instance.get()) g->RateUsState(false);
  });
}
}  // namespace

void RatingScript::fields(Fields& f) {
  Super::fields(f);
  f("stars", stars);
  f("starsToOff", starsToOff);
  f("filledStar", filledStar);
  f("unfilledStar", unfilledStar);
  f("RateUsManager", RateUsManager);
}

void RatingScript::start() {
  event("RateUsOpen");
  UpdateStars(0);
}

void RatingScript::UpdateStars(int r) {
  // Fills the first r stars: 3 lights indexes 0 to 2, and 0 clears them all, as start does.
  for (size_t i = 0; i < stars.size(); ++i)
    if (Image* im = stars[i].get()) im->sprite = int(i) < r ? filledStar : unfilledStar;
}

void RatingScript::OnStarClick(int starIndex) {
  // Checked before rated_ is set, so a wrong index does not use up the one rating.
  if (starIndex < 0 || starIndex >= kStars) {
    Log::error("RatingScript: no star " + std::to_string(starIndex) + " (0 to 4)");
    return;
  }
  if (rated_) return;
  rated_ = true;
  rating = starIndex + 1;
  UpdateStars(rating);
  // Star index 3 gives rating 4 and takes the review path. Both branches end in closeLater, so the
  // pop-up closes either way.
  if (rating >= 4)
    OpenPlayStoreFallback();
  else
    startRoutine(closeLater());
  for (auto& o : starsToOff)
    if (GameObject* g = o.get()) g->setActive(false);
  event("RatingGiven" + std::to_string(rating));
}

void RatingScript::OpenPlayStoreFallback() {
  if (GameObject* r = RateUsManager.get()) r->setActive(true);
  startRoutine(closeLater());
}

Routine RatingScript::closeLater() {
  co_await wait(1.5);
  event("RateUsClose");
  closePopUp();
}

// Closes at once, without closeLater's wait.
void RatingScript::CloseRateUs() {
  event("RateUsClose");
  closePopUp();
}

void RatingScript::AnimateStar(int starIndex) {
  if (starIndex < 0 || size_t(starIndex) >= stars.size() || !stars[size_t(starIndex)]) return;
  Transform* t = &stars[size_t(starIndex)]->transform();
  Tweens::kill(t);
  // Relative, so each call adds one full turn to the star's current angle.
  Tweens::localRotate(t, 360, 0.8f).setRelative().setEase(Ease::OutBack);
}

}  // namespace spruce
