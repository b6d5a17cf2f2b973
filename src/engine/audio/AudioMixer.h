#pragma once
#include <map>
#include <memory>
#include <string>

#include "engine/data/Resources.h"

namespace engine {

// The game's one mixer ("audio/MainMixer" in templates): the groups "music" and "sfx", each with
// an exposed volume parameter of the same name in decibels (0 full, -80 silent). A source routed
// to a group is played at the group's gain, 10^(dB / 20). Each new world starts at 0 dB.
class AudioMixer : public Asset {
 public:
  static constexpr const char* kAssetKind = "mixer";
  static constexpr const char* kMainPath = "audio/MainMixer";
  static constexpr float kSilentDb = -80.0f;
  static constexpr float kMaxDb = 20.0f;

  static const std::shared_ptr<AudioMixer>& main();

  // False (and an error logged) for a parameter the mixer does not expose. Values are clamped
  // to [-80, 20] dB.
  bool setFloat(const std::string& name, float dB);
  bool getFloat(const std::string& name, float& dB) const;
  // The gain of a group ("" plays at 1: no group). Unknown groups play at 1 too.
  float groupGain(const std::string& group) const;
  static bool hasGroup(const std::string& group);
  // 10^(dB / 20), exactly 0 at -80 dB and below.
  static float dbToGain(float dB);
  // Back to 0 dB everywhere.
  void reset();

 private:
  std::map<std::string, float> params_{{"music", 0.0f}, {"sfx", 0.0f}};
};

}  // namespace engine
