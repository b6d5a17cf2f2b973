/*
 * Keeps one decibel value per exposed parameter and turns it into a linear gain when asked. main()
 * hands out a single mixer shared by the whole process, so levels persist until reset().
 */
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

const std::shared_ptr<AudioMixer>& AudioMixer::main() {
  static const std::shared_ptr<AudioMixer> m = [] {
    auto p = std::make_shared<AudioMixer>();
    p->path = kMainPath;
    return p;
  }();
  return m;
}

bool AudioMixer::hasGroup(const std::string& group) {
  return group == "music" || group == "sfx";
}

bool AudioMixer::setFloat(const std::string& name, float dB) {
  auto it = params_.find(name);
  if (it == params_.end()) {
    Log::error("mixer: no exposed parameter '" + name + "' (music, sfx)");
    return false;
  }
  // NaN would pass through clamp, since every comparison with it is false, so it becomes silence
  // first.
  if (std::isnan(dB)) dB = kSilentDb;
  it->second = std::clamp(dB, kSilentDb, kMaxDb);
  return true;
}

bool AudioMixer::getFloat(const std::string& name, float& dB) const {
  auto it = params_.find(name);
  if (it == params_.end()) return false;
  dB = it->second;
  return true;
}

float AudioMixer::dbToGain(float dB) {
  // Written as a negation so that NaN also gives 0. Above the floor, -20 dB gives 0.1 and 0 dB
  // gives 1.
  if (!(dB > kSilentDb)) return 0.0f;
  return std::pow(10.0f, std::min(dB, kMaxDb) / 20.0f);
}

float AudioMixer::groupGain(const std::string& group) const {
  auto it = params_.find(group);
  return it == params_.end() ? 1.0f : dbToGain(it->second);
}

void AudioMixer::reset() {
  for (auto& [name, dB] : params_) dB = 0.0f;
}

}  // namespace engine
