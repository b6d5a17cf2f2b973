/*
 * Checks the Device layer, mostly against a test device whose memory, network and clocks the tests
 * set by hand. The fixture installs that device afresh for each test; the tests then change it
 * through its pointer and observe the result through Device's static calls. AppSettings feed the
 * starting state, so a test that changes a setting installs the device again, or calls
 * Modules::installAll, before it looks for the effect. Two tests end by resetting Device to check
 * the real desktop readings, where only loose bounds can be expected.
 */
#include "engine/platform/Device.h"

#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/platform/Modules.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

class DeviceTest : public ::testing::Test {
 protected:
  // The settings are cleared before the device is installed, because installing it picks them up;
  // in the other order a value left by an earlier test could shape this one.
  void SetUp() override {
    Log::clear();
    Log::setEcho(false);
    AppSettings::clear();
    device = &Device::useTestDevice();
  }
  // Settings, device and log echo are shared by the process, so each is put back for whatever test
  // runs next.
  void TearDown() override {
    AppSettings::clear();
    Device::reset();
    Log::setEcho(true);
  }
  // Borrowed from Device, not owned. Tests that call useTestDevice again stop using this pointer
  // and go through the newly returned reference or Device's static calls.
  TestDevice* device = nullptr;
};

TEST_F(DeviceTest, OpensOnlyTheGamesOwnPages) {
  // Opening is off by default, and with it off even the accepted rows would be refused.
  Device::setURLOpeningEnabled(true);
  const std::string policy = "https://spruce.example/web/policy";
  const std::string terms = "https://spruce.example/web/termmsandconditions";
  EXPECT_EQ(Device::webPageURL(Device::kPolicyPath), policy);
  EXPECT_EQ(Device::webPageURL(Device::kTermsPath), terms);

  struct Case {
    std::string url;
    const char* reason;  // nullptr: it opens
  };
  // The scheme is judged first, then the host, then the page, and the reason names the first that
  // fails. Each is matched as exact text with no tidying: capitals, a port, a user part before @,
  // a trailing slash, a query, a fragment or a ".." step all cause a refusal, even where a browser
  // would reach the same page.
  const Case cases[] = {
      {policy, nullptr},
      {terms, nullptr},
      {"http://spruce.example/web/policy", "only https"},
      {"HTTPS://spruce.example/web/policy", "only https"},
      {"javascript:alert(1)", "only https"},
      {"file:///etc/passwd", "only https"},
      {"", "only https"},
      {"https://evil.example/web/policy", "not the game's web host"},
      {"https://spruce.example.evil.example/web/policy", "not the game's web host"},
      {"https://spruce.example@evil.example/web/policy", "not the game's web host"},
      {"https://spruce.example:8443/web/policy", "not the game's web host"},
      {"https://SPRUCE.EXAMPLE/web/policy", "not the game's web host"},
      {"https://spruce.example", "not one of the game's pages"},
      {"https://spruce.example/", "not one of the game's pages"},
      {"https://spruce.example/web/terms", "not one of the game's pages"},
      {"https://spruce.example/web/policy/", "not one of the game's pages"},
      {"https://spruce.example/web/policy?next=https://evil.example",
       "not one of the game's pages"},
      {"https://spruce.example/web/policy#top", "not one of the game's pages"},
      {"https://spruce.example/web/../web/policy", "not one of the game's pages"},
      {"https://spruce.example/web/policy\n", "not one of the game's pages"},
      {"https://spruce.example//web/policy", "not one of the game's pages"},
  };
  // How many addresses should have reached the device so far. It grows only in the accepting
  // branch, so comparing it with the device's list after a refusal shows that nothing slipped
  // through.
  size_t opened = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Emptied for each case so that the refusal warning found below belongs to this address and
    // not to an earlier one.
    Log::clear();
    bool ok = Device::openURL(c.url);
    // Refused requests are recorded as well as opened ones. This is an ASSERT because back() on an
    // empty list is undefined.
    ASSERT_FALSE(Device::urlRequests().empty());
    const UrlRecord& r = Device::urlRequests().back();
    EXPECT_EQ(r.url, c.url);
    if (!c.reason) {
      EXPECT_TRUE(ok);
      EXPECT_TRUE(r.opened);
      ASSERT_EQ(device->opened.size(), ++opened);
      EXPECT_EQ(device->opened.back(), c.url);
    } else {
      EXPECT_FALSE(ok);
      EXPECT_FALSE(r.opened);
      EXPECT_NE(r.reason.find(c.reason), std::string::npos) << r.reason;
      EXPECT_EQ(device->opened.size(), opened);  // the browser never saw it
      EXPECT_TRUE(Log::contains("open URL refused", LogLevel::Warning));
    }
  }
  // Control characters never reach the log as they are.
  for (auto& l : Log::lines()) EXPECT_EQ(l.text.find('\n'), std::string::npos);

  // Switched off, even the game's pages stay shut.
  Device::setURLOpeningEnabled(false);
  EXPECT_FALSE(Device::openURL(policy));
  EXPECT_NE(Device::urlRequests().back().reason.find("switched off"), std::string::npos);
  EXPECT_EQ(device->opened.size(), opened);
}

TEST_F(DeviceTest, TheWebHostAndTheSwitchComeFromSettings) {
  // Off unless the settings turn it on.
  EXPECT_FALSE(Device::urlOpeningEnabled());
  EXPECT_FALSE(Device::openURL("https://spruce.example/web/policy"));

  // Both settings go in before the device is installed again, since that is when they take effect.
  AppSettings::set("web-host", "pages.spruce.test");
  AppSettings::set("open-urls", "1");
  TestDevice& d = Device::useTestDevice();
  EXPECT_TRUE(Device::urlOpeningEnabled());
  EXPECT_EQ(Device::webHost(), "pages.spruce.test");
  EXPECT_TRUE(Device::openURL("https://pages.spruce.test/web/termmsandconditions"));
  // The configured host replaces the default rather than joining it, so the default host's page is
  // now refused.
  EXPECT_FALSE(Device::openURL("https://spruce.example/web/policy"));
  EXPECT_EQ(d.opened,
            std::vector<std::string>{"https://pages.spruce.test/web/termmsandconditions"});

  // A host that is not a plain host name is refused, and the default stays.
  for (const char* bad : {"evil.example/web", "a@b", "spruce.example:80", "Spruce.Example", " "}) {
    SCOPED_TRACE(bad);
    AppSettings::set("web-host", bad);
    Device::useTestDevice();
    EXPECT_EQ(Device::webHost(), Device::kDefaultWebHost);
    EXPECT_TRUE(Log::contains("is not a plain host name", LogLevel::Warning));
  }
}

TEST_F(DeviceTest, MemorySizeCanBeOverridden) {
  // 4096 is what a new test device reports. Later changes to memoryMB show at once, because the
  // value is read on each call.
  EXPECT_EQ(Device::systemMemoryMB(), 4096);
  device->memoryMB = 3000;
  EXPECT_EQ(Device::systemMemoryMB(), 3000);
  for (int mb : {1024, 2048, 2049}) {
    Device::setSystemMemoryMB(mb);
    EXPECT_EQ(Device::systemMemoryMB(), mb);
  }
  // Zero removes the override instead of reporting no memory, so the device's own 3000 shows
  // through again.
  Device::setSystemMemoryMB(0);
  EXPECT_EQ(Device::systemMemoryMB(), 3000);

  AppSettings::set("memory-mb", "1024");
  Device::useTestDevice();
  EXPECT_EQ(Device::systemMemoryMB(), 1024);
  // Text that is not a number is ignored with a warning, which leaves the new device at its
  // initial 4096.
  AppSettings::set("memory-mb", "lots");
  Device::useTestDevice();
  EXPECT_EQ(Device::systemMemoryMB(), 4096);
  EXPECT_TRUE(Log::contains("memory-mb 'lots' is not a number", LogLevel::Warning));

  // The desktop asks SDL.
  AppSettings::clear();
  Device::reset();
  EXPECT_GT(Device::systemMemoryMB(), 0);
}

TEST_F(DeviceTest, ReachabilityTogglesAndCanStartOffline) {
  EXPECT_TRUE(Device::reachable());
  Device::setReachable(false);
  EXPECT_FALSE(Device::reachable());
  // Repeats the same value on purpose: the call sets a state and does not flip it, so the device
  // stays offline.
  Device::setReachable(false);
  EXPECT_FALSE(Device::reachable());
  Device::setReachable(true);
  EXPECT_TRUE(Device::reachable());

  AppSettings::set("offline", "1");
  TestDevice& d = Device::useTestDevice();
  EXPECT_FALSE(Device::reachable());
  Device::setReachable(true);
  EXPECT_TRUE(Device::reachable());

  // A device with no network is offline whatever the switch says.
  d.network = false;
  EXPECT_FALSE(Device::reachable());
}

TEST_F(DeviceTest, EachRunStartsFromTheSettingsOnTheSameDevice) {
  // Two kinds of state are mixed here: 1024 belongs to the device, while the switch, the 8000
  // override and the vibration list belong to the run. Starting a run clears the second kind and
  // keeps the first, so memory reads 1024 afterwards, neither 8000 nor the initial 4096.
  device->memoryMB = 1024;
  Device::setReachable(false);
  Device::setSystemMemoryMB(8000);
  Device::vibrate("light impact", 10);
  AppSettings::set("open-urls", "1");
  World world;
  Modules::installAll(world);
  EXPECT_TRUE(Device::reachable());
  EXPECT_EQ(Device::systemMemoryMB(), 1024);
  EXPECT_TRUE(Device::vibrations().empty());
  EXPECT_TRUE(Device::urlOpeningEnabled());
  EXPECT_EQ(&Device::platform(), device);
}

TEST_F(DeviceTest, VibrationsAreLoggedWithTheirTime) {
  Device::vibrate("heavy impact", 30);
  device->advance(0.1);
  Device::vibrate("device", 400);
  // A negative duration is still recorded, but as 0.
  Device::vibrate("selection", -5);
  const auto& v = Device::vibrations();
  ASSERT_EQ(v.size(), 3u);
  EXPECT_EQ(v[0].pattern, "heavy impact");
  EXPECT_EQ(v[0].durationMs, 30);
  EXPECT_EQ(v[0].realTime, 0.0);
  EXPECT_EQ(v[1].pattern, "device");
  EXPECT_EQ(v[1].durationMs, 400);
  EXPECT_DOUBLE_EQ(v[1].realTime, 0.1);
  EXPECT_EQ(v[2].durationMs, 0);
  Device::useTestDevice();
  EXPECT_TRUE(Device::vibrations().empty());
}

TEST_F(DeviceTest, ClocksAreTheTestsToSet) {
  device->wallClock = {2024, 2, 28, 23, 59, 30};
  device->clock = 12.5;
  EXPECT_EQ(Device::now(), (DateTime{2024, 2, 28, 23, 59, 30}));
  EXPECT_EQ(Device::realTime(), 12.5);
  // One call moves both clocks: 12.5 + 60 = 72.5 seconds of real time, and 23:59:30 on 28 February
  // becomes 00:00:30 on the 29th.
  device->advance(60);
  EXPECT_EQ(Device::now(), (DateTime{2024, 2, 29, 0, 0, 30}));  // a leap day
  EXPECT_EQ(Device::realTime(), 72.5);
  device->advance(24 * 3600);
  EXPECT_EQ(Device::now(), (DateTime{2024, 3, 1, 0, 0, 30}));

  // Forty-eight hours, across a month and a year end.
  DateTime a{2024, 12, 31, 18, 0, 0};
  EXPECT_EQ(a.plusSeconds(48 * 3600), (DateTime{2025, 1, 2, 18, 0, 0}));
  EXPECT_EQ(a.plusSeconds(48 * 3600).toSeconds() - a.toSeconds(), 48 * 3600);
  EXPECT_EQ((DateTime{1970, 1, 1, 0, 0, 0}).toSeconds(), 0);
  // Seconds count from the start of 1970 and may be negative, so -1 is the last second of 1969.
  EXPECT_EQ(DateTime::fromSeconds(-1), (DateTime{1969, 12, 31, 23, 59, 59}));

  // Stored as text and read back.
  EXPECT_EQ(a.toString(), "2024-12-31 18:00:00");
  EXPECT_EQ(DateTime::parse(a.toString()), a);
  // Parsing is strict about the layout and the calendar: 2023 has no 29 February, hour 24 is out
  // of range, and a missing time, a "T" separator or a trailing character is refused.
  for (const char* bad :
       {"", "2024-12-31", "2024-13-01 00:00:00", "2023-02-29 10:00:00", "2024-12-31 24:00:00",
        "2024-12-31 18:00:00x", "31/12/2024 18:00:00", "2024-12-31T18:00:00"}) {
    EXPECT_FALSE(DateTime::parse(bad)) << bad;
  }

  // The desktop reads the real clocks.
  Device::reset();
  EXPECT_GE(Device::now().year, 2024);
  double t0 = Device::realTime();
  // Two readings in a row may be equal, so the clock is only required not to run backwards.
  EXPECT_GE(Device::realTime(), t0);
}

}  // namespace
}  // namespace engine
