#include "game/services/R_Manager.h"

#include <string>

#include "engine/core/Log.h"
#include "game/services/sdk/Services.h"

namespace spruce {

SPRUCE_REGISTER(R_Manager)

void R_Manager::onEnable() {
  ++requests_;
  done_ = false;
  startRoutine(requestReview());
}

engine::Routine R_Manager::requestReview() {
  std::shared_ptr<sdk::ReviewOperation<sdk::ReviewInfo>> request;
  try {
    _reviewManager = &sdk::Services::review();
    request = _reviewManager->requestReviewFlow();
  } catch (const std::exception& e) {
    engine::Log::warning(std::string("Review request could not be made: ") + e.what());
  }
  if (!request) {
    done_ = true;
    co_return;
  }
  co_await engine::waitUntil([request] { return request->isDone; });
  if (request->error != 0) {
    engine::Log::info("Review request ended with error " + std::to_string(request->error));
    done_ = true;
    co_return;
  }
  _playReviewInfo = request->result;
  std::shared_ptr<sdk::ReviewOperation<sdk::NoResult>> launch;
  try {
    launch = _reviewManager->launchReviewFlow(*_playReviewInfo);
  } catch (const std::exception& e) {
    engine::Log::warning(std::string("Review flow could not be launched: ") + e.what());
  }
  if (launch) co_await engine::waitUntil([launch] { return launch->isDone; });
  _playReviewInfo.reset();
  done_ = true;
}

}  // namespace spruce
