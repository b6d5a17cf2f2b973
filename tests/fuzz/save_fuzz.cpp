// A save file from outside: read at start-up by the save system over the game's record, then
// written. The written file must read back to the same record and be written the same again,
// and nothing may crash or reach undefined behaviour.
#include <cstdint>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"
#include "engine/platform/Paths.h"
#include "game/core/SaveSystem.h"

using namespace engine;
using namespace spruce;

namespace {

// The game's record: 34 slots, the first open, every eighth from the eighth gated by stars.
void fillRecord(SaveSystem& s) {
  s.totalExpectedLevels = 34;
  for (int i = 0; i < 34; ++i) {
    LevelSaveData l;
    l.levelStatus = i == 0 ? LevelStatus::Unlocked : LevelStatus::Locked;
    l.isVIP = i % 8 == 7;
    s.DataFields.totalLevels.push_back(l);
  }
  s.DataFields.AllTags.assign(34, false);
}

// One start-up: reads SaveData.json in `dir` and writes it back; returns what it wrote.
std::string startAndSave(const std::string& dir) {
  World world;  // the save system needs none of the engine's modules
  auto* s = world.createObject("save")->addComponent<SaveSystem>();
  fillRecord(*s);
  world.step(1);
  s->SaveJSON();
  return Files::read(Paths::dataFile("SaveData.json")).value_or("<none>");
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spruce::fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::clear();
  std::string dir = spruce::fuzz::freshDir();
  Paths::setDataDir(dir);
  Prefs::open(dir);
  std::ofstream(Paths::dataFile("SaveData.json"), std::ios::binary)
      << spruce::fuzz::text(data, size);
  std::string first = startAndSave(dir);
  Log::clear();
  std::string second = startAndSave(dir);
  if (second != first) spruce::fuzz::fail("the written save does not read back the same");
  if (Log::contains("SaveData.json", LogLevel::Warning))
    spruce::fuzz::fail("the save written after a start-up is damaged at the next");
  Prefs::reset();
  return 0;
}
