#pragma once
#include <optional>
#include <string>
#include <vector>

namespace spruce::sdk {

// How one ad format of an ads SDK behaves. Times are seconds of real time.
struct AdFormatScript {
  int loadFailures = 0;      // the next N loads fail (counted; later loads succeed)
  bool alwaysFails = false;  // every load fails
  int showFailures = 0;      // the next N shows fail to display
  double loadSeconds = 0;    // from a load to its callback
  double cardSeconds = 2;    // the full-screen card's countdown
  bool closedEarly = false;  // the card closes by itself before its countdown ends: no reward
};

// One ads SDK (the mediation SDK or the second mobile-ads SDK).
struct AdsSdkScript {
  enum class Init { Ok, Never, NoStatus };
  Init init = Init::Ok;
  double initSeconds = 0;
  AdFormatScript interstitial, rewarded, banner, mrec, appOpen;
  double revenue = 0.0015;  // US dollars of each paid impression
  bool throwOnNextCall = false;
};

// The consent-form SDK and the platform's stored consent values.
struct ConsentScript {
  bool updateError = false;
  bool formAvailable = true;
  bool loadError = false;
  bool showError = false;
  // Consent status before the player chose: "required", "notRequired", "obtained", "unknown";
  // "auto" is required until consent values are stored, then obtained.
  std::string status = "auto";
  bool stillRequired = false;      // the status stays "required" after the form is dismissed
  std::string choice = "consent";  // what the card answers by itself: "consent", "noConsent", "tap"
  double choiceSeconds = 2;        // when it answers
  double latency = 0;
  bool throwOnNextCall = false;
};

// The remote-configuration service's fetch, or the game-analytics service's remote values.
struct RemoteScript {
  std::string dependency = "available";    // first provider: "available" or a failing status
  std::string fetch = "success";           // first provider: "success", "failure", "pending"
  double latency = 0;                      // from the request to the answer (a late fetch)
  bool never = false;                      // second provider: the values never become ready
  std::vector<std::string> unconvertible;  // keys whose text converts to nothing
  bool throwOnNextCall = false;
};

struct ReviewScript {
  int requestError = 0;  // an error code of the review-flow request (0: none)
  int launchError = 0;   // an error code of the launch (0: none)
  double latency = 0;
  double cardSeconds = 2;
  bool throwOnNextCall = false;
};

struct ToastScript {
  bool bridge = true;  // false: the platform bridge is missing, toasts show nothing
  bool throwOnNextCall = false;
};

// The outcomes of every stand-in service, read from `--services FILE` or built by a test.
struct ServiceScript {
  bool offline = false;  // the device starts without network: loads and fetches fail
  AdsSdkScript mediation, mobileAds;
  ConsentScript consent;
  RemoteScript remoteConfig, gameAnalyticsRemote;
  ReviewScript review;
  ToastScript toast;

  // Reads a script: a JSON object with any of the sections above ("mediation", "mobileAds",
  // "consent", "remoteConfig", "gameAnalyticsRemote", "review", "toast", "offline"). Every key
  // must be known and of the right type; nullopt with the path of the first fault otherwise.
  static std::optional<ServiceScript> parse(const std::string& text, std::string& error);
};

}  // namespace spruce::sdk
