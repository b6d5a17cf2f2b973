/*
 * Backs the pause and settings pop-ups with one set of stored sound, music and vibration
 * preferences. SoundPrefs does the reading and writing, while PauseManager and SettingsManager
 * only differ in how they show the values. Each change follows the same path: write the
 * preference, then run CheckPrefs, which redraws the controls from the stored values and has the
 * audio controller apply them. The order matters, because both the controls and the audio setup
 * follow what is stored.
 */
#include "game/frontend/Settings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Device.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Ui.h"
#include "game/core/AudioController.h"
#include "game/core/Keys.h"
#include "game/core/Safely.h"

using namespace engine;

namespace spruce {

SPRUCE_REGISTER(PauseManager, m("CheckPrefs", &PauseManager::CheckPrefs);
                m("SoundPressed", &PauseManager::SoundPressed);
                m("MusicPressed", &PauseManager::MusicPressed);
                m("VibrationPressed", &PauseManager::VibrationPressed);
                m("SetSfxVolume", &PauseManager::SetSfxVolume);
                m("SetMusicVolume", &PauseManager::SetMusicVolume);
                m("PrivacyPolicy", &PauseManager::PrivacyPolicy);
                m("TermsAndCondition", &PauseManager::TermsAndCondition);)
SPRUCE_REGISTER(SettingsManager, m("CheckPrefs", &SettingsManager::CheckPrefs);
                m("SetMusicVolume", &SettingsManager::SetMusicVolume);
                m("SetSfxVolume", &SettingsManager::SetSfxVolume);
                m("VibrationPressed", &SettingsManager::VibrationPressed);
                m("PrivacyPolicy", &SettingsManager::PrivacyPolicy);
                m("TermsAndCondition", &SettingsManager::TermsAndCondition);)

// Shared settings ----------------------------------------------------------------------------

void SoundPrefs::setSfxVolume(float db) {
  Prefs::setFloat(keys::kSfxVolume, db);
  Prefs::setInt(kSfxOn, db > kOffBelow ? 1 : 0);
}

void SoundPrefs::setMusicVolume(float db) {
  Prefs::setFloat(keys::kMusicVolume, db);
  Prefs::setInt(kMusicOn, db > kOffBelow ? 1 : 0);
}

// Switching back on gives full volume, not the level set before. A flag never stored counts as on,
// so the first press silences.
void SoundPrefs::toggleSfx() {
  bool wasOn = Prefs::getInt(kSfxOn, 1) == 1;
  setSfxVolume(wasOn ? kSilent : kFull);
}

void SoundPrefs::toggleMusic() {
  bool wasOn = Prefs::getInt(kMusicOn, 1) == 1;
  setMusicVolume(wasOn ? kSilent : kFull);
}

void SoundPrefs::toggleVibration() {
  Prefs::setInt(keys::kVibration, Prefs::getInt(keys::kVibration, 1) == 1 ? 0 : 1);
}

// Returns a volume that is always within kSilent to kFull. Of the range named in the message, a
// stored 12 becomes 0 and -200 becomes -80, while NaN becomes full volume.
float SoundPrefs::volume(const char* key) {
  float v = Prefs::getFloat(key, kFull);
  // NaN is tested first because clamp would hand it back unchanged.
  float c = std::isnan(v) ? kFull : std::clamp(v, kSilent, kFull);
  if (std::isnan(v) || c != v) {
    char line[160];
    std::snprintf(line, sizeof line,
                  "prefs.json: stored \"%s\" %g dB is outside -80..0 dB; using %g", key, double(v),
                  double(c));
    Log::warning(line);
    // Writes the corrected value back, so the warning is not repeated at the next read, and goes
    // through the setter to keep the on flag in step. A key other than the sound one is taken as
    // music, so only these two volume keys may be passed. The comparison is of text, not of
    // pointers.
    if (std::string(key) == keys::kSfxVolume)
      setSfxVolume(c);
    else
      setMusicVolume(c);
  }
  return c;
}

void SoundPrefs::apply() {
  safely("volumes", [] {
    if (AudioController* a = AudioController::instance.get()) a->SetupThings();
  });
}

void SoundPrefs::openPrivacyPolicy() {
  safely("privacy page", [] { Device::openURL(Device::webPageURL(Device::kPolicyPath)); });
}
void SoundPrefs::openTerms() {
  safely("terms page", [] { Device::openURL(Device::webPageURL(Device::kTermsPath)); });
}

// Pause pop-up -------------------------------------------------------------------------------

void PauseManager::fields(Fields& f) {
  Super::fields(f);
  f("musicBtn", musicBtn);
  f("musicBtnOff", musicBtnOff);
  f("soundBtn", soundBtn);
  f("soundBtnOff", soundBtnOff);
  f("vibrationBtn", vibrationBtn);
  f("vibrationBtnOff", vibrationBtnOff);
}

// Runs each time the pop-up is enabled, so changes made in the other pop-up are picked up.
void PauseManager::onEnable() {
  CheckPrefs();
}

void PauseManager::CheckPrefs() {
  // Each setting has two objects, one for on and one for off, and exactly one of them is to be
  // visible. Every pair gets its own safely call, so the three are handled separately.
  auto show = [](const char* key, const Ref<GameObject>& on, const Ref<GameObject>& off) {
    safely(key, [&] {
      bool v = Prefs::getInt(key, 1) == 1;
      if (GameObject* g = on.get()) g->setActive(v);
      if (GameObject* g = off.get()) g->setActive(!v);
    });
  };
  show(SoundPrefs::kSfxOn, soundBtn, soundBtnOff);
  show(SoundPrefs::kMusicOn, musicBtn, musicBtnOff);
  show(keys::kVibration, vibrationBtn, vibrationBtnOff);
  SoundPrefs::apply();
}

void PauseManager::SoundPressed() {
  SoundPrefs::toggleSfx();
  CheckPrefs();
}
void PauseManager::MusicPressed() {
  SoundPrefs::toggleMusic();
  CheckPrefs();
}
void PauseManager::VibrationPressed() {
  SoundPrefs::toggleVibration();
  CheckPrefs();
}
// The value is in decibels and is stored as given; the range is enforced on reading, by
// SoundPrefs::volume.
void PauseManager::SetSfxVolume(float volume) {
  SoundPrefs::setSfxVolume(volume);
  CheckPrefs();
}
void PauseManager::SetMusicVolume(float volume) {
  SoundPrefs::setMusicVolume(volume);
  CheckPrefs();
}
void PauseManager::PrivacyPolicy() {
  SoundPrefs::openPrivacyPolicy();
}
void PauseManager::TermsAndCondition() {
  SoundPrefs::openTerms();
}

// Settings pop-up ----------------------------------------------------------------------------

void SettingsManager::fields(Fields& f) {
  Super::fields(f);
  f("musicBar", musicBar);
  f("soundBar", soundBar);
  f("vibrationBtn", vibrationBtn);
  f("vibrationOff", vibrationOff);
  f("vibrationOn", vibrationOn);
}

void SettingsManager::onEnable() {
  CheckPrefs();
}

// Unlike the pause pop-up, vibration is one button whose picture changes, and the volumes are
// sliders rather than switches.
void SettingsManager::CheckPrefs() {
  safely("vibration switch", [this] {
    Button* b = vibrationBtn.get();
    Image* im = b ? b->getComponent<Image>() : nullptr;
    if (im) im->sprite = Prefs::getInt(keys::kVibration, 1) == 1 ? vibrationOn : vibrationOff;
  });
  safely("volume sliders", [this] {
    if (Slider* m = musicBar.get())
      m->setValueWithoutNotify(SoundPrefs::volume(keys::kMusicVolume));
    if (Slider* s = soundBar.get()) s->setValueWithoutNotify(SoundPrefs::volume(keys::kSfxVolume));
  });
  SoundPrefs::apply();
}

// Takes no argument: the level is read from the slider itself, whose scale is therefore in
// decibels. Without a slider nothing is stored, but the display is still refreshed.
void SettingsManager::SetMusicVolume() {
  if (Slider* m = musicBar.get()) SoundPrefs::setMusicVolume(m->value());
  CheckPrefs();
}
void SettingsManager::SetSfxVolume() {
  if (Slider* s = soundBar.get()) SoundPrefs::setSfxVolume(s->value());
  CheckPrefs();
}
void SettingsManager::VibrationPressed() {
  SoundPrefs::toggleVibration();
  CheckPrefs();
}
void SettingsManager::PrivacyPolicy() {
  SoundPrefs::openPrivacyPolicy();
}
void SettingsManager::TermsAndCondition() {
  SoundPrefs::openTerms();
}

}  // namespace spruce
