// A template from outside: parsed, validated, instantiated into a world and destroyed. Nothing
// may crash, leak or reach undefined behaviour, a template the validator passes must
// instantiate, and text that the quick JSON reader takes must be what nlohmann's parser makes
// of it.
#include <cstdint>

#include "FuzzSupport.h"
#include "engine/core/World.h"
#include "engine/data/JsonText.h"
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
  const std::string text = spruce::fuzz::text(data, size);
  if (nlohmann::json quick; JsonText::readPlain(text, quick)) {
    nlohmann::json full;
    try {
      full = nlohmann::json::parse(text);
    } catch (const nlohmann::json::exception&) {
      spruce::fuzz::fail("the quick JSON reader took text that the parser refuses");
    }
    if (quick.dump() != full.dump())
      spruce::fuzz::fail("the quick JSON reader read another value than the parser");
  }
  auto t = Template::parse(text, "Levels/Fuzz.json");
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
