// A template from outside: parsed, validated, instantiated into a world and destroyed. Nothing
// may crash, leak or reach undefined behaviour, and a template the validator passes must
// instantiate.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "engine/data/Prefs.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/platform/Modules.h"
#include "engine/platform/Paths.h"

using namespace engine;

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  spruce::fuzz::setUp();
  // Nested prefabs, sprites and sounds resolve against the game's own assets.
  Resources::setRoots({SPRUCE_TEST_ASSETS_DIR, SPRUCE_ASSETS_DIR});
  Templates::registerAssetLoader();
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Log::clear();
  auto t = Template::parse(spruce::fuzz::text(data, size), "Levels/Fuzz.json");
  if (!t) return 0;
  std::string dir = spruce::fuzz::freshDir();
  Paths::setDataDir(dir);
  Prefs::open(dir);
  bool valid = Templates::validate(*t).empty();
  {
    World world;
    Modules::installAll(world);
    auto r = Templates::instantiate(world, *t);
    if (valid && !r.ok()) spruce::fuzz::fail("a template that validates fails to instantiate");
    // Destroyed the way a level is at its end, without starting what it made.
    for (GameObject* root : r.roots) {
      root->setActive(false);
      world.destroy(root);
    }
    world.step(1);
  }
  Prefs::reset();
  return 0;
}
