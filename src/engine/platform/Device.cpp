/*
 * Answers for memory, network and clocks, and logs vibrations and web page requests, on top of a
 * replaceable platform. One static state holds the platform, the settings and the logs. Most calls
 * reach it through configured(), which reads the settings and makes a desktop platform if that has
 * not happened yet. Overrides and page rules are applied here, before the platform is asked;
 * restart() re-reads the settings and clears the logs but leaves the platform alone.
 */
#include "engine/platform/Device.h"

#include <SDL.h>

#include <chrono>
#include <cstdio>
#include <ctime>

#include "engine/core/Log.h"
#include "engine/platform/Modules.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

// Days from 1970-01-01 to a date of the proleptic Gregorian calendar, and back.
int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
  // Years are counted from March, which puts the leap day last; January and February belong to the
  // year before. 1970-01-01 becomes year 1969, day 306, and the sum comes to 719468, which the
  // final subtraction turns into 0.
  y -= m <= 2;
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const unsigned yoe = unsigned(y - era * 400);
  // With March as month 0, (153 * month + 2) / 5 gives the days before it: 0, 31, 61, 92 and so
  // on.
  const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
  const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  return era * 146097 + int64_t(doe) - 719468;
}

void civilFromDays(int64_t z, int& y, int& m, int& d) {
  z += 719468;
  // Rounds down for negative z too, so the day within the 400-year cycle stays non-negative and
  // fits the unsigned arithmetic below.
  const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
  const unsigned doe = unsigned(z - era * 146097);
  const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
  const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
  const unsigned mp = (5 * doy + 2) / 153;
  d = int(doy - (153 * mp + 2) / 5 + 1);
  // Undoes the March-based count: month 10 becomes January, and the next line then adds one to the
  // year.
  m = int(mp < 10 ? mp + 3 : mp - 9);
  y = int(int64_t(yoe) + era * 400 + (m <= 2));
}

int daysInMonth(int y, int m) {
  static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
  bool leap = (y % 4 == 0 && y % 100 != 0) || y % 400 == 0;
  // Indexes the table directly, so the month must be 1 to 12; parse() checks that before calling.
  return m == 2 && leap ? 29 : days[m - 1];
}

bool validHost(const std::string& h) {
  if (h.empty() || h.size() > 253 || h.front() == '.' || h.back() == '.') return false;
  for (char c : h)
    if (!((c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '.' || c == '-')) return false;
  return true;
}

// A URL as it may be shown in the log: printable, not too long.
std::string printable(const std::string& s) {
  std::string out;
  // Line breaks and other control characters become '?', so a logged URL stays on one line.
  for (char c : s.substr(0, 200)) out += (c >= 0x20 && c < 0x7f) ? c : '?';
  if (s.size() > 200) out += "...";
  return out;
}

template <class T>
void keep(std::vector<T>& v, T item) {
  // Half the log goes at once, 10000 entries down to 5000, so the costly erase from the front
  // happens rarely.
  if (v.size() >= Device::kMaxRecords) v.erase(v.begin(), v.begin() + Device::kMaxRecords / 2);
  v.push_back(std::move(item));
}

struct DeviceState {
  std::unique_ptr<DevicePlatform> platform;
  bool configured = false;
  int memoryOverride = 0;
  bool offline = false;
  std::string host = Device::kDefaultWebHost;
  bool urlsEnabled = false;
  std::vector<VibrationRecord> vibrations;
  std::vector<UrlRecord> urls;
};

DeviceState& state() {
  static DeviceState s;
  return s;
}

void readSettings(DeviceState& s) {
  s.configured = true;
  s.memoryOverride = 0;
  if (std::string mb = AppSettings::get("memory-mb"); !mb.empty()) {
    try {
      // Throws when there are no leading digits or the value does not fit an int; both leave the
      // override at 0, meaning none.
      s.memoryOverride = std::stoi(mb);
    } catch (...) {
      Log::warning("device: setting memory-mb '" + printable(mb) + "' is not a number; ignored");
    }
  }
  s.offline = AppSettings::get("offline") == "1";
  s.host = Device::kDefaultWebHost;
  // The default is already in place, so a host that setWebHost() rejects leaves the default
  // standing.
  if (std::string h = AppSettings::get("web-host"); !h.empty()) Device::setWebHost(h);
  s.urlsEnabled = AppSettings::get("open-urls") == "1";
  s.vibrations.clear();
  s.urls.clear();
}

DeviceState& configured() {
  DeviceState& s = state();
  if (!s.configured) readSettings(s);
  if (!s.platform) s.platform = std::make_unique<DesktopDevice>();
  return s;
}

detail::ModuleRegistrar deviceModule(1, "device", [](World&) { Device::restart(); });

}  // namespace

int64_t DateTime::toSeconds() const {
  return daysFromCivil(year, unsigned(month), unsigned(day)) * 86400 + hour * 3600 + minute * 60 +
         second;
}

DateTime DateTime::fromSeconds(int64_t s) {
  // Rounds down so the time of day is never negative: -1 gives day -1 and 86399 seconds left,
  // which is 1969-12-31 23:59:59.
  int64_t days = s >= 0 ? s / 86400 : -((-s + 86399) / 86400);
  int64_t rest = s - days * 86400;
  DateTime t;
  civilFromDays(days, t.year, t.month, t.day);
  t.hour = int(rest / 3600);
  t.minute = int(rest / 60 % 60);
  t.second = int(rest % 60);
  return t;
}

std::string DateTime::toString() const {
  char buf[40];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02d %02d:%02d:%02d", year, month, day, hour, minute,
                second);
  return buf;
}

std::optional<DateTime> DateTime::parse(const std::string& text) {
  DateTime t;
  int used = 0;
  // The length, the six fields and the count from %n must all agree, so trailing text fails.
  if (text.size() != 19 ||
      std::sscanf(text.c_str(), "%4d-%2d-%2d %2d:%2d:%2d%n", &t.year, &t.month, &t.day, &t.hour,
                  &t.minute, &t.second, &used) != 6 ||
      used != 19)
    return std::nullopt;
  // The month is tested before daysInMonth() uses it as an index. The negative checks matter
  // because %2d also reads a value such as "-9".
  if (t.month < 1 || t.month > 12 || t.day < 1 || t.day > daysInMonth(t.year, t.month) ||
      t.hour > 23 || t.minute > 59 || t.second > 59 || t.hour < 0 || t.minute < 0 || t.second < 0)
    return std::nullopt;
  return t;
}

DesktopDevice::DesktopDevice()
    : startTicks_(std::chrono::steady_clock::now().time_since_epoch().count()) {}

int DesktopDevice::systemMemoryMB() {
  return SDL_GetSystemRAM();
}

bool DesktopDevice::openURL(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) == 0) return true;
  Log::warning("device: the browser did not open " + url + ": " + SDL_GetError());
  return false;
}

DateTime DesktopDevice::now() {
  std::time_t t = std::time(nullptr);
  std::tm local{};
  localtime_r(&t, &local);
  // tm counts years from 1900 and months from 0. A leap second, 60, is held at 59 to stay in the
  // range parse() accepts.
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday,
          local.tm_hour,        local.tm_min,     std::min(local.tm_sec, 59)};
}

double DesktopDevice::realTime() {
  using namespace std::chrono;
  auto now = steady_clock::now().time_since_epoch().count();
  return double(now - startTicks_) * steady_clock::period::num / steady_clock::period::den;
}

void TestDevice::advance(double seconds) {
  clock += seconds;
  // The wall clock holds whole seconds, so the step is rounded: 1.6 moves it by 2, while the
  // steady clock moves by 1.6.
  wallClock = wallClock.plusSeconds(int64_t(std::llround(seconds)));
}

DevicePlatform& Device::platform() {
  return *configured().platform;
}

void Device::setPlatform(std::unique_ptr<DevicePlatform> platform) {
  // Null puts the desktop platform back, so a platform is in place afterwards either way.
  configured().platform = platform ? std::move(platform) : std::make_unique<DesktopDevice>();
}

TestDevice& Device::useTestDevice() {
  DeviceState& s = state();
  readSettings(s);
  auto t = std::make_unique<TestDevice>();
  // Moving the unique_ptr does not move the device, so this reference holds until another platform
  // replaces it.
  TestDevice& ref = *t;
  s.platform = std::move(t);
  return ref;
}

void Device::restart() {
  readSettings(state());
}

void Device::reset() {
  DeviceState& s = state();
  readSettings(s);
  s.platform = std::make_unique<DesktopDevice>();
}

int Device::systemMemoryMB() {
  DeviceState& s = configured();
  return s.memoryOverride > 0 ? s.memoryOverride : s.platform->systemMemoryMB();
}

void Device::setSystemMemoryMB(int mb) {
  configured().memoryOverride = mb > 0 ? mb : 0;
}

bool Device::reachable() {
  DeviceState& s = configured();
  // Both must agree: setReachable(true) lifts the override but cannot supply a network the
  // platform lacks.
  return !s.offline && s.platform->networkReachable();
}

void Device::setReachable(bool reachable) {
  DeviceState& s = configured();
  // An unchanged state returns early and logs nothing.
  if (s.offline == !reachable) return;
  s.offline = !reachable;
  Log::info(reachable ? "device: network reachable" : "device: network off");
}

void Device::vibrate(const std::string& pattern, int durationMs) {
  DeviceState& s = configured();
  keep(s.vibrations, VibrationRecord{pattern, std::max(0, durationMs), s.platform->realTime()});
  s.platform->vibrate(pattern, std::max(0, durationMs));
}

// This is the live log, so a later vibrate() can move or erase its entries; copy whatever has to
// be kept.
const std::vector<VibrationRecord>& Device::vibrations() {
  return configured().vibrations;
}

std::string Device::webPageURL(const std::string& path) {
  return "https://" + configured().host + path;
}

// The checks run from general to specific, and the first that fails gives the logged reason. The
// character after the host must be a slash, or a longer host that merely begins with the
// configured one would match. The page comparison covers the whole string, so an added query or
// trailing slash is refused. Refusals and platform failures are recorded as well as successes.
bool Device::openURL(const std::string& url) {
  DeviceState& s = configured();
  const std::string prefix = "https://" + s.host;
  std::string reason;
  if (url.rfind("https://", 0) != 0)
    reason = "only https pages open";
  else if (url.compare(0, prefix.size(), prefix) != 0 ||
           (url.size() > prefix.size() && url[prefix.size()] != '/'))
    reason = "not the game's web host " + s.host;
  else if (url != prefix + kPolicyPath && url != prefix + kTermsPath)
    reason = "not one of the game's pages";
  else if (!s.urlsEnabled)
    reason = "opening web pages is switched off";
  if (!reason.empty()) {
    Log::warning("device: open URL refused: " + printable(url) + ": " + reason);
    keep(s.urls, UrlRecord{url, false, reason});
    return false;
  }
  bool ok = s.platform->openURL(url);
  keep(s.urls, UrlRecord{url, ok, ok ? "" : "the platform could not open it"});
  if (ok) Log::info("device: opened " + url);
  return ok;
}

const std::vector<UrlRecord>& Device::urlRequests() {
  return configured().urls;
}

void Device::setURLOpeningEnabled(bool enabled) {
  configured().urlsEnabled = enabled;
}
bool Device::urlOpeningEnabled() {
  return configured().urlsEnabled;
}

void Device::setWebHost(const std::string& host) {
  // Takes the state directly because readSettings() calls this while the settings are still being
  // loaded.
  DeviceState& s = state();
  if (!validHost(host)) {
    Log::warning("device: web host '" + printable(host) + "' is not a plain host name; keeping " +
                 s.host);
    return;
  }
  s.host = host;
}

const std::string& Device::webHost() {
  return configured().host;
}

DateTime Device::now() {
  return configured().platform->now();
}
double Device::realTime() {
  return configured().platform->realTime();
}

}  // namespace engine
