#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/Object.h"

namespace engine {

class AudioSource;
struct TimeState;

// One sound being played: a source's own clip or one of its one-shots.
struct AudioVoice {
  int id = 0;
  Ref<AudioSource> source;
  std::string sourceName;  // the source's object, for the log
  std::string group;       // mixer group ("music", "sfx" or "")
  std::shared_ptr<AudioClip> clip;
  bool oneShot = false;
  bool loop = false;
  float volumeScale = 1;  // a one-shot's own scale
  float volume = 1;       // the source's volume times the one-shot's scale
  float gain = 1;         // what is heard: volume, mute, the group's gain and the listener's volume
  double position = 0;    // seconds into the clip
  double delay = 0;       // real seconds before it starts (a delayed play)
  bool started = false;   // past its delay: the back end knows it
  bool sourcePaused = false;  // paused by its source (the listener's pause is the system's)
};

// What the play log records: every start, stop, end, pause, resume and change of gain.
struct AudioLogEntry {
  enum class Kind { Play, Stop, End, Pause, Resume, Gain };
  Kind kind = Kind::Play;
  int voice = 0;
  std::string clip;    // the clip's asset path ("" for a clip made in code)
  std::string source;  // the source's object name
  std::string group;
  double realTime = 0, gameTime = 0;
  float volume = 1, gain = 1;
  bool oneShot = false;
  bool loop = false;
  bool held = false;  // Play while the listener is paused: starts when it resumes
};
const char* toString(AudioLogEntry::Kind k);

// Where voices go: the sound device, or nowhere (headless and tests).
class AudioBackend {
 public:
  virtual ~AudioBackend() = default;
  virtual const char* name() const = 0;
  // Starts a voice at its position (paused when `held`). False when the back end cannot play at
  // all (the sound device did not open); the system then falls back to the null back end.
  virtual bool play(const AudioVoice& v, bool held) = 0;
  // `ended`: it reached the end of its clip; otherwise it was stopped.
  virtual void stop(const AudioVoice& v, bool ended) = 0;
  virtual void setPaused(const AudioVoice& v, bool paused) = 0;
  virtual void setGain(const AudioVoice& v) = 0;
  // Playback continues from v.position (the source's time was set).
  virtual void seek(const AudioVoice& v) = 0;
  // A looping voice passed the end of its clip and goes on from its start.
  virtual void looped(const AudioVoice& v) {}
  // The play log, for back ends that keep one.
  virtual const std::vector<AudioLogEntry>* log() const { return nullptr; }
  virtual void clearLog() {}
};

// Plays nothing and logs what would be heard, where and when.
class NullAudioBackend : public AudioBackend {
 public:
  explicit NullAudioBackend(const TimeState* time = nullptr) : time_(time) {}
  const char* name() const override { return "null"; }
  bool play(const AudioVoice& v, bool held) override;
  void stop(const AudioVoice& v, bool ended) override;
  void setPaused(const AudioVoice& v, bool paused) override;
  void setGain(const AudioVoice& v) override;
  void seek(const AudioVoice& v) override {}
  const std::vector<AudioLogEntry>* log() const override { return &log_; }
  void clearLog() override { log_.clear(); }

  // A long run keeps the latest entries only.
  static constexpr size_t kMaxEntries = 20000;

 private:
  void add(AudioLogEntry::Kind kind, const AudioVoice& v, bool held = false);
  const TimeState* time_;
  std::vector<AudioLogEntry> log_;
};

// The window app's back end: SDL_mixer channels, the device opened when the first sound plays.
std::unique_ptr<AudioBackend> makeSdlMixerBackend();

}  // namespace engine
