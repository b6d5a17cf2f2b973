// Every template the game ships (levels, prefabs, scenes) passes the validator: references
// resolve, fields exist, and each level's own counts hold. Menu thumbnails name pictures that
// load.
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/data/Files.h"
#include "engine/data/Resources.h"
#include "engine/data/Template.h"
#include "engine/render/Sprite.h"
#include "support/Harness.h"

using namespace engine;
namespace fs = std::filesystem;

namespace {

class ShippedTemplates : public spruce::test::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Resources::setRoots({spruce::test::gameAssets()});
  }
  // "Levels/Level1" for assets/Levels/Level1.json, for every JSON file of a folder.
  static std::vector<std::string> templatesIn(const std::string& folder) {
    std::vector<std::string> out;
    for (auto& e : fs::directory_iterator(fs::path(spruce::test::gameAssets()) / folder)) {
      if (e.path().extension() != ".json" || e.path().stem() == "build") continue;
      out.push_back(folder + "/" + e.path().stem().string());
    }
    std::sort(out.begin(), out.end());
    return out;
  }
};

TEST_F(ShippedTemplates, EveryLevelPrefabAndSceneValidatesClean) {
  int checked = 0;
  for (const char* folder : {"Levels", "Prefabs", "scenes"}) {
    for (const std::string& path : templatesIn(folder)) {
      SCOPED_TRACE(path);
      std::string why;
      auto t = Template::load(path, &why);
      ASSERT_TRUE(t) << why;
      std::vector<std::string> problems = Templates::validate(*t);
      std::string all;
      for (auto& p : problems) all += "\n  " + p;
      EXPECT_TRUE(problems.empty()) << path << ":" << all;
      ++checked;
    }
  }
  EXPECT_GE(checked, 7) << "two levels, two prefabs, three scenes at least";
}

TEST_F(ShippedTemplates, MenuThumbnailsNameTheirPictures) {
  // Every level template has its thumbnail.
  int levels = 0;
  for (int level = 1; level <= 34; ++level) {
    if (!Files::exists(spruce::test::gameAssets() + "/Levels/Level" + std::to_string(level) +
                       ".json"))
      continue;
    ++levels;
    SCOPED_TRACE(level);
    std::string file =
        spruce::test::gameAssets() + "/Icons/Level" + std::to_string(level) + ".json";
    auto text = Files::read(file);
    ASSERT_TRUE(text) << file;
    auto j = nlohmann::json::parse(*text);
    for (const char* key : {"ThumbnailIcon", "UnlockIcon"}) {
      ASSERT_TRUE(j.contains(key) && j[key].is_string()) << key;
      std::string why;
      EXPECT_TRUE(Resources::load<Sprite>(j[key].get<std::string>(), &why)) << why;
    }
  }
  EXPECT_GE(levels, 2);
}

}  // namespace
