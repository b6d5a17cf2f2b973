/*
 * Lets a game object play sounds by passing requests to its world's AudioSystem, which holds the
 * voices. A source has at most one main voice, remembered by id in mainVoice_, and may have
 * one-shots beside it. Enabling can start the main voice, and disabling stops the source.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/Fields.h"

namespace engine {

SPRUCE_REGISTER(AudioSource, m("play", &AudioSource::play); m("stop", &AudioSource::stop);
                m("pause", &AudioSource::pause); m("unPause", &AudioSource::unPause);)

namespace {
AudioSystem& systemOf(const AudioSource& s) {
  World& w = s.world();
  return w.ensureSystem<AudioSystem>(w);
}
}  // namespace

void AudioSource::play() {
  playDelayed(0);
}

void AudioSource::playDelayed(float seconds) {
  if (!isActiveAndEnabled()) {
    Log::warning("audio: '" + name() + "' cannot play while it is disabled or inactive");
    return;
  }
  AudioSystem& sys = systemOf(*this);
  // The old main voice stops before the clip is checked, so playing with no clip still ends the
  // previous sound. One-shots have other ids and carry on.
  sys.stopVoice(mainVoice_);
  mainVoice_ = 0;
  if (!clip) return;
  mainVoice_ = sys.start(*this, clip, false, 1.0f, seconds);
}

void AudioSource::stop() {
  systemOf(*this).stopSource(*this);
  mainVoice_ = 0;
}

void AudioSource::pause() {
  systemOf(*this).pauseSource(*this, true);
}
void AudioSource::unPause() {
  systemOf(*this).pauseSource(*this, false);
}

// One-shots count as well as the main voice, and so does a voice still waiting out its delay,
// because started is not looked at.
bool AudioSource::isPlaying() const {
  for (const AudioVoice& v : systemOf(*this).voices())
    if (v.source.get() == this && !v.sourcePaused) return true;
  return false;
}

void AudioSource::playOneShot(const std::shared_ptr<AudioClip>& oneShot, float volumeScale) {
  if (!oneShot) {
    Log::warning("audio: '" + name() + "' was asked for a one-shot without a clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::warning("audio: '" + name() + "' cannot play while it is disabled or inactive");
    return;
  }
  // The new voice's id is not kept, so one-shots can overlap and neither time() nor setTime()
  // reaches them.
  systemOf(*this).start(*this, oneShot, true, volumeScale, 0);
}

double AudioSource::time() const {
  const AudioVoice* v = systemOf(*this).voice(mainVoice_);
  // Without a main voice the time reads 0, even while one-shots are sounding.
  return v ? v->position : 0.0;
}

void AudioSource::setTime(double seconds) {
  systemOf(*this).seek(mainVoice_, seconds);
}

void AudioSource::onEnable() {
  // Runs on every enable, not just the first, so a source switched off and on again starts its
  // clip from a fresh voice.
  if (playOnAwake && clip) play();
}

void AudioSource::onDisable() {
  stop();
}

void AudioSource::fields(Fields& f) {
  Super::fields(f);
  f("clip", clip);
  f("loop", loop);
  f("volume", volume);
  f("mute", mute);
  f("playOnAwake", playOnAwake);
  f("output", output);
}

void AudioSource::validate(std::vector<std::string>& problems) const {
  // An empty output is valid and means no group. Problems are only reported here; the values stay
  // as they were.
  if (!output.empty() && !AudioMixer::hasGroup(output))
    problems.push_back("AudioSource on '" + name() + "': unknown output group '" + output +
                       "' (music or sfx)");
  if (volume < 0 || volume > 1)
    problems.push_back("AudioSource on '" + name() + "': volume " + std::to_string(volume) +
                       " is outside 0 to 1");
}

}  // namespace engine
