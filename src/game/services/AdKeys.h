#pragma once

namespace spruce::keys {

// Stored integer keys of the ads: written as 1 by the device gates, never cleared.
constexpr const char* NoAds = "NoAds";      // no interstitial, coffee break, app-open, big banner
constexpr const char* AdsStop = "AdsStop";  // the second ads SDK is not started
constexpr const char* MaxAdStop = "MaxAdStop";  // the mediation SDK is not started
// Read only: 0 mutes the mediation SDK's ads (absent means 1).
constexpr const char* Audio = "Audio";
// The age gate's answer: 0 not answered, 1 accepted, 2 declined.
constexpr const char* isAgeConsentGiven = "isAgeConsentGiven";

}  // namespace spruce::keys
