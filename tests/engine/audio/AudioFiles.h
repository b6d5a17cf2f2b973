#pragma once
// Tiny sound files written by the audio tests into a temporary asset folder.
#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace spruce::test {

inline void putLE(std::string& out, uint32_t v, int bytes) {
  for (int i = 0; i < bytes; ++i) out += char((v >> (8 * i)) & 0xff);
}

// PCM WAV bytes: 8-bit samples are unsigned (0..255), 16-bit signed.
inline std::string wavBytes(int channels, int rate, int bits, const std::vector<int>& samples) {
  std::string data;
  for (int s : samples) putLE(data, uint32_t(s), bits / 8);
  std::string out = "RIFF";
  putLE(out, uint32_t(36 + data.size()), 4);
  out += "WAVEfmt ";
  putLE(out, 16, 4);
  putLE(out, 1, 2);  // PCM
  putLE(out, uint32_t(channels), 2);
  putLE(out, uint32_t(rate), 4);
  putLE(out, uint32_t(rate * channels * bits / 8), 4);
  putLE(out, uint32_t(channels * bits / 8), 2);
  putLE(out, uint32_t(bits), 2);
  out += "data";
  putLE(out, uint32_t(data.size()), 4);
  return out + data;
}

// A mono 16-bit clip of `seconds` of silence (the tests only need its length).
inline std::string silentWav(double seconds, int rate = 22050) {
  return wavBytes(1, rate, 16, std::vector<int>(size_t(seconds * rate + 0.5), 0));
}

inline void writeFile(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

}  // namespace spruce::test
