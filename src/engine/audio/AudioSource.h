#pragma once
#include <memory>
#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"

namespace engine {

// Plays a clip on its object. Disabling the source (or deactivating its object) stops it and its
// one-shots; enabling one that plays on enable starts its clip from the beginning. Play
// positions run on real time, as on a sound device, so a time scale of 0 does not hold them
// (the listener's pause does).
class AudioSource : public Component {
  SPRUCE_COMPONENT(AudioSource, Component)

  std::shared_ptr<AudioClip> clip;
  bool loop = false;
  float volume = 1;         // 0 to 1; changes apply while playing (fades)
  bool mute = false;        // keeps playing, silently
  bool playOnAwake = true;  // plays each time the source is enabled
  std::string output;       // mixer group: "music", "sfx" or "" (none)

  // Plays the clip from the beginning (restarting it if it already plays).
  void play();
  // Plays the clip from the beginning after `seconds` of real time.
  void playDelayed(float seconds);
  // Stops the clip and every one-shot of this source.
  void stop();
  // Holds the clip and the one-shots where they are; unPause goes on from there.
  void pause();
  void unPause();
  // The clip or a one-shot plays (or waits for its delay), and the source is not paused. The
  // listener's pause leaves it true: the sound is held, not over.
  bool isPlaying() const;
  // Plays a clip once over whatever plays already; one-shots overlap freely and leave the
  // source's own clip and state alone.
  void playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale = 1.0f);
  // Position of the clip in seconds (0 when it is not playing); setting it jumps there.
  double time() const;
  void setTime(double seconds);

  void onEnable() override;
  void onDisable() override;
  void fields(Fields& f) override;
  void validate(std::vector<std::string>& problems) const override;

 private:
  int mainVoice_ = 0;  // the voice of `clip`, 0 when none
};

}  // namespace engine
