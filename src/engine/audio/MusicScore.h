#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

// One of the four instruments the game's tunes are written for: a few sine partials
// [frequency ratio, amplitude, damping per second] under an attack-decay-sustain-release
// envelope (seconds, sustain a level).
struct Instrument {
  struct Partial {
    double ratio = 1, amp = 1, damp = 0;
  };
  std::vector<Partial> partials;
  double attack = 0.01, decay = 0.1, sustain = 0, release = 0.1, gain = 1;
};

// A tune stored as a small JSON score (audio/music/*.json) and synthesised when it is played:
//   {"format": 1, "bpm": 76, "loop_beats": 32, "gain": 0.5,
//    "tracks": [{"instrument": "pad", "gain": 0.5, "notes": [[start_beat, length_beats, midi,
//    velocity], ...]}]}
// The buffer is exactly one loop long; sound that runs past the end (release tails) wraps to its
// start, so the buffer repeats without a seam.
class MusicScore {
 public:
  struct Note {
    double startBeat = 0, lengthBeats = 1;
    int midi = 60, velocity = 100;
  };
  struct Track {
    std::string instrument;
    double gain = 1;
    std::vector<Note> notes;
  };

  static constexpr int kSampleRate = 22050;
  // The rates a score is synthesised at; outside them a loop has no frames.
  static constexpr int kMinSampleRate = 1000, kMaxSampleRate = 192000;

  // Parses and checks a score; null with the reason (naming the file) when it is damaged:
  // every tempo, length, level and count is checked against a range before it is used.
  // Instruments named by the tracks must be in `instruments`.
  static std::shared_ptr<MusicScore> parse(const std::string& text, const std::string& file,
                                           const std::map<std::string, Instrument>& instruments,
                                           std::string& error);

  // The recipes the game's scores are written for (also kept as audio/music/instruments.json).
  static const std::map<std::string, Instrument>& builtInInstruments();
  // Reads an instruments file over `into` (instrument by instrument); false with the reason.
  static bool parseInstruments(const std::string& text, const std::string& file,
                               std::map<std::string, Instrument>& into, std::string& error);

  double bpm() const { return bpm_; }
  double loopBeats() const { return loopBeats_; }
  // Samples of one loop at `rate`: round(loop_beats * 60 / bpm * rate); 0 for a rate outside
  // kMinSampleRate..kMaxSampleRate.
  size_t loopFrames(int rate = kSampleRate) const;
  double lengthSeconds(int rate = kSampleRate) const { return double(loopFrames(rate)) / rate; }
  // The loop, mono, in [-1, 1]. Same score and rate, same samples, bit for bit.
  std::vector<float> synthesise(int rate = kSampleRate) const;

 private:
  double bpm_ = 120, loopBeats_ = 4, gain_ = 1;
  std::vector<Track> tracks_;
  std::map<std::string, Instrument> instruments_;  // those the tracks use
};

}  // namespace engine
