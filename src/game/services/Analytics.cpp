/*
 * Turns paid-ad callbacks and custom texts into reports for the analytics and attribution
 * services, and starts the game-analytics service once. AdRevenue is the entry for paid events: it
 * sends the impression event and the attribution revenue itself and leaves the second analytics
 * service's report to AppmetricaAnalytics. That class only builds and sends, without catching
 * anything, so the guards sit in AdRevenue's methods. Mediation revenue is passed on as it
 * arrives, while the second SDK's values come in micros and are converted first.
 */
#include "game/services/Analytics.h"

#include <cctype>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/World.h"
#include "game/core/Safely.h"
#include "game/services/sdk/AnalyticsServices.h"

namespace spruce {

using sdk::AnalyticsServices;

SPRUCE_REGISTER(Analytics)

void Analytics::awake() {
  // A copy that does not win the claim leaves here, so the service is not initialized a second
  // time.
  if (!engine::claimPersistentSingleton(inst, *this)) return;
  if (!safely("Analytics: starting the game-analytics service",
              [] { AnalyticsServices::gameAnalytics().initialize(); }))
    engine::Log::warning("Analytics: the game-analytics service did not start");
}

const char* toString(AnalyticsType t) {
  switch (t) {
    case AnalyticsType::Extras:
      return "Extras";
    case AnalyticsType::GameData:
      return "GameData";
  }
  // Reached only by a value outside the enumerators, such as a number cast to the type; it then
  // counts as Extras.
  return "Extras";
}

namespace {

std::string lowerCased(std::string s) {
  // The cast matters: std::tolower is undefined for negative values, which a plain char can hold
  // for non-ASCII bytes. The change works byte by byte.
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

std::optional<std::string> placementFor(AppmetricaAnalytics::AdFormat format,
                                        const std::string& placementName) {
  // An absent placement is nullopt rather than an empty text. Interstitial with "Home" gives
  // "home"; Banner with "Home" gives nullopt, and so does any format with an empty name.
  if (placementName.empty() || !AppmetricaAnalytics::isValidPlacementName(format))
    return std::nullopt;
  return lowerCased(placementName);
}

// A text as a JSON string (quotes and backslashes escaped).
std::string quoted(const std::string& s) {
  // The JSON library also adds the surrounding quotes and escapes control characters. It throws on
  // text that is not valid UTF-8.
  return nlohmann::json(s).dump();
}

}  // namespace

sdk::AdRevenueType AppmetricaAnalytics::GetAdType(AdFormat format) {
  switch (format) {
    case AdFormat::Banner:
      return sdk::AdRevenueType::Banner;
    case AdFormat::MREC:
      return sdk::AdRevenueType::Mrec;
    case AdFormat::Interstitial:
      return sdk::AdRevenueType::Interstitial;
    case AdFormat::Rewarded:
      return sdk::AdRevenueType::Rewarded;
    case AdFormat::NativeAd:
      return sdk::AdRevenueType::Native;
    case AdFormat::AppOpen:
      return sdk::AdRevenueType::Other;
  }
  // App-open ads have no type of their own in this mapping and share Other with values outside the
  // enumerators.
  return sdk::AdRevenueType::Other;
}

bool AppmetricaAnalytics::isValidPlacementName(AdFormat format) {
  return format == AdFormat::Interstitial || format == AdFormat::Rewarded;
}

bool AppmetricaAnalytics::IsNullOrEmpty(const std::vector<std::string>* list) {
  return !list || list->empty();
}

void AppmetricaAnalytics::ReportRevenue_Applovin(const sdk::MediationAdInfo* impression,
                                                 AdFormat format,
                                                 const std::string& placementName) {
  if (!impression) return;
  sdk::AdRevenueReport r;
  r.amount = impression->revenue;
  r.currency = "USD";
  r.adType = GetAdType(format);
  r.adNetwork = impression->networkName;
  r.adUnitId = impression->adUnitIdentifier;
  r.placement = placementFor(format, placementName);
  AnalyticsServices::secondAnalytics().reportAdRevenue(r);
}

void AppmetricaAnalytics::ReportRevenue_Admob(const sdk::AdmobAdValue* value, AdFormat format,
                                              const std::string& adUnit,
                                              const std::string& placementName) {
  if (!value) return;
  sdk::AdRevenueReport r;
  r.amount = AdRevenue::AmountFromMicros(value->valueMicros);
  r.currency = "USD";
  r.adType = GetAdType(format);
  r.adNetwork = "Admob_Native";
  r.adUnitId = adUnit;
  r.placement = placementFor(format, placementName);
  AnalyticsServices::secondAnalytics().reportAdRevenue(r);
}

// Opens one object per text except the last, writes the last as the innermost value, then closes
// as many braces as were opened. For "level" and "5" the loop adds {"level": , then "5" and one
// brace follow, giving {"level":"5"}. A single text opens no object and comes out as a bare JSON
// string. The result is returned by value, so clearing the builder in a later call does not change
// it.
std::string AppmetricaAnalytics::GetJsonFromParams(const std::vector<std::string>& params) {
  // One builder for every call, as the reports are built one at a time on the main thread.
  static std::string builder;
  builder.clear();
  // Needed before the lines below: on an empty vector back() is undefined and size() - 1 would
  // wrap to a huge brace count.
  if (params.empty()) return builder;
  for (size_t i = 0; i + 1 < params.size(); ++i) builder += "{" + quoted(params[i]) + ":";
  builder += quoted(params.back());
  builder.append(params.size() - 1, '}');
  return builder;
}

void AppmetricaAnalytics::ReportCustomEvent(AnalyticsType type,
                                            const std::vector<std::string>& params) {
  if (IsNullOrEmpty(&params)) return;
  AnalyticsServices::secondAnalytics().reportEvent(toString(type), GetJsonFromParams(params));
}

float AdRevenue::AmountFromMicros(int64_t micros) {
  // 2,500,000 micros become 2.5. A float holds whole numbers exactly only up to 16,777,216, so
  // amounts above about 16.78 units can already be rounded before the division.
  return float(micros) / 1000000.0f;
}

void AdRevenue::MediationRevenuePaid(const sdk::MediationAdInfo& impression) {
  // Both calls share one guard, so if the event throws, the attribution revenue for this
  // impression is not sent.
  safely("mediation ad revenue", [&] {
    AnalyticsServices::remoteAnalytics().logEvent("ad_impression",
                                                  {{"ad_platform", std::string("AppLovin")},
                                                   {"ad_source", impression.networkName},
                                                   {"ad_unit_name", impression.adUnitIdentifier},
                                                   {"ad_format", impression.format},
                                                   {"value", impression.revenue},
                                                   {"currency", std::string("USD")}});
    sdk::AttributionAdRevenue a;
    a.source = "applovin_max_sdk";
    a.revenue = impression.revenue;
    a.currency = "USD";
    a.network = impression.networkName;
    // The format leads the unit id, so format "BANNER" with unit "abc" is tracked as "BANNER_abc".
    a.adUnit = impression.format + "_" + impression.adUnitIdentifier;
    AnalyticsServices::attribution().trackAdRevenue(a);
  });
}

void AdRevenue::MediationRevenuePerFormat(const sdk::MediationAdInfo& impression,
                                          AppmetricaAnalytics::AdFormat format) {
  safely("mediation revenue report",
         [&] { AppmetricaAnalytics::ReportRevenue_Applovin(&impression, format, ""); });
}

void AdRevenue::admobImpressionEvent(float amount) {
  safely("ad impression event", [&] {
    AnalyticsServices::remoteAnalytics().logEvent("ad_impression",
                                                  {{"ad_platform", std::string("AdMob")},
                                                   {"value", double(amount)},
                                                   {"currency", std::string("USD")}});
  });
}

void AdRevenue::AdmobRevenuePaid(const sdk::AdmobAdValue& value,
                                 AppmetricaAnalytics::AdFormat format) {
  // Converted once for attribution and the impression event; the report further down takes the raw
  // micros and converts them itself through the same function, so the three amounts agree.
  const float amount = AmountFromMicros(value.valueMicros);
  safely("admob ad revenue", [&] {
    sdk::AttributionAdRevenue a;
    a.source = "admob_sdk";
    a.revenue = amount;
    a.currency = "USD";
    AnalyticsServices::attribution().trackAdRevenue(a);
  });
  admobImpressionEvent(amount);
  // The empty unit is sent as it is, while the empty placement name makes placementFor leave the
  // placement out.
  safely("admob revenue report",
         [&] { AppmetricaAnalytics::ReportRevenue_Admob(&value, format, "", ""); });
}

void AdRevenue::BigBannerRevenuePaid(const sdk::AdmobAdValue& value) {
  engine::Log::info("BigBanner view paid " + std::to_string(value.valueMicros) + " " +
                    value.currencyCode + ".");
  admobImpressionEvent(AmountFromMicros(value.valueMicros));
  safely("big banner revenue report", [&] {
    AppmetricaAnalytics::ReportRevenue_Admob(&value, AppmetricaAnalytics::AdFormat::MREC, "", "");
  });
}

}  // namespace spruce
