#pragma once
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"
#include "game/services/sdk/ReviewSdk.h"

namespace spruce {

// Asks the platform's in-app review service to show its review dialog. It has no operations of
// its own: each activation of the object that carries it makes one request (the rating prompt
// activates that object after a high rating).
//
// The request: a review flow is asked for; without an error its ticket launches the flow,
// whose result is not looked at; then the ticket is dropped. An error of the request ends it
// with no launch.
class R_Manager : public engine::Component {
  SPRUCE_COMPONENT(R_Manager, engine::Component)

  void onEnable() override;

  // The review client of the running request (made when it starts).
  sdk::ReviewService* _reviewManager = nullptr;
  // The ticket between the request and the launch; empty before and after.
  std::optional<sdk::ReviewInfo> _playReviewInfo;

  // Requests made by this component (each activation starts one).
  int requestsStarted() const { return requests_; }
  // The running request has ended (the dialog was launched and closed, or an error ended it).
  bool requestDone() const { return done_; }

 private:
  engine::Routine requestReview();
  int requests_ = 0;
  bool done_ = false;
};

}  // namespace spruce
