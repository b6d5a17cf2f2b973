#pragma once
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace engine {

// A local date and time (no time zone). Differences between two of them are in seconds.
struct DateTime {
  int year = 2000, month = 1, day = 1, hour = 0, minute = 0, second = 0;

  // Seconds since 1970-01-01 00:00:00 counted in the same calendar.
  int64_t toSeconds() const;
  static DateTime fromSeconds(int64_t seconds);
  DateTime plusSeconds(int64_t s) const { return fromSeconds(toSeconds() + s); }
  // "2025-03-01 14:05:09", and back; nullopt for anything else.
  std::string toString() const;
  static std::optional<DateTime> parse(const std::string& text);
  auto operator<=>(const DateTime&) const = default;
};

struct VibrationRecord {
  std::string pattern;  // "heavy impact", "device"...
  int durationMs = 0;
  double realTime = 0;  // Device::realTime() when it was asked for
};

struct UrlRecord {
  std::string url;
  bool opened = false;
  std::string reason;  // why it was refused
};

// What a platform provides. The desktop one asks SDL and the system clocks; the test one is set
// by the test. Device holds the rules above them (overrides, the allowed web pages, the logs).
class DevicePlatform {
 public:
  virtual ~DevicePlatform() = default;
  virtual int systemMemoryMB() = 0;
  virtual bool networkReachable() { return true; }
  virtual void vibrate(const std::string& pattern, int durationMs) = 0;
  // Called only with an allowed page; false when the platform could not open it.
  virtual bool openURL(const std::string& url) = 0;
  virtual DateTime now() = 0;
  virtual double realTime() = 0;  // seconds, steady, from start
};

// The desktop: SDL_GetSystemRAM, SDL_OpenURL, the local clock and a steady clock. A desktop
// has no vibration motor; vibrations are only logged.
class DesktopDevice : public DevicePlatform {
 public:
  DesktopDevice();
  int systemMemoryMB() override;
  void vibrate(const std::string& pattern, int durationMs) override {}
  bool openURL(const std::string& url) override;
  DateTime now() override;
  double realTime() override;

 private:
  int64_t startTicks_ = 0;
};

// For tests: fixed memory, clocks the test sets or advances, pages recorded instead of opened.
class TestDevice : public DevicePlatform {
 public:
  int memoryMB = 4096;
  bool network = true;
  DateTime wallClock{2025, 1, 1, 12, 0, 0};
  double clock = 0;
  std::vector<std::string> opened;

  int systemMemoryMB() override { return memoryMB; }
  bool networkReachable() override { return network; }
  void vibrate(const std::string& pattern, int durationMs) override {}
  bool openURL(const std::string& url) override {
    opened.push_back(url);
    return true;
  }
  DateTime now() override { return wallClock; }
  double realTime() override { return clock; }
  // Moves both clocks on.
  void advance(double seconds);
};

// The game's view of the phone: memory size, network reachability, vibration, web pages and
// clocks. Settings read when the device is (re)made (AppSettings):
//   "memory-mb"  a memory size in MB that replaces the platform's
//   "offline"    "1" starts offline
//   "web-host"   the host of the game's web pages (default "spruce.example")
//   "open-urls"  "1" lets the game open its web pages in the browser (refused otherwise)
// Each new world (each run of the game) re-reads them and clears the overrides and the logs;
// the platform stays, so a test can set up its TestDevice before the game boots.
class Device {
 public:
  static constexpr const char* kDefaultWebHost = "spruce.example";
  static constexpr const char* kPolicyPath = "/web/policy";
  static constexpr const char* kTermsPath = "/web/termmsandconditions";

  // The platform in use (the desktop one unless a test set another).
  static DevicePlatform& platform();
  static void setPlatform(std::unique_ptr<DevicePlatform> platform);
  // A fresh test device in use, settings re-read, logs cleared.
  static TestDevice& useTestDevice();
  // The desktop platform, settings re-read, no overrides, logs cleared.
  static void reset();
  // Settings re-read, no overrides, logs cleared; the platform stays.
  static void restart();

  static int systemMemoryMB();
  // Replaces the platform's memory size; 0 or less goes back to the platform's.
  static void setSystemMemoryMB(int mb);

  // Reachable unless the platform has no network, or a setting, a test or the desktop's key
  // turned it off.
  static bool reachable();
  static void setReachable(bool reachable);

  static void vibrate(const std::string& pattern, int durationMs);
  static const std::vector<VibrationRecord>& vibrations();

  // The address of one of the game's pages: "https://" + host + path.
  static std::string webPageURL(const std::string& path);
  // Opens one of the game's pages in the browser: only https on the configured host with one of
  // the fixed paths, exactly, and only when enabled. Anything else is refused and logged.
  static bool openURL(const std::string& url);
  static const std::vector<UrlRecord>& urlRequests();
  static void setURLOpeningEnabled(bool enabled);
  static bool urlOpeningEnabled();
  static void setWebHost(const std::string& host);
  static const std::string& webHost();

  static DateTime now();
  static double realTime();

  // Logs keep this many of the latest entries.
  static constexpr size_t kMaxRecords = 10000;
};

}  // namespace engine
