#pragma once
#include <memory>
#include <vector>

#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace engine {

class AudioSource;

// The world's sound: every playing voice, the listener's pause and volume, and the back end.
// Voice positions advance on real time at the start of each frame (unscaled, as a device plays
// them); a clip that is not looping ends when its position reaches its length. Gains (source
// volume, mute, mixer group, listener volume) are applied at the end of each frame.
//
// Back end: SDL_mixer in the window app (AppSettings "headless" = "0"), the null back end
// otherwise (headless runs and tests), whose log tests read.
class AudioSystem : public System {
 public:
  explicit AudioSystem(World& world);
  ~AudioSystem() override;
  // Of the current world.
  static AudioSystem& get();

  void beginFrame() override;
  void endOfFrame() override;
  void onComponentDestroyed(Component& c) override;

  AudioBackend& backend() { return *backend_; }
  void setBackend(std::unique_ptr<AudioBackend> backend);
  // The null back end's play log (empty with a real device).
  const std::vector<AudioLogEntry>& log() const;
  void clearLog();

  // The listener's pause: every voice holds (one-shots and delayed plays too) and resumes where
  // it was. Sounds started while paused wait for the resume.
  void setPaused(bool paused);
  bool paused() const { return paused_; }
  void setVolume(float v);
  float volume() const { return volume_; }

  const std::vector<AudioVoice>& voices() const { return voices_; }

  // Used by AudioSource.
  int start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot, float volumeScale,
            double delay);
  void stopVoice(int id);
  void stopSource(const AudioSource& source);
  void pauseSource(const AudioSource& source, bool paused);
  AudioVoice* voice(int id);
  void seek(int id, double seconds);

 private:
  void refresh(AudioVoice& v);
  float gainOf(const AudioVoice& v, const AudioSource* s) const;
  void begin(AudioVoice& v);
  void finish(size_t index, bool ended);
  bool held(const AudioVoice& v) const { return paused_ || v.sourcePaused; }

  World& world_;
  std::unique_ptr<AudioBackend> backend_;
  std::vector<AudioVoice> voices_;
  int nextId_ = 1;
  bool paused_ = false;
  float volume_ = 1;
  double lastRealTime_ = 0;
};

// The listener's global switches, as level and service code use them.
class AudioListener {
 public:
  static void setPause(bool paused);
  static bool pause();
  static void setVolume(float volume);  // 0 to 1, over everything
  static float volume();
};

}  // namespace engine
