#pragma once
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/services/sdk/ServiceLog.h"
#include "game/services/sdk/ServiceScript.h"

namespace spruce::sdk {

// The ticket a review-flow request gives, needed to launch the flow.
struct ReviewInfo {
  int id = 0;
};

// An asynchronous step of the review service: done later, with an error code (0: none).
template <class Result>
struct ReviewOperation {
  bool isDone = false;
  int error = 0;
  Result result{};
};
struct NoResult {};

// The platform's in-app review service (one client per request).
class ReviewService {
 public:
  virtual ~ReviewService() = default;
  virtual std::shared_ptr<ReviewOperation<ReviewInfo>> requestReviewFlow() = 0;
  virtual std::shared_ptr<ReviewOperation<NoResult>> launchReviewFlow(const ReviewInfo& info) = 0;
};

// The stand-in: a launched flow shows a small card that closes by itself (or by its button),
// and the launch completes when it closes.
class StandInReview : public ReviewService, public StandInService {
 public:
  explicit StandInReview(const ReviewScript& script = {});
  ~StandInReview() override;
  std::shared_ptr<ReviewOperation<ReviewInfo>> requestReviewFlow() override;
  std::shared_ptr<ReviewOperation<NoResult>> launchReviewFlow(const ReviewInfo& info) override;
  engine::GameObject* card() const { return card_.get(); }

 private:
  void closeCard();
  ReviewScript script_;
  int nextTicket_ = 1;
  engine::Ref<engine::GameObject> card_;
  std::shared_ptr<ReviewOperation<NoResult>> launching_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace spruce::sdk
