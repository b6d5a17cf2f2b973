// Every template the game ships (levels, prefabs, scenes) passes the validator: references
// resolve, fields exist, and each level's own counts hold. Menu thumbnails name pictures that
// load. No level makes the player guess which of two look-alike items goes to which place.
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <set>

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

// An item and where it goes: one target object, or the places of a shared row it fills in
// the order items arrive.
struct Placement {
  std::string item;
  std::vector<std::string> targets;
};

using Json = nlohmann::json;

// Every object of a template by id, and every placement of an item on its target (a component
// that names its target by one of the placement keys).
void collect(const Json& node, std::map<std::string, const Json*>& byId,
             std::vector<Placement>& out) {
  if (node.is_array()) {
    for (auto& n : node) collect(n, byId, out);
    return;
  }
  if (!node.is_object()) return;
  if (node.contains("id")) byId[node["id"].get<std::string>()] = &node;
  if (node.contains("components") && node.contains("id"))
    for (auto& c : node["components"]) {
      std::string id = node["id"].get<std::string>();
      if (c.value("isMultiItemed", false) && c.contains("TargetObjs")) {
        out.push_back({id, c["TargetObjs"].get<std::vector<std::string>>()});
        continue;
      }
      for (const char* key : {"TargetObj", "targetBox", "ToolTarget"})
        if (c.contains(key) && c[key].is_string()) out.push_back({id, {c[key].get<std::string>()}});
    }
  for (const char* key : {"objects", "children"})
    if (node.contains(key)) collect(node[key], byId, out);
}

std::string pictureOf(const Json& object) {
  for (auto& c : object.value("components", Json::array()))
    if (c.value("type", "") == "SpriteRenderer") return c.value("sprite", "");
  return "";
}

// The pictures drawn at a target: its own and its children's, in order.
void picturesAt(const Json& object, std::vector<std::string>& out) {
  std::string p = pictureOf(object);
  if (!p.empty()) out.push_back(p);
  for (auto& child : object.value("children", Json::array())) picturesAt(child, out);
}

TEST_F(ShippedTemplates, NoTwoLookAlikeItemsGoToLookAlikePlaces) {
  // Two items with the same picture bound to different targets whose pictures are the same
  // leave the player to find by trial which goes where.
  int levels = 0;
  for (const std::string& path : templatesIn("Levels")) {
    SCOPED_TRACE(path);
    auto text = Files::read(spruce::test::gameAssets() + "/" + path + ".json");
    ASSERT_TRUE(text);
    Json j = Json::parse(*text);
    std::map<std::string, const Json*> byId;
    std::vector<Placement> placements;
    collect(j, byId, placements);
    // picture of the item -> where it goes -> the pictures drawn there
    std::map<std::string, std::map<std::string, std::vector<std::string>>> byPicture;
    for (auto& p : placements) {
      auto item = byId.find(p.item);
      ASSERT_TRUE(item != byId.end()) << p.item;
      std::string where;
      std::vector<std::string> seen;
      for (const std::string& ref : p.targets) {
        std::string target = ref.substr(0, ref.find('#'));
        auto place = byId.find(target);
        ASSERT_TRUE(place != byId.end()) << p.item << " -> " << ref;
        where += (where.empty() ? "" : ", ") + target;
        picturesAt(*place->second, seen);
      }
      byPicture[pictureOf(*item->second)][where] = seen;
    }
    for (auto& [picture, targets] : byPicture) {
      std::map<std::vector<std::string>, std::string> looks;
      for (auto& [target, seen] : targets) {
        auto [it, fresh] = looks.emplace(seen, target);
        EXPECT_TRUE(fresh) << "items drawn as '" << picture << "' go to '" << it->second
                           << "' and to '" << target << "', which look the same";
      }
    }
    ++levels;
  }
  EXPECT_GE(levels, 5);
}

}  // namespace
