// A music score or instruments file from outside: refused with a message, or read into a
// score whose loop synthesises to samples in [-1, 1] without undefined behaviour. Synthesis
// runs at the lowest rate a score takes, so each input stays quick.
#include <cmath>
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/audio/MusicScore.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spruce::fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string text = spruce::fuzz::text(data, size);
  // As an instruments file: a refused one leaves the table as it was.
  auto instruments = MusicScore::builtInInstruments();
  std::string error;
  if (!MusicScore::parseInstruments(text, "instruments.json", instruments, error)) {
    if (error.empty()) spruce::fuzz::fail("instruments refused without a message");
    if (instruments.size() != MusicScore::builtInInstruments().size())
      spruce::fuzz::fail("refused instruments changed the table");
  }
  // As a score, played by the built-in instruments.
  error.clear();
  auto score = MusicScore::parse(text, "tune.json", MusicScore::builtInInstruments(), error);
  if (!score) {
    if (error.empty()) spruce::fuzz::fail("a score refused without a message");
    return 0;
  }
  auto samples = score->synthesise(MusicScore::kMinSampleRate);
  if (samples.size() != score->loopFrames(MusicScore::kMinSampleRate))
    spruce::fuzz::fail("a loop of the wrong length");
  for (float s : samples)
    if (!(s >= -1.0f && s <= 1.0f)) spruce::fuzz::fail("a sample outside [-1, 1]");
  return 0;
}
