/*
 * Turns WAV files and JSON scores into clips. loadFile picks the decoder by extension: a WAV is
 * decoded to floats at once, while a score gives only its length until samples() is first called.
 * A file that cannot be decoded still yields a clip, empty and marked damaged, so callers get null
 * and an error only for an unknown extension.
 */
#include "engine/audio/AudioClip.h"

#include <SDL.h>

#include <filesystem>

#include "engine/audio/MusicScore.h"
#include "engine/core/Log.h"
#include "engine/data/Files.h"

namespace engine {
namespace {

std::shared_ptr<AudioClip> silent(const std::string& why) {
  Log::error(why + " (the sound stays silent)");
  auto c = AudioClip::fromSamples({}, 22050, 1);
  return c;
}

// Decodes a WAV file to float samples at its own rate; false with the reason.
bool decodeWav(const std::string& file, std::vector<float>& out, int& rate, int& channels,
               std::string& why) {
  SDL_AudioSpec spec;
  Uint8* buf = nullptr;
  Uint32 len = 0;
  if (!SDL_LoadWAV(file.c_str(), &spec, &buf, &len)) {
    why = std::string("not a WAV file SDL can read: ") + SDL_GetError();
    return false;
  }
  // Declared once the load has succeeded, so every return below gives SDL's buffer back.
  struct Free {
    Uint8* p;
    ~Free() { SDL_FreeWAV(p); }
  } freeBuf{buf};
  if (spec.channels != 1 && spec.channels != 2) {
    why = std::to_string(int(spec.channels)) + " channels (the game's sounds are mono or stereo)";
    return false;
  }
  if (spec.freq < 8000 || spec.freq > 96000) {
    why = "sample rate " + std::to_string(spec.freq) + " Hz (8000 to 96000 expected)";
    return false;
  }
  const int frameBytes = SDL_AUDIO_BITSIZE(spec.format) / 8 * spec.channels;
  // A cut-off last frame is dropped to keep the channels in step: 16-bit stereo has 4-byte frames,
  // so 1003 bytes become 1000.
  len -= len % Uint32(frameBytes);
  if (len == 0) {
    why = "no samples";
    return false;
  }
  SDL_AudioCVT cvt;
  if (SDL_BuildAudioCVT(&cvt, spec.format, spec.channels, spec.freq, AUDIO_F32SYS, spec.channels,
                        spec.freq) < 0) {
    why = std::string("cannot convert its samples: ") + SDL_GetError();
    return false;
  }
  // SDL converts in place, so the buffer must hold the largest size the data reaches on the way,
  // len * len_mult; 8-bit samples alone grow fourfold as floats.
  std::vector<Uint8> work(size_t(len) * size_t(cvt.len_mult));
  SDL_memcpy(work.data(), buf, len);
  cvt.buf = work.data();
  cvt.len = int(len);
  if (cvt.needed && SDL_ConvertAudio(&cvt) < 0) {
    why = std::string("cannot convert its samples: ") + SDL_GetError();
    return false;
  }
  // len_cvt holds a result only after a conversion; samples that were already native floats keep
  // their own length.
  size_t bytes = cvt.needed ? size_t(cvt.len_cvt) : size_t(len);
  out.resize(bytes / sizeof(float));
  SDL_memcpy(out.data(), work.data(), out.size() * sizeof(float));
  rate = spec.freq;
  channels = spec.channels;
  return true;
}

// The instrument recipes beside a score (instruments.json in its folder) over the built-in ones.
std::map<std::string, Instrument> instrumentsFor(const std::string& scorePath) {
  auto table = MusicScore::builtInInstruments();
  std::string dir = std::filesystem::path(scorePath).parent_path().generic_string();
  // Built from the asset path, not the opened file, because Resources::find does the lookup:
  // audio/music/calm1.json asks for audio/music/instruments.json. Having no such file is normal
  // and logs nothing.
  std::string rel = dir.empty() ? "instruments.json" : dir + "/instruments.json";
  if (auto file = Resources::find(rel)) {
    std::string why;
    auto text = Files::read(*file);
    if (!text)
      Log::warning(*file + ": cannot be read; using the built-in instruments");
    else if (!MusicScore::parseInstruments(*text, *file, table, why))
      Log::warning(why + "; using the built-in instruments");
  }
  return table;
}

}  // namespace

std::shared_ptr<AudioClip> AudioClip::fromSamples(std::vector<float> samples, int sampleRate,
                                                  int channels) {
  auto c = std::make_shared<AudioClip>();
  c->sampleRate_ = sampleRate > 0 ? sampleRate : 22050;
  c->channels_ = channels == 2 ? 2 : 1;
  // Integer division drops an incomplete last frame, and the resize below trims the samples to
  // match: 7 stereo samples give 3 frames and keep 6.
  c->frames_ = samples.size() / size_t(c->channels_);
  samples.resize(c->frames_ * size_t(c->channels_));
  c->samples_ = std::move(samples);
  return c;
}

std::shared_ptr<AudioClip> AudioClip::fromScore(std::shared_ptr<const MusicScore> score) {
  auto c = std::make_shared<AudioClip>();
  c->sampleRate_ = MusicScore::kSampleRate;
  c->channels_ = 1;
  // The length must be read before the move below empties score. Having it now lets length()
  // answer without any synthesis.
  c->frames_ = score->loopFrames(MusicScore::kSampleRate);
  c->score_ = std::move(score);
  return c;
}

const std::vector<float>& AudioClip::samples() {
  // A flag marks the work as done rather than a non-empty buffer, so even a score that yields no
  // samples is synthesised once. The reference returned points into the clip and lives no longer
  // than it.
  if (score_ && !synthesised_) {
    samples_ = score_->synthesise(sampleRate_);
    synthesised_ = true;
  }
  return samples_;
}

std::shared_ptr<AudioClip> AudioClip::loadFile(const std::string& file, const std::string& path,
                                               std::string& error) {
  std::string ext = std::filesystem::path(path).extension().string();
  // The cast matters because tolower is undefined for negative char values. Lowering the case lets
  // "CLICK.WAV" load too.
  for (auto& ch : ext) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  if (ext == ".wav") {
    std::vector<float> samples;
    int rate = 0, channels = 0;
    std::string why;
    if (!decodeWav(file, samples, rate, channels, why)) {
      // error stays untouched here: the reason goes to the log, and the caller tells this clip
      // from a good one by damaged().
      auto c = silent(file + ": damaged sound: " + why);
      c->damaged_ = true;
      return c;
    }
    return fromSamples(std::move(samples), rate, channels);
  }
  if (ext == ".json") {
    auto text = Files::read(file);
    std::string why;
    std::shared_ptr<MusicScore> score;
    if (!text)
      why = file + ": cannot be read";
    else
      score = MusicScore::parse(*text, file, instrumentsFor(path), why);
    if (!score) {
      auto c = silent("damaged music score: " + why);
      c->damaged_ = true;
      return c;
    }
    return fromScore(std::move(score));
  }
  error = "clip '" + path + "': unknown sound kind '" + ext + "' (WAV files or .json scores)";
  return nullptr;
}

}  // namespace engine
