// A headless input script from outside (--input): either refused with its file and line, or
// read into events in time order whose every number is finite.
#include <cmath>
#include <cstdint>

#include "FuzzSupport.h"
#include "app/App.h"

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spruce::fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<spruce::ScriptEvent> events;
  std::string error;
  if (!spruce::parseInputScript(spruce::fuzz::text(data, size), "in.jsonl", events, error)) {
    if (error.rfind("in.jsonl:", 0) != 0) spruce::fuzz::fail("a refusal that names no file");
    return 0;
  }
  double last = 0;
  for (auto& e : events) {
    if (!std::isfinite(e.t) || e.t < last) spruce::fuzz::fail("events out of time order");
    if (!std::isfinite(e.x) || !std::isfinite(e.y)) spruce::fuzz::fail("a position not finite");
    if (e.id < 0) spruce::fuzz::fail("a finger below 0");
    last = e.t;
  }
  return 0;
}
