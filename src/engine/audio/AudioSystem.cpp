/*
 * Keeps one list of voices and drives a back end from it. A sound enters through start, which
 * begins it at once or leaves it waiting for beginFrame to count its delay down. beginFrame then
 * moves positions on by real time and ends or wraps voices, while endOfFrame copies each source's
 * settings to its voices and drops those whose source is gone. Removals go through finish, so the
 * back end hears of each started voice that leaves. The list is the authority on position and
 * pause, which lets setBackend swap the output in mid-play.
 */
#include "engine/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/platform/Modules.h"
#include "engine/platform/Paths.h"

namespace engine {
namespace {

std::shared_ptr<Asset> loadClip(const std::string& path, std::string& error) {
  auto file = Resources::find(path);
  if (!file) {
    error = "clip '" + path + "' not found in the asset folders";
    return nullptr;
  }
  return AudioClip::loadFile(*file, path, error);
}

std::shared_ptr<Asset> loadMixer(const std::string& path, std::string& error) {
  if (path != AudioMixer::kMainPath) {
    error = "unknown mixer '" + path + "' (the game's mixer is " + AudioMixer::kMainPath + ")";
    return nullptr;
  }
  return AudioMixer::main();
}

detail::ModuleRegistrar audioModule(60, "audio", [](World& w) {
  Resources::registerLoader(AudioClip::kAssetKind, loadClip);
  Resources::registerLoader(AudioMixer::kAssetKind, loadMixer);
  w.ensureSystem<AudioSystem>(w);
});

// Tolerance in seconds for sums of rounded frame times. Ten steps of 0.1 add up to
// 0.9999999999999999, which must still end a one-second clip in that frame and not one later.
constexpr double kEpsilon = 1e-9;

// A NaN or infinite volume counts as silence, so it never reaches the gain product.
float volumeOf(const AudioSource& s) {
  return std::isfinite(s.volume) ? std::clamp(s.volume, 0.0f, 1.0f) : 0.0f;
}

}  // namespace

// The clock starts at the world's present real time, so the first frame does not count time from
// before the system existed.
AudioSystem::AudioSystem(World& world) : world_(world), lastRealTime_(world.time().unscaledTime) {
  // Only the window app asks for the device; headless runs and tests never open one.
  if (AppSettings::get("headless") == "0")
    backend_ = makeSdlMixerBackend();
  else
    backend_ = std::make_unique<NullAudioBackend>(&world_.time());
  AudioMixer::main()->reset();
}

AudioSystem::~AudioSystem() = default;

AudioSystem& AudioSystem::get() {
  World& w = World::get();
  return w.ensureSystem<AudioSystem>(w);
}

// Null selects the null back end. Started voices are played again on the new one; if it refuses
// any of them, all move to a null back end, so they never end up split between two outputs.
void AudioSystem::setBackend(std::unique_ptr<AudioBackend> backend) {
  backend_ = backend ? std::move(backend) : std::make_unique<NullAudioBackend>(&world_.time());
  for (auto& v : voices_) {
    if (!v.started || backend_->play(v, held(v))) continue;
    backend_ = std::make_unique<NullAudioBackend>(&world_.time());
    for (auto& w : voices_)
      if (w.started) backend_->play(w, held(w));
    return;
  }
}

const std::vector<AudioLogEntry>& AudioSystem::log() const {
  static const std::vector<AudioLogEntry> none;
  const auto* l = backend_->log();
  return l ? *l : none;
}

void AudioSystem::clearLog() {
  backend_->clearLog();
}

float AudioSystem::gainOf(const AudioVoice& v, const AudioSource* s) const {
  if (!s || s->mute) return 0.0f;
  return v.volume * AudioMixer::main()->groupGain(v.group) * volume_;
}

void AudioSystem::refresh(AudioVoice& v) {
  const AudioSource* s = v.source.get();
  if (s) {
    v.volume = volumeOf(*s) * v.volumeScale;
    v.group = s->output;
    if (!v.oneShot) v.loop = s->loop;
  }
  float g = gainOf(v, s);
  // v.gain is the last value sent, so a slow fade adds up until it passes the threshold, and a
  // steady gain sends nothing.
  if (std::fabs(g - v.gain) > 1e-6f) {
    v.gain = g;
    if (v.started) backend_->setGain(v);
  }
}

void AudioSystem::begin(AudioVoice& v) {
  const AudioSource* s = v.source.get();
  if (s) {
    v.volume = volumeOf(*s) * v.volumeScale;
    v.group = s->output;
  }
  v.gain = gainOf(v, s);
  if (!backend_->play(v, held(v))) {
    // The device did not open (the back end has logged why): carry on without sound.
    setBackend(std::make_unique<NullAudioBackend>(&world_.time()));
    // setBackend replays only started voices, and this one is not marked started yet, so it has to
    // be played here.
    backend_->play(v, held(v));
  }
  v.started = true;
}

int AudioSystem::start(AudioSource& source, std::shared_ptr<AudioClip> clip, bool oneShot,
                       float volumeScale, double delay) {
  AudioVoice v;
  v.id = nextId_++;
  v.source = &source;
  v.sourceName = source.gameObject().name;
  v.clip = std::move(clip);
  v.oneShot = oneShot;
  v.loop = !oneShot && source.loop;
  v.volumeScale = std::max(0.0f, volumeScale);
  v.delay = std::isfinite(delay) ? std::max(0.0, delay) : 0.0;
  voices_.push_back(std::move(v));
  if (voices_.back().delay <= kEpsilon) begin(voices_.back());
  return voices_.back().id;
}

AudioVoice* AudioSystem::voice(int id) {
  if (id <= 0) return nullptr;
  for (auto& v : voices_)
    if (v.id == id) return &v;
  return nullptr;
}

// Erasing shifts later voices down, so a loop that calls this must not advance its index. The
// moved copy keeps the clip alive until the back end has stopped using it.
void AudioSystem::finish(size_t index, bool ended) {
  AudioVoice v = std::move(voices_[index]);
  voices_.erase(voices_.begin() + std::ptrdiff_t(index));
  if (v.started) backend_->stop(v, ended);
}

void AudioSystem::stopVoice(int id) {
  for (size_t i = 0; i < voices_.size(); ++i)
    if (voices_[i].id == id) return finish(i, false);
}

void AudioSystem::stopSource(const AudioSource& source) {
  for (size_t i = 0; i < voices_.size();) {
    if (voices_[i].source.get() == &source)
      finish(i, false);
    else
      ++i;
  }
}

void AudioSystem::pauseSource(const AudioSource& source, bool paused) {
  for (auto& v : voices_) {
    if (v.source.get() != &source || v.sourcePaused == paused) continue;
    v.sourcePaused = paused;
    // Under the listener's pause the voice is held already, so only the flag changes; setPaused
    // reads it on resume and leaves paused sources held.
    if (v.started && !paused_) backend_->setPaused(v, paused);
  }
}

void AudioSystem::seek(int id, double seconds) {
  AudioVoice* v = voice(id);
  if (!v || !std::isfinite(seconds)) return;
  double len = v->clip ? v->clip->length() : 0.0;
  v->position = std::clamp(seconds, 0.0, std::max(0.0, len));
  if (v->started) backend_->seek(*v);
}

void AudioSystem::setPaused(bool paused) {
  if (paused == paused_) return;
  paused_ = paused;
  for (auto& v : voices_)
    if (v.started && !v.sourcePaused) backend_->setPaused(v, paused);
}

void AudioSystem::setVolume(float v) {
  volume_ = std::isfinite(v) ? std::clamp(v, 0.0f, 1.0f) : 0.0f;
}

void AudioSystem::beginFrame() {
  // The real delta in full precision (the float delta would drift over a long tune).
  const double now = world_.time().unscaledTime;
  const double d = now - lastRealTime_;
  // Updated before the pause check; otherwise the first frame after a pause would jump by the
  // whole pause.
  lastRealTime_ = now;
  if (paused_ || d <= 0) return;
  for (size_t i = 0; i < voices_.size();) {
    AudioVoice& v = voices_[i];
    if (v.sourcePaused) {
      ++i;
      continue;
    }
    if (!v.started) {
      // Time past the delay is not added to the position: with 0.05 s left and a 0.1 s frame, the
      // clip still starts from its beginning.
      v.delay -= d;
      if (v.delay <= kEpsilon) {
        v.delay = 0;
        begin(v);
      }
      ++i;
      continue;
    }
    v.position += d;
    const double len = v.clip ? v.clip->length() : 0.0;
    if (len <= 0) {
      // A silent clip: a loop holds at 0, anything else is over at once.
      v.position = 0;
      if (!v.loop) {
        finish(i, true);
        continue;
      }
    } else if (v.position >= len - kEpsilon) {
      if (!v.loop) {
        finish(i, true);
        continue;
      }
      // A long frame may span several loops: position 7.5 in a 3 s clip becomes 1.5, with a single
      // looped call. A remainder within the tolerance of the end becomes 0, or the next frame
      // would count another loop.
      v.position = std::fmod(v.position, len);
      if (v.position >= len - kEpsilon) v.position = 0;
      backend_->looped(v);
    }
    ++i;
  }
}

void AudioSystem::endOfFrame() {
  for (size_t i = 0; i < voices_.size();) {
    if (!voices_[i].source) {
      finish(i, false);  // its source is gone
      continue;
    }
    refresh(voices_[i]);
    ++i;
  }
}

void AudioSystem::onComponentDestroyed(Component& c) {
  if (c.classInfo().isA(AudioSource::staticClass())) stopSource(static_cast<AudioSource&>(c));
}

void AudioListener::setPause(bool paused) {
  AudioSystem::get().setPaused(paused);
}
bool AudioListener::pause() {
  return AudioSystem::get().paused();
}
void AudioListener::setVolume(float volume) {
  AudioSystem::get().setVolume(volume);
}
float AudioListener::volume() {
  return AudioSystem::get().volume();
}

}  // namespace engine
