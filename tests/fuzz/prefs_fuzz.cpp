// A preferences file from outside: opened and saved, then opened and saved again. Both saves
// must be equal (nothing is lost or changes between starts) and the second open finds nothing
// damaged.
#include <cstdint>
#include <fstream>

#include "FuzzSupport.h"
#include "engine/data/Files.h"
#include "engine/data/Prefs.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spruce::fuzz::setUp();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::clear();
  std::string dir = spruce::fuzz::freshDir();
  std::string file = Files::join(dir, "prefs.json");
  std::ofstream(file, std::ios::binary) << spruce::fuzz::text(data, size);
  Prefs::open(dir);
  if (!Prefs::save()) spruce::fuzz::fail("preferences could not be saved");
  std::string first = Files::read(file).value_or("<none>");
  Log::clear();
  Prefs::open(dir);
  if (Log::contains("prefs.json", LogLevel::Warning))
    spruce::fuzz::fail("saved preferences are damaged at the next start");
  if (!Prefs::save()) spruce::fuzz::fail("preferences could not be saved");
  if (Files::read(file).value_or("<none>") != first)
    spruce::fuzz::fail("the second save differs from the first");
  Prefs::reset();
  return 0;
}
