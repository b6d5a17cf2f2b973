#pragma once
// The levels the game ships: the numbers of the Levels/LevelN.json templates of an asset
// folder, lowest first. Header-only, so the benchmarks use it too.
#include <algorithm>
#include <filesystem>
#include <regex>
#include <string>
#include <vector>

namespace spruce::test {

inline std::vector<int> shippedLevels(const std::string& assets) {
  std::vector<int> out;
  std::regex name("Level([0-9]+)\\.json");
  std::error_code ec;
  for (auto& e :
       std::filesystem::directory_iterator(std::filesystem::path(assets) / "Levels", ec)) {
    std::smatch m;
    std::string file = e.path().filename().string();
    if (std::regex_match(file, m, name)) out.push_back(std::stoi(m[1]));
  }
  std::sort(out.begin(), out.end());
  return out;
}

}  // namespace spruce::test
