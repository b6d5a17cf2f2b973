#pragma once
#include <cstdint>
#include <string>

namespace spruce::sdk {

// A paid impression as the mediation SDK reports it.
struct MediationAdInfo {
  std::string networkName;       // the network that served the ad
  std::string adUnitIdentifier;  // the mediation ad unit
  std::string format;            // the SDK's own format text
  double revenue = 0;            // in US dollars
};

// A paid event of the second ads SDK: the value in millionths of the currency unit.
struct AdmobAdValue {
  int64_t valueMicros = 0;
  std::string currencyCode = "USD";
  int precision = 0;
};

}  // namespace spruce::sdk
