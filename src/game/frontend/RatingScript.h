#pragma once
#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Image;
class Sprite;
}  // namespace engine

namespace spruce {

// The rate-us pop-up's content: five stars; four or five start the in-app review request, and
// any rating closes the pop-up 1.5 s later. A prompt takes one rating: later taps do nothing.
class RatingScript : public engine::Component {
  SPRUCE_COMPONENT(RatingScript, engine::Component)
  static constexpr int kStars = 5;
  std::vector<engine::Ref<engine::Image>> stars;
  std::vector<engine::Ref<engine::GameObject>> starsToOff;
  std::shared_ptr<engine::Sprite> filledStar, unfilledStar;
  int rating = 0;
  engine::Ref<engine::GameObject> RateUsManager;  // the review requester, off until a high rating

  void fields(engine::Fields& f) override;
  void start() override;
  void OnStarClick(int starIndex);
  void UpdateStars(int r);
  void CloseRateUs();
  void AnimateStar(int starIndex);
  void OpenPlayStoreFallback();

 private:
  engine::Routine closeLater();
  bool rated_ = false;
};

}  // namespace spruce
