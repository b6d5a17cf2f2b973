// The pause and settings screens: the stored switches and volumes with their invariant ("SFX"
// on exactly above -70 dB, likewise "Music"), the mixer, what each screen shows, a damaged
// stored volume, the two screens seeing each other's changes, and the web pages.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/AudioMixer.h"
#include "engine/core/Log.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Device.h"
#include "engine/ui/Ui.h"
#include "game/core/GameManager.h"
#include "game/core/VibrationManager.h"
#include "game/frontend/FrontGame.h"
#include "game/frontend/Settings.h"

using namespace engine;
using namespace spruce;

namespace {

// Puts the two settings screens into known states and compares the places that must agree: the
// stored keys, the mixer's levels and the picture on the screen. store and stored handle the five
// keys as one Stored value, so a case can name a whole state before and after an action. The menu
// scene, 1, has the settings pop-up and the game scene, 2, the pause one; a test loads the scene,
// opens the pop-up and only then acts on it.
struct Stored {
  int sfx, music, vibration;
  float sfxVolume, musicVolume;
};

// The defaults make a store with no keys read as all switches on and both volumes at 0 dB, the
// state of a first launch.
Stored stored() {
  return {Prefs::getInt("SFX", 1), Prefs::getInt("Music", 1), Prefs::getInt("Vibration", 1),
          Prefs::getFloat("SfxVolume", 0), Prefs::getFloat("MusicVolume", 0)};
}

// Writes the keys only. The table test calls CheckPrefs next, so that the open screen takes up the
// new state.
void store(const Stored& s) {
  Prefs::setInt("SFX", s.sfx);
  Prefs::setInt("Music", s.music);
  Prefs::setInt("Vibration", s.vibration);
  Prefs::setFloat("SfxVolume", s.sfxVolume);
  Prefs::setFloat("MusicVolume", s.musicVolume);
}

float mixer(const char* group) {
  // 999 lies far outside the -80 to 0 range, so a group that getFloat leaves unset cannot pass for
  // a real level.
  float db = 999;
  AudioMixer::main()->getFloat(group, db);
  return db;
}

class SettingsTest : public test::FrontGame {
 public:
  // Looked up again on each call, so no pointer is kept across a scene load; null when the pop-up
  // is not found.
  SettingsManager* settings() {
    GameObject* g = find("settingsPopUp");
    return g ? g->getComponent<SettingsManager>() : nullptr;
  }
  PauseManager* pause() {
    GameObject* g = find("pausePopUp");
    return g ? g->getComponent<PauseManager>() : nullptr;
  }
  void openSettings() {
    game->tapScreen(screenOf("settingsBtn"));
    game->stepSeconds(0.6);
    ASSERT_TRUE(settings()) << "the settings button opens the settings pop-up";
  }
  void openPause() {
    // Pauses through the game manager rather than by a button, then gives the pop-up time to open.
    GameManager::instance->PauseState(true);
    game->stepSeconds(0.6);
    ASSERT_TRUE(pause());
  }
  void tap(const std::string& name) {
    // Checked first, so that a hidden control fails by its name instead of a tap landing on
    // whatever lies there.
    ASSERT_TRUE(shown(name)) << name;
    game->tapScreen(screenOf(name));
    game->step();
  }
  // Which of a pause switch's two pictures shows: "on", "off", or what is wrong.
  std::string pauseSwitch(const std::string& row) {
    // For "Sound" this reads pauseSoundOn and pauseSoundOff; exactly one of them has to show.
    bool on = shown("pause" + row + "On"), off = shown("pause" + row + "Off");
    return on && !off ? "on" : off && !on ? "off" : "both or neither";
  }
  std::string vibrationPicture() {
    SettingsManager* s = settings();
    // Compared with the manager's own two sprites, so a third picture gives "other" and fails
    // either expectation.
    auto& sprite = s->vibrationBtn->getComponent<Image>()->sprite;
    return sprite == s->vibrationOn ? "on" : sprite == s->vibrationOff ? "off" : "other";
  }
};

TEST_F(SettingsTest, FirstLaunchShowsEverythingOnAndFullVolume) {
  boot(1);
  game->stepSeconds(0.3);
  openSettings();
  // The sliders work in decibels: 0 is the top of the range and full volume, not silence.
  EXPECT_FLOAT_EQ(settings()->musicBar->value(), 0);
  EXPECT_FLOAT_EQ(settings()->soundBar->value(), 0);
  EXPECT_FLOAT_EQ(settings()->musicBar->minValue, -80) << "the range the switches write";
  EXPECT_FLOAT_EQ(settings()->musicBar->maxValue, 0);
  EXPECT_EQ(vibrationPicture(), "on");
  EXPECT_TRUE(game->screenshot(test::shotPath("settings")));

  world().loadScene(2);
  game->stepSeconds(0.3);
  openPause();
  for (const char* row : {"Sound", "Music", "Vibration"}) EXPECT_EQ(pauseSwitch(row), "on") << row;
  // One switch is turned off before the picture, so that it shows both states.
  tap("pauseMusicSwitch");
  EXPECT_TRUE(game->screenshot(test::shotPath("pause")));
}

// Each case stores a state, acts on one screen as the player would (a slider moved, a switch
// tapped) and reads the stored keys, the mixer and the screen.
TEST_F(SettingsTest, EachControlKeepsTheStoredKeysAndTheMixerInStep) {
  struct Case {
    const char* name;
    Stored before;
    // Takes the fixture as an argument, because the tables are built before boot, when there is no
    // screen to point at.
    std::function<void(SettingsTest&)> act;
    Stored after;
  };
  // Keeps the bar's name and the value, and finds the manager only when the case runs.
  auto slider = [](const char* bar, float v) {
    return [bar, v](SettingsTest& t) {
      SettingsManager* s = t.settings();
      (std::string(bar) == "music" ? s->musicBar : s->soundBar)->setValue(v);
    };
  };
  auto tapping = [](const char* name) { return [name](SettingsTest& t) { t.tap(name); }; };
  const Stored full{1, 1, 1, 0, 0};
  // -69.9 and -70 test the edge of the rule: the first stays on, the second is off. Turning off by
  // slider keeps the value chosen, -70, and does not push it down to -80.
  std::vector<Case> menuCases = {
      {"sound slider to -69.9 stays on", full, slider("sound", -69.9f), {1, 1, 1, -69.9f, 0}},
      {"sound slider to -70 turns off", full, slider("sound", -70), {0, 1, 1, -70, 0}},
      {"music slider to -80 turns off", full, slider("music", -80), {1, 0, 1, 0, -80}},
      {"music slider up from -80 turns on",
       {1, 0, 1, 0, -80},
       slider("music", -20),
       {1, 1, 1, 0, -20}},
      {"vibration switch off", full, tapping("settingsVibrationSwitch"), {1, 1, 0, 0, 0}},
      {"vibration switch on", {1, 1, 0, 0, 0}, tapping("settingsVibrationSwitch"), full},
  };
  // A switch writes the ends of the range and forgets the level before it: sound at -30 goes to
  // -80 when turned off, and turning on always gives 0, even from -75.
  std::vector<Case> pauseCases = {
      {"sound off stores -80", {1, 1, 1, -30, 0}, tapping("pauseSoundSwitch"), {0, 1, 1, -80, 0}},
      {"sound on stores 0, whatever the slider was",
       {0, 1, 1, -75, 0},
       tapping("pauseSoundSwitch"),
       full},
      {"music off stores -80", {1, 1, 1, 0, -12}, tapping("pauseMusicSwitch"), {1, 0, 1, 0, -80}},
      {"music on stores 0", {1, 0, 1, 0, -80}, tapping("pauseMusicSwitch"), full},
      {"vibration off", full, tapping("pauseVibrationSwitch"), {1, 1, 0, 0, 0}},
      {"vibration on", {1, 1, 0, 0, 0}, tapping("pauseVibrationSwitch"), full},
  };
  auto check = [&](const Case& c) {
    SCOPED_TRACE(c.name);
    Stored st = stored();
    EXPECT_EQ(st.sfx, c.after.sfx);
    EXPECT_EQ(st.music, c.after.music);
    EXPECT_EQ(st.vibration, c.after.vibration);
    EXPECT_FLOAT_EQ(st.sfxVolume, c.after.sfxVolume);
    EXPECT_FLOAT_EQ(st.musicVolume, c.after.musicVolume);
    // The mixer group holds the same decibel number as the stored key, with no scaling between
    // them.
    EXPECT_FLOAT_EQ(mixer("sfx"), c.after.sfxVolume);
    EXPECT_FLOAT_EQ(mixer("music"), c.after.musicVolume);
  };

  boot(1);
  game->stepSeconds(0.3);
  openSettings();
  for (const Case& c : menuCases) {
    // The state must be stored before CheckPrefs, or the screen would still show the previous case
    // and a switch would start from the wrong side.
    store(c.before);
    settings()->CheckPrefs();  // as when the pop-up is shown
    c.act(*this);
    check(c);
    // The trace inside check ended when it returned, so the case is named again for the screen's
    // checks.
    SCOPED_TRACE(c.name);
    EXPECT_FLOAT_EQ(settings()->soundBar->value(), c.after.sfxVolume);
    EXPECT_FLOAT_EQ(settings()->musicBar->value(), c.after.musicVolume);
    EXPECT_EQ(vibrationPicture(), c.after.vibration ? "on" : "off");
  }

  world().loadScene(2);
  game->stepSeconds(0.3);
  openPause();
  for (const Case& c : pauseCases) {
    store(c.before);
    pause()->CheckPrefs();
    c.act(*this);
    check(c);
    SCOPED_TRACE(c.name);
    EXPECT_EQ(pauseSwitch("Sound"), c.after.sfx ? "on" : "off");
    EXPECT_EQ(pauseSwitch("Music"), c.after.music ? "on" : "off");
    EXPECT_EQ(pauseSwitch("Vibration"), c.after.vibration ? "on" : "off");
  }
}

TEST_F(SettingsTest, AStoredVolumeOutOfRangeIsClampedAndLogged) {
  boot(1);
  // One value lies below the range and one above: -120 should come back as -80, and 6 as 0.
  Prefs::setFloat("MusicVolume", -120);
  Prefs::setFloat("SfxVolume", 6);
  game->stepSeconds(0.3);
  openSettings();
  EXPECT_FLOAT_EQ(settings()->musicBar->value(), -80);
  EXPECT_FLOAT_EQ(settings()->soundBar->value(), 0);
  // The default passed to each read differs from the value expected, so a missing key cannot pass.
  EXPECT_FLOAT_EQ(Prefs::getFloat("MusicVolume", 0), -80) << "the clamped value is kept";
  EXPECT_FLOAT_EQ(Prefs::getFloat("SfxVolume", -1), 0);
  EXPECT_EQ(Prefs::getInt("Music", 1), 0) << "the invariant holds for the written value";
  EXPECT_EQ(Prefs::getInt("SFX", 0), 1);
  EXPECT_TRUE(Log::contains("\"MusicVolume\" -120", LogLevel::Warning));
  EXPECT_TRUE(Log::contains("\"SfxVolume\" 6", LogLevel::Warning));
  EXPECT_FLOAT_EQ(mixer("music"), -80);
}

TEST_F(SettingsTest, EachScreenSeesTheOthersChanges) {
  boot(2);  // the game scene, level 1
  game->stepSeconds(0.3);
  openPause();
  tap("pauseSoundSwitch");
  tap("pauseVibrationSwitch");
  // Counted after the taps, so that only HeavyImpact can change the number.
  size_t before = Device::vibrations().size();
  VibrationManager::instance->HeavyImpact();
  EXPECT_EQ(Device::vibrations().size(), before) << "no haptic with vibration off";

  world().loadScene(1);
  game->stepSeconds(0.3);
  openSettings();
  EXPECT_FLOAT_EQ(settings()->soundBar->value(), -80) << "the switch's -80 on the slider";
  EXPECT_EQ(vibrationPicture(), "off");
  // -30 is above -70, so the slider alone has to turn the sound on again; no switch is tapped for
  // it.
  settings()->soundBar->setValue(-30);
  tap("settingsVibrationSwitch");

  world().loadScene(2);
  game->stepSeconds(0.3);
  openPause();
  EXPECT_EQ(pauseSwitch("Sound"), "on") << "-30 dB reads on";
  EXPECT_EQ(pauseSwitch("Vibration"), "on");
  EXPECT_FLOAT_EQ(mixer("sfx"), -30);
  before = Device::vibrations().size();
  VibrationManager::instance->HeavyImpact();
  EXPECT_GT(Device::vibrations().size(), before) << "haptics are back";
}

TEST_F(SettingsTest, ThePagesOpenFromBothScreens) {
  boot(1);
  game->stepSeconds(0.3);
  openSettings();
  tap("settingsPrivacy");
  tap("settingsTerms");
  world().loadScene(2);
  game->stepSeconds(0.3);
  openPause();
  tap("pausePrivacy");
  tap("pauseTerms");
  const auto& urls = Device::urlRequests();
  // Must stop the test on failure, since the loop reads four entries. Each screen opens privacy
  // and then terms, so the odd indexes, 1 and 3, are the terms.
  ASSERT_EQ(urls.size(), 4u);
  for (size_t i = 0; i < 4; ++i)
    EXPECT_EQ(urls[i].url, Device::webPageURL(i % 2 ? "/web/termmsandconditions" : "/web/policy"));
}

}  // namespace
