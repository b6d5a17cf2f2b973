#include "game/services/R_Manager.h"

#include <functional>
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

namespace {

// The service's asynchronous steps; a service that throws gives none (and a log line).
template <class Op>
std::shared_ptr<Op> started(const char* what, const std::function<std::shared_ptr<Op>()>& call) {
  try {
    return call();
  } catch (const std::exception& e) {
    engine::Log::warning(std::string(what) + ": " + e.what());
    return nullptr;
  }
}

}  // namespace

engine::Routine R_Manager::requestReview() {
  using Request = sdk::ReviewOperation<sdk::ReviewInfo>;
  using Launch = sdk::ReviewOperation<sdk::NoResult>;
  std::shared_ptr<Request> request = started<Request>("Review request could not be made", [this] {
    _reviewManager = &sdk::Services::review();
    return _reviewManager->requestReviewFlow();
  });
  // The predicates see the operations through plain pointers: the routine's own handles keep
  // them alive while it waits.
  Request* asked = request.get();
  if (asked) co_await engine::waitUntil([asked] { return asked->isDone; });
  if (request && request->error != 0)
    engine::Log::info("Review request ended with error " + std::to_string(request->error));
  if (request && request->error == 0) {
    _playReviewInfo = request->result;
    std::shared_ptr<Launch> launch = started<Launch>("Review flow could not be launched", [this] {
      return _reviewManager->launchReviewFlow(*_playReviewInfo);
    });
    Launch* launched = launch.get();
    if (launched) co_await engine::waitUntil([launched] { return launched->isDone; });
    _playReviewInfo.reset();
  }
  done_ = true;
}

}  // namespace spruce
