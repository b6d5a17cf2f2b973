/*
 * Turns JSON text into checked instruments and scores, and renders a score to one loop of mono
 * samples. parseInstruments fills a map of instruments, and parse resolves each track's instrument
 * against such a map and copies it into the score, so synthesise needs nothing from outside. All
 * limits are enforced while parsing; synthesise relies on them for its buffer sizes and divisions
 * and checks only the sample rate. Rendering adds every partial of every note into a buffer of
 * doubles, wrapping at the loop's end, and clamps once when all notes are in.
 */
#include "engine/audio/MusicScore.h"

#include <algorithm>
#include <cmath>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

using Json = nlohmann::json;

bool number(const Json& j, double& out) {
  if (!j.is_number()) return false;
  out = j.get<double>();
  return std::isfinite(out);
}

// Every duration, rate and count a score or an instrument gives is held to these before it
// sizes a buffer or a loop. The game's own tunes sit far inside them (a loop of about 25 s,
// a release of at most 1.2 s, four partials, a few hundred notes).
constexpr double kMaxEnvelopeSeconds = 10;
constexpr double kMaxGain = 16;
constexpr double kMaxPartialRatio = 64;
constexpr double kMaxAmplitude = 16;
constexpr double kMaxDamping = 1000;
constexpr size_t kMaxPartials = 16;
constexpr double kMinBpm = 10, kMaxBpm = 1000;
constexpr double kMaxLoopBeats = 4096;
// Checked apart from the beat limit, since the tempo decides the length: 4096 beats are allowed,
// but at 120 bpm they last 2048 s and are refused. It also bounds memory: 600 s at 22050 Hz is
// 13,230,000 samples, and synthesise holds a double and a float for each, about 159 MB.
constexpr double kMaxLoopSeconds = 600;
constexpr size_t kMaxTracks = 64;
// Counted over all tracks together, not for each track.
constexpr size_t kMaxNotes = 8192;
// The synthesis work of a whole score: each note's sounding time (held plus release) times its
// instrument's partials, added up. The game's tunes need about 2,000.
constexpr double kMaxPartialSeconds = 20000;

// Both bounds are inclusive, so callers that need a value above 0 test for that themselves. On
// failure `out` keeps its old value.
bool within(const Json& j, double lo, double hi, double& out) {
  double v = 0;
  if (!number(j, v) || v < lo || v > hi) return false;
  out = v;
  return true;
}

// Shortens a number for messages. to_string writes six decimals, so 0.5 arrives as 0.500000 and
// leaves as 0.5, and 10 goes through "10." to 10; the point stops the trimming from eating the
// zero of the 10.
std::string num(double v) {
  std::string t = std::to_string(v);
  t.erase(t.find_last_not_of('0') + 1);
  if (t.back() == '.') t.pop_back();
  return t;
}

std::string range(double lo, double hi) {
  return num(lo) + " to " + num(hi);
}

// The envelope while the key is held, u seconds after the note's start.
double held(const Instrument& I, double u) {
  // With an attack of 0 this test fails for every u from 0 up, so the division never sees a zero;
  // the decay below is guarded the same way.
  if (u < I.attack) return u / I.attack;
  double d = u - I.attack;
  if (d < I.decay) {
    // A squared curve, steep at first and flat as it meets the sustain level. For the pad (attack
    // 0.6, decay 0.8, sustain 0.7) at u = 1.0, k is 0.5 and the level 0.7 + 0.3 * 0.25 = 0.775.
    double k = 1.0 - d / I.decay;
    return I.sustain + (1.0 - I.sustain) * k * k;
  }
  return I.sustain;
}

// The release fades from the level reached at key-up, even when that falls within the attack or
// decay, so there is no jump. A pluck let go at 0.455 s stands at 0.25, and 0.06 s into its 0.12 s
// release it is at 0.0625. A release of 0 returns before the division.
double envelope(const Instrument& I, double t, double heldFor) {
  if (t < heldFor) return held(I, t);
  double r = t - heldFor;
  if (r >= I.release) return 0.0;
  double k = 1.0 - r / I.release;
  return held(I, heldFor) * k * k;
}

}  // namespace

// Rows are filled by position: partials, attack, decay, sustain, release, gain. Reordering the
// members of Instrument would silently change these sounds. The pad's partials at 1 and 1.004 beat
// slowly against each other, at 1.76 Hz for a 440 Hz note.
const std::map<std::string, Instrument>& MusicScore::builtInInstruments() {
  static const std::map<std::string, Instrument> table = {
      {"pluck", {{{1, 1, 0}, {2, 0.45, 4}, {3, 0.2, 8}, {4, 0.08, 12}}, 0.005, 0.9, 0, 0.12, 0.6}},
      {"pad", {{{1, 1, 0}, {1.004, 0.6, 0}, {2, 0.25, 0}, {3, 0.08, 0}}, 0.6, 0.8, 0.7, 1.2, 0.35}},
      {"bell", {{{1, 1, 0}, {2, 0.32, 1.5}, {3, 0.1, 3}, {4.2, 0.06, 4}}, 0.003, 2.2, 0, 0.4, 0.5}},
      {"bass", {{{1, 1, 0}, {2, 0.35, 1}, {3, 0.1, 2}}, 0.02, 0.5, 0.55, 0.25, 0.7}},
  };
  return table;
}

bool MusicScore::parseInstruments(const std::string& text, const std::string& file,
                                  std::map<std::string, Instrument>& into, std::string& error) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const std::exception& e) {
    error = file + ": not JSON: " + e.what();
    return false;
  }
  if (!j.is_object()) {
    error = file + ": expects an object of instruments by name";
    return false;
  }
  // Collected apart and merged only after the whole file has passed, so a damaged file leaves
  // `into` as it was. An instrument replaces its namesake whole; nothing is inherited from the old
  // one.
  std::map<std::string, Instrument> read;
  for (auto& item : j.items()) {
    const std::string& name = item.key();
    const Json& v = item.value();
    auto fail = [&](const std::string& why) {
      error = file + ": instrument '" + name + "': " + why;
      return false;
    };
    if (!v.is_object()) return fail("expects an object");
    Instrument I;
    struct Scalar {
      const char* key;
      double* out;
      double hi;
      const char* unit;
    };
    // Every one of these keys is required; the defaults in Instrument do not stand in for a
    // missing one.
    const Scalar scalars[] = {{"attack", &I.attack, kMaxEnvelopeSeconds, " seconds"},
                              {"decay", &I.decay, kMaxEnvelopeSeconds, " seconds"},
                              {"sustain", &I.sustain, 1, " (a level)"},
                              {"release", &I.release, kMaxEnvelopeSeconds, " seconds"},
                              {"gain", &I.gain, kMaxGain, ""}};
    for (auto& [key, out, hi, unit] : scalars) {
      if (!v.contains(key) || !within(v[key], 0, hi, *out))
        return fail(std::string("'") + key + "' must be a number from " + range(0, hi) + unit);
    }
    if (!v.contains("partials") || !v["partials"].is_array() || v["partials"].empty() ||
        v["partials"].size() > kMaxPartials)
      return fail("'partials' must be a list of 1 to " + std::to_string(kMaxPartials) +
                  " [ratio, amplitude, damping]");
    for (auto& p : v["partials"]) {
      Instrument::Partial q;
      // The size test comes before the indexing and must stay there. A negative amplitude is
      // accepted and turns the partial's wave upside down.
      if (!p.is_array() || p.size() != 3 || !number(p[0], q.ratio) ||
          !within(p[1], -kMaxAmplitude, kMaxAmplitude, q.amp) ||
          !within(p[2], 0, kMaxDamping, q.damp) || q.ratio <= 0 || q.ratio > kMaxPartialRatio)
        return fail("a partial is [ratio above 0 up to " + num(kMaxPartialRatio) +
                    ", amplitude from " + range(-kMaxAmplitude, kMaxAmplitude) + ", damping from " +
                    range(0, kMaxDamping) + " per second]");
      I.partials.push_back(q);
    }
    read[name] = std::move(I);
  }
  for (auto& [name, I] : read) into[name] = std::move(I);
  return true;
}

std::shared_ptr<MusicScore> MusicScore::parse(const std::string& text, const std::string& file,
                                              const std::map<std::string, Instrument>& instruments,
                                              std::string& error) {
  Json j;
  try {
    j = Json::parse(text);
  } catch (const std::exception& e) {
    error = file + ": not JSON: " + e.what();
    return nullptr;
  }
  auto fail = [&](const std::string& why) -> std::shared_ptr<MusicScore> {
    error = file + ": " + why;
    return nullptr;
  };
  if (!j.is_object()) return fail("a score is an object with bpm, loop_beats and tracks");
  // The format may be left out; if present it must be the integer 1, so 1.0 is refused.
  if (j.contains("format") && !(j["format"].is_number_integer() && j["format"].get<int>() == 1))
    return fail("unknown score format (this game reads format 1)");
  auto score = std::make_shared<MusicScore>();
  if (!j.contains("bpm") || !within(j["bpm"], kMinBpm, kMaxBpm, score->bpm_))
    return fail("'bpm' must be a number from " + range(kMinBpm, kMaxBpm));
  if (!j.contains("loop_beats") || !within(j["loop_beats"], 0, kMaxLoopBeats, score->loopBeats_) ||
      score->loopBeats_ <= 0)
    return fail("'loop_beats' must be a number above 0 up to " + num(kMaxLoopBeats));
  // A loop longer than ten minutes is a typo, not a tune.
  if (score->loopBeats_ * 60.0 / score->bpm_ > kMaxLoopSeconds)
    return fail("the loop lasts over 10 minutes");
  if (j.contains("gain") && !within(j["gain"], 0, kMaxGain, score->gain_))
    return fail("'gain' must be a number from " + range(0, kMaxGain));
  if (!j.contains("tracks") || !j["tracks"].is_array()) return fail("'tracks' must be a list");
  if (j["tracks"].size() > kMaxTracks)
    return fail("more than " + std::to_string(kMaxTracks) + " tracks");
  size_t notes = 0;
  double partialSeconds = 0;
  for (size_t ti = 0; ti < j["tracks"].size(); ++ti) {
    const Json& t = j["tracks"][ti];
    std::string where = "track " + std::to_string(ti);
    if (!t.is_object()) return fail(where + ": expects an object");
    Track track;
    if (!t.contains("instrument") || !t["instrument"].is_string())
      return fail(where + ": 'instrument' must be a name");
    track.instrument = t["instrument"].get<std::string>();
    auto inst = instruments.find(track.instrument);
    if (inst == instruments.end())
      return fail(where + ": unknown instrument '" + track.instrument + "'");
    if (t.contains("gain") && !within(t["gain"], 0, kMaxGain, track.gain))
      return fail(where + ": 'gain' must be a number from " + range(0, kMaxGain));
    if (!t.contains("notes") || !t["notes"].is_array())
      return fail(where + ": 'notes' must be a list");
    // Added before the notes are read, so an oversized list is refused without walking through it.
    notes += t["notes"].size();
    if (notes > kMaxNotes) return fail("more than " + std::to_string(kMaxNotes) + " notes");
    for (size_t ni = 0; ni < t["notes"].size(); ++ni) {
      const Json& n = t["notes"][ni];
      std::string at = where + " note " + std::to_string(ni);
      Note note;
      double midi = 0, velocity = 0;
      if (!n.is_array() || n.size() != 4 || !number(n[0], note.startBeat) ||
          !number(n[1], note.lengthBeats) || !number(n[2], midi) || !number(n[3], velocity))
        return fail(at + ": a note is [start_beat, length_beats, midi_note, velocity]");
      if (note.startBeat < 0 || note.startBeat >= score->loopBeats_)
        return fail(at + ": starts outside the loop");
      // Only the start has to lie inside the loop. A note may run past the end, where synthesise
      // wraps it round to the beginning.
      if (note.lengthBeats <= 0 || note.lengthBeats > score->loopBeats_)
        return fail(at + ": its length must be above 0 and at most the loop");
      // JSON numbers are read as doubles, so 60.0 passes and 60.5 does not. The range test also
      // keeps the conversion to int below well defined.
      if (midi != std::floor(midi) || midi < 0 || midi > 127)
        return fail(at + ": the note must be a whole number from 0 to 127");
      if (velocity != std::floor(velocity) || velocity < 0 || velocity > 127)
        return fail(at + ": the velocity must be a whole number from 0 to 127");
      note.midi = int(midi);
      note.velocity = int(velocity);
      // Mirrors the cost of the inner loops in synthesise. A 4-beat note at 120 bpm on the pad
      // sounds for 2 + 1.2 s with four partials, which adds 12.8. Testing after each note stops at
      // the first one over the limit.
      partialSeconds += (note.lengthBeats * 60.0 / score->bpm_ + inst->second.release) *
                        double(inst->second.partials.size());
      if (partialSeconds > kMaxPartialSeconds)
        return fail(at + ": the notes so far sound for more than " +
                    std::to_string(int(kMaxPartialSeconds)) +
                    " partial-seconds, far more than a tune needs");
      track.notes.push_back(note);
    }
    // Tracks that share an instrument share one entry. synthesise looks it up with at(), which
    // would throw if this were left out.
    score->instruments_[track.instrument] = inst->second;
    score->tracks_.push_back(std::move(track));
  }
  return score;
}

// Rounds to the nearest whole sample: 32 beats at 76 bpm and 22050 Hz come to 557052.63, so 557053
// frames.
size_t MusicScore::loopFrames(int rate) const {
  if (rate < kMinSampleRate || rate > kMaxSampleRate) return 0;
  return size_t(std::llround(loopBeats_ * (60.0 / bpm_) * rate));
}

std::vector<float> MusicScore::synthesise(int rate) const {
  const size_t N = loopFrames(rate);
  std::vector<float> out(N, 0.0f);
  if (N == 0) return out;
  std::vector<double> mix(N, 0.0);
  std::vector<double> voice;
  const double spb = 60.0 / bpm_;
  const double SR = rate;
  for (const Track& track : tracks_) {
    const Instrument& I = instruments_.at(track.instrument);
    for (const Note& note : track.notes) {
      const size_t first = size_t(std::floor(note.startBeat * spb * SR + 0.5));
      const double heldFor = note.lengthBeats * spb;
      // Equal temperament around note 69 at 440 Hz; each 12 notes double the frequency, and note
      // 60 gives about 261.63 Hz.
      const double f = 440.0 * std::pow(2.0, (note.midi - 69) / 12.0);
      const double g = (note.velocity / 127.0) * I.gain * track.gain * gain_;
      const size_t count = size_t(std::ceil((heldFor + I.release) * SR));
      if (g == 0 || count == 0) continue;
      voice.assign(count, 0.0);
      for (const auto& p : I.partials) {
        const double freq = p.ratio * f;
        // Leaves out partials close to or above half the sample rate, which would fold back as
        // false tones. At 22050 Hz the limit is 9922.5 Hz, so the bell's 4.2 partial on a 4186 Hz
        // note is dropped while its fundamental stays.
        if (freq >= 0.45 * SR) continue;
        // Sine and damping by recurrence (a rotating phasor): exact enough over a note and
        // far cheaper than sin and exp per sample. Phase 0 at the note's first sample.
        const double w = 2.0 * M_PI * freq / SR;
        const double c = std::cos(w), s = std::sin(w);
        const double fall = std::exp(-p.damp / SR);
        double re = 1.0, im = 0.0, a = p.amp;
        for (size_t k = 0; k < count; ++k) {
          voice[k] += a * im;
          // Held in a temporary because the next line still needs the old re; storing it early
          // would distort the rotation.
          const double r2 = re * c - im * s;
          im = re * s + im * c;
          re = r2;
          a *= fall;
        }
      }
      // A start just short of the loop's end can round up to N, which the remainder brings back to
      // 0. A tail longer than the loop goes round more than once and adds to itself, as it would
      // in steady repetition.
      size_t at = first % N;
      for (size_t k = 0; k < count; ++k) {
        mix[at] += voice[k] * envelope(I, double(k) / SR, heldFor) * g;
        if (++at == N) at = 0;
      }
    }
  }
  // Clamping waits until all notes are summed, so loud passages that cancel out in between are not
  // clipped.
  for (size_t i = 0; i < N; ++i) out[i] = float(std::clamp(mix[i], -1.0, 1.0));
  return out;
}

}  // namespace engine
