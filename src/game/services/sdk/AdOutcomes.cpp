/*
 * Settles ad loads and shows from a script and the current network state. Both methods count the
 * attempt first, and an empty error text is what marks success.
 */
#include "game/services/sdk/AdOutcomes.h"

#include "engine/platform/Device.h"

namespace spruce::sdk {

const char* toString(AdState s) {
  switch (s) {
    case AdState::NotLoaded:
      return "notLoaded";
    case AdState::Loading:
      return "loading";
    case AdState::Ready:
      return "ready";
    case AdState::Showing:
      return "showing";
    case AdState::Closed:
      return "closed";
  }
  return "notLoaded";
}

bool AdOutcomes::nextLoad(std::string& error) {
  ++loads_;
  error.clear();
  // The first matching reason wins, so a load refused for lack of network does not use up a
  // scripted failure. With loadFailures = 2 and the network up, loads one and two fail and the
  // third succeeds.
  if (!engine::Device::reachable())
    error = "no network";
  else if (script_.alwaysFails)
    error = "no fill";
  else if (scriptedFailures_ < script_.loadFailures)
    error = "no fill (scripted failure " + std::to_string(++scriptedFailures_) + " of " +
            std::to_string(script_.loadFailures) + ")";
  if (error.empty()) return true;
  ++failedLoads_;
  return false;
}

bool AdOutcomes::nextShow(std::string& error) {
  ++shows_;
  error.clear();
  if (shows_ <= script_.showFailures) error = "display failed (scripted)";
  return error.empty();
}

}  // namespace spruce::sdk
