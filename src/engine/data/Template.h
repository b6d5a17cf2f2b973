#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/Fields.h"
#include "engine/data/Resources.h"

namespace engine {

class World;

// A parsed template file (a level, a prefab, a scene), loaded by path without the extension:
// "Levels/Level12" is Levels/Level12.json in the first asset root that has it.
//
// Format: {"objects": [object, ...]} where an object is
//   {"id": "jar1", "name": "Jar 1", "active": true, "tag": "", "layer": 0,
//    "position": [x, y, z], "rotation": degrees, "scale": [sx, sy] | s,
//    "components": [{"type": "BasicDrag", "enabled": true, "canReturn": false, ...}],
//    "children": [object, ...]}
// or a nested prefab instance
//   {"id": "heart", "prefab": "Prefabs/Heart", "position": [...],
//    "overrides": {"glow": {"active": false}, "glow#SpriteRenderer": {"order": 4}}}.
// References: "id" (an object, or its first component of the field's type) or "id#Type";
// objects inside a nested prefab are "instanceId/innerId".
class Template : public Asset {
 public:
  static constexpr const char* kAssetKind = "prefab";
  Json json;
  std::string file;  // the file it came from

  // Loads and parses; null with a clear message (file and parser error) when it fails.
  static std::shared_ptr<Template> load(const std::string& path, std::string* error = nullptr);
  static std::shared_ptr<Template> parse(const std::string& text, const std::string& file,
                                         std::string* error = nullptr);
};

struct InstantiateResult {
  std::vector<GameObject*> roots;
  std::vector<std::string> errors;
  bool ok() const { return errors.empty(); }
};

class Templates {
 public:
  // Creates the template's objects under `parent`. Every field and reference is resolved
  // before the first awake. On any error nothing is kept, the errors are logged, and the
  // result has no roots.
  static InstantiateResult instantiate(World& world, const Template& t,
                                       GameObject* parent = nullptr);
  // The first root, or null when it failed.
  static GameObject* instantiateOne(World& world, const Template& t, GameObject* parent = nullptr);
  static GameObject* instantiateOne(World& world, const std::string& path,
                                    GameObject* parent = nullptr);
  // Loads every field and runs every component's own checks without waking anything.
  static std::vector<std::string> validate(const Template& t);
  // Registers the "prefab" asset loader.
  static void registerAssetLoader();
};

}  // namespace engine
