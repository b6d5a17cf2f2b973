#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/data/Resources.h"

namespace engine {

class MusicScore;

// A sound: a WAV effect ("audio/click.wav"), decoded at load, or a tune from a JSON score
// ("audio/music/calm1.json"), synthesised the first time its samples are asked for (only a
// real sound device asks; headless play needs nothing but the length). A damaged file logs what
// is wrong and loads as a silent clip, so the game carries on without that sound.
class AudioClip : public Asset {
 public:
  static constexpr const char* kAssetKind = "clip";

  // Loads a clip file by extension (.wav, or .json for a score); null with the reason when the
  // file is missing or of an unknown kind. `path` is the asset path, for messages.
  static std::shared_ptr<AudioClip> loadFile(const std::string& file, const std::string& path,
                                             std::string& error);
  // A clip made in code: interleaved samples in [-1, 1].
  static std::shared_ptr<AudioClip> fromSamples(std::vector<float> samples, int sampleRate,
                                                int channels);
  // A clip of a score (synthesised on first use of its samples).
  static std::shared_ptr<AudioClip> fromScore(std::shared_ptr<const MusicScore> score);

  int sampleRate() const { return sampleRate_; }
  int channels() const { return channels_; }
  size_t frames() const { return frames_; }
  double length() const { return sampleRate_ > 0 ? double(frames_) / sampleRate_ : 0.0; }
  // A tune made from a score: one seamless loop.
  bool isMusic() const { return score_ != nullptr; }
  // False for a score that has not been synthesised yet.
  bool hasSamples() const { return !score_ || synthesised_; }
  // The file could not be read as a sound; the clip is silent.
  bool damaged() const { return damaged_; }
  // Interleaved samples in [-1, 1]; synthesises a score on first use.
  const std::vector<float>& samples();

 private:
  int sampleRate_ = 22050;
  int channels_ = 1;
  size_t frames_ = 0;
  bool damaged_ = false;
  bool synthesised_ = false;
  std::vector<float> samples_;
  std::shared_ptr<const MusicScore> score_;
};

}  // namespace engine
