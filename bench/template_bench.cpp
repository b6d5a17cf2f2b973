// Reading the templates a start reads (the game scene, the objects that live for the whole run,
// level 1): JSON text to values by nlohmann's parser and by the game's quick reader, and the
// whole template load and instantiation of each.
//   JsonRead/<file>/{parser,quick}
//   TemplateBuild/<file>: parse and instantiate into a fresh world (nested prefabs, sprites
//     and sounds loaded as a start loads them).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "engine/data/JsonText.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/platform/Modules.h"

namespace {

namespace fs = std::filesystem;
using namespace engine;

const char* const kFiles[] = {"scenes/Game", "Prefabs/Persistent", "Levels/Level1"};

std::string assetsDir() {
  return (fs::path(__FILE__).parent_path().parent_path() / "assets").string();
}

std::string readText(const std::string& name) {
  std::ifstream in(assetsDir() + "/" + name + ".json", std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

void JsonRead(benchmark::State& state, const std::string& name, bool quick) {
  const std::string text = readText(name);
  for (auto _ : state) {
    nlohmann::json j = quick ? JsonText::parse(text) : nlohmann::json::parse(text);
    benchmark::DoNotOptimize(j);
  }
  state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(text.size()));
}

void TemplateBuild(benchmark::State& state, const std::string& name) {
  Log::setEcho(false);
  Resources::setRoots({assetsDir()});
  Templates::registerAssetLoader();
  for (auto _ : state) {
    state.PauseTiming();
    auto world = std::make_unique<World>();
    Modules::installAll(*world);
    Resources::clearCache();
    state.ResumeTiming();
    auto t = Template::load(name);
    auto r = Templates::instantiate(*world, *t);
    benchmark::DoNotOptimize(r);
    state.PauseTiming();
    world.reset();
    state.ResumeTiming();
  }
}

void registerAll() {
  for (const char* file : kFiles) {
    for (bool quick : {false, true})
      benchmark::RegisterBenchmark(
          ("JsonRead/" + std::string(file) + (quick ? "/quick" : "/parser")).c_str(),
          [file, quick](benchmark::State& s) { JsonRead(s, file, quick); })
          ->Unit(benchmark::kMicrosecond);
    benchmark::RegisterBenchmark(("TemplateBuild/" + std::string(file)).c_str(),
                                 [file](benchmark::State& s) { TemplateBuild(s, file); })
        ->Unit(benchmark::kMicrosecond);
  }
}

const bool registered = (registerAll(), true);

}  // namespace
