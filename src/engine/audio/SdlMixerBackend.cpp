// The window app's sound: SDL_mixer channels. The device opens when the first sound plays; if it
// cannot, that is logged once and the system carries on with the null back end.
#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/audio/AudioBackend.h"
#include "engine/core/Log.h"

namespace engine {
namespace {

// Maps voice ids to mixer channels. A voice gets its entry in play and keeps it until stop, even
// when it has no channel because it is held, silent or was dropped.
class SdlMixerBackend : public AudioBackend {
 public:
  ~SdlMixerBackend() override { close(); }
  const char* name() const override { return "sdl_mixer"; }

  bool play(const AudioVoice& v, bool held) override {
    if (!ensureOpen()) return false;
    Playing& p = voices_[v.id];
    if (held)
      p.pending = true;  // starts when the listener resumes
    else
      start(v, p);
    return true;
  }

  void stop(const AudioVoice& v, bool ended) override {
    auto it = voices_.find(v.id);
    if (it == voices_.end()) return;
    halt(v.id, it->second);
    voices_.erase(it);
  }

  void setPaused(const AudioVoice& v, bool paused) override {
    auto it = voices_.find(v.id);
    if (it == voices_.end()) return;
    Playing& p = it->second;
    if (p.pending) {
      // A held voice has no channel yet, so its first resume is its real start, from the voice's
      // current position.
      if (!paused) start(v, p);
      return;
    }
    if (!owns(v.id, p)) return;
    if (paused)
      Mix_Pause(p.channel);
    else
      Mix_Resume(p.channel);
  }

  void setGain(const AudioVoice& v) override {
    auto it = voices_.find(v.id);
    if (it != voices_.end() && owns(v.id, it->second)) Mix_Volume(it->second.channel, volumeOf(v));
  }

  void seek(const AudioVoice& v) override {
    auto it = voices_.find(v.id);
    if (it == voices_.end() || it->second.pending) return;
    // A playing channel is not moved; the sound is halted and started again from the new position.
    halt(v.id, it->second);
    start(v, it->second);
  }

  void looped(const AudioVoice& v) override {
    auto it = voices_.find(v.id);
    if (it == voices_.end() || it->second.pending) return;
    // A loop that began part-way (or was switched on during play) goes on as a whole-clip loop.
    if (!it->second.loopingChunk) {
      halt(v.id, it->second);
      start(v, it->second);
    }
  }

 private:
  struct Converted {
    std::weak_ptr<AudioClip> clip;
    // The chunk points into this buffer without copying it, so the buffer must not be resized or
    // freed while the chunk is in use.
    std::vector<Uint8> pcm;  // in the device's format
    Mix_Chunk* chunk = nullptr;
  };
  struct Playing {
    int channel = -1;
    Mix_Chunk* tail = nullptr;  // a view of the clip from a start position
    bool loopingChunk = false;
    bool pending = false;
  };

  bool ensureOpen() {
    if (state_ == State::Open) return true;
    // A failure is final for this object, so the device is tried once and the warning appears
    // once.
    if (state_ == State::Failed) return false;
    std::string why;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) < 0) {
      why = SDL_GetError();
    } else if (Mix_OpenAudio(44100, AUDIO_S16SYS, 2, 1024) < 0) {
      why = Mix_GetError();
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }
    if (!why.empty()) {
      state_ = State::Failed;
      Log::warning("audio: cannot open the sound device (" + why + "); the game plays silently");
      return false;
    }
    Mix_QuerySpec(&freq_, &format_, &channels_);
    // Bytes of one sample across all channels: 16 bits in stereo give 4. It uses the format the
    // device really has, which may differ from the one asked for.
    frameBytes_ = SDL_AUDIO_BITSIZE(format_) / 8 * channels_;
    Mix_AllocateChannels(kChannels);
    owner_.assign(kChannels, 0);
    state_ = State::Open;
    Log::info("audio: sound device open (" + std::to_string(freq_) + " Hz, " +
              std::to_string(channels_) + " channels)");
    return true;
  }

  void close() {
    if (state_ != State::Open) return;
    // Playback stops before any chunk is freed, and the tails go before the converted buffers they
    // point into.
    Mix_HaltChannel(-1);
    for (auto& [id, p] : voices_)
      if (p.tail) Mix_FreeChunk(p.tail);
    voices_.clear();
    for (auto& [clip, c] : converted_)
      if (c.chunk) Mix_FreeChunk(c.chunk);
    converted_.clear();
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    state_ = State::Closed;
  }

  static int volumeOf(const AudioVoice& v) {
    return int(std::lround(std::clamp(v.gain, 0.0f, 1.0f) * MIX_MAX_VOLUME));
  }

  // A channel that has run out is handed to another voice without the old one being told. This
  // check keeps the old voice from pausing, halting or changing the volume of its successor.
  bool owns(int id, const Playing& p) const {
    return p.channel >= 0 && p.channel < int(owner_.size()) && owner_[p.channel] == id;
  }

  void halt(int id, Playing& p) {
    if (owns(id, p)) {
      Mix_HaltChannel(p.channel);
      owner_[p.channel] = 0;
    }
    p.channel = -1;
    if (p.tail) {
      Mix_FreeChunk(p.tail);
      p.tail = nullptr;
    }
  }

  // The clip in the device's format, converted on its first play.
  Converted* convert(const std::shared_ptr<AudioClip>& clip) {
    // The map is keyed by address, and a new clip can land where a dead one was. Dropping expired
    // entries first keeps it from being given the old clip's sound.
    std::erase_if(converted_, [](auto& kv) {
      if (!kv.second.clip.expired()) return false;
      if (kv.second.chunk) Mix_FreeChunk(kv.second.chunk);
      return true;
    });
    auto it = converted_.find(clip.get());
    // An entry without a chunk records an empty clip or a failed conversion, so neither is tried
    // or warned about again.
    if (it != converted_.end()) return it->second.chunk ? &it->second : nullptr;
    Converted& c = converted_[clip.get()];
    c.clip = clip;
    const std::vector<float>& samples = clip->samples();
    if (samples.empty()) return nullptr;
    SDL_AudioCVT cvt;
    if (SDL_BuildAudioCVT(&cvt, AUDIO_F32SYS, Uint8(clip->channels()), clip->sampleRate(), format_,
                          Uint8(channels_), freq_) < 0) {
      Log::warning("audio: cannot convert " + clip->path + ": " + SDL_GetError());
      return nullptr;
    }
    size_t bytes = samples.size() * sizeof(float);
    // SDL converts in place, so the buffer must have room for the largest intermediate size,
    // len_mult times the input.
    c.pcm.resize(bytes * size_t(std::max(1, cvt.len_mult)));
    SDL_memcpy(c.pcm.data(), samples.data(), bytes);
    cvt.buf = c.pcm.data();
    cvt.len = int(bytes);
    if (cvt.needed) {
      if (SDL_ConvertAudio(&cvt) < 0) {
        Log::warning("audio: cannot convert " + clip->path + ": " + SDL_GetError());
        c.pcm.clear();
        return nullptr;
      }
      bytes = size_t(cvt.len_cvt);
    }
    // Cuts off a partial frame at the end, which would put the channels out of step when the chunk
    // loops.
    bytes -= bytes % size_t(frameBytes_);
    c.pcm.resize(bytes);
    if (bytes == 0) return nullptr;
    c.chunk = Mix_QuickLoad_RAW(c.pcm.data(), Uint32(bytes));
    return c.chunk ? &c : nullptr;
  }

  // Doubles the channels when all are busy, 32 to 64, 128 and 256, and after that returns -1.
  int freeChannel() {
    int ch = Mix_GroupAvailable(-1);
    if (ch < 0 && int(owner_.size()) < kMaxChannels) {
      int n = int(owner_.size()) * 2;
      Mix_AllocateChannels(n);
      owner_.resize(size_t(n), 0);
      ch = Mix_GroupAvailable(-1);
    }
    return ch;
  }

  void start(const AudioVoice& v, Playing& p) {
    p.pending = false;
    Converted* c = v.clip ? convert(v.clip) : nullptr;
    if (!c) return;  // a silent clip
    int ch = freeChannel();
    if (ch < 0) return;  // every channel busy: this sound is dropped
    // Truncated to a whole frame before multiplying, so playback never starts in the middle of
    // one: 1.5 s at 44100 Hz and 4 bytes a frame is 66150 * 4 = 264600.
    size_t offset = size_t(std::max(0.0, v.position) * freq_) * size_t(frameBytes_);
    Mix_Chunk* chunk = c->chunk;
    if (offset > 0 && offset < c->pcm.size()) {
      p.tail = Mix_QuickLoad_RAW(c->pcm.data() + offset, Uint32(c->pcm.size() - offset));
      chunk = p.tail ? p.tail : chunk;
    }
    // A tail plays once, since looping it would repeat only the end of the clip; looped then
    // restarts the voice on the whole chunk.
    p.loopingChunk = v.loop && chunk == c->chunk;
    Mix_Volume(ch, volumeOf(v));
    if (Mix_PlayChannel(ch, chunk, p.loopingChunk ? -1 : 0) < 0) return;
    // A seek on a paused source comes through here too, and without this the new channel would be
    // heard.
    if (v.sourcePaused) Mix_Pause(ch);
    p.channel = ch;
    owner_[size_t(ch)] = v.id;
  }

  static constexpr int kChannels = 32;
  static constexpr int kMaxChannels = 256;
  enum class State { Closed, Open, Failed } state_ = State::Closed;
  int freq_ = 44100, channels_ = 2, frameBytes_ = 4;
  Uint16 format_ = AUDIO_S16SYS;
  std::map<const AudioClip*, Converted> converted_;
  std::map<int, Playing> voices_;
  // 0 marks a channel without a voice, which works because voice ids start at 1.
  std::vector<int> owner_;  // channel -> voice id
};

}  // namespace

std::unique_ptr<AudioBackend> makeSdlMixerBackend() {
  return std::make_unique<SdlMixerBackend>();
}

}  // namespace engine
