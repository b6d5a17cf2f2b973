#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Object.h"

namespace engine {
class GameObject;
class Button;
class Slider;
class Sprite;
}  // namespace engine

namespace spruce {

// The stored sound, music and vibration settings, shared by the pause and settings screens.
// Every write keeps "SFX" = 1 exactly when "SfxVolume" > -70 dB and "Music" = 1 exactly when
// "MusicVolume" > -70 dB.
struct SoundPrefs {
  static constexpr const char* kSfxOn = "SFX";
  static constexpr const char* kMusicOn = "Music";
  static constexpr float kSilent = -80;  // the volume a switch turned off stores
  static constexpr float kFull = 0;
  static constexpr float kOffBelow = -70;  // at or below: the switch reads off
  static void setSfxVolume(float db);
  static void setMusicVolume(float db);
  // Flips the switch: off stores -80 dB, on stores 0 dB (whatever the volume was).
  static void toggleSfx();
  static void toggleMusic();
  static void toggleVibration();
  // A stored volume, clamped into -80..0 dB (a value outside is logged and written back).
  static float volume(const char* key);
  // The maker's web pages.
  static void openPrivacyPolicy();
  static void openTerms();
  // Applies the stored volumes on the mixer (through the scene's sound player).
  static void apply();
};

// The pause pop-up's three switches: for each setting an "on" and an "off" object.
class PauseManager : public engine::Component {
  SPRUCE_COMPONENT(PauseManager, engine::Component)
  engine::Ref<engine::GameObject> musicBtn, musicBtnOff, soundBtn, soundBtnOff, vibrationBtn,
      vibrationBtnOff;
  void fields(engine::Fields& f) override;
  void onEnable() override;
  void CheckPrefs();
  void SoundPressed();
  void MusicPressed();
  void VibrationPressed();
  void SetSfxVolume(float volume);
  void SetMusicVolume(float volume);
  void PrivacyPolicy();
  void TermsAndCondition();
};

// The menu's settings pop-up: music and sound sliders in dB and the vibration switch.
class SettingsManager : public engine::Component {
  SPRUCE_COMPONENT(SettingsManager, engine::Component)
  engine::Ref<engine::Slider> musicBar, soundBar;
  engine::Ref<engine::Button> vibrationBtn;
  std::shared_ptr<engine::Sprite> vibrationOff, vibrationOn;
  void fields(engine::Fields& f) override;
  void onEnable() override;
  void CheckPrefs();
  void SetMusicVolume();
  void SetSfxVolume();
  void VibrationPressed();
  void PrivacyPolicy();
  void TermsAndCondition();
};

}  // namespace spruce
