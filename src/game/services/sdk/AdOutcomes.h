#pragma once
#include <string>

#include "game/services/sdk/ServiceScript.h"

namespace spruce::sdk {

// Where a stand-in ad is in its life. A full-screen ad is used once: after it closed it must
// be loaded again.
enum class AdState { NotLoaded, Loading, Ready, Showing, Closed };
const char* toString(AdState s);

// The scripted outcomes of one ad format: the next loads and shows, counted.
class AdOutcomes {
 public:
  AdOutcomes() = default;
  explicit AdOutcomes(const AdFormatScript& script) : script_(script) {}

  // Settles the next load: false with the reason when it fails (no network, a counted failure
  // of the script, or every load failing).
  bool nextLoad(std::string& error);
  // Settles the next show: false with the reason when the script makes it fail.
  bool nextShow(std::string& error);
  const AdFormatScript& script() const { return script_; }
  int loads() const { return loads_; }
  int failedLoads() const { return failedLoads_; }

 private:
  AdFormatScript script_;
  int loads_ = 0, failedLoads_ = 0, scriptedFailures_ = 0, shows_ = 0;
};

}  // namespace spruce::sdk
