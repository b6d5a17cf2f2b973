/*
 * Plays nothing and instead records each call it handles as a log entry, with the voice's state
 * copied at that moment, so later changes to the voice do not alter earlier entries.
 */
#include "engine/audio/AudioBackend.h"
#include "engine/core/World.h"

namespace engine {

const char* toString(AudioLogEntry::Kind k) {
  switch (k) {
    case AudioLogEntry::Kind::Play:
      return "play";
    case AudioLogEntry::Kind::Stop:
      return "stop";
    case AudioLogEntry::Kind::End:
      return "end";
    case AudioLogEntry::Kind::Pause:
      return "pause";
    case AudioLogEntry::Kind::Resume:
      return "resume";
    case AudioLogEntry::Kind::Gain:
      return "gain";
  }
  return "?";
}

void NullAudioBackend::add(AudioLogEntry::Kind kind, const AudioVoice& v, bool held) {
  // A full log drops its oldest half in one go, so long runs stay bounded and the erase is rare.
  // Indexes into the log shift when this happens.
  if (log_.size() >= kMaxEntries) log_.erase(log_.begin(), log_.begin() + kMaxEntries / 2);
  AudioLogEntry e;
  e.kind = kind;
  e.voice = v.id;
  e.clip = v.clip ? v.clip->path : std::string();
  e.source = v.sourceName;
  e.group = v.group;
  // Without a clock both times keep the entry's defaults.
  if (time_) {
    e.realTime = time_->unscaledTime;
    e.gameTime = time_->time;
  }
  e.volume = v.volume;
  e.gain = v.gain;
  e.oneShot = v.oneShot;
  e.loop = v.loop;
  e.held = held;
  log_.push_back(std::move(e));
}

bool NullAudioBackend::play(const AudioVoice& v, bool held) {
  add(AudioLogEntry::Kind::Play, v, held);
  return true;
}
void NullAudioBackend::stop(const AudioVoice& v, bool ended) {
  add(ended ? AudioLogEntry::Kind::End : AudioLogEntry::Kind::Stop, v);
}
void NullAudioBackend::setPaused(const AudioVoice& v, bool paused) {
  add(paused ? AudioLogEntry::Kind::Pause : AudioLogEntry::Kind::Resume, v);
}
void NullAudioBackend::setGain(const AudioVoice& v) {
  add(AudioLogEntry::Kind::Gain, v);
}

}  // namespace engine
